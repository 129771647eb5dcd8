// Every window at the default font and at one and a half times it: no caption, button
// text or box text may be cut by its control or by the window around it.
#include "support/every_window.h"
#include "ui/app/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using testing_support::EveryWindow;

namespace {

// Removes each single & and turns each && into a literal &. The doubled marks are first parked as
// \x01 so that the remove cannot take them too. Example: "Save && &Quit" becomes "Save \x01
// &Quit", then "Save \x01 Quit", then "Save & Quit".
QString Plain(QString text) {
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// Splits on any of the three line ends, with \r\n tried first so a Windows line end counts as one
// break. Empty text is one empty line, of width 0.
int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression("\r\n|\n|\r")))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Counts lines the way Widest splits them: "a\r\nb" gives 2, and empty text gives 1.
int Lines(const QString& text) {
    return int(text.split(QRegularExpression("\r\n|\n|\r")).size());
}

// What is wrong with one control, or an empty text.
QString Fault(QWidget& control) {
    // Returns the first problem found, or an empty string when the control fits. Placement inside
    // the parent is checked first, then the text by kind of control: label, button or line edit.
    // Any other kind gets only the placement check.
    const QFontMetrics metrics = control.fontMetrics();
    const QString name =
        control.objectName().isEmpty() ? control.metaObject()->className() : control.objectName();
    // The two-argument arg fills %1 and %2 together, so a name or text that itself contains %3 is
    // not filled again.
    auto cut = [&](const QString& text, int needed, int has) {
        return QString("%1 \"%2\": needs %3, has %4").arg(name, text).arg(needed).arg(has);
    };

    // Only a child's geometry is in its parent's coordinates, so top-level windows are left out.
    // Comparing against parent->rect(), whose origin is 0,0, then tests that the child lies wholly
    // inside.
    if (QWidget* parent = control.parentWidget(); parent && !control.isWindow()) {
        if (!parent->rect().contains(control.geometry()))
            return QString("%1 reaches outside its window (%2,%3 %4x%5 in %6x%7)")
                .arg(name)
                .arg(control.x())
                .arg(control.y())
                .arg(control.width())
                .arg(control.height())
                .arg(parent->width())
                .arg(parent->height());
    }

    if (auto* label = qobject_cast<QLabel*>(&control)) {
        // A label with a buddy draws its & as the underline of the letter after it.
        const QString text = label->buddy() ? Plain(label->text()) : label->text();
        // Rich text is laid out by its markup, so plain font metrics would not measure what is
        // drawn; such labels are passed over.
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return {};
        // contentsRect already leaves out the frame and the contents margins; the label's margin
        // is then removed from each side as well.
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        // A wrapping label is never too wide, so only its height at the current width is compared.
        if (label->wordWrap()) {
            // The label's own text layout, as it draws the text.
            int needed = label->heightForWidth(label->width());
            return needed <= label->height() ? QString() : cut(text, needed, label->height());
        }
        // Every line takes the font height, less one leading, because no line gap follows the last
        // line. Example: 2 lines of height 16 with leading 1 need 31 pixels.
        int height = Lines(text) * metrics.height() - metrics.leading();
        if (Widest(metrics, text) > room.width())
            return cut(text, Widest(metrics, text), room.width());
        if (height > room.height())
            return cut(text, height, room.height());
        return {};
    }

    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QString text = Plain(button->text());
        if (text.isEmpty())
            return {};
        // Radio buttons and check boxes lose the indicator width and the gap to the label. Any
        // other button loses 4 pixels.
        int room = button->width();
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
            room -= button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        else
            room -= 4; // the raised edge on both sides
        if (Widest(metrics, text) > room)
            return cut(text, Widest(metrics, text), room);
        // One text line is always measured. A tool button that shows its text under a non-null
        // icon also needs the icon's height.
        int height = metrics.height();
        if (auto* tool = qobject_cast<QToolButton*>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon &&
            !tool->icon().isNull())
            height += tool->iconSize().height();
        return height <= button->height() ? QString() : cut(text, height, button->height());
    }

    // Width is checked only when there is text. Height is checked even for an empty box, so a box
    // too short for one line is reported either way.
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        const QString text = box->text();
        QMargins margins = box->textMargins();
        // The frame and the two-pixel side margin of the box's own drawing.
        int room =
            box->contentsRect().width() - margins.left() - margins.right() - 4 -
            (box->hasFrame() ? 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0);
        if (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
            return cut(text, metrics.horizontalAdvance(text), room);
        // The height is compared with the whole contents height; no frame width is taken off it.
        if (metrics.height() > box->contentsRect().height())
            return cut(text, metrics.height(), box->contentsRect().height());
    }
    return {};
}

// findChildren is recursive, so controls at every depth are checked, not just the window's direct
// children. isVisibleTo skips controls that are hidden in the shown window, even though they still
// have a geometry.
QStringList Faults(QWidget& window) {
    QStringList faults;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        // Views scroll their own items, and the chart draws its own texts.
        if (qobject_cast<QAbstractScrollArea*>(control->parentWidget()) ||
            control->inherits("QAbstractScrollArea") || control->inherits("QScrollBar"))
            continue;
        // Only controls that report a problem add a line to the list.
        if (QString fault = Fault(*control); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// Selects each entry of the window's year list in turn and collects what is cut.
QStringList FaultsOverEveryYear(QWidget& window, const char* listName) {
    // A missing list comes back as one fault, so the test fails and names the list instead of
    // passing on an empty result.
    auto* years = window.findChild<QListWidget*>(listName);
    if (!years)
        return {QString("no %1").arg(listName)};
    QStringList faults;
    for (int row = 0; row < years->count(); ++row) {
        // Changing the row runs the selection handlers at once. processEvents then handles what
        // they posted, such as layout requests, before anything is measured.
        years->setCurrentRow(row);
        QCoreApplication::processEvents();
        for (const QString& fault : Faults(window))
            faults << years->item(row)->text() + ": " + fault;
    }
    // Lines are already prefixed with the year, so only identical pairs collapse, for example from
    // two entries with the same text.
    faults.removeDuplicates();
    return faults;
}

} // namespace

// Data-driven: every window that EveryWindow lists, at the default font and at 1.5 times it, is
// opened, shown and measured.
class FontFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Kept once, before any row changes the application font, so each row scales from the same
        // size.
        defaultFont_ = QApplication::font();
        // With their pictures, as the program shows them: a picture takes room from texts.
        ui::InitResources();
    }
    // Runs after every data row, so a 1.5 row does not leave the next row scaled again.
    void cleanup() { QApplication::setFont(defaultFont_); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<double>("scale");
        // Rows carry an index into EveryWindow, not the case itself. The list must therefore come
        // back in the same order in both the data function and the test.
        for (int i = 0; i < int(EveryWindow().size()); ++i)
            for (double scale : {1.0, 1.5})
                QTest::addRow("%s at %.1f", EveryWindow()[i].name, scale) << i << scale;
    }

    void everyTextFitsItsControl() {
        QFETCH(int, window);
        QFETCH(double, scale);
        QFont font = defaultFont_;
        // Example: a 9-point default becomes 13.5 points at scale 1.5.
        font.setPointSizeF(defaultFont_.pointSizeF() * scale);
        // Set before the window is built, so its widgets are created with, and laid out for, the
        // scaled font.
        QApplication::setFont(font);

        const testing_support::WindowCase& shown = EveryWindow()[window];
        // Declared before w, so it is destroyed after the window that was opened with its context.
        testing_support::WindowSession session;
        std::unique_ptr<QWidget> w = shown.open(session.context);
        // Confirms that the row's name and the window actually opened agree, so a fault message
        // points at the right window.
        QCOMPARE(w->objectName(), QString(shown.name));
        w->show();
        // Geometry is final only once the window is exposed; measuring earlier could see sizes
        // from before layout.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));

        // Windows with a year list are measured once per year, because the captions change with
        // the selected year.
        QStringList faults = shown.yearList ? FaultsOverEveryYear(*w, shown.yearList) : Faults(*w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

private:
    QFont defaultFont_;
};

// Creates the widget QApplication that the fonts and windows need, then runs each slot in turn.
QTEST_MAIN(FontFitTest)
#include "font_fit_test.moc"
