#include "core/cli/rounds_command.h"

#include "core/base/atomic_file.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_history.h"

#include <ostream>
#include <variant>

namespace core {

std::string NewHistoryHint(const std::string& dataPath) {
    return "To begin a new history from the file as it is, run: tarnwick --new-history " + dataPath;
}

int RunExportRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                           std::ostream& err) {
    auto files = FilesAfter(arguments, "--export-rounds", 1);
    if (!files)
        return CommandLineError(err, "usage: tarnwick --export-rounds FILE.crs");
    const std::string& coursePath = (*files)[0];
    RoundHistory history = LoadRoundHistory(coursePath);
    if (!history.courseRead)
        return CommandLineError(err, history.problem);
    CourseState course;
    if (FileResult parsed = ParseCourseFile(history.courseText, coursePath, course); !parsed)
        return CommandLineError(err, parsed.error);
    // Rounds of a journal that does not describe the file may be another course's.
    if (history.status == HistoryStatus::Disagrees || history.status == HistoryStatus::Unreadable)
        return CommandLineError(err, history.problem + " No rounds were exported. " +
                                         NewHistoryHint(coursePath));
    out << RoundsCsv(history.journal.rounds) << std::flush;
    return out ? 0 : 2;
}

int RunImportRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                           std::ostream& err) {
    auto files = FilesAfter(arguments, "--import-rounds", 2);
    if (!files)
        return CommandLineError(err, "usage: tarnwick --import-rounds ROUNDS.csv FILE.crs");
    const std::string& csvPath = (*files)[0];
    const std::string& coursePath = (*files)[1];
    std::string csvText;
    if (FileResult read = ReadWholeFile(csvPath, csvText, MaxJournalSize); !read)
        return CommandLineError(err, read.error);
    CourseState course;
    if (FileResult loaded = OpenCourseFile(coursePath, course); !loaded)
        return CommandLineError(err, loaded.error);
    auto parsed = ParseRoundsCsv(csvText, csvPath, FairwayLimitsOf(course));
    if (auto* problem = std::get_if<std::string>(&parsed))
        return CommandLineError(err, *problem + "; nothing was imported");
    const auto& rounds = std::get<std::vector<TypedRound>>(parsed);
    ChangeResult added = AddRounds(course, rounds);
    if (!added) {
        RoundHistory history = LoadRoundHistory(coursePath);
        const bool stuck = history.canStartNewHistory();
        return CommandLineError(err, added.error + " Nothing was imported." +
                                         (stuck ? " " + NewHistoryHint(coursePath) : ""));
    }
    out << "Imported " << rounds.size() << (rounds.size() == 1 ? " round" : " rounds") << " into "
        << coursePath << ".";
    if (!added.notice.empty())
        out << ' ' << added.notice;
    out << '\n' << std::flush;
    return 0;
}

} // namespace core
