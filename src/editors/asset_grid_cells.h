#pragma once

#include <QString>
#include <QVariant>

class QTableWidget;

namespace palvik::editors {

// Cells of the editor's grids. Column 0 holds the row labels; data columns start at 1. A cell
// that stands for a value keeps it beside its text: a date its stored date, a location or user
// its record ID.

// Read-only grid edited through the fields above it: whole rows, one at a time.
void setUpRowGrid(QTableWidget* grid);
void setCell(QTableWidget* grid, int row, int column, const QString& text,
             const QVariant& value = QVariant());
// A stored date (0: an empty cell) shown in the user's date format.
void setDateCell(QTableWidget* grid, int row, int column, qint64 stored, int dateFormat);
QString cellText(const QTableWidget* grid, int row, int column);
// The value kept beside the text; invalid for an empty cell.
QVariant cellValue(const QTableWidget* grid, int row, int column);
qint64 cellDate(const QTableWidget* grid, int row, int column);
// All data cells are empty (or blank).
bool rowIsEmpty(const QTableWidget* grid, int row);

} // namespace palvik::editors
