#pragma once

#include <QAbstractItemView>
#include <QHeaderView>

namespace palvik::registers {

// The program's read-only grids: whole-row selection, fixed row height, columns that the user
// resizes and moves, no row header, no wrapping.
inline void setUpReadOnlyGrid(QAbstractItemView* grid, QHeaderView* rows, QHeaderView* columns,
                              int rowHeight)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    columns->setSectionsMovable(true);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
}

} // namespace palvik::registers
