#include "core/cli/rounds_command.h"

#include "core/base/atomic_file.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_history.h"

#include <ostream>
#include <variant>

namespace core {

int RunExportRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                           std::ostream& err) {
    auto files = FilesAfter(arguments, "--export-rounds", 1);
    if (!files)
        return CommandLineError(err, "usage: tarnwick --export-rounds FILE.crs");
    const std::string& coursePath = (*files)[0];
    RoundHistory history = LoadRoundHistory(coursePath);
    if (history.courseText.empty() && history.status == HistoryStatus::Unreadable)
        return CommandLineError(err, history.problem);
    CourseState course;
    if (FileResult parsed = ParseCourseFile(history.courseText, coursePath, course); !parsed)
        return CommandLineError(err, parsed.error);
    if (history.status == HistoryStatus::Unreadable)
        return CommandLineError(err, history.problem);
    // Rounds that no longer match the course file are still the player's rounds.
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
    if (FileResult read = ReadWholeFile(csvPath, csvText); !read)
        return CommandLineError(err, read.error);
    CourseState course;
    if (FileResult loaded = LoadCourseFile(coursePath, course); !loaded)
        return CommandLineError(err, loaded.error);
    auto parsed = ParseRoundsCsv(csvText, csvPath, course.FairwaysPerRound);
    if (auto* problem = std::get_if<std::string>(&parsed))
        return CommandLineError(err, *problem + "; nothing was imported");
    const auto& rounds = std::get<std::vector<TypedRound>>(parsed);
    if (FileResult added = AddRounds(course, rounds); !added)
        return CommandLineError(err, added.error + " Nothing was imported.");
    out << "Imported " << rounds.size() << (rounds.size() == 1 ? " round" : " rounds") << " into "
        << coursePath << ".\n"
        << std::flush;
    return 0;
}

} // namespace core
