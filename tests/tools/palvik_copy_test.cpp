// palvik-copy as administrators run it: a register moved to the other engine and back keeps every
// row, a destination that holds a register is refused, and the exit code tells the outcome.
#include "database.h"
#include "demo_generator.h"
#include "maintenance.h"
#include "schema.h"
#include "test_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace db = palvik::db;
using palvik::test::onServer;
using palvik::test::registerLocation;

namespace {

// PALVIK_TEST_BIN names the directory of the tools; when it is not set, they are expected beside
// the test executable.
QString tool(const QString& name) {
    return qEnvironmentVariable("PALVIK_TEST_BIN", QCoreApplication::applicationDirPath()) + u'/' +
           name;
}

// Result of one tool run. The exit code -1 stands for a run that gave no usable code, so it
// matches none of the 0, 1 or 2 that the tests expect.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a tool with no terminal and stdin closed: it must never wait for input.
ToolRun run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProgram(tool(program));
    p.setArguments(args);
    p.start();
    p.closeWriteChannel();
    // False after two minutes, and also when the program could not be started. The process is
    // killed and waited for, because a QProcess should not be destroyed while its child still
    // runs, and the caller gets the default -1 with empty output.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Throws on failure, which ends the calling test with the database's own message. Ownership goes
// to the caller, so the scope of the pointer decides how long the register stays open.
std::unique_ptr<db::Database> openRegister(const QString& where) {
    auto d = std::make_unique<db::Database>();
    QString error;
    if (!d->open(where, db::Database::OpenMode::ReadWrite, &error))
        throw db::DbError(error);
    return d;
}

// Every row of a table as text tagged with its value's kind (a number stays apart from the
// same digits as text, Null apart from ""), sorted.
QStringList tableRows(db::Database& d, const db::TableDef& t) {
    // Columns are named in the schema's order instead of using SELECT *, so a different column
    // order in a destination does not count as a difference.
    QStringList columns;
    for (const db::ColumnDef& c : t.columns)
        columns << QLatin1String(c.name);
    QStringList rows;
    for (const QVariantList& row :
         d.query(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), t.name)).rows) {
        QStringList fields;
        // Null is tested first because a Null value may still carry a type. Seventeen significant
        // digits tell any two doubles apart, so even a tiny change in a fraction shows.
        for (const QVariant& v : row) {
            if (v.isNull())
                fields << QStringLiteral("null");
            else if (v.typeId() == QMetaType::QString)
                fields << QStringLiteral("t:") + v.toString();
            else if (v.typeId() == QMetaType::Double)
                fields << QStringLiteral("r:") + QString::number(v.toDouble(), 'g', 17);
            else
                fields << QStringLiteral("i:") + QString::number(v.toLongLong());
        }
        rows << fields.join(QChar(0x1f));
    }
    // The query has no ORDER BY, and two engines may return rows in different orders. Sorting
    // keeps duplicates, so a row copied twice is still noticed.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The file's own description: table definitions, application_id and structure version.
QStringList fileStructure(const QString& path) {
    // Reads through SQLite itself, read-only, so that looking at the file cannot change it. A file
    // that cannot be opened gives an empty list.
    sqlite3* h = nullptr;
    QStringList out;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails, and it has to be closed as well.
        sqlite3_close(h);
        return out;
    }
    for (const char* sql : {"SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY name",
                            "PRAGMA application_id", "PRAGMA user_version"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return out;
}

// A writer killed in the middle of its transaction, as a crash leaves it: its changes already in
// the file (a cache of one page spills them there) and their undo in the journal beside it.
void killWriterMidTransaction(const QString& path) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        db::Database d;
        if (d.open(path, db::Database::OpenMode::ReadWrite)) {
            try {
                d.executeNative("PRAGMA cache_size = 1");
                d.begin();
                d.execute("UPDATE PV_Vara SET Tootja = 'pooleli', Kommentaar = '" +
                          QString(2000, u'x') + "'");
                d.execute("DELETE FROM PV_Kasutus");
                (void)!::write(ready[1], "k", 1);
            } catch (const db::DbError&) {
            }
        }
        for (;;)
            ::pause();
    }
    char c = 0;
    const bool wrote = ::read(ready[0], &c, 1) == 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(wrote) << "the writer did not get to write";
}

class PalvikCopy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("allikas.kvx"));
        palvik::tools::DemoOptions options;
        options.assets = 150;
        options.seed = 5;
        palvik::tools::writeDemoRegister(m_source, options);
        // Values that a careless copy changes: text with tabs, line breaks and backslashes
        // (the server's bulk format escapes them), digits kept as text, Null, a fraction.
        auto d = openRegister(m_source);
        // The C++ literal reaches the database as a, tab, b, two backslashes, n, a real line break
        // and the accented letters. 0012 would come back as 12 if it passed through a number on
        // the way.
        d->execute(QStringLiteral("UPDATE PV_Vara SET Kommentaar = 'a\tb\\\\n\nÕÄÖÜ šž', "
                                  "Seeria_nr = '0012', Raha_soetus = 1234.5678 WHERE ID = 1"));
        // The text \N is how PostgreSQL's COPY format writes Null. Here it stands as real text
        // beside a real Null in the same row, and the two must not be mixed up.
        d->execute(QStringLiteral("UPDATE PV_Vara SET Kommentaar = Null, IP = '\\N' WHERE ID = 2"));
    }

    QTemporaryDir m_dir;
    QString m_source;
};

TEST_F(PalvikCopy, RoundTripThroughTheOtherEngineKeepsEveryRow) {
    const QString middle = registerLocation(m_dir.path(), QStringLiteral("keskel.kvx"));
    const QString back = m_dir.filePath(QStringLiteral("tagasi.kvx"));
    const ToolRun there = run(QStringLiteral("palvik-copy"), {m_source, middle});
    ASSERT_EQ(there.exitCode, 0) << qPrintable(there.err);
    const ToolRun home = run(QStringLiteral("palvik-copy"), {middle, back});
    ASSERT_EQ(home.exitCode, 0) << qPrintable(home.err);
    // The expected count is fixed text, so it has to change together with the number of tables the
    // tool reports.
    EXPECT_TRUE(home.out.contains(QStringLiteral("18 tabelit"))) << qPrintable(home.out);

    auto source = openRegister(m_source);
    auto mid = openRegister(middle);
    auto copy = openRegister(back);
    EXPECT_EQ(mid->engine(), onServer() ? db::Engine::Postgres : db::Engine::Sqlite);
    // Both copies are compared with the source, which tells on which leg a row was lost. A table
    // added to the schema is covered without touching the test.
    for (const db::TableDef& t : db::schemaTables()) {
        const QStringList expected = tableRows(*source, t);
        EXPECT_EQ(tableRows(*mid, t), expected) << t.name;
        EXPECT_EQ(tableRows(*copy, t), expected) << t.name;
    }
    // Three empty registers would also compare equal; the count shows that there was something to
    // compare.
    EXPECT_EQ(copy->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(), 150);
    // Back in a file it is the register the program makes, not merely the same rows.
    copy.reset();
    const QStringList made = fileStructure(m_source);
    // Two unreadable files would both give an empty list and pass the comparison below.
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(fileStructure(back), made);
}

TEST_F(PalvikCopy, RefusesADestinationHoldingARegisterUnlessReplacing) {
    const QString target = registerLocation(m_dir.path(), QStringLiteral("siht.kvx"));
    ASSERT_EQ(run(QStringLiteral("palvik-copy"), {m_source, target}).exitCode, 0);
    {
        // Leaves 100 of the 150 assets, so the count tells an untouched destination (100) from a
        // replaced one (150). The block closes the connection before the tool runs again.
        auto d = openRegister(target);
        d->execute(QStringLiteral("DELETE FROM PV_Vara WHERE ID > 100"));
    }
    const ToolRun refused = run(QStringLiteral("palvik-copy"), {m_source, target});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(refused.err.isEmpty());
    EXPECT_EQ(openRegister(target)->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(),
              100)
        << "a refused copy changes nothing";

    const ToolRun replaced = run(QStringLiteral("palvik-copy"), {m_source, target, "--replace"});
    EXPECT_EQ(replaced.exitCode, 0) << qPrintable(replaced.err);
    EXPECT_EQ(openRegister(target)->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(),
              150);
}

TEST_F(PalvikCopy, ARegisterACrashLeftWithAJournalIsCopiedAsCommitted) {
    std::vector<QStringList> committed;
    {
        auto d = openRegister(m_source);
        for (const db::TableDef& t : db::schemaTables())
            committed.push_back(tableRows(*d, t));
    }
    const QByteArray before = palvik::test::registerDigest(m_source);
    killWriterMidTransaction(m_source);
    ASSERT_TRUE(QFile::exists(m_source + "-journal"));
    ASSERT_NE(palvik::test::registerDigest(m_source), before) << "the file holds no change";

    const QString target = registerLocation(m_dir.path(), QStringLiteral("siht.kvx"));
    const ToolRun r = run(QStringLiteral("palvik-copy"), {m_source, target});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    auto copy = openRegister(target);
    size_t i = 0;
    for (const db::TableDef& t : db::schemaTables())
        EXPECT_EQ(tableRows(*copy, t), committed[i++]) << t.name;
    EXPECT_FALSE(QFile::exists(m_source + "-journal"));
}

// Code 1 is a copy that could not be made, code 2 a command line that is wrong in itself.
TEST_F(PalvikCopy, FailuresAndWrongCommandLinesExitNonZero) {
    // A valid SQLite file that holds a table but no register.
    const QString foreign = m_dir.filePath(QStringLiteral("võõras.kvx"));
    {
        sqlite3* h = nullptr;
        sqlite3_open(QFile::encodeName(foreign).constData(), &h);
        sqlite3_exec(h, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    const QString target = registerLocation(m_dir.path(), QStringLiteral("siht.kvx"));
    // In order: a file that is no register, a missing source, a source that is its own
    // destination, no destination, an unknown option. The third case passes --replace, so the
    // refusal cannot come merely from the destination being occupied.
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{foreign, target}, 1},
        {{m_dir.filePath(QStringLiteral("puudub.kvx")), target}, 1},
        {{m_source, m_source, QStringLiteral("--replace")}, 1},
        {{m_source}, 2},
        {{m_source, target, QStringLiteral("--tundmatu")}, 2},
    };
    for (const auto& c : cases) {
        const ToolRun r = run(QStringLiteral("palvik-copy"), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << qPrintable(c.args.join(u' '));
    }
    // Nothing of a refused copy is left at the destination.
    if (onServer())
        EXPECT_FALSE(db::holdsRegisterTables(*openRegister(target)));
    else
        EXPECT_FALSE(QFile::exists(target));
    // No file with a tilde in its name, hidden ones included, may stay behind in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("~")),
              QStringList());
}

// A value far beyond its column's width (a server register whose column was widened) is neither
// copied nor read: the copy is refused and names the column.
TEST_F(PalvikCopy, ValuesBeyondTheirDeclaredWidthAreRefused) {
    const QString source = registerLocation(m_dir.path(), QStringLiteral("lai.kvx"));
    ASSERT_EQ(run(QStringLiteral("palvik-copy"), {m_source, source}).exitCode, 0);
    {
        auto d = openRegister(source);
        if (onServer())
            d->executeNative(QStringLiteral(
                "DROP INDEX ix_vara_nimi; ALTER TABLE pv_vara ALTER COLUMN nimi TYPE text"));
        d->execute(QStringLiteral("UPDATE PV_Vara SET Nimi = '%1' WHERE ID = 3")
                       .arg(QString(1 << 20, u'x')));
    }
    const QString target = registerLocation(m_dir.path(), QStringLiteral("siht.kvx"));
    const ToolRun r = run(QStringLiteral("palvik-copy"), {source, target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("PV_Vara.Nimi (250)")))
        << qPrintable(r.err.left(300));
    if (onServer())
        EXPECT_FALSE(db::holdsRegisterTables(*openRegister(target)));
    else
        EXPECT_FALSE(QFile::exists(target));
}

// A register whose marker is a view that never returns: the server cancels the statement and the
// copy ends with that message (here with a short limit of the URI's own).
TEST_F(PalvikCopy, ARegisterThatNeverAnswersEndsTheCopy) {
    PALVIK_SERVER_REGISTER_ONLY("the server's statement timeout");
    const QString source = palvik::test::freshServerLocation();
    ASSERT_EQ(run(QStringLiteral("palvik-copy"), {m_source, source}).exitCode, 0);
    openRegister(source)->executeNative(QStringLiteral(
        "DROP TABLE pv_meta; CREATE VIEW pv_meta AS SELECT 'Struktuur'::varchar(50) AS nimi, "
        "'1'::varchar(250) AS vaartus FROM pg_sleep(3600)"));
    const ToolRun r =
        run(QStringLiteral("palvik-copy"), {source + QStringLiteral("%20-cstatement_timeout%3D500"),
                                            m_dir.filePath(QStringLiteral("koopia.kvx"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("katkestas"))) << qPrintable(r.err);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("koopia.kvx"))));
}

// A password on the command line is visible to every user of the machine: it is warned about
// and never repeated, neither on success nor in a failure.
TEST_F(PalvikCopy, APasswordOnTheCommandLineIsWarnedAboutAndNeverRepeated) {
    QStringList targets{
        QStringLiteral("postgresql://anna:S3kr1t@/palvik?host=%1/puudub").arg(m_dir.path())};
    if (onServer())
        targets << palvik::test::freshServerLocation().replace("postgresql://palvik@",
                                                               "postgresql://palvik:S3kr1t@");
    for (const QString& target : targets) {
        const ToolRun r = run(QStringLiteral("palvik-copy"), {m_source, target});
        EXPECT_TRUE(r.err.contains("PGPASSWORD")) << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains("S3kr1t")) << qPrintable(r.err);
        EXPECT_FALSE(r.out.contains("S3kr1t")) << qPrintable(r.out);
    }
    EXPECT_EQ(run(QStringLiteral("palvik-copy"), {m_source, targets[0]}).exitCode, 1);
    if (onServer()) {
        EXPECT_EQ(run(QStringLiteral("palvik-copy"), {m_source, targets[1], "--replace"}).exitCode,
                  0);
    }
}

// The register is checked in the first schema of the search path; a replace must drop what it
// checked there, never a register further along the path.
TEST_F(PalvikCopy, ReplacingDropsOnlyTheRegisterOfTheSchemaItChecked) {
    PALVIK_SERVER_REGISTER_ONLY("schemas of a server database");
    const QString further = palvik::test::freshServerLocation();
    ASSERT_EQ(run(QStringLiteral("palvik-copy"), {m_source, further}).exitCode, 0);
    const QByteArray untouched = palvik::test::registerDigest(further);
    // The role's own schema in front, holding one table of a register's name (one without text,
    // so that nothing holds on to the collation of the register further along).
    const QString front = palvik::test::schemaOf(palvik::test::freshServerLocation());
    openRegister(further)->executeNative(
        QStringLiteral("CREATE TABLE %1.pv_vara_tarkvara (varaid integer, tarkvaraid integer, oem "
                       "integer); CREATE TABLE %1.muu (id integer)")
            .arg(front));
    const QString target =
        palvik::test::serverBaseUri() + QStringLiteral("&options=-csearch_path%3D%1,%2")
                                            .arg(front, palvik::test::schemaOf(further));

    EXPECT_EQ(run(QStringLiteral("palvik-copy"), {m_source, target}).exitCode, 1);
    const ToolRun replaced = run(QStringLiteral("palvik-copy"), {m_source, target, "--replace"});
    ASSERT_EQ(replaced.exitCode, 0) << qPrintable(replaced.err);
    EXPECT_EQ(palvik::test::registerDigest(further), untouched);
    auto d = openRegister(target);
    EXPECT_EQ(d->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(), 150);
    EXPECT_EQ(d->value(QStringLiteral("SELECT Count(*) FROM pg_class WHERE relnamespace = '%1'"
                                      "::regnamespace AND left(relname, 3) = 'pv_'")
                           .arg(front))
                  .toInt(),
              19);
    EXPECT_EQ(d->value(QStringLiteral("SELECT Count(*) FROM %1.muu").arg(front)).toInt(), 0)
        << "what is no register's stays";
}

// Dropping the register with CASCADE would take along what another owner built on it: the
// replace (and the restore of a backup, which replaces too) is refused and names it.
TEST_F(PalvikCopy, ReplacingIsRefusedWhileSomethingOutsideTheRegisterDependsOnIt) {
    PALVIK_SERVER_REGISTER_ONLY("dependencies between schemas of a server database");
    const QString target = palvik::test::freshServerLocation();
    ASSERT_EQ(run(QStringLiteral("palvik-copy"), {m_source, target}).exitCode, 0);
    const QString schema = palvik::test::schemaOf(target);
    const QString outside = palvik::test::freshServerLocation();
    const QString elsewhere = palvik::test::schemaOf(outside);
    openRegister(target)->executeNative(
        QStringLiteral("GRANT USAGE ON SCHEMA %1 TO palvik_lukk; GRANT SELECT ON %1.pv_vara TO "
                       "palvik_lukk; GRANT USAGE, CREATE ON SCHEMA %2 TO palvik_lukk; CREATE "
                       "TABLE %2.sildid (nimi text COLLATE %1.et)")
            .arg(schema, elsewhere));
    openRegister(palvik::test::asRole(outside, QStringLiteral("palvik_lukk")))
        ->executeNative(
            QStringLiteral("CREATE VIEW %2.seadmed AS SELECT id, tootja FROM %1.pv_vara")
                .arg(schema, elsewhere));
    const QByteArray before = palvik::test::registerDigest(target);

    const ToolRun refused = run(QStringLiteral("palvik-copy"), {m_source, target, "--replace"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(elsewhere + ".seadmed")) << qPrintable(refused.err);
    EXPECT_TRUE(refused.err.contains(elsewhere + ".sildid")) << qPrintable(refused.err);
    EXPECT_EQ(palvik::test::registerDigest(target), before);

    const QString backup = m_dir.filePath(QStringLiteral("koopia.kvx"));
    ASSERT_EQ(db::backupRegister(target, backup).status, db::CopyStatus::Ok);
    try {
        db::restoreServerRegister(backup, target);
        ADD_FAILURE() << "restored over another owner's view";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(elsewhere + ".seadmed")) << e.what();
    }
    EXPECT_EQ(palvik::test::registerDigest(target), before);
    EXPECT_EQ(openRegister(target)
                  ->value(QStringLiteral("SELECT Count(*) FROM pg_class WHERE relnamespace = "
                                         "'%1'::regnamespace AND relname = 'seadmed'")
                              .arg(elsewhere))
                  .toInt(),
              1);
}

TEST(PalvikDemo, WritesIntoAnEmptyServerDatabase) {
    PALVIK_SERVER_REGISTER_ONLY("a URI as the demo register's destination");
    const QString target = palvik::test::freshServerLocation();
    const ToolRun r = run(QStringLiteral("palvik-demo"), {target, "--assets", "40"});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    auto d = openRegister(target);
    EXPECT_EQ(db::structureMarker(*d), db::kStructureVersion);
    EXPECT_EQ(d->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(), 40);
    // A second run finds a register there and leaves it alone.
    EXPECT_EQ(run(QStringLiteral("palvik-demo"), {target, "--assets", "5"}).exitCode, 1);
    // The second run asked for 5 assets, so a count still at 40 shows that it neither replaced nor
    // added any.
    EXPECT_EQ(d->value(QStringLiteral("SELECT Count(*) FROM PV_Vara")).toInt(), 40);
}

} // namespace
