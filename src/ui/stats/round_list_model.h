#pragma once

#include "core/rounds/round_list.h"
#include "ui/app/core_rows_model.h"

#include <vector>

// The rows of the "Round History" list: each journaled round's texts, and the figures
// the list sorts by.
namespace ui {

struct ListedRound {
    core::RoundListRow texts;
    core::RoundFigures figures;
    double date = 0;
    float fairways = 0;
    float penalties = 0;
};

using RoundListModel = CoreRowsModel<ListedRound>;

RoundListModel* NewRoundListModel(QObject* parent);

// The rounds newest first, as saved. `rounds` must outlive what the model shows: set
// them again whenever they are read again.
void ShowRounds(RoundListModel& model, const core::CourseState& course,
                const std::vector<core::ScorecardRound>& rounds);

} // namespace ui
