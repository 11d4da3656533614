#include "software_title_editor.h"

#include "connection.h"
#include "master_changes.h"
#include "software_sets.h"
#include "sql_dialect.h"

#include <QRegularExpression>

namespace palvik::editors {
namespace {

QString usageCount(const QString& oemTest) {
    return QStringLiteral("(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN "
                          "PV_Vara_Tarkvara ON PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE "
                          "PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID AND PV_Vara_Tarkvara.OEM") +
           oemTest + QStringLiteral(" AND PV_Vara.Maha<>1)");
}

} // namespace

QString titleOpeningSql(qint64 id) {
    // SQLite reads no alias of the same select list, so the sum is taken one level up. The
    // comment is read whole: a save writes back what was shown.
    return QStringLiteral("SELECT T.ID, T.Nimi, T.Litsentse, T.Kommentaar, T.Aktiivne, T.Expr1, "
                          "T.Expr2, T.Expr1+T.Expr2 AS Expr3 FROM (SELECT PV_Tarkvara.ID, "
                          "PV_Tarkvara.Nimi, PV_Tarkvara.Litsentse, PV_Tarkvara.Kommentaar, "
                          "PV_Tarkvara.Aktiivne, ") +
           usageCount(QStringLiteral("<>1")) + QStringLiteral(" AS Expr1, ") +
           usageCount(QStringLiteral("=1")) +
           QStringLiteral(" AS Expr2 FROM PV_Tarkvara WHERE PV_Tarkvara.ID=") + db::sqlNumber(id) +
           QStringLiteral(") AS T;");
}

std::optional<LoadedTitle> loadTitle(db::Connection& conn, qint64 number) {
    LoadedTitle t;
    t.record.number = number;
    if (number == 0)
        return t;
    const db::ResultSet title = conn.database().query(titleOpeningSql(qAbs(number)));
    if (title.rows.empty())
        return std::nullopt;
    const QVariantList& row = title.rows.front();
    t.record.name = db::fieldText(row.value(1));
    // The save writes the comment as typed: the blank of an empty one must not come back.
    t.record.comment = db::fieldText(row.value(3)).trimmed();
    // A copy starts with the source's total, kept until its own grid is changed.
    t.record.licences = row.value(2).toLongLong();
    if (!isExisting(number))
        return t; // a copy's grid is empty
    t.record.active = row.value(4).toInt() != 0;
    t.usage = {row.value(5).toLongLong(), row.value(6).toLongLong(), row.value(7).toLongLong()};
    const db::ResultSet rows =
        conn.database().query(QStringLiteral("SELECT * FROM PV_Tarkvara_Abi WHERE TarkvaraID=") +
                              db::sqlNumber(number) + QStringLiteral(" ORDER BY Jrk;"));
    const int when = rows.columns.indexOf(QStringLiteral("Omandamine"));
    const int count = rows.columns.indexOf(QStringLiteral("Arv"));
    for (const auto& r : rows.rows)
        t.record.acquisitions.push_back(
            {db::fieldText(r.value(when)), db::fieldText(r.value(count))});
    return t;
}

std::optional<qint64> acquisitionCount(const QString& cell) {
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString t = cell.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

qint64 licenceTotal(const std::vector<Acquisition>& rows) {
    qint64 total = 0;
    for (const Acquisition& a : rows) {
        const std::optional<qint64> n = acquisitionCount(a.count);
        if (!n)
            continue;
        if (*n < 0)
            return -1; // one unlimited acquisition: unlimited, whatever the others add
        total += *n;
    }
    return total;
}

QString licenceBalance(qint64 total, qint64 nonOemInstalled) {
    if (total < 0 || total == nonOemInstalled)
        return {};
    if (nonOemInstalled < total)
        return QString::number(total - nonOemInstalled) + QStringLiteral(" üle");
    return QString::number(nonOemInstalled - total) + QStringLiteral(" puudu");
}

namespace {

SaveResult checkTitle(const TitleRecord& record) {
    if (record.name.trimmed().isEmpty())
        return refused(QStringLiteral("Sisesta nimi!"));
    return {};
}

} // namespace

SaveResult saveTitle(db::Connection& conn, const TitleRecord& record) {
    return savedAlone(conn, checkTitle(record), [&] { return writeTitle(conn, record); });
}

SaveResult writeTitle(db::Connection& conn, const TitleRecord& record) {
    if (SaveResult checks = checkTitle(record); !checks.saved())
        return checks;
    const QString name = record.name.trimmed();
    const bool existing = isExisting(record.number);
    if (existing && !recordExists(conn, QStringLiteral("Tarkvara"), record.number))
        return refused(recordGoneMessage());
    if (nameTaken(conn, QStringLiteral("Tarkvara"), QStringLiteral("Nimi"), record.number, name))
        return refused(QStringLiteral("Selline nimi on juba kasutusel!"));

    const QString comment = record.comment.isEmpty() ? QStringLiteral(" ") : record.comment;
    const qint64 licences =
        record.acquisitionsChanged ? licenceTotal(record.acquisitions) : record.licences;
    std::optional<TitleRecord> before;
    if (existing)
        if (const std::optional<LoadedTitle> loaded = loadTitle(conn, record.number))
            before = loaded->record;
    SaveResult result;
    result.id = savedId(conn, record.number, QStringLiteral("Tarkvara"));
    const QString id = db::sqlNumber(result.id);
    const QString active = sqlFlag(record.active);
    if (existing)
        conn.Kasklus(QStringLiteral("UPDATE PV_Tarkvara SET Nimi=") + db::quoted(name) +
                     QStringLiteral(", Kommentaar=") + db::quoted(comment) +
                     QStringLiteral(", Litsentse=") + db::sqlNumber(licences) +
                     QStringLiteral(", Aktiivne=") + active + QStringLiteral(" WHERE ID=") + id);
    else
        conn.Kasklus(QStringLiteral("INSERT INTO PV_Tarkvara (ID, Nimi, Kommentaar, Litsentse, "
                                    "Aktiivne) VALUES (") +
                     id + QStringLiteral(", ") + db::quoted(name) + QStringLiteral(", ") +
                     db::quoted(comment) + QStringLiteral(", ") + db::sqlNumber(licences) +
                     QStringLiteral(", ") + active + u')');

    if (record.acquisitionsChanged) {
        conn.Kasklus(QStringLiteral("DELETE FROM PV_Tarkvara_Abi WHERE TarkvaraID=") + id);
        for (size_t r = 0; r < record.acquisitions.size(); ++r) {
            const Acquisition& a = record.acquisitions[r];
            const QString when = a.when.trimmed();
            if (when.isEmpty() && a.count.trimmed().isEmpty())
                continue;
            conn.Kasklus(QStringLiteral("INSERT INTO PV_Tarkvara_Abi (TarkvaraID, Jrk, Omandamine, "
                                        "Arv) VALUES (") +
                         id + QStringLiteral(", ") + QString::number(r + 1) + QStringLiteral(", ") +
                         db::quoted(when) + QStringLiteral(", ") +
                         db::sqlNumber(acquisitionCount(a.count).value_or(0)) + u')');
        }
    }
    // The sets that hold the title show its name: they follow a new one at once.
    UuendaTarkvaraIndeksit(conn, std::nullopt, result.id);
    db::writeLog(conn.database(), titleChanges(conn, before, record, result.id));
    result.refreshTags = {16, 10};
    return result;
}

} // namespace palvik::editors
