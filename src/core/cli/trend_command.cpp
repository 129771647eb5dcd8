/*
 * Runs --trend: the arguments become a TrendCommand, the course files are read, the selection
 * chooses rounds, and the trend of one figure over a moving window of rounds goes to out as CSV. A
 * malformed command or a selection without rounds is one line on err and ends the verb. Unlike
 * export, an unusable journal does not stop it: the notes on left-out rounds follow the CSV on
 * err.
 */
#include "core/cli/trend_command.h"

#include "core/cli/selection_options.h"
#include "core/selections/trends.h"

#include <ostream>

namespace core {

namespace {

// The score figure and the default window hold until the arguments name others; the selection
// starts empty, which means every round.
struct TrendCommand {
    TrendFigure figure = TrendFigure::Score;
    std::vector<std::string> files;
    SelectionOptions selection;
    int window = DefaultTrendWindow;
};

// The names of all figures, joined by commas, for the messages about a missing or unknown figure.
std::string FigureNames() {
    std::string names;
    for (TrendFigure figure : TrendFigures)
        names.append(names.empty() ? "" : ", ").append(TrendFigureName(figure));
    return names;
}

// Arguments may come in any order; the first problem found ends the parse and is returned as the
// message.
std::variant<TrendCommand, std::string> ParseTrendCommand(const CommandArguments& arguments) {
    TrendCommand command;
    bool figureGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string problem;
        if (argument == "--trend") {
            // --trend as the last argument has no figure after it.
            if (i + 1 >= arguments.size())
                return "--trend needs a figure: " + FigureNames();
            const std::string& name = arguments[++i];
            const std::optional<TrendFigure> figure = TrendFigureFromName(name);
            if (!figure)
                return "unknown figure \"" + name + "\": use " + FigureNames();
            command.figure = *figure;
            figureGiven = true;
        } else if (argument == "--window") {
            // A missing value and a value that does not read give the same message.
            const std::optional<int> window =
                i + 1 < arguments.size() ? ReadRoundCount(arguments[++i]) : std::nullopt;
            if (!window)
                return std::string("--window takes a number of rounds from 1 up");
            command.window = *window;
        } else if (TakeSelectionOption(arguments, i, command.selection, problem)) {
            if (!problem.empty())
                return problem;
        } else if (argument.rfind("--", 0) == 0) {
            return "unexpected argument \"" + argument +
                   "\"; usage: tarnwick --trend FIGURE FILE.crs [FILE.crs ...]";
        } else {
            command.files.push_back(argument);
        }
    }
    // Checked after the loop, since --trend may stand anywhere among the arguments.
    if (!figureGiven)
        return "--trend needs a figure: " + FigureNames();
    if (command.files.empty())
        return std::string("--trend needs a course file (.crs)");
    if (std::string problem = SelectionOptionsProblem(command.selection); !problem.empty())
        return problem;
    return command;
}

} // namespace

int RunTrendCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err) {
    auto parsed = ParseTrendCommand(arguments);
    if (const std::string* message = std::get_if<std::string>(&parsed))
        return CommandLineError(err, *message);
    const TrendCommand& command = std::get<TrendCommand>(parsed);
    // A file that did not read has already been reported on err by ReadSelectedFiles.
    const std::optional<SelectionReading> reading = ReadSelectedFiles(command.files, err);
    if (!reading)
        return 2;
    const ChosenRounds chosen =
        ChooseRounds(reading->courses, FilterOf(command.selection, reading->courses));
    if (chosen.count() == 0)
        return NoRoundsSelected(err, *reading, chosen.earlierRounds);
    // The CSV goes out before the notes, so that a refusal above stays a single line on err.
    out << TrendCsv(reading->courses,
                    ComputeTrend(reading->courses, chosen, command.figure, command.window))
        << std::flush;
    NoteHistoriesNotUsed(err, *reading);
    NoteRoundsLeftOut(err, *reading, chosen.earlierRounds);
    // The status follows out's state after the flush: 2 when the write failed.
    return out ? 0 : 2;
}

} // namespace core
