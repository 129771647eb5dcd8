/*
 * Qt Test suite that drives the handicap window through its named child widgets as a user would:
 * it types into line edits, clicks buttons and radio buttons, then checks the window's captions
 * and grid cells, the shared AppState, the handicap file on disk, and the message boxes and
 * printed documents the FakePlatform records. Each test builds its own Setup, which writes a new
 * handicap file into a temporary folder and builds an AppContext over that state and platform.
 * Enter types a round in the order the window needs: date, validateEntryDate, score, rating,
 * slope, then the optional tournament gross, before clicking save. Modal openings are tested with
 * a zero-delay timer whose handler runs inside the modal loop, works the window and closes it.
 */
#include "core/base/day_number.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "platform/picture_box.h"
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "support/read_only_folder.h"
#include "ui/app/main_window.h"
#include "ui/handicap/handicap_window.h"
#include "ui/handicap/open_handicap_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>

using testing_support::FakePlatform;

namespace {

// A player with a new handicap file in a temporary folder.
struct Setup {
    // Members are built in declaration order (dir, fake, state, context), so the temporary folder
    // and state already exist when this body fills in the player and writes the file.
    explicit Setup(int homeSlope = 125) {
        state.handicap.HandicapPlayerName = "Pat Golfer";
        state.handicap.HomeSlope = homeSlope;
        // The file lives inside dir, so QTemporaryDir removes it when the Setup goes out of scope.
        state.handicap.HandicapFileName = dir.filePath("pat.hcp").toStdString();
        QFile file(path());
        // The QFile closes when it leaves scope at the end of the constructor, so the text is on
        // disk before any window or loader reads it.
        file.open(QIODevice::WriteOnly);
        file.write(core::NewHandicapFileText("Pat Golfer", homeSlope).c_str());
    }
    // path() reads the name back from state rather than storing it, so it follows any later change
    // to HandicapFileName.
    QString path() const { return QString::fromStdString(state.handicap.HandicapFileName); }
    // Returns the raw bytes so tests can check that a refused or failed save left the file byte
    // for byte unchanged.
    QByteArray fileContent() const {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir dir;
    FakePlatform fake;
    core::AppState state;
    // Declared last so that state and fake are constructed before it is initialised from them.
    ui::AppContext context{state, fake.platform, nullptr};
};

// Builds one saved round with both adjusted-score fields equal and a fixed rating and slope; it
// seeds a journal in the changed-file test.
core::SavedHandicapRound Played(int year, int month, int day, int score) {
    core::SavedHandicapRound r;
    r.date = core::DayNumberFromDate(year, month, day);
    r.adjustedScore = r.whsAdjustedScore = score;
    r.courseRating = 72;
    r.slopeRating = 113;
    return r;
}

// Widgets are found by object name among all descendants, including the cells inside the grid
// picture box, so these names are part of what the tests check.
QLineEdit* Box(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name);
}
QString Caption(QWidget& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}
platform::ThreeDButton* Button(QWidget& w, const char* name) {
    return w.findChild<platform::ThreeDButton*>(name);
}

// Clearing first and then sending real key clicks makes the box's edit handlers run for each
// keystroke, which is how the entry state is updated in entryBoxesKeepTheirRoundedValues.
void Type(QWidget& w, const char* name, const QString& text) {
    QLineEdit* box = Box(w, name);
    box->clear();
    QTest::keyClicks(box, text);
}

// One round as typed into the boxes; tournament and gross default to an ordinary round with no
// gross score.
struct Entry {
    Entry(QString d, QString s, QString r, QString sl, bool t = false, QString g = {})
        : date(d), score(s), rating(r), slope(sl), tournament(t), gross(g) {}
    QString date;
    QString score;
    QString rating;
    QString slope;
    bool tournament = false;
    QString gross;
};

// Types one round as the user does and clicks "Save Differential".
void Enter(ui::HandicapWindow& w, const Entry& e) {
    // After a successful save SSCommand5 stays disabled until SSCommand4 clears the entry, so this
    // lets Enter be called for round after round; after a refused save it is still enabled and the
    // boxes are simply retyped.
    if (!Button(w, "SSCommand5")->isEnabled())
        Button(w, "SSCommand4")->click();
    Type(w, "Text1", e.date);
    // Typing alone does not commit the date; only validation or a tab-style focus-out does, as
    // dateIsCheckedWhenTheBoxLosesTheFocus shows.
    w.validateEntryDate();
    Type(w, "Text2", e.score);
    Type(w, "Text3", e.rating);
    Type(w, "Text4", e.slope);
    if (e.tournament) {
        // The gross box is hidden until Option2 is chosen, so the radio button is clicked before
        // Text5 is typed.
        w.findChild<QRadioButton*>("Option2")->click();
        Type(w, "Text5", e.gross);
    }
    Button(w, "SSCommand5")->click();
}

// Flattens each printed line to plain text, dropping bold and font size, which printedReport
// checks separately through the spans.
QStringList Lines(const core::PrintDocument& doc) {
    QStringList lines;
    for (const core::PrintLine& line : doc.lines())
        lines << QString::fromStdString(core::PrintDocument::plainLine(line));
    return lines;
}

// A printed line with texts at 1-based columns.
QString At(const std::map<int, QString>& texts) {
    // std::map iterates columns in ascending order, so each text is placed after padding the line
    // so far to column - 1 characters.
    QString line;
    for (const auto& [column, text] : texts)
        line = line.leftJustified(column - 1, ' ') + text;
    return line;
}

// Column 3 of a grid row is the slope differential cell; tournamentRounds expects its background
// white for tournament rounds and grey for ordinary ones.
QColor SlopeCellColour(ui::HandicapWindow& w, int row) {
    return w.cell(row, 3)->palette().color(QPalette::Window);
}

} // namespace

class HandicapWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheCurrentState() {
        Setup s;
        ui::HandicapWindow w(s.context);
        QCOMPARE(w.objectName(), QString("Form4"));
        // The title keeps two spaces after the dash before the file path.
        QCOMPARE(w.windowTitle(), "Handicap Information -  " + s.path());
        // With no entry date in state the box shows the FakePlatform clock's today, 03/05/1996 in
        // these tests.
        QCOMPARE(Box(w, "Text1")->text(), QString("03/05/1996")); // no date yet: today
        QVERIFY(w.findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(!w.findChild<QRadioButton*>("Option2")->isChecked());
        QVERIFY(Box(w, "Text5")->isHidden());
        QVERIFY(w.findChild<QLabel*>("Label83")->isHidden());
        QCOMPARE(Caption(w, "Label1"), QString(" 0"));
        QCOMPARE(Caption(w, "Label87"), QString("0.0"));
        QCOMPARE(Caption(w, "Label88"), QString(" 0"));
        QCOMPARE(Caption(w, "Label90"), QString("Home Course           Handicap"));
        QVERIFY(Button(w, "SSCommand5")->isEnabled());
        QVERIFY(Button(w, "SSCommand4")->isEnabled());
        // Grid cells are labels 3..82: rows 1..10 on the left, 11..20 on the right.
        QCOMPARE(w.cell(1, 0)->objectName(), QString("Label3"));
        // Cell names follow Label(3 + (row - 1) x 4 + column): row 10, column 3 is 3 + 36 + 3 =
        // 42, and row 20, column 3 is 3 + 76 + 3 = 82.
        QCOMPARE(w.cell(10, 3)->objectName(), QString("Label42"));
        QCOMPARE(w.cell(11, 0)->objectName(), QString("Label43"));
        QCOMPARE(w.cell(20, 3)->objectName(), QString("Label82"));
        // Rows 11 to 20 form a second block placed to the right of rows 1 to 10.
        QVERIFY(w.cell(11, 0)->x() > w.cell(10, 3)->x());
        for (int row = 1; row <= 20; ++row)
            for (int column = 0; column < 4; ++column)
                QVERIFY(w.cell(row, column)->text().isEmpty());
        QCOMPARE(w.findChild<QLabel*>("Label84")->palette().color(QPalette::Window),
                 QColor(255, 255, 255));

        // A second window built after the state changes shows the new date, so the box is filled
        // from state when the window is constructed.
        s.state.entry.EntryDate = core::DayNumberFromDate(1997, 6, 14);
        ui::HandicapWindow again(s.context);
        QCOMPARE(Box(again, "Text1")->text(), QString("06/14/1997"));
    }

    void gridCellsHaveThreeDBorders() {
        Setup s;
        ui::HandicapWindow w(s.context);
        auto* grid = w.findChild<platform::PictureBox*>("Picture1");
        QVERIFY(grid);
        for (int row : {1, 10, 11, 20}) {
            QLabel* cell = w.cell(row, 2);
            QCOMPARE(cell->parentWidget(), grid);
            // The borders are drawn into the picture box's image one pixel outside each cell;
            // QRect::bottom() is the last row inside, so bottom() + 1 is the first row below.
            QRect r = cell->geometry();
            // Dark above the cell, light below it, kept in the picture box's image.
            QCOMPARE(grid->image().pixelColor(r.center().x(), r.top() - 1), QColor(128, 128, 128));
            QCOMPARE(grid->image().pixelColor(r.center().x(), r.bottom() + 1),
                     QColor(255, 255, 255));
        }
    }

    // Whatever moves the cells once the window is up (the WHS line growing after a round,
    // a larger font), the borders follow them and never run through a cell's text.
    void theBordersFollowTheCellsAndLeaveThemClear() {
        // Runs once at the default font and once at 1.5 times its size, so cells move and grow
        // after the window is shown.
        for (double scale : {1.0, 1.5}) {
            const QFont defaultFont = QApplication::font();
            QFont font = defaultFont;
            font.setPointSizeF(font.pointSizeF() * scale);
            QApplication::setFont(font);
            Setup s;
            ui::HandicapWindow w(s.context);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Six saves lay out the grid again after the window is up; day numbers are zero-padded
            // to two digits.
            for (int day = 1; day <= 6; ++day)
                Enter(w, {QString("04/%1/1996").arg(day, 2, 10, QChar('0')), "85", "70.1", "121"});
            // Pending layout and paint events are processed before the image is read, so the
            // borders reflect the final cell positions.
            QCoreApplication::processEvents();
            auto* grid = w.findChild<platform::PictureBox*>("Picture1");
            for (int row = 1; row <= 20; ++row) {
                for (int column = 0; column < 4; ++column) {
                    const QRect r = w.cell(row, column)->geometry();
                    const QString where =
                        QString("row %1 column %2 at %3").arg(row).arg(column).arg(scale);
                    QVERIFY2(grid->image().pixelColor(r.center().x(), r.top() - 1) ==
                                 QColor(128, 128, 128),
                             qPrintable(where));
                    // Every pixel under a cell must be fully transparent in the grid image,
                    // meaning no border line was drawn through the cell's text.
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            if (grid->image().pixelColor(x, y).alpha() != 0)
                                QFAIL(qPrintable(QString("a line through the %1").arg(where)));
                }
            }
            // The application font is global, so it is put back before the next scale and the next
            // test.
            QApplication::setFont(defaultFont);
        }
    }

    void rangeChecks_data() {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("slope");
        // An empty title marks an accepted round; the message column then holds the score expected
        // in LastAdjustedScore.
        QTest::addColumn<QString>("title");   // empty: accepted
        QTest::addColumn<QString>("message"); // or the stored score
        QTest::addColumn<QString>("emptied");
        // The expected messages keep two spaces before the number.
        QTest::newRow("score 0") << "0"
                                 << "72"
                                 << "113"
                                 << "Invalid Score"
                                 << "Your score of  0 is outside the scope of this program. "
                                    "Please verify!"
                                 << "Text2";
        QTest::newRow("score 200") << "200"
                                   << "72"
                                   << "113"
                                   << "Invalid Score"
                                   << "Your score of  200 is outside the scope of this program. "
                                      "Please verify!"
                                   << "Text2";
        // 0.5 is stored as 0, so it is refused as a zero score.
        QTest::newRow("score 0.5 is 0") << "0.5"
                                        << "72"
                                        << "113"
                                        << "Invalid Score"
                                        << "Your score of  0 is outside the scope of this "
                                           "program. Please verify!"
                                        << "Text2";
        QTest::newRow("rating 50") << "85"
                                   << "50"
                                   << "113"
                                   << "Invalid Rating"
                                   << "The Rating of  50 is invalid. Please verify!"
                                   << "Text3";
        QTest::newRow("rating 100") << "85"
                                    << "100"
                                    << "113"
                                    << "Invalid Rating"
                                    << "The Rating of  100 is invalid. Please verify!"
                                    << "Text3";
        QTest::newRow("slope 79") << "85"
                                  << "72"
                                  << "79"
                                  << "Invalid slope"
                                  << "The Slope Rating of  79 is invalid. Please verify!"
                                  << "Text4";
        QTest::newRow("slope 151") << "85"
                                   << "72"
                                   << "151"
                                   << "Invalid slope"
                                   << "The Slope Rating of  151 is invalid. Please verify!"
                                   << "Text4";
        // All three values are out of range but only the score is reported, so the checks run
        // score, rating, slope and stop at the first failure.
        QTest::newRow("score checked before rating")
            << "250"
            << "40"
            << "200"
            << "Invalid Score"
            << "Your score of  250 is outside the scope of this program. Please verify!"
            << "Text2";
        // 85.7 becomes 85, not 86: the fractional part is dropped.
        QTest::newRow("85.7 stored as 85") << "85.7"
                                           << "72"
                                           << "113"
                                           << ""
                                           << "85"
                                           << "";
        // Together with the rows above, these mark the accepted bounds: scores 1 to 199, ratings
        // up to 99.9, slopes 80 to 150.
        QTest::newRow("slope 150") << "85"
                                   << "72"
                                   << "150"
                                   << ""
                                   << "85"
                                   << "";
        QTest::newRow("score 199, rating 99.9") << "199"
                                                << "99.9"
                                                << "80"
                                                << ""
                                                << "199"
                                                << "";
    }

    void rangeChecks() {
        QFETCH(QString, score);
        QFETCH(QString, rating);
        QFETCH(QString, slope);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, emptied);
        Setup s;
        QByteArray before = s.fileContent();
        ui::HandicapWindow w(s.context);
        w.show();
        // Waiting for an active window is needed because a refused save must move keyboard focus
        // to the emptied box, which is checked below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Enter(w, {"04/08/1996", score, rating, slope});
        if (title.isEmpty()) {
            QVERIFY(s.fake.messages.shown.empty());
            QCOMPARE(s.state.handicap.RoundCount, 1);
            QCOMPARE(QString::number(s.state.handicap.LastAdjustedScore[1]), message);
            // The pre-slope differential is the stored score minus the rating: for 85.7 at 72 it
            // is 85 - 72 = 13.
            QCOMPARE(s.state.handicap.PreSlopeDifferential[1],
                     message.toFloat() - rating.toFloat());
            QVERIFY(!Button(w, "SSCommand5")->isEnabled());
            QVERIFY(Button(w, "SSCommand4")->isEnabled());
            return;
        }
        // Each refusal sounds a beep before its message box.
        QCOMPARE(s.fake.messages.events, (QStringList{"beep", "box:" + title}));
        QCOMPARE(s.fake.messages.shown[0].text, message);
        QCOMPARE(s.fake.messages.shown[0].buttons, platform::MessageButtons::Ok);
        QVERIFY(Box(w, emptied.toLatin1())->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), Box(w, emptied.toLatin1()));
        QCOMPARE(s.state.handicap.RoundCount, 0);
        QCOMPARE(s.fileContent(), before);
        // A refused save leaves both commands as they were.
        QVERIFY(Button(w, "SSCommand5")->isEnabled());
        QVERIFY(Button(w, "SSCommand4")->isEnabled());
    }

    void missingRatingsAskAndUseDefaults() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // The queued No answers the first question, so that save is abandoned and nothing is
        // counted.
        s.fake.messages.answer(platform::MessageAnswer::No);
        Enter(w, {"04/08/1996", "85", "", "125"});
        QCOMPARE(s.fake.messages.events,
                 (QStringList{"beep", "box:Course or slope rating missing!"}));
        const auto& asked = s.fake.messages.shown[0];
        QCOMPARE(asked.icon, platform::MessageIcon::Question);
        QCOMPARE(asked.buttons, platform::MessageButtons::YesNo);
        QVERIFY(asked.text.startsWith("You have not specified a course and/or slope rating."));
        QVERIFY(asked.text.endsWith("\r\n\r\nDo you wish to Continue?"));
        QCOMPARE(s.state.handicap.RoundCount, 0);

        // Yes: the empty rating is 72, the typed slope is kept.
        Button(w, "SSCommand5")->click();
        QCOMPARE(s.state.handicap.RoundCount, 1);
        // 85 - 72 = 13, with the empty rating taken as 72.
        QCOMPARE(s.state.handicap.PreSlopeDifferential[1], 13.0f);
        QCOMPARE(s.state.handicap.SlopeDifferential[1], 11.7f); // 13 x 113 / 125 = 11.752

        // Both empty: 72 and 113.
        Enter(w, {"04/09/1996", "90", "", ""});
        // Three questions so far: one for each save attempted with a missing value, including the
        // repeated click.
        QCOMPARE(s.fake.messages.shown.size(), size_t(3));
        QCOMPARE(s.state.handicap.PreSlopeDifferential[1], 18.0f);
        // With slope 113 the slope differential equals the pre-slope one: 18 x 113 / 113 = 18.
        QCOMPARE(s.state.handicap.SlopeDifferential[1], 18.0f);

        // A rating typed, the slope missing: 70.5 and 113.
        Enter(w, {"04/10/1996", "90", "70.5", ""});
        // 90 - 70.5 = 19.5, and the missing slope of 113 leaves it unchanged.
        QCOMPARE(s.state.handicap.PreSlopeDifferential[1], 19.5f);
        QCOMPARE(s.state.handicap.SlopeDifferential[1], 19.5f);
    }

    void entryBoxesKeepTheirRoundedValues() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Type(w, "Text2", "85.7");
        Type(w, "Text3", "72.35");
        Type(w, "Text4", "121.04");
        // The state follows the boxes as they are typed: the score keeps 85.7, while the rating
        // and slope are rounded to one decimal (72.35 to 72.4, 121.04 to 121.0).
        QCOMPARE(s.state.entry.EntryAdjustedScore, 85.7f);
        QCOMPARE(s.state.entry.EntryCourseRating, 72.4f);
        QCOMPARE(s.state.entry.EntrySlopeRating, 121.0f);
        Box(w, "Text3")->clear();
        // Emptying the rating box sets the entry rating to 0.
        QCOMPARE(s.state.entry.EntryCourseRating, 0.0f);
    }

    void dateBox() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Type(w, "Text1", "02/31/1997");
        w.validateEntryDate();
        // An impossible day rolls over: February 1997 has 28 days, so 02/31 is 3 days past its
        // end, March 3.
        QCOMPARE(s.state.entry.EntryDate, core::DayNumberFromDate(1997, 3, 3));
        QCOMPARE(Box(w, "Text1")->text(), QString("02/31/1997")); // not rewritten
        QVERIFY(s.fake.messages.shown.empty());

        Type(w, "Text1", "13/01/1997");
        w.validateEntryDate();
        QCOMPARE(s.fake.messages.events, (QStringList{"beep", "box:Invalid Date"}));
        QCOMPARE(s.fake.messages.shown[0].text,
                 QString("13/01/1997 is not a valid Date. Should be in the form  mm/dd/yyyy"));
        QCOMPARE(s.fake.messages.shown[0].buttons, platform::MessageButtons::Ok);
        // A refused date leaves the entry date at its last accepted value.
        QCOMPARE(s.state.entry.EntryDate, core::DayNumberFromDate(1997, 3, 3));
        QCOMPARE(Box(w, "Text1")->text(), QString("13/01/1997"));

        // Saving while the box holds a refused date stores nothing under the old date.
        Type(w, "Text2", "85");
        Type(w, "Text3", "72");
        Type(w, "Text4", "113");
        // The box still holds the refused month-13 date, so the save is refused as well, without a
        // further message.
        Button(w, "SSCommand5")->click();
        QCOMPARE(s.state.handicap.RoundCount, 0);

        // Six characters: today, silently.
        Type(w, "Text1", "1/1/97");
        w.validateEntryDate();
        QCOMPARE(s.state.entry.EntryDate, s.fake.clock.today());
        // A six-character entry sets today's date and shows no message; the one message is still
        // the earlier one.
        QCOMPARE(s.fake.messages.shown.size(), size_t(1));
    }

    void dateIsCheckedWhenTheBoxLosesTheFocus() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Type(w, "Text1", "07/04/1996");
        // Focus leaving for another window does not validate the date; the entry date stays 0,
        // meaning none.
        QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(Box(w, "Text1"), &toOtherWindow);
        QCOMPARE(s.state.entry.EntryDate, 0.0);
        QFocusEvent toNextBox(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Box(w, "Text1"), &toNextBox);
        QCOMPARE(s.state.entry.EntryDate, core::DayNumberFromDate(1996, 7, 4));
    }

    // Command4 moves the entry date one day forward and Command5 one day back.
    void plusAndMinusMoveTheEntryDate() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // Nothing entered yet: from today, the date the box shows.
        w.findChild<QPushButton*>("Command4")->click();
        // From no date, + starts at today, 03/05/1996, and gives 03/06/1996.
        QCOMPARE(s.state.entry.EntryDate, s.fake.clock.today() + 1);
        QCOMPARE(Box(w, "Text1")->text(), QString("03/06/1996"));
        // From the entry date, not from the text in the box.
        s.state.entry.EntryDate = core::DayNumberFromDate(1996, 12, 31);
        Box(w, "Text1")->setText("05/05/1995");
        w.findChild<QPushButton*>("Command4")->click();
        // Stepping uses the stored entry date, 12/31/1996, and crosses into the new year; the
        // stale box text is replaced.
        QCOMPARE(Box(w, "Text1")->text(), QString("01/01/1997"));
        w.findChild<QPushButton*>("Command5")->click();
        w.findChild<QPushButton*>("Command5")->click();
        QCOMPARE(Box(w, "Text1")->text(), QString("12/30/1996"));
        QCOMPARE(s.state.entry.EntryDate, core::DayNumberFromDate(1996, 12, 30));
    }

    void aRoundIsNeverSavedWithoutADate() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // The date box was never left: the date it shows is used.
        Type(w, "Text2", "85");
        Type(w, "Text3", "72");
        Type(w, "Text4", "113");
        Button(w, "SSCommand5")->click();
        // The round is stored under the date the box shows, and that date also becomes the entry
        // date.
        QCOMPARE(s.state.handicap.LastScoreDate[1], s.fake.clock.today());
        QCOMPARE(s.state.entry.EntryDate, s.fake.clock.today());
    }

    void gridAfterSavesAndAfterReopening() {
        Setup s;
        // Held in a unique_ptr so the loop can replace it with a freshly constructed window on the
        // same state.
        auto w = std::make_unique<ui::HandicapWindow>(s.context);
        const Entry rounds[] = {
            {"04/01/1996", "90", "72", "113"}, {"04/02/1996", "85", "70.5", "125"},
            {"04/03/1996", "80", "72", "130"}, {"04/04/1996", "95", "72", "113"},
            {"04/05/1996", "88", "72", "113"}, {"04/06/1996", "70", "72.3", "113"},
        };
        for (int n = 1; n <= 6; ++n) {
            Enter(*w, rounds[n - 1]);
            QCOMPARE(s.state.handicap.RoundCount, n);
            // The newest round is always in row 1 and the first one moves down to row n.
            QCOMPARE(w->cell(1, 0)->text(), rounds[n - 1].date);
            QCOMPARE(w->cell(n, 0)->text(), QString("04/01/1996"));
            QVERIFY(w->cell(n + 1, 0)->text().isEmpty());
            // The file on disk is the state after every save.
            QCOMPARE(s.fileContent(),
                     QByteArray::fromStdString(core::HandicapFileText(s.state.handicap)));
            core::HandicapState reread;
            QVERIFY(core::LoadHandicapFile(s.path().toStdString(), reread).ok);
            QCOMPARE(reread.RoundCount, n);
            QCOMPARE(reread.SlopeDifferential[1], s.state.handicap.SlopeDifferential[1]);
            // Up to four rounds the index, pre-slope handicap and counting captions stay at zero.
            if (n <= 4) {
                QCOMPARE(Caption(*w, "Label87"), QString("0.0"));
                QCOMPARE(Caption(*w, "Label1"), QString(" 0"));
                QCOMPARE(Caption(*w, "Label91"), QString(" 0"));
                QCOMPARE(Caption(*w, "Label92"), QString(" 0"));
                w = std::make_unique<ui::HandicapWindow>(s.context);
                QCOMPARE(Caption(*w, "Label91"), QString(" 0"));
                // A window opened on the same state shows Label92 empty, where the window that
                // saved showed " 0".
                QCOMPARE(Caption(*w, "Label92"), QString(""));
                QCOMPARE(w->cell(n, 0)->text(), QString("04/01/1996"));
            }
        }
        // Six rounds: the two lowest count, -2.3 and 6.95.
        QCOMPARE(Caption(*w, "Label91"), QString(" 2"));
        QCOMPARE(Caption(*w, "Label92"), QString("7.0"));
        QCOMPARE(Caption(*w, "Label87"), QString("2.2"));
        QCOMPARE(Caption(*w, "Label1"), QString(" 3"));
        QCOMPARE(Caption(*w, "Label88"), QString(" 2"));
        const QString expected[][4] = {
            {"04/06/1996", " 70", "-2.3", "-2.3"}, {"04/05/1996", " 88", "16.0", "16.0"},
            {"04/04/1996", " 95", "23.0", "23.0"}, {"04/03/1996", " 80", "8.0", "7.0"},
            {"04/02/1996", " 85", "14.5", "13.1"}, {"04/01/1996", " 90", "18.0", "18.0"},
        };
        // The same check runs on the window that saved the rounds and on a new one, so the grid
        // built after saving matches the grid built when opening.
        auto checkGrid = [&](ui::HandicapWindow& window) {
            for (int row = 1; row <= 6; ++row)
                for (int column = 0; column < 4; ++column)
                    QCOMPARE(window.cell(row, column)->text(), expected[row - 1][column]);
        };
        checkGrid(*w);
        ui::HandicapWindow reopened(s.context);
        checkGrid(reopened);
        QCOMPARE(Caption(reopened, "Label91"), QString(" 2"));
        QCOMPARE(Caption(reopened, "Label92"), QString("7.0"));
    }

    void sameDayRoundsShowTheLaterOneFirst() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Enter(w, {"05/01/1996", "88", "72", "113"});
        Enter(w, {"05/01/1996", "92", "72", "113"});
        // Two rounds on the same date: the one entered later is in the higher row.
        QCOMPARE(w.cell(1, 1)->text(), QString(" 92"));
        QCOMPARE(w.cell(2, 1)->text(), QString(" 88"));
        Enter(w, {"05/02/1996", "85", "72", "113"});
        // A round on a later date goes on top and leaves the two same-day rounds in their order.
        QCOMPARE(w.cell(2, 1)->text(), QString(" 92"));
        QCOMPARE(w.cell(3, 1)->text(), QString(" 88"));
    }

    void tournamentRounds() {
        Setup s;
        ui::HandicapWindow w(s.context);
        // Clearing the entry first leaves the save button enabled for the tournament rounds below.
        Button(w, "SSCommand4")->click();
        w.findChild<QRadioButton*>("Option2")->click();
        QVERIFY(!Box(w, "Text5")->isHidden());
        QVERIFY(!w.findChild<QLabel*>("Label83")->isHidden());
        // "No" hides nothing again; only the choice counts.
        w.findChild<QRadioButton*>("Option1")->click();
        QVERIFY(!Box(w, "Text5")->isHidden());

        // A tournament round with a gross score of 85.
        Enter(w, {"04/01/1996", "85", "72.3", "113", true, "85"});
        QCOMPARE(s.state.handicap.TournamentDifferential[1], 12.6f);
        QCOMPARE(SlopeCellColour(w, 1), QColor(255, 255, 255));
        Enter(w, {"04/02/1996", "85", "72.3", "113", true, ""}); // no gross: the adjusted score
        QCOMPARE(s.state.handicap.TournamentDifferential[1], 12.7f);
        Enter(w, {"04/03/1996", "85", "72.3", "113", true, "91.9"});
        QCOMPARE(s.state.handicap.TournamentDifferential[1], 18.6f); // 91 - 72.3
        Enter(w, {"04/04/1996", "85", "72.3", "113"});
        // An ordinary round stores a tournament differential of 0.
        QCOMPARE(s.state.handicap.TournamentDifferential[1], 0.0f);
        QCOMPARE(SlopeCellColour(w, 1), QColor(192, 192, 192));
        for (int row = 2; row <= 4; ++row)
            QCOMPARE(SlopeCellColour(w, row), QColor(255, 255, 255));
        QVERIFY(Box(w, "Text5")->isHidden()); // "Next Differential" hid it
    }

    void nextDifferentialClearsTheEntry() {
        Setup s;
        ui::HandicapWindow w(s.context);
        Enter(w, {"04/01/1996", "85", "72", "113", true, "87"});
        QVERIFY(!Button(w, "SSCommand5")->isEnabled());
        // Garbage in the date box is not kept: clearing the entry shows the last entry date again.
        Box(w, "Text1")->setText("garbage");
        Button(w, "SSCommand4")->click();
        QCOMPARE(Box(w, "Text1")->text(), QString("04/01/1996"));
        for (const char* name : {"Text2", "Text3", "Text4", "Text5"})
            QVERIFY2(Box(w, name)->text().isEmpty(), name);
        QVERIFY(w.findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(Box(w, "Text5")->isHidden());
        QVERIFY(Button(w, "SSCommand5")->isEnabled());
        // Clearing swaps the two commands: save becomes enabled and "Next Differential" disabled
        // until the next save.
        QVERIFY(!Button(w, "SSCommand4")->isEnabled());
    }

    void homeSlopeZero() {
        Setup s(0);
        ui::HandicapWindow w(s.context);
        // A home slope of 0 gives no home course handicap: N/A before any round, an empty caption
        // once a round is saved, and N/A in the printed report.
        QCOMPARE(Caption(w, "Label88"), QString("N/A"));
        Enter(w, {"04/01/1996", "85", "72", "113"});
        QCOMPARE(Caption(w, "Label88"), QString(""));
        Button(w, "SSCommand3")->click();
        QVERIFY(Lines(s.fake.printer.documents.at(0))
                    .contains(At({{10, "Home Course Handicap:  N/A"}})));
    }

    void plusOneHandicapFromAFile() {
        Setup s(0);
        // Saves go to a copy of the file.
        QFile::remove(s.path());
        // The fixture is copied into the temporary folder and made writable so that saves change
        // only the copy.
        QVERIFY(QFile::copy(TARNWICK_FIXTURES "/handicap/plus_one.hcp", s.path()));
        QFile::setPermissions(s.path(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(core::LoadHandicapFile(s.path().toStdString(), s.state.handicap).ok);
        ui::HandicapWindow w(s.context);
        // An index of -1.0 is shown as a plus handicap, "+1".
        QCOMPARE(Caption(w, "Label1"), QString("+1"));
        QCOMPARE(Caption(w, "Label87"), QString("-1.0"));
        QCOMPARE(Caption(w, "Label88"), QString("N/A"));
        QCOMPARE(Caption(w, "Label91"), QString(" 1"));
        QCOMPARE(Caption(w, "Label92"), QString("")); // the highest counting is not above 0
        QCOMPARE(w.cell(5, 0)->text(), QString("04/01/1996"));

        // 71 at rating 72 and slope 113 is a differential of -1, which becomes the highest
        // counting value in Label92.
        Enter(w, {"04/06/1996", "71", "72", "113"});
        QCOMPARE(Caption(w, "Label1"), QString("+1"));
        QCOMPARE(Caption(w, "Label88"), QString(""));
        QCOMPARE(Caption(w, "Label91"), QString(" 2"));
        QCOMPARE(Caption(w, "Label92"), QString("-1"));

        Button(w, "SSCommand3")->click();
        QStringList lines = Lines(s.fake.printer.documents.at(0));
        QVERIFY(lines.contains(At({{10, "Pre-Slope Handicap:  +1"}})));
        QVERIFY(lines.contains(At({{10, "Home Course Handicap:  N/A"}})));
        QVERIFY(lines.contains(At({{10, "Handicap Index:  -1.0"}})));
    }

    void printedReport() {
        Setup s;
        ui::HandicapWindow w(s.context);
        const Entry rounds[] = {
            {"04/01/1996", "90", "72", "113"},
            {"04/02/1996", "85", "70.5", "125"},
            {"04/03/1996", "80", "72", "130"},
            {"04/04/1996", "95", "72", "113"},
            {"04/05/1996", "88", "71", "120", true, "90"},
            {"04/06/1996", "70", "72.3", "113"},
        };
        // The fifth round is a tournament round with gross 90 at rating 71, slope 120.
        for (const Entry& e : rounds)
            Enter(w, e);
        Button(w, "SSCommand3")->click();
        QCOMPARE(s.fake.printer.documents.size(), size_t(1));
        const core::PrintDocument& doc = s.fake.printer.documents[0];
        QVERIFY(doc.ended());
        auto row = [](const char* date, const char* score, const char* pre, const char* slope,
                      bool tournament) {
            // Date, score, pre-slope and slope differentials start at columns 10, 24, 35 and 44,
            // with "T" at column 50 for tournament rounds.
            std::map<int, QString> texts{{10, date}, {24, score}, {35, pre}, {44, slope}};
            if (tournament)
                texts[50] = "T";
            return At(texts);
        };
        // The tournament row prints the adjusted score: 88 - 71 = 17.0 before slope and 17 x 113 /
        // 120 = 16.008, printed 16.0.
        const QStringList expected = {
            "",
            "",
            "",
            "",
            "",
            At({{10, "HANDICAP STATISTICS for Pat Golfer"}}),
            "",
            "",
            At({{10, "Handicap Index:  2.2"}}),
            At({{10, "Home Course Handicap:  2"}}),
            "",
            At({{10, "Pre-Slope Handicap:  3"}}),
            "",
            "",
            At({{22, "Adj Gross"}, {36, "Differentials"}}),
            At({{10, "Date"}, {24, "Score"}, {34, "PreSlp"}, {44, "Slope"}}),
            row("04/06/1996", "  70", "-2.3", "-2.3", false),
            row("04/05/1996", "  88", "17.0", "16.0", true),
            row("04/04/1996", "  95", "23.0", "23.0", false),
            row("04/03/1996", "  80", " 8.0", " 7.0", false),
            row("04/02/1996", "  85", "14.5", "13.1", false),
            row("04/01/1996", "  90", "18.0", "18.0", false),
            "",
            "",
            At({{10, "T = Tournament Score"}}),
            // The WHS section: the last round is 9.3 below the index of 7.0 in force, so
            // every differential is 1.0 lower: (-3.3 + 6.0) / 2 - 1.0 = 0.35.
            "",
            "",
            At({{10, "WORLD HANDICAP SYSTEM"}}),
            "",
            At({{10, "WHS Handicap Index:  0.4"}}),
            At({{10, "Low Handicap Index:  N/A"}}),
            At({{10, "Cap in Force:  none"}}),
            At({{10, "Exceptional Score Reduction:  1.0"}}),
            At({{10, "WHS Course Handicap:  N/A"}}),
            "",
            "",
            At({{10, "Date"}, {24, "Differential"}}),
            At({{10, "04/06/1996"}, {26, "  -2.3"}, {34, "*"}, {36, "E"}}),
            At({{10, "04/05/1996"}, {26, "  16.0"}}),
            At({{10, "04/04/1996"}, {26, "  23.0"}}),
            At({{10, "04/03/1996"}, {26, "   7.0"}, {34, "*"}}),
            At({{10, "04/02/1996"}, {26, "  13.1"}}),
            At({{10, "04/01/1996"}, {26, "  18.0"}}),
            "",
            "",
            At({{10, "* = counts in the WHS index"}}),
            At({{10, "E = exceptional score"}}),
        };
        QCOMPARE(Lines(doc), expected);
        // The title block is bold at 12 points; the table is not bold.
        const core::PrintSpan& title = doc.lines()[5].spans.at(0);
        QVERIFY(title.bold);
        QCOMPARE(title.fontSize, 12);
        QVERIFY(doc.lines()[11].spans.at(0).bold);
        QVERIFY(!doc.lines()[16].spans.at(0).bold);
    }

    // A round the file does not take is not kept either: saving it again once the problem
    // is put right counts it once.
    void aFailedWriteKeepsNothingAndCanBeSavedAgain() {
        Setup s;
        const QByteArray before = s.fileContent();
        ui::HandicapWindow w(s.context);
        {
            // The folder is read-only only inside this block; the second save below runs after it
            // and succeeds.
            testing_support::ReadOnlyFolder readOnly(s.dir.path().toStdString());
            Enter(w, {"04/01/1996", "85", "72", "113"});
        }
        auto& m = s.fake.messages;
        QCOMPARE(m.events, (QStringList{"beep", "box:Handicap File Not Saved"}));
        QCOMPARE(m.shown[0].icon, platform::MessageIcon::Critical);
        QVERIFY(m.shown[0].text.startsWith("This round has not been saved."));
        QVERIFY(m.shown[0].text.contains(s.path()));
        QCOMPARE(s.fileContent(), before);
        QCOMPARE(s.state.handicap.RoundCount, 0);
        QVERIFY(w.cell(1, 0)->text().isEmpty());
        QVERIFY(Button(w, "SSCommand5")->isEnabled());

        // The entry boxes still hold the round, so a second click saves it without retyping and
        // without a further message.
        Button(w, "SSCommand5")->click();
        QCOMPARE(m.shown.size(), size_t(1));
        core::HandicapState reread;
        QVERIFY(core::LoadHandicapFile(s.path().toStdString(), reread).ok);
        QCOMPARE(reread.RoundCount, 1);
        QCOMPARE(reread.LastAdjustedScore[1], 85);
        // The journal beside the file records the round once, not once per attempt.
        QCOMPARE(core::ReadJournalFor(reread).journal.rounds.size(), size_t(1));
    }

    // The file was changed after it was read here. Without a journal, or with one that
    // describes it (another copy saved a round), the round goes on top and both are kept;
    // with a journal that no longer describes it, the user keeps that file or overwrites
    // it knowingly.
    void aFileChangedElsewhereIsKeptOrReplacedAsTheUserSays() {
        using platform::MessageAnswer;
        // Three cases: no journal; a journal that no longer matches, answered No; the same,
        // answered Yes.
        for (std::optional<MessageAnswer> answer :
             {std::optional<MessageAnswer>(), std::optional(MessageAnswer::No),
              std::optional(MessageAnswer::Yes)}) {
            Setup s;
            const std::string path = s.path().toStdString();
            // The journal describes the one-round file written here, so the file changed below no
            // longer matches it.
            if (answer) // a journal of one round
                QVERIFY(core::AddJournaledRounds(s.state.handicap, {Played(1996, 2, 1, 95)}));
            // Opening records the file's stamp in handicapFileStamp, which the window compares
            // with the file when it saves.
            QVERIFY(core::OpenHandicapFile(path, s.state.handicap, &s.state.handicapFileStamp));
            const core::HandicapState before = s.state.handicap;
            core::HandicapState elsewhere = before;
            // Another copy adds a round dated 03/01/1996 on top, moving the previous newest round
            // to slot 2, and saves it over the file.
            elsewhere.RoundCount += 1;
            elsewhere.LastScoreDate[2] = elsewhere.LastScoreDate[1];
            elsewhere.LastAdjustedScore[2] = elsewhere.LastAdjustedScore[1];
            elsewhere.LastScoreDate[1] = core::DayNumberFromDate(1996, 3, 1);
            elsewhere.LastAdjustedScore[1] = 90;
            QVERIFY(core::SaveHandicapFile(elsewhere));
            const QByteArray onDisk = s.fileContent();

            ui::HandicapWindow w(s.context);
            if (answer)
                s.fake.messages.answer(*answer);
            Enter(w, {"04/01/1996", "85", "72", "113"});
            auto& m = s.fake.messages;
            core::HandicapState reread;
            QVERIFY(core::LoadHandicapFile(path, reread));
            // Without a journal there is no question: the new round goes on top of the round saved
            // elsewhere, giving 2.
            if (!answer) {
                QVERIFY(m.events.isEmpty());
                QVERIFY(reread == s.state.handicap);
                QCOMPARE(reread.RoundCount, 2);
                continue;
            }
            QCOMPARE(m.events.mid(0, 2), (QStringList{"beep", "box:File Changed"}));
            QCOMPARE(m.shown[0].buttons, platform::MessageButtons::YesNo);
            QVERIFY(m.shown[0].text.startsWith(s.path() + " has been changed by another program"));
            // No leaves the file as the other copy wrote it, the state as it was opened, and the
            // save button enabled.
            if (answer == MessageAnswer::No) {
                QCOMPARE(m.events.size(), 2);
                QCOMPARE(s.fileContent(), onDisk);
                QVERIFY(s.state.handicap == before);
                QVERIFY(w.cell(1, 0)->text().isEmpty() || w.cell(1, 0)->text() == "02/01/1996");
                QVERIFY(Button(w, "SSCommand5")->isEnabled());
            } else {
                QVERIFY(reread == s.state.handicap);
                QCOMPARE(reread.RoundCount, 2);
                QCOMPARE(reread.LastAdjustedScore[1], 85);
                // The journal that did not match is kept, and said so.
                QCOMPARE(m.events.mid(2), QStringList{"box:Handicap Saved"});
                QVERIFY(m.shown[1].text.contains(".journal.disagreed-"));
                // Written here, with a new journal: the next round asks nothing.
                QCOMPARE(core::ReadJournalFor(reread).status, core::JournalStatus::Matches);
                Enter(w, {"04/02/1996", "86", "72", "113"});
                // Still one "File Changed" box: the file was written here with a matching journal,
                // so the second round asks nothing.
                QCOMPARE(m.events.count("box:File Changed"), 1);
                QVERIFY(core::LoadHandicapFile(path, reread));
                QCOMPARE(reread.RoundCount, 3);
            }
        }
    }

    void modalOpeningTakesThePendingScore() {
        Setup s;
        s.state.entry.PendingAdjustedScore = 87;
        s.state.course.CourseRating = 71.5f;
        s.state.course.CourseSlope = 128;
        QString score, rating, slope;
        bool modal = false;
        // The zero-delay timer fires inside the modal event loop started by
        // OpenHandicapWindowModal, so the handler can read the boxes, save and close with "Done"
        // (SSCommand6).
        QTimer::singleShot(0, [&] {
            QWidget* open = QApplication::activeModalWidget();
            QVERIFY(open && open->objectName() == "Form4");
            modal = true;
            score = Box(*open, "Text2")->text();
            rating = Box(*open, "Text3")->text();
            slope = Box(*open, "Text4")->text();
            Button(*open, "SSCommand5")->click();
            Button(*open, "SSCommand6")->click();
        });
        ui::OpenHandicapWindowModal(s.context, nullptr);
        QVERIFY(modal);
        // The modal window is filled from the pending score and the current course's rating and
        // slope.
        QCOMPARE(score, QString("87"));
        QCOMPARE(rating, QString("71.5"));
        QCOMPARE(slope, QString("128"));
        // Taking the pending score clears it, so it is offered only once.
        QCOMPARE(s.state.entry.PendingAdjustedScore, 0.0);
        QCOMPARE(s.state.handicap.RoundCount, 1);
        // 87 - 71.5 = 15.5.
        QCOMPARE(s.state.handicap.PreSlopeDifferential[1], 15.5f);
        // Opened again, the score is not offered a second time.
        ui::HandicapWindow again(s.context);
        QVERIFY(Box(again, "Text2")->text().isEmpty());
        QCOMPARE(s.state.entry.EntryAdjustedScore, 0.0f);
    }

    void mainWindowOpensOneModelessWindowAndRefreshesIt() {
        Setup s;
        ui::MainWindow main(s.state, s.fake.platform);
        main.openHandicapWindow();
        // Collects the visible top-level handicap windows; the checks below expect exactly one at
        // a time.
        auto findOpen = [] {
            QList<ui::HandicapWindow*> open;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<ui::HandicapWindow*>(widget); w && w->isVisible())
                    open << w;
            return open;
        };
        QCOMPARE(findOpen().size(), qsizetype(1));
        ui::HandicapWindow* w = findOpen().at(0);
        QVERIFY(!w->isModal());
        Enter(*w, {"04/01/1996", "85", "72", "113"});
        QCOMPARE(w->cell(1, 0)->text(), QString("04/01/1996"));

        // Another file opened: the same window shows it, rows of the old one gone.
        Setup other;
        other.state.handicap.HandicapFileName = other.path().toStdString();
        // Copying the other Setup's state into s.state makes main's state name the second file,
        // which the next open call shows in the same window.
        s.state.handicap = other.state.handicap;
        main.openHandicapWindow();
        QCOMPARE(findOpen().size(), qsizetype(1));
        QCOMPARE(findOpen().at(0), w);
        QCOMPARE(w->windowTitle(), "Handicap Information -  " + other.path());
        QVERIFY(w->cell(1, 0)->text().isEmpty());
        QVERIFY(Button(*w, "SSCommand5")->isEnabled());

        // "Update Handicap" of the score window: the open window takes the handed-over
        // score, modally, instead of a second window on the same file.
        s.state.entry.PendingAdjustedScore = 88;
        // The QPointer becomes null once the window is deleted, which shows that "Done" destroys
        // the reused window.
        QPointer<ui::HandicapWindow> reused = w;
        bool sameWindow = false;
        bool modal = false;
        QString offered;
        QTimer::singleShot(0, [&] {
            QWidget* open = QApplication::activeModalWidget();
            sameWindow = open == w;
            modal = open && open->isModal();
            offered = Box(*w, "Text2")->text();
            // The round typed here goes into the second file, which was empty, so the round count
            // becomes 1.
            Enter(*w, {"04/02/1996", "88", "72", "113"});
            Button(*w, "SSCommand6")->click();
        });
        ui::OpenHandicapWindowModal(s.context, &main);
        QVERIFY(sameWindow);
        QVERIFY(modal);
        QCOMPARE(offered, QString("88"));
        QCOMPARE(s.state.handicap.RoundCount, 1);
        QCOMPARE(s.state.entry.PendingAdjustedScore, 0.0);
        // Closing and deletion finish later in the event loop, so the check is polled.
        QTRY_VERIFY(findOpen().isEmpty()); // "Done" closed it, as it closes the modal window
        QVERIFY(reused.isNull());

        // The newly opened window reads the second file and shows the round saved from the modal
        // window.
        main.openHandicapWindow(); // opens a new one after the old one is gone
        QCOMPARE(findOpen().size(), qsizetype(1));
        QCOMPARE(findOpen().at(0)->cell(1, 0)->text(), QString("04/02/1996"));
    }

    void menuOpenOfACourseResetsTheOpenWindowsDate() {
        Setup s;
        ui::MainWindow main(s.state, s.fake.platform);
        s.state.entry.EntryDate = core::DayNumberFromDate(1995, 10, 28);
        main.openHandicapWindow();
        ui::HandicapWindow* w = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<ui::HandicapWindow*>(widget); open && open->isVisible())
                w = open;
        QVERIFY(w);
        QCOMPARE(Box(*w, "Text1")->text(), QString("10/28/1995"));

        // The button keeps the date; the menu item resets it to none, shown as today.
        const QString course = TARNWICK_FIXTURES "/stats/four_rounds.crs";
        s.fake.fileDialogs.answer(course);
        main.openCourseCommand(false);
        // Opening a course with false keeps the window's date; with true the entry date becomes 0
        // and the box shows today.
        QCOMPARE(Box(*w, "Text1")->text(), QString("10/28/1995"));
        s.fake.fileDialogs.answer(course);
        main.openCourseCommand(true);
        QCOMPARE(s.state.entry.EntryDate, 0.0);
        QCOMPARE(Box(*w, "Text1")->text(), QString("03/05/1996"));
        // "+" goes on from the date the box shows.
        w->stepDate(1);
        QCOMPARE(Box(*w, "Text1")->text(), QString("03/06/1996"));
        w->close();
    }

    void indexConverterOpensModally() {
        Setup s;
        ui::HandicapWindow w(s.context);
        QString opened;
        bool modal = false;
        QTimer closer; // scoped, so it cannot fire into another test
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                opened = open->objectName();
                modal = open->isModal();
                open->close();
            }
        });
        // Started before the click because the click blocks in the modal loop; the timer fires
        // inside that loop and closes the converter.
        closer.start(0);
        Button(w, "SSCommand2")->click();
        // The converter opens as a separate modal window named Form8.
        QCOMPARE(opened, QString("Form8"));
        QVERIFY(modal);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HandicapWindowTest)
#include "handicap_window_test.moc"
