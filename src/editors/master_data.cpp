#include "master_data.h"

#include "connection.h"
#include "sql_dialect.h"

#include <QCoreApplication>

namespace palvik::editors {

QString recordGoneMessage() {
    return QCoreApplication::translate("palvik::editors::MasterData", "Kirje on juba kustutatud!");
}

SaveResult refused(const QString& message, Field field) {
    SaveResult r;
    r.message = message;
    r.field = field;
    return r;
}

QVariant RecordRow::value(const char* column) const {
    return m_values.value(m_columns.indexOf(QLatin1String(column)));
}

QString RecordRow::text(const char* column) const {
    return db::fieldText(value(column));
}

std::optional<RecordRow> readRecord(db::Connection& conn, const QString& tableWord, qint64 id) {
    db::ResultSet rows =
        conn.database().query(QStringLiteral("SELECT * FROM PV_") + tableWord +
                              QStringLiteral(" WHERE ID=") + db::sqlNumber(id) + u';');
    if (rows.rows.empty())
        return std::nullopt;
    return RecordRow(std::move(rows.columns), std::move(rows.rows.front()));
}

qint64 savedId(db::Connection& conn, qint64 number, const QString& tableWord) {
    return isExisting(number) ? number : conn.UusNr(tableWord);
}

QString sqlFlag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool recordExists(db::Connection& conn, const QString& tableWord, qint64 id) {
    return conn.Ridu(QStringLiteral("ID FROM PV_") + tableWord + QStringLiteral(" WHERE ID=") +
                     db::sqlNumber(id)) > 0;
}

bool nameTaken(db::Connection& conn, const QString& tableWord, const QString& column, qint64 number,
               const QString& name) {
    // Trim() of a column has no collation of its own: the register's is named, so that case
    // is ignored as everywhere else. One match is enough.
    return conn.Ridu(QStringLiteral("ID FROM PV_") + tableWord + QStringLiteral(" WHERE ID<>") +
                     db::sqlNumber(number) + QStringLiteral(" AND Trim(") + column +
                     QStringLiteral(")=") + db::quoted(name.trimmed()) +
                     QStringLiteral(" COLLATE ET LIMIT 1")) > 0;
}

SaveResult savedAlone(db::Connection& conn, const SaveResult& checks,
                      const std::function<SaveResult()>& write) {
    if (!checks.saved())
        return checks;
    db::Transaction tx(conn.database());
    SaveResult result = write();
    if (result.saved())
        tx.commit();
    return result;
}

std::vector<RecordLink> readLinks(db::Connection& conn, const QString& sql) {
    std::vector<RecordLink> out;
    for (const auto& row : conn.database().query(sql).rows)
        out.push_back({row.value(1).toLongLong(), db::fieldText(row.value(0))});
    return out;
}

} // namespace palvik::editors
