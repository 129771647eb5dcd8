#include "platform/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

namespace platform {
namespace {

// Qt shows the program's name in place of an empty title; one blank keeps it empty.
QString ShownTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

// The box wraps long texts at a width of its own choosing, which can break a line of
// the text just before its own line break. Making the text as wide as its widest line
// keeps each line whole, up to the width of the screen.
void KeepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label)
        return;
    int widest = 0;
    for (const QString& line : box.text().split(QRegularExpression("\r\n|\n|\r")))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    // The widest box Qt allows before it breaks words apart, less the icon beside the text.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    label->setMinimumWidth(std::min(widest + 2, widestBox - 120));
}

} // namespace

MessageAnswer QtMessageBoxes::show(const QString& text, const QString& title, MessageIcon icon,
                                   MessageButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ShownTitle(title));
    box.setText(text);
    KeepLinesWhole(box);
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoDefaultNo
                   ? MessageAnswer::No
                   : MessageAnswer::Ok;
    }
}

void QtMessageBoxes::beep() {
    QApplication::beep();
}

} // namespace platform
