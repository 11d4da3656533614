#pragma once

#include "csv_reader.h"
#include "import_plan.h"
#include "master_index.h"

namespace palvik::db {
class Connection;
}

namespace palvik::import {

// The assets of a file, each row read into the asset editor's value and checked as the editor
// checks it: a new asset, or (updating) the asset of the row's key with the mapped fields
// changed. Reads the register, writes nothing; the records to create are planned in `masters`.
Plan checkAssets(db::Connection& conn, const CsvFile& file, const Mapping& mapping,
                 const ImportOptions& options, MasterIndex& masters,
                 const Progress& progress = nullptr);

// Writes a checked plan in one transaction: the planned master records through their editors'
// logic, then the assets through the asset save (a new asset with its first movement, parameter
// and software rows and its software set; a changed one as its save updates it). The rows'
// outcomes get the IDs written. A row that can no longer be taken (the register changed since the
// check) throws ImportFailed, an engine error db::DbError; either way nothing is written.
Outcome applyAssets(db::Connection& conn, const CsvFile& file, const Mapping& mapping,
                    const ImportOptions& options, MasterIndex& masters, Plan& plan,
                    const Progress& progress = nullptr);

} // namespace palvik::import
