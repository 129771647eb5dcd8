/*
 * Tests the command-line front. RunTextCommand either handles the arguments itself, writing to the
 * given streams and returning an exit status, or returns nullopt to leave them to the window
 * program. Help and version succeed with status 0 and print on standard output. Refused arguments
 * give status 2 with the usage on standard error. ParseWindowArguments, ParseReportCommand and
 * FilesAfter are checked separately for what they pick out of the arguments.
 */
#include "core/cli/command_line.h"
#include "core/cli/report_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Runs the command against string streams, so a test can compare the status with what went to each
// stream.
Outcome RunWith(const core::CommandArguments& arguments) {
    std::ostringstream out, err;
    Outcome run;
    run.status = core::RunTextCommand(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(CommandLine, HelpNamesEveryWayToStartTheProgram) {
    // Help asked for anywhere, even after a verb or a file name and in short or long form, prints
    // only the usage and succeeds.
    for (const core::CommandArguments& arguments :
         {core::CommandArguments{"--help"}, core::CommandArguments{"--report", "--help"},
          core::CommandArguments{"x.crs", "--help"}, core::CommandArguments{"-h"},
          core::CommandArguments{"--import-rounds", "-h"}}) {
        Outcome run = RunWith(arguments);
        ASSERT_EQ(run.status, 0) << arguments[0];
        EXPECT_EQ(run.out, core::UsageText());
        EXPECT_EQ(run.err, "");
    }
    const std::string usage = core::UsageText();
    for (const char* part : {"Usage: tarnwick [FILE.crs | FILE.hcp]\n", "--report", "--pdf OUT.pdf",
                             "--help", "--version", "--exit-when-shown", "--new-history"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

TEST(CommandLine, VersionPrintsTheProgramsVersion) {
    Outcome run = RunWith({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tarnwick 3.0\n");
    EXPECT_EQ(run.err, "");
}

// Arguments the window would not understand are refused before any window starts.
TEST(CommandLine, UnknownOptionsPrintTheUsageOnStandardError) {
    struct Case {
        core::CommandArguments arguments;
        std::string firstLine;
    };
    // The first line of standard error names the fault, and the usage follows it, as the last
    // check shows. A bare -reverse is accepted in the window cases below, but -reverse=1 is
    // refused.
    const Case cases[] = {
        {{"--bogus"}, "tarnwick: unknown option --bogus"},
        {{"a.crs", "-x"}, "tarnwick: unknown option -x"},
        {{"-style=fusion=x", "-reverse=1"}, "tarnwick: unknown option -reverse=1"},
        {{"-style"}, "tarnwick: -style needs a value"},
        {{"a.crs", "b.hcp"}, "tarnwick: one file at a time: a.crs and b.hcp were given"},
        {{"--pdf", "out.pdf"}, "tarnwick: --pdf goes with --report NAME FILE.crs"},
        {{"a.crs", "--paper", "A4"},
         "tarnwick: --paper goes with --report NAME FILE.crs --pdf OUT.pdf"},
    };
    for (const Case& c : cases) {
        Outcome run = RunWith(c.arguments);
        // A refusal writes nothing to standard output.
        EXPECT_EQ(run.status, 2) << c.firstLine;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
    EXPECT_EQ(RunWith({"--bogus"}).err, "tarnwick: unknown option --bogus\n" + core::UsageText());
}

TEST(CommandLine, TheWindowTakesOneFileAndTheToolkitsOwnOptions) {
    struct Case {
        core::CommandArguments arguments;
        std::optional<std::string> file;
        bool exitWhenShown;
    };
    // No arguments give no file. "--" makes the next argument a file even when it starts with a
    // dash, and a lone "-" is itself a file name.
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"links.crs"}, "links.crs", false},
        {{"-style", "fusion", "me.hcp", "--platform=xcb", "-reverse"}, "me.hcp", false},
        {{"--exit-when-shown", "a b.crs"}, "a b.crs", true},
        {{"--", "-odd.crs"}, "-odd.crs", false},
        {{"-"}, "-", false},
    };
    for (const Case& c : cases) {
        // nullopt means the text front leaves these arguments to the window program.
        EXPECT_EQ(RunWith(c.arguments).status, std::nullopt);
        auto parsed = core::ParseWindowArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<core::WindowArguments>(parsed));
        const auto& window = std::get<core::WindowArguments>(parsed);
        EXPECT_EQ(window.file, c.file);
        EXPECT_EQ(window.exitWhenShown, c.exitWhenShown);
    }
}

// A report for a PDF file needs the window library: left to the window program.
TEST(CommandLine, APdfReportIsLeftToTheWindowProgram) {
    EXPECT_EQ(RunWith({"--report", "general", "x.crs", "--pdf", "x.pdf"}).status, std::nullopt);
    EXPECT_EQ(
        RunWith({"--report", "general", "x.crs", "--pdf", "x.pdf", "--paper", "Letter"}).status,
        std::nullopt);
}

// The paper is asked for by name, and only for a PDF: the text report has no paper.
TEST(CommandLine, APdfReportTakesThePaperItIsAskedFor) {
    struct Case {
        core::CommandArguments arguments;
        std::optional<core::PaperSize> paper; // nullopt: the locale's
        std::string refusal;
    };
    // The paper name is matched in any case and may come before or after --pdf. A missing or
    // unknown name, or --paper without --pdf, yields a refusal string instead of a command.
    const Case cases[] = {
        {{"--report", "holes", "x.crs", "--pdf", "x.pdf"}, std::nullopt, ""},
        {{"--report", "holes", "x.crs", "--paper", "letter", "--pdf", "x.pdf"},
         core::PaperSize::Letter,
         ""},
        {{"--report", "handicap", "x.hcp", "--pdf", "x.pdf", "--paper", "A4"},
         core::PaperSize::A4,
         ""},
        {{"--report", "holes", "x.crs", "--pdf", "x.pdf", "--paper", "Legal"},
         std::nullopt,
         "--paper takes A4 or Letter"},
        {{"--report", "holes", "x.crs", "--pdf", "x.pdf", "--paper"},
         std::nullopt,
         "--paper takes A4 or Letter"},
        {{"--report", "holes", "x.crs", "--paper", "A4"},
         std::nullopt,
         "--paper goes with --pdf OUT.pdf"},
    };
    for (const Case& c : cases) {
        auto parsed = core::ParseReportCommand(c.arguments);
        ASSERT_TRUE(parsed.has_value());
        // The variant holds either the refusal text or the parsed command; a command's paper is
        // nullopt when none was named.
        if (const auto* refusal = std::get_if<std::string>(&*parsed)) {
            EXPECT_EQ(*refusal, c.refusal);
            continue;
        }
        EXPECT_EQ(c.refusal, "");
        EXPECT_EQ(std::get<core::ReportCommand>(*parsed).paper, c.paper);
    }
}

} // namespace

namespace {

// Every verb that takes files reads them the same way.
TEST(CommandLine, AVerbTakesExactlyItsFiles) {
    struct Case {
        core::CommandArguments arguments;
        std::optional<core::CommandArguments> files;
    };
    // The verb may stand before or between its files. Too few or too many files, a second,
    // different verb, or a stray option gives nullopt.
    const Case cases[] = {
        {{"--import-rounds", "r.csv", "c.crs"}, core::CommandArguments{"r.csv", "c.crs"}},
        {{"r.csv", "--import-rounds", "c.crs"}, core::CommandArguments{"r.csv", "c.crs"}},
        // Naming the verb twice asks for the same thing.
        {{"--import-rounds", "r.csv", "--import-rounds", "c.crs"},
         core::CommandArguments{"r.csv", "c.crs"}},
        {{"--import-rounds", "r.csv"}, std::nullopt},
        {{"--import-rounds", "r.csv", "c.crs", "d.crs"}, std::nullopt},
        {{"--import-rounds", "r.csv", "--export-rounds", "c.crs"}, std::nullopt},
        {{"--import-rounds", "r.csv", "c.crs", "--pdf"}, std::nullopt},
    };
    // The count of 2 asks for exactly two files after --import-rounds.
    for (const Case& c : cases)
        EXPECT_EQ(core::FilesAfter(c.arguments, "--import-rounds", 2), c.files)
            << ::testing::PrintToString(c.arguments);
}

} // namespace
