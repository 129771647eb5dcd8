/*
 * Drives the new-course dialog through a MainWindow built on FakePlatform, checking its controls,
 * key filters, running totals, validation messages and the exact bytes of the course file it
 * writes. Every test builds its own Setup, which owns the fake services, the app state, the main
 * window, the dialog and a temporary folder for output. Answers to file dialogs and message boxes
 * are queued on the fake before a button is clicked, and the fake records what was asked, shown
 * and beeped, in order, for the checks that follow. Helpers find controls by object name and type
 * with QTest key clicks, so the dialog's own key filtering takes part.
 */
#include "core/files/course_file.h"
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "support/read_only_folder.h"
#include "support/test_files.h"
#include "ui/app/main_window.h"
#include "ui/files/new_course_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using testing_support::FakePlatform;
using testing_support::Lines;
using testing_support::ReadAll;

namespace {

// The boxes of each hole.
QString ParBox(int h) {
    // Maps hole 1 to 18 onto a par box: holes 1-9 give Text5 to Text13 and holes 10-18 give Text15
    // to Text23, so the jump after hole 9 skips Text14, which fillAll uses as the slope box.
    // Example: hole 10 gives 5 + 10, Text15.
    return QString("Text%1").arg(h <= 9 ? 4 + h : 5 + h);
}
QString YardsBox(int h) {
    // Hole 1 is the odd case, Text3; holes 2-9 give Text24 to Text31 and holes 10-18 give Text33
    // to Text41, so Text32 is never a yardage box. Example: hole 2 gives 22 + 2, Text24.
    return QString("Text%1").arg(h == 1 ? 3 : h <= 9 ? 22 + h : 23 + h);
}
QString HandicapBox(int h) {
    // Handicap boxes run without gaps, Text43 for hole 1 to Text60 for hole 18.
    return QString("Text%1").arg(42 + h);
}

// The course of the fixture file new_course.crs.
const int Pars[] = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
const int Handicaps[] = {7, 1, 17, 5, 11, 15, 3, 13, 9, 8, 18, 2, 10, 6, 16, 12, 4, 14};
const int Yards[] = {385, 512, 165, 402, 344, 120, 548, 415, 372,
                     356, 186, 575, 330, 410, 121, 351, 520, 421};

QByteArray FixtureBytes(const char* name) {
    // Reads a fixture from the files folder under TARNWICK_FIXTURES for a byte-for-byte comparison
    // with what the dialog writes.
    return ReadAll(QString(TARNWICK_FIXTURES) + "/files/" + name);
}

// One window over a main window, with the fake desktop services.
struct Setup {
    // Declared before main because main's initializer uses state and fake.platform, and members
    // are built in declaration order.
    FakePlatform fake;
    core::AppState state;
    ui::MainWindow main{state, fake.platform};
    // Declared after main so it is destroyed first; the dialog is a child of main, and a QObject
    // deletes the children it still holds, so the reverse order would delete the dialog twice.
    std::unique_ptr<ui::NewCourseWindow> window;
    QTemporaryDir folder;

    Setup() {
        // Enabled up front so tests can watch the courseWritten connection turn the course
        // commands off.
        main.setCourseCommandsEnabled(true);
        window = std::make_unique<ui::NewCourseWindow>(main.context(), &main);
        // As the main window's command does when it opens the window.
        QObject::connect(window.get(), &ui::NewCourseWindow::courseWritten, &main,
                         &ui::MainWindow::disableCourseCommandsAfterNewCourse);
    }

    // Searches whichever window typed() names, and ends the whole run with qFatal on an unknown
    // name instead of returning null.
    QLineEdit* box(const QString& name) const {
        auto* found = typed()->findChild<QLineEdit*>(name);
        if (!found)
            qFatal("no box %s", qPrintable(name));
        return found;
    }
    // Labels are looked up in the Setup's own dialog, never in the one typingInto points at.
    QString text(const QString& name) const { return window->findChild<QLabel*>(name)->text(); }
    void type(const QString& name, const QString& keys) const {
        QLineEdit* b = box(name);
        // Selecting first makes the keys replace the box's text, so type can overwrite a value
        // fillAll already set.
        b->selectAll();
        QTest::keyClicks(b, keys);
    }
    void typeTees(const QString& keys) const {
        // Types into the editable tee combo's line edit without selecting, so the keys are
        // appended.
        QTest::keyClicks(typed()->findChild<QComboBox*>("Combo1")->lineEdit(), keys);
    }
    // The window the helpers type into: this one's own, or one the main window opened.
    QWidget* typed() const { return typingInto ? typingInto.data() : window.get(); }
    // A QPointer, so once the dialog it names is destroyed it reads as null and typed() falls back
    // to the Setup's own window.
    QPointer<QWidget> typingInto;
    void fillHoles() const {
        // Each hole gets its par, yards and handicap in turn, typed through the key filters.
        for (int h = 1; h <= 18; ++h) {
            type(ParBox(h), QString::number(Pars[h - 1]));
            type(YardsBox(h), QString::number(Yards[h - 1]));
            type(HandicapBox(h), QString::number(Handicaps[h - 1]));
        }
    }
    void fillAll() const {
        // With the clock and fixture used in aNewCourseFileIsWrittenExactly, these values produce
        // new_course.crs; line two of the file starts "Ann Example","Tarn Hill Golf
        // Club","White",70.8.
        type("Text1", "Ann Example");
        type("Text2", "Tarn Hill Golf Club");
        typeTees("White");
        type("Text4", "70.8");
        type("Text14", "124");
        fillHoles();
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    void click(const char* name) const { typed()->findChild<QPushButton*>(name)->click(); }
    bool courseCommandsEnabled() const {
        // True only when both the EditCrs action and the SSCommand6 button are enabled.
        return main.action("EditCrs")->isEnabled() && main.button("SSCommand6")->isEnabled();
    }
};

} // namespace

class NewCourseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsInTheirTabOrder() {
        Setup f;
        QCOMPARE(f.window->objectName(), QString("setup2"));
        QCOMPARE(f.window->windowTitle(), QString("New Course Information"));
        auto* tees = f.window->findChild<QComboBox*>("Combo1");
        QStringList items;
        for (int i = 0; i < tees->count(); ++i)
            items << tees->itemText(i);
        QCOMPARE(items, (QStringList{"Blue", "Gold", "Red", "White", "Ladies Red", "Ladies White",
                                     "Championship"}));
        QCOMPARE(tees->currentText(), QString());
        QCOMPARE(f.window->findChild<QPushButton*>("Command1")->text(), QString("Save"));
        QCOMPARE(f.window->findChild<QPushButton*>("Command2")->text(), QString("Cancel"));
        QCOMPARE(f.window->findChild<QPushButton*>("Command3")->text(), QString("Help"));

        // Five header fields, then all 18 par boxes, all 18 yardage boxes and all 18 handicap
        // boxes, then the three buttons: 62 names in all.
        QStringList expected = {"Text1", "Text2", "Combo1", "Text4", "Text14"};
        for (QString (*row)(int) : {ParBox, YardsBox, HandicapBox})
            for (int h = 1; h <= 18; ++h)
                expected << row(h);
        expected << "Command1"
                 << "Command2"
                 << "Command3";
        QStringList order;
        QWidget* w = f.box("Text1");
        for (int i = 0; i < expected.size(); ++i) {
            order << w->objectName();
            // Steps over widgets that take no focus, have no object name, or are the combo's own
            // line edit, whose parent is Combo1, so each named control is recorded once.
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
                   w->parentWidget() == f.window->findChild<QComboBox*>("Combo1"));
        }
        QCOMPARE(order, expected);
    }

    void keyFiltersOfTheBoxes() {
        Setup f;
        // Text5 is hole 1's par box; the 2 is refused key by key while the 4 is taken.
        QTest::keyClick(f.box("Text5"), Qt::Key_2);
        QCOMPARE(f.box("Text5")->text(), QString());
        QTest::keyClick(f.box("Text5"), Qt::Key_4);
        QCOMPARE(f.box("Text5")->text(), QString("4"));
        // Text43 is hole 1's handicap box; the 9 is refused because 19 would result.
        QTest::keyClicks(f.box("Text43"), "19");
        QCOMPARE(f.box("Text43")->text(), QString("1"));
        // Text3 is hole 1's yardage box: the leading 0 is refused, 1, 0, 0 are taken, the next 0
        // is refused since 1000 would result, and the x is refused, leaving 100.
        QTest::keyClicks(f.box("Text3"), "01000x");
        QCOMPARE(f.box("Text3")->text(), QString("100"));
        // The rating box drops the a and the trailing minus sign, leaving 70.5.
        QTest::keyClicks(f.box("Text4"), "7a0.5-");
        QCOMPARE(f.box("Text4")->text(), QString("70.5"));
        // The slope box takes anything, as a number read leniently.
        QTest::keyClicks(f.box("Text14"), "12x");
        QCOMPARE(f.box("Text14")->text(), QString("12x"));
    }

    void theDoubleQuoteCannotBeStored() {
        Setup f;
        // The written file wraps each text field in double quotes, as the line checked in
        // yesSetsUpAnotherCourse shows, and the typed quotes are dropped.
        QTest::keyClicks(f.box("Text1"), "Ann \"Birdie\"");
        QCOMPARE(f.box("Text1")->text(), QString("Ann Birdie"));
        // Pasted text loses it too, before anyone sees the change.
        QStringList seen;
        // Records every textChanged value, to show the quotes are gone before the first signal
        // rather than removed by a later edit.
        connect(f.box("Text2"), &QLineEdit::textChanged, [&](const QString& t) { seen << t; });
        f.box("Text2")->insert("The \"Old\" Course");
        QCOMPARE(f.box("Text2")->text(), QString("The Old Course"));
        QCOMPARE(seen, QStringList{"The Old Course"});
        // The tee combo's line edit drops quotes whether they are typed or inserted.
        QLineEdit* tee = f.window->findChild<QComboBox*>("Combo1")->lineEdit();
        QTest::keyClicks(tee, "\"Back\"");
        tee->insert("\"");
        QCOMPARE(tee->text(), QString("Back"));

        // The rest of the form gets valid values so Save reaches the file dialog and writes
        // quotes.crs.
        f.fillHoles();
        f.type("Text4", "70.8");
        f.type("Text14", "124");
        f.fake.fileDialogs.answer(f.path("quotes.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        f.click("Command1");
        core::CourseState read;
        // Reading the file back shows the stored names carry no quotes.
        QVERIFY(core::LoadCourseFile(f.path("quotes.crs").toStdString(), read).ok);
        QCOMPARE(read.PlayerName, std::string("Ann Birdie"));
        QCOMPARE(read.CourseName, std::string("The Old Course"));
        QCOMPARE(read.TeeName, std::string("Back"));
    }

    void sumsFollowTheHolesAsTheyAreLeft() {
        Setup f;
        // Shown and active so focus changes are real; the totals are updated when a box loses
        // focus.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int h = 1; h <= 18; ++h) {
            // Focus is moved into each box before typing, so leaving the previous box triggers its
            // update.
            f.box(ParBox(h))->setFocus();
            QTest::keyClicks(f.box(ParBox(h)), QString::number(Pars[h - 1]));
        }
        for (int h = 1; h <= 18; ++h) {
            f.box(YardsBox(h))->setFocus();
            QTest::keyClicks(f.box(YardsBox(h)), QString::number(Yards[h - 1]));
        }
        f.box("Text1")->setFocus();
        // Pars 36 and 36, yards 3263 for holes 1-9 and 3270 for holes 10-18, each shown with a
        // leading space.
        QCOMPARE(f.text("Label21"), QString(" 36"));
        QCOMPARE(f.text("Label22"), QString(" 36"));
        QCOMPARE(f.text("Label23"), QString(" 3263"));
        QCOMPARE(f.text("Label24"), QString(" 3270"));

        // A hole box selects its text when it gets the focus, so typing replaces it.
        f.box("Text5")->setFocus();
        QCOMPARE(f.box("Text5")->selectedText(), QString("4"));
        // Typing 5 over the selected 4 and tabbing away makes hole 1 a par 5, so the first par
        // total goes from 36 to 37 and focus moves to Text6, hole 2's par box.
        QTest::keyClick(f.box("Text5"), Qt::Key_5);
        QTest::keyClick(f.box("Text5"), Qt::Key_Tab);
        QCOMPARE(f.text("Label21"), QString(" 37"));
        QVERIFY(f.box("Text6")->hasFocus());
    }

    void aNewCourseFileIsWrittenExactly() {
        Setup f;
        f.fake.clock.setDate(1996, 3, 5);
        // A course already open, with 12 games, so the test can show the new file replaces it in
        // memory.
        core::CourseState open;
        open.CourseFileName = "/somewhere/open.crs";
        open.GamesRecorded = 12;
        f.state.course = open;
        f.fillAll();
        f.fake.fileDialogs.answer(f.path("tarn.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        f.click("Command1");

        QCOMPARE(ReadAll(f.path("tarn.crs")), FixtureBytes("new_course.crs"));
        QCOMPARE(f.fake.fileDialogs.asked.size(), size_t(1));
        const platform::FileDialogRequest& asked = f.fake.fileDialogs.asked[0].request;
        QVERIFY(f.fake.fileDialogs.asked[0].save);
        QCOMPARE(asked.title, QString("Create a NEW COURSE File"));
        QCOMPARE(asked.filter, QString("Course Files (*.crs)|*.crs|"));
        QCOMPARE(asked.defaultExtension, QString("crs"));
        QCOMPARE(asked.flags, 3078);
        QCOMPARE(asked.fileName, QString());

        // Only the closing question, without a beep.
        QCOMPARE(f.fake.messages.events, QStringList{"box:"});
        QCOMPARE(f.fake.messages.shown[0].text, QString("Do you wish to Set up a Another Course."));
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Question);
        QCOMPARE(f.fake.messages.shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(f.window->result(), int(QDialog::Accepted));

        // The course in memory is the file just written; the commands wait for it to be opened.
        core::CourseState read;
        QVERIFY(core::LoadCourseFile(f.path("tarn.crs").toStdString(), read).ok);
        // State holds exactly what a fresh load of tarn.crs gives, so the earlier course with its
        // 12 games is gone.
        QVERIFY(f.state.course == read);
        // After the write, the course and stats commands are off while Last20_cmd stays on.
        QVERIFY(!f.courseCommandsEnabled());
        QVERIFY(!f.main.action("Gen_stats")->isEnabled());
        QVERIFY(!f.main.button("SSCommand9")->isEnabled());
        QVERIFY(f.main.action("Last20_cmd")->isEnabled());
    }

    // Pasting goes around the keys; the boxes hold their range all the same, so the file
    // written is the one the typed values make.
    void pastedValuesKeepTheRangeOfTheKeys() {
        Setup f;
        f.fake.clock.setDate(1996, 3, 5);
        f.fillAll();
        // Pastes through the clipboard over the whole selection, which goes around the key filter.
        auto paste = [&](const QString& box, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            f.box(box)->selectAll();
            f.box(box)->paste();
        };
        // Each pasted value is out of range or malformed, so the box keeps the value fillAll set;
        // for example 7e1 in the rating box leaves 70.8.
        const struct {
            QString box;
            const char* pasted;
            const char* kept;
        } cases[] = {
            {ParBox(1), "2", "4"},        {ParBox(10), "10", "4"},     {YardsBox(1), "-50", "385"},
            {YardsBox(2), "1000", "512"}, {HandicapBox(1), "19", "7"}, {"Text4", "-71", "70.8"},
            {"Text4", "7e1", "70.8"},
        };
        for (const auto& c : cases) {
            paste(c.box, c.pasted);
            QCOMPARE(f.box(c.box)->text(), QString(c.kept));
        }
        // A valid paste is taken, showing the cases above were refused for their values; 4 is then
        // pasted back so the file matches the fixture.
        paste(ParBox(1), "5");
        QCOMPARE(f.box(ParBox(1))->text(), QString("5"));
        paste(ParBox(1), "4");

        f.fake.fileDialogs.answer(f.path("tarn.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        f.click("Command1");
        QCOMPARE(ReadAll(f.path("tarn.crs")), FixtureBytes("new_course.crs"));
    }

    void yesSetsUpAnotherCourse() {
        Setup f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.fillAll();
        f.box("Text3")->setFocus();
        // Leaving Text3, hole 1's yardage box, fills the sums before Save.
        f.box("Text1")->setFocus(); // leaves a yardage box: the sums show
        QVERIFY(!f.text("Label23").isEmpty());
        f.fake.fileDialogs.answer(f.path("first.crs"));
        // Yes at the closing question keeps the dialog open and clears it for another course.
        f.fake.messages.answer(MessageAnswer::Yes);
        // Focus starts in the last handicap box so the test can see the reset moves it back to
        // Text1.
        f.box("Text60")->setFocus();
        f.click("Command1");
        QVERIFY(f.window->isVisible());
        // Header boxes plus the first and last box of each hole row must be empty after the reset.
        for (int n : {1, 2, 4, 14, 3, 5, 23, 41, 43, 60})
            QCOMPARE(f.box(QString("Text%1").arg(n))->text(), QString());
        QCOMPARE(f.window->findChild<QComboBox*>("Combo1")->currentText(), QString());
        for (const char* label : {"Label21", "Label22", "Label23", "Label24"})
            QCOMPARE(f.text(label), QString());
        QVERIFY(f.box("Text1")->hasFocus());

        // The second course is taken from its boxes alone.
        f.type("Text1", "Bob");
        f.fillHoles();
        f.type("Text4", "69");
        f.type("Text14", "118");
        f.fake.fileDialogs.answer(f.path("second.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        f.click("Command1");
        QList<QByteArray> lines = Lines(ReadAll(f.path("second.crs")));
        QCOMPARE(lines.size(), 69);
        QCOMPARE(lines[1], QByteArray("\"Bob\",\"N/A\",\"Standard\",69,118,14"));
        // State now names the second file: the second Save replaced the first course in memory.
        QCOMPARE(f.state.course.CourseFileName, f.path("second.crs").toStdString());
    }

    void everyHoleMustBeFilledIn_data() {
        QTest::addColumn<QString>("emptyBox");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("title");
        // One row per category, each clearing a different box: a middle par, the first yardage and
        // the last handicap.
        QTest::newRow("par") << ParBox(14) << "Missing Hole Par information. You must fill in"
                             << "Hole Par Error!";
        QTest::newRow("yards") << YardsBox(1) << "Missing yardage information. You must fill in"
                               << "Yardage Error!";
        QTest::newRow("handicap") << HandicapBox(18)
                                  << "Missing Hole Handicap information. You must fill in"
                                  << "Hole Handicap Error!";
    }

    void everyHoleMustBeFilledIn() {
        QFETCH(QString, emptyBox);
        QFETCH(QString, missing);
        QFETCH(QString, title);
        Setup f;
        f.fillAll();
        f.box(emptyBox)->clear();
        f.click("Command1");
        // A beep, then a critical box whose title names the category; Save stops before the file
        // dialog and the result stays 0.
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:" + title}));
        QCOMPARE(f.fake.messages.shown[0].text,
                 "Unable to create a course file.\r\n\r\n" + missing +
                     " the specifications for ALL holes before continuing.\r\n\r\n"
                     "This information can be found on your scorecard.");
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
        QVERIFY(f.fake.fileDialogs.asked.empty());
        QCOMPARE(f.window->result(), 0);
    }

    void missingRatingsTakeDefaultsAfterYes() {
        Setup f;
        f.fillAll();
        f.box("Text4")->clear();
        f.box("Text14")->clear();
        // Answers are used in queued order: Yes continues with defaults, No answers the closing
        // question.
        f.fake.messages.answer(MessageAnswer::Yes);
        f.fake.messages.answer(MessageAnswer::No);
        f.fake.fileDialogs.answer(f.path("defaults.crs"));
        f.click("Command1");
        QCOMPARE(f.fake.messages.events,
                 (QStringList{"beep", "box:Course or slope rating missing!", "box:"}));
        const auto& question = f.fake.messages.shown[0];
        QCOMPARE(question.text,
                 QString("You have not specified a course and/or slope rating.\r\n\r\n"
                         "This information can be obtained from the scorecard or Golf "
                         "Professional.\r\n\r\n"
                         "Defaults will be used for Incorrect or missing ratings. This could "
                         "make your handicap\r\nstatistics inaccurate.\r\n\r\n"
                         "Do you wish to Continue?"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        // With both ratings missing the file gets 72 for the rating and 113 for the slope.
        QCOMPARE(Lines(ReadAll(f.path("defaults.crs")))[1],
                 QByteArray("\"Ann Example\",\"Tarn Hill Golf Club\",\"White\",72,113,14"));
    }

    void noAtTheRatingsQuestionWritesNothing() {
        Setup f;
        f.fillAll();
        f.box("Text14")->clear();
        // A missing slope alone is enough to ask; No stops before the file dialog, writes nothing
        // and leaves the course commands enabled.
        f.fake.messages.answer(MessageAnswer::No);
        f.fake.fileDialogs.answer(f.path("never.crs"));
        f.click("Command1");
        QCOMPARE(f.fake.messages.shown.size(), size_t(1));
        QVERIFY(f.fake.fileDialogs.asked.empty());
        QVERIFY(!QFile::exists(f.path("never.crs")));
        QVERIFY(f.courseCommandsEnabled());
    }

    void slopesFromEightyToOneHundredFifty_data() {
        QTest::addColumn<QString>("slope");
        QTest::addColumn<bool>("accepted");
        // 80 and 150 are the ends the message names; 79 and 151 lie just outside them.
        QTest::newRow("79") << "79" << false;
        QTest::newRow("80") << "80" << true;
        QTest::newRow("150") << "150" << true;
        QTest::newRow("151") << "151" << false;
    }

    void slopesFromEightyToOneHundredFifty() {
        QFETCH(QString, slope);
        QFETCH(bool, accepted);
        Setup f;
        f.fillAll();
        f.type("Text14", slope);
        f.fake.fileDialogs.answer(f.path("slope.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        f.click("Command1");
        if (accepted) {
            // An accepted slope appears unchanged as the fifth field of line two.
            QCOMPARE(Lines(ReadAll(f.path("slope.crs")))[1],
                     "\"Ann Example\",\"Tarn Hill Golf Club\",\"White\",70.8," + slope.toUtf8() +
                         ",14");
        } else {
            QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Incorect Slope Rating"}));
            QCOMPARE(f.fake.messages.shown[0].text,
                     QString("Slope rating Invalid. Must be between 80 and 150"));
            QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
            QVERIFY(f.fake.fileDialogs.asked.empty());
        }
    }

    void aCancelledDialogIsSilent() {
        Setup f;
        core::CourseState open;
        open.CourseFileName = "/somewhere/open.crs";
        open.PlayerName = "Open";
        f.state.course = open;
        f.fillAll();
        // No file name, as when the save dialog is cancelled: nothing shown, the folder stays
        // empty and state is unchanged.
        f.fake.fileDialogs.answer(std::nullopt);
        f.click("Command1");
        QCOMPARE(f.fake.fileDialogs.asked.size(), size_t(1));
        QVERIFY(f.fake.messages.shown.empty());
        QVERIFY(f.folder.isValid() && QDir(f.folder.path()).isEmpty());
        QVERIFY(f.state.course == open);
        QVERIFY(f.courseCommandsEnabled());
    }

    void aFolderThatRefusesTheFileIsReported() {
        Setup f;
        core::CourseState open;
        open.CourseFileName = "/somewhere/open.crs";
        open.GamesRecorded = 3;
        f.state.course = open;
        f.fillAll();
        f.fake.fileDialogs.answer(f.path("refused.crs"));
        {
            // The folder refuses new files only for the lifetime of this scope.
            testing_support::ReadOnlyFolder readOnly(f.folder.path().toStdString());
            f.click("Command1");
        }
        QCOMPARE(f.fake.messages.events, (QStringList{"beep", "box:Course File Error"}));
        // The message names both the refused file and its folder.
        QCOMPARE(f.fake.messages.shown[0].text,
                 "Unable to save the new course file.\r\n\r\n" + f.path("refused.crs") +
                     " could not be written: the folder " + f.folder.path() +
                     " does not allow new files, and saving "
                     "needs one.");
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Critical);
        QVERIFY(!QFile::exists(f.path("refused.crs")));
        QVERIFY(f.state.course == open);
        QVERIFY(f.courseCommandsEnabled());
        QVERIFY(f.window->result() != QDialog::Accepted);
    }

    void cancelLeavesTheOpenCourseAsItWas() {
        Setup f;
        core::CourseState open;
        open.CourseFileName = "/somewhere/open.crs";
        open.PlayerName = "Open";
        // A hole value the form does not hold, so a cancel that copied the form into state would
        // be caught.
        open.HolePar[1] = 4;
        f.state.course = open;
        f.fillAll();
        f.type("Text5", "3");
        // Cancel rejects the dialog with no message even though boxes were edited.
        f.click("Command2");
        QCOMPARE(f.window->result(), int(QDialog::Rejected));
        QVERIFY(f.state.course == open);
        QVERIFY(f.fake.messages.shown.empty());
    }

    // The main window shows only what is open: a course file just written is not, until
    // it is opened, and the status bar says so.
    void theMainWindowShowsTheNewCourseOnceItIsOpened() {
        Setup f;
        QVERIFY(
            f.main.openCourseFile(QString(TARNWICK_FIXTURES) + "/stats/four_rounds.crs", false));
        auto summary = [&f] { return f.main.findChild<QLabel*>("CourseSummary")->text(); };
        QVERIFY2(summary().contains("File: four_rounds.crs"), qPrintable(summary()));

        f.fake.fileDialogs.answer(f.path("tarn.crs"));
        f.fake.messages.answer(MessageAnswer::No);
        // Queued before the call below: openNewCourseWindow blocks in the dialog's modal loop, and
        // the zero timer fires inside it, finds the dialog as the active modal widget, fills it
        // and saves.
        QTimer::singleShot(0, [&f] {
            f.typingInto = QApplication::activeModalWidget();
            QVERIFY(f.typingInto && f.typingInto->objectName() == "setup2");
            f.fillAll();
            f.click("Command1");
        });
        f.main.openNewCourseWindow();
        QVERIFY(QFile::exists(f.path("tarn.crs")));
        // The summary is empty because the written file is not open yet, and the status bar says
        // to open it.
        QCOMPARE(summary(), QString());
        QCOMPARE(f.main.statusBar()->currentMessage(),
                 QString("Course file tarn.crs created. Open it with \"Open Course\" to enter "
                         "rounds."));

        // Opening the written file fills the summary with its name and course.
        QVERIFY(f.main.openCourseFile(f.path("tarn.crs"), false));
        QVERIFY2(summary().contains("File: tarn.crs"), qPrintable(summary()));
        QVERIFY2(summary().contains("Course: Tarn Hill Golf Club"), qPrintable(summary()));
    }

    void help() {
        Setup f;
        f.click("Command3");
        QCOMPARE(f.fake.messages.events, QStringList{"box:How to Enter Scorecard Data"});
        QCOMPARE(f.fake.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(f.fake.messages.shown[0].text,
                 QString("Enter the par, yards & hole handicap as found on your scorecard. "
                         "Press the TAB key between entries. The program will cycle through "
                         "each category completely before moving on to the next.\r\n\r\n"
                         "The hole handicap is the difficulty rating of the hole. Nearly all "
                         "golf courses allocate the odd numbers in the order of difficulty to "
                         "the Front 9 and the even numbers to the Back 9.\r\n"
                         "The hole handicap is most often used in match play events."));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need.
QTEST_MAIN(NewCourseWindowTest)
#include "new_course_window_test.moc"
