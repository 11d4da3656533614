#pragma once

#include "master_data.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// A location path's separator: a path is its parent's path, this and the own name.
QString pathSeparator();
// The path of an own name under a parent path; "" for no parent gives the own name alone.
QString locationPath(const QString& parentPath, const QString& ownName);
// Everything before the last separator; "" for a top-level path.
QString parentPathOf(const QString& path);
// Everything after the last separator; the whole path for a top-level one.
QString ownNameOf(const QString& path);

// A location as its editor shows it.
struct LocationRecord {
    qint64 number = 0;  // see isExisting()
    QString parentPath; // "" for none ("-")
    QString ownName;
    bool active = true;
    // The stored path of an existing location: its descendants are those below it.
    QString pathAsOpened;
    // The parent path the record (or the copied one) was stored under, even when no location
    // has that path any more: kept as it is, never checked.
    QString storedParent;
};

// The parent list after "-": every location path, in the register's order.
QStringList locationPaths(db::Connection& conn);

// An existing location, or a copy of one with the default flag; a new one empty. nullopt
// when the location is gone.
std::optional<LocationRecord> loadLocation(db::Connection& conn, qint64 number);

// The users who hold assets here that are not written off, by name: (user ID, name).
std::vector<RecordLink> locationUsers(db::Connection& conn, qint64 locationId);

// The path a save stores: the parent's path and the trimmed own name.
QString savedPath(const LocationRecord& record);

// Checks and writes the location in one transaction: "Sisesta asukoht!", the ">" warning, a
// record or a chosen parent gone, "Selline asukoht on juba olemas!" for the path or for a
// descendant's new path, a path too long; then the location and, when its path changed, every
// location below the path as opened (its path starts with that path and " > ", case counting)
// with the new path in front. A DbError leaves every table as it was.
SaveResult saveLocation(db::Connection& conn, const LocationRecord& record);
// The same checks and writes inside the caller's transaction; a refusal writes nothing.
SaveResult writeLocation(db::Connection& conn, const LocationRecord& record);

} // namespace palvik::editors
