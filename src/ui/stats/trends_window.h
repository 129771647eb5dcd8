#pragma once

#include "core/selections/round_selection.h"
#include "core/selections/trends.h"
#include "ui/app/app_context.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;

namespace platform {
class TrendChart;
}

namespace ui {

class ConfirmationLine;

// "Trends": one figure of every selected round over time, with its moving average. A
// double click on a round prints its scorecard. objectName "Trends".
class TrendsWindow : public QDialog {
    Q_OBJECT
public:
    TrendsWindow(AppContext& context, QWidget* parent = nullptr);

    // Whether any selected round can be drawn (rounds kept one by one only).
    bool hasRounds() const { return chosen_.count() > 0; }

    platform::TrendChart* chart() const { return chart_; }
    QComboBox* figureChoice() const { return figureChoice_; }
    QComboBox* averageChoice() const { return averageChoice_; }

    void showTrend();
    void showScorecard(size_t point);
    void copyChart();
    void printChart();

private:
    core::TrendFigure figure() const;

    AppContext& context_;
    std::vector<core::CourseRounds> courses_;
    core::ChosenRounds chosen_;
    std::vector<core::TrendPoint> points_;
    platform::TrendChart* chart_ = nullptr;
    QComboBox* figureChoice_ = nullptr;
    QComboBox* averageChoice_ = nullptr;
    QLabel* leftOut_ = nullptr;
    ConfirmationLine* confirmation_ = nullptr;
};

} // namespace ui
