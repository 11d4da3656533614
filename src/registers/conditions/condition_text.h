#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace palvik::registers {

// The SQL fragment (for `parWhere2`) and HTML description (for `Memo1`) of a condition form.
struct ConditionText {
    QString sql;
    QString description;

    // Appends one condition: " AND" first when the fragment already holds one; `line` gets "<br>".
    void add(const QString& sqlPart, const QString& line);
    bool operator==(const ConditionText&) const = default;
};

enum class TriState { Unticked, Grayed, Ticked };

// Shown texts of the 8-entry text comparison list: "...", "x...", …, "-x".
const QStringList& textComparisons();
// Shown texts of the 6-entry number comparison list, which are also the SQL operators.
const QStringList& numberComparisons();

// What follows the tested expression for text comparison `index` (out of range counts as 0):
// " LIKE '%v%'", " NOT LIKE 'v%'", "='v'", … The value passes through quoted(); its own % and _
// stay wildcards.
QString textComparisonSql(int index, const QString& value);
// The operator of number comparison `index`; out of range counts as 0 (">").
QString numberOperator(int index);

// Integer value of a number input; nothing for empty or non-integer text.
std::optional<qint64> wholeNumber(const QString& text);

} // namespace palvik::registers
