#pragma once

#include "database.h"
#include "file_copy.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace palvik::db {

class Connection;

// File names of registers.

// True when the name is not empty and holds none of " ' + / ; < = > [ \ ] |.
bool isValidFileName(const QString& name);
// The new-register wizard's completion: ".kvx" after a name shorter than 5 characters, then after
// any name whose last four characters are not exactly ".kvx".
QString completeNewName(const QString& name);
// The backup's completion: as above, but the extension's case does not matter.
QString completeBackupName(const QString& name);
// The name a backup proposes: "Koopia " + the day as year-month-day.
QString backupFileName(const QDate& today);

// The wizard's checks in their order. `message` is the first that applies ("" when none);
// `completedName` is the file name as the wizard shows it once the checks have reached its
// completion (empty before).
struct NewRegisterCheck {
    QString message;
    QString completedName;
};
NewRegisterCheck checkNewRegister(const QString& folder, const QString& fileName,
                                  const QString& organisation);

// Templates: empty SQLite files "Uus" + two digits + ".set" in the program folder.

// The page size a template number stands for (the numbers only order the templates).
int templatePageSize(int number);
// Writes a template: no tables, Palvik's application id. Throws DbError.
void writeTemplate(const QString& path, int number);
// The template numbers in the folder, highest first: names of nine characters whose 4th and 5th
// characters are a number from 3 to 99.
QList<int> templateNumbers(const QString& programDir);
QString templatePath(const QString& programDir, int number);
// True when SQLite reads the file read-write as an empty database.
bool isUsableTemplateCopy(const QString& path);

// Copies a file the way the main window does (its failures already told); false on failure.
using CopyFunction = std::function<bool(const QString& source, const QString& target)>;
// Builds the structure and first rows of a new register in an open, empty database.
using StructureFunction = std::function<void(Database& db, const QString& organisation)>;

// Makes a register at `target` from the highest template that SQLite reads, then gives it the
// structure and first rows. When it could not, `message` is what to show ("" when the copy has
// told its failure already); a failing structure removes the file and throws the engine's error.
struct CreateOutcome {
    bool created = false;
    QString message;
};
CreateOutcome createFromTemplates(const QString& programDir, const QString& target,
                                  const QString& organisation, const CopyFunction& copy,
                                  const StructureFunction& structure = nullptr);

// Copies an open register to `target` (which must not exist) while holding its read lock, so that
// no other program's write reaches the copy half done; the copy is checked (quick_check) before
// it takes its name. A server register (URI) is written into the new register file through
// copyRegister, in one read of the server's committed rows. `retry` is asked when the register
// stays busy. Throws FileError for a source or target that cannot be opened, DbError for a copy
// that fails its check, BusyCancelled.
struct BackupOptions {
    BusyRetry retry;
    WriteFunction write = nullptr;
    int busyTimeoutMs = -1; // -1: the connection's default
    QString password;       // for a server register that asks for one
};
CopyOutcome backupRegister(const QString& source, const QString& target,
                           const BackupOptions& options = {});

// Replaces the tables of the server register at `uri` by those of the register file `backup`, in
// one transaction: a backup that fails half way, or is no register, leaves the register as it was.
// `password` goes to the server if it asks for one. Throws DbError.
// The restore is written into the register's change log in the same transaction.
void restoreServerRegister(const QString& backup, const QString& uri, const QString& password = {});
// The change-log text of a restore from the backup file.
QString restoreLogText(const QString& backup);

// Gives a finished copy the permissions of a file the user makes, whatever the source had.
void setOrdinaryPermissions(const QString& path);

// The login password change.
enum class PasswordStatus { Mismatch, WrongOld, ReadFailed, Unchanged, Changed };
struct PasswordOutcome {
    PasswordStatus status = PasswordStatus::Unchanged;
    int error = 0; // ReadFailed: the engine's error number
};
// Writes the stored form of the new password when the old one is right and the new one differs
// from it, with a change-log row that says so, in one transaction. Errors of the update reach
// the caller.
PasswordOutcome changePassword(Connection& conn, const QString& oldPassword,
                               const QString& newPassword, const QString& repeated);

} // namespace palvik::db
