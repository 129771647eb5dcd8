/*
 * Plots rounds over time as dots joined by a moving-average line, with a title, value and date
 * axes and a legend. setTrend stores the points and tooltip texts and derives the scale that place
 * uses to map a day and value to pixels. paintChart draws into any painter and area, so the
 * widget, a rendered image and the clipboard share one drawing. pointAt maps the mouse back to the
 * nearest dot for tooltips and double-clicks.
 */
#include "platform/trend_chart.h"

#include "platform/chart_control.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace platform {
namespace {

constexpr double DotRadius = 3.5;
constexpr double PointingReach = 6; // pixels around a dot that still point at it

} // namespace

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
    // paintChart fills its whole area white before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TrendChart::setTrend(const QString& title, const std::vector<core::TrendPoint>& points,
                          const QStringList& texts, const QString& averageTitle) {
    title_ = title;
    averageTitle_ = averageTitle;
    points_ = points;
    texts_ = texts;
    // The scale is worked out once per trend, not on every paint; every later placement reads it.
    scale_ = core::ComputeTrendScale(points_);
    update();
}

QRect TrendChart::plotArea(const QRect& area) const {
    const QFontMetrics metrics = fontMetrics();
    int labelWidth = 0;
    for (const core::AxisTick& tick : scale_.valueTicks)
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
    // With a 16-pixel line and a widest label of 30 pixels, a 400 x 300 area (0,0 to 399,299)
    // leaves a plot from (44, 40) to (383, 237). That is 14 pixels past the labels, two lines plus
    // 8 above and three lines plus 14 below.
    const int line = metrics.height();
    // Title above; dates and the legend below; values on the left.
    return area.adjusted(labelWidth + 14, 2 * line + 8, -16, -(3 * line + 14));
}

QPointF TrendChart::place(const QRect& plot, double day, double value) const {
    const double days = scale_.lastDay - scale_.firstDay;
    const double values = scale_.high - scale_.low;
    // Days 100 to 110 put day 105 halfway: on a plot from x 44 and 340 wide, x = 44 + 0.5 × 340 =
    // 214. A zero span is divided by 1 instead of by zero.
    const double x = plot.left() + (day - scale_.firstDay) / (days > 0 ? days : 1) * plot.width();
    const double y =
        plot.bottom() - (value - scale_.low) / (values > 0 ? values : 1) * plot.height();
    return {x, y};
}

std::optional<QPointF> TrendChart::pointPosition(size_t index) const {
    if (index >= points_.size() || !points_[index].value)
        return std::nullopt;
    // The date is floored, so every round on one calendar day shares one x, just as paintChart
    // places the dots. A round with no value has no position.
    return place(plotArea(rect()), std::floor(points_[index].place.date), *points_[index].value);
}

std::optional<size_t> TrendChart::pointAt(const QPoint& position) const {
    std::optional<size_t> nearest;
    // The search starts at the reach, so a dot farther than 6 pixels is never chosen, and with no
    // dot in reach the result is nullopt.
    double nearestDistance = PointingReach;
    for (size_t i = 0; i < points_.size(); ++i) {
        std::optional<QPointF> at = pointPosition(i);
        if (!at)
            continue;
        const double distance = std::hypot(at->x() - position.x(), at->y() - position.y());
        // On a tie the later round, drawn on top, is the one pointed at.
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Texts line up with points by index; a point past the end of the texts gets an empty string.
QString TrendChart::pointText(size_t index) const {
    return index < static_cast<size_t>(texts_.size()) ? texts_[static_cast<qsizetype>(index)]
                                                      : QString();
}

bool TrendChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Every tooltip event is consumed here: off a dot, the current tip is hidden instead of
        // falling through to QWidget.
        if (std::optional<size_t> index = pointAt(help->pos()))
            QToolTip::showText(help->globalPos(), pointText(*index), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TrendChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (std::optional<size_t> index = pointAt(event->position().toPoint()))
        emit pointDoubleClicked(*index);
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChart(painter, rect());
}

QImage TrendChart::renderImage(QSize size) const {
    // An empty size falls back to the widget's current size, so copyToClipboard copies what is on
    // screen.
    if (size.isEmpty())
        size = this->size();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // plotArea measures with the widget's font, so the image painter takes the same font to keep
    // labels and margins in step.
    painter.setFont(font());
    paintChart(painter, image.rect());
    return image;
}

void TrendChart::copyToClipboard() const {
    QApplication::clipboard()->setImage(renderImage());
}

void TrendChart::paintChart(QPainter& painter, const QRect& area) const {
    // A new RGB32 image holds no defined pixels, and the widget paints opaque, so the white fill
    // must come first.
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QRect plot = plotArea(area);
    const ChartColors colors = DefaultChartColors();
    const QColor dots = colors.setColor(1);
    const QColor average = colors.setColor(2);

    painter.setPen(Qt::black);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    painter.drawText(QRect(area.left(), area.top() + 4, area.width(), line + 4),
                     Qt::AlignHCenter | Qt::AlignVCenter, title_);
    painter.restore();

    // Value lines across the plot, labelled on the left.
    for (const core::AxisTick& tick : scale_.valueTicks) {
        const double y = place(plot, scale_.firstDay, tick.at).y();
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y - line / 2.0, plot.left() - area.left() - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(tick.label));
    }
    // Date marks below the plot, each label centred under its mark.
    for (const core::AxisTick& tick : scale_.dateTicks) {
        const double x = place(plot, tick.at, scale_.low).x();
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString label = QString::fromStdString(tick.label);
        const int width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(x - width / 2.0 - 2, plot.bottom() + 6, width + 4, line),
                         Qt::AlignCenter, label);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // The moving average, broken where a round lacks the figure's average.
    painter.setPen(QPen(average, 2));
    QPainterPath path;
    bool drawing = false;
    for (const core::TrendPoint& point : points_) {
        // A missing average resets drawing, so the next point starts a new segment with moveTo
        // instead of joining across the gap.
        if (!point.movingAverage) {
            drawing = false;
            continue;
        }
        const QPointF at = place(plot, std::floor(point.place.date), *point.movingAverage);
        drawing ? path.lineTo(at) : path.moveTo(at);
        drawing = true;
    }
    painter.drawPath(path);

    // Dots are drawn after the line and in list order, so later rounds lie on top, as pointAt's
    // tie rule assumes.
    painter.setPen(QPen(dots.darker(140), 1));
    painter.setBrush(dots);
    for (const core::TrendPoint& point : points_)
        if (point.value)
            painter.drawEllipse(place(plot, std::floor(point.place.date), *point.value), DotRadius,
                                DotRadius);

    // The legend under the dates.
    const int legendY = plot.bottom() + line + 14;
    // The legend runs from the plot's left edge: a dot, its caption, a 24-pixel gap, a 20-pixel
    // average line, then averageTitle_.
    int x = plot.left();
    painter.setBrush(dots);
    painter.drawEllipse(QPointF(x + 6, legendY + line / 2.0), DotRadius, DotRadius);
    painter.setPen(Qt::black);
    const QString roundsText = QStringLiteral("Each round");
    painter.drawText(QPoint(x + 16, legendY + metrics.ascent()), roundsText);
    // If "Each round" is 70 pixels wide, the line starts 16 + 70 + 24 = 110 pixels right of the
    // plot's left edge.
    x += 16 + metrics.horizontalAdvance(roundsText) + 24;
    painter.setPen(QPen(average, 2));
    painter.drawLine(QPointF(x, legendY + line / 2.0), QPointF(x + 20, legendY + line / 2.0));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x + 26, legendY + metrics.ascent()), averageTitle_);
}

} // namespace platform
