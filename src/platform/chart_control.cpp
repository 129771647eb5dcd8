/*
 * Draws charts described by a core::ChartModel into an area of a QPainter, and backs a widget that
 * holds such charts. ChartPainter does a single drawing. paint clips to the area, fills the
 * background and cuts the titles off the top and bottom of the body. It then draws the empty
 * message, a pie with its legend, or axes with bars or lines. ChartControl keeps two models:
 * settings go into model_, and only when a setting answers Draw is model_ copied into shown_.
 * paintEvent, renderImage and copyToClipboard all paint shown_, using ChartColors palettes and
 * their derived 3-D faces.
 */
#include "platform/chart_control.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

const QColor Background{255, 255, 255};
const QColor AxisColor{64, 64, 64};
const QColor GridColor{218, 218, 218};
const QColor WallColor{246, 246, 246};
const QColor FloorColor{226, 226, 226};
const QColor TextColor{32, 32, 32};
const QColor EmptyTextColor{128, 128, 128};
const QString NothingToChartText = QStringLiteral("There is nothing to chart yet.");

constexpr double PieTilt = 0.55;  // height of the tilted disc against its width
constexpr double PieDepth = 0.08; // rim height against the disc's width

// The pixel size is rounded and never falls below 1, so a very small area still gives a usable
// font.
QFont ChartFont(double pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

// Decimals follow the step: 0.1 gives -log10 = 1 and one decimal, and 0.5 gives 0.301, rounded up
// to one decimal. The 1e-9 keeps a log of 1.0000000001 from becoming 2. A tick near zero, such as
// low + t * step ending at 1e-17, is snapped to 0 so that it prints as a plain zero.
QString TickText(double value, double step) {
    int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    if (std::abs(value) < step * 1e-6)
        value = 0;
    return QString::number(value, 'f', decimals);
}

// The drawing of one chart in one area; every measure follows the area's size.
class ChartPainter {
public:
    // Fonts and margin scale with the area's height, within limits: an area 360 px high gets a 20
    // px bold title, 12 px text and a 9 px margin.
    ChartPainter(QPainter& painter, const QRect& area, const core::ChartModel& chart,
                 const ChartColors& colors)
        : p_(painter), area_(area), chart_(chart), colors_(colors),
          titleFont_(ChartFont(std::clamp(area.height() / 18.0, 12.0, 30.0), true)),
          textFont_(ChartFont(std::clamp(area.height() / 30.0, 9.0, 20.0), false)),
          margin_(std::max(6.0, area.height() / 40.0)) {}

    void paint() {
        // PaintChart draws on the caller's painter, so save and restore keep the clip, pen, font
        // and render hints from leaking out.
        p_.save();
        p_.setClipRect(area_);
        p_.fillRect(area_, Background);
        QRectF body = area_;
        body.adjust(margin_, margin_, -margin_, -margin_);
        drawTitles(body);
        if (!core::ChartHasData(chart_))
            drawNothingToChart(body);
        else if (chart_.isPie())
            drawPie(body);
        else
            drawAxesAndData(body);
        p_.restore();
    }

private:
    // body is narrowed in place, so everything drawn later stays below the top title and above the
    // bottom one.
    void drawTitles(QRectF& body) {
        if (!chart_.title().empty()) {
            p_.setFont(titleFont_);
            p_.setPen(TextColor);
            QFontMetricsF metrics(titleFont_);
            QRectF line(body.left(), body.top(), body.width(), metrics.height());
            p_.drawText(line, Qt::AlignCenter, QString::fromStdString(chart_.title()));
            body.setTop(line.bottom() + margin_);
        }
        // The bottom title names the horizontal axis, which a pie does not have.
        if (!chart_.bottomTitle().empty() && !chart_.isPie()) {
            p_.setFont(textFont_);
            p_.setPen(TextColor);
            QFontMetricsF metrics(textFont_);
            QRectF line(body.left(), body.bottom() - metrics.height(), body.width(),
                        metrics.height());
            p_.drawText(line, Qt::AlignCenter, QString::fromStdString(chart_.bottomTitle()));
            // Only half a margin is left under the axis, where the point labels also sit.
            body.setBottom(line.top() - margin_ / 2);
        }
    }

    void drawNothingToChart(const QRectF& body) {
        p_.setFont(textFont_);
        p_.setPen(EmptyTextColor);
        p_.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, NothingToChartText);
    }

    // ---- Pies -------------------------------------------------------------------------

    void drawPie(QRectF body) {
        const int points = chart_.pointCount();
        // Only the first set's values make up the pie.
        std::vector<double> values = chart_.values(1);

        // Legend on the right: a colour box, the text and the share of each point. Its
        // font shrinks until every row fits the chart's height.
        QFont legendFont = textFont_;
        // When the rows do not fit, the font is scaled by the ratio of the space to the need: 10
        // rows of 21 px in a 150 px body scale the font by 150/210.
        const double fullRow = QFontMetricsF(legendFont).height() * 1.35;
        if (points > 0 && fullRow * points > body.height())
            legendFont.setPixelSize(
                std::max(1, int(legendFont.pixelSize() * body.height() / (fullRow * points))));
        QFontMetricsF metrics(legendFont);
        const double box = metrics.height() * 0.75;
        // Rows are also capped at an equal share of the body's height, so the whole legend stays
        // inside the body.
        const double rowHeight = std::min(metrics.height() * 1.35, body.height() / points);
        const std::vector<std::string> shares = core::PieShareTexts(values);
        double textWidth = 0, shareWidth = metrics.horizontalAdvance("100.0%");
        for (int k = 1; k <= points; ++k)
            textWidth = std::max(textWidth, metrics.horizontalAdvance(legendText(k)));
        // The legend never takes more than 45% of the body's width, whatever its texts need.
        double legendWidth =
            std::min(body.width() * 0.45, box + margin_ + textWidth + margin_ * 2 + shareWidth);
        if (points > 0) {
            QRectF legend(body.right() - legendWidth, body.top(), legendWidth, body.height());
            // The rows are centred on the legend's middle, and the max keeps the first row from
            // starting above the body.
            double top = legend.center().y() - rowHeight * points / 2;
            p_.setFont(legendFont);
            for (int k = 1; k <= points; ++k) {
                double y = std::max(legend.top(), top) + (k - 1) * rowHeight;
                QRectF swatch(legend.left(), y + (rowHeight - box) / 2, box, box);
                const QColor color = colors_.sliceColor(k, points);
                p_.setPen(QPen(color.darker(140), 1));
                p_.setBrush(color);
                p_.drawRect(swatch);
                p_.setPen(TextColor);
                QRectF text(swatch.right() + margin_, y, legend.right() - swatch.right() - margin_,
                            rowHeight);
                p_.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, legendText(k));
                p_.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                            QString::fromStdString(shares[k - 1]));
            }
            // The pie is then drawn only in the space to the left of the legend, with a double
            // margin between them.
            body.setRight(legend.left() - margin_ * 2);
        }

        const bool threeD = chart_.isThreeD();
        // In 3-D the disc plus its rim is 0.63 of the width high, so the width is limited by
        // height / 0.63. For example, a 400 x 300 body gives width min(400, 476) = 400, disc
        // height 220 and rim 32.
        double width =
            std::min(body.width(), threeD ? body.height() / (PieTilt + PieDepth) : body.height());
        double height = threeD ? width * PieTilt : width;
        double depth = threeD ? width * PieDepth : 0;
        // The disc is raised by half the rim, so that disc and rim together are centred in the
        // body.
        QRectF disc(body.center().x() - width / 2, body.center().y() - (height + depth) / 2, width,
                    height);

        std::vector<core::PieSlice> slices = core::PieSlices(values);
        p_.setRenderHint(QPainter::Antialiasing, true);
        // Without slices, only a grey outline of the disc is drawn.
        if (slices.empty()) {
            p_.setPen(QPen(GridColor, 1.5));
            p_.setBrush(Qt::NoBrush);
            p_.drawEllipse(disc);
            return;
        }
        // Rims go first, so that the slice tops drawn next cover their upper edges.
        if (threeD) {
            QRectF under = disc.translated(0, depth);
            for (const core::PieSlice& slice : slices)
                drawRim(slice, disc, under);
        }
        for (const core::PieSlice& slice : slices) {
            p_.setPen(QPen(Background, 1.2));
            p_.setBrush(colors_.sliceColor(slice.point, chart_.pointCount()));
            // A slice covering the whole turn is filled as a plain ellipse without a pen, so no
            // edge line crosses the disc.
            if (slice.span >= 1.0 - 1e-12) {
                p_.setPen(Qt::NoPen);
                p_.drawEllipse(disc);
            } else {
                // QPainter counts angles in sixteenths of a degree. The negative span runs
                // clockwise, the way the slices are counted.
                p_.drawPie(disc, int(std::lround(qtAngle(slice.start) * 16)),
                           int(std::lround(-slice.span * 360 * 16)));
            }
        }
    }

    // Degrees as QPainter counts them (anticlockwise from three o'clock) of a fraction of
    // the turn counted clockwise from the top.
    static double qtAngle(double fraction) { return 90 - fraction * 360; }

    // The front of the disc's edge under a slice: only what faces the viewer, the lower half.
    void drawRim(const core::PieSlice& slice, const QRectF& top, const QRectF& under) {
        // high is the slice's start in QPainter degrees and low its end, since clockwise means
        // decreasing angles. qtAngle(0.25) is 0, three o'clock. The front half runs from -180 to
        // 0, and again from -540 to -360 for slices that wrap past the top. For example, start 0.9
        // with span 0.5 gives -234 to -414: the first pass finds nothing, and the second draws
        // -414 to -360.
        double high = qtAngle(slice.start);
        double low = qtAngle(slice.start + slice.span);
        for (double turn : {0.0, -360.0}) {
            double from = std::max(low, -180.0 + turn);
            double to = std::min(high, 0.0 + turn);
            if (to - from <= 1e-9)
                continue;
            // The outline runs along the top ellipse from `from` to `to`, drops to the lower
            // ellipse and comes back along it, then closes.
            QPainterPath path;
            path.arcMoveTo(top, from);
            path.arcTo(top, from, to - from);
            QPainterPath bottom;
            bottom.arcMoveTo(under, to);
            path.lineTo(bottom.currentPosition());
            path.arcTo(under, to, from - to);
            path.closeSubpath();
            QColor color = ChartSideFace(colors_.sliceColor(slice.point, chart_.pointCount()));
            p_.setPen(QPen(color.darker(115), 1));
            p_.setBrush(color);
            p_.drawPath(path);
        }
    }

    // A legend row: the point's legend, else its label (bars drawn as a pie), else its number.
    QString legendText(int point) const {
        // An empty legend falls back to PointCaption.
        std::string legend = chart_.legend(point);
        return QString::fromStdString(legend.empty() ? core::PointCaption(chart_, point) : legend);
    }

    // ---- Bars and lines -----------------------------------------------------------------

    // The value axis over every value of every set.
    core::ChartAxis valueAxis() const {
        // Points without a value are left out of the range given to ScaleChartAxis, together with
        // the chart's own axis limits.
        double lowest = INFINITY, highest = -INFINITY;
        for (int s = 1; s <= chart_.setCount(); ++s)
            for (int k = 1; k <= chart_.pointCount(); ++k) {
                if (!chart_.hasValue(s, k))
                    continue;
                lowest = std::min(lowest, chart_.value(s, k));
                highest = std::max(highest, chart_.value(s, k));
            }
        return core::ScaleChartAxis(lowest, highest, chart_.axisMinimum(), chart_.axisMaximum());
    }

    // The back wall, the left wall and the floor of a 3-D bar chart.
    void drawWalls(const QRectF& plot, double depthX, double depthY) {
        // The depth offset points right and up, since y grows downwards.
        QPointF d(depthX, -depthY);
        QPolygonF back({plot.topLeft() + d, plot.topRight() + d, plot.bottomRight() + d,
                        plot.bottomLeft() + d});
        QPolygonF left(
            {plot.topLeft(), plot.topLeft() + d, plot.bottomLeft() + d, plot.bottomLeft()});
        QPolygonF floor(
            {plot.bottomLeft(), plot.bottomLeft() + d, plot.bottomRight() + d, plot.bottomRight()});
        p_.setPen(Qt::NoPen);
        p_.setBrush(WallColor);
        p_.drawPolygon(back);
        p_.drawPolygon(left);
        p_.setBrush(FloorColor);
        p_.drawPolygon(floor);
    }

    void drawAxesAndData(QRectF body) {
        const int points = chart_.pointCount();
        const core::ChartAxis axis = valueAxis();

        QFontMetricsF metrics(textFont_);
        double tickWidth = 0;
        // With low 0, high 100 and step 20 this gives 5, so six ticks from 0 to 100. The 1e-9
        // keeps a quotient like 4.9999999 from losing the top tick.
        int ticks = int(std::floor((axis.high - axis.low) / axis.step + 1e-9));
        for (int t = 0; t <= ticks; ++t)
            tickWidth =
                std::max(tickWidth,
                         metrics.horizontalAdvance(TickText(axis.low + t * axis.step, axis.step)));
        const double tickLength = margin_ / 2;
        QRectF plot = body;
        // The plot leaves room on the left for the widest tick text, the tick mark and half a
        // margin, and at the bottom for one line of point labels.
        plot.setLeft(body.left() + tickWidth + tickLength + margin_ / 2);
        plot.setBottom(body.bottom() - metrics.height() - margin_ / 2);
        plot.setTop(body.top() + metrics.height() / 2);
        plot.setRight(body.right() - margin_);

        const bool bars3D = chart_.type() == core::ChartType::Bar3D;
        // The slot is measured before the depth is known and only limits the depth: a plot 500
        // wide with 10 points gives slot 50, depthX min(14, 30, 24) = 14 and depthY 11.2.
        // slotWidth is then measured again on the narrowed plot.
        const double slot = points > 0 ? plot.width() / points : plot.width();
        double depthX = 0, depthY = 0;
        if (bars3D) {
            depthX = std::min({slot * 0.28, plot.width() * 0.06, 24.0});
            depthY = depthX * 0.8;
            plot.setRight(plot.right() - depthX);
            plot.setTop(plot.top() + depthY);
        }
        const double slotWidth = points > 0 ? plot.width() / points : plot.width();
        // The value is clamped to the axis and mapped linearly, axis.low to the plot's bottom and
        // axis.high to its top.
        auto yOf = [&](double v) {
            double fraction =
                (std::clamp(v, axis.low, axis.high) - axis.low) / (axis.high - axis.low);
            return plot.bottom() - fraction * plot.height();
        };

        // Walls and grid.
        p_.setRenderHint(QPainter::Antialiasing, false);
        if (bars3D)
            drawWalls(plot, depthX, depthY);
        p_.setFont(textFont_);
        for (int t = 0; t <= ticks; ++t) {
            double value = axis.low + t * axis.step;
            double y = yOf(value);
            p_.setPen(QPen(GridColor, 1));
            // In 3-D each grid line climbs the left wall and then runs along the back wall.
            if (bars3D) {
                p_.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + depthX, y - depthY));
                p_.drawLine(QPointF(plot.left() + depthX, y - depthY),
                            QPointF(plot.right() + depthX, y - depthY));
            } else if (t > 0) {
                p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
            p_.setPen(AxisColor);
            p_.drawLine(QPointF(plot.left() - tickLength, y), QPointF(plot.left(), y));
            p_.setPen(TextColor);
            QRectF text(body.left(), y - metrics.height() / 2, tickWidth, metrics.height());
            p_.drawText(text, Qt::AlignRight | Qt::AlignVCenter, TickText(value, axis.step));
        }
        p_.setPen(QPen(AxisColor, 1));
        p_.drawLine(plot.bottomLeft(), plot.topLeft());
        p_.drawLine(plot.bottomLeft(), plot.bottomRight());

        if (chart_.type() == core::ChartType::Line)
            drawLines(plot, slotWidth, yOf);
        else
            drawBars(plot, slotWidth, depthX, depthY, yOf);
        drawPointLabels(plot, slotWidth, depthX);
    }

    template <typename YOf>
    void drawBars(const QRectF& plot, double slot, double depthX, double depthY, YOf yOf) {
        const int sets = chart_.setCount();
        // The group of bars takes 70% of a slot, or 62% in 3-D to leave room for the depth, and is
        // split evenly between the sets. For example, slot 50 with 3 sets in 2-D gives a group of
        // 35 and bars 11.67 wide.
        const double group = slot * (depthX > 0 ? 0.62 : 0.7);
        const double barWidth = group / sets;
        p_.setRenderHint(QPainter::Antialiasing, false);
        for (int k = 1; k <= chart_.pointCount(); ++k) {
            double left = plot.left() + (k - 1) * slot + (slot - group) / 2;
            // The group moves left by a quarter of the depth so that the front and its depth sit
            // centred in the slot. drawPointLabels shifts its labels by the same amount.
            if (depthX > 0)
                left -= depthX / 4;
            for (int s = 1; s <= sets; ++s) {
                if (!chart_.hasValue(s, k))
                    continue;
                QColor color = colors_.setColor(s);
                // Edges are rounded to whole pixels, so that with antialiasing off neighbouring
                // bars neither overlap nor leave gaps.
                double x = std::round(left + (s - 1) * barWidth);
                double right = std::round(left + s * barWidth);
                double top = std::round(yOf(chart_.value(s, k)));
                double bottom = std::round(plot.bottom());
                // The side and lid are drawn before the front face, which then covers their
                // joints.
                if (depthX > 0) {
                    QPointF d(depthX, -depthY);
                    QPolygonF side({QPointF(right, top), QPointF(right, top) + d,
                                    QPointF(right, bottom) + d, QPointF(right, bottom)});
                    QPolygonF lid({QPointF(x, top), QPointF(x, top) + d, QPointF(right, top) + d,
                                   QPointF(right, top)});
                    p_.setPen(QPen(ChartSideFace(color).darker(120), 1));
                    p_.setBrush(ChartSideFace(color));
                    p_.drawPolygon(side);
                    p_.setBrush(ChartTopFace(color));
                    p_.drawPolygon(lid);
                }
                // A bar less than a pixel tall gets no front face.
                if (bottom - top >= 1) {
                    p_.setPen(Qt::NoPen);
                    p_.setBrush(color);
                    p_.drawRect(QRectF(x, top, right - x, bottom - top));
                    p_.setPen(QPen(color.darker(135), 1));
                    p_.setBrush(Qt::NoBrush);
                    // The outline is drawn one pixel smaller so that its pen stays on the filled
                    // face.
                    p_.drawRect(QRectF(x, top, right - x - 1, bottom - top - 1));
                }
            }
        }
    }

    template <typename YOf> void drawLines(const QRectF& plot, double slot, YOf yOf) {
        p_.setRenderHint(QPainter::Antialiasing, true);
        // The marker radius is 12% of a slot, kept between 2.5 and 5 px.
        const double radius = std::clamp(slot * 0.12, 2.5, 5.0);
        for (int s = 1; s <= chart_.setCount(); ++s) {
            QColor color = colors_.setColor(s);
            // A point without a value breaks the line in two.
            std::vector<QPolygonF> pieces(1);
            for (int k = 1; k <= chart_.pointCount(); ++k) {
                if (!chart_.hasValue(s, k)) {
                    if (!pieces.back().isEmpty())
                        pieces.emplace_back();
                    continue;
                }
                // Each point sits at the middle of its slot.
                pieces.back() << QPointF(plot.left() + (k - 0.5) * slot, yOf(chart_.value(s, k)));
            }
            p_.setPen(QPen(color, std::max(2.0, radius * 0.6), Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
            p_.setBrush(Qt::NoBrush);
            for (const QPolygonF& piece : pieces)
                p_.drawPolyline(piece);
            // Markers come after every piece of the set's line and get a background-coloured rim,
            // so they stand out on top of the lines.
            p_.setPen(QPen(Background, 1.5));
            p_.setBrush(color);
            for (const QPolygonF& piece : pieces)
                for (const QPointF& point : piece)
                    p_.drawEllipse(point, radius, radius);
        }
    }

    // Labels too wide for their place show
    // every second (or third ...) one.
    void drawPointLabels(const QRectF& plot, double slot, double depthX) {
        const int points = chart_.pointCount();
        if (points == 0)
            return;
        QFontMetricsF metrics(textFont_);
        std::vector<QString> texts;
        double widest = 0;
        for (int k = 1; k <= points; ++k) {
            texts.push_back(QString::fromStdString(core::PointCaption(chart_, k)));
            widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
        }
        // every is the number of slots the widest label needs, with 3 px of spacing. For example,
        // widest 97 with slot 40 gives ceil(100 / 40) = 3, so points 1, 4, 7 and so on are
        // labelled, each in a box three slots wide.
        int every = std::max(1, int(std::ceil((widest + 3) / slot)));
        p_.setFont(textFont_);
        p_.setPen(TextColor);
        double shift = depthX > 0 ? depthX / 4 : 0;
        for (int k = 1; k <= points; k += every) {
            double centre = plot.left() + (k - 0.5) * slot - shift;
            QRectF text(centre - slot * every / 2, plot.bottom() + margin_ / 3, slot * every,
                        metrics.height());
            p_.drawText(text, Qt::AlignHCenter | Qt::AlignTop, texts[k - 1]);
        }
    }

    QPainter& p_;
    QRect area_;
    const core::ChartModel& chart_;
    const ChartColors& colors_;
    QFont titleFont_;
    QFont textFont_;
    double margin_;
};

} // namespace

// Sets count from 1 and wrap round the palette: with 5 colours, set 7 takes index 1.
QColor ChartColors::setColor(int set) const {
    if (sets.empty())
        return Qt::black;
    return sets[size_t(std::max(0, set - 1)) % sets.size()];
}

// With 12 points and a 10-colour palette, point 3 (k = 2) gets hue 2/12 at saturation 0.8 and
// value 0.8. Point 4 (k = 3) is the paler kind, at 0.45 and 0.95.
QColor ChartColors::sliceColor(int point, int pointCount) const {
    if (pointCount > int(slices.size())) {
        // More slices than the palette: hues spread round the circle, every other one
        // paler, so that neighbours and far slices stay apart.
        const int k = std::max(0, point - 1);
        return QColor::fromHsvF(float(k) / float(pointCount), k % 2 ? 0.45f : 0.8f,
                                k % 2 ? 0.95f : 0.8f);
    }
    if (slices.empty())
        return Qt::black;
    return slices[size_t(std::max(0, point - 1)) % slices.size()];
}

ChartColors DefaultChartColors() {
    ChartColors colors;
    colors.sets = {{38, 98, 192}, {46, 160, 68}, {214, 76, 52}, {232, 160, 32}, {136, 92, 184}};
    colors.slices = {{38, 98, 192},  {240, 128, 24}, {46, 160, 68},   {214, 50, 48},
                     {144, 96, 190}, {140, 86, 75},  {226, 118, 192}, {120, 120, 120},
                     {188, 189, 34}, {23, 180, 200}};
    return colors;
}

QColor ChartTopFace(const QColor& color) {
    return color.lighter(135);
}

QColor ChartSideFace(const QColor& color) {
    return color.darker(160);
}

void PaintChart(QPainter& painter, const QRect& area, const core::ChartModel& chart,
                const ChartColors& colors) {
    ChartPainter(painter, area, chart, colors).paint();
}

// paintShown fills the whole rectangle each time, so the widget does not need its background
// cleared first.
ChartControl::ChartControl(QWidget* parent) : QWidget(parent), colors_(DefaultChartColors()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartControl::set(core::ChartProperty property, double value) {
    act(model_.set(property, value));
}

void ChartControl::set(core::ChartProperty property, const QString& text) {
    act(model_.set(property, text.toStdString()));
}

void ChartControl::apply(const core::ChartScript& script) {
    for (const core::ChartStep& step : script)
        act(model_.set(step.property, step.value));
}

// Draw takes a copy of the model, so settings made later change nothing on screen until the next
// Draw. Copy puts the chart that is shown now on the clipboard.
void ChartControl::act(core::ChartAction action) {
    if (action == core::ChartAction::Draw) {
        shown_ = model_;
        ++drawCount_;
        update();
    } else if (action == core::ChartAction::Copy) {
        copyToClipboard();
    }
}

// Only model_ changes, so the new maximum appears at the next Draw.
void ChartControl::setAxisMaximum(double maximum) {
    model_.setAxisMaximum(maximum);
}

void ChartControl::setSetColor(int set, const QColor& color) {
    if (set < 1 || set > core::ChartModel::MaxSets)
        return;
    // The palette grows to hold `set`. The new entries get the colour `set` had by wrapping round
    // the old palette, and then the set's own entry is overwritten.
    if (int(colors_.sets.size()) < set)
        colors_.sets.resize(set, colors_.setColor(set));
    colors_.sets[set - 1] = color;
    update();
}

void ChartControl::setEmptyText(const QString& text) {
    emptyText_ = text;
    update();
}

QImage ChartControl::renderImage(QSize size) const {
    // An invalid or empty size falls back to the widget's own size.
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    paintShown(painter, image.rect());
    return image;
}

// When hasDrawn() is false, only the background is painted, with emptyText_ centred on it if that
// text is set.
void ChartControl::paintShown(QPainter& painter, const QRect& area) const {
    if (hasDrawn()) {
        PaintChart(painter, area, shown_, colors_);
        return;
    }
    painter.fillRect(area, Background);
    if (!emptyText_.isEmpty()) {
        painter.setPen(EmptyTextColor);
        painter.setFont(ChartFont(std::clamp(area.height() / 30.0, 9.0, 20.0), false));
        painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         emptyText_);
    }
}

void ChartControl::copyToClipboard() const {
    // The image has the widget's current size.
    QGuiApplication::clipboard()->setImage(renderImage());
}

void ChartControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShown(painter, rect());
}

} // namespace platform
