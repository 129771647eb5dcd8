/*
 * Moves handicap rounds between CSV and a handicap file. Import reads and parses the whole CSV
 * before it opens the handicap file. It then refuses when the file's journal disagrees or cannot
 * be read, and otherwise adds every round in one change. Export writes the journal's rounds as
 * CSV. Each step that can fail writes one line on err and returns 2 before anything is saved or
 * printed on out.
 */
#include "core/cli/handicap_rounds_command.h"

#include "core/base/atomic_file.h"
#include "core/cli/rounds_command.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_report.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/handicap/whs_report.h"

#include <ostream>

namespace core {

int RunImportHandicapRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                                   std::ostream& err) {
    auto files = FilesAfter(arguments, "--import-handicap-rounds", 2);
    if (!files)
        return CommandLineError(err,
                                "usage: tarnwick --import-handicap-rounds ROUNDS.csv FILE.hcp");
    const std::string& csvPath = (*files)[0];
    const std::string& handicapPath = (*files)[1];

    std::string csv;
    // The CSV is held to the journal's size limit, and a failed read's message is used as the
    // whole error.
    if (FileResult read = ReadWholeFile(csvPath, csv, MaxJournalSize); !read)
        return CommandLineError(err, read.error);
    // Parsing comes before the handicap file is opened, so a bad row stops the import with nothing
    // changed.
    auto parsed = ParseHandicapRoundsCsv(csv, csvPath);
    if (const std::string* message = std::get_if<std::string>(&parsed))
        return CommandLineError(err, *message + "; nothing was imported");
    const auto& rounds = std::get<std::vector<SavedHandicapRound>>(parsed);

    HandicapState handicap;
    if (FileResult loaded = OpenHandicapFile(handicapPath, handicap); !loaded)
        return CommandLineError(err, loaded.error);
    // All or nothing: rounds kept in the file but not in a journal that cannot be used
    // would be counted by one index and not the other.
    if (JournalReading journal = ReadJournalFor(handicap);
        journal.status == JournalStatus::Disagrees || journal.status == JournalStatus::Unreadable)
        return CommandLineError(err, journal.reason + " Nothing was imported. " +
                                         NewHistoryHint(handicapPath));

    // All rounds go in one change; the failure message says none were imported.
    ChangeResult saved = AddJournaledRounds(handicap, rounds);
    if (!saved)
        return CommandLineError(err, saved.error + " Nothing was imported.");
    // The success line gives both indexes, worked out after the new rounds are in.
    WhsFigures whs = WhsFiguresFor(handicap);
    out << rounds.size() << (rounds.size() == 1 ? " round" : " rounds") << " saved to "
        << handicapPath << ": Handicap Index " << HandicapIndexText(handicap) << ", WHS Index "
        << WhsIndexText(whs.history.indexTenths);
    // A notice from the save follows on the same line, before the single newline.
    if (!saved.notice.empty())
        out << ". " << saved.notice;
    out << '\n' << std::flush;
    return out ? 0 : 2;
}

int RunExportHandicapRoundsCommand(const CommandArguments& arguments, std::ostream& out,
                                   std::ostream& err) {
    auto files = FilesAfter(arguments, "--export-handicap-rounds", 1);
    if (!files)
        return CommandLineError(err, "usage: tarnwick --export-handicap-rounds FILE.hcp");
    HandicapState handicap;
    if (FileResult loaded = OpenHandicapFile((*files)[0], handicap); !loaded)
        return CommandLineError(err, loaded.error);
    // The exported rows come from the journal's rounds, not from the handicap state.
    JournalReading journal = ReadJournalFor(handicap);
    // Rounds of a journal that does not describe the file may be another player's.
    if (journal.status == JournalStatus::Disagrees || journal.status == JournalStatus::Unreadable)
        return CommandLineError(err, journal.reason + " No rounds were exported. " +
                                         NewHistoryHint((*files)[0]));
    out << HandicapRoundsCsv(journal.journal.rounds) << std::flush;
    return out ? 0 : 2;
}

} // namespace core
