/*
 * Checks the pure helpers behind the recent-files list, the file dialog's filter and printed
 * document names, each by comparing the returned value for given inputs.
 */
#include "core/app/dialog_filter.h"
#include "core/app/recent_files.h"
#include "core/base/print_document.h"

#include <gtest/gtest.h>

namespace {

using Files = std::vector<std::string>;

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostFour) {
    Files recent;
    for (const char* path : {"a", "b", "c", "d", "e"})
        recent = core::WithRecentFile(recent, path);
    // Five additions keep the four newest. Re-adding an entry moves it to the front without a
    // copy, and re-adding the newest changes nothing.
    EXPECT_EQ(recent, (Files{"e", "d", "c", "b"}));
    EXPECT_EQ(core::WithRecentFile(recent, "c"), (Files{"c", "e", "d", "b"}));
    EXPECT_EQ(core::WithRecentFile(recent, "e"), recent);
    // What a hand-edited settings file may hold: too many, empty, repeated entries.
    EXPECT_EQ(core::WithRecentFile({"", "x", "y", "x", "z", "w"}, "n"),
              (Files{"n", "x", "y", "x"}));
    // From a hand-edited list only the empty entry is dropped: the repeated "x" stays and the list
    // is cut to four. Adding an empty path leaves the list as it was.
    EXPECT_EQ(core::WithRecentFile({"x"}, ""), (Files{"x"}));
}

TEST(RecentFiles, AFileCanBeDropped) {
    EXPECT_EQ(core::WithoutRecentFile({"a", "b", "a", "c"}, "a"), (Files{"b", "c"}));
    EXPECT_EQ(core::WithoutRecentFile({"a"}, "z"), (Files{"a"}));
}

TEST(DialogFileKind, IsTheFirstPatternsExtension) {
    // The kind is the first pattern's extension, lowercased. A wildcard or missing extension gives
    // an empty kind.
    EXPECT_EQ(core::DialogFileKind("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"), "crs");
    EXPECT_EQ(core::DialogFileKind("Handicap files (*.hcp)|*.HCP;*.txt|"), "hcp");
    EXPECT_EQ(core::DialogFileKind("PDF Files (*.pdf)|*.pdf|"), "pdf");
    EXPECT_EQ(core::DialogFileKind("All Files (*.*)|*.*|"), "");
    EXPECT_EQ(core::DialogFileKind("Anything|*|"), "");
    EXPECT_EQ(core::DialogFileKind(""), "");
}

TEST(DocumentName, NamesTheProgramTheDocumentAndItsSubject) {
    EXPECT_EQ(core::DocumentName("General Statistics Report", "Tarnwick Links"),
              "Tarnwick - General Statistics Report - Tarnwick Links");
    EXPECT_EQ(core::DocumentName("Handicap Report", "  "), "Tarnwick - Handicap Report");
}

} // namespace
