#pragma once

#include <QString>

#include <vector>

namespace palvik::registers {

// The three saved sort keys of a list: catalogue numbers (0 = none) and directions (1 = ascending).
struct SortKeys {
    int column[3] = {0, 0, 0};
    int direction[3] = {1, 1, 1};
    bool operator==(const SortKeys&) const = default;
};

// One grid column as the sort reads it, in grid order.
struct GridColumn {
    int catalogueNr = 0;
    QString field;
    bool visible = false;
};

struct SortOrder {
    QString parSort;          // "Field ASC, Field DESC", as the list page keeps it
    int markedGridIndex = -1; // the column whose title is shown in italics
};

// The ORDER BY list of the saved keys; keys whose column is hidden or missing are skipped.
SortOrder buildSortOrder(int tag, const SortKeys& keys, const std::vector<GridColumn>& grid);

// A click on the title of the column with catalogue number t: same key flips direction,
// another one becomes key 1 and pushes the others down.
SortKeys titleClick(const SortKeys& keys, int catalogueNr);

// A column that cannot be sorted (computed counts).
bool isUnsortableField(const QString& field);

// The pieces of a list query; the text of each piece is the program's own dialect.
struct ListQuery {
    int tag = 0;
    QString parSelect; // query head with the visible columns
    QString parWhere1; // join conditions
    QString parWhere2; // condition fragment
    QString parSort;

    // Whole list query, ending with ";".
    QString text() const;
    // The asset ID query handed to statistics, ending with ";".
    QString idQuery() const;
    // The list's IDs in list order: head without columns, same conditions and order.
    QString orderedIds(const QString& idHead) const;
    // The rows whose ID is in `ids`, joined as the list joins them but without the condition,
    // which chose the IDs (no order; the caller places them).
    QString rowsOf(const QString& idList) const;

private:
    QString filter(const QString& extra) const;
    QString orderBy() const;
};

// The ORDER BY text sent to the engine: bare field names become the table's own column, so dates
// and money sort by their stored values rather than by their display text.
QString engineOrderBy(int tag, const QString& parSort);

} // namespace palvik::registers
