#pragma once

#include "core/handicap/handicap_journal.h"
#include "core/handicap/whs_entry.h"
#include "ui/app/app_context.h"
#include "ui/handicap/handicap_history_model.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class RowsTable;

// Every round of the handicap journal, newest first, with both differentials and both
// indexes after it. A round can be corrected or removed; both systems are then worked
// out again from the journal and the handicap file is rewritten. When the file and the
// journal disagree the list is read-only and says why.
class HandicapHistoryWindow : public QDialog {
    Q_OBJECT
public:
    HandicapHistoryWindow(AppContext& context, QWidget* parent = nullptr);

    // Row of the list as shown (0 = newest unless sorted) to the round typed in; false
    // when it was refused.
    bool correctRound(int row, const core::RoundEditTexts& texts);
    // Removes the round of a row after asking; false when nothing was removed.
    bool removeRound(int row);
    void showChart();
    void fill();
    // Keeps aside a journal that does not describe the handicap file, after asking.
    void startNewHistory();

    RowsTable* table() const { return table_; }

signals:
    // The journal and the handicap state changed.
    void roundsChanged();

private:
    bool rewrite(std::vector<core::SavedHandicapRound> rounds);
    void askCorrection();
    void askRemoval();
    // The round shown at `row`; nothing when no round is shown there.
    const ListedHandicapRound* roundAt(int row) const;

    AppContext& context_;
    core::JournalReading journal_;
    HandicapHistoryModel* rounds_ = nullptr;
    RowsTable* table_ = nullptr;
    QLabel* reason_ = nullptr;
    QPushButton* correct_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* newHistory_ = nullptr;
};

} // namespace ui
