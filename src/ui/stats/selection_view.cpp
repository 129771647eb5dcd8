/*
 * Helpers that let the statistics windows read the active selection. Each one passes
 * context.state.selection to a core routine, with the open course as the fallback for the default
 * selection. Refuse turns an optional refusal into a beep and an information message.
 */
#include "ui/stats/selection_view.h"

#include "core/selections/active_selection.h"
#include "ui/app/qt_text.h"

namespace ui {

const core::CourseState& ShownCourse(const AppContext& context) {
    return core::ShownCourse(context.state.selection, context.state.course);
}

core::StatisticsTable ShownStatisticsView(const AppContext& context, core::StatisticsView view) {
    const std::optional<core::ReportSelection> shown =
        core::ShownSelection(context.state.selection);
    // A missing shown selection is passed as a null pointer, so the view is computed from the
    // course figures alone.
    return core::ComputeStatisticsView(ShownCourse(context), view, shown ? &*shown : nullptr);
}

QString SelectionTitle(const AppContext& context, const QString& caption) {
    return ToQString(core::SelectionCaption(context.state.selection, ToCore(caption)));
}

bool Refuse(const AppContext& context, const std::optional<core::Refusal>& refusal) {
    if (!refusal)
        return false;
    context.platform.messages.beep();
    context.platform.messages.show(ToQString(refusal->text), ToQString(refusal->title),
                                   platform::MessageIcon::Information);
    return true;
}

std::optional<core::Refusal> HoleFiguresRefusalFor(const AppContext& context) {
    if (context.state.selection.isDefault())
        return std::nullopt;
    return core::HoleFiguresRefusal(context.state.selection.statistics);
}

} // namespace ui
