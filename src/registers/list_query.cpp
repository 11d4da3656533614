#include "list_query.h"

#include "column_catalogue.h"

#include <QStringList>

namespace palvik::registers {

SortOrder buildSortOrder(int tag, const SortKeys& keys, const std::vector<GridColumn>& grid) {
    SortOrder out;
    QStringList usedFields;
    for (int k = 0; k < 3; ++k) {
        if (keys.column[k] <= 0)
            continue;
        const QString dir =
            keys.direction[k] == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        for (int i = 0; i < static_cast<int>(grid.size()); ++i) {
            const GridColumn& c = grid[i];
            if (!c.visible || c.catalogueNr != keys.column[k] || usedFields.contains(c.field))
                continue;
            if (k == 0) {
                out.parSort = c.field + dir; // key 1 takes the last matching column
            } else {
                if (!out.parSort.isEmpty())
                    out.parSort += QStringLiteral(", ");
                out.parSort += c.field + dir;
            }
            if (out.markedGridIndex < 0)
                out.markedGridIndex = i;
        }
        for (const GridColumn& c : grid)
            if (c.visible && c.catalogueNr == keys.column[k])
                usedFields << c.field;
    }
    out.parSort.replace(QStringLiteral("Omadusi"), QStringLiteral("Count(PV_Klass_Omadus.Jrk)"));
    if (tag == kTagVara)
        out.parSort.replace(QStringLiteral("Kommentaar"),
                            QStringLiteral("Mid(PV_Vara.Kommentaar,1,100)"));
    return out;
}

SortKeys titleClick(const SortKeys& keys, int catalogueNr) {
    SortKeys k = keys;
    if (catalogueNr == keys.column[0]) {
        k.direction[0] = keys.direction[0] != 1 ? 1 : 0;
        return k;
    }
    k.column[2] = keys.column[1];
    k.direction[2] = keys.direction[1];
    k.column[1] = keys.column[0];
    k.direction[1] = keys.direction[0];
    k.column[0] = catalogueNr;
    k.direction[0] = 1;
    return k;
}

bool isUnsortableField(const QString& field) {
    return field.contains(QStringLiteral("Expr"));
}

QString engineOrderBy(int tag, const QString& parSort) {
    if (parSort.isEmpty())
        return parSort;
    const auto entries = catalogueEntries(tag);
    QStringList items;
    for (QString item : parSort.split(QStringLiteral(", "))) {
        const qsizetype space = item.lastIndexOf(u' ');
        const QString field = item.left(space);
        for (const CatalogueEntry& e : entries) {
            if (field == QLatin1String(e.field) && e.kind != ColumnKind::Computed) {
                item = QLatin1String(e.table) + u'.' + item;
                break;
            }
        }
        if (field.startsWith(QStringLiteral("Mid(")))
            item.insert(space, QStringLiteral(" COLLATE ET")); // a cut text keeps Estonian order
        items << item;
    }
    return items.join(QStringLiteral(", "));
}

QString ListQuery::filter(const QString& extra) const {
    QString out;
    if (!parWhere1.isEmpty() || !parWhere2.isEmpty() || !extra.isEmpty()) {
        out += tag == kTagKlass ? QStringLiteral(" HAVING") : QStringLiteral(" WHERE");
        QString parts = parWhere1;
        for (const QString& p : {parWhere2, extra}) {
            if (p.isEmpty())
                continue;
            if (!parts.isEmpty())
                parts += QStringLiteral(" AND");
            parts += p;
        }
        out += parts;
    }
    return out;
}

QString ListQuery::orderBy() const {
    // The register's ID comes last: rows that the chosen keys leave equal, and a list without
    // keys, come in one order on every engine, not in whatever order a plan reads them.
    const QString id = mainTable(tag) + QStringLiteral(".ID");
    if (mainTable(tag).isEmpty())
        return parSort.isEmpty() ? QString()
                                 : QStringLiteral(" ORDER BY ") + engineOrderBy(tag, parSort);
    return QStringLiteral(" ORDER BY ") +
           (parSort.isEmpty() ? id : engineOrderBy(tag, parSort) + QStringLiteral(", ") + id);
}

QString ListQuery::text() const {
    return parSelect + filter(QString()) + orderBy() + u';';
}

QString ListQuery::idQuery() const {
    QString q = QStringLiteral("SELECT PV_Vara.ID FROM PV_Klass, PV_Vara, PV_Asukoht, PV_Kasutaja, "
                               "PV_Osakond, PV_TarkvaraKomplekt WHERE ");
    QString parts = parWhere1;
    if (!parWhere1.isEmpty() && !parWhere2.isEmpty())
        parts += QStringLiteral(" AND");
    parts += parWhere2;
    return q + parts + u';';
}

QString ListQuery::orderedIds(const QString& idHead) const {
    return idHead + filter(QString()) + orderBy() + u';';
}

QString ListQuery::rowsOf(const QString& idList) const {
    // The IDs were chosen by the condition already; evaluating it again would double the cost of
    // a sub-query condition. A row changed since its ID was read shows its current values.
    ListQuery q = *this;
    q.parWhere2.clear();
    const QString ids = u' ' + mainTable(tag) + QStringLiteral(".ID IN (") + idList + u')';
    return q.parSelect + q.filter(ids) + u';';
}

} // namespace palvik::registers
