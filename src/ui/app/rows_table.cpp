#include "ui/app/rows_table.h"

#include "ui/app/core_rows_model.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace ui {

RowsTable::RowsTable(QWidget* parent) : QTableView(parent) {
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSortRole(SortKeyRole);
    setModel(sorted_);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns are as wide as the texts of the first rows: a column's texts are all about
    // one width, and measuring every row of a long history would make each of them.
    horizontalHeader()->setResizeContentsPrecision(100);
    // No heading chosen: the rows stay in the order they came in until one is clicked.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSortIndicatorClearable(true);
    setSortingEnabled(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RowsTable::selectedRowChanged);
}

void RowsTable::setRows(QAbstractItemModel* rows) {
    sorted_->setSourceModel(rows);
}

int RowsTable::shownRowCount() const {
    return sorted_->rowCount();
}

std::optional<size_t> RowsTable::rowAt(int shownRow) const {
    const QModelIndex source = sorted_->mapToSource(sorted_->index(shownRow, 0));
    if (!source.isValid())
        return std::nullopt;
    return static_cast<size_t>(source.row());
}

std::optional<int> RowsTable::selectedShownRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().row();
}

std::optional<size_t> RowsTable::selectedRow() const {
    const std::optional<int> shown = selectedShownRow();
    return shown ? rowAt(*shown) : std::nullopt;
}

} // namespace ui
