/*
 * Joins conditions into one SQL fragment with its description, and turns comparison list positions
 * and typed numbers into SQL pieces. List order carries meaning: the index a row stores is a
 * position in these lists.
 */
#include "condition_text.h"

#include "sql_dialect.h"

namespace palvik::registers {

void ConditionText::add(const QString& sqlPart, const QString& line) {
    // The first part gets no " AND", so a caller adding the fragment to an existing WHERE must
    // supply its own.
    if (!sql.isEmpty())
        sql += QStringLiteral(" AND");
    sql += sqlPart;
    description += line + QStringLiteral("<br>");
}

const QStringList& textComparisons() {
    static const QStringList texts = {
        QStringLiteral("..."),   QStringLiteral("x..."), QStringLiteral("...x"),
        QStringLiteral("x"),     QStringLiteral("-..."), QStringLiteral("-x..."),
        QStringLiteral("-...x"), QStringLiteral("-x"),
    };
    return texts;
}

const QStringList& numberComparisons() {
    static const QStringList texts = {
        QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("="),
        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("<>"),
    };
    return texts;
}

QString textComparisonSql(int index, const QString& value) {
    if (index < 0 || index >= textComparisons().size())
        index = 0;
    // Entries 4 to 7 are the negations of entries 0 to 3.
    const bool negated = index >= 4;
    // Index 5 ("-x...") gives base 1 and negated, so "ab" becomes NOT LIKE 'ab%'.
    const int base = index % 4;
    if (base == 3)
        return (negated ? QStringLiteral("<>") : QStringLiteral("=")) + db::quoted(value);
    const QString pattern = base == 0   ? u'%' + value + u'%'
                            : base == 1 ? value + u'%'
                                        : u'%' + value;
    return (negated ? QStringLiteral(" NOT") : QString()) + QStringLiteral(" LIKE ") +
           db::quoted(pattern);
}

QString numberOperator(int index) {
    const QStringList& ops = numberComparisons();
    // value() returns the fallback for negative indexes too.
    return ops.value(index, ops.first());
}

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    // Numbers beyond 64 bits also fail here and count as no input.
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace palvik::registers
