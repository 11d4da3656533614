#include "user_editor.h"

#include "connection.h"
#include "encodings.h"
#include "master_changes.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

const QString kNameTaken = QStringLiteral("Selline nimi on juba kasutusel!");
const QString kNoDepartment = QStringLiteral("Vali osakond!");

} // namespace

std::vector<RecordLink> departmentList(db::Connection& conn) {
    std::vector<RecordLink> out;
    const db::ResultSet rows =
        conn.database().query(QStringLiteral("SELECT * FROM PV_Osakond ORDER BY Osakonna_nimi;"));
    const int id = rows.columns.indexOf(QStringLiteral("ID"));
    const int name = rows.columns.indexOf(QStringLiteral("Osakonna_nimi"));
    for (const auto& row : rows.rows)
        out.push_back({row.value(id).toLongLong(), db::fieldText(row.value(name))});
    return out;
}

std::optional<UserRecord> loadUser(db::Connection& conn, qint64 number) {
    UserRecord r;
    r.number = number;
    if (number == 0)
        return r;
    const std::optional<RecordRow> row = readRecord(conn, QStringLiteral("Kasutaja"), qAbs(number));
    if (!row)
        return std::nullopt;
    r.name = row->text("Kasutaja_Nimi").trimmed();
    r.personalCode = row->text("Isikukood").trimmed();
    r.job = row->text("Amet").trimmed();
    r.departmentId = row->value("OsakondID").toLongLong();
    if (isExisting(number))
        r.active = row->value("Aktiivne").toInt() != 0;
    return r;
}

std::vector<RecordLink> userLocations(db::Connection& conn, qint64 userId) {
    return readLinks(conn, QStringLiteral("SELECT DISTINCT PV_Asukoht.Asukoht, PV_Vara.AsukohtID "
                                          "FROM PV_Vara INNER JOIN PV_Asukoht ON PV_Vara.AsukohtID "
                                          "= PV_Asukoht.ID WHERE PV_Vara.KasutajaID=") +
                               db::sqlNumber(userId) +
                               QStringLiteral(" AND PV_Vara.Maha=0 ORDER BY PV_Asukoht.Asukoht;"));
}

namespace {

SaveResult checkUser(const UserRecord& record) {
    if (record.name.trimmed().isEmpty())
        return refused(QStringLiteral("Sisesta nimi!"));
    if (record.departmentId <= 0)
        return refused(kNoDepartment, Field::Department);
    return {};
}

SaveResult checkDepartment(const DepartmentRecord& record) {
    if (record.name.trimmed().isEmpty())
        return refused(QStringLiteral("Sisesta nimi!"));
    return {};
}

} // namespace

SaveResult saveUser(db::Connection& conn, const UserRecord& record) {
    return savedAlone(conn, checkUser(record), [&] { return writeUser(conn, record); });
}

SaveResult writeUser(db::Connection& conn, const UserRecord& record) {
    if (SaveResult checks = checkUser(record); !checks.saved())
        return checks;
    const QString name = record.name.trimmed();
    const QString& noDepartment = kNoDepartment;
    const bool existing = isExisting(record.number);
    if (existing && !recordExists(conn, QStringLiteral("Kasutaja"), record.number))
        return refused(recordGoneMessage());
    if (!recordExists(conn, QStringLiteral("Osakond"), record.departmentId))
        return refused(noDepartment, Field::Department);
    if (nameTaken(conn, QStringLiteral("Kasutaja"), QStringLiteral("Kasutaja_Nimi"), record.number,
                  name))
        return refused(kNameTaken);

    const std::optional<UserRecord> before =
        existing ? loadUser(conn, record.number) : std::nullopt;
    SaveResult result;
    result.id = savedId(conn, record.number, QStringLiteral("Kasutaja"));
    const QString id = db::sqlNumber(result.id);
    const QString code = db::quoted(db::storedText(record.personalCode));
    const QString department = db::sqlNumber(record.departmentId);
    const QString job = db::quoted(db::storedText(record.job));
    const QString active = sqlFlag(record.active);
    if (existing)
        conn.Kasklus(QStringLiteral("UPDATE PV_Kasutaja SET Kasutaja_Nimi=") + db::quoted(name) +
                     QStringLiteral(", Isikukood=") + code + QStringLiteral(", OsakondID=") +
                     department + QStringLiteral(", Amet=") + job + QStringLiteral(", Aktiivne=") +
                     active + QStringLiteral(" WHERE ID=") + id);
    else
        conn.Kasklus(QStringLiteral("INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, "
                                    "OsakondID, Amet, Aktiivne) VALUES (") +
                     id + QStringLiteral(", ") + db::quoted(name) + QStringLiteral(", ") + code +
                     QStringLiteral(", ") + department + QStringLiteral(", ") + job +
                     QStringLiteral(", ") + active + u')');
    db::writeLog(conn.database(), userChanges(conn, before, record, result.id));
    result.refreshTags = {10, 18};
    return result;
}

std::optional<DepartmentRecord> loadDepartment(db::Connection& conn, qint64 number) {
    DepartmentRecord r;
    r.number = number;
    if (number == 0)
        return r;
    const QVariant name =
        conn.database().value(QStringLiteral("SELECT Osakonna_nimi FROM PV_Osakond WHERE ID=") +
                              db::sqlNumber(qAbs(number)) + u';');
    if (!name.isValid())
        return std::nullopt;
    r.name = db::fieldText(name);
    return r;
}

SaveResult saveDepartment(db::Connection& conn, const DepartmentRecord& record) {
    return savedAlone(conn, checkDepartment(record), [&] { return writeDepartment(conn, record); });
}

SaveResult writeDepartment(db::Connection& conn, const DepartmentRecord& record) {
    if (SaveResult checks = checkDepartment(record); !checks.saved())
        return checks;
    const QString name = record.name.trimmed();
    const bool existing = isExisting(record.number);
    if (existing && !recordExists(conn, QStringLiteral("Osakond"), record.number))
        return refused(recordGoneMessage());
    if (nameTaken(conn, QStringLiteral("Osakond"), QStringLiteral("Osakonna_nimi"), record.number,
                  name))
        return refused(kNameTaken);

    const std::optional<DepartmentRecord> before =
        existing ? loadDepartment(conn, record.number) : std::nullopt;
    SaveResult result;
    result.id = savedId(conn, record.number, QStringLiteral("Osakond"));
    const QString id = db::sqlNumber(result.id);
    if (existing)
        conn.Kasklus(QStringLiteral("UPDATE PV_Osakond SET Osakonna_nimi=") + db::quoted(name) +
                     QStringLiteral(" WHERE ID=") + id);
    else
        conn.Kasklus(QStringLiteral("INSERT INTO PV_Osakond (Osakonna_nimi, ID) VALUES (") +
                     db::quoted(name) + QStringLiteral(", ") + id + u')');
    db::writeLog(conn.database(), departmentChanges(conn, before, record, result.id));
    result.refreshTags = {10, 18, 20};
    return result;
}

} // namespace palvik::editors
