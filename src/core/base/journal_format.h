#pragma once

#include "core/base/file_result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The journal kept beside a data file (a course file, a handicap file): every round saved
// into the file since the journal began, the file as it stood before the first of them,
// and the file as the last change wrote it. One format serves both kinds of data file;
// only the rows of the rounds and the data file's own format differ.
//
// The text: a title line ("<title>,2"), "previous,<digest>", the place of the data file
// ("place,<bytes>" then its full path and a line feed), the data file as written
// ("file,<bytes>" then the bytes and a line feed), the file before the first round
// ("base,<bytes>", the same way), "rounds,<count>" and one line per round, and last
// "end,<bytes before this line>,<digest of them>". A journal that is cut short or damaged
// anywhere fails that last line and is refused whole: it is never read as less.
namespace core {

// Journals are not held to the data files' limit: ten thousand rounds and more fit.
inline constexpr size_t MaxJournalSize = size_t{32} << 20;

// What a journal holds, whatever its rounds are.
struct JournalContent {
    // The data file as this journal has it, byte for byte; empty when only its digest is
    // known (a journal of an earlier version of the program).
    std::string file;
    std::string fileDigest;
    std::string previousDigest; // of the data file the last change replaced
    // The full path of that data file, links followed: a change is only ever finished in
    // the file it was made for, never in a copy that a journal was put beside.
    std::string place;
    std::string base;              // the data file before the first journaled round
    std::vector<std::string> rows; // one per round, in the order saved
    // An earlier version's note that the journal no longer described its file.
    std::string disagreement;

    friend bool operator==(const JournalContent&, const JournalContent&) = default;
};

// What tells one kind of journal from the other.
struct JournalFormat {
    std::string_view title;       // first field of the first line
    std::string_view suffix;      // after the data file's name: ".rounds"
    std::string_view journalName; // as messages name it: "round journal"
    std::string_view dataName;    // "course file"
    // Whether a text reads as a data file of this kind (the journal's copies of it).
    bool (*readsAsDataFile)(const std::string& text);
    // Why a row is not a round of this kind; empty when it is one.
    std::string (*rowProblem)(std::string_view row);
    // Reads a journal written by an earlier version of the program; `dataText` is the
    // data file as it is on disk. Null when there is none.
    FileResult (*parseEarlier)(std::string_view text, const std::string& fileName,
                               const std::string& dataText, JournalContent& content);
};

// The one digest of data files and journals: 16 hexadecimal digits of 64-bit FNV-1a,
// enough to tell one version of a small file from another.
std::string JournalDigest(std::string_view bytes);

// Sixteen lowercase hexadecimal digits, or nothing (no file before).
bool IsJournalDigest(std::string_view text);

// The text of a journal; `content.file` must be known.
std::string EncodeJournal(const JournalFormat& format, const JournalContent& content);

// Reads one row of a journal in place of the format's `rowProblem`: why it is not a round
// of its kind, empty when it is one. A reader that keeps what it read spares its caller
// reading every row a second time.
using JournalRowReader = std::function<std::string(std::string_view row)>;

// Reads a journal of this or an earlier version; never throws. On failure `content` is
// untouched and the message says why, naming `fileName`. `readRow`, when given, is asked
// of every row of a journal of this version.
FileResult DecodeJournal(const JournalFormat& format, std::string_view text,
                         const std::string& fileName, const std::string& dataText,
                         JournalContent& content, const JournalRowReader& readRow = {});

// A whole number of at most `digits` digits and nothing else.
bool ReadBoundedCount(std::string_view text, size_t digits, size_t& value);

} // namespace core
