/*
 * Draws a command button and a result panel with plain bevelled edges. The button paints its own
 * frame with qDrawWinButton and leaves only the icon and caption to the style. The panel is a
 * sunken two-pixel frame around one centred label that holds its caption.
 */
#include "platform/three_d_button.h"

#include <QLabel>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace platform {

ThreeDButton::ThreeDButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
}

void ThreeDButton::setPicture(const QPixmap& picture) {
    setIcon(QIcon(picture));
    // A null picture switches the button to text only, so no empty 32 x 32 space is left above the
    // caption.
    setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

void ThreeDButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const bool pressed = isDown() || isChecked();
    qDrawWinButton(&painter, rect(), palette(), pressed, &palette().button());
    QStyleOptionToolButton label;
    initStyleOption(&label);
    // The label sits 2 pixels inside the bevel. When the button is pressed or checked, the label
    // shifts 1 pixel right and down so it looks pushed in.
    label.rect = rect().adjusted(2, 2, -2, -2);
    if (pressed)
        label.rect.translate(1, 1);
    painter.drawControl(QStyle::CE_ToolButtonLabel, label);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is drawn 4 pixels in, inside the bevel and around the label.
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

ThreeDPanel::ThreeDPanel(QWidget* parent) : QFrame(parent), label_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label_);
}

QString ThreeDPanel::caption() const {
    return label_->text();
}

void ThreeDPanel::setCaption(const QString& caption) {
    label_->setText(caption);
}

} // namespace platform
