#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace palvik::db {

class Database;

struct ColumnDef {
    const char* name;
    const char* type; // Jet type name as written in CREATE TABLE
};

struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
    bool hasId() const;
};

// Tables in the order they are created.
const std::vector<TableDef>& schemaTables();

// The declared length of a TEXT(n) column; 0 for other columns (MEMO has none) and unknown names.
// SQLite does not enforce it, so every input that writes a text column takes at most this many
// characters: the register then stays valid for an engine that does.
int textLength(const QString& table, const QString& column);

// Palvik's own `PRAGMA application_id`, and the structure version of the registers it writes.
inline constexpr int kApplicationId = 0x50564B58; // "PVKX"
inline constexpr int kStructureVersion = 2;

// The creation statements in order: every table, then the first rows.
QStringList creationStatements(const QString& organisation);

// Runs the creation statements on an empty, open database in one transaction; the first failing
// statement throws and leaves the file without a half-made structure. On a server the register's
// functions and collation come first, and a database that already holds register tables is
// refused; the structure marker is the row "Struktuur" of PV_Meta instead of the file's
// application id and user version.
void createStructure(Database& db, const QString& organisation);
// The same inside the caller's transaction.
void writeStructure(Database& db, const QString& organisation);
// Removes a register from the server's current schema: its tables, functions and collation
// (inside the caller's transaction).
void dropServerRegister(Database& db);

// Creates a new register with the structure and first rows: a file, which must not exist yet,
// or a server database (URI) that holds no register tables yet.
void createRegister(const QString& path, const QString& organisation);

// The structure version of an open register whose marker is Palvik's; 0 for any other database.
int structureMarker(Database& db);
// Writes the structure version into the register's marker (inside the caller's transaction).
void setStructureMarker(Database& db, int version);
// True when this connection may change the register's structure: always on a file, on a server
// only the role that owns the register's tables (or one of its members).
bool mayChangeStructure(Database& db);
// The role that owns a server register's tables; "" for a file.
QString registerOwner(Database& db);

// The columns that the register's table has, as the engine names them (a register of an older
// structure lacks the later ones).
QStringList registerColumns(Database& db, const QString& table);

// The text columns of an open register holding a value longer than the column's declared width,
// as "PV_Vara.Nimi (250)". A server column of its declared type cannot hold one, so there only a
// column whose type was changed is read; on a file every text column is.
QStringList overlongColumns(Database& db);

// True when the database (the server's current schema) holds any of the register's tables.
bool holdsRegisterTables(Database& db);

// Work done when a register has passed its checks: lookup indexes, and a rebuild of the
// text indexes when the collation's ICU version has changed since they were built.
void prepareOpenedRegister(Database& db);

} // namespace palvik::db
