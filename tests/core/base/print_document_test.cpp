/*
 * Exercises PrintDocument, a builder whose chained calls collect lines of spans that carry a bold
 * flag and a font size, and PageStarts, which splits those lines into pages. Each test builds a
 * document, calls end() to finish it, then inspects plainText(), lines() or the page starts.
 * Columns count from 1, so tab(10) puts text after nine blanks. A block marked with keepTogether
 * is recorded on its first line, and PageStarts uses that mark to move the block whole.
 */
#include "core/base/print_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PrintDocument, PlacesTextAtColumnsAndZones) {
    core::PrintDocument doc;
    doc.emptyLines(2);
    doc.tab(10)
        .text("Total # of Bogeys:")
        .tab(45)
        .text("9")
        .nextZone()
        .text("      12.50%")
        .endLine();
    // Consecutive text calls continue at the current position with no separator, so "a" and "b"
    // print as "ab" from column 10.
    doc.tab(10).text("a").text("b").endLine();
    doc.end();
    // Column 45 holds the 9; the next zone starts at column 57.
    std::string bogeys = std::string(9, ' ') + "Total # of Bogeys:";
    // Column n begins after n-1 characters: padding to 44 makes the 9 the 45th character, and
    // padding to 56 starts the zone text at the 57th.
    bogeys += std::string(44 - bogeys.size(), ' ') + "9";
    bogeys += std::string(56 - bogeys.size(), ' ') + "      12.50%";
    EXPECT_EQ(doc.plainText(), "\n\n" + bogeys + "\n         ab\n");
}

TEST(PrintDocument, ATabBehindThePositionGoesToTheNextLine) {
    core::PrintDocument doc;
    // After ten characters the position is column 11, so tab(5) lies behind it; the x moves to a
    // new line and is preceded by four blanks.
    doc.tab(1).text("0123456789").tab(5).text("x");
    doc.end();
    EXPECT_EQ(doc.plainText(), "0123456789\n    x\n");
}

TEST(PrintDocument, WrapsALongTextAtBlanksToEndByTheLastColumn) {
    const std::string word(20, 'w');
    const std::string giant(75, 'g');
    const std::string part(30, 'p');
    struct Case {
        const char* name;
        int column;
        std::string text;
        std::vector<std::string> lines; // as printed, from column 1
        bool fits = true;               // every line ends by the last column
        int size = 0;                   // the font size; 0 for the printer's own
    };
    // Eighty x's from column 1 must fit, so the printer's own size holds at least 80 columns. In
    // the dash case the line breaks after the second " -", the last dash that still fits. From
    // column 71, "abcd    efgh" does not fit, so it is split there and the four blanks between the
    // words vanish.
    const std::vector<Case> cases = {
        {"short", 10, "a b", {"         a b"}},
        {"ends exactly at the last column", 1, std::string(80, 'x'), {std::string(80, 'x')}},
        {"broken at the last blank that fits",
         11,
         word + " " + word + " " + word + " " + word,
         {std::string(10, ' ') + word + " " + word + " " + word, std::string(10, ' ') + word}},
        {"after the last dash that fits",
         10,
         part + " - " + part + " - " + part + " - two",
         {"         " + part + " - " + part + " -", "         " + part + " - two"}},
        {"blanks between the lines are dropped",
         71,
         "abcd    efgh",
         {std::string(70, ' ') + "abcd", std::string(70, ' ') + "efgh"}},
        {"fits at the printer's own size",
         10,
         part + " " + part,
         {"         " + part + " " + part}},
        {"a larger size holds fewer columns",
         10,
         part + " " + part,
         {"         " + part, "         " + part},
         true,
         12},
        {"a word too long stands alone",
         10,
         "a " + giant + " b",
         {"         a", "         " + giant, "         b"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::PrintDocument doc;
        // Size 0 asks for the printer's own size; lastColumn() then reports how many columns the
        // chosen size holds, which is fewer at size 12.
        doc.fontSize(c.size).wrappedLines(c.column, c.text);
        doc.end();
        std::string expected;
        for (const std::string& line : c.lines) {
            if (c.fits) {
                // The check is skipped only for the giant word, which starts at column 10 and so
                // ends at column 84.
                EXPECT_LE(line.size(), static_cast<size_t>(doc.lastColumn()));
            }
            expected += line + "\n";
        }
        EXPECT_EQ(doc.plainText(), expected);
    }
}

TEST(PrintDocument, KeepsBoldAndSizePerSpan) {
    core::PrintDocument doc;
    // The style set before line() is recorded on that line's spans, so the title span is bold at
    // size 12 and the body span is plain.
    doc.fontSize(12).bold(true).line(10, "TITLE");
    doc.bold(false).line(10, "body");
    doc.end();
    ASSERT_EQ(doc.lines().size(), 2u);
    EXPECT_TRUE(doc.lines()[0].spans[0].bold);
    EXPECT_EQ(doc.lines()[0].spans[0].fontSize, 12);
    EXPECT_FALSE(doc.lines()[1].spans[0].bold);
    EXPECT_TRUE(doc.ended());
}

TEST(PrintDocument, EndFinishesAnOpenLineOnly) {
    core::PrintDocument doc;
    doc.line(10, "last");
    // line() has already ended its line, so end() adds nothing; it only finishes a line that is
    // still open.
    doc.end();
    EXPECT_EQ(doc.lines().size(), 1u);
}

TEST(PrintDocument, AKeptBlockMarksItsFirstLineWithTheLinesThatFollow) {
    core::PrintDocument doc;
    doc.line(1, "before").text("open line");
    doc.keepTogether().line(1, "heading").line(1, "row 1").line(1, "row 2").endKeepTogether();
    doc.line(1, "after");
    doc.end();
    // keptWithNext on a block's first line counts the block lines after it: a heading followed by
    // two rows gives 2, and every other line holds 0.
    std::vector<int> kept;
    for (const core::PrintLine& line : doc.lines())
        kept.push_back(line.keptWithNext);
    // The open line was ended before the block began.
    EXPECT_EQ(kept, (std::vector<int>{0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(core::PrintDocument::plainLine(doc.lines()[2]), "heading");
}

TEST(PrintDocument, PagesBreakBeforeABlockThatWouldBeCut) {
    struct Case {
        const char* what;
        int lines;
        int blockFrom; // -1: no block
        int blockLines;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"nothing to print", 0, -1, 0, {}},
        {"lines fill pages in turn", 25, -1, 0, {0, 10, 20}},
        {"a block that fits where it starts", 25, 2, 5, {0, 10, 20}},
        {"a block cut by the page end moves whole", 25, 8, 5, {0, 8, 18}},
        {"a block ending on the last line of a page", 25, 5, 5, {0, 10, 20}},
        {"a block taller than a page breaks as it must", 25, 8, 12, {0, 10, 20}},
        {"a block at the very start", 12, 0, 10, {0, 10}},
    };
    for (const Case& c : cases) {
        core::PrintDocument doc;
        for (int i = 0; i < c.lines; ++i) {
            if (i == c.blockFrom)
                doc.keepTogether();
            doc.line(1, "line " + std::to_string(i));
            if (i == c.blockFrom + c.blockLines - 1)
                doc.endKeepTogether();
        }
        doc.end();
        const std::vector<double> heights(doc.lines().size(), 12.5);
        // PageStarts returns the index of the first line of each page, and an empty document has
        // no pages.
        EXPECT_EQ(core::PageStarts(doc, heights, 125.0), c.starts) << c.what;
    }
}

} // namespace
