/*
 * Runs --new-history. It takes exactly one file and picks the handicap or the course way of
 * setting that file's journal aside, judging by its extension. It then prints where the old
 * journal was kept.
 */
#include "core/cli/new_history_command.h"

#include "core/handicap/handicap_journal.h"
#include "core/rounds/course_changes.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace core {
namespace {

// The test ignores case, so "Club.HCP" counts; a path shorter than four characters gives an empty
// extension and is treated as a course file.
bool IsHandicapFile(const std::string& path) {
    std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hcp";
}

} // namespace

int RunNewHistoryCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err) {
    CommandArguments files;
    for (const std::string& argument : arguments)
        if (argument != "--new-history")
            files.push_back(argument);
    // Every copy of --new-history is dropped; exactly one argument must remain, and it may not
    // start with "--".
    if (files.size() != 1 || files[0].rfind("--", 0) == 0)
        return CommandLineError(err, "usage: tarnwick --new-history FILE.crs|FILE.hcp");
    const std::string& path = files[0];
    std::string asidePath;
    // Any extension but .hcp goes to the course history.
    FileResult started = IsHandicapFile(path) ? StartNewHandicapHistory(path, asidePath)
                                              : StartNewRoundHistory(path, asidePath);
    if (!started)
        return CommandLineError(err, started.error);
    out << "The journal of " << path << " was kept as " << asidePath
        << "; a new history begins with the next round saved.\n"
        << std::flush;
    return out ? 0 : 2;
}

} // namespace core
