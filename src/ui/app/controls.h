#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class ThreeDButton;
}

// The controls every window builds, named as the windows' definitions name them. The
// Make* builders leave placing to a layout; the Add* builders place a control where its
// window's design puts it (see ScaleToFitTexts for a larger font).
namespace ui {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label that captions `box`, and so names it for a screen reader.
QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, QWidget* box);
// A text box just wide enough for the given number of characters of the current font.
QLineEdit* MakeBox(QWidget* parent, const QString& name, int characters = 0);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
// A sunken panel that holds a group of figures.
QFrame* MakeSunkenPanel(QWidget* parent, const QString& name);
// A button with a one-character caption, such as the "+" and "-" beside a date.
QPushButton* MakeStepButton(QWidget* parent, const QString& name, const QString& caption);
platform::ThreeDButton* MakeThreeDButton(QWidget* parent, const QString& name,
                                         const QString& caption);

// Gives a button the desktop's own key for its command (Ctrl+P for printing), named in
// its tooltip since a button, unlike a menu item, does not show it.
void GiveStandardKey(QAbstractButton& button, QKeySequence::StandardKey key);

// Tab moves through `order` one control after the other.
void ChainTabOrder(const QList<QWidget*>& order);
// A control that comes and goes keeps its room, so that nothing moves around it.
void KeepRoomWhenHidden(QWidget& control);

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry);

// For a window whose controls stand where its design puts them: when the user's font is
// larger than the design's, enlarges the whole window and every place in it by the same
// factor, just enough for every caption of a label or button to fit.
void ScaleToFitTexts(QWidget& window);

} // namespace ui
