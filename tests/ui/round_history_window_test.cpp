/*
 * Exercises the round history window, which lists the rounds kept in the journal beside a course
 * file, together with the windows that correct or remove those rounds. Setup copies the four-round
 * fixture into a temporary folder, loads it, and saves three more rounds through
 * SaveCourseWithRound, so both the course file and its journal exist. Tests then press named
 * buttons while the fake platform scripts the answers of message boxes and file dialogs and
 * records what was printed. After each change, the file text is compared with a rewrite of the
 * base course with the remaining rounds folded in again, so the file must equal statistics rebuilt
 * from the rounds left.
 */
#include "core/base/day_number.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_journal.h"
#include "support/fake_platform.h"
#include "support/table_texts.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/entry/score_entry_window.h"
#include "ui/files/course_edit_window.h"
#include "ui/stats/round_history_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using platform::MessageAnswer;
using testing_support::Cell;
using testing_support::ClickHeading;
using testing_support::Column;
using testing_support::FakePlatform;
using testing_support::Headings;
using testing_support::ReadAll;

namespace {

// Answers yes to every no-putts question whatever its int argument, so SaveRound accepts any
// zero-putt hole while folding.
const core::NoPuttsQuestion ChipIn = [](int) { return true; };

// Par with two putts everywhere, `extra` strokes on `hole`.
core::ScorecardRound Round(const core::CourseState& course, int day, int hole = 0, int extra = 0) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h] + (h == hole ? extra : 0);
        r.HolePutts[h] = 2;
    }
    r.RoundFairways = 6;
    // Every round made here falls in July 1996. The day argument sets the date, so rounds made
    // with days 1, 8 and 15 sort apart.
    r.EntryDate = core::DayNumberFromDate(1996, 7, day);
    return r;
}

// `over` strokes over par, one more on each of the first holes.
core::ScorecardRound RoundOver(const core::CourseState& course, int year, int month, int day,
                               int over) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        // Spreads the strokes over par as evenly as possible. For over = 28, every hole gets 28 /
        // 18 = 1 and the first 28 % 18 = 10 holes get one more: 18 + 10 = 28 strokes in all.
        r.HoleScore[h] =
            course.HolePar[h] + over / core::HoleCount + (h <= over % core::HoleCount ? 1 : 0);
        r.HolePutts[h] = 2;
    }
    r.EntryDate = core::DayNumberFromDate(year, month, day);
    return r;
}

// Folds the rounds into the course in the order given, giving the state expected after those
// rounds are saved. The course is taken by value, so the caller's copy stays as it was.
core::CourseState Fold(core::CourseState course, const std::vector<core::ScorecardRound>& rounds) {
    for (const core::ScorecardRound& round : rounds)
        core::SaveRound(course, round, ChipIn);
    return course;
}

using RoundsOf = std::function<std::vector<core::ScorecardRound>(const core::CourseState&)>;

// Three rounds on July 1, 8 and 15, one, two and three over par on holes 1, 5 and 9. They are
// saved in date order, so the list shows them newest first.
std::vector<core::ScorecardRound> ThreeJulyRounds(const core::CourseState& course) {
    return {Round(course, 1, 1, 1), Round(course, 8, 5, 2), Round(course, 15, 9, 3)};
}

// A course with four earlier rounds and three journaled ones, open in the main window.
struct Setup {
    FakePlatform fake;
    core::AppState state;
    // Constructed from state and fake, which are declared above it and are therefore constructed
    // first.
    ui::MainWindow main{state, fake.platform};
    // QTemporaryDir removes the folder, the course file and its journal when Setup is destroyed.
    QTemporaryDir folder;
    std::string file;
    core::CourseState base;
    std::vector<core::ScorecardRound> rounds;

    explicit Setup(const RoundsOf& roundsOf = ThreeJulyRounds) {
        file = folder.filePath("links.crs").toStdString();
        // The fixture is copied rather than used in place, because every test writes to the file
        // and its journal.
        QFile::copy(QString(TARNWICK_FIXTURES) + "/stats/four_rounds.crs",
                    QString::fromStdString(file));
        // Makes the copy readable and writable by its owner, whatever permissions it came with.
        QFile::setPermissions(QString::fromStdString(file), QFile::ReadOwner | QFile::WriteOwner);
        core::LoadCourseFile(file, state.course);
        // base keeps the course as loaded, before any journaled round; expectedText rebuilds from
        // it.
        base = state.course;
        rounds = roundsOf(base);
        // Each round is saved to disk together with its journal entry. The state then moves to the
        // saved course, so the next save starts from it.
        for (const core::ScorecardRound& round : rounds) {
            core::CourseState saved;
            core::SaveCourseWithRound(state.course, round, {}, saved);
            state.course = saved;
        }
    }
    // fileText is the file as it is on disk now. expectedText is a rewrite of base with every
    // round still in rounds, so tests edit rounds to match what should remain.
    std::string fileText() const { return ReadAll(QString::fromStdString(file)).toStdString(); }
    std::string expectedText() const {
        return core::CourseFileText(Fold(base, rounds), core::CourseFileKind::Rewrite);
    }
};

// Finds a named child of the requested type. If it is absent, the test run stops with the name,
// instead of dereferencing null later.
template <typename T> T* Child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

class RoundHistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheJournaledRoundsNewestFirst() {
        Setup f;
        // The main window has the history command, though this test builds the history window
        // directly.
        QVERIFY(f.main.findChild<QAction*>("RoundHistoryCmd"));
        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        ui::RowsTable* list = window.list();
        // Only the three rounds saved after the journal began are listed. The four from the
        // fixture count in the totals only.
        QCOMPARE(list->shownRowCount(), 3);
        // Row 0 is the newest round, July 15, and row 2 the oldest, July 1; column 3 holds the
        // total.
        QCOMPARE(Cell(list, 0, 0), "07/15/1996");
        QCOMPARE(Cell(list, 2, 0), "07/01/1996");
        QCOMPARE(Cell(list, 0, 3), QString::number(f.rounds[2].TotalScore()));
        QCOMPARE(Child<QLabel>(window, "EarlierRounds")->text(),
                 "4 rounds saved before this history began are in the totals but cannot be "
                 "listed.");
        QVERIFY(Child<QLabel>(window, "ReadOnlyReason")->isHidden());
        // Correct needs a selected row, and none is selected when the window opens.
        QVERIFY(!Child<QPushButton>(window, "CorrectButton")->isEnabled());
        list->selectRow(1);
        QVERIFY(Child<QPushButton>(window, "CorrectButton")->isEnabled());
        QVERIFY(Child<QPushButton>(window, "RemoveButton")->isEnabled());

        // The scorecard printed is for the selected row, July 8, and has no Playing Partners
        // section.
        Child<QPushButton>(window, "ScorecardButton")->click();
        QCOMPARE(f.fake.printer.documents.size(), size_t(1));
        const std::string card = f.fake.printer.documents[0].plainText();
        QVERIFY(card.find("July 08, 1996") != std::string::npos);
        QVERIFY(card.find("Playing Partners") == std::string::npos);
    }

    // Rounds saved out of date order, with totals of two and three digits: the date
    // heading sorts by date and the total by number, a third click gives back the order
    // saved, and the selected row is the round acted on whatever the order.
    void theListSortsByColumnAndActsOnTheRoundShown() {
        // Saved in the order July 8 1996, December 1 1995 and January 15 1996, at 28, 27 and 36
        // over par. On this course that gives totals of 100, 99 and 108.
        Setup f([](const core::CourseState& course) {
            return std::vector<core::ScorecardRound>{RoundOver(course, 1996, 7, 8, 28),
                                                     RoundOver(course, 1995, 12, 1, 27),
                                                     RoundOver(course, 1996, 1, 15, 36)};
        });
        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        window.show();
        ui::RowsTable* list = window.list();
        // Before any sort, the list shows the last saved round first, the reverse of the save
        // order.
        QCOMPARE(Column(list, 0), (QStringList{"01/15/1996", "12/01/1995", "07/08/1996"}));
        QCOMPARE(Headings(list), (QStringList{"Date", "Front", "Back", "Total", "Putts", "Fairways",
                                              "Greens", "Penalties", "Holes"}));

        // Clicking the date heading sorts ascending, a second click sorts descending, and a third
        // brings back the unsorted order.
        ClickHeading(list, 0);
        QCOMPARE(Column(list, 0), (QStringList{"12/01/1995", "01/15/1996", "07/08/1996"}));
        ClickHeading(list, 0);
        QCOMPARE(Column(list, 0), (QStringList{"07/08/1996", "01/15/1996", "12/01/1995"}));
        ClickHeading(list, 0);
        QCOMPARE(Column(list, 0), (QStringList{"01/15/1996", "12/01/1995", "07/08/1996"}));
        // Totals sort as numbers, putting 99 before 100, where text order would put 100 first.
        ClickHeading(list, 3);
        QCOMPARE(Column(list, 3), (QStringList{"99", "100", "108"}));

        // Row 0 of the sorted list is December 1, 1995, the second round saved. Printing and
        // removal must act on it, not on the round at row 0 of the unsorted order.
        list->selectRow(0);
        Child<QPushButton>(window, "ScorecardButton")->click();
        QCOMPARE(f.fake.printer.documents.size(), size_t(1));
        QVERIFY(f.fake.printer.documents[0].plainText().find("December 01, 1995") !=
                std::string::npos);

        // The Yes is set before the click, because the question is asked during the click.
        f.fake.messages.answer(MessageAnswer::Yes);
        Child<QPushButton>(window, "RemoveButton")->click();
        QVERIFY(f.fake.messages.shown.back().text.startsWith(
            "Remove the round of 12/01/1995 (99) from this course?"));
        // Index 1 of the save order is the December round just removed, so the journal and the
        // file now hold the other two.
        f.rounds.erase(f.rounds.begin() + 1);
        QCOMPARE(core::LoadRoundHistory(f.file).journal.rounds, f.rounds);
        QCOMPARE(f.fileText(), f.expectedText());
        // The list is read again in the order chosen.
        QCOMPARE(Column(list, 3), (QStringList{"100", "108"}));
        // Remove is disabled again once the list has been read after the removal.
        QVERIFY(!Child<QPushButton>(window, "RemoveButton")->isEnabled());
    }

    void removingARoundFoldsTheOthersAgain() {
        Setup f;
        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        QSignalSpy changed(&window, &ui::RoundHistoryWindow::courseChanged);
        window.list()->selectRow(1); // the round of July 8

        // Answering No leaves the list of three and the file exactly as they were.
        f.fake.messages.answer(MessageAnswer::No);
        Child<QPushButton>(window, "RemoveButton")->click();
        QCOMPARE(window.list()->shownRowCount(), 3);
        QCOMPARE(f.fileText(), f.expectedText());

        window.list()->selectRow(1);
        f.fake.messages.answer(MessageAnswer::Yes);
        Child<QPushButton>(window, "RemoveButton")->click();
        QCOMPARE(f.fake.messages.shown.back().title, "Remove Round");
        // Enter does not remove a round: the question's default is No.
        QCOMPARE(f.fake.messages.shown.back().buttons, platform::MessageButtons::YesNoDefaultNo);
        // The July 8 round goes, and the file, the state and a fold of the two remaining rounds
        // must all agree.
        f.rounds.erase(f.rounds.begin() + 1);
        QCOMPARE(window.list()->shownRowCount(), 2);
        QCOMPARE(f.fileText(), f.expectedText());
        QVERIFY(f.state.course == Fold(f.base, f.rounds));
        // courseChanged fires once, for the removal; the declined question does not fire it.
        QCOMPARE(changed.count(), 1);
    }

    // The main window's account of the open course follows a round removed in the history.
    void theMainWindowShowsTheCourseAfterARemoval() {
        Setup f;
        f.main.setCourseCommandsEnabled(true); // the course is open
        f.main.showOpenFiles();
        auto* summary = f.main.findChild<QLabel*>("CourseSummary");
        // Seven rounds: four from the fixture and three saved by Setup.
        QVERIFY2(summary->text().contains("Rounds recorded: 7"), qPrintable(summary->text()));
        // The history window opens modally, so the removal is scripted in a zero-delay timer that
        // runs inside its event loop. Closing the window lets openRoundHistoryWindow return.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<ui::RoundHistoryWindow*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->list()->selectRow(1);
            f.fake.messages.answer(MessageAnswer::Yes);
            Child<QPushButton>(*window, "RemoveButton")->click();
            window->close();
        });
        f.main.openRoundHistoryWindow();
        // Once the call returns, both the state and the summary label count six rounds.
        QCOMPARE(f.state.course.GamesRecorded, 6.0f);
        QVERIFY2(summary->text().contains("Rounds recorded: 6"), qPrintable(summary->text()));
    }

    void correctingARoundReplacesItInItsPlace() {
        Setup f;
        // A later entry date is set, to show that the correction uses the round's own date
        // instead.
        f.state.entry.EntryDate = core::DayNumberFromDate(1996, 9, 1);
        ui::ScoreEntryWindow entry(f.main.context(), &f.main);
        // Index 0 and the first journaled round, July 1. Text2 and Text11 are hole 2's score and
        // putts.
        entry.startCorrection(0, f.rounds[0]);
        QVERIFY(f.fake.messages.shown.empty()); // no score queries while it fills in
        QCOMPARE(Child<QLineEdit>(entry, "Text39")->text(), "07/01/1996");
        // A hole in one on hole 2 and a new best score: no congratulations for a correction.
        auto* hole2 = Child<QLineEdit>(entry, "Text2");
        hole2->selectAll();
        QTest::keyClicks(hole2, "1");
        auto* putts2 = Child<QLineEdit>(entry, "Text11");
        putts2->selectAll();
        QTest::keyClicks(putts2, "0");
        Child<QPushButton>(entry, "Command1")->click();

        // The only box is the zero-putts question. No hole-in-one box appears and no sound plays.
        QCOMPARE(f.fake.messages.shown.size(), size_t(1));
        QCOMPARE(f.fake.messages.shown[0].title,
                 "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error");
        QVERIFY(f.fake.sound.played.empty());
        // Expected: the first round with hole 2 made in one stroke and no putts, kept in its place
        // in the journal.
        f.rounds[0].HoleScore[2] = 1;
        f.rounds[0].HolePutts[2] = 0;
        QCOMPARE(f.fileText(), f.expectedText());
        QCOMPARE(core::LoadRoundHistory(f.file).journal.rounds, f.rounds);
        // A saved correction can be printed, but it cannot be followed by a new score or handed to
        // the handicap.
        QVERIFY(entry.correctionSaved());
        QVERIFY(Child<QPushButton>(entry, "Command5")->isEnabled());  // Print
        QVERIFY(!Child<QPushButton>(entry, "Command3")->isEnabled()); // Next Score
        QVERIFY(!Child<QPushButton>(entry, "Command7")->isEnabled()); // Update Handicap
    }

    void correctFromTheHistoryKeepsTheEntryDate() {
        Setup f;
        f.state.entry.EntryDate = core::DayNumberFromDate(1996, 9, 1);
        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        window.list()->selectRow(0); // the round of July 15
        // Correct opens the score entry window modally. The timer types 9 into hole 18's score box
        // (Text27), saves, and closes the window from inside its loop.
        QTimer::singleShot(0, [&] {
            auto* entry = qobject_cast<ui::ScoreEntryWindow*>(QApplication::activeModalWidget());
            QVERIFY(entry);
            auto* hole18 = Child<QLineEdit>(*entry, "Text27");
            hole18->selectAll();
            QTest::keyClicks(hole18, "9");
            Child<QPushButton>(*entry, "Command1")->click();
            entry->done();
        });
        Child<QPushButton>(window, "CorrectButton")->click();
        // Row 0 was July 15, the third round saved.
        f.rounds[2].HoleScore[18] = 9;
        QCOMPARE(f.fileText(), f.expectedText());
        // The shared entry date is back to September 1 after the correction.
        QCOMPARE(f.state.entry.EntryDate, core::DayNumberFromDate(1996, 9, 1));
        // The history list has been read again and shows the new total.
        QCOMPARE(Cell(window.list(), 0, 3), QString::number(f.rounds[2].TotalScore()));
    }

    // A journal that no longer describes the course file (edited elsewhere, restored, or
    // another course's): its rounds are not shown, and a new history is offered.
    void aJournalThatNoLongerMatchesOffersANewHistory() {
        Setup f;
        std::string text = f.fileText();
        // Changes the tee name in the file directly, so the journal no longer describes it. 7 is
        // the length of the quoted White.
        text.replace(text.find("\"White\""), 7, "\"Blue\"");
        QFile out(QString::fromStdString(f.file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.data(), static_cast<qint64>(text.size()));
        out.close();
        const QString journalPath = QString::fromStdString(core::RoundJournalPathFor(f.file));
        // The journal's bytes, kept to show that a declined new history leaves them untouched.
        const QByteArray journal = ReadAll(journalPath);

        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        QCOMPARE(window.list()->shownRowCount(), 0);
        auto* reason = Child<QLabel>(window, "ReadOnlyReason");
        QVERIFY(!reason->isHidden());
        QVERIFY(reason->text().startsWith("The course file has been changed outside its round "
                                          "journal"));
        QVERIFY(reason->text().contains("Start a New History"));
        auto* newHistory = Child<QPushButton>(window, "NewHistoryButton");
        QVERIFY(!newHistory->isHidden());
        // Export is disabled while the journal does not match the file.
        QVERIFY(!Child<QPushButton>(window, "ExportButton")->isEnabled());

        f.fake.messages.answer(MessageAnswer::No);
        newHistory->click();
        QCOMPARE(ReadAll(journalPath), journal);
        QCOMPARE(window.list()->shownRowCount(), 0);

        f.fake.messages.answer(MessageAnswer::Yes);
        newHistory->click();
        // Three boxes: the declined question, the accepted one naming the journal, and a report of
        // where the old journal was kept under a .disagreed- name.
        QCOMPARE(f.fake.messages.shown.size(), size_t(3));
        QVERIFY(f.fake.messages.shown[1].text.contains(journalPath));
        const QString kept = f.fake.messages.shown[2].text;
        QVERIFY2(kept.contains(journalPath + ".disagreed-"), qPrintable(kept));
        // The old journal is gone from its path, and the course file keeps its outside edit. All
        // seven rounds now count as earlier rounds.
        QVERIFY(!QFile::exists(journalPath));
        QCOMPARE(f.fileText(), text);
        QVERIFY(newHistory->isHidden());
        QVERIFY(reason->isHidden());
        QCOMPARE(Child<QLabel>(window, "EarlierRounds")->text(),
                 "7 rounds saved before this history began are in the totals but cannot be "
                 "listed.");
        // With no journal at all, the status is NoJournal rather than a mismatch.
        QCOMPARE(core::LoadRoundHistory(f.file).status, core::HistoryStatus::NoJournal);
    }

    void exportWritesTheRoundsAsCsv() {
        Setup f;
        ui::RoundHistoryWindow window(f.main.context(), &f.main);
        const QString csv = f.folder.filePath("rounds.csv");
        // The fake save dialog answers with rounds.csv in the temporary folder.
        f.fake.fileDialogs.answer(csv);
        Child<QPushButton>(window, "ExportButton")->click();
        // The exported file must equal RoundsCsv of the three journaled rounds.
        QCOMPARE(ReadAll(csv).toStdString(), core::RoundsCsv(f.rounds));
        const platform::FileDialogRequest& asked = f.fake.fileDialogs.asked[0].request;
        QCOMPARE(asked.title, "Export Rounds");
        // Named after the course, and placed over the window that asks.
        QCOMPARE(asked.fileName, "links-rounds.csv");
        QCOMPARE(asked.parent, &window);
        // Said in the window's own line and the main window's status bar, without a box.
        QVERIFY(f.fake.messages.shown.empty());
        QCOMPARE(Child<QLabel>(window, "ConfirmationLine")->accessibleName(),
                 "3 rounds exported to rounds.csv.");
        QCOMPARE(f.main.statusBar()->currentMessage(), "3 rounds exported to rounds.csv.");
    }

    void aCorrectedParIsFoldedIntoTheRoundsWhenAsked() {
        // One pass answers Yes to Rebuild Statistics and one answers No. Each pass builds its own
        // Setup, so they do not share files.
        for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
            Setup f;
            ui::CourseEditWindow window(f.main.context(), &f.main);
            const int par = f.state.course.HolePar[1];
            // Text1 is hole 1's par box; it is raised by one stroke.
            auto* box = Child<QLineEdit>(window, "Text1");
            box->selectAll();
            QTest::keyClicks(box, QString::number(par + 1));
            f.fake.messages.answer(answer);
            Child<QPushButton>(window, "Command1")->click();
            QCOMPARE(f.fake.messages.shown.size(), size_t(1));
            QCOMPARE(f.fake.messages.shown[0].title, "Rebuild Statistics");

            // With Yes, the par is corrected in the base course and all three rounds are folded
            // again over it.
            core::CourseState corrected = f.base;
            corrected.HolePar[1] = par + 1;
            core::ComputeLengthClasses(corrected);
            core::CourseState expected = Fold(corrected, f.rounds);
            if (answer == MessageAnswer::No) {
                // The statistics stay as they were counted; only the hole data changes.
                expected = Fold(f.base, f.rounds);
                expected.HolePar[1] = par + 1;
                core::ComputeLengthClasses(expected);
            }
            QCOMPARE(f.fileText(), core::CourseFileText(expected, core::CourseFileKind::Rewrite));
            // Either way the journal still matches the rewritten file.
            QCOMPARE(core::LoadRoundHistory(f.file).status, core::HistoryStatus::Matches);
            QCOMPARE(Child<QLabel>(window, "ConfirmationLine")->accessibleName(),
                     answer == MessageAnswer::Yes
                         ? "Statistics of the 3 rounds rebuilt and saved in links.crs."
                         : "Saved in links.crs.");

            // Saving again without a change asks nothing more.
            Child<QPushButton>(window, "Command1")->click();
            // Still only the one Rebuild Statistics box.
            QCOMPARE(f.fake.messages.shown.size(), size_t(1));
        }
    }
};

QTEST_MAIN(RoundHistoryWindowTest)
#include "round_history_window_test.moc"
