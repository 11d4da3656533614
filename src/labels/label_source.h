#pragma once

#include "label_content.h"

#include <functional>
#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::registers {
struct ListQuery;
}

namespace palvik::labels {

// The assets of an asset list in the list's order: the list's own ID query (its joins, condition
// and sort) carrying the label's columns, read in one forward pass. `progress` is told every few
// hundred rows how many are read.
std::vector<LabelAsset> listAssets(db::Database& db, const registers::ListQuery& list,
                                   const std::function<void(int read)>& progress = {});
// The statement listAssets runs.
QString labelListQuery(const registers::ListQuery& list);
// One asset; empty when it no longer exists.
std::vector<LabelAsset> assetById(db::Database& db, qint64 id);
// The organisation's name as the register keeps it.
QString organisationName(db::Database& db);

} // namespace palvik::labels
