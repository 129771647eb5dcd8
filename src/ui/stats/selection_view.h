#pragma once

#include "core/files/course_state.h"
#include "core/selections/selection_statistics.h"
#include "core/stats/statistics_views.h"
#include "ui/app/app_context.h"

#include <QString>

#include <optional>

// How the statistics windows read the active selection.
namespace ui {

// The figures to show: the open course for the default selection.
const core::CourseState& ShownCourse(const AppContext& context);
// One view of the statistics window, of what ShownCourse shows.
core::StatisticsTable ShownStatisticsView(const AppContext& context, core::StatisticsView view);

// The caption with the selection named after it; the caption alone for the default.
QString SelectionTitle(const AppContext& context, const QString& caption);

// Beeps and shows the refusal, when there is one; true when there was.
bool Refuse(const AppContext& context, const std::optional<core::Refusal>& refusal);

// Why the hole-by-hole figures cannot be shown for the selection; none for the default.
std::optional<core::Refusal> HoleFiguresRefusalFor(const AppContext& context);

} // namespace ui
