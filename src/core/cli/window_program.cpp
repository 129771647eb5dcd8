/*
 * Finds the window program for the command-line front and words its failure to start.
 * WindowProgramCandidates gives the places to try in order; the front records what happened at
 * each as a WindowProgramAttempt, and WindowProgramFailure turns those records into one line for
 * standard error.
 */
#include "core/cli/window_program.h"

namespace core {

std::vector<std::filesystem::path>
WindowProgramCandidates(const std::filesystem::path& frontFolder,
                        const std::filesystem::path& installedFromFront) {
    // The place beside the front is always the first candidate.
    std::vector<std::filesystem::path> candidates{frontFolder / WindowProgramName};
    if (!installedFromFront.empty()) {
        // Normalised so that an install folder that is the front's own, such as ".", yields the
        // same path as the first candidate and is not tried twice.
        std::filesystem::path installed =
            (frontFolder / installedFromFront / WindowProgramName).lexically_normal();
        if (installed != candidates.front())
            candidates.push_back(installed);
    }
    return candidates;
}

std::string WindowProgramFailure(const std::vector<WindowProgramAttempt>& attempts) {
    std::string message = std::string(WindowProgramName) + " could not be started: ";
    std::string missing;
    std::string problems;
    for (const WindowProgramAttempt& attempt : attempts) {
        const std::string path = attempt.path.string();
        switch (attempt.outcome) {
        case WindowProgramAttempt::Outcome::Missing:
            missing.append(missing.empty() ? "" : " nor ").append(path);
            break;
        case WindowProgramAttempt::Outcome::NotExecutable:
            problems.append(problems.empty() ? "" : "; ")
                .append(path)
                .append(" is there but is not executable");
            break;
        case WindowProgramAttempt::Outcome::StartFailed:
            problems.append(problems.empty() ? "" : "; ")
                .append(path)
                .append(" is there but did not start (")
                .append(attempt.reason)
                .append(")");
            break;
        }
    }
    // A program that exists but failed is named ahead of the places that held none, which are then
    // not mentioned.
    if (!problems.empty())
        return message + problems + ".";
    // No attempts at all leave both lists empty.
    if (missing.empty())
        return message + "no place to look for it.";
    // For example, two missing places A and B give "there is no A nor B.".
    return message + "there is no " + missing + ".";
}

} // namespace core
