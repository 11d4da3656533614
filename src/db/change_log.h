#pragma once

#include <QString>
#include <QTime>

#include <vector>

namespace palvik::db {

class Database;

// Who writes into a register's change log: the operating system's user, on a server also the
// database role the connection works as, and the computer.
struct LogAuthor {
    QString user;
    QString role;
    QString computer;
};

// The login name of this process's user; "" when it cannot be read.
QString osUserName();

// The author of this connection's writes: the one set on it (Database::setLogAuthor), else the
// operating system's user and the computer's name, with the server role on a server.
LogAuthor logAuthor(Database& db);

// `Kell` of PV_Log: the time of day as the whole number hh*10000 + mm*100 + ss (14:05:09 is
// 140509), which orders as the time does and reads as its digits.
int logTime(const QTime& time);
// "14:05:09"; "" for a negative number or one that is no time of day.
QString logTimeText(int kell);

// The record kind of the log rows about the register as a whole: its name, its password, its
// structure, restores, imports and the software-set rebuild.
QString registerKind();

// What one command changed in one record. `kind` is the record's table word ("Vara" for PV_Vara,
// "Asukoht", …) or registerKind(); `text` the readable Estonian description with the user's
// values verbatim.
struct LogEntry {
    QString kind;
    qint64 recordId = 0;
    QString text;
};

// Appends the entries to PV_Log inside the caller's write transaction, stamped with the
// connection's clock and author: the change and its rows are committed together or not at all.
// A failing insert throws and leaves the rollback to the caller.
void writeLog(Database& db, const std::vector<LogEntry>& entries);
void writeLog(Database& db, const LogEntry& entry);

// A row of PV_Log as stored.
struct LogRow {
    qint64 id = 0;
    qint64 kuup = 0; // stored date
    int kell = 0;
    QString user;
    QString role;
    QString computer;
    QString kind;
    qint64 recordId = 0;
    QString text;
};

// Appends rows with stamps of their own (a demo register's history), numbered from the next free
// ID on; the rows' own IDs are not used.
void appendLogRows(Database& db, const std::vector<LogRow>& rows);

// The statement that reads one record's rows, newest first; binds the kind and the record ID.
QString recordLogSql();
// The rows of one record, newest first.
std::vector<LogRow> recordLog(Database& db, const QString& kind, qint64 recordId);

} // namespace palvik::db
