#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The command-line front runs the text verbs itself and hands everything else to the
// window program, which holds the Qt libraries. These say where that program lives, and
// what to tell the user when none of its places holds one that runs.
namespace core {

inline constexpr std::string_view WindowProgramName = "tarnwick-window";

// Where to look for the window program, in order: beside the front (the build tree),
// then in the folder the install puts it in, given relative to the front's folder.
std::vector<std::filesystem::path>
WindowProgramCandidates(const std::filesystem::path& frontFolder,
                        const std::filesystem::path& installedFromFront);

// What became of one place the front tried.
struct WindowProgramAttempt {
    enum class Outcome { Missing, NotExecutable, StartFailed };
    std::filesystem::path path;
    Outcome outcome = Outcome::Missing;
    std::string reason; // the system's words, for StartFailed
};

// The one line for standard error when no place held a window program that started: a
// program that is there but cannot run is named with what is wrong with it, since
// "No such file or directory" would send the user looking for a file that exists.
std::string WindowProgramFailure(const std::vector<WindowProgramAttempt>& attempts);

} // namespace core
