/*
 * Tests the course specification editor against a real course file. Setup copies a fixture into a
 * scratch folder and points the open course at it, and open() builds the window only after a test
 * has changed the state. Tests then type into the numbered boxes through type(), press buttons
 * through click(), and compare three things: the course in memory, the bytes or inode of the file
 * on disk, and the beeps and boxes that the fake platform records. Box numbers run 1–9 front pars,
 * 10–18 front yardages, 19–27 front handicaps, 28–54 the same for holes 10–18, then 55 rating, 56
 * slope, 57 player, 58 course and 59 tee.
 */
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "platform/picture_box.h"
#include "support/fake_platform.h"
#include "support/read_only_folder.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/app/window_routines.h"
#include "ui/files/course_edit_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using platform::MessageIcon;
using testing_support::FakePlatform;
using testing_support::FixturePath;
using testing_support::Lines;
using testing_support::ReadAll;

namespace {

// An open course whose file is a copy of a fixture in a scratch folder.
struct Setup {
    // Declared before main and window, so the fake platform and state outlive the widgets that use
    // them.
    FakePlatform fake;
    core::AppState state;
    ui::MainWindow main{state, fake.platform};
    // The scratch folder is removed with the Setup, together with the copied file and anything a
    // save left in it.
    QTemporaryDir folder;
    QString file;
    std::unique_ptr<ui::CourseEditWindow> window;

    // The copy is named home.crs in every test. Owner read/write is set so that saves can write it
    // whatever mode it has on copying.
    explicit Setup(const char* fixture = "course_with_statistics.crs") {
        file = folder.filePath("home.crs");
        QFile::copy(FixturePath(fixture), file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        state.course.CourseFileName = file.toStdString();
    }
    // The window gets main as its parent and main's context. Because it is built here and not in
    // the constructor, tests can first change the state or the file.
    void open() { window = std::make_unique<ui::CourseEditWindow>(main.context(), &main); }

    QLineEdit* box(int number) const {
        auto* found = window->findChild<QLineEdit*>(QString("Text%1").arg(number));
        if (!found)
            qFatal("no box Text%d", number);
        return found;
    }
    // selectAll() makes the keys replace the box's text instead of adding to it. keyClicks sends
    // one key at a time, so each partial value reaches the course on the way.
    void type(int number, const QString& keys) const {
        box(number)->selectAll();
        QTest::keyClicks(box(number), keys);
    }
    // QPushButton::click() emits clicked without a mouse, so the window need not be shown.
    void click(const char* name) const { window->findChild<QPushButton*>(name)->click(); }
};

// A save puts a new file in the old one's place.
ino_t InodeOf(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

} // namespace

class CourseEditWindowTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFileIntoTheBoxes() {
        Setup f;
        // These in-memory values must be replaced by what the file holds, because opening reads
        // the file again.
        f.state.course.PlayerName = "Held in memory";
        f.state.course.GamesRecorded = 99;
        f.open();
        QCOMPARE(f.window->objectName(), QString("Form9"));
        QCOMPARE(f.window->windowTitle(), QString("Edit Course Specifications"));
        QVERIFY(f.fake.messages.shown.empty());
        // The course is read again from its file.
        core::CourseState read;
        QVERIFY(core::LoadCourseFile(f.file.toStdString(), read).ok);
        QVERIFY(f.state.course == read);

        struct Shown {
            int box;
            const char* text;
        };
        // Numbers show with a leading space and names without one. For example, box 10 is hole 1's
        // yardage and box 54 is hole 18's handicap.
        const Shown shown[] = {
            {1, " 4"},     {9, " 4"},           {10, " 385"},
            {16, " 548"},  {19, " 7"},          {27, " 9"},
            {28, " 4"},    {37, " 356"},        {45, " 421"},
            {46, " 8"},    {54, " 14"},         {55, " 70.8"},
            {56, " 124"},  {57, "Ann Example"}, {58, "Tarn Hill Golf Club"},
            {59, "White"},
        };
        for (const Shown& s : shown)
            QCOMPARE(f.box(s.box)->text(), QString(s.text));
        for (const char* button : {"Command1", "Command2", "Command3"})
            QVERIFY(f.window->findChild<QPushButton*>(button));
    }

    void drawsTheInsetFramesOfItsPictureBoxes() {
        Setup f;
        f.open();
        for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            auto* picture = f.window->findChild<platform::PictureBox*>(name);
            QVERIFY2(picture, name);
            const QImage& image = picture->image();
            QVERIFY2(!image.isNull(), name);
            // The sunken edge: shadow along the top, light along the bottom.
            QCOMPARE(QColor(image.pixel(image.width() / 2, 0)), ui::ShadowColor);
            QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() - 1)), ui::LightColor);
        }
    }

    void tabOrderFollowsTheBoxNumbers() {
        Setup f;
        f.open();
        QWidget* w = f.box(1);
        QStringList order;
        // 62 stops: 59 boxes and then the three buttons. Widgets that take no focus, such as
        // labels and picture boxes, are skipped.
        while (order.size() < 62) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus);
        }
        QStringList expected;
        for (int n = 1; n <= 59; ++n)
            expected << QString("Text%1").arg(n);
        expected << "Command1"
                 << "Command2"
                 << "Command3";
        QCOMPARE(order, expected);
    }

    void aFileThatCannotBeReadKeepsTheOpenCourse() {
        // Each unreadable fixture stands in turn where the course file is.
        for (const char* fixture : {"course_truncated.crs", "course_garbage.crs"}) {
            Setup f(fixture);
            core::CourseState open;
            QVERIFY(
                core::LoadCourseFile(FixturePath("course_with_statistics.crs").toStdString(), open)
                    .ok);
            // The open course is a good one from another file, renamed to the bad file, so a
            // failed read could not be mistaken for a successful one.
            open.CourseFileName = f.file.toStdString();
            f.state.course = open;
            f.open();
            QVERIFY(f.state.course == open);
            QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Course File Error"}));
            // The message names the file and a line; the rest of the text depends on where the
            // read failed.
            QVERIFY2(f.fake.messages.shown[0].text.startsWith(
                         "Unable to open this course file.\r\n\r\n" + f.file + ", line "),
                     qPrintable(f.fake.messages.shown[0].text));
            QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
            // The boxes show the course that was kept, not anything from the bad file.
            QCOMPARE(f.box(57)->text(), QString("Ann Example"));
            QCOMPARE(f.box(10)->text(), QString(" 385"));
        }
    }

    void boxesChangeTheCourseAtOnce() {
        Setup f;
        f.open();
        // The typed 3.6 leaves hole 1's par at 4. The next step types 3 to show that a whole value
        // does change it.
        f.type(1, "3.6");
        QCOMPARE(f.state.course.HolePar[1], 4);
        f.type(1, "3");
        QCOMPARE(f.state.course.HolePar[1], 3);
        f.type(10, "390.5");
        // Yardages keep their fraction.
        QCOMPARE(f.state.course.HoleYards[1], 390.5);
        f.type(54, "13.5");
        QCOMPARE(f.state.course.HoleHandicap[18], 14); // halves to even
        f.type(55, "71.2");
        QCOMPARE(f.state.course.CourseRating, 71.2f);
        f.type(56, "130");
        QCOMPARE(f.state.course.CourseSlope, 130.0f);
        f.type(57, "Ann \"Eagle\" Example");
        QCOMPARE(f.state.course.PlayerName, std::string("Ann Eagle Example"));
        // insert() adds at the cursor, which is at the end of the loaded text, so this appends
        // instead of replacing.
        f.box(58)->insert(" \"West\"");
        QCOMPARE(f.state.course.CourseName, std::string("Tarn Hill Golf Club West"));
        f.type(59, "Blue");
        QCOMPARE(f.state.course.TeeName, std::string("Blue"));
    }

    // Cancel, Escape and the window's close button leave nothing typed behind: the open
    // course is again what its file holds, and the file is not written.
    void cancelPutsBackTheCourseAsItWasOpened_data() {
        QTest::addColumn<int>("way");
        // The column picks how the window is left: 0 Cancel, 1 Escape in a box, 2 the window's
        // close button.
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }
    void cancelPutsBackTheCourseAsItWasOpened() {
        QFETCH(int, way);
        Setup f;
        f.open();
        // Shown so that isVisible() can show the window really went away.
        f.window->show();
        const core::CourseState opened = f.state.course;
        // Raw bytes, so that any write at all, even of identical content, would not be missed
        // unless it reproduced the file exactly.
        const QByteArray before = ReadAll(f.file);
        f.type(59, "Yellow");
        f.type(3, "5");
        f.type(55, "69.1");
        QCOMPARE(f.state.course.TeeName, std::string("Yellow"));
        if (way == 0)
            f.click("Command2");
        else if (way == 1)
            QTest::keyClick(f.box(55), Qt::Key_Escape);
        else
            f.window->close();
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.state.course == opened);
        QCOMPARE(ReadAll(f.file), before);
        QVERIFY(f.fake.messages.shown.empty());
    }

    // After a save, Cancel goes back to what was saved, not to what was opened.
    void cancelAfterASaveKeepsWhatWasSaved() {
        Setup f;
        f.open();
        f.type(59, "Yellow");
        // Command1 saves and leaves the window open. The confirmation is read from the label's
        // accessible name.
        f.click("Command1");
        auto* line = f.window->findChild<QLabel*>("ConfirmationLine");
        QVERIFY(line);
        QCOMPARE(line->accessibleName(), QString("Saved in home.crs."));
        f.type(59, "Blue");
        // Cancel restores the course as it was at the last save, Yellow, not Blue and not the
        // file's original tee.
        f.click("Command2");
        QCOMPARE(f.state.course.TeeName, std::string("Yellow"));
        core::CourseState read;
        QVERIFY(core::LoadCourseFile(f.file.toStdString(), read).ok);
        QVERIFY(read == f.state.course);
    }

    // OK saves what was typed before it closes; a value the file refuses keeps the window
    // open with nothing written, and with nothing typed OK writes nothing.
    void okLeavesNoUnsavedEditBehind() {
        {
            Setup f;
            f.open();
            f.window->show();
            const ino_t before = InodeOf(f.file);
            f.type(59, "Yellow");
            // Command3 is OK.
            f.click("Command3");
            QVERIFY(!f.window->isVisible());
            // A new inode shows the save wrote a new file and moved it into place rather than
            // writing over the old one.
            QVERIFY(InodeOf(f.file) != before); // a save puts a new file in place
            core::CourseState read;
            QVERIFY(core::LoadCourseFile(f.file.toStdString(), read).ok);
            QCOMPARE(read.TeeName, std::string("Yellow"));
            QVERIFY(read == f.state.course);
        }
        {
            Setup f;
            f.open();
            f.window->show();
            const QByteArray before = ReadAll(f.file);
            // Box 12 is hole 3's yardage. 1000 is above the 999 limit, so OK must stop before
            // closing.
            f.type(12, "1000");
            f.click("Command3");
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Incorrect Yardage"}));
            QCOMPARE(ReadAll(f.file), before);
        }
        {
            Setup f;
            f.open();
            f.window->show();
            const ino_t before = InodeOf(f.file);
            f.click("Command3");
            QVERIFY(!f.window->isVisible());
            QVERIFY(f.fake.messages.shown.empty());
            // Same inode: with nothing typed, OK did not write at all.
            QCOMPARE(InodeOf(f.file), before);
        }
    }

    void aYardageOverNineHundredNinetyNineIsRefused() {
        Setup f;
        f.open();
        QByteArray before = ReadAll(f.file);
        // Box 16 is hole 7's yardage, which is why the message names Hole # 7.
        f.type(16, "1000");
        f.click("Command1");
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Incorrect Yardage"}));
        QCOMPARE(f.fake.messages.shown[0].text,
                 QString("The yardage entered for Hole # 7 is incorrect."));
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(ReadAll(f.file), before);
        f.type(16, "999");
        f.click("Command1");
        // Still only the first message: 999 is accepted and the save goes through.
        QCOMPARE(f.fake.messages.shown.size(), size_t(1));
        QVERIFY(ReadAll(f.file) != before);
    }

    // Values the file cannot hold, or that its reader would refuse, are refused by name
    // before anything is written; the box gets the focus back to be corrected.
    void valuesTheFileCannotHoldAreRefused_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString nines40(40, '9');
        // Box 7 is hole 7's par. Pars and handicaps must fit −32768 to 32767, so 32768 is refused
        // as surely as 2147483647.
        QTest::newRow("par of 2147483647")
            << 7 << "2147483647"
            << "Incorrect Par"
            << "The par entered for Hole # 7, \"2147483647\", cannot be stored. A par must be a "
               "whole number from -32768 to 32767.";
        QTest::newRow("par of 32768") << 7 << "32768"
                                      << "Incorrect Par"
                                      << "The par entered for Hole # 7, \"32768\", cannot be "
                                         "stored. A par must be a whole number from -32768 to "
                                         "32767.";
        // Box 48 is hole 12's handicap.
        QTest::newRow("hole handicap of -40000")
            << 48 << "-40000"
            << "Incorrect Hole Handicap"
            << "The hole handicap entered for Hole # 12, \"-40000\", cannot be stored. A hole "
               "handicap must be a whole number from -32768 to 32767.";
        QTest::newRow("rating of 40 nines")
            << 55 << nines40 << "Incorrect Course Rating"
            << "The Course Rating entered, \"" + nines40 +
                   "\", cannot be stored. A course rating must be a number below 10000.";
        QTest::newRow("slope of 41 nines, quoted to 40")
            << 56 << QString(41, '9') << "Incorrect Slope Rating"
            << "The Slope Rating entered, \"" + nines40 +
                   "...\", cannot be stored. A slope rating must be a number below 10000.";
        // The limit is strict: 10000 itself is refused.
        QTest::newRow("slope of 10000")
            << 56 << "10000"
            << "Incorrect Slope Rating"
            << "The Slope Rating entered, \"10000\", cannot be stored. A slope rating must be a "
               "number below 10000.";
    }

    void valuesTheFileCannotHoldAreRefused() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Setup f;
        f.open();
        f.window->show();
        // The window must be active for focusWidget() to show where the focus went after the
        // refusal.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QByteArray before = ReadAll(f.file);
        f.type(box, typed);
        f.click("Command1");
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:" + title}));
        QCOMPARE(f.fake.messages.shown[0].text, text);
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(ReadAll(f.file), before);
        QCOMPARE(f.window->focusWidget(), f.box(box));
        // Corrected, the course saves and reads back.
        f.type(box, "4");
        f.click("Command1");
        // The size stays 1 because the corrected save shows no further message.
        QCOMPARE(f.fake.messages.shown.size(), size_t(1));
        core::CourseState read;
        QVERIFY(core::LoadCourseFile(f.file.toStdString(), read).ok);
        QVERIFY(read == f.state.course);
    }

    void aCourseWithRoundsIsRewrittenWhole() {
        Setup f;
        f.open();
        f.window->show();
        // This box holds hole 3's par; the read-back below expects 15 fairways per round and the
        // new length-class counts.
        f.type(3, "4"); // hole 3 becomes a par 4 of 165 yards
        f.type(58, "Tarn Hill, Old Course");
        f.click("Command1");
        QVERIFY(f.fake.messages.shown.empty());
        QVERIFY(f.window->isVisible());
        core::CourseState read;
        QVERIFY(core::LoadCourseFile(f.file.toStdString(), read).ok);
        QVERIFY(read == f.state.course);
        QCOMPARE(read.HolePar[3], 4);
        QCOMPARE(read.FairwaysPerRound, 15);
        QCOMPARE(read.LengthClassHoles, (std::array<int, 9>{1, 3, 2, 1, 6, 1, 1, 2, 1}));
        QCOMPARE(read.CourseName, std::string("Tarn Hill, Old Course"));
        // Rounds already in the file survive the rewrite: three games and the recent scores.
        QCOMPARE(read.GamesRecorded, 3.0f);
        QCOMPARE(read.RecentRoundScore[2], 92);
        QList<QByteArray> lines = Lines(ReadAll(f.file));
        // A rewritten course file has 69 lines, and its text must match CourseFileText of the
        // Rewrite kind exactly.
        QCOMPARE(lines.size(), 69);
        QCOMPARE(lines[49], QByteArray("77,77,77,77,77,44,44,44,44,44"));
        QCOMPARE(ReadAll(f.file).toStdString(),
                 core::CourseFileText(f.state.course, core::CourseFileKind::Rewrite));
    }

    void aCourseWithoutRoundsIsWrittenWithZeros() {
        // A fixture with no rounds, so the save uses the EditedWithoutRounds layout.
        Setup f("new_course.crs");
        f.open();
        f.type(55, "71");
        f.click("Command1");
        QVERIFY(f.fake.messages.shown.empty());
        QList<QByteArray> lines = Lines(ReadAll(f.file));
        QCOMPARE(lines.size(), 69);
        QCOMPARE(lines[0], QByteArray("#1996-03-05#,35129"));
        QCOMPARE(lines[1],
                 QByteArray("\"Ann Example\",\"Tarn Hill Golf Club\",\"White\",71,124,14"));
        // Round data is written as zeros.
        QCOMPARE(lines[20], QByteArray("0"));
        QCOMPARE(lines[48], QByteArray("88,88,88,88,88,55,55,55,55,55"));
        QCOMPARE(lines[49], QByteArray("77,77,77,77,77,33,33,33,33,33"));
        QCOMPARE(lines[50], QByteArray("0"));
        QCOMPARE(lines[67], QByteArray("0,0,0,0,0,0,0,0,0,0"));
        QCOMPARE(ReadAll(f.file).toStdString(),
                 core::CourseFileText(f.state.course, core::CourseFileKind::EditedWithoutRounds));
    }

    // The file was changed by other means after the window read it. Without a journal the
    // edit goes on top of what is on disk; with a journal that no longer describes the
    // file the user keeps that file, or overwrites it knowingly.
    void aFileChangedElsewhereIsKeptOrReplacedAsTheUserSays() {
        using platform::MessageAnswer;
        // Three runs: no journal (empty optional), then a journal with the user answering No, then
        // one answering Yes.
        for (std::optional<MessageAnswer> answer :
             {std::optional<MessageAnswer>(), std::optional(MessageAnswer::No),
              std::optional(MessageAnswer::Yes)}) {
            const bool journaled = answer.has_value();
            Setup f;
            if (journaled) {
                core::CourseState course;
                QVERIFY(core::OpenCourseFile(f.file.toStdString(), course));
                // Adding no rounds still leaves a journal next to the file. It describes the file
                // as it is now, before the change made below.
                QVERIFY(core::AddRounds(course, {})); // a journal without rounds yet
            }
            f.open();
            core::CourseState elsewhere = f.state.course;
            elsewhere.GamesRecorded = 4;
            // The file is written behind the window's back with four games, so the journal no
            // longer describes it.
            QVERIFY(core::WriteCourseFile(elsewhere));
            const QByteArray onDisk = ReadAll(f.file);
            f.type(55, "71");
            // Answers are queued on the fake before the click that asks the question.
            if (answer)
                f.fake.messages.answer(*answer);
            f.click("Command1");
            core::CourseState read;
            QVERIFY(core::LoadCourseFile(f.file.toStdString(), read));
            if (!journaled) {
                QVERIFY(f.fake.messages.events.isEmpty());
                QCOMPARE(read.CourseRating, 71.0f);
                // With no journal the edit lands on the file as it now is on disk: the new rating,
                // and the four games written elsewhere.
                QCOMPARE(read.GamesRecorded, 4.0f);
                continue;
            }
            QCOMPARE(f.fake.messages.events.mid(0, 2), (QStringList{"beep", "box:File Changed"}));
            if (answer == MessageAnswer::No) {
                QCOMPARE(f.fake.messages.events.size(), 2);
                // No keeps the changed file byte for byte, with no further message.
                QCOMPARE(ReadAll(f.file), onDisk);
            } else {
                // The journal that did not match is kept aside, and said so.
                QCOMPARE(f.fake.messages.events.mid(2),
                         QStringList{"box:Edit Course Specifications"});
                QVERIFY(f.fake.messages.shown[1].text.contains(".rounds.disagreed-"));
                QCOMPARE(read.CourseRating, 71.0f);
                // Yes writes the window's course, three games, over the changed file. The old
                // journal is renamed aside, so none is found for the file.
                QCOMPARE(read.GamesRecorded, 3.0f);
                QCOMPARE(core::LoadRoundHistory(f.file.toStdString()).status,
                         core::HistoryStatus::NoJournal);
                f.type(55, "72");
                f.click("Command1");
                // The first save dealt with the mismatch, so a second save asks nothing more.
                QCOMPARE(f.fake.messages.events.count("box:File Changed"), 1);
            }
        }
    }

    void aFolderThatRefusesTheFileIsReported() {
        Setup f;
        f.open();
        QByteArray before = ReadAll(f.file);
        // The file stays writable, so the only thing that fails is creating a new file in the
        // folder, which saving needs.
        chmod(QFile::encodeName(f.file).constData(), 0666); // the file itself may be written
        f.type(55, "71");
        {
            // The folder is read-only only inside this scope, so the temporary folder can still be
            // removed afterwards.
            testing_support::ReadOnlyFolder readOnly(f.folder.path().toStdString());
            f.click("Command1");
        }
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Course File Error"}));
        QCOMPARE(f.fake.messages.shown[0].text, "Unable to save the course file.\r\n\r\n" + f.file +
                                                    " could not be written: the folder " +
                                                    f.folder.path() +
                                                    " does not allow new files, and saving "
                                                    "needs one.");
        QCOMPARE(ReadAll(f.file), before);
        // Only home.crs remains, so a failed save leaves no partly written file behind in the
        // folder.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"home.crs"});
    }
};

QTEST_MAIN(CourseEditWindowTest)
#include "course_edit_window_test.moc"
