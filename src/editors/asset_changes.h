#pragma once

#include "asset_record.h"
#include "change_log.h"

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// An asset as stored before a save: the tabs that the save rewrites, as the editor would load
// them, and the current location and user of its own row.
struct StoredAsset {
    AssetRecord record;
    qint64 locationId = 0;
    qint64 userId = 0;
};

// What a save of `r` compares against; nothing for a new asset or a copy, or one that has gone.
std::optional<StoredAsset> storedBefore(db::Connection& conn, const AssetRecord& r);

// The change-log rows of a save of `r` under `assetId`: a new asset (or a copy) with its values,
// else each changed field as old → new and the rows added, changed and removed on each tab that
// the save rewrites. Names of referenced records are read as they are at the save.
std::vector<db::LogEntry> assetChanges(db::Connection& conn, const StoredAsset* before,
                                       const AssetRecord& r, qint64 assetId);

} // namespace palvik::editors
