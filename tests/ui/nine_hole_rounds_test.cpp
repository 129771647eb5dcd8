/*
 * Tests that nine-hole rounds typed in the score window go to a round journal read back by
 * LoadRoundHistory, while the course file's bytes and its GamesRecorded stay the same. The tests
 * also check that a nine's ratings are asked once through a dialog and then kept in that journal.
 * A nine handed to the handicap window, or typed there, must land in the handicap journal with its
 * PCC, and the course edit window must show and change the ratings of the nines. Each test builds
 * a Setup (fake platform, temporary copy of a fixture course, fresh handicap file). Each test
 * drives modal windows with WhenOpened, which must be called before the click that opens the
 * window.
 */
#include "core/base/day_number.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_journal.h"
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "support/table_texts.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/entry/nine_ratings_dialog.h"
#include "ui/entry/score_entry_window.h"
#include "ui/entry/scorecard_info_window.h"
#include "ui/files/course_edit_window.h"
#include "ui/handicap/handicap_history_window.h"
#include "ui/handicap/handicap_window.h"
#include "ui/stats/round_history_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using platform::MessageAnswer;
using testing_support::FakePlatform;
using testing_support::ReadAll;

namespace {

// Looks up a named child of type T; a missing child ends the whole run through qFatal instead of
// returning null, so every caller may dereference the result at once.
template <typename T> T* Child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Selecting all first makes the typed keys replace the box's text rather than append to it;
// keyClicks passes through any validator, so a box may keep less than was typed, as the PCC box
// does.
void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Runs `step` on the modal window that the next command opens.
template <typename Window> void WhenOpened(std::function<void(Window&)> step) {
    // A zero-delay single shot runs only when an event loop next turns, which is the modal loop
    // started by the following command, so the step finds that window active.
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast gives null when no modal widget is active or it is of another type.
        auto* window = qobject_cast<Window*>(modal);
        // Without the window expected, the command would wait for ever.
        if (!window)
            qFatal("the modal window is %s", modal ? qPrintable(modal->objectName()) : "none");
        // Closing, accepting or rejecting the window inside step ends its modal loop, which lets
        // the command that opened it return.
        step(*window);
    });
}

// A course of 70.4 / 124 with four rounds in its statistics, open in the main window,
// and a new handicap file beside it.
struct Setup {
    // Records message boxes, file dialogs and printed documents; it and state are declared before
    // main, which is built from references to both.
    FakePlatform fake;
    core::AppState state;
    ui::MainWindow main{state, fake.platform};
    // Removed with everything in it when the Setup is destroyed.
    QTemporaryDir folder;
    QString course;
    QString handicap;

    Setup() {
        course = folder.filePath("links.crs");
        // The course file is a copy, so tests may write beside it without touching the fixture;
        // owner read/write permissions make the copy writable whatever the fixture's permissions
        // are.
        QFile::copy(QString(TARNWICK_FIXTURES) + "/stats/four_rounds.crs", course);
        QFile::setPermissions(course, QFile::ReadOwner | QFile::WriteOwner);
        // Loaded into state.course, which the windows built from main.context() work on.
        core::LoadCourseFile(course.toStdString(), state.course);
        handicap = folder.filePath("pat.hcp");
        QFile file(handicap);
        file.open(QIODevice::WriteOnly);
        file.write(core::NewHandicapFileText("Pat Golfer", 124).c_str());
    }
    // The readers below go back to disk on each call, so they show what was written rather than
    // what is held in memory.
    QByteArray courseBytes() const { return ReadAll(course); }
    QByteArray handicapBytes() const { return ReadAll(handicap); }
    core::RoundHistory history() const { return core::LoadRoundHistory(course.toStdString()); }
    core::JournalReading handicapJournal() const {
        return core::ReadHandicapJournal(handicap.toStdString());
    }
    // Tests that hand a round to the handicap call this before opening the score window.
    void useHandicapFile() {
        core::OpenHandicapFile(handicap.toStdString(), state.handicap);
        state.entry.ScoreHandicapLoaded = true;
    }
};

// Types par + `over` with two putts on every hole of the nine.
void TypeNine(ui::ScoreEntryWindow& w, const core::CourseState& course, core::RoundHoles holes,
              int over = 1) {
    // Choosing the nine first lets the window accept scores on just those holes.
    Child<QRadioButton>(w, holes == core::RoundHoles::Front ? "Front9" : "Back9")->click();
    const int first = holes == core::RoundHoles::Front ? 1 : 10;
    for (int h = first; h < first + 9; ++h) {
        // Stroke boxes are Text1–Text9 for holes 1–9 and Text19–Text27 for holes 10–18; putt boxes
        // are Text10–Text18 and Text28–Text36. For h = 14 this types the score into Text23 and the
        // putts into Text32.
        const int score = h <= 9 ? h : h + 9;
        const int putts = h <= 9 ? h + 9 : h + 18;
        Type(Child<QLineEdit>(w, qPrintable(QString("Text%1").arg(score))),
             QString::number(course.HolePar[h] + over));
        Type(Child<QLineEdit>(w, qPrintable(QString("Text%1").arg(putts))), "2");
    }
}

// Clicks the named push button of the window; a missing one stops the run through Child.
void Click(const QWidget& w, const char* name) {
    Child<QPushButton>(w, name)->click();
}

} // namespace

class NineHoleRoundsTest : public QObject {
    Q_OBJECT

private slots:
    // Saved, corrected and removed: the course file keeps its bytes throughout, the
    // journal keeps the nine, and the ratings of the nines are asked once.
    void aFrontNineIsKeptBesideTheCourseAndNeverInItsStatistics() {
        Setup f;
        // Kept to show that neither saving, correcting nor removing a nine rewrites the course
        // file.
        const QByteArray before = f.courseBytes();
        ui::ScoreEntryWindow entry(f.main.context(), &f.main);
        // A new score window starts on 18 holes, so the nine choice is the test's own.
        QVERIFY(Child<QRadioButton>(entry, "Holes18")->isChecked());
        TypeNine(entry, f.state.course, core::RoundHoles::Front);
        int frontPar = 0;
        for (int h = 1; h <= 9; ++h)
            frontPar += f.state.course.HolePar[h];
        // Label1 shows the running total after a leading space; one over par on nine holes makes
        // it the front par plus 9.
        QCOMPARE(Child<QLabel>(entry, "Label1")->text(), " " + QString::number(frontPar + 9));

        bool asked = false;
        // Registered before Command1, whose save opens the ratings dialog modally.
        WhenOpened<ui::NineRatingsDialog>([&](ui::NineRatingsDialog& dialog) {
            asked = true;
            // Half the 18-hole rating, and its slope.
            QCOMPARE(Child<QLineEdit>(dialog, "FrontNineRating")->text(), "35.2");
            QCOMPARE(Child<QLineEdit>(dialog, "FrontNineSlope")->text(), "124");
            QCOMPARE(Child<QLineEdit>(dialog, "BackNineRating")->text(), "35.2");
            // Values differing from the defaults show that the typed ratings, not the derived
            // ones, are stored.
            Type(Child<QLineEdit>(dialog, "BackNineRating"), "35.6");
            Type(Child<QLineEdit>(dialog, "BackNineSlope"), "128");
            dialog.accept();
        });
        Click(entry, "Command1");
        QVERIFY(asked);
        // The nine went to the journal only; the course file is byte for byte the same.
        QCOMPARE(f.courseBytes(), before);
        core::RoundHistory history = f.history();
        QCOMPARE(history.journal.rounds.size(), size_t(1));
        QCOMPARE(history.journal.rounds[0].Holes, core::RoundHoles::Front);
        // The holes of the nine not played are stored as zero.
        QCOMPARE(history.journal.rounds[0].HoleScore[10], 0);
        QVERIFY(history.journal.nineRatings.has_value());
        QCOMPARE(history.journal.nineRatings->back.rating, 35.6f);
        QCOMPARE(history.journal.nineRatings->back.slope, 128.0f);
        // After a save Command1 stays disabled until a new round is started.
        QVERIFY(!Child<QPushButton>(entry, "Command1")->isEnabled());
        // Still the four rounds of the fixture: a nine is not counted in the statistics.
        QCOMPARE(f.state.course.GamesRecorded, 4);

        // Printed as a card of its nine.
        WhenOpened<ui::ScorecardInfoWindow>([](ui::ScorecardInfoWindow& info) { info.accept(); });
        // Command5 prints; the card info window is accepted so printing goes on.
        Click(entry, "Command5");
        QCOMPARE(f.fake.printer.documents.size(), size_t(1));
        QStringList printed;
        // plainLine gives each printed line as text, so the nine's heading can be searched for.
        for (const core::PrintLine& line : f.fake.printer.documents[0].lines())
            printed << QString::fromStdString(core::PrintDocument::plainLine(line));
        QVERIFY(printed.join('\n').contains("FRONT 9"));
        QVERIFY(!printed.join('\n').contains("BACK 9"));

        // The next round keeps the choice, and the ratings are not asked again.
        Click(entry, "Command3");
        QVERIFY(Child<QRadioButton>(entry, "Front9")->isChecked());
        TypeNine(entry, f.state.course, core::RoundHoles::Back, 2);
        // No WhenOpened is registered here, so a ratings dialog would block the click; returning
        // at all, with no new message, shows the stored ratings were reused.
        const size_t messages = f.fake.messages.shown.size();
        Click(entry, "Command1");
        QCOMPARE(f.fake.messages.shown.size(), messages);
        QCOMPARE(f.history().journal.rounds.size(), size_t(2));
        QCOMPARE(f.courseBytes(), before);

        // Round History marks both; the nine not played has no score.
        ui::RoundHistoryWindow list(f.main.context(), &f.main);
        // One row per journal round; column 8 holds the hole count.
        ui::RowsTable* table = list.list();
        QCOMPARE(table->shownRowCount(), 2);
        QCOMPARE(testing_support::Cell(table, 0, 8), "9");
        QCOMPARE(testing_support::Cell(table, 1, 8), "9");
        // Row 1 is the front nine: column 1 carries its total and column 2, the unplayed nine's,
        // is empty.
        QCOMPARE(testing_support::Cell(table, 1, 1), QString::number(frontPar + 9));
        QCOMPARE(testing_support::Cell(table, 1, 2), "");

        // Corrected: one stroke more on hole 3.
        table->selectRow(1);
        // The correction opens as a modal score window already set to the round's nine.
        WhenOpened<ui::ScoreEntryWindow>([&](ui::ScoreEntryWindow& correction) {
            QVERIFY(Child<QRadioButton>(correction, "Front9")->isChecked());
            Type(Child<QLineEdit>(correction, "Text3"),
                 QString::number(f.state.course.HolePar[3] + 2));
            Click(correction, "Command1");
            // done() closes the correction window so the CorrectButton click returns.
            correction.done();
        });
        Click(list, "CorrectButton");
        history = f.history();
        // The journal keeps save order, so the front nine is rounds[0] though the table shows it
        // in row 1.
        QCOMPARE(history.journal.rounds[0].HoleScore[3], f.state.course.HolePar[3] + 2);
        QCOMPARE(history.journal.rounds[0].Holes, core::RoundHoles::Front);
        // The table is refreshed at once: hole 3 went from par + 1 to par + 2, one stroke more on
        // the total.
        QCOMPARE(testing_support::Cell(table, 1, 1), QString::number(frontPar + 10));
        QCOMPARE(f.courseBytes(), before);

        // Removed: the statistics are not mentioned, since they do not change.
        table->selectRow(1);
        // The answer is queued before the click so the confirmation box is answered Yes.
        f.fake.messages.answer(MessageAnswer::Yes);
        Click(list, "RemoveButton");
        QVERIFY(f.fake.messages.shown.back().text.startsWith("Remove the nine-hole round of"));
        QVERIFY(!f.fake.messages.shown.back().text.contains("statistics"));
        history = f.history();
        QCOMPARE(history.journal.rounds.size(), size_t(1));
        // The back nine remains, and the nines' ratings are kept although a round was removed.
        QCOMPARE(history.journal.rounds[0].Holes, core::RoundHoles::Back);
        QVERIFY(history.journal.nineRatings.has_value());
        QCOMPARE(f.courseBytes(), before);
    }

    void aNineNeedsEveryHoleOfItsNineAndNoneOfTheOther() {
        Setup f;
        const QByteArray before = f.courseBytes();
        ui::ScoreEntryWindow entry(f.main.context(), &f.main);
        // Typing the back nine leaves the front-nine boxes empty; Text14 is then filled below.
        TypeNine(entry, f.state.course, core::RoundHoles::Back);
        Type(Child<QLineEdit>(entry, "Text14"), "2"); // putts on hole 5
        Click(entry, "Command1");
        QCOMPARE(f.fake.messages.shown.back().title, "Hole Score Error!");
        QVERIFY(f.fake.messages.shown.back().text.contains("Hole # 5 is not on the back nine"));
        // The error leaves the focus on the offending box.
        QCOMPARE(entry.focusWidget(), Child<QLineEdit>(entry, "Text14"));

        Child<QLineEdit>(entry, "Text14")->clear();
        // Text27 is the stroke box of hole 18, the last hole of the back nine.
        Child<QLineEdit>(entry, "Text27")->clear(); // no score on hole 18
        Click(entry, "Command1");
        QVERIFY(f.fake.messages.shown.back().text.contains("Missing Hole Score(s)"));

        // Cancelling the ratings saves nothing either.
        Type(Child<QLineEdit>(entry, "Text27"), "5");
        // Rejecting the ratings dialog aborts the save.
        WhenOpened<ui::NineRatingsDialog>([](ui::NineRatingsDialog& dialog) { dialog.reject(); });
        Click(entry, "Command1");
        // Command1 stays enabled, so the same round can still be saved.
        QVERIFY(Child<QPushButton>(entry, "Command1")->isEnabled());
        QCOMPARE(f.history().journal.rounds.size(), size_t(0));
        QCOMPARE(f.courseBytes(), before);
        QCOMPARE(f.state.course.GamesRecorded, 4);
    }

    void ratingsANineCannotHaveAreRefused() {
        Setup f;
        ui::ScoreEntryWindow entry(f.main.context(), &f.main);
        TypeNine(entry, f.state.course, core::RoundHoles::Front);
        int shownBefore = 0;
        WhenOpened<ui::NineRatingsDialog>([&](ui::NineRatingsDialog& dialog) {
            shownBefore = static_cast<int>(f.fake.messages.shown.size());
            // Both attempts run inside one step because a refused rating leaves the dialog open
            // and its modal loop running.
            Type(Child<QLineEdit>(dialog, "FrontNineRating"), "70.4"); // the 18 holes'
            dialog.accept();
            // The dialog refuses 70.4 for a nine: it stays visible and shows exactly one message.
            QVERIFY(dialog.isVisible());
            QCOMPARE(static_cast<int>(f.fake.messages.shown.size()), shownBefore + 1);
            Type(Child<QLineEdit>(dialog, "FrontNineRating"), "35.1");
            dialog.accept();
        });
        Click(entry, "Command1");
        // Only the second, accepted rating reaches the journal.
        QCOMPARE(f.history().journal.nineRatings->front.rating, 35.1f);
    }

    // "Update Handicap" hands the nine over with its own rating and slope; the handicap
    // file keeps its bytes, the journal holds the nine and its PCC.
    void aNineGoesToTheHandicapWithItsNinesRatings() {
        Setup f;
        f.useHandicapFile();
        const QByteArray handicapBefore = f.handicapBytes();
        ui::ScoreEntryWindow entry(f.main.context(), &f.main);
        // A date is given so the round can go to the handicap.
        Child<QLineEdit>(entry, "Text39")->setText("06/01/2024");
        // Six over par on each hole, more than the cap checked below.
        TypeNine(entry, f.state.course, core::RoundHoles::Back, 6);
        WhenOpened<ui::NineRatingsDialog>([](ui::NineRatingsDialog& dialog) {
            Type(Child<QLineEdit>(dialog, "BackNineRating"), "35.8");
            Type(Child<QLineEdit>(dialog, "BackNineSlope"), "120");
            dialog.accept();
        });
        Click(entry, "Command1");

        // Command7, "Update Handicap", opens the handicap window modally with the nine already
        // filled in.
        WhenOpened<ui::HandicapWindow>([&](ui::HandicapWindow& w) {
            QVERIFY(Child<QCheckBox>(w, "NineHoles")->isChecked());
            // Option2 is disabled while the round is a nine.
            QVERIFY(!Child<QRadioButton>(w, "Option2")->isEnabled());
            // No index yet: every hole capped at par + 5, so the sixes over par count five.
            int par = 0;
            for (int h = 10; h <= 18; ++h)
                par += f.state.course.HolePar[h];
            // Nine holes capped at five over par: the back par plus 45.
            QCOMPARE(Child<QLineEdit>(w, "Text2")->text(), QString::number(par + 9 * 5));
            QCOMPARE(Child<QLineEdit>(w, "Text3")->text(), "35.8");
            QCOMPARE(Child<QLineEdit>(w, "Text4")->text(), "120");
            // The PCC box starts at 0; 1.5 is stored as tenths, 15.
            QCOMPARE(Child<QLineEdit>(w, "PccBox")->text(), "0");
            Type(Child<QLineEdit>(w, "PccBox"), "1.5");
            // SSCommand5 saves the round; closing the window then ends the modal loop.
            Child<platform::ThreeDButton>(w, "SSCommand5")->click();
            w.close();
        });
        Click(entry, "Command7");
        // The nine reached the journal only; the handicap file itself is not rewritten.
        QCOMPARE(f.handicapBytes(), handicapBefore);
        core::JournalReading journal = f.handicapJournal();
        QCOMPARE(journal.journal.rounds.size(), size_t(1));
        const core::SavedHandicapRound& nine = journal.journal.rounds[0];
        QVERIFY(nine.nineHoles);
        QCOMPARE(nine.pccTenths, 15);
        QCOMPARE(nine.courseRating, 35.8f);
        QCOMPARE(nine.slopeRating, 120.0f);
        QVERIFY(!nine.tournament);
        // After the handover the pending score and its nine flag are cleared.
        QCOMPARE(f.state.entry.PendingAdjustedScore, 0.0);
        QVERIFY(!f.state.entry.PendingNineHoles);
    }

    // Typed directly, with the PCC of the day: an index in force makes its 18-hole
    // differential an estimated one, and the history says so.
    void aNineTypedIntoTheHandicapWindow() {
        Setup f;
        f.useHandicapFile();
        // Three 18-hole rounds on consecutive days from 1 April 2024, scores 90, 89 and 88 at 72
        // and 113.
        const double day = core::DayNumberFromDate(2024, 4, 1);
        std::vector<core::SavedHandicapRound> season;
        for (int i = 0; i < 3; ++i) {
            core::SavedHandicapRound r;
            r.date = day + i;
            r.adjustedScore = r.whsAdjustedScore = 90 - i;
            r.courseRating = 72;
            r.slopeRating = 113;
            season.push_back(r);
        }
        // Journaled rounds, so the handicap file's bytes can be compared before and after.
        QVERIFY(core::AddJournaledRounds(f.state.handicap, season));
        const QByteArray handicapBefore = f.handicapBytes();
        // Label91 is read from a throwaway window, before the nine is entered in a second one.
        const QString countingBefore = [&] {
            ui::HandicapWindow w(f.main.context());
            return Child<QLabel>(w, "Label91")->text();
        }();

        ui::HandicapWindow w(f.main.context());
        auto* nine = Child<QCheckBox>(w, "NineHoles");
        auto* pcc = Child<QLineEdit>(w, "PccBox");
        auto save = [&] { Child<platform::ThreeDButton>(w, "SSCommand5")->click(); };
        Type(Child<QLineEdit>(w, "Text1"), "04/10/2024");
        w.validateEntryDate();
        Type(Child<QLineEdit>(w, "Text2"), "45");
        Type(Child<QLineEdit>(w, "Text3"), "72");
        Type(Child<QLineEdit>(w, "Text4"), "113");
        nine->click();
        // An 18-hole rating is no rating of a nine.
        save();
        // 72 is an 18-hole rating; with NineHoles ticked it is refused.
        QCOMPARE(f.fake.messages.shown.back().title, "Invalid Rating");
        Type(Child<QLineEdit>(w, "Text3"), "36");

        // The box takes only what a club can publish.
        Type(pcc, "4");
        QCOMPARE(pcc->text(), "0");
        // Of 3.5 the box keeps 3. only.
        Type(pcc, "3.5");
        QCOMPARE(pcc->text(), "3.");
        // A lone minus is let into the box, but saving refuses it as no PCC.
        Type(pcc, "-");
        save();
        QCOMPARE(f.fake.messages.shown.back().title, "Invalid PCC");
        // The refused save added nothing: still the three rounds of the season.
        QCOMPARE(f.handicapJournal().journal.rounds.size(), size_t(3));
        Type(pcc, "2");
        save();
        QCOMPARE(f.handicapBytes(), handicapBefore);
        core::JournalReading journal = f.handicapJournal();
        QCOMPARE(journal.journal.rounds.size(), size_t(4));
        QVERIFY(journal.journal.rounds[3].nineHoles);
        // PCC 2 is stored as 20 tenths.
        QCOMPARE(journal.journal.rounds[3].pccTenths, 20);
        // The slope system did not see it.
        QCOMPARE(Child<QLabel>(w, "Label91")->text(), countingBefore);

        // "Next Differential" starts an 18-hole round without a PCC.
        Child<platform::ThreeDButton>(w, "SSCommand4")->click();
        // The new round is 18 holes again with the PCC back to 0.
        QVERIFY(!nine->isChecked());
        QCOMPARE(pcc->text(), "0");
        QVERIFY(Child<QRadioButton>(w, "Option2")->isEnabled());

        ui::HandicapHistoryWindow history(f.main.context(), &w);
        ui::RowsTable* table = history.table();
        // Columns are found by their headings, so the test does not depend on their order.
        auto column = [&](const QString& heading) {
            return static_cast<int>(testing_support::Headings(table).indexOf(heading));
        };
        // Row 0 is the nine, dated after the three rounds of the season.
        QCOMPARE(testing_support::Cell(table, 0, 0), "04/10/2024");
        QCOMPARE(testing_support::Cell(table, 0, column("Holes")), "9");
        QCOMPARE(testing_support::Cell(table, 0, column("PCC")), "2.0");
        QCOMPARE(testing_support::Cell(table, 0, column("WHS Note")), "estimated");
        QVERIFY(!testing_support::Cell(table, 0, column("WHS Diff")).isEmpty());
        // 18-hole rounds leave the Holes column empty.
        QCOMPARE(testing_support::Cell(table, 1, column("Holes")), "");

        // The correction takes the PCC too.
        core::RoundEditTexts texts = core::EditTextsOf(journal.journal.rounds[3]);
        // Edit texts turn 20 tenths back into "2".
        QCOMPARE(texts.pcc, "2");
        QVERIFY(texts.nineHoles);
        texts.pcc = "-1";
        QVERIFY(history.correctRound(0, texts));
        // -1 is stored as -10 tenths, and the table shows it at once.
        QCOMPARE(f.handicapJournal().journal.rounds[3].pccTenths, -10);
        QCOMPARE(testing_support::Cell(table, 0, column("PCC")), "-1.0");
        texts.pcc = "3.5";
        // A refused correction returns false and leaves the stored PCC as it was.
        QVERIFY(!history.correctRound(0, texts));
        QCOMPARE(f.handicapJournal().journal.rounds[3].pccTenths, -10);
        QCOMPARE(f.handicapBytes(), handicapBefore);
    }

    // "Edit Course Specifications" shows the ratings of the nines and keeps changes to
    // them with the journal; its own boxes stay as they were.
    void theCourseEditWindowShowsAndChangesTheNinesRatings() {
        Setup f;
        {
            ui::CourseEditWindow edit(f.main.context(), &f.main);
            // The 18-hole rating is shown after a leading space; each nine defaults to half of it
            // and to the same slope.
            QCOMPARE(Child<QLineEdit>(edit, "Text55")->text(), " 70.4");
            QCOMPARE(Child<QLineEdit>(edit, "FrontNineRating")->text(), "35.2");
            QCOMPARE(Child<QLineEdit>(edit, "BackNineSlope")->text(), "124");
            // Looking is not editing: nothing is written.
            const QByteArray before = f.courseBytes();
            // Closing without a change writes neither the course file nor any ratings to the
            // journal.
            edit.ok();
            QCOMPARE(f.courseBytes(), before);
            QVERIFY(!f.history().journal.nineRatings);
        }
        {
            ui::CourseEditWindow edit(f.main.context(), &f.main);
            Type(Child<QLineEdit>(edit, "FrontNineRating"), "60");
            // 60 is refused for a nine, and save() returns false.
            QVERIFY(!edit.save());
            QCOMPARE(f.fake.messages.shown.back().title, "Incorrect Nine-Hole Rating");
            Type(Child<QLineEdit>(edit, "FrontNineRating"), "34.9");
            Type(Child<QLineEdit>(edit, "FrontNineSlope"), "119");
            QVERIFY(edit.save());
        }
        core::RoundHistory history = f.history();
        QVERIFY(history.journal.nineRatings.has_value());
        QCOMPARE(history.journal.nineRatings->front.rating, 34.9f);
        QCOMPARE(history.journal.nineRatings->front.slope, 119.0f);
        // The back nine keeps its derived 35.2, written beside the changed front nine.
        QCOMPARE(history.journal.nineRatings->back.rating, 35.2f);
        core::CourseState reread;
        QVERIFY(core::LoadCourseFile(f.course.toStdString(), reread).ok);
        // The course file keeps its 18-hole rating and slope.
        QCOMPARE(reread.CourseRating, 70.4f);
        QCOMPARE(reread.CourseSlope, 124.0f);

        // A new window reads the nines' ratings back from the journal.
        ui::CourseEditWindow again(f.main.context(), &f.main);
        QCOMPARE(Child<QLineEdit>(again, "FrontNineRating")->text(), "34.9");
        QCOMPARE(Child<QLineEdit>(again, "FrontNineSlope")->text(), "119");
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(NineHoleRoundsTest)
#include "nine_hole_rounds_test.moc"
