/*
 * Copies small files inside a temporary folder and checks both the reported outcome and what is
 * left on disk. A full disk comes back as a status, while a missing source or target folder raises
 * FileError.
 */
#include "file_copy.h"
#include "full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace palvik::db;

namespace {

// ASSERT_TRUE needs a function that returns void, and a failure ends only this helper, not the
// calling test.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened reads as empty.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FileCopy, CopiesAndReplaces) {
    QTemporaryDir dir;
    const QByteArray big(300000, 'k');
    writeFile(dir.filePath("a.kvx"), big);
    writeFile(dir.filePath("b.kvx"), "old");
    const CopyOutcome r = copyFile(dir.filePath("a.kvx"), dir.filePath("b.kvx"));
    EXPECT_EQ(r.status, CopyStatus::Ok);
    EXPECT_EQ(readFile(dir.filePath("b.kvx")), big);
    // Two files means that no temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(FileCopy, FullDiskLeavesNoPartialTargetAndKeepsTheOldOne) {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.kvx"), QByteArray(300000, 'k'));
    writeFile(dir.filePath("b.kvx"), "old");
    // The simulated full disk is set before each copy that passes fillsUp.
    palvik::test::fillDiskAfter(1);
    const CopyOutcome r =
        copyFile(dir.filePath("a.kvx"), dir.filePath("b.kvx"), palvik::test::fillsUp);
    EXPECT_EQ(r.status, CopyStatus::DiskFull);
    EXPECT_EQ(r.systemError, ENOSPC);
    EXPECT_EQ(readFile(dir.filePath("b.kvx")), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    palvik::test::fillDiskAfter(0);
    EXPECT_EQ(copyFile(dir.filePath("a.kvx"), dir.filePath("c.kvx"), palvik::test::fillsUp).status,
              CopyStatus::DiskFull);
    // With no earlier target, a failed copy must leave no file under that name.
    EXPECT_FALSE(QFile::exists(dir.filePath("c.kvx")));
}

TEST(FileCopy, MissingSourceOrFolderRaises) {
    QTemporaryDir dir;
    EXPECT_THROW(copyFile(dir.filePath("none.kvx"), dir.filePath("x.kvx")), FileError);
    writeFile(dir.filePath("a.kvx"), "x");
    EXPECT_THROW(copyFile(dir.filePath("a.kvx"), dir.filePath("no/such/x.kvx")), FileError);
}
