/*
 * Window helpers that sit between Qt widgets and the core's twip geometry and colour rules. Pixel
 * rectangles are turned into twips before the core places a window or lays out a sunken edge, and
 * the core's twip answers are turned back into pixels to move or draw. The drawing helpers work
 * through a PictureBox's current position, pen width and fore colour, and put back the width or
 * colour they change. Sounds are played from files in the program's folder through the platform's
 * sound service.
 */
#include "ui/app/window_routines.h"

#include "core/app/sound_flags.h"
#include "core/app/text_contrast.h"
#include "core/app/twips.h"
#include "platform/picture_box.h"

#include <QDir>
#include <QLayout>
#include <QWidget>

namespace ui {
namespace {

// Pixels to twips as doubles, so nothing is rounded until the core's answer is converted back with
// TwipsToPixels.
core::Rect TwipsRect(const QRect& r) {
    constexpr double t = core::TwipsPerPixel;
    return {r.x() * t, r.y() * t, r.width() * t, r.height() * t};
}

// Draws connected segments from the first line's start point, each in the light or the shadow
// colour, at a pen width of one, then restores the caller's width; the edge must hold at least one
// line, since edge[0] is read before the loop.
void DrawEdge(platform::PictureBox& target, const core::SunkenEdge& edge) {
    int previousWidth = target.drawWidth();
    target.setDrawWidth(1);
    target.setCurrentPosition(edge[0].from.x, edge[0].from.y);
    for (const core::EdgeLine& line : edge)
        target.lineTo(line.to.x, line.to.y, line.light ? LightColor : ShadowColor);
    target.setDrawWidth(previousWidth);
}

} // namespace

// Passes the three channels to the core's contrast rule and rebuilds a QColor from its answer;
// alpha is not carried, so the result is opaque.
QColor ReadableTextOn(const QColor& background) {
    core::Rgb text =
        core::ReadableTextOn({background.red(), background.green(), background.blue()});
    return {text.red, text.green, text.blue};
}

void UseFixedBackground(QWidget& widget, const QColor& background, QPalette::ColorRole role) {
    // Base pairs with Text for the inside of lists and boxes; every other role pairs with
    // WindowText.
    const QPalette::ColorRole textRole =
        role == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    const QColor text = ReadableTextOn(background);
    // A greyed text keeps to the same side of the background, less strongly.
    const QColor greyed = QColor::fromRgbF(float(text.redF() * 0.6 + background.redF() * 0.4),
                                           float(text.greenF() * 0.6 + background.greenF() * 0.4),
                                           float(text.blueF() * 0.6 + background.blueF() * 0.4));
    QPalette palette = widget.palette();
    palette.setColor(role, background);
    // Active and Inactive get the same text colour, so text does not change when the window loses
    // focus; only Disabled gets the greyed mix.
    palette.setColor(QPalette::Active, textRole, text);
    palette.setColor(QPalette::Inactive, textRole, text);
    palette.setColor(QPalette::Disabled, textRole, greyed);
    widget.setPalette(palette);
    // A widget paints its Window role behind itself only when auto-fill is on; a Base background
    // is painted by the box or list itself.
    if (role == QPalette::Window)
        widget.setAutoFillBackground(true);
}

void UseLightGrey(QWidget& widget) {
    UseFixedBackground(widget, LightGrey);
}

// The reverse of the pixel-to-twip helper above: each twip value is converted on its own, so width
// and height are not derived from the converted corners.
QRect TwipsRect(int left, int top, int width, int height) {
    return {core::TwipsToPixels(left), core::TwipsToPixels(top), core::TwipsToPixels(width),
            core::TwipsToPixels(height)};
}

void CenterForm(QWidget& window, const AppContext& context) {
    // A window built on a layout takes its size from it only when the layout first runs.
    if (window.layout())
        window.layout()->activate();
    QSize screen = context.platform.screen.size();
    constexpr double t = core::TwipsPerPixel;
    // With no main window, the whole screen from its top-left corner is passed to the core as the
    // rectangle to centre over.
    core::Rect main = context.mainWindow
                          ? TwipsRect(context.mainWindow->frameGeometry())
                          : core::Rect{0, 0, screen.width() * t, screen.height() * t};
    // Before a window is first shown its frame is not known: its own size stands for it.
    QRect own = window.isVisible() ? window.frameGeometry() : QRect(window.pos(), window.size());
    // The core chooses the position from the window, the main rectangle and the screen size, all
    // in twips; the answer is converted back to pixels for move.
    core::Point at =
        core::CenterFormPosition(TwipsRect(own), main, {screen.width() * t, screen.height() * t});
    window.move(core::TwipsToPixels(at.x), core::TwipsToPixels(at.y));
}

void DrawControlBorder(const QWidget& control, platform::PictureBox& target) {
    QRect r = control.geometry();
    // The control's geometry is relative to its own parent; when that parent is not the picture
    // box, the top-left is mapped into the box's coordinates so the border lands around the
    // control.
    if (control.parentWidget() != &target)
        r.moveTopLeft(target.mapFrom(control.parentWidget(), r.topLeft()));
    core::Rect twips = TwipsRect(r);
    DrawEdge(target, core::ControlBorderLines(twips.left, twips.top, twips.width, twips.height));
}

// The frame follows the box's scale rectangle, so it traces the box's edge in whatever coordinate
// system the box is set to.
void DrawInsetFrame(platform::PictureBox& target) {
    DrawEdge(target, core::InsetFrameLines(target.scaleLeft(), target.scaleTop(),
                                           target.scaleWidth(), target.scaleHeight()));
}

// Prints the text twice: first in white, 15 units right and down, then in the requested colour at
// the given point over it, so the white copy shows as a highlight. The fore colour is restored;
// the current position is left where the second print ends.
void DrawShadowText(platform::PictureBox& target, const QString& text, int x, int y,
                    const QColor& color) {
    QColor previous = target.foreColor();
    target.setCurrentPosition(x + 15, y + 15);
    target.setForeColor(LightColor);
    target.printText(text);
    target.setCurrentPosition(x, y);
    target.setForeColor(color);
    target.printText(text);
    target.setForeColor(previous);
}

// The file name is resolved against the program's folder, the flags (nullopt included) are
// normalised by the core, and the platform's true or false becomes 1 or 0.
int PlaySoundFile(const AppContext& context, const QString& fileName, std::optional<int> flags) {
    QString path = QDir(context.platform.programFolder).filePath(fileName);
    return context.platform.sound.playSound(path, core::NormalizeSoundFlags(flags)) ? 1 : 0;
}

// Plays nothing, silently, when the platform reports no output device, and drops PlaySoundFile's
// result.
void PlaySoundIfDevice(const AppContext& context, const QString& fileName) {
    if (context.platform.sound.outputDeviceCount() > 0)
        PlaySoundFile(context, fileName);
}

} // namespace ui
