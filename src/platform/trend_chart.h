#pragma once

#include "core/selections/trend_scale.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace platform {

// One figure per round over time: a dot per round, the moving average as a line, dates
// along the bottom. Pointing at a dot shows its text; a double click on one reports it.
class TrendChart : public QWidget {
    Q_OBJECT
public:
    explicit TrendChart(QWidget* parent = nullptr);

    // `texts` has one line per point, shown when the point is pointed at.
    void setTrend(const QString& title, const std::vector<core::TrendPoint>& points,
                  const QStringList& texts, const QString& averageTitle);

    const std::vector<core::TrendPoint>& points() const { return points_; }
    const core::TrendScale& scale() const { return scale_; }
    // Where a round's dot is drawn; none for a round without the figure.
    std::optional<QPointF> pointPosition(size_t index) const;
    // The round whose dot is at `position` (within a few pixels), if any.
    std::optional<size_t> pointAt(const QPoint& position) const;
    QString pointText(size_t index) const;

    QImage renderImage(QSize size = {}) const;
    void copyToClipboard() const;

signals:
    void pointDoubleClicked(size_t index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintChart(QPainter& painter, const QRect& area) const;
    QRect plotArea(const QRect& area) const;
    QPointF place(const QRect& plot, double day, double value) const;

    QString title_;
    QString averageTitle_;
    std::vector<core::TrendPoint> points_;
    QStringList texts_;
    core::TrendScale scale_;
};

} // namespace platform
