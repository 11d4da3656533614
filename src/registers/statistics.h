#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::registers {

// The statistics page counts the assets of a list grouped by up to five properties.
namespace stats {

inline constexpr int kChoices = 21;
inline constexpr int kMaxLevels = 5;

// Captions of the grouping choices in the interface's language; code n is at index n - 1.
QStringList groupingCaptions();
// The title of the count column.
QString totalTitle();
// The grouping expression of a choice code 1..21, dates and years in the user's date format.
QString groupingExpression(int code, int dateFormatNr);

// The list positions of gr1..gr5 (gr1 offers the choices from code 1, gr2..gr5 start with "-").
using Positions = std::array<int, kMaxLevels>;
inline constexpr Positions kDefaultPositions = {0, 2, 0, 0, 0};
// Choice codes of the levels in use: gr1 always, then gr2, gr3 … up to the first "-".
std::vector<int> levelCodes(const Positions& positions);
// Positions as the page restores them: out-of-range values take their default, and a "-"
// resets every list after it.
Positions normalised(const Positions& positions);

// The grouped count over the assets of `idQuery` (a list's ID query ending with ";").
QString statisticsQuery(const std::vector<int>& codes, int dateFormatNr, const QString& idQuery);

// One row of the grouped query: the level values and the count.
struct GroupedRow {
    QStringList values;
    qint64 count = 0;
};

enum class RowKind { Group, Subtotal, Total };

// The statistics grid: titles (one per level and "Kokku"), then rows of one cell per level and
// the count last. Kept flat: a five-level table of a large register has a few hundred thousand
// rows; a cell is the number of its text in `texts`, 0 for an empty cell.
struct Table {
    QStringList titles;
    std::vector<QString> texts{QString()};
    std::vector<quint32> cells; // levels() per row; a subtotal row holds its group's value
    std::vector<qint64> counts;
    std::vector<RowKind> kinds;
    // The first level's groups with their counts, in grid order.
    std::vector<std::pair<QString, qint64>> firstLevel;

    int levels() const { return int(titles.size()) - 1; }
    int rowCount() const { return int(counts.size()); }
    // The text of a cell as shown; the last column holds the count.
    QString cell(int row, int column) const;
    QStringList row(int r) const;
};

// Orders two shown values of a level: negative, 0 when they are one group, or positive.
using CompareValue = std::function<int(int level, const QString& a, const QString& b)>;

// Text a level value is shown as: trimmed; an empty or missing value as a single blank.
QString shownValue(const QString& text);

// The subtotal walk. Rows come ordered by the levels; rows out of that order are first put in
// it, and rows that are one group at every level become one. A subtotal row follows each group
// of every level above the innermost one; the grand total ends the table. An empty value is a
// group of its own like any other.
Table walk(const QStringList& titles, const std::vector<GroupedRow>& rows,
           const CompareValue& compare);
// The same over flat values (levels per row, already as shownValue gives them).
Table walk(const QStringList& titles, std::vector<QString> values, std::vector<qint64> counts,
           const CompareValue& compare);

// Runs the query and the walk; text groups are told apart in the engine's Estonian collation.
Table build(db::Database& db, const std::vector<int>& codes, int dateFormatNr,
            const QString& idQuery);

// Bars of a chart of the first level: all groups when there are at most `maxBars`, else the
// largest maxBars - 1 in grid order and one bar "muud" with the rest.
std::vector<std::pair<QString, qint64>> chartBars(const Table& table, int maxBars);

} // namespace stats
} // namespace palvik::registers
