/*
 * Checks the four statistics report commands of the main window. With a course that has rounds,
 * each command prints exactly one finished document whose plain text must equal a stored expected
 * report. With a course that has no rounds, each command beeps and shows an information box
 * instead of printing. Every test builds a fake platform, loads a course fixture straight into the
 * shared state, starts the main window and enables its course commands before triggering actions
 * by their object names.
 */
#include "core/files/course_file.h"
#include "support/fake_platform.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"

#include <QAction>
#include <QFile>
#include <QtTest>

using testing_support::FakePlatform;
using testing_support::LoadFixture;

namespace {

// Reads an expected report from the stats fixture folder as UTF-8. When the file cannot be opened
// it returns a marker text naming the file, so the later comparison fails and says which file was
// unreadable.
QString ReadFixtureText(const QString& name) {
    QFile file(QString(TARNWICK_FIXTURES) + "/stats/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + name + ")";
    return QString::fromUtf8(file.readAll());
}

} // namespace

class ReportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the object name of a report action with the fixture file holding the text
    // that action must print for the four-round course.
    void reportsPrint_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        QTest::newRow("general") << "Gen_cmd"
                                 << "four_rounds.general.txt";
        QTest::newRow("around the greens") << "Greens_cmd"
                                           << "four_rounds.greens.txt";
        QTest::newRow("averages") << "Avg_cmd"
                                  << "four_rounds.averages.txt";
        QTest::newRow("hole by hole") << "Hole_cmd"
                                      << "four_rounds.holes.txt";
    }

    void reportsPrint() {
        QFETCH(QString, item);
        QFETCH(QString, expected);
        FakePlatform fake;
        core::AppState state;
        LoadFixture(state, "four_rounds.crs");
        ui::MainWindow window(state, fake.platform);
        window.startUp();
        // Marks the course as open, because the fixture was loaded into the state directly rather
        // than opened through the window.
        window.setCourseCommandsEnabled(true);
        window.action(item)->trigger();
        // No beep or message box may come before or instead of the print.
        QVERIFY(fake.messages.events.isEmpty());
        QCOMPARE(fake.printer.documents.size(), size_t(1));
        // The single document must have been ended, not merely begun, before its text is compared.
        QVERIFY(fake.printer.documents[0].ended());
        QCOMPARE(QString::fromStdString(fake.printer.documents[0].plainText()),
                 ReadFixtureText(expected));
    }

    void reportsRefuseWithoutRounds() {
        FakePlatform fake;
        core::AppState state;
        LoadFixture(state, "no_rounds.crs");
        ui::MainWindow window(state, fake.platform);
        window.startUp();
        window.setCourseCommandsEnabled(true);
        // The same four report actions, triggered in turn on one window.
        const char* items[] = {"Gen_cmd", "Greens_cmd", "Avg_cmd", "Hole_cmd"};
        for (const char* item : items)
            window.action(item)->trigger();
        // Each command is refused the same way: a beep and then an Access Denied box. That gives
        // eight events for four commands, and nothing reaches the printer.
        QCOMPARE(fake.messages.events,
                 (QStringList{"beep", "box:Access Denied", "beep", "box:Access Denied", "beep",
                              "box:Access Denied", "beep", "box:Access Denied"}));
        // Every box shown carries the same text, the information icon and a single OK button.
        for (const auto& shown : fake.messages.shown) {
            QCOMPARE(shown.text,
                     QString("Nothing to report. You have no scores entered in this file."));
            QCOMPARE(shown.icon, platform::MessageIcon::Information);
            QCOMPARE(shown.buttons, platform::MessageButtons::Ok);
        }
        QVERIFY(fake.printer.documents.empty());
    }
};

QTEST_MAIN(ReportCommandsTest)
#include "report_commands_test.moc"
