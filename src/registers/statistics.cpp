/*
 * Counts assets by one or more grouping levels and lays the result out as a table with subtotals
 * and a grand total. levelCodes turns the chosen positions into codes, statisticsQuery writes the
 * grouped SQL for them, build reads its rows into one flat array, walk merges and totals them, and
 * chartBars shortens the first level for a chart. The SQL order from orderKey and the comparison
 * in build have to agree: where they differ, walk sorts the rows again. Apart from constant tables
 * the functions share no state.
 */
#include "statistics.h"

#include "connection.h"
#include "database.h"
#include "encodings.h"
#include "sqlite_functions.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <string>

namespace palvik::registers::stats {
namespace {

// Text and Flag group by the column as it is. Date and Year cut pieces out of a stored yyyymmdd
// number, where 0 means no date. Only Date needs a sort key of its own, because its shown text can
// begin with the day.
enum class Kind { Text, Date, Year, Flag };

struct Choice {
    const char* caption; // UTF-8
    const char* field;   // qualified column; for dates and years the stored date
    Kind kind;
};

// Code n is at index n - 1. Code 4 joins maker and model and has no single field.
constexpr Choice kChoiceTable[kChoices] = {
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Klass"), "PV_Klass.Nimetus",
     Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Tootja"), "PV_Vara.Tootja",
     Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Mudel"), "PV_Vara.Mudel",
     Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Tootja + mudel"), "", Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Asukoht"), "PV_Asukoht.Asukoht",
     Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Kasutaja"),
     "PV_Kasutaja.Kasutaja_Nimi", Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Osakond"),
     "PV_Osakond.Osakonna_nimi", Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Müüja"), "PV_Vara.Muuja",
     Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Ostu kuupäev"), "PV_Vara.Kuup_ost",
     Kind::Date},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Ostu aasta"), "PV_Vara.Kuup_ost",
     Kind::Year},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Garantiiaeg"),
     "PV_Vara.Kuup_garantii", Kind::Date},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Garantii aasta"),
     "PV_Vara.Kuup_garantii", Kind::Year},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Maha kantud"), "PV_Vara.Maha",
     Kind::Flag},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Mahakandmise kuupäev"),
     "PV_Vara.Kuup_maha", Kind::Date},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Mahakandmise aasta"),
     "PV_Vara.Kuup_maha", Kind::Year},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Mahakandmise põhjus"),
     "PV_Vara.Maha_pohjus", Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Mahakandmise dokument"),
     "PV_Vara.Maha_dok", Kind::Text},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Utiliseeritud"), "PV_Vara.Havit",
     Kind::Flag},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Utiliseerimise kuupäev"),
     "PV_Vara.Kuup_havit", Kind::Date},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Utiliseerimise aasta"),
     "PV_Vara.Kuup_havit", Kind::Year},
    {QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Utiliseerimise dokument"),
     "PV_Vara.Havit_dok", Kind::Text},
};

// The clamp keeps the index inside the table: a code below 1 gives the first choice, one above
// kChoices the last.
const Choice& choice(int code) {
    return kChoiceTable[std::clamp(code, 1, kChoices) - 1];
}

// Has to match the context written out in the QT_TRANSLATE_NOOP marks: the translation tool
// collects the texts under that literal, and the lookup at run time uses this one.
constexpr char kContext[] = "palvik::registers::stats::Statistics";

// Without a loaded translation Qt returns the source text, so the Estonian caption is also the
// fallback.
QString text(const char* estonian) {
    return QCoreApplication::translate(kContext, estonian);
}

// The leading space parts the alias from the expression it is appended to.
const char* const kAliases[kMaxLevels] = {" AS A", " AS B", " AS C", " AS D", " AS E"};

// The order of the grouped rows: the engine promises none without ORDER BY. Text columns keep
// their ET collation (Estonian order, case ignored); a joined text has none and is given it;
// dates follow the stored date, not their text. Where every level orders by its own grouping
// expression, the engine reads the groups in that order and sorts nothing twice.
QString orderKey(int code, const QString& expression) {
    const Choice& c = choice(code);
    // The query groups by the date's text, so the stored date can be reached only through an
    // aggregate; one text stands for one date, and Min picks it. Ordered by text, 01.02.2024 would
    // come before 15.01.2023. A group without a value sorts as 0, beside the blank dates.
    if (c.kind == Kind::Date)
        return QStringLiteral("Coalesce(Min(%1),0)").arg(QLatin1String(c.field));
    if (code == 4)
        return expression + QStringLiteral(" COLLATE ET");
    return expression;
}

int compareEt(const QString& a, const QString& b) {
    // Spares the collation call for the many repeats in grouped rows. The collation can also
    // return 0 for texts that differ only in case, and walk then treats them as one group.
    if (a == b)
        return 0;
    return sqlfn::compareEt(reinterpret_cast<const char16_t*>(a.utf16()), int(a.size()),
                            reinterpret_cast<const char16_t*>(b.utf16()), int(b.size()));
}

// The stored date of a shown date (year * 10000 + month * 100 + day); 0 for the blank.
qint64 dateKey(const QString& shown, int dateFormatNr) {
    const bool yearFirst = db::validDateFormat(dateFormatNr) == 3;
    // Reads fixed places in the text that groupingExpression makes: "05.03.2021" has the year at
    // 6, the month at 3 and the day at 0, giving 20210305; "2021-03-05" gives the same from 0, 5
    // and 8. A blank has no digits, so its parts become 0.
    const int year = shown.mid(yearFirst ? 0 : 6, 4).toInt();
    const int month = shown.mid(yearFirst ? 5 : 3, 2).toInt();
    const int day = shown.mid(yearFirst ? 8 : 0, 2).toInt();
    return qint64(year) * 10000 + month * 100 + day;
}

// Lexicographic comparison of two rows of `k` values: the first level where they differ (k when
// they are one group) and which comes first.
struct RowOrder {
    size_t firstDiff;
    // Negative when the first row comes first, positive when the second does, 0 for one group.
    int sign;
};

} // namespace

// The caption at index i belongs to code i + 1, which is how build looks up its titles.
QStringList groupingCaptions() {
    QStringList out;
    for (const Choice& c : kChoiceTable)
        out << text(c.caption);
    return out;
}

QString totalTitle() {
    return text(QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Kokku"));
}

// Gives the SQL expression that a level both selects and groups by, so the shown text itself
// defines the group. Code 4 is answered first because its table entry has an empty field.
QString groupingExpression(int code, int dateFormatNr) {
    if (code == 4)
        return QStringLiteral("(PV_Vara.Tootja & ' ' & PV_Vara.Mudel)");
    const Choice& c = choice(code);
    const QString q = QLatin1String(c.field);
    // Mid counts from 1, so in 20210305 the year is (1,4), the month (5,2) and the day (7,2).
    const auto mid = [&q](int from, int count) {
        return QStringLiteral("Mid(%1,%2,%3)").arg(q).arg(from).arg(count);
    };
    switch (c.kind) {
    case Kind::Text:
    case Kind::Flag:
        return q;
    case Kind::Year:
        return QStringLiteral("iif(%1=0,' ',(%2))").arg(q, mid(1, 4));
    case Kind::Date:
        break;
    }
    QString parts;
    // dateKey reads these texts back by position, so the order and width of the parts can change
    // only together with it. Format 2 and the default differ just in the separator, which is why
    // dateKey tells only format 3 apart.
    switch (db::validDateFormat(dateFormatNr)) {
    case 2:
        parts = mid(7, 2) + QStringLiteral(" & \"/\" & ") + mid(5, 2) +
                QStringLiteral(" & \"/\" & ") + mid(1, 4);
        break;
    case 3:
        parts = mid(1, 4) + QStringLiteral(" & \"-\" & ") + mid(5, 2) +
                QStringLiteral(" & \"-\" & ") + mid(7, 2);
        break;
    default:
        parts = mid(7, 2) + QStringLiteral(" & \".\" & ") + mid(5, 2) +
                QStringLiteral(" & \".\" & ") + mid(1, 4);
    }
    // A stored 0 becomes a single space, the same blank that shownValue makes, rather than
    // separators without a date.
    return QStringLiteral("iif(%1=0,' ',(%2))").arg(q, parts);
}

std::vector<int> levelCodes(const Positions& positions) {
    // The first level has no "none" entry, so its position counts from 0 and the code is one more.
    // For the later levels position 0 means none and p is the code itself: 0, 3, 0, 5 gives codes
    // 1 and 3, since the first gap ends the list.
    std::vector<int> codes{std::clamp(positions[0], 0, kChoices - 1) + 1};
    for (int i = 1; i < kMaxLevels; ++i) {
        const int p = positions[i];
        if (p <= 0 || p > kChoices)
            break;
        codes.push_back(p);
    }
    return codes;
}

Positions normalised(const Positions& positions) {
    Positions out = positions;
    if (out[0] < 0 || out[0] >= kChoices)
        out[0] = kDefaultPositions[0];
    // An invalid position takes its default before the gap test, so a default of 0 also counts as
    // a gap. After a gap the remaining levels are set to 0: 2, 0, 4 becomes 2, 0, 0, in line with
    // levelCodes, which stops there.
    bool dash = false;
    for (int i = 1; i < kMaxLevels; ++i) {
        if (out[i] < 0 || out[i] > kChoices)
            out[i] = kDefaultPositions[i];
        if (dash)
            out[i] = 0;
        dash = dash || out[i] == 0;
    }
    return out;
}

QString statisticsQuery(const std::vector<int>& codes, int dateFormatNr, const QString& idQuery) {
    QStringList selected, grouped, order;
    // The second limit keeps i inside kAliases.
    for (size_t i = 0; i < codes.size() && i < size_t(kMaxLevels); ++i) {
        const QString e = groupingExpression(codes[i], dateFormatNr);
        selected << e + QLatin1String(kAliases[i]);
        grouped << e;
        order << orderKey(codes[i], e);
    }
    // The count follows the level columns, where build reads it by index k. The department is
    // reached through the asset's user. As the joins are inner ones, an asset without a matching
    // class, place, user or department row is not counted.
    return QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
           QStringLiteral(
               ", count(PV_Vara.ID) AS Kokku "
               "FROM PV_Klass INNER JOIN (PV_Asukoht INNER JOIN (PV_Osakond INNER JOIN "
               "(PV_Kasutaja INNER JOIN PV_Vara ON PV_Kasutaja.ID = PV_Vara.KasutajaID) "
               "ON PV_Osakond.ID = PV_Kasutaja.OsakondID) ON PV_Asukoht.ID = PV_Vara.AsukohtID) "
               "ON PV_Klass.ID = PV_Vara.KlassID "
               "WHERE PV_Vara.ID IN(") +
           idQuery + QStringLiteral(") GROUP BY ") + grouped.join(QStringLiteral(", ")) +
           QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + u';';
}

QString shownValue(const QString& text) {
    // Null, empty and blank texts all become one space, so they form one group. The result is
    // never empty, which keeps a blank value apart from the empty text that walk puts first in
    // texts for cells with nothing to show.
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString Table::cell(int row, int column) const {
    const int k = levels();
    if (column == k)
        return QString::number(counts[size_t(row)]);
    // Cells hold indexes into texts, row after row with k to a row; index 0 is the empty text.
    const quint32 text = cells[size_t(row) * size_t(k) + size_t(column)];
    // A subtotal row holds its group's value; the label is made when it is shown.
    if (kinds[size_t(row)] == RowKind::Subtotal && text != 0)
        return QCoreApplication::translate(
                   kContext, QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "%1 kokku"))
            .arg(texts[text]);
    return texts[text];
}

QStringList Table::row(int r) const {
    QStringList out;
    for (int c = 0; c <= levels(); ++c)
        out << cell(r, c);
    return out;
}

Table walk(const QStringList& titles, const std::vector<GroupedRow>& rows,
           const CompareValue& compare) {
    const int k = int(titles.size());
    std::vector<QString> values;
    std::vector<qint64> counts;
    values.reserve(rows.size() * size_t(k));
    // Flattens the rows to k values each. A row with fewer values than titles is filled up with
    // blanks.
    for (const GroupedRow& r : rows) {
        for (int i = 0; i < k; ++i)
            values.push_back(shownValue(r.values.value(i)));
        counts.push_back(r.count);
    }
    return walk(titles, std::move(values), std::move(counts), compare);
}

// Turns sorted or unsorted group rows into the final table. The values must hold one text per
// title for each count and have been through shownValue. With two levels, the rows X a 2, X b 3, Y
// a 1 give X a 2, then b 3 with X left out, subtotal X 5, Y a 1, subtotal Y 1 and total 6;
// firstLevel gets X 5 and Y 1.
Table walk(const QStringList& titles, std::vector<QString> values, std::vector<qint64> counts,
           const CompareValue& compare) {
    const size_t k = size_t(titles.size());
    size_t n = counts.size();
    // Captures the array by reference, so after the sort below has replaced its content the same
    // lambda reads the new order.
    const auto value = [&values, k](size_t row, size_t level) -> const QString& {
        return values[row * k + level];
    };
    const auto order = [&](size_t a, size_t b) {
        for (size_t i = 0; i < k; ++i)
            if (const int c = compare(int(i), value(a, i), value(b, i)); c != 0)
                return RowOrder{i, c};
        return RowOrder{k, 0};
    };

    // Each group's rows must follow one another. The engine orders by what it grouped: a blank,
    // an empty and a missing maker, or " HP" and "HP", are apart there but one group here. Rows
    // that do not come in this order are put in it, keeping the engine's order otherwise.
    std::vector<size_t> firstDiff(n, 0);
    // The scan ends at the first pair in the wrong order, so firstDiff is complete only when the
    // rows were ordered; otherwise it is filled anew after the sort.
    bool ordered = true;
    for (size_t r = 1; r < n && ordered; ++r) {
        const RowOrder o = order(r - 1, r);
        firstDiff[r] = o.firstDiff;
        ordered = o.sign <= 0;
    }
    if (!ordered) {
        // Row numbers are sorted instead of the rows themselves. Each number occurs once, so every
        // text can be moved out of the old array without being needed again.
        std::vector<size_t> rows(n);
        std::iota(rows.begin(), rows.end(), size_t(0));
        std::stable_sort(rows.begin(), rows.end(),
                         [&](size_t a, size_t b) { return order(a, b).sign < 0; });
        std::vector<QString> sortedValues(n * k);
        std::vector<qint64> sortedCounts(n);
        for (size_t r = 0; r < n; ++r) {
            for (size_t i = 0; i < k; ++i)
                sortedValues[r * k + i] = std::move(values[rows[r] * k + i]);
            sortedCounts[r] = counts[rows[r]];
        }
        values = std::move(sortedValues);
        counts = std::move(sortedCounts);
        for (size_t r = 1; r < n; ++r)
            firstDiff[r] = order(r - 1, r).firstDiff;
    }

    // Rows that are one group at every level (apart only in the engine) become one row.
    size_t kept = 0;
    for (size_t r = 0; r < n; ++r) {
        // A merged row equals the last kept one, so the firstDiff of the row after it also holds
        // against that kept row. Since kept never passes r, the shift in place overwrites no
        // unread row.
        if (r > 0 && firstDiff[r] == k) {
            counts[kept - 1] += counts[r];
            continue;
        }
        if (kept != r) {
            for (size_t i = 0; i < k; ++i)
                values[kept * k + i] = std::move(values[r * k + i]);
            counts[kept] = counts[r];
            firstDiff[kept] = firstDiff[r];
        }
        ++kept;
    }
    n = kept;

    Table table;
    table.titles = titles;
    table.titles << totalTitle();
    // The cells name the values by their place in `values`, which the table then keeps: texts
    // are neither copied nor counted per cell.
    const auto textOf = [k](size_t row, size_t level) { return quint32(row * k + level + 1); };
    table.cells.reserve(n * k * 2);
    table.counts.reserve(n * 2);
    table.kinds.reserve(n * 2);
    std::vector<qint64> subtotal(std::max<size_t>(k, 1), 0);
    qint64 total = 0;
    // The new cells start as 0 and so show nothing until set. The returned iterator is good only
    // until the next addRow, which may move the cells.
    const auto addRow = [&table, k](RowKind kind, qint64 count) {
        table.cells.resize(table.cells.size() + k);
        table.counts.push_back(count);
        table.kinds.push_back(kind);
        return table.cells.end() - std::ptrdiff_t(k);
    };
    // A subtotal row for level j closes its group when j or a level above it changes, and at the
    // end. Unlike the state before the first row, an empty value is a group of its own.
    const auto closeGroups = [&](size_t previous, size_t firstChanged) {
        // Runs from the second-last level outwards, so inner subtotals stand above outer ones. The
        // last level gets none, as its rows are the groups themselves. With three levels and a
        // change at level 1, level 1 is closed and level 0 goes on adding.
        for (size_t j = k - 1; j-- > 0;) {
            if (firstChanged > j)
                continue;
            const auto cells = addRow(RowKind::Subtotal, subtotal[j]);
            cells[std::ptrdiff_t(j)] = textOf(previous, j);
            subtotal[j] = 0;
        }
    };
    for (size_t r = 0; r < n; ++r) {
        const size_t firstChanged = r == 0 ? 0 : firstDiff[r];
        // The old groups must close before this row is added and counted, or its count would fall
        // into their subtotals.
        if (r > 0)
            closeGroups(r - 1, firstChanged);
        const qint64 count = counts[r];
        const auto cells = addRow(RowKind::Group, count);
        // The first two levels show a value only where it, or a level above it, changes; levels
        // from the third on repeat it in each row.
        for (size_t i = 0; i < k; ++i)
            if (i >= 2 || firstChanged <= i)
                cells[std::ptrdiff_t(i)] = textOf(r, i);
        for (size_t j = 0; j < k; ++j)
            subtotal[j] += count;
        total += count;
        if (k > 0) {
            // Equal first values stand together by now, so a change at level 0 starts a new entry
            // and other rows add to the latest one.
            if (firstChanged == 0)
                table.firstLevel.emplace_back(value(r, 0), 0);
            table.firstLevel.back().second += count;
        }
    }
    // The end counts as a change at level 0, which closes the groups still open.
    if (n > 0)
        closeGroups(n - 1, 0);
    const auto last = addRow(RowKind::Total, total);
    // The order matters: the cut drops the leftovers of merging, the insertion shifts the texts to
    // the indexes textOf gave out, and only then is the size the index of the final label. With
    // three rows of two levels the values take 1 to 6 and the label 7.
    values.resize(n * k); // the rows merged away
    values.insert(values.begin(), QString());
    if (k > 0) {
        last[0] = quint32(values.size());
        values.push_back(
            text(QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "Kõik kokku")));
    }
    table.texts = std::move(values);
    return table;
}

Table build(db::Database& db, const std::vector<int>& codes, int dateFormatNr,
            const QString& idQuery) {
    QStringList titles;
    const QStringList captions = groupingCaptions();
    for (int code : codes)
        titles << captions[std::clamp(code, 1, kChoices) - 1];
    const int k = int(codes.size());
    std::vector<QString> values;
    std::vector<qint64> counts;
    // Without an ID query or codes nothing is read, and walk returns a table with only the total
    // row, at 0.
    if (!idQuery.isEmpty() && k > 0) {
        db::Statement st = db.prepare(statisticsQuery(codes, dateFormatNr, idQuery));
        // The rows come grouped, so a level's text mostly repeats the row before: it is shared
        // with that row's instead of being decoded again.
        std::vector<std::string> last(static_cast<size_t>(k), std::string());
        std::vector<bool> known(size_t(k), false);
        while (st.step()) {
            for (int i = 0; i < k; ++i) {
                if (!st.isText(i)) {
                    // The next row must not copy this value on the strength of an older text in
                    // last, so the level has to start over.
                    known[size_t(i)] = false;
                    values.push_back(shownValue(db::fieldText(st.value(i))));
                    continue;
                }
                const QByteArrayView utf8 = st.utf8(i);
                std::string& before = last[size_t(i)];
                if (known[size_t(i)] && utf8 == QByteArrayView(before.data(), before.size())) {
                    // The same level of the row before lies k places back: with two levels, at row
                    // 3 level 1, the size is 7 and the index 5. In the first row known is still
                    // false, so the index cannot fall below 0. Copying a QString shares its data.
                    QString same = values[values.size() - size_t(k)];
                    values.push_back(std::move(same));
                    continue;
                }
                before.assign(utf8.data(), size_t(utf8.size()));
                known[size_t(i)] = true;
                values.push_back(shownValue(QString::fromUtf8(utf8)));
            }
            counts.push_back(st.integer(k));
        }
    }
    // The order the query asks for: dates by the date, everything else in the ET collation.
    const auto compare = [&codes, dateFormatNr](int level, const QString& a, const QString& b) {
        if (a == b)
            return 0;
        // The blank has date key 0 and comes first, as with the 0 in orderKey.
        if (choice(codes[size_t(level)]).kind == Kind::Date) {
            const qint64 x = dateKey(a, dateFormatNr), y = dateKey(b, dateFormatNr);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return compareEt(a, b);
    };
    return walk(titles, std::move(values), std::move(counts), compare);
}

std::vector<std::pair<QString, qint64>> chartBars(const Table& table, int maxBars) {
    const auto& groups = table.firstLevel;
    // Short lists stay whole, and a limit below 2 also returns everything, as it leaves no room
    // for a group beside the remainder.
    if (maxBars < 2 || int(groups.size()) <= maxBars)
        return groups;
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Ranks by count only to pick the maxBars - 1 largest groups; for equal counts the earlier one
    // wins. The bars keep the table's order. Counts 5, 1, 4, 2 with a limit of 3 give 5, 4 and a
    // last bar of 1 + 2 = 3, so the sum stays the same.
    std::stable_sort(order.begin(), order.end(),
                     [&groups](size_t a, size_t b) { return groups[a].second > groups[b].second; });
    std::vector<bool> kept(groups.size(), false);
    for (int i = 0; i < maxBars - 1; ++i)
        kept[order[size_t(i)]] = true;
    std::vector<std::pair<QString, qint64>> bars;
    qint64 rest = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (kept[i])
            bars.push_back(groups[i]);
        else
            rest += groups[i].second;
    }
    bars.emplace_back(text(QT_TRANSLATE_NOOP("palvik::registers::stats::Statistics", "muud")),
                      rest);
    return bars;
}

} // namespace palvik::registers::stats
