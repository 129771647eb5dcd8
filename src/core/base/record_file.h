#pragma once

#include "core/base/atomic_file.h"
#include "core/base/file_result.h"
#include "core/base/record_encoding.h"

#include <initializer_list>
#include <string>
#include <string_view>

// What both data files do before their records replace the file on disk.
namespace core {

struct NamedText {
    std::string_view what; // as a message names it: "player's name"
    const std::string& text;
};

// A text the file cannot hold would make the whole file unreadable: the first such text,
// named in a message about the file, or success.
FileResult RefuseUnstorableTexts(const std::string& fileName,
                                 std::initializer_list<NamedText> texts);

// The text of the records, unless one of their numbers could not be read back.
FileResult RecordFileText(const std::string& fileName, const RecordWriter& records,
                          std::string& text);

// Writes the records in place of the file, unless one of their numbers could not be
// read back.
FileResult WriteRecordFile(const std::string& fileName, const RecordWriter& records,
                           FileStamp* stamp);

} // namespace core
