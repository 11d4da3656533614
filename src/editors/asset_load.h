#pragma once

#include "asset_record.h"

#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// Reading an asset into the editor's values. `recordNr` is the editor's record number: the
// loaders that copy data use its absolute value, the history loaders read only when it is above 0,
// so a copy starts with empty histories.

bool assetExists(db::Connection& conn, qint64 id);

// The general fields; false when the asset does not exist. The purchase value is the money text
// ("" for none).
bool loadGeneral(db::Connection& conn, qint64 recordNr, AssetGeneral* out);

struct NetworkNames {
    QString ip;
    QString nimi;
};
NetworkNames loadNetwork(db::Connection& conn, qint64 recordNr);

// The asset's parameter rows in their order, then the parameter names of the class that the
// asset does not have yet (with empty values): the class is a template of names. Rows are
// numbered 1, 2, … in that order.
std::vector<ParameterRow> loadParameters(db::Connection& conn, qint64 recordNr, qint64 classId);
QString classTemplateStatement(qint64 recordNr, qint64 classId);

std::vector<MaintenanceRow> loadMaintenance(db::Connection& conn, qint64 recordNr);
// Only movements whose location, user and the user's department exist.
std::vector<MovementRow> loadMovements(db::Connection& conn, qint64 recordNr);
std::vector<FileRow> loadFiles(db::Connection& conn, qint64 recordNr);

// The software tab: the asset's titles (OEM as greyed), then every active title it does not have.
struct SoftwareList {
    std::vector<SoftwareRow> installed;
    std::vector<SoftwareRow> offered;
};
SoftwareList loadSoftware(db::Connection& conn, qint64 recordNr);

QString loadNotes(db::Connection& conn, qint64 recordNr);
// Empty for a new asset and for a copy: a copy is not written off.
WriteOff loadWriteOff(db::Connection& conn, qint64 recordNr);
std::vector<StocktakingRow> loadStocktakings(db::Connection& conn, qint64 recordNr);

// What a copy takes from its source whether or not its tabs are shown: the parameters (with the
// class template), IP address and network name, the installed software and the notes.
void loadCopyData(db::Connection& conn, qint64 recordNr, qint64 classId, AssetRecord* out);

// The child rows loadSaved() reads besides the asset's own row.
struct SavedParts {
    bool parameters = true;
    bool movements = true;
    bool software = true;
};
// A saved asset as the editor holds it with its general, parameter, movement, software, notes
// and write-off tabs loaded and unchanged (the maintenance and file tabs are not read: a save
// leaves them alone); the parts not asked for stay empty. False when the asset does not exist.
bool loadSaved(db::Connection& conn, qint64 id, const SavedParts& parts, AssetRecord* out);

} // namespace palvik::editors
