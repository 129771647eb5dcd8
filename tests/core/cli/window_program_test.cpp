/*
 * Tests how the window program is found and how a failure to start it is reported.
 * WindowProgramCandidates lists the paths to try: first beside the front program, then in an
 * install folder given relative to it. WindowProgramFailure turns the recorded attempts into a
 * single message.
 */
#include "core/cli/window_program.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(WindowProgramCandidates, BesideTheFrontFirstThenTheInstalledFolder) {
    struct Case {
        const char* frontFolder;
        const char* installedFromFront;
        Paths expected;
    };
    // The relative folder is resolved against the front folder and normalised, so "/usr/bin" with
    // "../libexec/X" gives "/usr/libexec/X". A "." or empty folder is the front folder itself, so
    // it is not listed twice.
    const Case cases[] = {
        {"/usr/bin",
         "../libexec/tarnwick",
         {"/usr/bin/tarnwick-window", "/usr/libexec/tarnwick/tarnwick-window"}},
        {"/home/ann/.local/bin",
         "../libexec/tarnwick",
         {"/home/ann/.local/bin/tarnwick-window",
          "/home/ann/.local/libexec/tarnwick/tarnwick-window"}},
        // An install that puts both in one folder looks there once.
        {"/opt/tarnwick", ".", {"/opt/tarnwick/tarnwick-window"}},
        {"/opt/tarnwick", "", {"/opt/tarnwick/tarnwick-window"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WindowProgramCandidates(c.frontFolder, c.installedFromFront), c.expected)
            << c.frontFolder << " + " << c.installedFromFront;
}

} // namespace

namespace {

using Outcome = core::WindowProgramAttempt::Outcome;

TEST(WindowProgramFailure, NamesWhatIsWrongWithAProgramThatIsThere) {
    struct Case {
        std::vector<core::WindowProgramAttempt> attempts;
        std::string expected;
    };
    // When every place is missing, the message names all of them. Otherwise it lists only the
    // places that exist, each with its fault, joined by semicolons, and a start failure adds the
    // system's reason in brackets.
    const Case cases[] = {
        {{{"/usr/bin/tarnwick-window", Outcome::Missing, ""},
          {"/usr/libexec/tarnwick/tarnwick-window", Outcome::Missing, ""}},
         "tarnwick-window could not be started: there is no /usr/bin/tarnwick-window nor "
         "/usr/libexec/tarnwick/tarnwick-window."},
        // The missing place beside the front is not worth naming beside a real fault.
        {{{"/usr/bin/tarnwick-window", Outcome::Missing, ""},
          {"/usr/libexec/tarnwick/tarnwick-window", Outcome::NotExecutable, ""}},
         "tarnwick-window could not be started: /usr/libexec/tarnwick/tarnwick-window is there "
         "but is not executable."},
        {{{"/b/tarnwick-window", Outcome::StartFailed, "Exec format error"}},
         "tarnwick-window could not be started: /b/tarnwick-window is there but did not start "
         "(Exec format error)."},
        {{{"/b/tarnwick-window", Outcome::NotExecutable, ""},
          {"/l/tarnwick-window", Outcome::StartFailed, "Permission denied"}},
         "tarnwick-window could not be started: /b/tarnwick-window is there but is not "
         "executable; /l/tarnwick-window is there but did not start (Permission denied)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WindowProgramFailure(c.attempts), c.expected);
}

} // namespace
