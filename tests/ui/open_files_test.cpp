/*
 * Tests the main window's commands that open course and handicap files, each reached from a menu
 * action and from a button. Setup starts the main window and sets a non-zero entry date, so each
 * test can see whether opening kept it. File dialogs and message boxes go through FakePlatform,
 * whose answers must be queued before the command runs. A readable file replaces the state; for a
 * course it also enables its commands. An unreadable or missing file beeps, shows an error naming
 * the path and where reading stopped, and leaves state, commands and date as they were. The
 * remaining checks: cancelling is silent, and the new/edit commands open modal dialogs.
 */
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/app/resources.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QtTest>

using platform::MessageIcon;
using testing_support::FakePlatform;
using testing_support::FixturePath;

namespace {

// The course commands: eleven menu actions here and three buttons below, fourteen in all.
const char* const CourseItems[] = {"AddScoreCmd", "EditCrs",   "Gen_cmd",        "Greens_cmd",
                                   "Avg_cmd",     "Hole_cmd",  "Last20_cmd",     "Gen_stats",
                                   "Hole_stats",  "Bar_stats", "RoundHistoryCmd"};
const char* const CourseButtons[] = {"SSCommand2", "SSCommand6", "SSCommand9"};

struct Setup {
    FakePlatform fake;
    core::AppState state;
    ui::MainWindow main{state, fake.platform};

    Setup() {
        // The main window is started before any command is used.
        main.startUp();
        // A non-zero date, so a test can tell whether opening a file cleared it.
        state.entry.EntryDate = 35160;
    }

    // "all" or "none" of the course commands enabled, or "mixed".
    QString courseCommands() const {
        // Each enabled command adds one, since a bool counts as 0 or 1.
        int enabled = 0;
        for (const char* name : CourseItems)
            enabled += main.action(name)->isEnabled();
        for (const char* name : CourseButtons)
            enabled += main.button(name)->isEnabled();
        const int all = static_cast<int>(std::size(CourseItems) + std::size(CourseButtons));
        // "mixed" tells a partly enabled set apart from all or none.
        return enabled == all ? "all" : enabled == 0 ? "none" : "mixed";
    }

    // The same command through its menu action or its button.
    void openCourse(bool menu) {
        if (menu)
            main.action("Open_cmd")->trigger();
        else
            main.button("SSCommand1")->click();
    }
    void openHandicap(bool menu) {
        if (menu)
            main.action("Open_Hdcp")->trigger();
        else
            main.button("SSCommand4")->click();
    }
};

// A distinctive state; each call builds an equal one, so comparing with == shows a failed open
// changed nothing.
core::CourseState OpenCourse() {
    core::CourseState course;
    course.CourseFileName = "/courses/open.crs";
    course.PlayerName = "Open";
    course.GamesRecorded = 2;
    course.HolePar[1] = 4;
    return course;
}

// The same kind of distinctive state for a handicap file.
core::HandicapState OpenHandicap() {
    core::HandicapState handicap;
    handicap.HandicapFileName = "/players/open.hcp";
    handicap.HandicapPlayerName = "Open";
    handicap.HomeSlope = 125;
    handicap.LastAdjustedScore[1] = 90;
    return handicap;
}

} // namespace

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Resources are loaded once, before any test runs.
    void initTestCase() { ui::InitResources(); }

    // Each data row runs the test once, through the button and through the menu.
    void openingACourseEnablesTheCourseCommands_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }

    void openingACourseEnablesTheCourseCommands() {
        QFETCH(bool, menu);
        Setup f;
        QCOMPARE(f.courseCommands(), QString("none"));
        QString path = FixturePath("course_with_statistics.crs");
        // The path is queued as the file dialog's answer before the command asks.
        f.fake.fileDialogs.answer(path);
        f.openCourse(menu);

        const platform::FileDialogRequest& asked = f.fake.fileDialogs.asked.at(0).request;
        // The dialog is an open dialog, not a save dialog.
        QVERIFY(!f.fake.fileDialogs.asked[0].save);
        QCOMPARE(asked.title, QString("Open a COURSE File"));
        QCOMPARE(asked.filter, QString("Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"));
        QCOMPARE(asked.flags, 6148);

        core::CourseState read;
        QVERIFY(core::LoadCourseFile(path.toStdString(), read).ok);
        // The opened state equals a fresh load of the same file.
        QVERIFY(f.state.course == read);
        QCOMPARE(f.state.course.CourseFileName, path.toStdString());
        QCOMPARE(f.courseCommands(), QString("all"));
        // The menu command resets the entry date to 0; the button keeps it.
        QCOMPARE(f.state.entry.EntryDate, menu ? 0.0 : 35160.0);
        QVERIFY(f.fake.messages.shown.empty());
    }

    // Each row gives a bad fixture, the way in, whether a course seemed open, and the end of the
    // error's first line.
    void aCourseFileThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("courseOpen");
        QTest::addColumn<QString>("where");
        QTest::newRow("truncated, menu")
            << "course_truncated.crs" << true << false << ", line 30, field HoleResults(16,0)";
        QTest::newRow("garbage, button")
            << "course_garbage.crs" << false << true << ", line 1, field FirstDate";
        QTest::newRow("missing, menu")
            << "no_such_course.crs" << true << true << " could not be opened";
    }

    void aCourseFileThatCannotBeReadChangesNothing() {
        QFETCH(QString, fixture);
        QFETCH(bool, menu);
        QFETCH(bool, courseOpen);
        QFETCH(QString, where);
        Setup f;
        f.state.course = OpenCourse();
        f.main.setCourseCommandsEnabled(courseOpen);
        QString path = FixturePath(qPrintable(fixture));
        f.fake.fileDialogs.answer(path);
        f.openCourse(menu);

        // The beep comes first, then the error box, and nothing else.
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Course File Error"}));
        QString text = f.fake.messages.shown[0].text;
        QVERIFY2(text.startsWith("Unable to open this course file.\r\n\r\n" + path + where),
                 qPrintable(text));
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
        QVERIFY(f.state.course == OpenCourse());
        QCOMPARE(f.courseCommands(), QString(courseOpen ? "all" : "none"));
        QCOMPARE(f.state.entry.EntryDate, 35160.0);
    }

    // A null answer stands for cancelling the dialog.
    void cancellingTheCourseDialogIsSilent() {
        for (bool menu : {false, true}) {
            Setup f;
            f.state.course = OpenCourse();
            f.fake.fileDialogs.answer(std::nullopt);
            f.openCourse(menu);
            QCOMPARE(f.fake.fileDialogs.asked.size(), size_t(1));
            QVERIFY(f.fake.messages.events.isEmpty());
            QVERIFY(f.state.course == OpenCourse());
            // Setup never enabled the commands, and cancelling does not enable them.
            QCOMPARE(f.courseCommands(), QString("none"));
            QCOMPARE(f.state.entry.EntryDate, 35160.0);
        }
    }

    void openingAHandicapFile_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }

    void openingAHandicapFile() {
        QFETCH(bool, menu);
        Setup f;
        // A prior state, so the test sees the open replace it.
        f.state.handicap = OpenHandicap();
        QString path = FixturePath("handicap_with_rounds.hcp");
        f.fake.fileDialogs.answer(path);
        f.openHandicap(menu);

        const platform::FileDialogRequest& asked = f.fake.fileDialogs.asked.at(0).request;
        QCOMPARE(asked.title, QString("Open an existing HANDICAP File"));
        QCOMPARE(asked.filter, QString("Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|"));
        // The same flags as the course dialog.
        QCOMPARE(asked.flags, 6148);
        core::HandicapState read;
        QVERIFY(core::LoadHandicapFile(path.toStdString(), read).ok);
        QVERIFY(f.state.handicap == read);
        QCOMPARE(f.state.handicap.HandicapFileName, path.toStdString());
        QCOMPARE(f.state.entry.EntryDate, menu ? 0.0 : 35160.0);
        QVERIFY(f.fake.messages.shown.empty());
        // The handicap file has nothing to do with the course commands.
        QCOMPARE(f.courseCommands(), QString("none"));
    }

    void aHandicapFileThatCannotBeReadChangesNothing() {
        // Course files are used as handicap files that cannot be read.
        for (const char* fixture : {"course_truncated.crs", "course_garbage.crs"}) {
            for (bool menu : {false, true}) {
                Setup f;
                f.state.handicap = OpenHandicap();
                QString path = FixturePath(fixture);
                f.fake.fileDialogs.answer(path);
                f.openHandicap(menu);
                QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Handicap File Error"}));
                QString text = f.fake.messages.shown[0].text;
                QVERIFY2(text.startsWith("Unable to open this handicap file.\r\n\r\n" + path +
                                         ", line "),
                         qPrintable(text));
                QVERIFY(f.state.handicap == OpenHandicap());
                QCOMPARE(f.state.entry.EntryDate, 35160.0);
            }
        }
        // Cancelling the handicap dialog shows nothing and keeps the state and date.
        Setup f;
        f.state.handicap = OpenHandicap();
        f.fake.fileDialogs.answer(std::nullopt);
        f.openHandicap(true);
        QVERIFY(f.fake.messages.events.isEmpty());
        QVERIFY(f.state.handicap == OpenHandicap());
        QCOMPARE(f.state.entry.EntryDate, 35160.0);
    }

    // Each window is reached by a button and by a menu command; rows give the command and the
    // dialog's object name.
    void theFileWindowsOpenModal_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("New Course") << "SSCommand10"
                                    << "setup2";
        QTest::newRow("New Course SetUp") << "NewCourseCmd"
                                          << "setup2";
        QTest::newRow("Edit Specs") << "SSCommand2"
                                    << "Form9";
        QTest::newRow("Edit Course Specifications") << "EditCrs"
                                                    << "Form9";
        QTest::newRow("New Hdcp") << "SSCommand3"
                                  << "Form13";
        QTest::newRow("Create Handicap File") << "New_Hdcp"
                                              << "Form13";
    }

    void theFileWindowsOpenModal() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        Setup f;
        // A course is opened first so the course commands are enabled.
        f.fake.fileDialogs.answer(FixturePath("course_with_statistics.crs"));
        f.openCourse(false);
        QString seen;
        bool modal = false;
        QTimer closer;
        // Every 10 ms the timer looks for an active modal dialog, records its name and whether it
        // is modal, then rejects it, ending its loop so the command returns.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = dialog->objectName();
                modal = dialog->isModal();
                dialog->reject();
            }
        });
        closer.start(10);
        if (command.startsWith("SSCommand"))
            f.main.button(command)->click();
        else
            f.main.action(command)->trigger();
        // Stopped so the timer cannot act after the command has returned.
        closer.stop();
        QCOMPARE(seen, window);
        QVERIFY(modal);
        QVERIFY(f.fake.messages.shown.empty());
    }
};

// Runs the private slots, once per data row for those with a _data slot.
QTEST_MAIN(OpenFilesTest)
#include "open_files_test.moc"
