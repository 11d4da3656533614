#include "class_editor.h"

#include "connection.h"
#include "master_changes.h"
#include "sql_dialect.h"

namespace palvik::editors {
std::optional<ClassRecord> loadClass(db::Connection& conn, qint64 number) {
    ClassRecord r;
    r.number = number;
    if (number == 0) {
        r.parametersChanged = true;
        return r;
    }
    const std::optional<RecordRow> klass = readRecord(conn, QStringLiteral("Klass"), qAbs(number));
    if (!klass)
        return std::nullopt;
    r.name = klass->text("Nimetus");
    if (isExisting(number)) {
        r.software = klass->value("Tarkvara").toInt() == 1;
        r.active = klass->value("Aktiivne").toInt() != 0;
    } else {
        r.parametersChanged = true;
    }
    const db::ResultSet params =
        conn.database().query(QStringLiteral("SELECT * FROM PV_Klass_Omadus WHERE KlassID=") +
                              db::sqlNumber(qAbs(number)) + QStringLiteral(" ORDER BY Jrk;"));
    const int nimet = params.columns.indexOf(QStringLiteral("Nimet"));
    for (const auto& p : params.rows)
        r.parameters << db::fieldText(p.value(nimet));
    return r;
}

namespace {

SaveResult checkClass(const ClassRecord& record) {
    if (record.name.trimmed().isEmpty())
        return refused(QStringLiteral("Sisesta nimetus!"));
    return {};
}

} // namespace

bool classSoftwareInUse(db::Connection& conn, qint64 id) {
    return conn.Ridu(QStringLiteral("PV_Vara.ID FROM PV_Vara INNER JOIN PV_Vara_Tarkvara ON "
                                    "PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE PV_Vara.KlassID=") +
                     db::sqlNumber(id) + QStringLiteral(" LIMIT 1")) > 0;
}

SaveResult saveClass(db::Connection& conn, const ClassRecord& record) {
    return savedAlone(conn, checkClass(record), [&] { return writeClass(conn, record); });
}

SaveResult writeClass(db::Connection& conn, const ClassRecord& record) {
    if (SaveResult checks = checkClass(record); !checks.saved())
        return checks;
    const QString name = record.name.trimmed();
    const bool existing = isExisting(record.number);
    if (existing && !recordExists(conn, QStringLiteral("Klass"), record.number))
        return refused(recordGoneMessage());
    if (nameTaken(conn, QStringLiteral("Klass"), QStringLiteral("Nimetus"), record.number, name))
        return refused(QStringLiteral("Selline nimetus on juba kasutusel!"));

    const std::optional<ClassRecord> before =
        existing ? loadClass(conn, record.number) : std::nullopt;
    SaveResult result;
    result.id = savedId(conn, record.number, QStringLiteral("Klass"));
    const QString id = db::sqlNumber(result.id);
    if (existing) {
        if (!record.software && classSoftwareInUse(conn, result.id))
            return refused(QStringLiteral("Selle klassi juures on tarkvara juba kasutatud!"));
        conn.Kasklus(QStringLiteral("UPDATE PV_Klass SET Nimetus=") + db::quoted(name) +
                     QStringLiteral(", Tarkvara=") + sqlFlag(record.software) +
                     QStringLiteral(", Aktiivne=") + sqlFlag(record.active) +
                     QStringLiteral(" WHERE ID=") + id);
    } else {
        conn.Kasklus(QStringLiteral("INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) "
                                    "VALUES (") +
                     id + QStringLiteral(", ") + db::quoted(name) + QStringLiteral(", ") +
                     sqlFlag(record.software) + QStringLiteral(", ") + sqlFlag(record.active) +
                     u')');
    }

    if (record.parametersChanged) {
        // By the saved ID: a new class then also drops rows a deleted class of its ID left.
        conn.Kasklus(QStringLiteral("DELETE FROM PV_Klass_Omadus WHERE KlassID=") + id);
        for (int r = 0; r < record.parameters.size(); ++r) {
            const QString parameter = record.parameters[r].trimmed();
            if (parameter.isEmpty())
                continue;
            conn.Kasklus(
                QStringLiteral("INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (") + id +
                QStringLiteral(", ") + QString::number(r + 1) + QStringLiteral(", ") +
                db::quoted(parameter) + u')');
        }
    }
    db::writeLog(conn.database(), classChanges(conn, before, record, result.id));
    result.refreshTags = {10, 14};
    return result;
}

} // namespace palvik::editors
