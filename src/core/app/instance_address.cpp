#include "core/app/instance_address.h"

#include <cctype>

namespace core {

std::string InstanceDisplayKey(std::string_view platform, std::string_view display) {
    // "host:0.1": the number after the last colon, up to a dot, is the display; the rest
    // of it names a screen of the same display.
    if (const size_t colon = display.rfind(':'); colon != std::string_view::npos) {
        const size_t dot = display.find('.', colon);
        if (dot != std::string_view::npos)
            display = display.substr(0, dot);
    }
    std::string key(platform);
    if (!display.empty())
        key.append("-").append(display);
    for (char& c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_')
            c = '_';
    return key;
}

std::string InstanceSocketPath(std::string_view runtimeFolder, std::string_view temporaryFolder,
                               unsigned userId, std::string_view displayKey) {
    if (!runtimeFolder.empty())
        return std::string(runtimeFolder) + "/tarnwick-" + std::string(displayKey);
    std::string folder(temporaryFolder.empty() ? std::string_view("/tmp") : temporaryFolder);
    return folder + "/tarnwick-" + std::to_string(userId) + "-" + std::string(displayKey);
}

} // namespace core
