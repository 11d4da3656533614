#pragma once

#include "master_data.h"

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// A user as the user editor shows it.
struct UserRecord {
    qint64 number = 0; // see isExisting()
    QString name;
    QString personalCode;
    qint64 departmentId = 0; // 0: none chosen
    QString job;
    bool active = true;
};

// The department list: (ID, name) in name order.
std::vector<RecordLink> departmentList(db::Connection& conn);

// An existing user; a copy with its texts and department but the default flag; a new user with
// no department. Texts trimmed. nullopt when the user is gone.
std::optional<UserRecord> loadUser(db::Connection& conn, qint64 number);

// The locations of the user's assets that are not written off, by path: (location ID, path).
std::vector<RecordLink> userLocations(db::Connection& conn, qint64 userId);

// Checks and writes the user in one transaction: "Sisesta nimi!", "Vali osakond!" (also when
// the department has gone meanwhile), a record gone, "Selline nimi on juba kasutusel!".
SaveResult saveUser(db::Connection& conn, const UserRecord& record);
// The same checks and writes inside the caller's transaction; a refusal writes nothing.
SaveResult writeUser(db::Connection& conn, const UserRecord& record);

// A department as its editor shows it.
struct DepartmentRecord {
    qint64 number = 0;
    QString name;
};

std::optional<DepartmentRecord> loadDepartment(db::Connection& conn, qint64 number);

// Checks and writes the department in one transaction: "Sisesta nimi!", a record gone,
// "Selline nimi on juba kasutusel!".
SaveResult saveDepartment(db::Connection& conn, const DepartmentRecord& record);
// The same checks and writes inside the caller's transaction; a refusal writes nothing.
SaveResult writeDepartment(db::Connection& conn, const DepartmentRecord& record);

} // namespace palvik::editors
