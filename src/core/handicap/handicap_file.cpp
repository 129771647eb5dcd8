/*
 * Writes and reads the handicap file as text records: the player name, the home slope and the
 * round count, then 20 row lines of seven fields, and last the pre-slope handicap with the index.
 * WrittenHandicap and ParseHandicapFile must keep the same fields in the same order. Loading reads
 * the whole file under a size limit and parses it into a local state, which replaces the caller's
 * only if no field failed. Saving and CheckedHandicapFileText both refuse an unstorable name
 * before building the text.
 */
#include "core/handicap/handicap_file.h"

#include "core/base/atomic_file.h"
#include "core/base/record_encoding.h"
#include "core/base/record_file.h"

namespace core {

namespace {

// The field order and the line breaks here are the file format and must match ParseHandicapFile
// field by field. Only rows 1..20 are written.
RecordWriter WrittenHandicap(const HandicapState& h) {
    RecordWriter w;
    w.text(h.HandicapPlayerName).endLine();
    w.number(h.HomeSlope).endLine();
    w.number(h.RoundCount).endLine();
    for (int i = 1; i <= 20; ++i) {
        w.number(h.LastAdjustedScore[i]).number(h.LastScoreDate[i]);
        w.number(h.PreSlopeDifferential[i]).number(h.SlopeDifferential[i]);
        w.number(h.TournamentDifferential[i]).number(h.CountingMark[i]).number(h.SpareMark[i]);
        w.endLine();
    }
    w.number(h.PreSlopeHandicap).number(h.HandicapIndex).endLine();
    return w;
}

} // namespace

// Builds the text without the name check; CheckedHandicapFileText is the refusing form.
std::string HandicapFileText(const HandicapState& h) {
    return WrittenHandicap(h).content();
}

std::string NewHandicapFileText(const std::string& playerName, int homeSlope) {
    // A default state gives all rows and both handicaps as 0; HandicapFileName stays empty.
    HandicapState fresh;
    fresh.HandicapPlayerName = playerName;
    fresh.HomeSlope = homeSlope;
    return HandicapFileText(fresh);
}

FileResult ParseHandicapFile(const std::string& content, const std::string& fileName,
                             HandicapState& handicap) {
    RecordReader r(content, fileName);
    // Parsing into a local state lets a failure midway leave the caller's state as it was. The
    // reader's failure is tested once, after every field has been read.
    HandicapState h;
    h.HandicapPlayerName = r.text("HandicapPlayerName");
    h.HomeSlope = r.integer("HomeSlope");
    h.RoundCount = r.integer("RoundCount");
    for (int i = 1; i <= 20; ++i) {
        // The row suffix, e.g. "(7)", names the field in the reader's error text as
        // "SlopeDifferential(7)".
        std::string row = std::string("(").append(std::to_string(i)).append(")");
        h.LastAdjustedScore[i] = r.integer("LastAdjustedScore" + row);
        h.LastScoreDate[i] = r.number("LastScoreDate" + row);
        h.PreSlopeDifferential[i] = r.single("PreSlopeDifferential" + row);
        h.SlopeDifferential[i] = r.single("SlopeDifferential" + row);
        h.TournamentDifferential[i] = r.single("TournamentDifferential" + row);
        h.CountingMark[i] = r.single("CountingMark" + row);
        h.SpareMark[i] = r.single("SpareMark" + row);
    }
    h.PreSlopeHandicap = r.integer("PreSlopeHandicap");
    h.HandicapIndex = r.single("HandicapIndex");
    if (r.failed())
        return FileResult::failure(r.error());
    // The file name is not stored in the file. Setting it here from the given name lets
    // SaveHandicapFile rewrite the same file later.
    h.HandicapFileName = fileName;
    handicap = std::move(h);
    return FileResult::success();
}

FileResult LoadHandicapFile(const std::string& path, HandicapState& handicap, FileStamp* stamp) {
    std::string content;
    FileStamp read;
    // A read failure is returned as it is, before any parsing, and the handicap is left unchanged.
    if (FileResult result = ReadWholeFile(path, content, MaxDataFileSize, &read); !result)
        return result;
    FileResult parsed = ParseHandicapFile(content, path, handicap);
    // The stamp is set only when the parse succeeds, so a failed load leaves it unchanged.
    if (parsed && stamp)
        *stamp = read;
    return parsed;
}

FileResult CheckHandicapCanBeWritten(const HandicapState& handicap) {
    // Of all the fields, only the player's name is checked.
    return RefuseUnstorableTexts(handicap.HandicapFileName,
                                 {{"player's name", handicap.HandicapPlayerName}});
}

FileResult CheckedHandicapFileText(const HandicapState& handicap, std::string& text) {
    if (FileResult refused = CheckHandicapCanBeWritten(handicap); !refused)
        return refused;
    // It uses the same writer as SaveHandicapFile, so the text equals what a save would write.
    return RecordFileText(handicap.HandicapFileName, WrittenHandicap(handicap), text);
}

FileResult SaveHandicapFile(const HandicapState& handicap, FileStamp* stamp) {
    if (FileResult refused = CheckHandicapCanBeWritten(handicap); !refused)
        return refused;
    return WriteRecordFile(handicap.HandicapFileName, WrittenHandicap(handicap), stamp);
}

void ClearHandicapRounds(HandicapState& h) {
    // Only rows 1..20 and the counts are cleared. The player name, the home slope and the file
    // name are kept.
    for (int i = 1; i <= 20; ++i) {
        h.LastScoreDate[i] = 0;
        h.LastAdjustedScore[i] = 0;
        h.PreSlopeDifferential[i] = 0;
        h.SlopeDifferential[i] = 0;
        h.TournamentDifferential[i] = 0;
        h.CountingMark[i] = 0;
        h.SpareMark[i] = 0;
    }
    h.RoundCount = 0;
    h.PreSlopeHandicap = 0;
    h.HandicapIndex = 0;
}

} // namespace core
