#include "location_editor.h"

#include "condition_forms.h"
#include "connection.h"
#include "master_changes.h"
#include "schema.h"
#include "sql_dialect.h"

#include <QSet>

namespace palvik::editors {
namespace {

// Characters as SQLite's Length() and Mid() count them.
qint64 characters(const QString& text) {
    return text.toUcs4().size();
}

struct Descendant {
    qint64 id = 0;
    QString newPath;
};

// The locations whose path starts with `oldPath` and a separator, letter for letter, each with
// `newPath` in place of that front. LIKE only narrows the rows read: it ignores case, and
// "maja > Kapp" is no descendant of "Maja".
std::vector<Descendant> descendants(db::Connection& conn, const QString& oldPath,
                                    const QString& newPath) {
    const QString front = oldPath + pathSeparator();
    const db::ResultSet rows = conn.database().query(
        QStringLiteral("SELECT ID, Asukoht FROM PV_Asukoht WHERE Asukoht LIKE ") +
        db::quoted(registers::likeLiteral(front) + u'%') + QStringLiteral(" ESCAPE '\\';"));
    std::vector<Descendant> out;
    for (const auto& row : rows.rows) {
        const QString stored = db::fieldText(row.value(1));
        if (stored.startsWith(front, Qt::CaseSensitive))
            out.push_back({row.value(0).toLongLong(), newPath + stored.mid(oldPath.size())});
    }
    return out;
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

namespace {

int pathLimit() {
    return db::textLength(QStringLiteral("PV_Asukoht"), QStringLiteral("Asukoht"));
}

SaveResult checkLocation(const LocationRecord& record) {
    const QString own = record.ownName.trimmed();
    if (own.isEmpty())
        return refused(QStringLiteral("Sisesta asukoht!"));
    if (own.contains(u'>'))
        return refused(QStringLiteral("Asukoht ei või sisaldada \">\" sümbolit!"));
    if (characters(savedPath(record)) > pathLimit())
        return refused(tooLong(pathLimit()));
    return {};
}

} // namespace

SaveResult saveLocation(db::Connection& conn, const LocationRecord& record) {
    return savedAlone(conn, checkLocation(record), [&] { return writeLocation(conn, record); });
}

SaveResult writeLocation(db::Connection& conn, const LocationRecord& record) {
    if (SaveResult checks = checkLocation(record); !checks.saved())
        return checks;
    const QString path = savedPath(record);
    const int limit = pathLimit();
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
    const std::vector<Descendant> below =
        renamed ? descendants(conn, record.pathAsOpened, path) : std::vector<Descendant>();
    if (!below.empty()) {
        QStringList newPaths;
        QSet<qint64> moved;
        for (const Descendant& d : below) {
            if (characters(d.newPath) > limit)
                return refused(tooLong(limit));
            newPaths << db::quoted(d.newPath);
            moved.insert(d.id);
        }
        // A descendant's new path must not be the path of a location outside the subtree.
        const db::ResultSet same = conn.database().query(
            QStringLiteral("SELECT ID FROM PV_Asukoht WHERE ID<>") + db::sqlNumber(record.number) +
            QStringLiteral(" AND Trim(Asukoht) COLLATE ET IN (") + newPaths.join(u',') +
            QStringLiteral(");"));
        for (const auto& row : same.rows)
            if (!moved.contains(row.value(0).toLongLong()))
                return refused(taken);
    }

    const std::optional<LocationRecord> before =
        existing ? loadLocation(conn, record.number) : std::nullopt;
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
    if (!below.empty()) {
        db::Statement& move =
            conn.database().cached(QStringLiteral("UPDATE PV_Asukoht SET Asukoht=? WHERE ID=?"));
        for (const Descendant& d : below) {
            move.bind(1, d.newPath);
            move.bind(2, d.id);
            move.step();
            move.reset();
        }
    }
    db::writeLog(conn.database(),
                 locationChanges(conn, before, record, result.id, int(below.size())));
    result.refreshTags = {10, 12};
    return result;
}

} // namespace palvik::editors
