/*
 * Drives the main window and its statistics windows against course files written into a temporary
 * folder, with a FakePlatform standing in for messages, printing, settings and the clock. Each
 * test writes its courses with the Courses helper, opens one of them in a MainWindow, sets a round
 * selection through core::ChooseSelection, and then triggers window actions. Modal windows are
 * caught by a zero-delay single-shot timer started just before the trigger. The timer fires inside
 * the modal's own event loop, reads the window, and closes it. A refused command leaves no modal
 * open and shows up only as an entry in fake.messages.shown.
 */
#include "core/base/day_number.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "core/selections/active_selection.h"
#include "core/stats/statistics_views.h"
#include "platform/trend_chart.h"
#include "support/fake_platform.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"
#include "ui/stats/my_courses_window.h"
#include "ui/stats/scorecard_window.h"
#include "ui/stats/select_rounds_window.h"
#include "ui/stats/trends_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <vector>

using testing_support::FakePlatform;

namespace {

// Every test date falls in 2026, which is why the expected captions read "May 03, 2026" and
// similar.
double Day(int month, int day) {
    return core::DayNumberFromDate(2026, month, day);
}

// Par on every hole with two putts, `over` strokes more on hole 1.
core::ScorecardRound RoundOf(const core::CourseState& course, double date, int over) {
    // Builds a card at par with 18-hole-style totals. On the fixture course par totals 72, so over
    // = 12 gives 84, and two putts on every hole give 36 putts.
    core::ScorecardRound round;
    for (int h = 1; h <= core::HoleCount; ++h) {
        round.HoleScore[h] = course.HolePar[h];
        round.HolePutts[h] = 2;
    }
    round.HoleScore[1] += over;
    // Every round hits 7 fairways, so the share of fairways hit depends only on the course's
    // FairwaysPerRound.
    round.RoundFairways = 7;
    round.EntryDate = date;
    return round;
}

// Copies of the new Tarn Hill course from the tees given, with rounds saved one by one.
class Courses {
public:
    // overPar and dates are read by the same index, so dates must have at least as many entries as
    // overPar. If the fixture fails to load, the path is returned without a file being written,
    // and the later openCourseFile check fails.
    std::string add(const QString& name, const char* tee, const std::vector<int>& overPar,
                    const std::vector<double>& dates, int fairways = 14) {
        const std::string path = dir_.filePath(name).toStdString();
        core::CourseState course;
        if (!core::LoadCourseFile(testing_support::FixturePath("new_course.crs").toStdString(),
                                  course))
            return path;
        course.TeeName = tee;
        course.FairwaysPerRound = fairways;
        course.CourseFileName = path;
        // The file is written before the rounds are added, so AddRounds appends to an existing
        // course file in the order given, not in date order.
        core::WriteNewCourseFile(course);
        std::vector<core::ScorecardRound> rounds;
        for (size_t i = 0; i < overPar.size(); ++i)
            rounds.push_back(RoundOf(course, dates[i], overPar[i]));
        core::AddRounds(course, rounds);
        return path;
    }
    // Only joins the name to the temporary folder without creating anything, which is how the
    // never-written "gone.crs" and the "./white.crs" spelling are made.
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    // Removed together with everything written into it when the Courses object is destroyed, so it
    // must outlive every use of the returned paths in a test.
    QTemporaryDir dir_;
};

// The name and caption of the modal window the action opens (closed at once); empty when
// none opens.
QString ModalCaption(QAction* action) {
    QString caption;
    // Owned here: when no window opens, it never fires after this returns.
    QTimer look;
    look.setSingleShot(true);
    // The slot runs only once a modal's event loop processes timer events. For a refused command,
    // trigger returns before any loop runs, and the caption stays empty.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The result takes the form "objectName: windowTitle", for example "Form11: Bar Charts
            // - …".
            caption = modal->objectName() + ": " + modal->windowTitle();
            modal->close();
        }
    });
    // This must come before trigger, because a modal window blocks inside trigger until it is
    // closed.
    look.start(0);
    action->trigger();
    return caption;
}

// The texts of the labels of the modal window the action opens, once its button is
// clicked (then closed).
QStringList ModalLabels(QAction* action, const QString& button) {
    QStringList texts;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The button is looked up by object name. If it is absent, the labels are still
            // collected, just without the click.
            if (auto* command = modal->findChild<QAbstractButton*>(button))
                command->click();
            // The labels are read after the click, so they show the figures the button produced.
            for (const QLabel* label : modal->findChildren<QLabel*>())
                texts << label->text();
            modal->close();
        }
    });
    look.start(0);
    action->trigger();
    return texts;
}

QString Cell(const QTableWidget& table, int row, int column) {
    QTableWidgetItem* item = table.item(row, column);
    // An absent item gives "(none)", which tells it apart from a cell whose text is empty.
    return item ? item->text() : QString("(none)");
}

} // namespace

// Qt Test runs the private slots in declaration order. Each slot builds its own files, state and
// fake platform, so none depends on another.
class SelectionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Resources are loaded once, before the first test slot creates any window.
    void initTestCase() { ui::InitResources(); }

    void everyStatisticsWindowNamesTheSelection() {
        Courses courses;
        const std::string white =
            courses.add("white.crs", "White", {10, 12, 8}, {Day(5, 1), Day(5, 3), Day(5, 5)});
        const std::string blue = courses.add("blue.crs", "Blue", {4, 6}, {Day(5, 2), Day(5, 4)});
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        main.startUp();
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));
        // The last 3 rounds across both courses are May 3 (White, +12), May 4 (Blue, +6) and May 5
        // (White, +8). That explains the range May 03 to May 05 in the expected line.
        core::ChooseSelection(state.selection, {white, blue}, core::LastRounds(3), white);
        // This refreshes the main window so that the summary label reflects the new selection.
        main.showOpenFiles();

        const QString line = "Tarn Hill Golf Club, White + Tarn Hill Golf Club, Blue - "
                             "May 03, 2026 to May 05, 2026 - last 3 rounds";
        QCOMPARE(main.findChild<QLabel*>("SelectionSummary")->text(), "Statistics of: " + line);
        QCOMPARE(ModalCaption(main.action("Bar_stats")), "Form11: Bar Charts - " + line);
        QCOMPARE(ModalCaption(main.action("Last20_cmd")), "Form15: Last 20 Scores - " + line);
        const QString stats = ModalCaption(main.action("Gen_stats"));
        // Only the object name and the selection suffix are checked here, not the middle of the
        // Stats2 title.
        QVERIFY2(stats.startsWith("Stats2: ") && stats.endsWith(" - " + line), qPrintable(stats));
        QCOMPARE(ModalCaption(main.action("TrendsCmd")), "Trends: Trends - " + line);
        // None of the four windows refused the selection.
        QVERIFY(fake.messages.shown.empty());

        // The figures are those of the three rounds: 84 + 78 + 80.
        QCOMPARE(core::ShownCourse(state.selection, state.course).RoundStrokesTotal, 242);
        // GamesRecorded holds a float, and it counts the three selected rounds, not all five
        // saved.
        QCOMPARE(core::ShownCourse(state.selection, state.course).GamesRecorded, 3.0f);

        // Back to the open course: the windows are as they always were.
        core::ResetSelection(state.selection);
        // The summary label is refreshed again after the reset; once hidden, it no longer adds a
        // suffix to the captions.
        main.showOpenFiles();
        QVERIFY(main.findChild<QLabel*>("SelectionSummary")->isHidden());
        QCOMPARE(ModalCaption(main.action("Bar_stats")), QString("Form11: Bar Charts"));
    }

    // The share of fairways hit is taken over each course's own fairways, as in the reports.
    void viewStatsSharesFairwaysOverEachCoursesOwn() {
        Courses courses;
        const std::string white = courses.add("white.crs", "White", {2}, {Day(5, 1)}, 14);
        const std::string gold = courses.add("gold.crs", "Gold", {3}, {Day(5, 2)}, 18);
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        main.startUp();
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));
        core::ChooseSelection(state.selection, {white, gold}, core::AllRounds(), white);
        main.showOpenFiles();

        // Seven fairways in each round, of 14 + 18.
        const QStringList labels = ModalLabels(main.action("Gen_stats"), "Command2");
        QVERIFY2(labels.contains("Fairways in Regulation"), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains("43.8%"), qPrintable(labels.join('|')));
    }

    void holeByHoleCommandsRefuseTwoCourses() {
        Courses courses;
        const std::string white = courses.add("white.crs", "White", {10}, {Day(5, 1)});
        const std::string blue = courses.add("blue.crs", "Blue", {4}, {Day(5, 2)});
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        main.startUp();
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));
        core::ChooseSelection(state.selection, {white, blue}, core::AllRounds(), white);

        // An empty caption means no modal window opened, because the command was refused instead.
        QCOMPARE(ModalCaption(main.action("Hole_stats")), QString());
        main.action("Hole_cmd")->trigger();
        QVERIFY(fake.printer.documents.empty());
        // There are two messages: one from Hole_stats and one from Hole_cmd. Neither printed
        // anything.
        QCOMPARE(fake.messages.shown.size(), size_t(2));
        for (const auto& shown : fake.messages.shown) {
            QCOMPARE(shown.title, QString("One Course Needed"));
            QVERIFY(shown.afterBeep);
        }
        // The other reports take the selection.
        main.action("Gen_cmd")->trigger();
        // General reports accept a selection of two courses and print one document.
        QCOMPARE(fake.printer.documents.size(), size_t(1));

        // One course and tee, a period: the figures hole by hole are its own.
        core::ChooseSelection(state.selection, {blue}, core::RoundsIn({Day(1, 1), Day(12, 31)}),
                              white);
        // A single course over the whole of 2026 is accepted, and the caption carries the
        // selection's own line text.
        QCOMPARE(ModalCaption(main.action("Hole_stats")),
                 "Form2: Hole By Hole Statistics - " +
                     QString::fromStdString(state.selection.line));
        // The count is still 2, so this opening added no refusal message.
        QCOMPARE(fake.messages.shown.size(), size_t(2));
    }

    void aSelectionWithoutRoundsIsRefused() {
        Courses courses;
        const std::string white = courses.add("white.crs", "White", {10}, {Day(5, 1)});
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        main.startUp();
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));
        // The only round is on May 1, so a June period selects none.
        core::ChooseSelection(state.selection, {white}, core::RoundsIn({Day(6, 1), Day(6, 30)}),
                              white);
        for (const char* command : {"Gen_stats", "Bar_stats", "TrendsCmd"})
            QCOMPARE(ModalCaption(main.action(command)), QString());
        main.action("Avg_cmd")->trigger();
        QVERIFY(fake.printer.documents.empty());
        // The count of 4 is one message each for the three windows plus Avg_cmd.
        QCOMPARE(fake.messages.shown.size(), size_t(4));
        QCOMPARE(fake.messages.shown.front().text,
                 QString("There are no rounds in this selection."));
    }

    void trendsDrawEachRoundWithItsMovingAverage() {
        Courses courses;
        // Saved out of date order: the chart follows the dates.
        const std::string white =
            courses.add("white.crs", "White", {8, 12, 6, 18, 10, 14},
                        {Day(5, 1), Day(5, 8), Day(5, 4), Day(5, 20), Day(5, 12), Day(5, 30)});
        FakePlatform fake;
        core::AppState state;
        QVERIFY(core::LoadCourseFile(white, state.course));
        ui::AppContext context{state, fake.platform, nullptr};
        ui::TrendsWindow window(context);
        QVERIFY(window.hasRounds());
        // Selects the entry whose item data is 5, which makes the moving average span five rounds.
        window.averageChoice()->setCurrentIndex(window.averageChoice()->findData(5));

        const auto& points = window.chart()->points();
        QCOMPARE(points.size(), size_t(6));
        // Sorted by date, the overs are 8, 6, 12, 10, 18 and 14, which on par 72 give these
        // scores.
        const std::vector<double> scores = {80, 78, 84, 82, 90, 86};
        // The first four rounds have fewer than five before them. (80+78+84+82+90)/5 = 82.8 and
        // (78+84+82+90+86)/5 = 84.0.
        const std::vector<std::optional<double>> averages = {
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, 82.8, 84.0};
        for (size_t i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].value, std::optional<double>(scores[i]));
            QCOMPARE(points[i].movingAverage.has_value(), averages[i].has_value());
            if (averages[i])
                QVERIFY(qFuzzyCompare(*points[i].movingAverage, *averages[i]));
        }

        // Pointing at the third round names it; a double click shows its card, to print.
        window.show();
        // Point positions and hit testing need the chart laid out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Index 2 is the third date in order, May 8, with a score of 84.
        const std::optional<QPointF> third = window.chart()->pointPosition(2);
        QVERIFY(third);
        QCOMPARE(window.chart()->pointAt(third->toPoint()), std::optional<size_t>(2));
        QCOMPARE(window.chart()->pointText(2),
                 QString("May 08, 2026 - Tarn Hill Golf Club, White - Score: 84"));
        // A point 30 pixels below the marker is outside the hit area.
        QVERIFY(!window.chart()->pointAt(third->toPoint() + QPoint(0, 30)));
        QString shown;
        QTimer look;
        look.setSingleShot(true);
        // The double click opens the scorecard modally. This slot checks that nothing has been
        // printed until PrintCard is clicked, then closes the card.
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* card = qobject_cast<ui::ScorecardWindow*>(QApplication::activeModalWidget());
            if (!card)
                return;
            shown = card->card()->toPlainText();
            QVERIFY(fake.printer.documents.empty());
            card->findChild<QPushButton*>("PrintCard")->click();
            card->close();
        });
        look.start(0);
        QTest::mouseDClick(window.chart(), Qt::LeftButton, {}, third->toPoint());
        // Exactly one document was printed, and it came from the card's PrintCard button.
        QCOMPARE(fake.printer.documents.size(), size_t(1));
        const QString card = QString::fromStdString(fake.printer.documents[0].plainText());
        QVERIFY2(card.contains("84"), qPrintable(card));
        // The printed text matches what the card displayed.
        QCOMPARE(shown, card);

        // Another figure: every round putted 36 times.
        window.figureChoice()->setCurrentIndex(
            window.figureChoice()->findData(static_cast<int>(core::TrendFigure::Putts)));
        // Every round has 2 putts on each hole, so both the value and its five-round average are
        // 36.
        QCOMPARE(window.chart()->points().back().value, std::optional<double>(36));
        QCOMPARE(window.chart()->points().back().movingAverage, std::optional<double>(36));

        // The chart is printed as an image rather than as a text document.
        window.findChild<QPushButton*>("PrintButton")->click();
        QCOMPARE(fake.printer.images.size(), size_t(1));
        QVERIFY(!fake.printer.images[0].isNull());
    }

    void trendsOfRoundsSavedBeforeTheHistoryAreRefused() {
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        main.startUp();
        QVERIFY(main.openCourseFile(QString(TARNWICK_FIXTURES) + "/stats/four_rounds.crs", true));
        // The fixture's rounds predate the history, so Trends opens no window and shows one
        // message titled "Trends".
        QCOMPARE(ModalCaption(main.action("TrendsCmd")), QString());
        QCOMPARE(fake.messages.shown.size(), size_t(1));
        QCOMPARE(fake.messages.shown[0].title, QString("Trends"));
    }

    void myCoursesShowsAMissingFileAndRemovesOnlyEntries() {
        Courses courses;
        const std::string white =
            courses.add("white.crs", "White", {10, 12}, {Day(5, 1), Day(5, 3)});
        FakePlatform fake;
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));
        const QString gone = courses.path("gone.crs");
        // A path that was never written is added to the listed courses.
        fake.settings.updateMyCourses(
            [&](const QStringList& listed) { return listed + QStringList{gone}; });
        // Opened again under another spelling: listed once.
        QVERIFY(main.openCourseFile(courses.path("./white.crs"), true));
        // The order is the first-opened course, then the added path.
        QCOMPARE(fake.settings.myCourses(), (QStringList{QString::fromStdString(white), gone}));

        ui::AppContext context{state, fake.platform, nullptr};
        ui::MyCoursesWindow window(context);
        QTableWidget& table = *window.table();
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(Cell(table, 0, 0), QString("Tarn Hill Golf Club"));
        QCOMPARE(Cell(table, 0, 1), QString("White"));
        QCOMPARE(Cell(table, 0, 2), QString("2"));
        QCOMPARE(Cell(table, 0, 3), QString("2"));
        // A listed path with no file behind it is shown as "Missing", with its path in column 4.
        QCOMPARE(Cell(table, 1, 0), QString("Missing"));
        QCOMPARE(Cell(table, 1, 4), gone);

        // The file bytes are captured so the test can show that removing the entry leaves the
        // course file untouched.
        const QByteArray before = testing_support::ReadAll(QString::fromStdString(white));
        table.selectRow(0);
        window.findChild<QPushButton*>("RemoveButton")->click();
        // Only the selected entry is removed, and the missing one stays listed.
        QCOMPARE(fake.settings.myCourses(), QStringList{gone});
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(testing_support::ReadAll(QString::fromStdString(white)), before);
    }

    void selectRoundsSaysWhatItLeavesOut() {
        Courses courses;
        const std::string white =
            courses.add("white.crs", "White", {10, 12}, {Day(5, 1), Day(5, 3)});
        const QString older = courses.path("older.crs");
        QVERIFY(QFile::copy(QString(TARNWICK_FIXTURES) + "/stats/four_rounds.crs", older));
        FakePlatform fake;
        // The fixed clock makes "This year" mean 2026, which contains both White rounds.
        fake.clock.setDate(2026, 12, 12);
        core::AppState state;
        ui::MainWindow main(state, fake.platform);
        // The older file is opened first and White second, so White ends up as the open course in
        // row 1.
        QVERIFY(main.openCourseFile(older, true));
        QVERIFY(main.openCourseFile(QString::fromStdString(white), true));

        ui::AppContext context{state, fake.platform, nullptr};
        ui::SelectRoundsWindow window(context);
        QListWidget& list = *window.courseList();
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(1)->checkState(), Qt::Checked); // the open course
        QCOMPARE(list.item(0)->checkState(), Qt::Unchecked);
        // This checks both courses so the summary covers the older file too.
        window.findChild<QPushButton*>("AllCoursesButton")->click();
        // The ready period shown at first is this year.
        QCOMPARE(window.periodChoice()->currentText(), QString("This year"));
        window.periodRounds()->click();
        // The two 2026 rounds come from White. The older file's four rounds are left out, and the
        // summary counts them.
        QVERIFY2(window.summary()->text().contains(
                     "Jan 01, 2026 to Dec 31, 2026 - 2 rounds\n"
                     "4 rounds saved before the history began are not in this selection."),
                 qPrintable(window.summary()->text()));

        // Clicking OK writes the window's choices into state.selection, which is what the
        // following checks read.
        window.findChild<QPushButton*>("OkButton")->click();
        QVERIFY(!state.selection.isDefault());
        QCOMPARE(state.selection.courseFiles.size(), size_t(2));
        QCOMPARE(state.selection.filter.range, core::RoundRange::Period);
        QCOMPARE(state.selection.statistics.rounds, 2);
        QCOMPARE(state.selection.statistics.leftOut, 4);

        // Choosing the open course's every round is the default again.
        ui::SelectRoundsWindow again(context);
        // A fresh window starts from the stored selection, so the period choice is still checked.
        QVERIFY(again.periodRounds()->isChecked());
        again.findChild<QPushButton*>("DefaultButton")->click();
        // DefaultButton switches to every round of the open course, and OK then stores the default
        // selection.
        QVERIFY(again.allRounds()->isChecked());
        again.findChild<QPushButton*>("OkButton")->click();
        QVERIFY(state.selection.isDefault());
    }
};

// This provides main and the QApplication that the widgets and modal event loops need.
QTEST_MAIN(SelectionsWindowTest)
#include "selections_window_test.moc"
