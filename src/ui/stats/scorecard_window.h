#pragma once

#include "core/base/print_document.h"
#include "ui/app/app_context.h"

#include <QDialog>

class QPlainTextEdit;

namespace ui {

// A round's scorecard on the screen as it prints, with a button to print it.
class ScorecardWindow : public QDialog {
    Q_OBJECT
public:
    ScorecardWindow(AppContext& context, core::PrintDocument scorecard, QWidget* parent = nullptr);

    QPlainTextEdit* card() const { return card_; }

    void print();

private:
    AppContext& context_;
    core::PrintDocument scorecard_;
    QPlainTextEdit* card_ = nullptr;
};

} // namespace ui
