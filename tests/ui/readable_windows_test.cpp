// Every window read as a newcomer meets it: under a dark desktop theme every text stands
// out from what it is drawn on, and a screen reader can name every control that takes
// the keyboard.
#include "core/app/text_contrast.h"
#include "support/every_window.h"
#include "ui/app/resources.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>

#include <set>

using testing_support::EveryWindow;
using testing_support::WindowSession;

namespace {

// The colours of a dark desktop theme, such as GTK's Adwaita dark.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(36, 36, 36), text(238, 238, 236);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    return dark;
}

core::Rgb Rgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

// What a widget's text is drawn on when it paints no background of its own: the nearest
// widget up the line that does (a window always does).
QColor Behind(const QWidget& widget, QPalette::ColorGroup group) {
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(group, w->backgroundRole());
    return widget.palette().color(group, QPalette::Window);
}

// The text colour and its background of a control that shows text, if it does.
std::optional<std::pair<QColor, QColor>> TextAndBackground(const QWidget& w,
                                                           QPalette::ColorGroup group) {
    const QPalette& p = w.palette();
    if (auto* label = qobject_cast<const QLabel*>(&w)) {
        if (!label->pixmap().isNull())
            return std::nullopt;
        QColor background = label->autoFillBackground() ? p.color(group, label->backgroundRole())
                                                        : Behind(w, group);
        return std::pair{p.color(group, label->foregroundRole()), background};
    }
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w))
        return std::pair{p.color(group, QPalette::WindowText), Behind(w, group)};
    if (qobject_cast<const QAbstractButton*>(&w))
        return std::pair{p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w))
        return std::pair{p.color(group, QPalette::Text), p.color(group, QPalette::Base)};
    return std::nullopt;
}

QString NameOf(const QWidget& w) {
    QString name = w.objectName().isEmpty() ? w.metaObject()->className() : w.objectName();
    if (auto* label = qobject_cast<const QLabel*>(&w); label && !label->text().isEmpty())
        name += " \"" + label->text().left(30) + "\"";
    return name;
}

QStringList UnreadableTexts(QWidget& window) {
    QStringList faults;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            auto colours = TextAndBackground(*w, group);
            if (!colours)
                continue;
            double ratio = core::ContrastRatio(Rgb(colours->first), Rgb(colours->second));
            if (ratio < core::ReadableContrast)
                faults << QString("%1: %2 on %3, contrast %4")
                              .arg(NameOf(*w), colours->first.name(), colours->second.name())
                              .arg(ratio, 0, 'f', 2);
        }
    }
    faults.removeDuplicates();
    return faults;
}

// A control of the window that takes the keyboard; the box of an editable list or of a
// spin box is theirs, and a list's popup is a window of its own.
bool TakesTheKeyboard(const QWidget& w, const QWidget& window) {
    if (w.focusPolicy() == Qt::NoFocus || w.window() != &window)
        return false;
    if (auto* combo = qobject_cast<const QComboBox*>(w.parentWidget());
        combo && combo->lineEdit() == &w)
        return false;
    if (qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) &&
        qobject_cast<const QLineEdit*>(&w))
        return false;
    return true;
}

// Walks the window's accessibility tree as a screen reader does, and then every control
// that takes the keyboard and was not met on the way (one hidden for now, say).
QStringList UnnamedControls(QWidget& window) {
    QStringList faults;
    std::set<const QWidget*> met;
    auto check = [&](QAccessibleInterface* node, const QWidget& w) {
        met.insert(&w);
        if (TakesTheKeyboard(w, window) && node->text(QAccessible::Name).trimmed().isEmpty())
            faults << NameOf(w);
    };
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || !node->isValid())
            return;
        if (auto* w = qobject_cast<QWidget*>(node->object()))
            check(node, *w);
        // The rows of a list are its items, named by their texts.
        if (node->tableInterface() || node->role() == QAccessible::List)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!met.count(w))
            check(QAccessible::queryAccessibleInterface(w), *w);
    faults.removeDuplicates();
    return faults;
}

} // namespace

class ReadableWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::InitResources();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        lightPalette_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(lightPalette_); }

    void everyTextStandsOutFromItsBackground_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("dark");
        for (int i = 0; i < int(EveryWindow().size()); ++i)
            for (bool dark : {false, true})
                QTest::addRow("%s %s", EveryWindow()[i].name, dark ? "dark" : "light") << i << dark;
    }

    void everyTextStandsOutFromItsBackground() {
        QFETCH(int, window);
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(DarkPalette());
        WindowSession session;
        std::unique_ptr<QWidget> w = EveryWindow()[window].open(session.context);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The grid of the handicap window with its tournament cells, the fields of a year.
        if (auto* years = w->findChild<QListWidget*>(EveryWindow()[window].yearList))
            years->setCurrentRow(years->count() - 1);
        QStringList faults = UnreadableTexts(*w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void aScreenReaderCanNameEveryControl_data() {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(EveryWindow().size()); ++i)
            QTest::addRow("%s", EveryWindow()[i].name) << i;
    }

    void aScreenReaderCanNameEveryControl() {
        QFETCH(int, window);
        WindowSession session;
        std::unique_ptr<QWidget> w = EveryWindow()[window].open(session.context);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QStringList faults = UnnamedControls(*w);
        QVERIFY2(faults.isEmpty(), qPrintable("unnamed: " + faults.join(", ")));
    }

    // The names a player hears in the score window and the handicap window.
    void theScoreBoxesAndStepButtonsSayWhatTheyAre() {
        WindowSession session;
        ui::ScoreEntryWindow score(session.context);
        ui::HandicapWindow handicap(session.context);
        auto name = [](QWidget& window, const char* object) {
            QWidget* w = window.findChild<QWidget*>(object);
            return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name)
                     : QString("(no %1)").arg(object);
        };
        QCOMPARE(name(score, "Text7"), QString("Hole 7 strokes"));
        QCOMPARE(name(score, "Text25"), QString("Hole 16 strokes"));
        QCOMPARE(name(score, "Text16"), QString("Hole 7 putts"));
        QCOMPARE(name(score, "Text39"), QString("Date:"));
        QCOMPARE(name(score, "Text37"), QString("FairWays in Regulation:"));
        QCOMPARE(name(score, "Command4"), QString("Next day"));
        QCOMPARE(name(score, "Command6"), QString("Previous day"));
        QCOMPARE(name(score, "SSCommand1"), QString("How to enter sand shot totals"));
        QCOMPARE(name(handicap, "Command4"), QString("Next day"));
        QCOMPARE(name(handicap, "Command5"), QString("Previous day"));
        QCOMPARE(name(handicap, "Text2"), QString("Adjusted Gross Score:"));
        QCOMPARE(name(handicap, "Text5"), QString("Enter Gross Score"));
    }

    // "+" and "-" side by side are one size, and the legend of the tournament cells
    // grows with the font and is no square to tick.
    void stepButtonsAndTheLegendFollowTheFont_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("one and a half") << 1.5;
    }
    void stepButtonsAndTheLegendFollowTheFont() {
        QFETCH(double, scale);
        const QFont defaultFont = QApplication::font();
        QFont font = defaultFont;
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        WindowSession session;
        ui::ScoreEntryWindow score(session.context);
        ui::HandicapWindow handicap(session.context);
        auto width = [](QWidget& window, const char* name) {
            return window.findChild<QWidget*>(name)->width();
        };
        QCOMPARE(width(score, "Command4"), width(score, "Command6"));
        QCOMPARE(width(handicap, "Command4"), width(handicap, "Command5"));
        auto* legend = handicap.findChild<QLabel*>("Label84");
        QVERIFY(legend->height() >= QFontMetrics(font).height());
        QVERIFY(legend->width() > legend->height() * 3 / 2);
        QApplication::setFont(defaultFont);
    }

private:
    QPalette lightPalette_;
};

QTEST_MAIN(ReadableWindowsTest)
#include "readable_windows_test.moc"
