#pragma once

#include <QString>

#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::registers {

// One row of a record's "Muudatused" as shown: its day in the user's date format, the time of
// day, who (the role beside the user on a server), the computer and the change's text.
struct ChangeRow {
    QString day;
    QString time;
    QString user;
    QString computer;
    QString text;
};

// The change log's record kind of an editor page ("Vara" for 11, "Inventuur" for 23); "" for
// a tag that edits no record.
QString editorRecordKind(int editorTag);

// The record's change-log rows, newest first. Only reads.
std::vector<ChangeRow> recordChanges(db::Database& db, const QString& kind, qint64 recordId,
                                     int dateFormatNr);

} // namespace palvik::registers
