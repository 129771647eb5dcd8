#pragma once

#include "core/base/journal_pair.h"
#include "core/handicap/handicap_engine.h"
#include "core/handicap/handicap_state.h"
#include "core/handicap/whs_index.h"

#include <optional>
#include <string>
#include <vector>

// The handicap journal: every round saved into a handicap file, kept in a file beside it
// ("Smith.hcp.journal"), so that the WHS index can look further back than the 20 rows of
// the handicap file and a round can be corrected or removed by replaying the rest. It is
// changed together with the handicap file, the way the round journal is with its course.
namespace core {

const JournalFormat& HandicapJournalFormat();
std::string HandicapJournalPathFor(const std::string& handicapPath);

// One round as it was saved.
struct SavedHandicapRound {
    double date = 0;       // day number
    int adjustedScore = 0; // for the slope system
    float courseRating = 0;
    float slopeRating = 0;
    bool tournament = false;
    std::optional<int> grossScore;
    int whsAdjustedScore = 0;
    std::optional<int> par;
    // A nine-hole round: its score, rating, slope and par are those of the nine played,
    // and only the WHS counts it (the slope system had no such rounds).
    bool nineHoles = false;
    int pccTenths = 0; // the playing conditions calculation of the day, -10 .. 30

    friend bool operator==(const SavedHandicapRound&, const SavedHandicapRound&) = default;
};

struct HandicapJournal {
    // The handicap file before the first journaled round; replays start from it.
    std::string baseFile;
    std::vector<SavedHandicapRound> rounds; // in the order saved
};

// The rounds of a journal that was read (its rows were checked then).
HandicapJournal HandicapJournalOf(const JournalContent& content);

// The journal beside a handicap file, and whether it describes the file.
struct JournalReading {
    JournalStatus status = JournalStatus::NoJournal;
    HandicapJournal journal; // nothing unless the journal describes the file
    std::string reason;      // unless NoJournal or Matches: one line for the user
    std::string journalPath;
    bool fileRead = false;
    bool journalFound = false;

    bool editable() const { return status == JournalStatus::Matches; }
    bool canStartNewHistory() const {
        return fileRead && journalFound &&
               (status == JournalStatus::Disagrees || status == JournalStatus::Unreadable);
    }
};
JournalReading ReadJournalFor(const HandicapState& handicap);
JournalReading ReadHandicapJournal(const std::string& handicapPath);

// The round as the handicap engine takes it; the engine never takes a nine-hole round.
SlopeRound SlopeRoundOf(const SavedHandicapRound& round);
WhsRound WhsRoundOf(const SavedHandicapRound& round);
std::vector<WhsRound> WhsRoundsOf(const HandicapJournal& journal);

// Opens a handicap file as its journal has it: a change a crash left half done is
// finished first.
FileResult OpenHandicapFile(const std::string& path, HandicapState& handicap,
                            FileStamp* stamp = nullptr);

// Adds rounds to the handicap file as it is on disk (with rounds another copy of the
// program saved meanwhile) and to its journal, all or nothing; `handicap` is then the
// state written. When the journal does not describe the file only the file is written;
// when that file was also changed since the program read it (`known`), nothing is written
// until the user chooses to replace it with `handicap` as it is in memory.
ChangeResult AddJournaledRounds(HandicapState& handicap,
                                const std::vector<SavedHandicapRound>& rounds,
                                const KnownFile& known = {},
                                std::vector<CountingResult>* results = nullptr);

// The handicap state of the journal's base with its rounds added in the order saved.
// `oldIndexes`, when given, gets the slope-system differential and index after each round.
struct EngineStep {
    float slopeDifferential = 0;
    float handicapIndex = 0;
};
std::optional<HandicapState> ReplayJournal(const HandicapJournal& journal,
                                           const std::string& handicapFileName,
                                           std::vector<EngineStep>* steps = nullptr);

// Replaces the journal's rounds, which must still be `expected` (after a correction or a
// removal), replays them and writes both files. Refused unless the journal describes
// the handicap file.
ChangeResult RewriteJournaledRounds(HandicapState& handicap,
                                    const std::vector<SavedHandicapRound>& expected,
                                    std::vector<SavedHandicapRound> rounds);

// A new handicap file written over an old one starts without rounds: the old file's
// journal is first kept aside ("<journal>.replaced-DATE").
ChangeResult WriteNewHandicapFile(const HandicapState& handicap);

// Sets aside a journal that does not describe its handicap file, or cannot be read, so
// that a new history begins with the next round saved; `asidePath` gets its new name.
FileResult StartNewHandicapHistory(const std::string& handicapPath, std::string& asidePath);

} // namespace core
