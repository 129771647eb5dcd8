/*
 * Reads, checks and changes a handicap file together with the journal of saved rounds beside it.
 * HandicapJournalFormat hands the journal pair layer this format's title, suffix and names plus
 * three hooks: whether a text reads as a handicap file, what is wrong with a round row, and how to
 * read a first-version journal. Every change takes a LockedPair, opens it, looks at its reading,
 * builds the new handicap text and journal content, then commits both or writes the data file
 * alone; a journal set aside on the way is restored when the write fails. Replays parse the
 * journal's base file and add each eighteen-hole round through the slope engine, while nine-hole
 * rounds stay in the journal only.
 */
#include "core/handicap/handicap_journal.h"

#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_rounds_csv.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::string_view JournalTitle = "Tarnwick handicap journal";
constexpr std::string_view FirstVersionTitle = "Tarnwick handicap journal,1";
constexpr int HandicapFileLines = 24;
const std::string AsideAfterDisagreement = "disagreed";

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr from position 0 clamps its length, so text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool ReadsAsHandicapFile(const std::string& text) {
    HandicapState handicap;
    // Parses into a throwaway state with no file name; only whether it succeeded counts.
    return ParseHandicapFile(text, "", handicap).ok;
}

std::string HandicapRowProblem(std::string_view row) {
    auto parsed = ParseHandicapRoundRow(row);
    // An empty result means the row parsed; otherwise it names the failing column and its message.
    if (const RoundRowError* error = std::get_if<RoundRowError>(&parsed))
        return "column " + std::to_string(error->column) + ": " + error->message;
    return {};
}

FileResult Damaged(const std::string& fileName, std::string_view why) {
    return FileResult::failure(fileName + " is damaged: " + std::string(why) + ".");
}

// The rounds a handicap file keeps, as far as they do not depend on how differentials
// are worked out: how many, and the date and score of each row.
bool SameRoundsKept(const HandicapState& a, const HandicapState& b) {
    // Only the round count and the date and adjusted score of each slot are compared, so states
    // whose differentials were worked out differently still match.
    if (a.RoundCount != b.RoundCount)
        return false;
    // The slots are numbered 1 to 20, and all 20 are compared whatever RoundCount is.
    for (int i = 1; i <= 20; ++i)
        if (a.LastScoreDate[i] != b.LastScoreDate[i] ||
            a.LastAdjustedScore[i] != b.LastAdjustedScore[i])
            return false;
    return true;
}

// A journal of the first version carries no check of its own. Its rounds, replayed,
// must give the rows of the handicap file it names (a journal cut short at the end of a
// line would otherwise read as fewer rounds); when that file is still the one the last
// change was replacing, the file the change was writing is made again from them.
FileResult CheckFirstVersion(JournalContent& content, const std::string& fileName,
                             const std::string& dataText) {
    // A journal recording a disagreement is taken as read, without the replay check.
    if (!content.disagreement.empty())
        return FileResult::success();
    // Digest of the data file's text as it is on disk now.
    const std::string digest = JournalDigest(dataText);
    std::optional<HandicapState> replayed = ReplayJournal(HandicapJournalOf(content), "");
    if (!replayed)
        return Damaged(fileName, "its first handicap file cannot be read");
    HandicapState onDisk;
    // Checked only when the file on disk is the one the journal names and it parses; a replay
    // giving a different count or different rows means rounds were lost from the journal.
    if (digest == content.fileDigest && ParseHandicapFile(dataText, "", onDisk) &&
        !SameRoundsKept(*replayed, onDisk))
        return Damaged(fileName, "its rounds do not give the handicap file it names; it may "
                                 "have been cut short");
    // The file on disk is still the one the last change replaced, so the change stopped before
    // writing; the replayed text is kept as the file only when its digest equals the one the
    // journal names.
    if (digest == content.previousDigest) {
        std::string text = HandicapFileText(*replayed);
        if (JournalDigest(text) == content.fileDigest)
            content.file = std::move(text);
    }
    return FileResult::success();
}

// The journal of the first version: line-feed lines "file,", "previous,", perhaps
// "disagrees,", the base file's 24 lines as "base," lines and one "round," line per round.
FileResult ParseFirstVersion(std::string_view text, const std::string& fileName,
                             const std::string& dataText, JournalContent& content) {
    if (!StartsWith(text, FirstVersionTitle))
        return FileResult::failure(fileName + " is not a handicap journal.");
    // Every line of it ended in a line feed: a last line without one was cut short.
    if (text.back() != '\n')
        return Damaged(fileName, "its last line was cut short");
    JournalContent read;
    int baseLines = 0;
    size_t start = 0;
    // Since the text ends in a line feed, every find succeeds and end is never npos.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Lines ending in CR LF are read the same as lines ending in LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto after = [&](std::string_view prefix) { return line.substr(prefix.size()); };
        // The first line must be exactly the title; extra text after it is refused.
        if (lineNumber == 1) {
            if (line != FirstVersionTitle)
                return FileResult::failure(fileName + " is not a handicap journal.");
        } else if (StartsWith(line, "file,")) {
            read.fileDigest = after("file,");
        } else if (StartsWith(line, "previous,")) {
            read.previousDigest = after("previous,");
        } else if (StartsWith(line, "disagrees,")) {
            read.disagreement = after("disagrees,");
        } else if (StartsWith(line, "base,")) {
            // Base lines are joined back with CR LF after each, the last one included.
            read.base.append(after("base,")).append("\r\n");
            ++baseLines;
        } else if (StartsWith(line, "round,")) {
            // One bad round row refuses the whole journal, naming its line and column.
            if (std::string problem = HandicapRowProblem(after("round,")); !problem.empty())
                return Damaged(fileName, "line " + std::to_string(lineNumber) + ", " + problem);
            read.rows.emplace_back(after("round,"));
        } else if (!line.empty()) {
            return Damaged(fileName, "line " + std::to_string(lineNumber) + " is not understood");
        }
    }
    // Exactly 24 base lines, and they must parse as a handicap file.
    if (baseLines != HandicapFileLines || !ReadsAsHandicapFile(read.base))
        return Damaged(fileName, "its first handicap file cannot be read");
    if (read.fileDigest.empty() || !IsJournalDigest(read.fileDigest) ||
        !IsJournalDigest(read.previousDigest))
        return Damaged(fileName, "the digests of its handicap file are not readable");
    // The checks run on read, so content is left untouched on any failure.
    if (FileResult checked = CheckFirstVersion(read, fileName, dataText); !checked)
        return checked;
    content = std::move(read);
    return FileResult::success();
}

JournalReading ReadingOf(const PairReading& pair) {
    JournalReading reading;
    reading.status = pair.status;
    reading.reason = pair.problem;
    // The path beside a link is preferred when there is one.
    reading.journalPath =
        pair.journalBesideLink.empty() ? pair.journalPath : pair.journalBesideLink;
    reading.fileRead = pair.dataRead;
    reading.journalFound = pair.journalFound;
    // A journal that does not describe its file is used for nothing: it may be another
    // player's.
    if (pair.journalUsable())
        reading.journal = HandicapJournalOf(pair.journal);
    return reading;
}

std::vector<std::string> HandicapRows(const std::vector<SavedHandicapRound>& rounds) {
    std::vector<std::string> rows;
    rows.reserve(rounds.size());
    for (const SavedHandicapRound& round : rounds)
        rows.push_back(HandicapJournalRow(round));
    return rows;
}

ChangeResult Commit(LockedPair& pair, const HandicapState& handicap,
                    const JournalContent& content) {
    std::string text;
    // A state that cannot be written as text is refused before anything on disk changes.
    if (FileResult checked = CheckedHandicapFileText(handicap, text); !checked)
        return ChangeResult::refused(checked.error);
    return pair.commit(text, content);
}

} // namespace

const JournalFormat& HandicapJournalFormat() {
    // Built once; the fields follow JournalFormat's order: title, suffix, the two names, then the
    // three hooks.
    static const JournalFormat format{JournalTitle,     ".journal",          "handicap journal",
                                      "handicap file",  ReadsAsHandicapFile, HandicapRowProblem,
                                      ParseFirstVersion};
    return format;
}

std::string HandicapJournalPathFor(const std::string& handicapPath) {
    return JournalPathFor(handicapPath, HandicapJournalFormat());
}

HandicapJournal HandicapJournalOf(const JournalContent& content) {
    HandicapJournal journal;
    journal.baseFile = content.base;
    journal.rounds.reserve(content.rows.size());
    for (const std::string& row : content.rows) {
        auto parsed = ParseHandicapRoundRow(row);
        if (const SavedHandicapRound* round = std::get_if<SavedHandicapRound>(&parsed))
            journal.rounds.push_back(*round);
    }
    return journal;
}

JournalReading ReadHandicapJournal(const std::string& handicapPath) {
    // An empty path gives a default reading: NoJournal, nothing read, nothing found.
    if (handicapPath.empty())
        return {};
    return ReadingOf(OpenPair(handicapPath, HandicapJournalFormat()));
}

JournalReading ReadJournalFor(const HandicapState& handicap) {
    return ReadHandicapJournal(handicap.HandicapFileName);
}

SlopeRound SlopeRoundOf(const SavedHandicapRound& r) {
    SlopeRound round;
    round.date = r.date;
    round.adjustedScore = static_cast<float>(r.adjustedScore);
    round.courseRating = r.courseRating;
    round.slopeRating = r.slopeRating;
    round.tournament = r.tournament;
    // A gross score is passed on only for a tournament round that has one.
    if (r.tournament && r.grossScore)
        round.grossScore = static_cast<double>(*r.grossScore);
    return round;
}

WhsRound WhsRoundOf(const SavedHandicapRound& r) {
    // Ratings go to the WHS in tenths through ToTenths; the nine-hole flag and PCC pass unchanged.
    return {r.date,      r.whsAdjustedScore, ToTenths(r.courseRating), ToTenths(r.slopeRating),
            r.nineHoles, r.pccTenths};
}

std::vector<WhsRound> WhsRoundsOf(const HandicapJournal& journal) {
    std::vector<WhsRound> rounds;
    rounds.reserve(journal.rounds.size());
    for (const SavedHandicapRound& r : journal.rounds)
        rounds.push_back(WhsRoundOf(r));
    return rounds;
}

FileResult OpenHandicapFile(const std::string& path, HandicapState& handicap, FileStamp* stamp) {
    PairReading pair = OpenPair(path, HandicapJournalFormat());
    if (!pair.dataRead)
        return FileResult::failure(pair.problem);
    // Only a successful parse sets the stamp, taken from the data text as read.
    FileResult parsed = ParseHandicapFile(pair.currentData(), path, handicap);
    if (parsed && stamp)
        *stamp = StampOf(pair.dataText);
    return parsed;
}

ChangeResult AddJournaledRounds(HandicapState& handicap,
                                const std::vector<SavedHandicapRound>& rounds,
                                const KnownFile& known, std::vector<CountingResult>* results) {
    if (handicap.HandicapFileName.empty())
        return ChangeResult::refused("No handicap file is open.");
    LockedPair pair(handicap.HandicapFileName, HandicapJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return ChangeResult::refused(opened.error);
    // StartOf compares the pair's reading with what the caller last knew of the file to decide
    // where the change starts.
    const ChangeStart start = StartOf(pair.reading(), known);
    if (start == ChangeStart::AskToReplace)
        return ChangeResult::fileChanged(handicap.HandicapFileName);
    HandicapState state;
    std::string asidePath;
    // Starting from memory: the journal is set aside as disagreeing, and the rounds go onto the
    // in-memory state.
    if (start == ChangeStart::FromMemory) {
        if (FileResult aside = pair.setJournalAside(AsideAfterDisagreement, &asidePath); !aside)
            return ChangeResult::refused(aside.error);
        state = handicap;
    } else if (!pair.reading().dataRead) {
        return ChangeResult::refused(pair.reading().problem);
    } else if (FileResult parsed =
                   ParseHandicapFile(pair.reading().dataText, handicap.HandicapFileName, state);
               !parsed) {
        return ChangeResult::refused(parsed.error);
    }
    // The state before any round is added, used as the new journal's base when the old journal was
    // set aside.
    const HandicapState before = state;
    std::vector<CountingResult> counted;
    // One result per round, in order: a nine gets an empty result and leaves the state as it was.
    for (const SavedHandicapRound& round : rounds)
        counted.push_back(round.nineHoles ? CountingResult{}
                                          : AddRound(state, SlopeRoundOf(round)));

    const bool onlyNines =
        std::all_of(rounds.begin(), rounds.end(),
                    [](const SavedHandicapRound& round) { return round.nineHoles; });
    ChangeResult result;
    // The journal does not describe the file, so only the data file is written and the journal is
    // left alone.
    if (start == ChangeStart::FileOnly) {
        // Nine-hole rounds live in the journal alone: there they would be lost.
        if (std::any_of(rounds.begin(), rounds.end(),
                        [](const SavedHandicapRound& round) { return round.nineHoles; }))
            return ChangeResult::refused(
                "The nine-hole round was not saved: the handicap journal of " +
                handicap.HandicapFileName + " does not describe it. " +
                std::string(NewHistoryAdvice));
        std::string text;
        if (FileResult checked = CheckedHandicapFileText(state, text); !checked)
            return ChangeResult::refused(checked.error);
        result = pair.writeDataOnly(text);
    } else {
        JournalContent content;
        // A matching journal is extended; otherwise a new one starts, based on the file on disk
        // or, after a set-aside, on the in-memory state before these rounds.
        if (pair.reading().status == JournalStatus::Matches)
            content = pair.reading().journal;
        else
            content.base = asidePath.empty() ? pair.reading().dataText : HandicapFileText(before);
        for (std::string& row : HandicapRows(rounds))
            content.rows.push_back(std::move(row));
        // Nines leave the handicap file as it is, byte for byte.
        result = onlyNines && asidePath.empty() ? pair.commit(pair.reading().dataText, content)
                                                : Commit(pair, state, content);
    }
    // The journal set aside, if any, is put back so that a failed change leaves both files as
    // found.
    if (!result) {
        pair.restoreJournal(asidePath);
        return result;
    }
    // A notice from the write takes precedence over the set-aside notice.
    if (result.notice.empty() && !asidePath.empty())
        result.notice = "The handicap journal that no longer matched the handicap file was "
                        "kept as " +
                        asidePath + "; a new one begins with this round.";
    // The caller's state and results change only after a successful write.
    handicap = std::move(state);
    if (results)
        *results = std::move(counted);
    return result;
}

std::optional<HandicapState> ReplayJournal(const HandicapJournal& journal,
                                           const std::string& handicapFileName,
                                           std::vector<EngineStep>* steps) {
    HandicapState state;
    // An unreadable base gives no state at all.
    if (!ParseHandicapFile(journal.baseFile, handicapFileName, state))
        return std::nullopt;
    for (const SavedHandicapRound& round : journal.rounds) {
        // A nine still records a step, differential 0 and the unchanged index, so steps keep one
        // entry per round.
        if (round.nineHoles) {
            if (steps)
                steps->push_back({0, state.HandicapIndex});
            continue;
        }
        AddRound(state, SlopeRoundOf(round));
        if (steps) {
            // Slot 1 of a state holding only this round is its own differential.
            HandicapState alone;
            AddRound(alone, SlopeRoundOf(round));
            steps->push_back({alone.SlopeDifferential[1], state.HandicapIndex});
        }
    }
    return state;
}

ChangeResult RewriteJournaledRounds(HandicapState& handicap,
                                    const std::vector<SavedHandicapRound>& expected,
                                    std::vector<SavedHandicapRound> rounds) {
    const std::string& path = handicap.HandicapFileName;
    LockedPair pair(path, HandicapJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return ChangeResult::refused(opened.error);
    const PairReading& reading = pair.reading();
    if (reading.status == JournalStatus::NoJournal)
        return ChangeResult::refused("There is no journal of rounds for " + path + ".");
    // Disagreeing or unreadable journals are refused with the reading's own reason.
    if (reading.status != JournalStatus::Matches)
        return ChangeResult::refused(reading.problem);
    HandicapJournal journal = HandicapJournalOf(reading.journal);
    // The journal must still hold exactly the rounds the caller saw, compared field by field, or
    // nothing is written.
    if (journal.rounds != expected)
        return ChangeResult::refused("The rounds of " + path +
                                     " were changed by another copy of Tarnwick meanwhile; "
                                     "nothing was saved. The history shows them as they are now.");
    journal.rounds = std::move(rounds);
    // Replays the new rounds from the base, so a removed or corrected round changes every index
    // after it.
    std::optional<HandicapState> replayed = ReplayJournal(journal, path);
    if (!replayed)
        return ChangeResult::refused("The journal's first handicap file cannot be read.");
    // Keeps the base and digests of the journal read and replaces only its rows.
    JournalContent content = reading.journal;
    content.rows = HandicapRows(journal.rounds);
    ChangeResult result = Commit(pair, *replayed, content);
    // The caller's state becomes the replayed state only after both files are written.
    if (result)
        handicap = std::move(*replayed);
    return result;
}

ChangeResult WriteNewHandicapFile(const HandicapState& handicap) {
    LockedPair pair(handicap.HandicapFileName, HandicapJournalFormat());
    // A failed open is refused only when no data file path was found.
    if (FileResult opened = pair.open(); !opened && pair.reading().dataPath.empty())
        return ChangeResult::refused(opened.error);
    std::string asidePath;
    // The rounds of the file replaced are not this player's rounds.
    if (FileResult aside = pair.setJournalAside("replaced", &asidePath); !aside)
        return ChangeResult::refused(aside.error);
    std::string text;
    // On any failure the journal set aside is put back.
    if (FileResult checked = CheckedHandicapFileText(handicap, text); !checked) {
        pair.restoreJournal(asidePath);
        return ChangeResult::refused(checked.error);
    }
    // Only the data file is written; the journal set aside is not replaced, so the new file starts
    // with no journal.
    ChangeResult result = pair.writeDataOnly(text);
    if (!result)
        pair.restoreJournal(asidePath);
    return result;
}

FileResult StartNewHandicapHistory(const std::string& handicapPath, std::string& asidePath) {
    LockedPair pair(handicapPath, HandicapJournalFormat());
    if (FileResult opened = pair.open(); !opened)
        return opened;
    JournalReading reading = ReadingOf(pair.reading());
    // A data file that cannot be read gets its reading's reason.
    if (!reading.fileRead)
        return FileResult::failure(reading.reason);
    if (reading.status == JournalStatus::NoJournal)
        return FileResult::failure(handicapPath + " has no handicap journal; a new one begins "
                                                  "with the next round saved.");
    // A journal that matches its file is kept, because its rounds can still be corrected through
    // it.
    if (!reading.canStartNewHistory())
        return FileResult::failure("The handicap journal of " + handicapPath +
                                   " matches it and is kept: its rounds can still be corrected.");
    // The label given to the set-aside journal follows the reason: disagreed or unreadable.
    return pair.setJournalAside(
        reading.status == JournalStatus::Disagrees ? "disagreed" : "unreadable", &asidePath);
}

} // namespace core
