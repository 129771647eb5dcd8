#pragma once

#include <QTableView>

#include <optional>

class QSortFilterProxyModel;

namespace ui {

// A read-only table of core rows, one selected at a time, sorted by a click on a heading
// (a third click goes back to the order the rows came in). Rows are numbered two ways:
// as shown, and in the model's own order, which is the core's.
class RowsTable : public QTableView {
    Q_OBJECT
public:
    explicit RowsTable(QWidget* parent = nullptr);

    // The rows to show; the table does not own them.
    void setRows(QAbstractItemModel* rows);

    int shownRowCount() const;
    // The model's row shown at `shownRow`; nothing when no row is shown there.
    std::optional<size_t> rowAt(int shownRow) const;
    std::optional<int> selectedShownRow() const;
    std::optional<size_t> selectedRow() const;

signals:
    void selectedRowChanged();

private:
    QSortFilterProxyModel* sorted_ = nullptr;
};

} // namespace ui
