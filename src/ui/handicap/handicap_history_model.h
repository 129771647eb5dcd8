#pragma once

#include "core/handicap/handicap_history.h"
#include "ui/app/core_rows_model.h"

// The rows of the "Handicap History" list: each journaled round as saved, and what the
// history says of it.
namespace ui {

struct ListedHandicapRound {
    core::HandicapHistoryRow shown;
    core::SavedHandicapRound round;
};

using HandicapHistoryModel = CoreRowsModel<ListedHandicapRound>;

HandicapHistoryModel* NewHandicapHistoryModel(QObject* parent);

// The journal's rounds newest first, with both differentials and indexes after each.
void ShowHistory(HandicapHistoryModel& model, const core::HandicapJournal& journal);

} // namespace ui
