#pragma once

#include "ui/app/app_context.h"

#include <QLabel>

namespace ui {

// A line at the foot of a window saying what its last command did ("Round saved in
// links.crs."), where a message box would have to be closed. Its room is kept while it
// is empty, and a text longer than the window is shortened in the middle: the window
// neither jumps nor grows. objectName "ConfirmationLine".
class ConfirmationLine : public QLabel {
    Q_OBJECT
public:
    explicit ConfirmationLine(QWidget* parent);
    void confirm(const QString& text);
    QString confirmation() const { return confirmation_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();
    QString confirmation_;
};

// Shows what a command did in the window's own line, when it has one, and in the main
// window's status bar, which stays in view beside the modeless windows.
void Confirm(const AppContext& context, ConfirmationLine* line, const QString& text);

} // namespace ui
