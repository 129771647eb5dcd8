#pragma once

#include "core/handicap/playing_handicap.h"
#include "core/handicap/whs_report.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace ui {

// The WHS figures beside the slope-system ones in the handicap window: the index, the
// course handicap for the open course, the playing handicap for a format of play, what is
// in force, and the "History" button.
class WhsFiguresPanel : public QWidget {
    Q_OBJECT
public:
    explicit WhsFiguresPanel(QWidget* parent = nullptr);
    void showFigures(const core::WhsFigures& figures, const std::optional<core::WhsCourse>& course);
    core::WhsFormat format() const;

signals:
    void historyRequested();

private:
    void showPlayingHandicap();

    core::WhsHistory history_;
    std::optional<core::WhsCourse> course_;
    QLabel* index_ = nullptr;
    QLabel* courseHandicap_ = nullptr;
    QComboBox* format_ = nullptr;
    QLabel* playingHandicap_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace ui
