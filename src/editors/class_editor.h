#pragma once

#include "master_data.h"

#include <QStringList>

#include <optional>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// A class as its editor shows it.
struct ClassRecord {
    qint64 number = 0; // see isExisting()
    QString name;
    bool active = true;
    bool software = false;
    // The parameter grid from row 1 on; "" for an empty row. Row r is saved with Jrk r.
    QStringList parameters;
    // The parameter names are rewritten on save (always for a new class or a copy).
    bool parametersChanged = false;
};

// The class of the record number: an existing class with its flags, a copy with its name and
// parameters but the default flags, a new class empty. nullopt when the class is gone.
std::optional<ClassRecord> loadClass(db::Connection& conn, qint64 number);

// Some asset of the class has software installed: its software accounting cannot be turned off.
bool classSoftwareInUse(db::Connection& conn, qint64 id);

// Checks and writes the class in one transaction: "Sisesta nimetus!", a record gone, "Selline
// nimetus on juba kasutusel!", "Selle klassi juures on tarkvara juba kasutatud!"; then the
// class and, when changed, its parameter names. A DbError leaves every table as it was.
SaveResult saveClass(db::Connection& conn, const ClassRecord& record);
// The same checks and writes inside the caller's transaction; a refusal writes nothing.
SaveResult writeClass(db::Connection& conn, const ClassRecord& record);

} // namespace palvik::editors
