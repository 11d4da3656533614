#pragma once

#include "csv_reader.h"
#include "import_plan.h"
#include "master_index.h"

namespace palvik::db {
class Connection;
}

namespace palvik::import {

// The field that names a record of a master-data list (a location's path for locations).
QString listKeyName(Target target);

// The records of a master-data list file (locations, classes, software titles, users,
// departments), each row checked as its editor checks a record; writes nothing. New records
// (with a location's levels above it and a user's department) are planned in `masters`.
Plan checkMasters(db::Connection& conn, Target target, const CsvFile& file, const Mapping& mapping,
                  const ImportOptions& options, MasterIndex& masters,
                  const Progress& progress = nullptr);

// Writes a checked plan in one transaction through the editors' logic: the new records, then
// the changed ones. ImportFailed or db::DbError leave nothing written.
Outcome applyMasters(db::Connection& conn, Target target, const CsvFile& file,
                     const Mapping& mapping, const ImportOptions& options, MasterIndex& masters,
                     Plan& plan, const Progress& progress = nullptr);

} // namespace palvik::import
