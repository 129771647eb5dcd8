/*
 * Dispatches the command line. Text verbs are rows of a table that pairs an option with its usage
 * line and a run function, and RunTextCommand picks the row to run. Anything else is checked by
 * ParseWindowArguments before the window is left to open. Help and version win over every other
 * verb; otherwise the first argument that names a verb decides, and an argument after "--" never
 * does. FilesAfter and CommandLineError are the shared helpers the verbs use to take their file
 * names and to report an error with status 2.
 */
#include "core/cli/command_line.h"

#include "core/cli/handicap_rounds_command.h"
#include "core/cli/new_history_command.h"
#include "core/cli/report_command.h"
#include "core/cli/rounds_command.h"
#include "core/cli/trend_command.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>

namespace core {

namespace {

// Ignores its arguments; the flush makes a failed write show on out, and that failure gives status
// 2.
int RunHelp(const CommandArguments&, std::ostream& out, std::ostream&) {
    out << UsageText() << std::flush;
    return out ? 0 : 2;
}

int RunVersion(const CommandArguments&, std::ostream& out, std::ostream&) {
    out << "tarnwick " << ProgramVersion << '\n' << std::flush;
    return out ? 0 : 2;
}

// Every text verb. A command that writes a PDF is left to the window program.
constexpr std::array TextVerbs{
    TextVerb{"--report",
             "--report general|greens|averages|holes FILE.crs [FILE.crs ...] [ROUNDS]\n"
             "                [--pdf OUT.pdf [--paper A4|Letter]]",
             RunTextReportCommand},
    TextVerb{"--report",
             "--report handicap FILE.hcp [--course FILE.crs] [--pdf OUT.pdf [--paper A4|Letter]]",
             RunTextReportCommand},
    TextVerb{"--trend", "--trend FIGURE FILE.crs [FILE.crs ...] [ROUNDS] [--window N]",
             RunTrendCommand},
    TextVerb{"--export-rounds", "--export-rounds FILE.crs [FILE.crs ...] [ROUNDS]",
             RunExportRoundsCommand},
    TextVerb{"--import-rounds", "--import-rounds ROUNDS.csv FILE.crs", RunImportRoundsCommand},
    TextVerb{"--import-handicap-rounds", "--import-handicap-rounds ROUNDS.csv FILE.hcp",
             RunImportHandicapRoundsCommand},
    TextVerb{"--export-handicap-rounds", "--export-handicap-rounds FILE.hcp",
             RunExportHandicapRoundsCommand},
    TextVerb{"--new-history", "--new-history FILE.crs|FILE.hcp", RunNewHistoryCommand},
    TextVerb{"--help", "-h | --help", RunHelp},
    TextVerb{"--version", "--version", RunVersion},
};

// Appended after the verb lines by UsageText; it describes the verbs' options as well as the
// window's.
constexpr std::string_view WindowOptions =
    "\n"
    "Without a verb, the window opens; a course (.crs) or handicap (.hcp) file named\n"
    "on the command line is opened in it at start-up.\n"
    "\n"
    "  --report NAME FILE      print a report of the course, or of the handicap file\n"
    "                          (NAME handicap), as text\n"
    "  --course FILE.crs       with --report handicap: show the WHS course handicap for\n"
    "                          that course\n"
    "  --pdf OUT.pdf           with --report: write the printed report to a PDF file\n"
    "  --paper A4|Letter       with --pdf: the paper to lay it out on (without it, the\n"
    "                          locale's: Letter in the United States and Canada)\n"
    "  --trend FIGURE          one line per round, in time order: date,course,value,\n"
    "                          moving_average; FIGURE is score, to-par, front, back,\n"
    "                          putts, greens, fairways, penalties, three-putts or\n"
    "                          sand-saves\n"
    "  --window N              with --trend: the rounds of the moving average (10)\n"
    "  --new-history FILE      keep aside the round journal of a course or handicap file\n"
    "                          that no longer matches it (or cannot be read), so that a\n"
    "                          new history begins with the next round saved\n"
    "  --exit-when-shown       leave as soon as the main window is shown (for timing)\n"
    "  -h, --help              print this text and exit\n"
    "  --version               print the version and exit\n"
    "\n"
    "ROUNDS chooses among the rounds kept since each course's history began; the rounds\n"
    "of several course files are taken together:\n"
    "  --from YYYY-MM-DD       rounds played on that day or later\n"
    "  --to YYYY-MM-DD         rounds played on that day or earlier\n"
    "  --last N                the N most recent rounds (not with --to)\n"
    "With one course file and no ROUNDS, every round the file counts.\n";

// Matches whole arguments only: "--pdf=x" does not count as "--pdf".
bool Contains(const CommandArguments& arguments, std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// The toolkit's own options, which it takes out of the arguments itself.
constexpr std::string_view ToolkitOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "style",
    "stylesheet",
    "display",
    "geometry",
    "session",
    "name",
};
// These take no value; given with "=" attached, they are refused as unknown options.
constexpr std::string_view ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The array is taken by reference, so N is its length; this is a plain linear search.
template <size_t N> bool IsOneOf(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

// Each row of TextVerbs adds one line, in table order, so both --report rows show their usage.
std::string UsageText() {
    std::string text = "Usage: tarnwick [FILE.crs | FILE.hcp]\n";
    for (const TextVerb& verb : TextVerbs)
        text.append("       tarnwick ").append(verb.usage).append("\n");
    text.append(WindowOptions);
    return text;
}

// The help and version checks look at every argument, even past "--", while the verb lookup below
// stops at "--".
std::optional<int> RunTextCommand(const CommandArguments& arguments, std::ostream& out,
                                  std::ostream& err) {
    // Help and the version answer whatever else is given: "--report --help" asks for help.
    if (Contains(arguments, "-h"))
        return RunHelp(arguments, out, err);
    // Only the --help and --version rows count here; with both given, help wins because its row
    // comes first in the table.
    for (const TextVerb& verb : TextVerbs)
        if ((verb.option == "--help" || verb.option == "--version") &&
            Contains(arguments, verb.option))
            return verb.run(arguments, out, err);
    // Otherwise the first argument that names a verb decides.
    for (const std::string& argument : arguments) {
        // Arguments after "--" are file names, so "-- --report" asks for the window with a file
        // called --report.
        if (argument == "--")
            break;
        for (const TextVerb& verb : TextVerbs) {
            if (argument != verb.option)
                continue;
            // A PDF report returns nullopt so the window program builds it; --pdf is looked for
            // among all the arguments, not only after the verb.
            if (verb.option == "--report" && Contains(arguments, "--pdf"))
                return std::nullopt;
            // The first matching row runs, and both --report rows name the same function.
            return verb.run(arguments, out, err);
        }
    }
    // Reached only when no verb was named, so a stray --pdf or --paper is an error and is not
    // passed on to the window.
    if (Contains(arguments, "--pdf"))
        return CommandLineError(err, "--pdf goes with --report NAME FILE.crs");
    if (Contains(arguments, "--paper"))
        return CommandLineError(err, "--paper goes with --report NAME FILE.crs --pdf OUT.pdf");
    // A window parse failure prints its message and then the whole usage, unlike the verbs'
    // one-line errors.
    auto window = ParseWindowArguments(arguments);
    if (const std::string* message = std::get_if<std::string>(&window)) {
        CommandLineError(err, *message);
        err << UsageText() << std::flush;
        return 2;
    }
    return std::nullopt;
}

std::variant<WindowArguments, std::string> ParseWindowArguments(const CommandArguments& arguments) {
    WindowArguments parsed;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is not an option, so it is taken as a file name; once "--" is seen, every
        // later argument is a file.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (isOption && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (isOption && argument == "--exit-when-shown") {
            parsed.exitWhenShown = true;
            continue;
        }
        if (isOption) {
            // The toolkit reads "-style x", "--style x" and "-style=x" alike.
            std::string_view name(argument);
            // Example: "--style=fusion" leaves "style=fusion", which is cut to "style" with
            // valueAttached set, so no following argument is taken as its value.
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
            const size_t equals = name.find('=');
            const bool valueAttached = equals != std::string_view::npos;
            name = name.substr(0, equals);
            if (IsOneOf(name, ToolkitOptionsWithValue)) {
                // Without "=", the next argument is the value and is skipped; "-style" given last
                // has no value and fails.
                if (!valueAttached && ++i >= arguments.size())
                    return argument + " needs a value";
                continue;
            }
            if (IsOneOf(name, ToolkitFlags) && !valueAttached)
                continue;
            return "unknown option " + argument;
        }
        // A second non-option argument is refused, and the message names both files.
        if (parsed.file)
            return "one file at a time: " + *parsed.file + " and " + argument + " were given";
        parsed.file = argument;
    }
    return parsed;
}

// Every argument equal to option is dropped wherever it stands, and any other argument starting
// with "--" gives nothing. A single-dash argument such as "-x" is kept as a file name. Example:
// {"--import-rounds","a.csv","b.crs"} with count 2 gives {a.csv, b.crs}.
std::optional<CommandArguments> FilesAfter(const CommandArguments& arguments,
                                           std::string_view option, size_t count) {
    CommandArguments files;
    for (const std::string& argument : arguments) {
        if (argument == option)
            continue;
        if (argument.rfind("--", 0) == 0)
            return std::nullopt;
        files.push_back(argument);
    }
    if (files.size() != count)
        return std::nullopt;
    return files;
}

// 2 is the status every caller returns for bad arguments or files.
int CommandLineError(std::ostream& err, std::string_view message) {
    err << "tarnwick: " << message << '\n';
    return 2;
}

} // namespace core
