#include "location_editor.h"

#include "condition_forms.h"
#include "connection.h"
#include "schema.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

// Characters as SQLite's Length() and Mid() count them.
qint64 characters(const QString& text) {
    return text.toUcs4().size();
}

// The locations below `path`: path + " > " and more, the path's own % and _ taken literally.
QString belowPath(const QString& path) {
    return QStringLiteral("Asukoht LIKE ") +
           db::quoted(registers::likeLiteral(path + pathSeparator()) + u'%') +
           QStringLiteral(" ESCAPE '\\'");
}

QString tooLong(int limit) {
    return QStringLiteral("Asukoht on liiga pikk (lubatud on %1 märki)!").arg(limit);
}

} // namespace

QString pathSeparator() {
    return QStringLiteral(" > ");
}

QString locationPath(const QString& parentPath, const QString& ownName) {
    return parentPath.isEmpty() ? ownName : parentPath + pathSeparator() + ownName;
}

QString parentPathOf(const QString& path) {
    const qsizetype i = path.lastIndexOf(pathSeparator());
    return i < 0 ? QString() : path.left(i);
}

QString ownNameOf(const QString& path) {
    const qsizetype i = path.lastIndexOf(pathSeparator());
    return i < 0 ? path : path.mid(i + pathSeparator().size());
}

QStringList locationPaths(db::Connection& conn) {
    QStringList out;
    const db::ResultSet rows =
        conn.database().query(QStringLiteral("SELECT * FROM PV_Asukoht ORDER BY Asukoht;"));
    const int path = rows.columns.indexOf(QStringLiteral("Asukoht"));
    for (const auto& row : rows.rows)
        out << db::fieldText(row.value(path));
    return out;
}

std::optional<LocationRecord> loadLocation(db::Connection& conn, qint64 number) {
    LocationRecord r;
    r.number = number;
    if (number == 0)
        return r;
    const std::optional<RecordRow> row = readRecord(conn, QStringLiteral("Asukoht"), qAbs(number));
    if (!row)
        return std::nullopt;
    const QString path = row->text("Asukoht");
    r.parentPath = parentPathOf(path);
    r.storedParent = r.parentPath;
    r.ownName = ownNameOf(path);
    if (isExisting(number)) {
        r.active = row->value("Aktiivne").toInt() != 0;
        r.pathAsOpened = path;
    }
    return r;
}

std::vector<RecordLink> locationUsers(db::Connection& conn, qint64 locationId) {
    return readLinks(conn, QStringLiteral("SELECT DISTINCT PV_Kasutaja.Kasutaja_Nimi, "
                                          "PV_Vara.KasutajaID FROM PV_Vara INNER JOIN PV_Kasutaja "
                                          "ON PV_Vara.KasutajaID = PV_Kasutaja.ID WHERE "
                                          "PV_Vara.AsukohtID=") +
                               db::sqlNumber(locationId) +
                               QStringLiteral(" AND PV_Vara.Maha=0 ORDER BY "
                                              "PV_Kasutaja.Kasutaja_Nimi;"));
}

QString savedPath(const LocationRecord& record) {
    return locationPath(record.parentPath, record.ownName.trimmed());
}

SaveResult saveLocation(db::Connection& conn, const LocationRecord& record) {
    const QString own = record.ownName.trimmed();
    if (own.isEmpty())
        return refused(QStringLiteral("Sisesta asukoht!"));
    if (own.contains(u'>'))
        return refused(QStringLiteral("Asukoht ei või sisaldada \">\" sümbolit!"));
    const QString path = savedPath(record);
    const int limit = db::textLength(QStringLiteral("PV_Asukoht"), QStringLiteral("Asukoht"));
    if (characters(path) > limit)
        return refused(tooLong(limit));

    db::Transaction tx(conn.database());
    const bool existing = isExisting(record.number);
    if (existing && !recordExists(conn, QStringLiteral("Asukoht"), record.number))
        return refused(recordGoneMessage());
    // A parent chosen from the list must still be there; the stored parent of an orphan is kept.
    if (!existing && !record.parentPath.isEmpty() && record.parentPath != record.storedParent &&
        conn.Ridu(QStringLiteral("ID FROM PV_Asukoht WHERE Asukoht=") +
                  db::quoted(record.parentPath) + QStringLiteral(" LIMIT 1")) == 0)
        return refused(recordGoneMessage(), Field::Parent);
    const QString taken = QStringLiteral("Selline asukoht on juba olemas!");
    if (nameTaken(conn, QStringLiteral("Asukoht"), QStringLiteral("Asukoht"), record.number, path))
        return refused(taken);

    const bool renamed = existing && path != record.pathAsOpened;
    const QString below = belowPath(record.pathAsOpened);
    // Mid() keeps what follows the old path in a descendant's path.
    const QString rest =
        QStringLiteral("Mid(Asukoht, %1)").arg(characters(record.pathAsOpened) + 1);
    if (renamed) {
        const qint64 longest =
            conn.Lahter(QStringLiteral("Max(Length(Asukoht)) FROM PV_Asukoht WHERE ") + below)
                .toLongLong();
        if (longest > 0 && longest - characters(record.pathAsOpened) + characters(path) > limit)
            return refused(tooLong(limit));
        // A descendant's new path must not be the path of a location outside the subtree.
        if (conn.Ridu(QStringLiteral("ID FROM PV_Asukoht WHERE ID<>") +
                      db::sqlNumber(record.number) + QStringLiteral(" AND NOT (") + below +
                      QStringLiteral(") AND Trim(Asukoht) COLLATE ET IN (SELECT ") +
                      db::quoted(path) + QStringLiteral(" & ") + rest +
                      QStringLiteral(" FROM PV_Asukoht WHERE ") + below +
                      QStringLiteral(") LIMIT 1")) > 0)
            return refused(taken);
    }

    SaveResult result;
    result.id = savedId(conn, record.number, QStringLiteral("Asukoht"));
    const QString id = db::sqlNumber(result.id);
    const QString active = sqlFlag(record.active);
    if (existing)
        conn.Kasklus(QStringLiteral("UPDATE PV_Asukoht SET Asukoht=") + db::quoted(path) +
                     QStringLiteral(", Aktiivne=") + active + QStringLiteral(" WHERE ID=") + id);
    else
        conn.Kasklus(QStringLiteral("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (") +
                     id + QStringLiteral(", ") + db::quoted(path) + QStringLiteral(", ") + active +
                     u')');
    // The whole subtree in one statement: every path below the old one gets the new front.
    if (renamed)
        conn.Kasklus(QStringLiteral("UPDATE PV_Asukoht SET Asukoht=") + db::quoted(path) +
                     QStringLiteral(" & ") + rest + QStringLiteral(" WHERE ") + below);
    tx.commit();
    result.refreshTags = {10, 12};
    return result;
}

} // namespace palvik::editors
