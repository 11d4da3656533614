#include "connection.h"

#include "schema.h"

#include <QFileInfo>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace palvik::db {

QString fieldText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15).replace(u'.', u',');
    }
    return value.toString();
}

bool Connection::Yhenda(const QString& path, QString* detail, bool readOnly,
                        const QString& password) {
    m_needsPassword = false;
    if (isServerUri(path)) {
        // A server register has one way in; whether it may be written is the role's matter.
        QString error;
        const auto mode = readOnly ? Database::OpenMode::ReadOnly : Database::OpenMode::ReadWrite;
        const QString given = password.isEmpty() ? serverPassword(path) : password;
        if (m_db.open(path, mode, &error, given)) {
            if (!given.isEmpty()) {
                m_passwordUri = path;
                m_password = given;
            }
            return true;
        }
        m_needsPassword = m_db.needsPassword();
        if (m_needsPassword && path == m_passwordUri) { // changed on the server meanwhile
            m_passwordUri.clear();
            m_password.clear();
        }
        if (detail)
            *detail = QStringLiteral("PostgreSQL %1 (%2)").arg(PQlibVersion()).arg(error);
        return false;
    }
    // 1: the file as named, read and write; 2: the same through an absolute file URI, which
    // SQLite reads without guessing at unusual characters; 3: read only, for a register on a
    // medium that cannot be written.
    const Database::OpenMode modes[] = {Database::OpenMode::ReadWrite,
                                        Database::OpenMode::ReadWriteUri,
                                        Database::OpenMode::ReadOnly};
    QString error;
    for (Database::OpenMode mode : modes) {
        if (readOnly && mode != Database::OpenMode::ReadOnly)
            continue;
        const QString target =
            mode == Database::OpenMode::ReadWriteUri ? QFileInfo(path).absoluteFilePath() : path;
        if (m_db.open(target, mode, &error))
            return true;
    }
    if (detail)
        *detail = QStringLiteral("SQLite %1 (%2)").arg(QLatin1String(sqlite3_libversion()), error);
    return false;
}

QString Connection::Lahter(const QString& expression) {
    return fieldText(m_db.value(QStringLiteral("SELECT ") + expression + u';'));
}

int Connection::Ridu(const QString& expression) {
    return m_db.rowCount(QStringLiteral("SELECT ") + expression + u';');
}

void Connection::Kasklus(const QString& statement) {
    m_db.execute(statement + u';');
}

int Connection::UusNr(const QString& tableWord) {
    const QVariant v =
        m_db.value(QStringLiteral("SELECT MAX(ID) AS Kala FROM PV_") + tableWord + u';');
    bool ok = false;
    const int n = v.isNull() ? 0 : v.toInt(&ok);
    return (ok ? n : 0) + 1;
}

void Connection::InventuurMuuda(qint64 assetId) {
    // Prepared once per connection: the rebuild and a whole list's send run this for every
    // asset. The two reads of the summary are one statement, so one step per asset fetches both.
    Statement& summary = m_db.cached(QStringLiteral(
        "SELECT Count(VaraID), (SELECT Max(PV_Inventuur.KuupAlgus) AS Expr1 FROM PV_Inventuur "
        "INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID = PV_Inventuur_Abi.InventuurID WHERE "
        "PV_Inventuur_Abi.VaraID=?1) FROM PV_Inventuur_Abi WHERE VaraID=?1"));
    summary.bind(1, assetId);
    qint64 n = 0;
    qint64 start = 0;
    if (summary.step()) {
        n = summary.integer(0);
        bool ok = false;
        start = summary.isNull(1) ? 0 : summary.value(1).toLongLong(&ok);
        if (!ok)
            start = 0;
    }
    summary.reset();

    Statement& update = m_db.cached(
        QStringLiteral("UPDATE PV_Vara SET InventuurArv=?, Kuup_Inventuur=? WHERE ID=?"));
    update.bind(1, n);
    update.bind(2, start);
    update.bind(3, assetId);
    update.step();
    update.reset();
}

void Connection::InventuurMuuda(const std::vector<qint64>& assetIds) {
    constexpr size_t kBatch = 64;
    const auto text = [](size_t n) {
        return QStringLiteral(
                   "UPDATE PV_Vara SET InventuurArv=(SELECT Count(VaraID) FROM PV_Inventuur_Abi "
                   "WHERE PV_Inventuur_Abi.VaraID=PV_Vara.ID), Kuup_Inventuur=IFNULL((SELECT "
                   "Max(PV_Inventuur.KuupAlgus) FROM PV_Inventuur INNER JOIN PV_Inventuur_Abi ON "
                   "PV_Inventuur.ID = PV_Inventuur_Abi.InventuurID WHERE "
                   "PV_Inventuur_Abi.VaraID=PV_Vara.ID), 0) WHERE ID IN (") +
               QStringLiteral("?, ").repeated(qsizetype(n)).chopped(2) + u')';
    };
    for (size_t from = 0; from < assetIds.size(); from += kBatch) {
        const size_t n = std::min(kBatch, assetIds.size() - from);
        Statement rest;
        Statement& update = n == kBatch ? m_db.cached(text(n)) : (rest = m_db.prepare(text(n)));
        for (size_t k = 0; k < n; ++k)
            update.bind(int(k + 1), assetIds[from + k]);
        update.step();
        update.reset();
    }
}

bool Connection::isPalvikRegister() {
    // On a server also the declared widths: a column widened there may hold a value far beyond
    // what every reader expects.
    if (m_db.engine() == Engine::Postgres)
        return structureMarker(m_db) > 0 && overlongColumns(m_db).isEmpty();
    return m_db.value(QStringLiteral("PRAGMA application_id")).toInt() == kApplicationId;
}

int Connection::structureVersion() {
    return structureMarker(m_db);
}

} // namespace palvik::db
