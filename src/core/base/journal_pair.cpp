/*
 * Keeps a data file and its journal in step on disk. ReadPair reads both without the lock and sets
 * a status by comparing the data file's digest with the digests and place the journal records.
 * LockedPair takes the lock, reads through ReadPair, clears leftover temporaries and finishes an
 * interrupted change before any new one. commit prepares both replacements, then replaces the
 * journal before the data file, so a stop between them leaves the Interrupted state that the next
 * open completes. setJournalAside and restoreJournal move a journal out of the way and back with
 * renames that do not overwrite.
 */
#include "core/base/journal_pair.h"

#include "core/base/file_steps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// lstat, so a dangling symbolic link still counts as there.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Falls back to the path as given when ResolveLinks fails.
std::string Resolved(const std::string& path) {
    std::string target;
    return ResolveLinks(path, target) ? target : path;
}

// The local date as yyyy-mm-dd, used in the names of journals set aside.
std::string Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Renames without replacing a file already there.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // A test hook may fail the rename with its own errno before anything is touched.
    if (int fault = FileStepFault(FileStep::Rename, from)) {
        errno = fault;
        return false;
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS mean the flag is not available; any other error ends the rename here.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: look first.
    if (Exists(to)) {
        // EEXIST is what setJournalAside looks for to try another name.
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

// Where a data file is: its full path, links followed, so that one file reached by
// several names has one place.
std::string PlaceOf(const std::string& dataPath) {
    const std::string target = Resolved(dataPath);
    // Only the folder goes through realpath, so the file itself need not exist; its name comes
    // from the already resolved target.
    char* folder = realpath(FolderOf(target).c_str(), nullptr);
    if (!folder)
        return target;
    std::string place = std::string(folder) + "/" + NameOf(target);
    // realpath given a null buffer returns memory from malloc, freed here.
    free(folder);
    return place;
}

// A disagreement noted by an earlier version wins over everything. Otherwise a digest equal to the
// journal's file digest matches; one equal to the previous digest, in the same place, means the
// journal holds a change never written, finishable only when the journal kept the file's bytes;
// anything else disagrees.
void SetStatus(PairReading& pair, const JournalFormat& format) {
    const std::string data(format.dataName);
    const std::string digest = JournalDigest(pair.dataText);
    JournalContent& journal = pair.journal;
    // A copy of the file the change was replacing is not that file.
    const bool samePlace = journal.place.empty() || journal.place == PlaceOf(pair.dataPath);
    if (!journal.disagreement.empty()) {
        pair.status = JournalStatus::Disagrees;
        pair.problem = journal.disagreement;
    } else if (digest == journal.fileDigest) {
        pair.status = JournalStatus::Matches;
        // The journal may hold only a digest; the matching file on disk fills in its bytes.
        journal.file = pair.dataText;
    } else if (digest == journal.previousDigest && samePlace && !journal.file.empty()) {
        pair.status = JournalStatus::Interrupted;
        pair.problem = "The last change was interrupted before the " + data + " was written.";
    } else if (digest == journal.previousDigest && samePlace) {
        pair.status = JournalStatus::Disagrees;
        pair.problem = "The last change in the " + std::string(format.journalName) +
                       " never reached the " + data + ", and it cannot be finished.";
    } else {
        pair.status = JournalStatus::Disagrees;
        pair.problem = "The " + data + " has been changed outside its " +
                       std::string(format.journalName) +
                       " (edited elsewhere or restored from a copy), or the journal " +
                       pair.journalPath + " belongs to another file.";
    }
}

// Writes the journal's copy into the data file; on success the reading becomes Matches with that
// text as its data.
FileResult FinishChange(PairReading& pair) {
    FileResult written = WriteFileAtomically(pair.dataPath, pair.journal.file);
    if (!written) {
        pair.problem = "The last change was interrupted before the file was written, and it "
                       "cannot be finished now: " +
                       written.error;
        return FileResult::failure(pair.problem);
    }
    pair.dataText = pair.journal.file;
    pair.status = JournalStatus::Matches;
    pair.problem.clear();
    return FileResult::success();
}

} // namespace

std::string JournalPathFor(const std::string& dataPath, const JournalFormat& format) {
    // The suffix follows the resolved path, so a link's journal sits beside its target.
    return Resolved(dataPath) + std::string(format.suffix);
}

PairReading ReadPair(const std::string& dataPath, const JournalFormat& format,
                     const JournalRowReader& readRow) {
    PairReading pair;
    pair.dataPath = dataPath;
    pair.journalPath = JournalPathFor(dataPath, format);
    // A data file that cannot be read makes the pair Unreadable without looking at the journal.
    if (FileResult read = ReadWholeFile(dataPath, pair.dataText); !read) {
        pair.dataText.clear();
        pair.status = JournalStatus::Unreadable;
        pair.problem = read.error;
        return pair;
    }
    pair.dataRead = true;
    std::string readFrom = pair.journalPath;
    // Only when no journal is at the journal path, but one is beside the link's own name, is that
    // one read, and it is remembered so the next change moves it.
    if (const std::string besideLink = dataPath + std::string(format.suffix);
        !Exists(readFrom) && besideLink != readFrom && Exists(besideLink))
        readFrom = pair.journalBesideLink = besideLink;
    // No journal leaves the status NoJournal with dataRead set.
    if (!Exists(readFrom))
        return pair;
    pair.journalFound = true;
    // The journal is held to MaxJournalSize, not to the data files' limit.
    if (FileResult read = ReadWholeFile(readFrom, pair.journalText, MaxJournalSize); !read) {
        pair.journalText.clear();
        pair.status = JournalStatus::Unreadable;
        pair.problem = read.error;
        return pair;
    }
    if (FileResult decoded =
            DecodeJournal(format, pair.journalText, readFrom, pair.dataText, pair.journal, readRow);
        !decoded) {
        pair.status = JournalStatus::Unreadable;
        pair.problem = decoded.error;
        return pair;
    }
    SetStatus(pair, format);
    return pair;
}

PairReading OpenPair(const std::string& dataPath, const JournalFormat& format) {
    LockedPair pair(dataPath, format);
    pair.open();
    // Another copy kept the lock too long: what is on disk is still worth showing.
    if (pair.reading().dataPath.empty())
        return ReadPair(dataPath, format);
    return pair.reading();
}

ChangeStart StartOf(const PairReading& pair, const KnownFile& known) {
    // No journal and a readable file, or a usable journal, means the change is made on disk.
    // Otherwise the stamp decides: unknown or equal to the file's stamp, only the file is written;
    // different, the user's earlier choice decides between starting afresh and asking.
    if (pair.status == JournalStatus::NoJournal && pair.dataRead)
        return ChangeStart::OnDisk;
    if (pair.status == JournalStatus::Matches || pair.status == JournalStatus::Interrupted)
        return ChangeStart::OnDisk;
    const bool unchanged =
        !known.stamp.known || (pair.dataRead && StampOf(pair.dataText) == known.stamp);
    if (unchanged)
        return ChangeStart::FileOnly;
    return known.replaceChanged ? ChangeStart::FromMemory : ChangeStart::AskToReplace;
}

ChangeResult ChangeResult::done(FileStamp stamp, std::string notice) {
    ChangeResult result;
    result.stamp = stamp;
    result.notice = std::move(notice);
    return result;
}

ChangeResult ChangeResult::refused(std::string message) {
    ChangeResult result;
    result.ok = false;
    result.error = std::move(message);
    return result;
}

ChangeResult ChangeResult::fileChanged(const std::string& dataPath) {
    ChangeResult result = refused(dataPath + " has been changed by another program since "
                                             "Tarnwick read it; nothing was saved.");
    // Tells the caller to ask and retry with replaceChanged.
    result.askToReplace = true;
    return result;
}

LockedPair::LockedPair(const std::string& dataPath, const JournalFormat& format)
    : dataPath_(dataPath), format_(format) {}

FileResult LockedPair::open() {
    // The lock is taken on the resolved path, so every name reaching one file shares one lock.
    if (FileResult locked = lock_.acquire(Resolved(dataPath_)); !locked)
        return locked;
    reading_ = ReadPair(dataPath_, format_);
    // Saves killed before their rename left their temporary files; no save runs now.
    RemoveAbandonedTemporaries(Resolved(dataPath_));
    RemoveAbandonedTemporaries(reading_.journalPath);
    // An interrupted change is written before anything can build on the old file; on failure the
    // reading stays Interrupted with its problem.
    if (reading_.status == JournalStatus::Interrupted)
        return FinishChange(reading_);
    return FileResult::success();
}

ChangeResult LockedPair::commit(const std::string& dataText, JournalContent journal) {
    // The journal's own fields are filled in here: its copy and digest of the new text, the digest
    // of the file it replaces (empty when none was read) and the place; an old disagreement is
    // dropped.
    journal.file = dataText;
    journal.fileDigest = JournalDigest(dataText);
    journal.previousDigest = reading_.dataRead ? JournalDigest(reading_.dataText) : std::string();
    journal.place = PlaceOf(dataPath_);
    journal.disagreement.clear();
    const std::string journalText = EncodeJournal(format_, journal);
    // Both limits are checked on the finished texts, before anything touches the disk.
    if (journalText.size() > MaxJournalSize)
        return ChangeResult::refused(
            reading_.journalPath + " would grow past " + std::to_string(MaxJournalSize >> 20) +
            " MiB with this change (" + std::to_string(journal.rows.size()) +
            " rounds); nothing was saved.");
    if (dataText.size() > MaxDataFileSize)
        return ChangeResult::refused(dataPath_ + " would grow past " +
                                     std::to_string(MaxDataFileSize) +
                                     " bytes with this change; nothing was saved.");
    // Both files whole on disk before either replaces anything.
    PreparedReplacement newJournal;
    PreparedReplacement newData;
    // Neither original has been replaced when either preparation fails.
    if (FileResult prepared = newJournal.prepare(reading_.journalPath, journalText); !prepared)
        return ChangeResult::refused(prepared.error);
    if (FileResult prepared = newData.prepare(dataPath_, dataText); !prepared)
        return ChangeResult::refused(prepared.error);
    // The journal goes first: if the data file then fails, the journal already describes the new
    // text and names the old file's digest as previous, which the next open reads as Interrupted.
    if (FileResult replaced = newJournal.replace(); !replaced)
        return ChangeResult::refused(replaced.error);
    std::string notice;
    if (FileResult replaced = newData.replace(); !replaced) {
        // The journal already holds the change: take it back if possible, otherwise the
        // next opening finishes it, and the change is saved after all.
        const bool hadJournal = reading_.journalFound && reading_.journalBesideLink.empty();
        FileResult back = hadJournal
                              ? WriteFileAtomically(reading_.journalPath, reading_.journalText)
                              : FileResult::failure(reading_.journalPath);
        if (!hadJournal && unlink(reading_.journalPath.c_str()) == 0)
            back = FileResult::success();
        // With the old state back the change is refused; otherwise it stands and is reported as
        // saved, with a notice.
        if (back)
            return ChangeResult::refused(replaced.error);
        notice = replaced.error + " The change is kept in " + reading_.journalPath +
                 " and is written into the file the next time it is opened.";
    }
    // Once the journal is beside the file, the one beside the link is removed; its name is kept if
    // removal fails.
    if (!reading_.journalBesideLink.empty() && unlink(reading_.journalBesideLink.c_str()) == 0)
        reading_.journalBesideLink.clear();
    // With a notice the data file still holds the old text, so dataText is kept and the status is
    // Interrupted, and currentData then gives the journal's copy.
    reading_.status = notice.empty() ? JournalStatus::Matches : JournalStatus::Interrupted;
    reading_.problem.clear();
    if (notice.empty()) {
        reading_.dataRead = true;
        reading_.dataText = dataText;
    }
    reading_.journalFound = true;
    reading_.journalText = journalText;
    reading_.journal = std::move(journal);
    return ChangeResult::done(StampOf(dataText), std::move(notice));
}

ChangeResult LockedPair::writeDataOnly(const std::string& dataText) {
    FileStamp stamp;
    // The journal and the status are left as they were.
    if (FileResult written = WriteFileAtomically(dataPath_, dataText, &stamp); !written)
        return ChangeResult::refused(written.error);
    reading_.dataRead = true;
    reading_.dataText = dataText;
    return ChangeResult::done(stamp);
}

FileResult LockedPair::setJournalAside(std::string_view why, std::string* asidePath) {
    // The journal that exists is the one beside the link when it was read from there.
    const std::string journal =
        reading_.journalBesideLink.empty() ? reading_.journalPath : reading_.journalBesideLink;
    if (!Exists(journal))
        return FileResult::success();
    std::string aside = AsideJournalPath(journal, why);
    // Each EEXIST picks a fresh name, since another file took it between the look and the rename;
    // after more than a hundred tries it gives up.
    for (int attempt = 0; !RenameNoReplace(journal, aside); ++attempt) {
        if (errno != EEXIST || attempt > 100)
            return FileResult::failure(journal +
                                       " could not be set aside: " + std::strerror(errno) + ".");
        aside = AsideJournalPath(journal, why);
    }
    reading_.journalBesideLink.clear();
    if (asidePath)
        *asidePath = aside;
    reading_.journalFound = false;
    reading_.journalText.clear();
    reading_.journal = {};
    reading_.problem.clear();
    // Without a journal the pair is NoJournal, or Unreadable when the data file could not be read.
    reading_.status = reading_.dataRead ? JournalStatus::NoJournal : JournalStatus::Unreadable;
    return FileResult::success();
}

void LockedPair::restoreJournal(const std::string& asidePath) {
    // The rename does not overwrite a journal a new change already wrote; the pair is read again
    // only when the journal went back.
    if (!asidePath.empty() && RenameNoReplace(asidePath, reading_.journalPath))
        reading_ = ReadPair(dataPath_, format_);
}

std::string AsideJournalPath(const std::string& journalPath, std::string_view why) {
    std::string path = journalPath + "." + std::string(why) + "-" + Today();
    // Counts up from 2 until a name is free: "<journal>.<why>-<date>", then the same with "-2",
    // "-3" and so on.
    for (int n = 2; Exists(path); ++n)
        path = journalPath + "." + std::string(why) + "-" + Today() + "-" + std::to_string(n);
    return path;
}

} // namespace core
