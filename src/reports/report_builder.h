#pragma once

#include "report_document.h"
#include "report_inputs.h"

#include <functional>

namespace palvik::db {
class Database;
}

namespace palvik::reports {

// Told the number of records done so far, once per record of a list.
using Progress = std::function<void(int done)>;

// Builds the report from the copied inputs, reading the register only: the list's own query
// once more in one forward pass, or the asset's or stocktaking's rows by their numeric ID.
// Throws RecordGone for an asset or stocktaking deleted meanwhile and db::DbError for an engine
// error.
ReportDocument buildReport(db::Database& db, const ReportInputs& inputs,
                           const ReportOptions& options, const ReportStyle& style,
                           const Progress& progress = {});

// The body of an asset report (kind 11) into `table`.
void buildAssetBody(db::Database& db, qint64 assetId, const ReportOptions& options,
                    int dateFormatNr, ReportTable& table);

} // namespace palvik::reports
