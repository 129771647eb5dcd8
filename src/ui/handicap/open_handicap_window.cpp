#include "ui/handicap/open_handicap_window.h"

#include "ui/handicap/handicap_window.h"

#include <QApplication>
#include <QPointer>

namespace ui {

namespace {

HandicapWindow* OpenHandicapWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<HandicapWindow*>(widget); open && open->isVisible())
            return open;
    return nullptr;
}

} // namespace

void OpenHandicapWindowModal(AppContext& context, QWidget* owner) {
    // One handicap window at a time: one already open beside the main window takes the
    // round, and is shown again as a modal window so that it can take input over `owner`.
    if (QPointer<HandicapWindow> open = OpenHandicapWindow()) {
        open->reload();
        open->hide();
        open->exec(); // a window that deletes itself on closing is deleted here
    } else {
        HandicapWindow window(context, owner);
        window.exec();
    }
    context.state.entry.PendingAdjustedScore = 0;
    // A handicap window left open beside the main window shows the rounds just saved.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<HandicapWindow*>(widget); open && open->isVisible())
            open->showState();
}

} // namespace ui
