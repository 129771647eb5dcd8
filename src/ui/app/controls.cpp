/*
 * Helpers that create and size the controls the windows use: labels, captions tied to a box,
 * sunken panels, line edits sized by character count, buttons that are not auto-default, step
 * buttons and three-D buttons, each given an object name. Other helpers set a standard shortcut
 * with a matching tooltip, chain the tab order, and keep a hidden control's room. ScaleToFitTexts
 * enlarges a window laid out with fixed geometry when its texts do not fit, and AddLabel and
 * AddButton place a control at a given rectangle for such windows.
 */
#include "ui/app/controls.h"

#include "platform/three_d_button.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>

namespace ui {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    return label;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, QWidget* box) {
    QLabel* caption = MakeLabel(parent, name, text);
    caption->setBuddy(box);
    return caption;
}

QFrame* MakeSunkenPanel(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, int characters) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // With zero or fewer characters, the width is left to the layout.
    if (characters > 0) {
        // Digits are the widest characters the numeric boxes hold; the margin is the
        // frame's and the cursor's.
        // A box of a few digits keeps that width: stretched, a row of them reads badly.
        int text = box->fontMetrics().horizontalAdvance(QString(characters, QChar('0')));
        // Example: digits 7 px wide and an average character width of 6 px give, for 3 characters,
        // 21 + 12 + 8 = 41 px.
        box->setFixedWidth(text + 2 * box->fontMetrics().averageCharWidth() + 8);
    }
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without auto-default, pressing Enter in a box does not press whichever button last had the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QPushButton* MakeStepButton(QWidget* parent, const QString& name, const QString& caption) {
    QPushButton* button = MakeButton(parent, name, caption);
    // A style's minimum width is made for words; three characters' room is plenty here.
    // The room is that of the widest of the step captions, so that "+" and "-" side by
    // side are as wide as each other.
    const QFontMetrics metrics = button->fontMetrics();
    const int character =
        std::max({metrics.horizontalAdvance(caption), metrics.horizontalAdvance(QLatin1Char('+')),
                  metrics.horizontalAdvance(QLatin1Char('-'))});
    // Example: if the widest of the caption, "+" and "-" is 8 px, the button is 8 * 3 + 12 = 36 px
    // wide.
    button->setFixedWidth(character * 3 + 12);
    return button;
}

platform::ThreeDButton* MakeThreeDButton(QWidget* parent, const QString& name,
                                         const QString& caption) {
    auto* button = new platform::ThreeDButton(caption, parent);
    button->setObjectName(name);
    return button;
}

void GiveStandardKey(QAbstractButton& button, QKeySequence::StandardKey key) {
    const QKeySequence sequence(key);
    button.setShortcut(sequence);
    // The tooltip shows the caption without its '&' marker and the key in the platform's own
    // notation, for example "Save (Ctrl+S)".
    button.setToolTip(QString(button.text()).remove('&') + " (" +
                      sequence.toString(QKeySequence::NativeText) + ")");
}

// Each widget is placed after the one before it, so a list of fewer than two widgets changes
// nothing.
void ChainTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void KeepRoomWhenHidden(QWidget& control) {
    QSizePolicy policy = control.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.setSizePolicy(policy);
}

// Finds the largest factor by which any label or captioned button must grow to fit its text. If
// that factor exceeds 1, every child's position and size, and the window's fixed size, are
// multiplied by it and rounded up.
void ScaleToFitTexts(QWidget& window) {
    double scale = 1.0;
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        QSize needed;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Word-wrapping texts follow the width they are given.
            if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
                continue;
            // The text itself, within the label's frame and margins.
            QFontMetrics metrics = label->fontMetrics();
            QStringList lines = label->text().split('\n');
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            int edges = 2 * (label->frameWidth() + label->margin());
            // Example: two lines, the wider one 120 px, with a line height of 16 and no frame or
            // margin, need 120 by 32.
            needed = {widest + edges, int(lines.size()) * metrics.height() + edges};
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            // The caption and the raised edge round it; a style's wider minimum is not needed.
            QFontMetrics metrics = button->fontMetrics();
            needed = {metrics.horizontalAdvance(QString(button->text()).remove('&')) + 8,
                      metrics.height() + 4};
        } else {
            continue;
        }
        // Example: a control of 100 by 20 that needs 120 by 16 raises the factor to 1.2. Controls
        // with zero width or height are skipped, which also avoids dividing by zero.
        if (control->width() > 0 && control->height() > 0)
            scale = std::max({scale, double(needed.width()) / control->width(),
                              double(needed.height()) / control->height()});
    }
    if (scale <= 1.0)
        return;
    auto scaled = [scale](int pixels) { return int(std::ceil(pixels * scale)); };
    for (QWidget* control : controls) {
        // Nested controls are scaled within parents that are scaled too, so the proportions hold;
        // only separate windows keep their own geometry.
        if (control->isWindow())
            continue;
        QRect at = control->geometry();
        control->setGeometry(scaled(at.x()), scaled(at.y()), scaled(at.width()),
                             scaled(at.height()));
    }
    QSize size = window.size();
    // The window is fixed at the new size, so it grows along with its controls.
    window.setFixedSize(scaled(size.width()), scaled(size.height()));
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, name, text, alignment);
    label->setGeometry(geometry);
    return label;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry) {
    QPushButton* button = MakeButton(parent, name, caption);
    button->setGeometry(geometry);
    return button;
}

} // namespace ui
