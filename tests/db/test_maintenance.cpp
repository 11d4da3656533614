// Register file maintenance: names, templates, new registers, backups and the login password.
#include "connection.h"
#include "full_disk.h"
#include "maintenance.h"
#include "password.h"
#include "schema.h"
#include "temp_register.h"
#include "test_engine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

// Hashing the whole content lets a test claim that not one byte of a file changed, without keeping
// the old bytes for comparison.
QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// WriteOnly truncates, so a file already there is replaced completely. The ASSERT needs a function
// that returns void, and on failure it leaves only this helper: the calling test goes on. The
// bytes are flushed when f goes out of scope at the end.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Narrows the copy's outcome to the yes or no that a db::CopyFunction returns; the reason for a
// failure is dropped here. NewRegister::create uses it unless a test passes its own copy.
bool plainCopy(const QString& source, const QString& target) {
    return db::copyFile(source, target).status == db::CopyStatus::Ok;
}

// Every file in the folder.
QStringList files(const QString& dir) {
    // Hidden files are listed too, so a leftover with a dot name would make a comparison fail.
    // Sorting by name gives the lists a fixed order to compare with.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(FileNames, ChecksAndCompletions) {
    // Each character stands between two harmless letters and before a good extension, so a refusal
    // can only come from the character itself.
    for (QChar c : QStringLiteral("\"'+/;<=>[\\]|"))
        EXPECT_FALSE(db::isValidFileName(QStringLiteral("a") + c + QStringLiteral("b.kvx")))
            << int(c.unicode());
    EXPECT_FALSE(db::isValidFileName(QString()));
    // Letters outside ASCII, spaces, an ampersand and round brackets are all allowed.
    EXPECT_TRUE(db::isValidFileName(QStringLiteral("Õun & Co (2).kvx")));

    // One typed name and what each of the two completions makes of it. A bare ".kvx" has nothing
    // before the extension, so both treat it as a name without one and give ".kvx.kvx".
    const struct {
        const char* typed;
        const char* wizard;
        const char* backup;
    } names[] = {
        {"abc", "abc.kvx", "abc.kvx"},
        {"Andmebaas", "Andmebaas.kvx", "Andmebaas.kvx"},
        {"x.kvx", "x.kvx", "x.kvx"},
        {"X.KVX", "X.KVX.kvx", "X.KVX"}, // the wizard's check is exact, the backup's is not
        {".kvx", ".kvx.kvx", ".kvx.kvx"},
        {"Koopia 2013-02-01", "Koopia 2013-02-01.kvx", "Koopia 2013-02-01.kvx"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(db::completeNewName(QString::fromUtf8(n.typed)), QString::fromUtf8(n.wizard));
        EXPECT_EQ(db::completeBackupName(QString::fromUtf8(n.typed)), QString::fromUtf8(n.backup));
    }
    // The suggested name carries no extension; the last row above shows completeBackupName adding
    // it.
    EXPECT_EQ(db::backupFileName(QDate(2013, 2, 1)), "Koopia 2013-02-01");
}

TEST(FileNames, WizardChecksComeInTheirOrder) {
    QTemporaryDir dir;
    // The file is called "olemas", without an extension: the row that expects "already exists"
    // types just that, so the name is looked up as typed, before ".kvx" is added.
    writeBytes(dir.filePath("olemas"), "x");
    const QString folder = dir.path();
    const QString missing = dir.filePath("puudub");
    // The completed name stays empty until the folder, organisation and existence checks have
    // passed. The check for forbidden characters comes after completion, so "a;b" is refused yet
    // comes back as "a;b.kvx".
    const struct {
        QString folder, name, organisation;
        const char* message;
        const char* completed;
    } cases[] = {
        // Each row breaks every rule from its own on: the first one broken is told.
        {" ", " ", "abc", "Vali kataloog!", ""},
        {missing, " ", "abc", "Sisesta andmebaasi faili nimi!", ""},
        {missing, "olemas", " abcd ", "Ettevõtte nimi on liiga lühike!", ""},
        {missing, "olemas", "Firma OÜ", "Kataloogi ei eksisteeri!", ""},
        {folder, "olemas", "Firma OÜ", "Fail juba eksisteerib!\nVali failile teine nimi.", ""},
        {folder, "a;b", "Firma OÜ", "Faili nimi pole korrektne!", "a;b.kvx"},
        {folder, "abc", "Firma OÜ", "", "abc.kvx"},
    };
    for (const auto& c : cases) {
        const db::NewRegisterCheck r = db::checkNewRegister(c.folder, c.name, c.organisation);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.name.toStdString();
        EXPECT_EQ(r.completedName, QString::fromUtf8(c.completed)) << c.name.toStdString();
    }
}

TEST(Templates, TheBuildWritesTableLessFilesOfTheirPageSize) {
    const QString bin = qEnvironmentVariable("PALVIK_TEST_BIN");
    // Numbers come highest first, the order in which a new register tries its templates. ASSERT,
    // because the loop below opens these very files.
    ASSERT_EQ(db::templateNumbers(bin), (QList<int>{5, 4, 3}));
    for (int n : {3, 4, 5}) {
        db::Database d;
        ASSERT_TRUE(d.open(db::templatePath(bin, n), db::Database::OpenMode::ReadOnly));
        // sqlite_master lists tables, indexes, views and triggers alike, so zero means that the
        // template has no structure at all, only its header settings.
        EXPECT_EQ(d.value("SELECT Count(*) FROM sqlite_master").toInt(), 0);
        EXPECT_EQ(d.value("PRAGMA page_size").toInt(), db::templatePageSize(n));
        EXPECT_EQ(d.value("PRAGMA application_id").toInt(), db::kApplicationId);
    }
    // Without this, the loop would also pass if every template had one and the same page size.
    EXPECT_NE(db::templatePageSize(3), db::templatePageSize(5));
}

TEST(Templates, OnlyNamesOfTheirFormCount) {
    QTemporaryDir dir;
    // Only three of the nine fit: "Uus", exactly two digits, then ".set", with case counting.
    // "Uus02.set" has that form but is still left out, while 03 is taken.
    for (const char* name : {"Uus03.set", "Uus12.set", "Uus99.set", "Uus02.set", "Uus100.set",
                             "Uus7.set", "Uusab.set", "uus05.set", "Uus05.sett"})
        writeBytes(dir.filePath(QString::fromLatin1(name)), {});
    EXPECT_EQ(db::templateNumbers(dir.path()), (QList<int>{99, 12, 3}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(db::templateNumbers(dir.filePath("puudub")).isEmpty());
}

// Templates and new registers live in separate temporary folders, so listing m_files shows exactly
// what a creation left behind. Each test gets a fresh fixture, so it may spoil or delete templates
// freely.
class NewRegister : public ::testing::Test {
protected:
    // m_target is only named here, not created: createFromTemplates refuses a target that exists.
    void SetUp() override {
        for (int n : {3, 4, 5})
            db::writeTemplate(db::templatePath(m_program.path(), n), n);
        m_target = m_files.filePath("uus.kvx");
    }
    // Runs createFromTemplates with the given copy wrapped in a recorder. A template's name is
    // noted before its copy runs, so m_copied holds failed attempts too, in the order tried, and
    // only those of the latest call. The recorder refers to this call's copy argument and must not
    // be kept after the call returns.
    db::CreateOutcome create(const db::CopyFunction& copy = plainCopy,
                             const db::StructureFunction& structure = nullptr) {
        m_copied.clear();
        const auto recording = [&](const QString& s, const QString& t) {
            m_copied << QFileInfo(s).fileName();
            return copy(s, t);
        };
        return db::createFromTemplates(m_program.path(), m_target, "Firma OÜ", recording,
                                       structure);
    }
    QTemporaryDir m_program, m_files;
    QString m_target;
    QStringList m_copied;
};

TEST_F(NewRegister, TheHighestTemplateBecomesARegisterWithOrdinaryPermissions) {
    // A copy that took over the template's permissions would give a register nobody can write to;
    // the WriteOwner check below guards against that.
    QFile::setPermissions(db::templatePath(m_program.path(), 5), QFile::ReadOwner);
    const db::CreateOutcome r = create();
    EXPECT_TRUE(r.created);
    // The first template that works ends the search: 4 and 3 are not copied.
    EXPECT_EQ(m_copied, QStringList{"Uus05.set"});
    EXPECT_TRUE(QFile::permissions(m_target) & QFile::WriteOwner);
    db::Connection c;
    ASSERT_TRUE(c.Yhenda(m_target));
    EXPECT_TRUE(c.isPalvikRegister());
    EXPECT_EQ(c.Lahter("Ettevote FROM PV_Ettevote WHERE Rida=1"), "Firma OÜ");
    // A new register stores the coded form of an empty password, the same value that
    // changePassword leaves when a password is removed.
    EXPECT_EQ(c.Lahter("Aken FROM PV_Ettevote WHERE Rida=1"), db::parool(QString()));
    EXPECT_EQ(files(m_files.path()), QStringList{"uus.kvx"});
}

TEST_F(NewRegister, AnUnreadableTemplateGivesWayToTheNextOne) {
    // Such bytes copy without trouble but are no SQLite database, so the fault shows only once the
    // copy is opened. That is why Uus05.set still appears among the copied names before Uus04.set.
    writeBytes(db::templatePath(m_program.path(), 5), QByteArray(4096, 'x'));
    EXPECT_TRUE(create().created);
    EXPECT_EQ(m_copied, (QStringList{"Uus05.set", "Uus04.set"}));
    db::Database d;
    ASSERT_TRUE(d.open(m_target, db::Database::OpenMode::ReadOnly));
    // The page size tells which template the register came from: 4, not the spoiled 5.
    EXPECT_EQ(d.value("PRAGMA page_size").toInt(), db::templatePageSize(4));
    EXPECT_EQ(files(m_files.path()), QStringList{"uus.kvx"});

    // None readable: told, nothing left behind.
    for (int n : {3, 4})
        writeBytes(db::templatePath(m_program.path(), n), QByteArray(4096, 'y'));
    // A new name is needed, since uus.kvx now exists and would be refused before any template was
    // tried.
    m_target = m_files.filePath("teine.kvx");
    const db::CreateOutcome none = create();
    EXPECT_FALSE(none.created);
    EXPECT_EQ(none.message, "Andmebaasi loomine ebaõnnestus!");
    EXPECT_EQ(m_copied.size(), 3);
    EXPECT_EQ(files(m_files.path()), QStringList{"uus.kvx"});
}

TEST_F(NewRegister, RefusalsLeaveNothing) {
    // An existing target is refused and keeps its content, which the digest below confirms.
    writeBytes(m_target, "vana");
    EXPECT_EQ(create().message, "Fail " + m_target + " juba eksisteerib!");
    EXPECT_EQ(digest(m_target), QCryptographicHash::hash("vana", QCryptographicHash::Sha256));
    QFile::remove(m_target);

    // A disk that fills up: the copy has told it; no file.
    const auto full = [](const QString& s, const QString& t) {
        // Set anew inside the copy, so each attempt meets the full disk.
        test::fillDiskAfter(0);
        return db::copyFile(s, t, test::fillsUp).status == db::CopyStatus::Ok;
    };
    const db::CreateOutcome r = create(full);
    EXPECT_FALSE(r.created);
    // Unlike unreadable templates, which end with a message, a failed copy gives created == false
    // and an empty text, so the caller has nothing more to show.
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_TRUE(files(m_files.path()).isEmpty());

    for (int n : {3, 4, 5})
        QFile::remove(db::templatePath(m_program.path(), n));
    // With no templates the refusal comes before any copying, hence the empty m_copied.
    EXPECT_EQ(create().message, "Ei leia programmifaile Uus??.set!");
    EXPECT_TRUE(m_copied.isEmpty());
}

TEST_F(NewRegister, AFailingStructureLeavesNoHalfMadeRegister) {
    // Stands in for the structure step: it makes real tables in the new file and then throws, so
    // there is a half-made register to clear away. The added apostrophe would break any SQL text
    // that did not escape the organisation's name.
    const auto halfway = [](db::Database& d, const QString& organisation) {
        d.execute("CREATE TABLE PV_Kala (ID LONG)");
        db::createStructure(d, organisation + "'"); // fine so far …
        throw db::DbError("disk I/O error");        // … then the disk gives up
    };
    // The error reaches the caller as it was thrown, and the file is gone by then.
    EXPECT_THROW(create(plainCopy, halfway), db::DbError);
    EXPECT_TRUE(files(m_files.path()).isEmpty());
}

TEST(Backup, AnotherProgramsUncommittedChangeNeverReachesTheCopy) {
    test::TempRegister reg;
    reg.db().execute("INSERT INTO PV_Log (ID, Kuup, Kell, Tegevus) VALUES (1, 0, 0, 'a')");
    reg.conn().close();
    db::Database other;
    ASSERT_TRUE(other.open(reg.path(), db::Database::OpenMode::ReadWrite));
    // Stays open until the test ends and is never committed, so the backup runs in the middle of
    // the change. The change is small enough to stay in the writer's cache, so readers of a file
    // are not shut out.
    db::Transaction tx(other);
    other.execute("UPDATE PV_Log SET Tegevus='b'");
    other.execute("INSERT INTO PV_Log (ID, Kuup, Kell, Tegevus) VALUES (2, 0, 0, 'b')");

    const QString target = reg.dir() + "/koopia.kvx";
    EXPECT_EQ(db::backupRegister(reg.path(), target).status, db::CopyStatus::Ok);
    db::Database copy;
    ASSERT_TRUE(copy.open(target, db::Database::OpenMode::ReadOnly));
    // Whatever engine the register runs on, its backup is an SQLite file.
    EXPECT_EQ(copy.engine(), db::Engine::Sqlite);
    EXPECT_EQ(db::structureMarker(copy), db::kStructureVersion);
    EXPECT_EQ(copy.value("PRAGMA quick_check").toString(), "ok");
    // Had the open transaction leaked into the copy, this would read "b,b".
    EXPECT_EQ(test::joined(copy, "SELECT Tegevus FROM PV_Log ORDER BY ID", ","), "a");
    EXPECT_EQ(QFileInfo(target).permissions() & QFile::WriteOwner, QFile::WriteOwner);
}

TEST(Backup, AWritersUncommittedPagesNeverReachTheCopy) {
    PALVIK_FILE_REGISTER_ONLY("pages spilled into a register file; server readers never wait");
    test::TempRegister reg;
    auto& d = reg.db();
    {
        // 3000 rows of 600 characters make about 1.8 MB of text, far beyond the ten-page cache set
        // below, so the update cannot stay in memory.
        db::Transaction tx(d);
        for (int i = 1; i <= 3000; ++i)
            d.execute(QStringLiteral(
                          "INSERT INTO PV_Log (ID, Kuup, Kell, Tegevus) VALUES (%1, 0, 0, '%2')")
                          .arg(i)
                          .arg(QString(600, u'a')));
        tx.commit();
    }
    reg.conn().close();
    // Taken with the register closed, so that a later difference can only come from the other
    // program's update.
    const QByteArray committed = digest(reg.path());

    // Another program's big update spills to the file before it commits.
    db::Database other;
    ASSERT_TRUE(other.open(reg.path(), db::Database::OpenMode::ReadWrite));
    other.execute("PRAGMA cache_size = 10");
    other.execute("BEGIN IMMEDIATE");
    other.execute(QStringLiteral("UPDATE PV_Log SET Tegevus='%1'").arg(QString(600, u'b')));
    // Spilling takes SQLite's exclusive lock before the commit. Without it the backup would not
    // have to wait, and the retry below would never be asked.
    ASSERT_NE(digest(reg.path()), committed) << "the update did not spill: the test shows nothing";

    const QString target = reg.dir() + "/koopia.kvx";
    int asked = 0;
    db::BackupOptions options;
    options.busyTimeoutMs = 50;
    // Called once the 50 ms wait has run out; true means try again. The rollback restores the
    // committed pages and frees the lock, so the second try succeeds and asked ends at 1.
    options.retry = [&] {
        ++asked;
        other.rollback(); // the other program gives up its change
        return true;
    };
    EXPECT_EQ(db::backupRegister(reg.path(), target, options).status, db::CopyStatus::Ok);
    EXPECT_EQ(asked, 1);
    db::Database copy;
    ASSERT_TRUE(copy.open(target, db::Database::OpenMode::ReadOnly));
    EXPECT_EQ(copy.value("PRAGMA quick_check").toString(), "ok");
    EXPECT_EQ(copy.value("SELECT Count(*) FROM PV_Log WHERE Tegevus LIKE 'b%'").toInt(), 0);
    EXPECT_EQ(copy.value("SELECT Count(*) FROM PV_Log").toInt(), 3000);

    // Giving up the wait ends the backup with nothing written.
    other.execute("BEGIN EXCLUSIVE");
    // The exclusive lock shuts readers out from the start, so no large update is needed this time.
    // Answering false turns the wait into BusyCancelled.
    options.retry = [] { return false; };
    EXPECT_THROW(db::backupRegister(reg.path(), reg.dir() + "/teine.kvx", options),
                 db::BusyCancelled);
    EXPECT_FALSE(QFile::exists(reg.dir() + "/teine.kvx"));
}

TEST(Backup, AFullDiskLeavesNoFileAndAnExistingOneUntouched) {
    test::TempRegister reg;
    const QString target = reg.dir() + "/koopia.kvx";
    // The register file's own name in its folder; a server register has none there.
    const QStringList own = test::onServer() ? QStringList() : QStringList{"test.kvx"};
    if (!test::onServer()) {
        // The copy of a file goes through the write function; a server's rows through SQLite.
        db::BackupOptions options;
        options.write = test::fillsUp;
        test::fillDiskAfter(0);
        const db::CopyOutcome r = db::backupRegister(reg.path(), target, options);
        EXPECT_EQ(r.status, db::CopyStatus::DiskFull);
        // The copy begun before the disk filled up has been removed again.
        EXPECT_EQ(files(reg.dir()), own);
    }

    // A file that took the name meanwhile is not overwritten.
    writeBytes(target, "kellegi teise fail");
    // Default options, so the disk is not full here: the taken name alone causes the failure, and
    // EEXIST says so.
    const db::CopyOutcome taken = db::backupRegister(reg.path(), target);
    EXPECT_EQ(taken.status, db::CopyStatus::Failed);
    EXPECT_EQ(taken.systemError, EEXIST);
    EXPECT_EQ(digest(target),
              QCryptographicHash::hash("kellegi teise fail", QCryptographicHash::Sha256));
    EXPECT_EQ(files(reg.dir()), QStringList{"koopia.kvx"} + own);
}

TEST(Password, ChangesOnlyWhenTheOldOneIsRightAndTheNewOneDiffers) {
    test::TempRegister reg;
    // Reads the stored value from the register at each call, so every check sees what was really
    // written.
    auto stored = [&] { return reg.conn().Lahter("Aken FROM PV_Ettevote WHERE Rida=1"); };
    using S = db::PasswordStatus;
    // The old password is right here, so only the differing repeat can be the reason; "uus" and
    // "Uus" show that case counts.
    EXPECT_EQ(db::changePassword(reg.conn(), "", "uus", "Uus").status, S::Mismatch);
    EXPECT_EQ(stored(), db::parool(""));
    EXPECT_EQ(db::changePassword(reg.conn(), "vale", "uus", "uus").status, S::WrongOld);
    // The apostrophe checks that the password survives being put into SQL.
    EXPECT_EQ(db::changePassword(reg.conn(), "", "Salajane'1", "Salajane'1").status, S::Changed);
    EXPECT_EQ(stored(), db::parool("Salajane'1"));
    // The same password again: nothing is written.
    reg.conn().close();
    // The connection is closed first, so the file is complete on disk. SQLite raises a counter in
    // the file's header when it commits a write, so equal digests rule out even writing the same
    // value again.
    const QByteArray before = digest(reg.path());
    ASSERT_TRUE(reg.conn().Yhenda(reg.path()));
    EXPECT_EQ(db::changePassword(reg.conn(), "Salajane'1", "Salajane'1", "Salajane'1").status,
              S::Unchanged);
    reg.conn().close();
    EXPECT_EQ(digest(reg.path()), before);
    ASSERT_TRUE(reg.conn().Yhenda(reg.path()));
    // An empty new password removes the login; case matters in the old one.
    EXPECT_EQ(db::changePassword(reg.conn(), "salajane'1", "", "").status, S::WrongOld);
    EXPECT_EQ(db::changePassword(reg.conn(), "Salajane'1", "", "").status, S::Changed);
    EXPECT_EQ(stored(), db::parool(""));
    // A register without the table cannot be read.
    reg.db().execute("DROP TABLE PV_Ettevote");
    // A failed read has its own status and an error number, and is not taken for a wrong old
    // password.
    const db::PasswordOutcome broken = db::changePassword(reg.conn(), "", "a", "a");
    EXPECT_EQ(broken.status, S::ReadFailed);
    EXPECT_NE(broken.error, 0);
}
