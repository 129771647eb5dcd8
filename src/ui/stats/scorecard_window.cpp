/*
 * Shows a print document's plain text in a read-only, unwrapped, fixed-width text box sized to fit
 * the whole card, with Print and Close buttons. The document is kept by value, so Print sends the
 * platform printer the same document that is on the screen.
 */
#include "ui/stats/scorecard_window.h"

#include "ui/app/controls.h"
#include "ui/app/qt_text.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

ScorecardWindow::ScorecardWindow(AppContext& context, core::PrintDocument scorecard,
                                 QWidget* parent)
    : QDialog(parent), context_(context), scorecard_(std::move(scorecard)) {
    setObjectName("Scorecard");
    setWindowTitle(ToQString(scorecard_.name()));

    card_ = new QPlainTextEdit(this);
    card_->setObjectName("Card");
    card_->setAccessibleName("Scorecard");
    card_->setReadOnly(true);
    card_->setLineWrapMode(QPlainTextEdit::NoWrap);
    card_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString text = ToQString(scorecard_.plainText());
    card_->setPlainText(text);
    // Wide and tall enough for the whole card, as far as the screen allows.
    const QFontMetrics metrics(card_->font());
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QSize screen = context_.platform.screen.size();
    // The line count is the newline count plus two: one for a last line without a trailing newline
    // and one line of slack. A card with 19 newlines gives 21.
    const int lines = static_cast<int>(text.count('\n')) + 2;
    // The width is the widest line plus 40, and the height is the lines times the line spacing
    // plus 16. Each is capped at the screen size less 80 across or 160 down.
    card_->setMinimumSize(std::min(widest + 40, screen.width() - 80),
                          std::min(metrics.lineSpacing() * lines + 16, screen.height() - 160));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
    print->setObjectName("PrintCard");
    GiveStandardKey(*print, QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &ScorecardWindow::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card_);
    layout->addWidget(buttons);
}

// The printer reports its own failures.
void ScorecardWindow::print() {
    context_.platform.printer.print(scorecard_);
}

} // namespace ui
