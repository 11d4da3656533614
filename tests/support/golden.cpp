/*
 * Holds test output against a stored file byte for byte. A missing file is either written from the
 * output, when the environment asks for it, or reported with the command that writes it. The
 * ASSERT macros leave only expectGolden, so the calling test runs on after a failure.
 */
#include "golden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace palvik::test {
namespace {

// Bytes as readable text: line ends and the byte-order mark spelled out.
std::string shown(const QByteArray& bytes) {
    QByteArray out = bytes;
    out.replace("\xEF\xBB\xBF", "<BOM>");
    // Line feeds stay as they are, so "a\r\n" prints as a\r followed by a real line break.
    out.replace("\r", "\\r");
    return out.toStdString();
}

} // namespace

void expectGolden(const QByteArray& actual, const QString& name) {
    const QString path = QStringLiteral(PALVIK_TEST_DATA_DIR "/") + name;
    QFile file(path);
    if (!file.exists()) {
        if (qEnvironmentVariable("PALVIK_WRITE_GOLDEN") == QLatin1String("1")) {
            QDir().mkpath(QStringLiteral(PALVIK_TEST_DATA_DIR));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
            file.write(actual);
            std::printf("Wrote %s\n", qPrintable(path));
            return;
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ADD_FAILURE() << "Golden file " << path.toStdString() << " is missing. Write it with:\n"
                      << "  PALVIK_WRITE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "
                      << QCoreApplication::applicationFilePath().toStdString()
                      << " --gtest_filter=" << info->test_suite_name() << '.' << info->name()
                      << "\nOutput:\n"
                      << shown(actual);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray expected = file.readAll();
    // Compared as a bool so that GoogleTest does not print the raw bytes itself; the message shows
    // them through shown().
    EXPECT_TRUE(actual == expected)
        << "differs from the golden file " << path.toStdString() << "\nexpected:\n"
        << shown(expected) << "\nactual:\n"
        << shown(actual);
}

} // namespace palvik::test
