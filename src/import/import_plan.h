#pragma once

#include "change_log.h"
#include "import_fields.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace palvik::import {

// The field that identifies an asset of the file in the register.
enum class KeyField { InventoryNumber, SerialNumber };

struct ImportOptions {
    KeyField key = KeyField::InventoryNumber;
    // Add new and update existing records (only the mapped fields change); else add only.
    bool update = false;
    // Rows whose key is empty are added as new assets; else they are refused.
    bool blankKeysAsNew = false;
    int dateFormat = 1; // the user's date format number
    qint64 today = 0;   // a stored date
    int kommPikk = 2;   // the list's length setting of notes: a cut cell is no change
    QString source;     // the file's name, for the change log
};

// The key field's name and caption.
QString keyFieldName(KeyField key);
QString keyCaption(KeyField key);

enum class RowAction { Add, Update, Unchanged, Skip, Refuse };
// "lisatakse", "muudetakse", … before the import; "lisatud", "muudetud", … after it.
QString actionText(RowAction action, bool done);

// What becomes of one row of the file.
struct RowOutcome {
    int line = 0;
    RowAction action = RowAction::Refuse;
    QString key;     // the row's key (or name) as the file has it
    QString message; // why it is refused or left out
    qint64 id = 0;   // the record it updates; after the import also the one it added
};

// Master records that do not exist yet, in the order they are created.
struct Missing {
    QStringList departments;
    QStringList classes;
    QStringList locations; // full paths, each level before the levels below it
    QStringList users;     // "name (department)"
    QStringList titles;
    bool empty() const;
};

// The check of a whole file: nothing is written by it.
struct Plan {
    Target target = Target::Vara;
    std::vector<RowOutcome> rows;
    int blankRows = 0;
    Missing missing;
    int count(RowAction action) const;
    // Rows that can be taken: added or changed.
    int writes() const { return count(RowAction::Add) + count(RowAction::Update); }
};

// What an import wrote, for the lists to re-read and the report.
struct Outcome {
    int added = 0;
    int changed = 0;
    Missing created;
    QList<int> refreshTags;
    // Something was written: an import that changes nothing leaves no trace either.
    bool wrote() const { return added > 0 || changed > 0 || !created.empty(); }
};

// An import that cannot be finished: nothing of it is written. The message names the row.
class ImportFailed : public std::runtime_error {
public:
    explicit ImportFailed(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Work done of all, for a progress bar.
using Progress = std::function<void(int done, int total)>;

// The summary lines of a plan: how many rows are added, changed, left out and refused, and which
// master records are created.
QStringList summaryLines(const Plan& plan, bool done);
// The same for the question before an import: the master records made counted, not named.
QStringList questionLines(const Plan& plan);

// The change-log row of a finished import: its file, the list and what it wrote (each record
// saved has rows of its own).
db::LogEntry importLogEntry(const Plan& plan, const ImportOptions& options);

} // namespace palvik::import
