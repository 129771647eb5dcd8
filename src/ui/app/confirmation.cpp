#include "ui/app/confirmation.h"

#include <QMainWindow>
#include <QStatusBar>

namespace ui {
namespace {

// Long enough to be read, short enough not to speak of an old command.
constexpr int StatusBarMilliseconds = 15000;

} // namespace

ConfirmationLine::ConfirmationLine(QWidget* parent) : QLabel(parent) {
    setObjectName("ConfirmationLine");
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize ConfirmationLine::sizeHint() const {
    return {0, fontMetrics().height() + 2 * (frameWidth() + margin())};
}

QSize ConfirmationLine::minimumSizeHint() const {
    return sizeHint();
}

void ConfirmationLine::confirm(const QString& text) {
    confirmation_ = text;
    setToolTip(text);
    // A screen reader reads the whole line, however it is shortened on screen.
    setAccessibleName(text);
    showElided();
}

void ConfirmationLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showElided();
}

void ConfirmationLine::showElided() {
    setText(fontMetrics().elidedText(confirmation_, Qt::ElideMiddle, contentsRect().width()));
}

void Confirm(const AppContext& context, ConfirmationLine* line, const QString& text) {
    if (line)
        line->confirm(text);
    if (auto* main = qobject_cast<QMainWindow*>(context.mainWindow))
        main->statusBar()->showMessage(text, StatusBarMilliseconds);
}

} // namespace ui
