#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// A table whose rows belong to the record: "DELETE FROM PV_" + table + " WHERE " + column + "=" +
// ID.
struct DependentRows {
    QString table;
    QString column;
};

// How the records of one register are deleted.
struct DeletionRule {
    int tag;
    // "SELECT * FROM PV_" + this + "=" + ID finds a reference; empty when nothing is checked.
    QString referenceCheck;
    QString refusalPrefix;
    QString firstQuestion;
    // Deleted before the record, in this order.
    std::vector<DependentRows> dependents;
    QString mainTable;
};

// The seven registers, by list tag.
const std::vector<DeletionRule>& deletionRules();
// Nullptr for a tag that has no register list.
const DeletionRule* deletionRule(int tag);
// The confirming second question.
QString secondQuestion(int tag);

// Empty when the record may be deleted; otherwise the warning that refuses it.
QString referenceRefusal(db::Connection& conn, int tag, qint64 id);

// Work over the assets of a deleted stocktaking: `started` gets their number before the first,
// `progress` the index of each before it is recomputed.
struct DeletionProgress {
    std::function<void(int)> started;
    std::function<void(int)> progress;
};

struct DeletionResult {
    bool deleted = false; // false: refused or already gone, and nothing was touched
    // The warning of a reference found inside the transaction; empty when none was.
    QString refusal;
    QList<int> refreshTags;
};

// Deletes the record and its dependent rows in one transaction, with a change-log row that names
// what was deleted: on a DbError nothing is deleted.
// The record's references are checked again under the write lock, since another program may
// have added one after the list page's check. A stocktaking's assets get their stocktaking
// summary recomputed in the same transaction.
DeletionResult deleteRecord(db::Connection& conn, int tag, qint64 id,
                            const DeletionProgress& progress = {});

} // namespace palvik::editors
