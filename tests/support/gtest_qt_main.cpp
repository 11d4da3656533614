// Test main: a QApplication so widget tests and Qt services work offscreen.
#include "test_engine.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// ctest reads this exit code as "skipped" (SKIP_RETURN_CODE of the server runs).
constexpr int kSkipped = 77;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (palvik::test::onServer() && !palvik::test::serverAvailable()) {
        // Under CI the server is part of the run; elsewhere it may simply not be installed.
        const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
        std::fprintf(stderr,
                     "\n*** %s: no PostgreSQL test server at PALVIK_TEST_PGHOST=%s ***\n"
                     "*** The tests of this program did NOT run on the server engine. ***\n"
                     "*** Install the Debian packages postgresql and libpq-dev. ***\n\n",
                     ci ? "FAILED" : "SKIPPED", qgetenv("PALVIK_TEST_PGHOST").constData());
        return ci ? 1 : kSkipped;
    }
    return RUN_ALL_TESTS();
}
