/*
 * Drives the slope index converter dialog the way a user would. Each test builds the dialog from a
 * fake platform and a fresh app state, finds its widgets by object name, types into the index and
 * slope boxes, clicks the command buttons and reads the captions of the result panels. The first
 * tests cover what the dialog shows when it opens and what Calculate gives for a table of inputs.
 * The later ones cover what Clear resets and the playing handicap for each format. The last one
 * checks that the main window keeps at most one modeless converter open and that Quit throws its
 * state away.
 */
#include "platform/three_d_button.h"
#include "support/fake_platform.h"
#include "ui/app/main_window.h"
#include "ui/handicap/slope_index_converter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using testing_support::FakePlatform;

namespace {

// The context is built from state and fake.platform, so those two members must be declared before
// it; reordering them would hand the context members that are not yet built.
struct Setup {
    FakePlatform fake;
    core::AppState state;
    ui::AppContext context{state, fake.platform, nullptr};
};

QLineEdit* IndexBox(QWidget& w) {
    return w.findChild<QLineEdit*>("Text1");
}
QComboBox* SlopeBox(QWidget& w) {
    return w.findChild<QComboBox*>("Combo1");
}
QString Result(QWidget& w) {
    return w.findChild<platform::ThreeDPanel*>("SSPanel1")->caption();
}
// Buttons are pressed with click() rather than mouse events, so the dialog does not need to be
// shown.
void Click(QWidget& w, const char* name) {
    w.findChild<platform::ThreeDButton*>(name)->click();
}

// The slope box is an editable combo box, so text goes to its line edit. Clearing first makes the
// typed text replace the value instead of adding to it. Any other widget passed here must be a
// QLineEdit.
void TypeInto(QWidget* box, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        box = combo->lineEdit();
    static_cast<QLineEdit*>(box)->clear();
    QTest::keyClicks(box, text);
}

// Only visible top-level converters count, so a dialog that has been closed but not yet destroyed
// does not add to the count.
QList<ui::SlopeIndexConverter*> OpenConverters() {
    QList<ui::SlopeIndexConverter*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<ui::SlopeIndexConverter*>(widget); w && w->isVisible())
            open << w;
    return open;
}

} // namespace

class SlopeConverterTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheIndexAndSlope113() {
        Setup s;
        s.state.handicap.HandicapIndex = 12.5f;
        ui::SlopeIndexConverter w(s.context);
        QCOMPARE(w.objectName(), QString("Form8"));
        QCOMPARE(w.windowTitle(), QString("Slope Index Converter"));
        // Positive numbers carry a leading space where a minus sign would go. The results below
        // show the same thing: " 13" against "-2".
        QCOMPARE(IndexBox(w)->text(), QString(" 12.5"));
        QComboBox* slope = SlopeBox(w);
        QVERIFY(slope->isEditable());
        QCOMPARE(slope->currentText(), QString("113"));
        // 71 items run from 80 to 80 + 70 = 150.
        QCOMPARE(slope->count(), 71);
        for (int i = 0; i < slope->count(); ++i)
            QCOMPARE(slope->itemText(i), QString::number(80 + i));
        QCOMPARE(Result(w), QString());
        QCOMPARE(w.findChild<QLabel*>("Label1")->text(), QString("Your Handicap Index"));
        QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QString("Slope Rating of Golf course"));
        QCOMPARE(w.findChild<QLabel*>("Label3")->text(), QString("Your Handicap for this course"));
        QVERIFY(w.findChild<platform::ThreeDPanel*>("SSPanel1"));
        const char* captions[][2] = {
            {"SSCommand1", "Calculate"}, {"SSCommand2", "Clear"}, {"SSCommand3", "Quit"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(w.findChild<platform::ThreeDButton*>(name)->caption(), QString(caption));
    }

    // The result is index x slope / 113, rounded. 12.0 x 125 / 113 = 13.27 gives 13, and 0.4 x 150
    // / 113 = 0.53 gives 1. On slope 113 the index passes through unchanged, so 12.5 and 13.5 show
    // the halves going to the even neighbour, 12 and 14. -2.0 x 130 / 113 = -2.30 gives -2. A
    // typed slope of 160 above the list still counts: 20 x 160 / 113 = 28.3. Text that is not a
    // number counts as 0.
    void calculates_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("result");
        QTest::newRow("12.0 on 125") << "12.0"
                                     << "125"
                                     << " 13";
        QTest::newRow("12.5 on 113, half to even") << "12.5"
                                                   << "113"
                                                   << " 12";
        QTest::newRow("13.5 on 113, half to even") << "13.5"
                                                   << "113"
                                                   << " 14";
        QTest::newRow("0.4 on 150") << "0.4"
                                    << "150"
                                    << " 1";
        QTest::newRow("plus handicap") << "-2.0"
                                       << "130"
                                       << "-2";
        QTest::newRow("slope not in the list") << "20"
                                               << "160"
                                               << " 28";
        QTest::newRow("index not a number") << "abc"
                                            << "125"
                                            << " 0";
    }

    void calculates() {
        QFETCH(QString, index);
        QFETCH(QString, slope);
        QFETCH(QString, result);
        Setup s;
        ui::SlopeIndexConverter w(s.context);
        TypeInto(IndexBox(w), index);
        TypeInto(SlopeBox(w), slope);
        Click(w, "SSCommand1");
        QCOMPARE(Result(w), result);
        // None of the rows, not even the one whose index is not a number, may raise a message box.
        QVERIFY(s.fake.messages.shown.empty());
    }

    // A handicap index of zero opens with an empty box rather than " 0", yet calculating from that
    // empty box still shows " 0".
    void zeroIndexLeavesTheBoxEmpty() {
        Setup s;
        ui::SlopeIndexConverter w(s.context);
        QCOMPARE(IndexBox(w)->text(), QString());
        Click(w, "SSCommand1");
        QCOMPARE(Result(w), QString(" 0"));
    }

    void clearKeepsTheSlope() {
        Setup s;
        s.state.handicap.HandicapIndex = 9.4f;
        ui::SlopeIndexConverter w(s.context);
        TypeInto(SlopeBox(w), "131");
        Click(w, "SSCommand1");
        // 9.4 x 131 / 113 = 10.90, which rounds to 11.
        QCOMPARE(Result(w), QString(" 11"));
        Click(w, "SSCommand2");
        QCOMPARE(IndexBox(w)->text(), QString());
        QCOMPARE(Result(w), QString());
        QCOMPARE(SlopeBox(w)->currentText(), QString("131"));
        TypeInto(IndexBox(w), "20");
        Click(w, "SSCommand1");
        QCOMPARE(Result(w), QString(" 23")); // 20 x 131 / 113 = 23.19
    }

    void showsThePlayingHandicapOfTheChosenFormat() {
        Setup s;
        ui::SlopeIndexConverter w(s.context);
        auto* format = w.findChild<QComboBox*>("FormatCombo");
        // The playing panel is looked up again on each read, because a change of format updates it
        // without another Calculate.
        auto playing = [&] {
            return w.findChild<platform::ThreeDPanel*>("PlayingPanel")->caption();
        };
        // Six formats, with individual stroke play at 95 % selected first.
        QCOMPARE(format->count(), 6);
        QCOMPARE(format->currentText(), QString("Individual stroke play (95 %)"));
        // 12.5 on 113: the course handicap stays 12.5 until the allowance, so stroke play
        // gives 11.875 -> 12, where the old rounding shows 12 and 95 % of it 11.4 -> 11.
        TypeInto(IndexBox(w), "12.5");
        Click(w, "SSCommand1");
        QCOMPARE(Result(w), QString(" 12"));
        QCOMPARE(playing(), QString(" 12"));
        // Choosing another format changes the result shown at once.
        format->setCurrentIndex(format->findText("Four-ball stroke play (85 %)"));
        QCOMPARE(playing(), QString(" 11")); // 10.625
        format->setCurrentIndex(format->findText("Individual match play (100 %)"));
        QCOMPARE(playing(), QString(" 13")); // 12.5, a half upward
        Click(w, "SSCommand2");
        QCOMPARE(playing(), QString());
        format->setCurrentIndex(0);
        QCOMPARE(playing(), QString()); // nothing calculated since the clear
    }

    void opensModelessFromTheMainWindowOnce() {
        FakePlatform fake;
        core::AppState state;
        state.handicap.HandicapIndex = 7.2f;
        ui::MainWindow main(state, fake.platform);
        main.openSlopeIndexConverter();
        QCOMPARE(OpenConverters().size(), qsizetype(1));
        ui::SlopeIndexConverter* w = OpenConverters().at(0);
        QVERIFY(!w->isModal());
        // The index box is filled from the state the main window was given.
        QCOMPARE(IndexBox(*w)->text(), QString(" 7.2"));
        main.openSlopeIndexConverter();
        QCOMPARE(OpenConverters().size(), qsizetype(1));
        // Quit unloads it; the next opening starts afresh.
        TypeInto(SlopeBox(*w), "140");
        // A QPointer turns null once the dialog is destroyed. QTRY_VERIFY processes events while
        // it waits, so a deletion made through the event loop is still seen.
        QPointer<ui::SlopeIndexConverter> closed = w;
        Click(*w, "SSCommand3");
        QTRY_VERIFY(closed.isNull());
        main.openSlopeIndexConverter();
        QCOMPARE(OpenConverters().size(), qsizetype(1));
        // The reopened converter is a new one: the slope is back at 113, not the 140 typed before
        // Quit.
        QCOMPARE(SlopeBox(*OpenConverters().at(0))->currentText(), QString("113"));
    }
};

QTEST_MAIN(SlopeConverterTest)
#include "slope_converter_test.moc"
