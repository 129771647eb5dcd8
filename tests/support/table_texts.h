#pragma once

#include "ui/app/rows_table.h"

#include <QHeaderView>
#include <QStringList>
#include <QtTest>

// What a table shows, row by row as shown, and a click on one of its headings.
namespace testing_support {

inline QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

inline QStringList Column(const ui::RowsTable* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->shownRowCount(); ++row)
        texts << Cell(table, row, column);
    return texts;
}

inline QStringList Headings(const QTableView* table) {
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

// The table's window must be shown for the heading to take the click.
inline void ClickHeading(QTableView* table, int column) {
    QHeaderView* header = table->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

} // namespace testing_support
