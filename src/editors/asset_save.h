#pragma once

#include "asset_record.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// The first message that stops a save, with the tab it concerns and the control to focus.
struct SaveStop {
    QString message;
    AssetTab tab = AssetTab::Yld;
    QString focus; // objectName
    bool stops() const { return !message.isEmpty(); }
};

// Validation in the editor's order: class, maker, a movement, the purchase date (not after
// `today`, a stored date), and a purchase value that is an amount.
SaveStop validateAsset(const AssetRecord& record, qint64 today);

// The asset row is written when the general, movement or notes tab changed (always for a new
// asset).
bool writesAssetRow(const AssetRecord& record);

// The statements of one save, by step, each without the closing ";". `assetId` is the record
// number of an existing asset or the new ID.
struct SavePlan {
    QStringList assetRow;
    QStringList writeOff;
    QStringList parameters;
    QStringList files;
    QStringList maintenance;
    QStringList movements;
    QStringList software;
    QStringList all() const;
};
SavePlan savePlan(const AssetRecord& record, qint64 assetId);

// The parameter summary that the asset list shows: the stored values joined with ", ", cut to the
// column's length.
QString parameterSummary(const std::vector<ParameterRow>& rows);

struct SaveOutcome {
    bool saved = false;
    SaveStop stop;          // why nothing was written
    qint64 assetId = 0;     // the saved asset
    QList<int> refreshTags; // the lists to mark out of date
};

// The asset's software-set key: its titles' tokens in the editor's order.
QString softwareKey(const std::vector<SoftwareRow>& titles);

// Validates and writes the record in one transaction, with the asset's software set. Under the
// write lock it checks that the asset (when editing) and every record the save refers to still
// exist; otherwise nothing is written and the outcome names the reason. Database errors (also a
// busy register) throw db::DbError after the transaction is rolled back.
SaveOutcome saveAsset(db::Connection& conn, const AssetRecord& record, qint64 today);

} // namespace palvik::editors
