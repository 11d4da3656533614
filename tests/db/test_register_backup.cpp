// Backup and restore of a register of either engine: a server register's backup is a register
// file, and a restore replaces a server register's rows in one transaction.
#include "full_disk.h"
#include "maintenance.h"
#include "register_copy.h"
#include "schema.h"
#include "sqlite_functions.h"
#include "temp_register.h"
#include "test_engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

// Every row of every table as text, sorted per table.
QStringList registerRows(db::Database& d) {
    QStringList out;
    for (const db::TableDef& t : db::schemaTables()) {
        QStringList rows;
        for (const QVariantList& row : d.query(QStringLiteral("SELECT * FROM ") + t.name).rows) {
            QStringList fields;
            for (const QVariant& v : row)
                fields << (v.isNull() ? QStringLiteral("<null>") : db::fieldText(v));
            rows << fields.join(u'|');
        }
        rows.sort();
        out << QLatin1String(t.name) + u':' + rows.join(u';');
    }
    return out;
}

void fill(db::Database& d) {
    d.execute("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tartu > Ladu', 1)");
    d.execute("INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)");
    d.execute("INSERT INTO PV_Vara (ID, Tootja, Seeria_nr, KlassID, Raha_soetus, Kommentaar) "
              "VALUES (1, 'Lenovo', '0012', 2, 1234.5, Null)");
    d.execute("INSERT INTO PV_Vara (ID, Tootja, Seeria_nr, KlassID, Kommentaar) VALUES (2, 'HP', "
              "'X', 2, 'rida\nteine rida')");
}

// The restore of each engine: a file is copied back; a server register's tables are replaced.
void restore(const QString& backup, const QString& where) {
    if (test::onServer())
        db::restoreServerRegister(backup, where);
    else
        ASSERT_EQ(db::copyFile(backup, where).status, db::CopyStatus::Ok);
}

std::unique_ptr<db::Database> opened(const QString& where) {
    auto d = std::make_unique<db::Database>();
    EXPECT_TRUE(d->open(where, db::Database::OpenMode::ReadWrite)) << qPrintable(where);
    return d;
}

} // namespace

TEST(RegisterBackup, ABackupIsARegisterFileThatRestoresTheRegister) {
    test::TempRegister reg;
    fill(reg.db());
    const QStringList before = registerRows(reg.db());
    const QString backup = QDir(reg.dir()).filePath("Koopia 2013-02-01.kvx");
    reg.conn().close();

    EXPECT_EQ(db::backupRegister(reg.path(), backup).status, db::CopyStatus::Ok);
    // Whichever engine it came from, the backup is a register file of the current structure.
    auto copy = opened(backup);
    EXPECT_EQ(copy->engine(), db::Engine::Sqlite);
    EXPECT_EQ(db::structureMarker(*copy), db::kStructureVersion);
    EXPECT_EQ(registerRows(*copy), before);
    copy.reset();

    {
        auto d = opened(reg.path());
        d->execute("DELETE FROM PV_Vara WHERE ID = 2");
        d->execute("UPDATE PV_Asukoht SET Asukoht = 'Tallinn' WHERE ID = 2");
        d->execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (5, 'IT')");
    }
    restore(backup, reg.path());
    auto restored = opened(reg.path());
    if (test::onServer()) {
        // The server's restore is one transaction that also tells it in the register's log.
        EXPECT_EQ(test::joined(*restored, "SELECT Liik & '|' & KirjeID & '|' & Tegevus FROM PV_Log",
                               "\n"),
                  "Andmebaas|0|" + db::restoreLogText(backup));
        restored->execute("DELETE FROM PV_Log");
    }
    EXPECT_EQ(registerRows(*restored), before);
}

TEST(RegisterBackup, AServerRestoreThatFailsLeavesTheRegisterAsItWas) {
    PALVIK_SERVER_REGISTER_ONLY("a register file is restored by copying the file whole");
    test::TempRegister reg;
    fill(reg.db());
    const QStringList before = registerRows(reg.db());
    reg.conn().close();

    // A backup whose rows cannot all go in: one asset ID twice, found only at the last table.
    const QString bad = QDir(reg.dir()).filePath("vigane.kvx");
    db::backupRegister(reg.path(), bad);
    {
        sqlite3* h = nullptr;
        sqlite3_open(QFile::encodeName(bad).constData(), &h);
        ASSERT_EQ(sqlfn::registerAll(h), SQLITE_OK); // the text indexes' collation
        ASSERT_EQ(sqlite3_exec(h,
                               "DROP INDEX ux_vara_id; INSERT INTO PV_Vara (ID, Tootja) VALUES "
                               "(1, 'X')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(h);
        sqlite3_close(h);
    }
    // And a file that is no register at all.
    const QString foreign = QDir(reg.dir()).filePath("võõras.kvx");
    {
        sqlite3* h = nullptr;
        sqlite3_open(QFile::encodeName(foreign).constData(), &h);
        sqlite3_exec(h, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    // And one whose value is beyond its column's width, which the server would refuse only
    // after reading all of it.
    const QString wide = QDir(reg.dir()).filePath("lai.kvx");
    db::backupRegister(reg.path(), wide);
    {
        db::Database d;
        ASSERT_TRUE(d.open(wide, db::Database::OpenMode::ReadWrite));
        d.execute("UPDATE PV_Vara SET Tootja = '" + QString(100000, u'x') + "' WHERE ID = 2");
    }
    try {
        db::restoreServerRegister(wide, reg.path());
        ADD_FAILURE() << "restored a value beyond its width";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("PV_Vara.Tootja (250)")) << e.what();
    }
    for (const QString& backup : {bad, foreign, wide}) {
        EXPECT_THROW(db::restoreServerRegister(backup, reg.path()), db::DbError)
            << qPrintable(backup);
        EXPECT_EQ(registerRows(*opened(reg.path())), before) << qPrintable(backup);
    }
    // A backup is always a file.
    EXPECT_THROW(db::restoreServerRegister(reg.path(), reg.path()), db::DbError);
}

// Wherever the disk fills up during a copy into a register file (a server register's backup, a
// palvik-copy), nothing is left beside the target: neither the copy under way nor its journal.
TEST(RegisterBackup, ACopyThatFillsTheDiskLeavesNoFileBehind) {
    test::TempRegister reg;
    fill(reg.db());
    {
        db::Transaction tx(reg.db());
        int id = 10;
        reg.db().insertRows("PV_Vara", {"ID", "Tootja", "Kommentaar"}, [&](QVariantList& row) {
            if (++id > 2000)
                return false;
            row = {id, QStringLiteral("Tootja %1").arg(id), QString(200, u'k')};
            return true;
        });
        tx.commit();
    }
    reg.conn().close();
    QTemporaryDir full;
    ASSERT_TRUE(full.isValid());
    const QString target = QDir(full.path()).filePath("Koopia.kvx");
    bool copied = false;
    for (const int writes : {0, 1, 2, 3, 5, 8, 20, 50, 100, 150, 200, 300, 500, 1000, 100000}) {
        int refused = 0;
        try {
            test::FullSqliteDisk disk(full.path(), writes);
            try {
                db::copyRegister(reg.path(), target, false);
                copied = true;
            } catch (const db::DbError& e) {
                EXPECT_EQ(e.code() & 0xff, SQLITE_FULL) << writes << ": " << e.what();
            }
            refused = disk.refused();
        } catch (...) {
            ADD_FAILURE() << writes;
        }
        if (copied) {
            EXPECT_EQ(refused, 0);
            break;
        }
        EXPECT_GT(refused, 0) << writes;
        EXPECT_EQ(QDir(full.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "after " << writes << " writes";
    }
    ASSERT_TRUE(copied) << "a disk with room takes the copy";
    EXPECT_EQ(opened(target)->value("SELECT Count(*) FROM PV_Vara").toInt(), 1992);
}
