#pragma once

#include "ui/app/qt_text.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A table of rows the core worked out, shown by a view: one list of columns says what
// each column is called, what a row shows in it, and what it sorts by.
namespace ui {

// The role a view sorts by: a number, or nothing (such rows come last going up).
inline constexpr int SortKeyRole = Qt::UserRole;

template <typename Row> struct RowColumn {
    QString title;
    std::function<std::string(const Row&)> text;
    std::function<std::optional<double>(const Row&)> sortKey;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString toolTip = {};
};

// Rows are made when first asked for, so that a long history opens at once: a view asks
// only for the rows it shows, unless it is sorted.
template <typename Row> class CoreRowsModel : public QAbstractTableModel {
public:
    using RowMaker = std::function<Row(size_t)>;

    explicit CoreRowsModel(std::vector<RowColumn<Row>> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    // Shows `count` rows; row i (in the core's order) is make(i).
    void setRows(size_t count, RowMaker make) {
        beginResetModel();
        make_ = std::move(make);
        rows_.clear();
        rows_.resize(count);
        endResetModel();
    }

    size_t size() const { return rows_.size(); }

    const Row& row(size_t index) const {
        std::unique_ptr<const Row>& made = rows_.at(index);
        if (!made)
            made = std::make_unique<const Row>(make_(index));
        return *made;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const RowColumn<Row>& column = columns_[static_cast<size_t>(index.column())];
        switch (role) {
        case Qt::DisplayRole:
            return ToQString(column.text(row(static_cast<size_t>(index.row()))));
        case Qt::TextAlignmentRole:
            return static_cast<int>(column.alignment.toInt());
        case SortKeyRole:
            if (std::optional<double> key = column.sortKey(row(static_cast<size_t>(index.row()))))
                return *key;
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        const RowColumn<Row>& column = columns_[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole)
            return column.title;
        if (role == Qt::ToolTipRole && !column.toolTip.isEmpty())
            return column.toolTip;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    std::vector<RowColumn<Row>> columns_;
    RowMaker make_;
    mutable std::vector<std::unique_ptr<const Row>> rows_;
};

} // namespace ui
