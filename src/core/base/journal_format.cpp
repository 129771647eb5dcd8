/*
 * Writes and reads the text of a journal. EncodeJournal lays its fields down in a fixed order and
 * closes with a line giving the body's length and digest. DecodeJournal checks the title first,
 * then that end line through CheckEnd, and only then walks the fields with a JournalReader, which
 * moves one cursor through lines and length-prefixed blocks. A title of another version goes to
 * the format's parseEarlier when there is one. Fields are read into a local JournalContent, so the
 * caller's content changes only once the whole journal has passed.
 */
#include "core/base/journal_format.h"

#include "core/base/delimited_text.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace core {
namespace {

// The version after the title's comma; a title with any other version is not read as this format.
constexpr std::string_view Version = "2";
// Hexadecimal digits in a digest: 64 bits at four bits per digit.
constexpr size_t DigestLength = 16;
// MaxJournalSize is 32 << 20, which is 33554432, eight digits, so a longer count is refused before
// it is parsed.
constexpr size_t CountDigits = 9; // every count of a journal within MaxJournalSize fits

// Takes a journal apart line by line and block by block; the first failure is kept.
class JournalReader {
public:
    explicit JournalReader(std::string_view text) : text_(text) {}

    // Takes the text up to the next line feed and moves past it; a last line without a line feed
    // is not taken, and the cursor stays where it was.
    bool line(std::string_view& taken) {
        size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos)
            return false;
        taken = text_.substr(position_, end - position_);
        position_ = end + 1;
        return true;
    }
    // "<name>,<value>"
    bool field(std::string_view name, std::string_view& value) {
        std::string_view taken;
        // The name must be followed at once by a comma, so "file" does not match a line starting
        // "files,"; the value is the rest of the line and may be empty.
        if (!line(taken) || taken.substr(0, name.size()) != name ||
            taken.substr(name.size(), 1) != ",")
            return false;
        value = taken.substr(name.size() + 1);
        return true;
    }
    // A field whose value must be a bounded count.
    bool count(std::string_view name, size_t& value) {
        std::string_view text;
        return field(name, text) && ReadBoundedCount(text, CountDigits, value);
    }
    // "<name>,<bytes>", the bytes, and a line feed.
    bool block(std::string_view name, std::string& bytes) {
        size_t size = 0;
        // What remains must hold the bytes plus their line feed, checked before indexing; the line
        // feed must sit exactly where the size says, so "place,3" followed by four bytes fails
        // here.
        if (!count(name, size) || text_.size() - position_ < size + 1 ||
            text_[position_ + size] != '\n')
            return false;
        bytes.assign(text_.substr(position_, size));
        position_ += size + 1;
        return true;
    }
    // The offset just past the last thing read; DecodeJournal compares it with the body size.
    size_t position() const { return position_; }

private:
    std::string_view text_;
    size_t position_ = 0;
};

// The last line, which vouches for everything before it: its length in bytes and its
// digest. Returns the length, or nothing when the line is missing or does not agree.
bool CheckEnd(std::string_view text, size_t& bodySize) {
    // A text that does not end with a line feed has a cut last line.
    if (text.empty() || text.back() != '\n')
        return false;
    // Searching back from the next-to-last byte skips the final line feed and finds the one before
    // the end line; with none, the whole text is the end line.
    const size_t lineStart = text.rfind('\n', text.size() - 2);
    const size_t start = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::string_view line = text.substr(start, text.size() - 1 - start);
    constexpr std::string_view Name = "end,";
    if (line.substr(0, Name.size()) != Name)
        return false;
    line.remove_prefix(Name.size());
    const size_t comma = line.find(',');
    size_t claimed = 0;
    // The claimed length must equal where the end line starts: after a body of 200 bytes the line
    // must begin "end,200,".
    if (comma == std::string_view::npos ||
        !ReadBoundedCount(line.substr(0, comma), CountDigits, claimed) || claimed != start)
        return false;
    // The digest covers every byte before the end line, so one changed byte anywhere in the body
    // fails here.
    if (line.substr(comma + 1) != JournalDigest(text.substr(0, start)))
        return false;
    bodySize = start;
    return true;
}

FileResult Damaged(const std::string& fileName, std::string_view why) {
    return FileResult::failure(fileName + " is damaged: " + std::string(why) + ".");
}

} // namespace

// Each byte is xored into the hash, which is then multiplied, starting from the FNV-1a value; the
// result is printed as sixteen zero-padded lowercase hexadecimal digits.
std::string JournalDigest(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char text[DigestLength + 1];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// An empty digest is accepted: commit writes an empty previous digest when no data file was read
// before the change.
bool IsJournalDigest(std::string_view text) {
    return text.empty() || (text.size() == DigestLength &&
                            text.find_first_not_of("0123456789abcdef") == std::string_view::npos);
}

// The length is checked before from_chars, so a long run of digits is refused unparsed; from_chars
// must then take every character without overflowing.
bool ReadBoundedCount(std::string_view text, size_t digits, size_t& value) {
    if (text.size() > digits || !IsDigits(text))
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string EncodeJournal(const JournalFormat& format, const JournalContent& content) {
    std::string text;
    // Room for both copies, 64 bytes per row and eight lines more; a guess that only spares
    // reallocation.
    text.reserve(content.file.size() + content.base.size() + 64 * (content.rows.size() + 8));
    text.append(format.title).append(",").append(Version).append("\n");
    text.append("previous,").append(content.previousDigest).append("\n");
    text.append("place,").append(std::to_string(content.place.size())).append("\n");
    text.append(content.place).append("\n");
    text.append("file,").append(std::to_string(content.file.size())).append("\n");
    text.append(content.file).append("\n");
    text.append("base,").append(std::to_string(content.base.size())).append("\n");
    text.append(content.base).append("\n");
    // The rows follow with no length of their own, one per line, so each row must be a single line
    // to be read back.
    text.append("rounds,").append(std::to_string(content.rows.size())).append("\n");
    for (const std::string& row : content.rows)
        text.append(row).append("\n");
    // The body is everything so far; the end line measures and digests it but not itself.
    const size_t bodySize = text.size();
    text.append("end,").append(std::to_string(bodySize)).append(",");
    text.append(JournalDigest(text.substr(0, bodySize))).append("\n");
    return text;
}

FileResult DecodeJournal(const JournalFormat& format, std::string_view text,
                         const std::string& fileName, const std::string& dataText,
                         JournalContent& content, const JournalRowReader& readRow) {
    JournalReader reader(text);
    std::string_view title;
    // The title must be exactly "<title>,2"; otherwise the text goes to parseEarlier, but only
    // within the size limit, or is refused as not a journal of this kind.
    if (!reader.line(title) || title.substr(0, format.title.size()) != format.title ||
        title.substr(format.title.size()) != std::string(",").append(Version)) {
        if (format.parseEarlier && text.size() <= MaxJournalSize)
            return format.parseEarlier(text, fileName, dataText, content);
        return FileResult::failure(fileName + " is not a " + std::string(format.journalName) + ".");
    }
    size_t bodySize = 0;
    // The end line is checked before any field, so a journal cut or changed anywhere is refused
    // whole rather than read in part.
    if (!CheckEnd(text, bodySize))
        return Damaged(fileName, "it was cut short or changed after it was written");

    // The caller's content is assigned only at the end, so every failure below leaves it
    // untouched.
    JournalContent read;
    std::string_view previous;
    if (!reader.field("previous", previous) || !IsJournalDigest(previous))
        return Damaged(fileName, "the digest of the earlier file is missing");
    read.previousDigest = previous;
    if (!reader.block("place", read.place))
        return Damaged(fileName, "the place of its file is missing");
    if (!reader.block("file", read.file) || !format.readsAsDataFile(read.file))
        return Damaged(fileName,
                       "its copy of the " + std::string(format.dataName) + " cannot be read");
    // The digest is computed from the copy; the text does not store it.
    read.fileDigest = JournalDigest(read.file);
    if (!reader.block("base", read.base) || !format.readsAsDataFile(read.base))
        return Damaged(fileName, "its first " + std::string(format.dataName) + " cannot be read");
    size_t count = 0;
    if (!reader.count("rounds", count))
        return Damaged(fileName, "the number of rounds is missing");
    // The reservation is capped by half the body, so a huge claimed count cannot force a huge
    // allocation; a count the body cannot hold fails in the loop instead.
    read.rows.reserve(std::min(count, bodySize / 2));
    for (size_t i = 0; i < count; ++i) {
        std::string_view row;
        // A row reaching past the body would be the end line itself: the count claimed more rows
        // than the body holds.
        if (!reader.line(row) || reader.position() > bodySize)
            return Damaged(fileName, "it ends after " + std::to_string(i) + " of " +
                                         std::to_string(count) + " rounds");
        // A given readRow replaces the format's rowProblem, so each row is checked only once.
        if (std::string problem = readRow ? readRow(row) : format.rowProblem(row); !problem.empty())
            return Damaged(fileName, "round " + std::to_string(i + 1) + ", " + problem);
        read.rows.emplace_back(row);
    }
    // Bytes left between the last round and the end line mean the count was too small.
    if (reader.position() != bodySize)
        return Damaged(fileName, "it goes on after its last round");
    content = std::move(read);
    return FileResult::success();
}

} // namespace core
