/*
 * Ties the round journal to the generic journal reader. RoundJournalFormat supplies its title,
 * extension, names, the checks for a course file and for a row, and ParseFirstVersion for journals
 * in the oldest layout. ReadRoundRow turns a journal's rows into a RoundJournal, taking either a
 * nine-ratings record or a round row. RebuildCourse then folds those rounds in order onto the
 * base's statistics. The history functions at the end wrap a PairReading of course file and
 * journal into a RoundHistory, loading the journal's rounds only when the pair says the journal is
 * usable.
 */
#include "core/rounds/round_journal.h"

#include "core/base/number_text.h"
#include "core/base/record_encoding.h"
#include "core/rounds/round_csv.h"

#include <variant>

namespace core {
namespace {

constexpr std::string_view JournalTitle = "Tarnwick round journal";
constexpr int EarlierVersion = 1;
// The fixed number of lines of the base course file in a first-version journal.
constexpr int CourseFileLines = 69;
// The round count may have at most this many digits.
constexpr size_t CountDigits = 9;

// Splits off the first `count` lines (each ended by CR LF) of `text`.
bool TakeLines(std::string_view& text, int count, std::string_view& taken) {
    // For example, a count of 2 on "a\r\nb\r\nc" sets `taken` to "a\r\nb\r\n" and leaves "c". With
    // fewer lines than asked, it fails and leaves both views untouched.
    size_t end = 0;
    for (int i = 0; i < count; ++i) {
        size_t lineEnd = text.find("\r\n", end);
        if (lineEnd == std::string_view::npos)
            return false;
        end = lineEnd + 2;
    }
    taken = text.substr(0, end);
    text.remove_prefix(end);
    return true;
}

FileResult Damaged(const std::string& fileName, std::string_view why) {
    return FileResult::failure(fileName + " is damaged: " + std::string(why) + ".");
}

bool ReadsAsCourseFile(const std::string& text) {
    CourseState course;
    // Parsed only as a test; the empty file name and the parsed course are discarded.
    return ParseCourseFile(text, "", course).ok;
}

// Adds a row of a journal to `journal`: the ratings of the nines or a round. Says why the
// row is neither; empty when it is one.
std::string ReadRoundRow(std::string_view row, RoundJournal& journal) {
    // A ratings row that fails to parse leaves nineRatings as it was and returns the reason. A
    // later valid ratings row replaces an earlier one.
    if (IsNineRatingsRow(row)) {
        std::string problem;
        if (std::optional<NineHoleRatings> ratings = ParseNineRatingsRow(row, &problem))
            journal.nineRatings = ratings;
        return problem;
    }
    // Round rows are taken in either column layout, because ParseRoundCsvRow picks the layout by
    // width.
    auto parsed = ParseRoundCsvRow(row);
    if (std::string* problem = std::get_if<std::string>(&parsed))
        return std::move(*problem);
    journal.rounds.push_back(std::get<ScorecardRound>(parsed));
    return {};
}

std::string RoundRowProblem(std::string_view row) {
    // Checks only: the row goes into a throwaway journal.
    RoundJournal unused;
    return ReadRoundRow(row, unused);
}

// An earlier journal named its course file by digest only. When that file is still the
// one the last change was replacing, the course file it was writing is made again from
// the rounds; a change of the course itself (a new name, new pars) cannot be, and is
// then left to the user.
std::string RebuiltTarget(const JournalContent& content, const std::string& dataText) {
    CourseState onDisk;
    // Rebuilding is tried only when the course file on disk is the one the change started from and
    // it parses.
    if (JournalDigest(dataText) != content.previousDigest || !ParseCourseFile(dataText, "", onDisk))
        return {};
    CourseState rebuilt;
    if (!RebuildCourse(onDisk, RoundJournalOf(content), rebuilt))
        return {};
    // The target may have been written as either kind. The first kind whose digest matches the
    // recorded one is returned; otherwise the result is empty.
    for (CourseFileKind kind : {CourseFileKind::Rewrite, CourseFileKind::EditedWithoutRounds}) {
        std::string text = CourseFileText(rebuilt, kind);
        if (JournalDigest(text) == content.fileDigest)
            return text;
    }
    return {};
}

// The journal of the first version: CR LF lines, the course file's digests, the base as
// 69 course-file lines, the number of rounds and one line per round.
FileResult ParseFirstVersion(std::string_view text, const std::string& fileName,
                             const std::string& dataText, JournalContent& content) {
    std::string_view head;
    // Fewer than two lines, a wrong title or an unreadable header means the file is not a journal
    // at all, rather than a damaged one.
    if (!TakeLines(text, 2, head))
        return FileResult::failure(fileName + " is not a round journal.");
    RecordReader reader(head, fileName);
    if (reader.text("title") != JournalTitle || reader.failed())
        return FileResult::failure(fileName + " is not a round journal.");
    // Only version 1 is read here.
    if (reader.integer("version") != EarlierVersion)
        return FileResult::failure(fileName + " was written by a newer version of Tarnwick.");
    JournalContent read;
    read.fileDigest = reader.text("course digest");
    read.previousDigest = reader.text("previous digest");
    if (reader.failed())
        return FileResult::failure(reader.error());
    // The course digest must be present; the previous digest only has to be readable.
    if (read.fileDigest.empty() || !IsJournalDigest(read.fileDigest) ||
        !IsJournalDigest(read.previousDigest))
        return Damaged(fileName, "the digests of its course file are not readable");

    std::string_view baseText;
    if (!TakeLines(text, CourseFileLines, baseText))
        return Damaged(fileName, "it ends before its rounds");
    read.base = baseText;
    if (!ReadsAsCourseFile(read.base))
        return Damaged(fileName, "its first course file cannot be read");

    std::string_view countLine;
    size_t count = 0;
    // The count line is read without its CR LF.
    if (!TakeLines(text, 1, countLine) ||
        !ReadBoundedCount(countLine.substr(0, countLine.size() - 2), CountDigits, count))
        return Damaged(fileName, "the number of rounds is missing");
    // Each round row is checked before it is kept, and the message numbers rounds from 1.
    for (size_t i = 0; i < count; ++i) {
        std::string_view line;
        if (!TakeLines(text, 1, line))
            return Damaged(fileName, "it ends after " + std::to_string(i) + " of " +
                                         std::to_string(count) + " rounds");
        line.remove_suffix(2);
        if (std::string problem = RoundRowProblem(line); !problem.empty())
            return Damaged(fileName, "round " + std::to_string(i + 1) + ", " + problem);
        read.rows.emplace_back(line);
    }
    // Text after the last round is also damage.
    if (!text.empty())
        return Damaged(fileName, "it goes on after its last round");
    // Empty when the target file cannot be rebuilt.
    read.file = RebuiltTarget(read, dataText);
    content = std::move(read);
    return FileResult::success();
}

} // namespace

const JournalFormat& RoundJournalFormat() {
    // Built once; the course-file check, the row check and the first-version reader are passed as
    // plain functions.
    static const JournalFormat format{JournalTitle,     ".rounds",         "round journal",
                                      "course file",    ReadsAsCourseFile, RoundRowProblem,
                                      ParseFirstVersion};
    return format;
}

std::string RoundJournalPathFor(const std::string& coursePath) {
    return JournalPathFor(coursePath, RoundJournalFormat());
}

RoundJournal RoundJournalOf(const JournalContent& content) {
    RoundJournal journal;
    // The base's parse result is not checked here, and rows ReadRoundRow cannot read are simply
    // not added.
    ParseCourseFile(content.base, "", journal.base);
    journal.rounds.reserve(content.rows.size());
    for (const std::string& row : content.rows)
        ReadRoundRow(row, journal);
    return journal;
}

std::vector<std::string> RoundJournalRows(const RoundJournal& journal) {
    std::vector<std::string> rows;
    // The ratings record goes first, before the rounds.
    if (journal.nineRatings)
        rows.push_back(NineRatingsRow(*journal.nineRatings));
    for (std::string& row : RoundRows(journal.rounds))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<std::string> RoundRows(const std::vector<ScorecardRound>& rounds) {
    std::vector<std::string> rows;
    rows.reserve(rounds.size());
    for (const ScorecardRound& round : rounds)
        rows.push_back(RoundJournalRow(round));
    return rows;
}

CourseState CourseWithStatisticsOf(const CourseState& statistics, const CourseState& course) {
    // Everything not copied below (the statistics) comes from `statistics`; names, rating, slope,
    // fairways and all hole data come from `course`.
    CourseState c = statistics;
    c.CourseFileName = course.CourseFileName;
    c.PlayerName = course.PlayerName;
    c.CourseName = course.CourseName;
    c.TeeName = course.TeeName;
    c.CourseRating = course.CourseRating;
    c.CourseSlope = course.CourseSlope;
    c.FairwaysPerRound = course.FairwaysPerRound;
    c.HolePar = course.HolePar;
    c.HoleHandicap = course.HoleHandicap;
    c.HoleYards = course.HoleYards;
    c.LengthClassHoles = course.LengthClassHoles;
    return c;
}

FileResult RebuildCourse(const CourseState& course, const RoundJournal& journal,
                         CourseState& rebuilt) {
    // Starts from the journal's base statistics with the current hole data, then folds each round
    // again in order.
    CourseState c = CourseWithStatisticsOf(journal.base, course);
    for (size_t i = 0; i < journal.rounds.size(); ++i) {
        SaveOutcome outcome = SaveRound(c, journal.rounds[i], [](int) { return true; });
        // Stops at the first round that is not saved, numbering it from 1, and leaves `rebuilt`
        // untouched.
        if (outcome.status != SaveStatus::Saved)
            return FileResult::failure("Round " + std::to_string(i + 1) +
                                       " of the journal has a hole without a score.");
    }
    rebuilt = std::move(c);
    return FileResult::success();
}

int RoundHistory::earlierRounds() const {
    // With a journal in use, the rounds before it began are the ones its base recorded; otherwise
    // they come from the course file, and 0 if it cannot be read.
    if (status == HistoryStatus::Matches || status == HistoryStatus::Interrupted)
        return RoundToWhole(journal.base.GamesRecorded);
    CourseState course;
    if (ParseCourseFile(courseText, coursePath, course))
        return RoundToWhole(course.GamesRecorded);
    return 0;
}

namespace {

RoundHistory HistoryWithoutJournal(const PairReading& pair) {
    RoundHistory history;
    history.status = pair.status;
    history.coursePath = pair.dataPath;
    // The course text is empty when the course file was not read.
    history.courseText = pair.dataRead ? pair.currentData() : std::string();
    // The journal beside a link, when one was found, takes precedence over journalPath.
    history.journalPath =
        pair.journalBesideLink.empty() ? pair.journalPath : pair.journalBesideLink;
    history.problem = pair.problem;
    history.courseRead = pair.dataRead;
    history.journalFound = pair.journalFound;
    return history;
}

} // namespace

RoundHistory RoundHistoryOf(const PairReading& pair) {
    RoundHistory history = HistoryWithoutJournal(pair);
    // A journal that does not describe its file is used for nothing: its rounds may be
    // another course's.
    if (pair.journalUsable())
        history.journal = RoundJournalOf(pair.journal);
    return history;
}

RoundHistory ReadRoundHistory(const std::string& coursePath) {
    RoundJournal read;
    size_t rowsRead = 0;
    // Rows are read into `read`, and counted, as the pair reader goes.
    const PairReading pair = ReadPair(coursePath, RoundJournalFormat(), [&](std::string_view row) {
        ++rowsRead;
        return ReadRoundRow(row, read);
    });
    // A journal of the earliest version checks its rows itself, unseen here.
    if (!pair.journalUsable() || rowsRead != pair.journal.rows.size())
        return RoundHistoryOf(pair);
    // Reuses the rows the callback already read instead of reading them again; only the base still
    // has to be parsed.
    RoundHistory history = HistoryWithoutJournal(pair);
    ParseCourseFile(pair.journal.base, "", read.base);
    history.journal = std::move(read);
    return history;
}

RoundHistory LoadRoundHistory(const std::string& coursePath) {
    return RoundHistoryOf(OpenPair(coursePath, RoundJournalFormat()));
}

} // namespace core
