/*
 * Checks records before they replace a data file on disk. RefuseUnstorableTexts rejects the first
 * text the file format cannot hold. RecordFileText rejects records whose writer flagged a number
 * that would not read back. WriteRecordFile runs that second check before it hands the text to the
 * atomic write, so a failed check never reaches the file on disk.
 */
#include "core/base/record_file.h"

namespace core {

FileResult RefuseUnstorableTexts(const std::string& fileName,
                                 std::initializer_list<NamedText> texts) {
    // The texts are checked in the order given, so the message names the first one that fails; an
    // empty list succeeds.
    for (const NamedText& named : texts)
        if (!IsStorableText(named.text))
            return FileResult::failure(fileName + " could not be written: the " +
                                       std::string(named.what) +
                                       " holds a double quote or a line break.");
    return FileResult::success();
}

FileResult RecordFileText(const std::string& fileName, const RecordWriter& records,
                          std::string& text) {
    // A non-empty unreadableNumber is the writer's flag; on failure, text is left as the caller
    // passed it.
    if (!records.unreadableNumber().empty())
        return FileResult::failure(fileName +
                                   " could not be written: " + records.unreadableNumber() +
                                   ", a number the file could not be read back with.");
    text = records.content();
    return FileResult::success();
}

FileResult WriteRecordFile(const std::string& fileName, const RecordWriter& records,
                           FileStamp* stamp) {
    std::string text;
    // The check's failure is returned as it is, so WriteFileAtomically is reached only with text
    // that passed; stamp goes straight through to it.
    if (FileResult checked = RecordFileText(fileName, records, text); !checked)
        return checked;
    return WriteFileAtomically(fileName, text, stamp);
}

} // namespace core
