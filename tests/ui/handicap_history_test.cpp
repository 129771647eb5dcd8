/*
 * Drives the handicap window and its history window, checking the WHS index, the course and
 * playing handicap captions, the journal kept beside the handicap file, removing and correcting
 * rounds, a journal that disagrees with its file, sorting, and the index chart. Each test builds a
 * Setup: a temporary folder holding a fresh handicap file at slope 113, a fake platform whose
 * message boxes return queued answers, and an AppContext tying them to the state. Rounds are typed
 * through the window's boxes by Save, or loaded from a fixture CSV by SaveRulesRoundingSeason. The
 * history and chart windows run modally, so their checks are queued with a zero-delay timer before
 * the call that opens them; that call returns only after they close.
 */
#include "core/base/day_number.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "core/handicap/handicap_systems.h"
#include "core/handicap/whs_report.h"
#include "platform/chart_control.h"
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "support/table_texts.h"
#include "support/test_files.h"
#include "ui/handicap/handicap_history_window.h"
#include "ui/handicap/handicap_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testing_support::Cell;
using testing_support::ClickHeading;
using testing_support::Column;
using testing_support::FakePlatform;
using testing_support::Headings;
using testing_support::ReadAll;

namespace {

// Members are built before the constructor body, so dir and state already exist when the file is
// written. context comes last because it binds state and fake.platform. Destruction runs in
// reverse, so the temporary folder and its files go last.
struct Setup {
    Setup() {
        state.handicap.HandicapPlayerName = "Pat Golfer";
        state.handicap.HomeSlope = 113;
        // The file name is set first, because path() reads it back from the state.
        state.handicap.HandicapFileName = dir.filePath("pat.hcp").toStdString();
        QFile file(path());
        // Writes the text of a new, empty handicap file for the player, so that the window, the
        // journal functions and the loaders find a real file at the path.
        file.open(QIODevice::WriteOnly);
        file.write(core::NewHandicapFileText("Pat Golfer", 113).c_str());
    }
    QString path() const { return QString::fromStdString(state.handicap.HandicapFileName); }

    QTemporaryDir dir;
    FakePlatform fake;
    core::AppState state;
    ui::AppContext context{state, fake.platform, nullptr};
};

// Returns the text of the named label. The label must exist, because the result of findChild is
// used without a check.
QString Caption(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

// Saves one round rated 72 on slope 113 through the window.
void Save(ui::HandicapWindow& w, const QString& date, int score) {
    auto* save = w.findChild<platform::ThreeDButton*>("SSCommand5");
    // When the save button (SSCommand5) is disabled, SSCommand4 is clicked before the boxes are
    // filled.
    if (!save->isEnabled())
        w.findChild<platform::ThreeDButton*>("SSCommand4")->click();
    // Each box is cleared, then typed into key by key. This fires the same edit handlers a user's
    // typing would, which setText would not.
    auto type = [&](const char* name, const QString& text) {
        QLineEdit* box = w.findChild<QLineEdit*>(name);
        box->clear();
        QTest::keyClicks(box, text);
    };
    type("Text1", date);
    // The date is validated before the score, rating and slope are typed.
    w.validateEntryDate();
    // With rating 72 and slope 113 the differential is simply score minus 72: a score of 90 gives
    // 18.0.
    type("Text2", QString::number(score));
    type("Text3", "72");
    type("Text4", "113");
    save->click();
}

// The season of the Rules' rounding examples, saved on the handicap file of `s`: its
// rounds as saved, or none when they could not be read or saved.
std::vector<core::SavedHandicapRound> SaveRulesRoundingSeason(Setup& s) {
    const std::string whs = std::string(TARNWICK_FIXTURES) + "/whs/";
    // The course is loaded into the state before any rounds are added. A failure returns an empty
    // list, which callers treat as failure.
    if (!core::LoadCourseFile(whs + "half_stroke.crs", s.state.course).ok)
        return {};
    // The result is a variant. get_if returns null when it holds anything other than the rounds,
    // and that case also returns an empty list.
    auto read = core::ParseHandicapRoundsCsv(
        ReadAll(QString::fromStdString(whs + "rules_rounding.csv")).toStdString(),
        "rules_rounding.csv");
    auto* rounds = std::get_if<std::vector<core::SavedHandicapRound>>(&read);
    // Adds the rounds to the handicap state and its journal. If that reports failure, the empty
    // list signals it.
    if (!rounds || !core::AddJournaledRounds(s.state.handicap, *rounds).ok)
        return {};
    // The rounds come back in CSV order, so a test can compare the journal against them after
    // removing one.
    return *rounds;
}

} // namespace

class HandicapHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowShowsBothIndexes() {
        Setup s;
        // Par 4 on each of the 18 holes makes par 72, so rating minus par is -1. HolePar is
        // indexed from 1.
        s.state.course.CourseRating = 71.0f;
        s.state.course.CourseSlope = 130;
        for (int hole = 1; hole <= 18; ++hole)
            s.state.course.HolePar[hole] = 4;
        ui::HandicapWindow w(s.context);
        // With no rounds saved, neither index nor course handicap can be shown.
        QCOMPARE(Caption(w, "WhsIndex"), QString("NH"));
        QCOMPARE(Caption(w, "WhsCourseHandicap"), QString("N/A"));
        Save(w, "04/01/2024", 90);
        Save(w, "04/02/2024", 85);
        // Two rounds are still too few for an index; the third round below brings it.
        QCOMPARE(Caption(w, "WhsIndex"), QString("NH"));
        Save(w, "04/03/2024", 88);
        // Differentials 18, 13 and 16: the lowest minus 2.0.
        QCOMPARE(Caption(w, "WhsIndex"), QString("11.0"));
        // 11.0 x 130 / 113 + (71 - 72) = 11.66.
        QCOMPARE(Caption(w, "WhsCourseHandicap"), QString("12"));
        // Only the start of the status is checked; the low index has no value yet.
        QVERIFY(Caption(w, "WhsStatus").startsWith("Low Index: N/A"));
        // The slope system's figures are those of three rounds, as always.
        QCOMPARE(Caption(w, "Label87"), QString("0.0"));
    }

    // The playing handicap takes the format's allowance from the course handicap as
    // calculated: 11.0 + (72.5 - 72) = 11.5 gives 10.35 in four-ball match play, so 10,
    // where the rounded course handicap of 12 would give 11.
    void thePlayingHandicapFollowsTheChosenFormat() {
        Setup s;
        // Rating 72.5 over par 72 adds 0.5 to the index, and slope 113 leaves it unscaled.
        s.state.course.CourseRating = 72.5f;
        s.state.course.CourseSlope = 113;
        for (int hole = 1; hole <= 18; ++hole)
            s.state.course.HolePar[hole] = 4;
        ui::HandicapWindow w(s.context);
        auto* format = w.findChild<QComboBox*>("WhsFormat");
        // Exactly six formats are offered; the table below covers each one.
        QCOMPARE(format->count(), 6);
        QCOMPARE(Caption(w, "WhsPlayingHandicap"), QString("N/A"));
        Save(w, "04/01/2024", 90);
        Save(w, "04/02/2024", 85);
        Save(w, "04/03/2024", 88);
        QCOMPARE(Caption(w, "WhsIndex"), QString("11.0"));
        QCOMPARE(Caption(w, "WhsCourseHandicap"), QString("12"));
        const std::pair<const char*, const char*> formats[] = {
            {"Individual stroke play (95 %)", "11"}, // 10.925
            {"Four-ball stroke play (85 %)", "10"},  // 9.775
            {"Individual match play (100 %)", "12"}, // 11.5, a half upward
            {"Four-ball match play (90 %)", "10"},   // 10.35
            {"Stableford (95 %)", "11"},
            {"Par/bogey (95 %)", "11"},
        };
        // findText returns -1 for an unknown name, which clears the selection. The currentText
        // check therefore proves that each listed name exists.
        for (const auto& [name, shown] : formats) {
            format->setCurrentIndex(format->findText(name));
            QCOMPARE(format->currentText(), QString(name));
            QCOMPARE(Caption(w, "WhsPlayingHandicap"), QString(shown));
        }
    }

    void theHandedOverRoundKeepsItsNetDoubleBogeyScore() {
        Setup s;
        // These pending figures are set before the window is built, so the round saved without
        // typed scores takes 87, 84 and par 72 from them.
        s.state.entry.PendingAdjustedScore = 87;
        s.state.entry.PendingWhsAdjustedScore = 84;
        s.state.entry.PendingPar = 72;
        s.state.course.CourseRating = 72.0f;
        s.state.course.CourseSlope = 113.0f;
        ui::HandicapWindow w(s.context);
        // Only the date is filled, and set directly rather than typed, before save is clicked.
        w.findChild<QLineEdit*>("Text1")->setText("04/01/2024");
        w.validateEntryDate();
        w.findChild<platform::ThreeDButton*>("SSCommand5")->click();
        // A round typed afterwards uses its adjusted score for both systems.
        Save(w, "04/02/2024", 87);
        core::JournalReading reading = core::ReadJournalFor(s.state.handicap);
        // Matches means the journal still agrees with the handicap file, so its rounds can be
        // trusted here.
        QCOMPARE(reading.status, core::JournalStatus::Matches);
        QCOMPARE(reading.journal.rounds.size(), size_t(2));
        QCOMPARE(reading.journal.rounds[0].adjustedScore, 87);
        QCOMPARE(reading.journal.rounds[0].whsAdjustedScore, 84);
        QCOMPARE(reading.journal.rounds[0].par, std::optional<int>(72));
        QCOMPARE(reading.journal.rounds[1].whsAdjustedScore, 87);
        // A typed round has no par, so it stays empty, while its WHS score equals the adjusted
        // score.
        QCOMPARE(reading.journal.rounds[1].par, std::optional<int>());
    }

    void historyListsNewestFirstAndRemovesARound() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // Saved out of date order. The table still lists by date, newest first.
        Save(w, "04/02/2024", 90);
        Save(w, "04/01/2024", 85); // saved later, played earlier
        Save(w, "04/03/2024", 80);
        ui::HandicapHistoryWindow history(s.context, &w);
        ui::RowsTable* table = history.table();
        QCOMPARE(Column(table, 0), (QStringList{"04/03/2024", "04/02/2024", "04/01/2024"}));
        // Score minus 72 for each round, newest first: 80, 90, 85 give 8.0, 18.0 and 13.0.
        QCOMPARE(Column(table, 8), (QStringList{"8.0", "18.0", "13.0"}));
        // An index needs three rounds by date. Only 04/03 has them: the lowest differential 8.0
        // minus 2.0 gives 6.0.
        QCOMPARE(Column(table, 9), (QStringList{"6.0", "NH", "NH"}));
        QVERIFY(history.findChild<QLabel*>("HistoryReason")->isHidden());

        bool changed = false;
        connect(&history, &ui::HandicapHistoryWindow::roundsChanged, [&] { changed = true; });
        // Row 1 is the middle row, 04/02. Answering No leaves removeRound false and all three rows
        // in place.
        s.fake.messages.answer(platform::MessageAnswer::No);
        QVERIFY(!history.removeRound(1));
        QCOMPARE(table->shownRowCount(), 3);
        s.fake.messages.answer(platform::MessageAnswer::Yes);
        // Answering Yes removes the 04/02 round, the score of 90.
        QVERIFY(history.removeRound(1));
        QVERIFY(changed);
        QCOMPARE(Column(table, 0), (QStringList{"04/03/2024", "04/01/2024"}));
        // Both systems replayed without the round, and the file rewritten.
        QCOMPARE(s.state.handicap.RoundCount, 2);
        core::HandicapState reread;
        QVERIFY(core::LoadHandicapFile(s.path().toStdString(), reread).ok);
        QCOMPARE(reread, s.state.handicap);
        // After the reload, slot 1 holds 80 from 04/03 and slot 2 holds 85 from 04/01.
        QCOMPARE(reread.LastAdjustedScore[1], 80);
        QCOMPARE(reread.LastAdjustedScore[2], 85);
    }

    void aCorrectionIsCheckedLikeASavedRound() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Save(w, "04/01/2024", 90);
        Save(w, "04/02/2024", 85);
        ui::HandicapHistoryWindow history(s.context, &w);
        const QByteArray before = ReadAll(s.path());

        // Row 0 is the newest round, 04/02. The rating of 100 is the one figure out of range.
        core::RoundEditTexts texts{"04/02/2024", "85", "100", "113", false,
                                   "",           "85", "",    false, ""};
        QVERIFY(!history.correctRound(0, texts));
        QCOMPARE(s.fake.messages.shown.back().title, QString("Invalid Round"));
        // The text is compared exactly, including its double space.
        QCOMPARE(s.fake.messages.shown.back().text,
                 QString("The Rating of  100 is invalid. Please verify!"));
        texts.courseRating = "72";
        // Dates are month first, so month 13 cannot be valid; the rejection must leave the file
        // byte for byte as it was.
        texts.date = "13/01/2024";
        QVERIFY(!history.correctRound(0, texts));
        QCOMPARE(ReadAll(s.path()), before);

        texts.date = "04/02/2024";
        texts.adjustedScore = "95";
        texts.whsAdjustedScore = "93";
        // A valid correction of row 0 to 95 and 93. The WHS differential is 93 - 72 = 21.0, and
        // the slope differential in slot 1 is 95 - 72 = 23.0.
        QVERIFY(history.correctRound(0, texts));
        QCOMPARE(Cell(history.table(), 0, 1), QString("95"));
        QCOMPARE(Cell(history.table(), 0, 8), QString("21.0"));
        QCOMPARE(s.state.handicap.LastAdjustedScore[1], 95);
        QCOMPARE(s.state.handicap.SlopeDifferential[1], 23.0f);
    }

    // A journal that no longer describes its file (changed by other means, or another
    // player's) is used for nothing; a new history is offered in its place.
    void aFileChangedBehindTheJournalOffersANewHistory() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Save(w, "04/01/2024", 90);
        // Another program rewrites the file; the window opens it afresh.
        s.state.handicap.HomeSlope = 125;
        QVERIFY(core::SaveHandicapFile(s.state.handicap).ok);
        const QString journalPath =
            QString::fromStdString(core::HandicapJournalPathFor(s.path().toStdString()));
        // Kept to show that answering No leaves the journal untouched.
        const QByteArray journal = ReadAll(journalPath);
        ui::HandicapHistoryWindow history(s.context, &w);
        QLabel* reason = history.findChild<QLabel*>("HistoryReason");
        // The reason is shown, the table is empty and both actions are disabled. removeRound
        // refuses without asking anything.
        QVERIFY(!reason->isHidden());
        QVERIFY(reason->text().startsWith("The handicap file has been changed outside its "
                                          "handicap journal"));
        QVERIFY(reason->text().contains("\"Start a New History\""));
        QCOMPARE(history.table()->shownRowCount(), 0);
        QVERIFY(!history.findChild<QPushButton*>("RemoveRound")->isEnabled());
        QVERIFY(!history.findChild<QPushButton*>("CorrectRound")->isEnabled());
        QVERIFY(!history.removeRound(0));
        QVERIFY(s.fake.messages.shown.empty());
        // The WHS index does not come from it either.
        QCOMPARE(core::WhsFiguresFor(s.state.handicap).history.indexTenths, std::nullopt);

        auto* newHistory = history.findChild<QPushButton*>("NewHistory");
        QVERIFY(!newHistory->isHidden());
        s.fake.messages.answer(platform::MessageAnswer::No);
        newHistory->click();
        QCOMPARE(ReadAll(journalPath), journal);
        s.fake.messages.answer(platform::MessageAnswer::Yes);
        newHistory->click();
        // Three messages: the two confirmations, then one naming a path that begins with the
        // journal path and ".disagreed-". After it, nothing remains at the journal path.
        QCOMPARE(s.fake.messages.shown.size(), size_t(3));
        QVERIFY(s.fake.messages.shown[2].text.contains(journalPath + ".disagreed-"));
        QVERIFY(!QFile::exists(journalPath));
        QVERIFY(newHistory->isHidden());
        QCOMPARE(reason->text(),
                 QString("No round has been saved into this handicap file's journal yet."));
        // The next round begins the new history.
        Save(w, "04/05/2024", 88);
        // The history is refilled by hand before its rows are counted.
        history.fill();
        QCOMPARE(history.table()->shownRowCount(), 1);
        QVERIFY(reason->isHidden());
    }

    // A round removed in the history opened from the handicap window reaches the main
    // window's account of the handicap file, as a saved round does.
    void aRoundRemovedInTheHistoryIsReportedLikeASavedOne() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // Day numbers are padded to two digits, giving 04/01/2024 to 04/03/2024 with scores 81, 82
        // and 83.
        for (int day = 1; day <= 3; ++day)
            Save(w, QString("04/%1/2024").arg(day, 2, 10, QChar('0')), 80 + day);
        QSignalSpy reported(&w, &ui::HandicapWindow::roundSaved);
        // Queued before openHistory, which blocks while the history runs modally. The timer fires
        // inside that loop, where the history is the active modal widget. A failed QVERIFY here
        // returns only from the lambda, but the test is still marked failed.
        QTimer::singleShot(0, [&] {
            auto* history =
                qobject_cast<ui::HandicapHistoryWindow*>(QApplication::activeModalWidget());
            QVERIFY(history);
            s.fake.messages.answer(platform::MessageAnswer::Yes);
            QVERIFY(history->removeRound(1));
            history->close();
        });
        w.openHistory();
        // Checked once the modal history has closed: one round fewer, and a single roundSaved
        // report.
        QCOMPARE(s.state.handicap.RoundCount, 2);
        QCOMPARE(reported.count(), 1);
    }

    // Five rounds saved newest first, then the four before it: both indexes as they stood
    // after each round by date, with the Rules' rounding (-5.65 is -5.6, an index of -7.6
    // and a course handicap of -7.5 are "+7.6" and "+7") and the exceptional score judged
    // by its unrounded differential (7.823 is 6.977 below 14.8: no reduction). The handicap
    // window and the report show the same figures.
    void aSeasonSavedOutOfOrderShowsTheIndexesAsTheyStoodByDate() {
        Setup s;
        // An empty list means the course or the CSV could not be loaded, or the rounds could not
        // be added.
        QVERIFY(!SaveRulesRoundingSeason(s).empty());

        ui::HandicapWindow w(s.context);
        // The plus index of +7.6 is the value -7.6, which the chart below uses.
        QCOMPARE(Caption(w, "WhsIndex"), QString("+7.6"));
        QCOMPARE(Caption(w, "WhsCourseHandicap"), QString("+7"));
        QCOMPARE(Caption(w, "Label87"), QString("-5.4"));
        // Built from the same WhsFiguresFor result as the window, so the two cannot show different
        // figures.
        const QString report = QString::fromStdString(
            core::HandicapReportWithWhs(s.state.handicap, core::WhsFiguresFor(s.state.handicap),
                                        core::WhsCourseOf(s.state.course))
                .plainText());
        QVERIFY2(report.contains("WHS Handicap Index:  +7.6\n"), qPrintable(report));
        QVERIFY2(report.contains("WHS Course Handicap:  +7\n"), qPrintable(report));
        QVERIFY2(report.contains("Exceptional Score Reduction:  2.0\n"), qPrintable(report));

        ui::HandicapHistoryWindow history(s.context, &w);
        ui::RowsTable* table = history.table();
        // Newest first, although the rounds were saved in another order.
        QCOMPARE(Column(table, 0), (QStringList{"05/06/2024", "04/22/2024", "04/15/2024",
                                                "04/08/2024", "04/01/2024"}));
        // Column 7 is the slope system's index, column 8 the WHS differential and column 9 the WHS
        // index.
        QCOMPARE(Column(table, 7), (QStringList{"-5.4", "NH", "NH", "NH", "NH"}));
        QCOMPARE(Column(table, 8), (QStringList{"-5.6", "7.8", "16.8", "20.0", "23.0"}));
        QCOMPARE(Column(table, 9), (QStringList{"+7.6", "6.8", "14.8", "NH", "NH"}));

        // The chart is modal, like the history, so its checks are queued before showChart.
        QTimer::singleShot(0, [&] {
            QWidget* open = QApplication::activeModalWidget();
            QVERIFY(open && open->objectName() == "IndexChartWindow");
            const core::ChartModel& chart =
                open->findChild<platform::ChartControl*>("IndexChartControl")->model();
            QCOMPARE(chart.pointCount(), 5);
            // Oldest first; no point before there is an index.
            const bool slopePoints[] = {false, false, false, false, true};
            const bool whsPoints[] = {false, false, true, true, true};
            for (int point = 1; point <= 5; ++point) {
                QCOMPARE(chart.hasValue(1, point), slopePoints[point - 1]);
                QCOMPARE(chart.hasValue(2, point), whsPoints[point - 1]);
            }
            QCOMPARE(chart.value(1, 5), -5.4);
            // Oldest first, with 0 where a point has no value. The table's +7.6 appears here as
            // -7.6.
            QCOMPARE(chart.values(2), (std::vector<double>{0, 0, 14.8, 6.8, -7.6}));
            open->close();
        });
        history.showChart();
    }

    // Differentials and indexes sort as numbers: a plus index is the lowest, and a round
    // without an index comes last going up. A round removed is the one shown on its row.
    void theHistorySortsByFigureAndRemovesTheRoundShown() {
        Setup s;
        std::vector<core::SavedHandicapRound> rounds = SaveRulesRoundingSeason(s);
        QCOMPARE(rounds.size(), size_t(5));
        ui::HandicapWindow w(s.context);
        ui::HandicapHistoryWindow history(s.context, &w);
        history.show();
        ui::RowsTable* table = history.table();
        // Fourteen headings, in column order; the indexes used below count from 0.
        QCOMPARE(Headings(table),
                 (QStringList{"Date", "Adj Score", "Rating", "Slope", "T", "WHS Adj", "Slope Diff",
                              "Index", "WHS Diff", "WHS Index", "Holes", "PCC", "9-Hole Diff",
                              "WHS Note"}));
        QCOMPARE(table->model()->headerData(8, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString::fromUtf8(core::WhsDifferentialNote.data(),
                                   qsizetype(core::WhsDifferentialNote.size())));

        // The first click sorts upward: -7.6, shown as +7.6, is lowest and rounds without an index
        // come last. A second click reverses the order.
        ClickHeading(table, 9);
        QCOMPARE(Column(table, 9), (QStringList{"+7.6", "6.8", "14.8", "NH", "NH"}));
        ClickHeading(table, 9);
        QCOMPARE(Column(table, 9), (QStringList{"NH", "NH", "14.8", "6.8", "+7.6"}));
        ClickHeading(table, 8);
        QCOMPARE(Column(table, 8), (QStringList{"-5.6", "7.8", "16.8", "20.0", "23.0"}));
        ClickHeading(table, 8);
        // After this the rows are sorted by WHS differential, highest first.
        QCOMPARE(Column(table, 8), (QStringList{"23.0", "20.0", "16.8", "7.8", "-5.6"}));

        s.fake.messages.answer(platform::MessageAnswer::Yes);
        // In that order row 1 holds 20.0, the round of 04/08/2024. The message proves that the
        // round on the row, not the row's date position, is removed.
        QVERIFY(history.removeRound(1));
        QCOMPARE(s.fake.messages.shown.back().text,
                 QString("Remove the round of 04/08/2024 from the handicap file and its journal?"));
        std::erase_if(rounds, [](const core::SavedHandicapRound& r) {
            return r.date == core::DayNumberFromDate(2024, 4, 8);
        });
        QCOMPARE(core::ReadJournalFor(s.state.handicap).journal.rounds, rounds);
        // The descending order survives the removal; only 20.0 has gone.
        QCOMPARE(Column(table, 8), (QStringList{"23.0", "16.8", "7.8", "-5.6"}));
    }

    void theChartHasOnePointPerRoundForEachIndex() {
        Setup s;
        ui::HandicapWindow w(s.context);
        for (int day = 1; day <= 4; ++day)
            Save(w, QString("04/%1/2024").arg(day, 2, 10, QChar('0')), 80 + day);
        ui::HandicapHistoryWindow history(s.context, &w);
        // Queued before showChart, which blocks while the chart runs modally; set 1 is the slope
        // system and set 2 is WHS.
        QTimer::singleShot(0, [&] {
            QWidget* open = QApplication::activeModalWidget();
            QVERIFY(open && open->objectName() == "IndexChartWindow");
            auto* chart = open->findChild<platform::ChartControl*>("IndexChartControl");
            QVERIFY(chart);
            QCOMPARE(chart->model().pointCount(), 4);
            QCOMPARE(chart->model().setCount(), 2);
            // WHS: none, none, 9.0 - 2.0, 9.0 - 1.0.
            QCOMPARE(chart->model().values(2), (std::vector<double>{0, 0, 7.0, 8.0}));
            open->close();
        });
        history.showChart();
    }
};

// Creates the QApplication that the windows need and runs each slot in turn.
QTEST_MAIN(HandicapHistoryTest)
#include "handicap_history_test.moc"
