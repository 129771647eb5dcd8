#pragma once

#include "core/state.h"
#include "platform/platform.h"

class QWidget;

namespace ui {

// What every window is given: the shared state, the desktop services, and the main window
// over which the others are placed. A window reports what it did through its signals.
struct AppContext {
    core::AppState& state;
    platform::Platform& platform;
    QWidget* mainWindow = nullptr;
};

} // namespace ui
