#include "asset_grid_cells.h"

#include "encodings.h"

#include <QHeaderView>
#include <QTableWidget>

namespace palvik::editors {

void setUpRowGrid(QTableWidget* grid) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setWordWrap(false);
}

void setCell(QTableWidget* grid, int row, int column, const QString& text, const QVariant& value) {
    QTableWidgetItem* item = grid->item(row, column);
    if (text.isEmpty() && !value.isValid()) {
        delete grid->takeItem(row, column);
        return;
    }
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setData(Qt::UserRole, value);
    item->setText(text);
}

void setDateCell(QTableWidget* grid, int row, int column, qint64 stored, int dateFormat) {
    if (stored > 0)
        setCell(grid, row, column, db::TeisendaKuup3(stored, dateFormat), stored);
    else
        setCell(grid, row, column, QString());
}

QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

QVariant cellValue(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->data(Qt::UserRole) : QVariant();
}

qint64 cellDate(const QTableWidget* grid, int row, int column) {
    const QVariant v = cellValue(grid, row, column);
    return v.isValid() ? v.toLongLong() : 0;
}

bool rowIsEmpty(const QTableWidget* grid, int row) {
    for (int c = 1; c < grid->columnCount(); ++c)
        if (!cellText(grid, row, c).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace palvik::editors
