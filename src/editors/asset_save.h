#pragma once

#include "asset_record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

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

// The newest movement: its location and user are the asset's current ones; nullptr for none.
const MovementRow* currentMovement(const AssetRecord& record);

// The asset row is written when the general, movement or notes tab changed (always for a new
// asset).
bool writesAssetRow(const AssetRecord& record);

// One statement of a save: its text with "?" for each value, and the values (text or whole
// numbers). Run prepared with the values bound, or rendered as text with the values written as
// literals: the same statement either way.
struct SqlStep {
    QString sql;
    QVariantList values;
    QString text() const;
};

// The statements of one save, by step. `assetId` is the record number of an existing asset or
// the new ID.
struct SaveSteps {
    std::vector<SqlStep> assetRow;
    std::vector<SqlStep> writeOff;
    std::vector<SqlStep> parameters;
    std::vector<SqlStep> files;
    std::vector<SqlStep> maintenance;
    std::vector<SqlStep> movements;
    std::vector<SqlStep> software;
};
SaveSteps saveSteps(const AssetRecord& record, qint64 assetId);

// The same statements as text, each without the closing ";".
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

// Validates and writes the record in one transaction, with the asset's software set and the
// change-log rows of what it changed. Under the write lock it checks that the asset (when editing)
// and every record the save refers to still exist; otherwise nothing is written and the outcome
// names the reason. Database errors (also a busy register) throw db::DbError after the transaction
// is rolled back.
SaveOutcome saveAsset(db::Connection& conn, const AssetRecord& record, qint64 today);

// Many saves in the caller's one transaction, as saveAsset would make them one by one, with the
// statements prepared once for all. New assets take consecutive IDs from the first UusNr; the
// software sets left without assets go once, at finish(), rather than before each assignment.
class AssetSaveBatch {
public:
    explicit AssetSaveBatch(db::Connection& conn, qint64 today);
    // Validates, re-checks and writes one record; a stop writes nothing of it.
    SaveOutcome save(const AssetRecord& record);
    void finish();

private:
    db::Connection& m_conn;
    qint64 m_today;
    qint64 m_nextId = 0;
};

} // namespace palvik::editors
