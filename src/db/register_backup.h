#pragma once

#include "file_copy.h"

#include <QString>

namespace palvik::db {

// A backup of the register at `source` (a file or a server URI) written into the file `backup`
// (.kvx). A register file is copied as a file; a server register is written into a new register
// file through copyRegister, which refuses an existing `backup`. Throws DbError or FileError;
// a file copy may end with a full disk (the outcome says so, no partial backup is left).
CopyOutcome backupRegister(const QString& source, const QString& backup);

// Puts the backup file back at `target`: a register file is copied over it; a server register's
// tables are replaced by the backup's in one transaction, so a backup that fails half way (or is
// no register) leaves the server's register as it was. Throws DbError or FileError.
CopyOutcome restoreRegister(const QString& backup, const QString& target);

} // namespace palvik::db
