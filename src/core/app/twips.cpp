/*
 * Window geometry in twips: centring a secondary window, and the four lines of a sunken edge
 * around a control or inside a picture box.
 */
#include "core/app/twips.h"

namespace core {
namespace {

SunkenEdge Edge(double x, double y, double w, double h) {
    // Lines run clockwise from the top-left corner; top and left are dark, right and bottom light.
    return {{{{x, y}, {x + w, y}, false},
             {{x + w, y}, {x + w, y + h}, true},
             {{x + w, y + h}, {x, y + h}, true},
             {{x, y + h}, {x, y}, false}}};
}

} // namespace

Point CenterFormPosition(const Rect& window, const Rect& mainWindow, const Size& screen) {
    // A 6000-twip-wide window over a 5000-wide main window does not fit, so it is centred on the
    // screen.
    if (window.height > mainWindow.height || window.width > mainWindow.width)
        return {(screen.width - window.width) / 2, (screen.height - window.height) / 2};
    return {mainWindow.left + (mainWindow.width - window.width) / 2,
            mainWindow.top + (mainWindow.height - window.height) / 2};
}

SunkenEdge ControlBorderLines(double left, double top, double width, double height) {
    // Each value is rounded to a whole twip; a control at (100, 200) sized 1000 by 500 gets an
    // edge from (85, 185) spanning 1020 by 515.
    return Edge(std::nearbyint(left - 15), std::nearbyint(top - 15), std::nearbyint(width + 20),
                std::nearbyint(height + 15));
}

SunkenEdge InsetFrameLines(double scaleLeft, double scaleTop, double scaleWidth,
                           double scaleHeight) {
    return Edge(std::nearbyint(scaleLeft), std::nearbyint(scaleTop),
                std::nearbyint(scaleWidth - 15), std::nearbyint(scaleHeight - 15));
}

} // namespace core
