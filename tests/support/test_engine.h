#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace palvik::db {
class Database;
}

namespace palvik::test {

// The engine of this run of a test program. PALVIK_TEST_ENGINE=postgres puts every register that
// the fixtures hand out on the throwaway server of the test run, whose socket folder is
// PALVIK_TEST_PGHOST (started by ctest, see tests/support/CMakeLists.txt).
bool onServer();
// True when the server of the run answers.
bool serverAvailable();
// The test database as `role` (the ordinary owner "palvik" unless told), without a register.
QString serverBaseUri(const QString& role = QStringLiteral("palvik"));
// A fresh, empty register location on the server: a new schema of the test database.
QString freshServerLocation();
// The URI of an existing server location as another role.
QString asRole(const QString& uri, const QString& role);
// The same server register for the role palvik_lukk, which is given the right to read it and no
// more.
QString readingRole(const QString& uri);
// The register made read-only as its engine allows: a file loses its write permission, a server
// register is handed to palvik_lukk (readingRole). Returns where to open it.
QString readOnlyRegister(const QString& path);
// The schema of a server location.
QString schemaOf(const QString& uri);
// Where a new register named `name` lives: that file in `dir`, or a fresh server location.
QString registerLocation(const QString& dir, const QString& name);

// Another program's long save that even reading `table` must wait for: on a file an exclusive
// lock, on a server (whose readers never wait for writers) a lock of that table. Ended by
// other.rollback().
void holdForReaders(db::Database& other, const QString& table);

// A fault for tests of failing writes: `event` ("BEFORE DELETE", "BEFORE INSERT", …) on `table`
// fails with `message`, for every row or (with `when`, a condition on NEW) for some. One fault
// per table; dropFault removes it.
void addFault(db::Database& d, const QString& table, const QString& event, const QString& message,
              const QString& when = QString());
void dropFault(db::Database& d, const QString& table);

// What a register holds, to see that nothing was written to it: a file's bytes, or the rows of
// every table of a server register (sorted per table), hashed.
QByteArray registerDigest(const QString& path);

// The first column of every row of `select`, joined with `separator` (Null as empty text).
QString joined(db::Database& d, const QString& select, const QString& separator);

// Takes a register of today's structure back to structure version 1, as registers were before
// the change log named its rows' author and record: the later columns of PV_Log and their
// indexes go, the markers say 1.
void stripToVersion1(const QString& path);

// The columns of every table as the engine declares them, one line per column: what a register
// made new and one upgraded must agree on.
QStringList declaredColumns(db::Database& d);

} // namespace palvik::test

// For a test of what only a server register has (roles, URIs): it says so on the file run.
#define PALVIK_SERVER_REGISTER_ONLY(why)                                                           \
    if (!palvik::test::onServer())                                                                 \
    GTEST_SKIP() << "server registers only: " << (why)

// For a test about register files themselves (permissions, copies of the file, the SQLite
// shell): it says so and does nothing on the server run.
#define PALVIK_FILE_REGISTER_ONLY(why)                                                             \
    if (palvik::test::onServer())                                                                  \
    GTEST_SKIP() << "register files only: " << (why)
