/*
 * Keeps a lasting image behind the widget. lineTo and printText paint into it at positions given
 * in twips and move the shared current position, while paintEvent only copies the image to the
 * screen. Before each drawing, the image is brought to the widget's size if the two no longer
 * match.
 */
#include "platform/picture_box.h"

#include "core/app/twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {
namespace {

// Divides each twip coordinate by TwipsPerPixel to get device pixels.
QPointF ToPixels(double x, double y) {
    return {x / core::TwipsPerPixel, y / core::TwipsPerPixel};
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The widget fills its own background, so it shows wherever the image is still transparent.
    setAutoFillBackground(true);
}

double PictureBox::scaleWidth() const {
    return width() * core::TwipsPerPixel;
}

double PictureBox::scaleHeight() const {
    return height() * core::TwipsPerPixel;
}

void PictureBox::setCurrentPosition(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

void PictureBox::lineTo(double x, double y, const QColor& color) {
    // The image can lag behind the widget's size, for example before any resize event, so it is
    // grown here before anything is painted into it.
    if (image_.size() != size())
        resizeEvent(nullptr);
    QPainter painter(&image_);
    painter.setPen(QPen(color, drawWidth_));
    painter.drawLine(ToPixels(currentX_, currentY_), ToPixels(x, y));
    currentX_ = x;
    currentY_ = y;
    update();
}

void PictureBox::clear() {
    // Wiping to transparent rather than to a colour lets the widget's background show again.
    image_.fill(Qt::transparent);
    update();
}

void PictureBox::printText(const QString& text) {
    if (image_.size() != size())
        resizeEvent(nullptr);
    QPainter painter(&image_);
    painter.setFont(font());
    painter.setPen(foreColor_);
    QFontMetrics metrics(font());
    QPointF at = ToPixels(currentX_, currentY_);
    // Text is drawn from its baseline, so adding the ascent puts the top of the text at the
    // current position.
    painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    // Works like a carriage return: back to the left edge, then down one font line height
    // converted to twips.
    currentX_ = scaleLeft();
    currentY_ += metrics.height() * core::TwipsPerPixel;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    // Keep what was drawn when the box grows; new area is transparent.
    QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    // Parts of the old image outside the new size are clipped, so shrinking the box loses them.
    image_ = grown;
}

} // namespace platform
