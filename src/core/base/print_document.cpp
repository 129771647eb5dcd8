/*
 * Builds a PrintDocument line by line. tab, nextZone and text gather styled spans on an open line,
 * and endLine moves that line into the finished lines. A column set by tab stays pending until
 * text places a span there, and position() reports that column meanwhile. keepTogether and
 * endKeepTogether store a block's length on its first line, and PageStarts reads it together with
 * the renderer's line heights to choose page breaks.
 */
#include "core/base/print_document.h"

#include <algorithm>
#include <utility>

namespace core {

int PrintDocument::position() const {
    if (pendingColumn_ > 0)
        return pendingColumn_;
    if (open_.spans.empty())
        return 1;
    const PrintSpan& last = open_.spans.back();
    return last.column + static_cast<int>(last.text.size());
}

PrintDocument& PrintDocument::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string DocumentName(std::string_view what, std::string_view subject) {
    std::string name = "Tarnwick - ";
    name.append(what);
    // A subject made only of blanks counts as no subject.
    if (subject.find_first_not_of(' ') != std::string_view::npos)
        name.append(" - ").append(subject);
    return name;
}

PrintDocument& PrintDocument::tab(int column) {
    if (column < 1)
        column = 1;
    // Going back to an earlier column needs a new line; the same column stays on the current line.
    if (position() > column)
        endLine();
    lineOpen_ = true;
    pendingColumn_ = column;
    return *this;
}

PrintDocument& PrintDocument::nextZone() {
    int p = position();
    // Example: from column 1 or 14 this moves to 15, and from 15 it moves to 29, so a zone start
    // always advances.
    return tab(((p - 1) / ZoneWidth + 1) * ZoneWidth + 1);
}

PrintDocument& PrintDocument::text(std::string_view content) {
    lineOpen_ = true;
    int column = position();
    pendingColumn_ = 0;
    if (!open_.spans.empty()) {
        PrintSpan& last = open_.spans.back();
        bool adjoining = last.column + static_cast<int>(last.text.size()) == column;
        // Text that starts exactly where the last span ends, in the same bold and size, extends
        // that span rather than adding a new one.
        if (adjoining && last.bold == bold_ && last.fontSize == fontSize_) {
            last.text += content;
            return *this;
        }
    }
    open_.spans.push_back({column, std::string(content), bold_, fontSize_});
    return *this;
}

PrintDocument& PrintDocument::endLine() {
    lines_.push_back(std::move(open_));
    open_ = {};
    lineOpen_ = false;
    pendingColumn_ = 0;
    return *this;
}

PrintDocument& PrintDocument::line(int column, std::string_view content) {
    tab(column);
    text(content);
    return endLine();
}

int PrintDocument::lastColumn() const {
    // Example: at size 12 a page holds 80*10/12 = 66 columns, while sizes up to 10 keep 80.
    return fontSize_ > OwnSize ? LastColumn * OwnSize / fontSize_ : LastColumn;
}

PrintDocument& PrintDocument::wrappedLines(int column, std::string_view content) {
    const size_t width = static_cast<size_t>(std::max(1, lastColumn() - column + 1));
    while (content.size() > width) {
        // After a dash that fits, the parts of a line such as a selection's stay whole.
        size_t blank = content.rfind(" - ", width - 2);
        // Example: with width 10 and "alpha - beta gamma", the " - " at index 5 fits, so the cut
        // falls after the dash, giving the lines "alpha -" and "beta gamma".
        if (blank != std::string_view::npos && blank > 0)
            blank += 2;
        else
            blank = content.rfind(' ', width);
        if (blank == std::string_view::npos || blank == 0)
            blank = std::min(content.find(' ', width), content.size());
        std::string_view piece = content.substr(0, blank);
        while (piece.ends_with(' '))
            piece.remove_suffix(1);
        line(column, piece);
        content.remove_prefix(blank);
        while (content.starts_with(' '))
            content.remove_prefix(1);
    }
    if (!content.empty())
        line(column, content);
    return *this;
}

PrintDocument& PrintDocument::emptyLines(int count) {
    for (int i = 0; i < count; ++i)
        endLine();
    return *this;
}

PrintDocument& PrintDocument::keepTogether() {
    if (lineOpen_)
        endLine();
    keptFrom_ = lines_.size();
    return *this;
}

PrintDocument& PrintDocument::endKeepTogether() {
    if (lineOpen_)
        endLine();
    if (keptFrom_ && *keptFrom_ < lines_.size())
        lines_[*keptFrom_].keptWithNext = static_cast<int>(lines_.size() - *keptFrom_ - 1);
    keptFrom_.reset();
    return *this;
}

PrintDocument& PrintDocument::bold(bool on) {
    bold_ = on;
    return *this;
}

PrintDocument& PrintDocument::fontSize(int size) {
    fontSize_ = size;
    return *this;
}

void PrintDocument::end() {
    if (lineOpen_)
        endLine();
    ended_ = true;
}

std::string PrintDocument::plainLine(const PrintLine& line) {
    std::string text;
    for (const PrintSpan& span : line.spans) {
        // A span that starts left of the text built so far is appended without padding.
        if (text.size() < static_cast<size_t>(span.column - 1))
            text.append(span.column - 1 - text.size(), ' ');
        text += span.text;
    }
    return text;
}

std::string PrintDocument::plainText() const {
    std::string text;
    for (const PrintLine& line : lines_) {
        text += plainLine(line);
        text += '\n';
    }
    return text;
}

std::vector<std::size_t> PageStarts(const PrintDocument& document,
                                    const std::vector<double>& lineHeights, double pageHeight) {
    const std::vector<PrintLine>& lines = document.lines();
    std::vector<std::size_t> starts;
    if (lines.empty())
        return starts;
    starts.push_back(0);
    double y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines without a given height count as zero.
        const double height = i < lineHeights.size() ? lineHeights[i] : 0;
        double needed = height;
        if (lines[i].keptWithNext > 0) {
            const std::size_t last =
                std::min(lines.size() - 1, i + static_cast<std::size_t>(lines[i].keptWithNext));
            for (std::size_t k = i + 1; k <= last && k < lineHeights.size(); ++k)
                needed += lineHeights[k];
            // A block taller than a page breaks where it must.
            if (needed > pageHeight)
                needed = height;
        }
        // A page's first line is placed even when it is taller than the page. Example: with page
        // height 100 and y at 80, a line of 10 that keeps two more lines of 10 needs 30, so it
        // starts a new page.
        if (y > 0 && y + needed > pageHeight) {
            starts.push_back(i);
            y = 0;
        }
        y += height;
    }
    return starts;
}

} // namespace core
