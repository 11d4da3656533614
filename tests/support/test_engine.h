#pragma once

#include <QString>

#include <gtest/gtest.h>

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
// The schema of a server location.
QString schemaOf(const QString& uri);
// Where a new register named `name` lives: that file in `dir`, or a fresh server location.
QString registerLocation(const QString& dir, const QString& name);

} // namespace palvik::test

// For a test about register files themselves (permissions, copies of the file, the SQLite
// shell): it says so and does nothing on the server run.
#define PALVIK_FILE_REGISTER_ONLY(why)                                                             \
    if (palvik::test::onServer())                                                                  \
    GTEST_SKIP() << "register files only: " << (why)
