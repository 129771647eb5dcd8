#pragma once

#include "core/base/atomic_file.h"
#include "core/base/file_lock.h"
#include "core/base/journal_format.h"

#include <string>

// A data file and its journal as one thing on disk. Every change takes the pair's lock,
// reads both files, finishes a change a crash left half done, and writes both files
// together: the new journal and the new data file are first written whole to flushed
// temporary files, then the journal replaces the old one, then the data file. A stop
// between the two replacements leaves a journal that already holds the change; whoever
// opens the pair next writes the data file the journal holds, so it never needs the user.
namespace core {

enum class JournalStatus {
    NoJournal,   // no round saved since the journal began; the file works as before
    Matches,     // the journal describes the data file: rounds can be changed
    Interrupted, // a change reached the journal but not yet the data file
    Disagrees,   // the data file was changed by other means, or the journal is another's
    Unreadable,  // the journal (or the data file) cannot be read
};

// Where a data file's journal lives: beside the file, beside the file a symbolic link
// names when the data file is reached through one.
std::string JournalPathFor(const std::string& dataPath, const JournalFormat& format);

// A pair as it is on disk.
struct PairReading {
    JournalStatus status = JournalStatus::NoJournal;
    std::string dataPath;    // as named
    std::string journalPath; // where the journal is written
    // Where it was read, when an earlier version kept it beside a symbolic link; the
    // next change moves it beside the file.
    std::string journalBesideLink;
    bool dataRead = false;
    std::string dataText; // as read; empty when it could not be
    bool journalFound = false;
    std::string journalText; // as read; empty when there is none
    JournalContent journal;
    std::string problem; // for every status but NoJournal and Matches: one line for the user

    // Whether the journal is to be used: it describes the file, or holds a change the file
    // has still to receive.
    bool journalUsable() const {
        return status == JournalStatus::Matches || status == JournalStatus::Interrupted;
    }
    // The data file as the pair has it: the journal's copy while a change is unfinished.
    const std::string& currentData() const {
        return status == JournalStatus::Interrupted ? journal.file : dataText;
    }
};

// Reads the pair once, without its lock and without writing; `readRow` as DecodeJournal
// takes it.
PairReading ReadPair(const std::string& dataPath, const JournalFormat& format,
                     const JournalRowReader& readRow = {});

// Reads the pair under its lock, and finishes an unfinished change when the folder lets
// it: what opening a data file, listing its history or exporting its rounds reads.
PairReading OpenPair(const std::string& dataPath, const JournalFormat& format);

// What the program knows of the data file it is about to change.
struct KnownFile {
    FileStamp stamp;             // what it last read or wrote; unknown: nothing to compare
    bool replaceChanged = false; // the user chose to replace a file changed meanwhile
};

// Where a change starts from.
enum class ChangeStart {
    OnDisk,       // the pair on disk (with another copy's changes): into both files
    FileOnly,     // the journal does not describe the file, which is as the program
                  // last saw it: only the file is written, the journal is left alone
    FromMemory,   // the user chose to replace a changed file: the journal is set aside
                  // and a new one begins with what the program holds
    AskToReplace, // the file changed behind the program's back and its journal does not
                  // describe it: nothing is written until the user is asked
};
ChangeStart StartOf(const PairReading& pair, const KnownFile& known);

// How a change to a data file and its journal ended.
struct ChangeResult : FileResult {
    bool askToReplace = false; // nothing written: ask, then try again with replaceChanged
    std::string notice;        // saved, with something more to say
    FileStamp stamp;           // what the data file holds once written

    static ChangeResult done(FileStamp stamp, std::string notice = {});
    static ChangeResult refused(std::string message);
    static ChangeResult fileChanged(const std::string& dataPath);
};

// The pair under its lock, for one change. open() finishes an unfinished change first.
class LockedPair {
public:
    LockedPair(const std::string& dataPath, const JournalFormat& format);
    FileResult open();
    const PairReading& reading() const { return reading_; }

    // Replaces the journal by `journal` describing `dataText`, then the data file by
    // `dataText`, as one change. Fails before anything is replaced when either file
    // cannot be written (space, rights, a journal past its limit).
    ChangeResult commit(const std::string& dataText, JournalContent journal);
    // Replaces only the data file; the journal, which does not describe it, stays.
    ChangeResult writeDataOnly(const std::string& dataText);
    // Moves the journal aside as "<journal>.<why>-<yyyy-mm-dd>", so that a new one can
    // begin; `asidePath` gets its new name. Nothing to do without a journal.
    FileResult setJournalAside(std::string_view why, std::string* asidePath = nullptr);
    // Puts a journal set aside back (the change it made room for failed).
    void restoreJournal(const std::string& asidePath);

private:
    std::string dataPath_;
    const JournalFormat& format_;
    PairLock lock_;
    PairReading reading_;
};

// What the history windows say of a journal that cannot be used, and the way out.
inline constexpr std::string_view NewHistoryAdvice =
    "Its rounds are not shown: they may not belong to this file. \"Start a New History\" "
    "keeps that journal aside and begins a new one with the next round saved.";

// The name a journal set aside today for `why` would get.
std::string AsideJournalPath(const std::string& journalPath, std::string_view why);

} // namespace core
