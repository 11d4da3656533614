// The structure upgrade of a register of an older version, on both engines: from a version-1
// register of the demo to today's structure in one transaction.
#include "change_log.h"
#include "connection.h"
#include "database.h"
#include "demo_generator.h"
#include "register_copy.h"
#include "schema.h"
#include "structure_upgrade.h"
#include "test_engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

// Every row of every table as text, sorted per table: the log's rows in the columns version 1
// had, the register's own row without its version.
QStringList contents(db::Database& d) {
    QStringList out;
    for (const db::TableDef& t : db::schemaTables()) {
        const QString table = QLatin1String(t.name);
        const QString columns = table == u"PV_Log" ? QStringLiteral("ID, Kuup, Kell, Tegevus")
                                : table == u"PV_Ettevote" ? QStringLiteral("Rida, Ettevote, Aken")
                                                          : QStringLiteral("*");
        QStringList rows;
        for (const QVariantList& row :
             d.query(QStringLiteral("SELECT %1 FROM %2").arg(columns, table)).rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : db::fieldText(v));
            rows << cells.join(u'|');
        }
        rows.sort();
        out << table + u':' + rows.join(u';');
    }
    return out;
}

class StructureUpgrade : public ::testing::Test {
protected:
    // A demo register with a history in its log, taken back to version 1.
    QString versionOne(const QString& name) {
        const QString path = test::registerLocation(m_dir.path(), name);
        tools::DemoOptions options;
        options.assets = 40;
        tools::writeDemoRegister(path, options);
        test::stripToVersion1(path);
        return path;
    }
    std::unique_ptr<db::Database> opened(const QString& path) {
        auto d = std::make_unique<db::Database>();
        EXPECT_TRUE(d->open(path, db::Database::OpenMode::ReadWrite)) << qPrintable(path);
        return d;
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(StructureUpgrade, AVersionOneRegisterBecomesTodaysStructureWithItsRowsKept) {
    const QString path = versionOne("vana.kvx");
    auto d = opened(path);
    ASSERT_EQ(db::registerVersion(*d), 1);
    const QStringList before = contents(*d);
    const qint64 logRows = d->value("SELECT Count(*) FROM PV_Log").toLongLong();
    ASSERT_GT(logRows, 0) << "the demo writes a history";

    d->setLogAuthor({"mari", "", "IT-01"});
    EXPECT_EQ(db::upgradeStructure(*d), 1);
    EXPECT_EQ(db::structureMarker(*d), db::kStructureVersion);
    EXPECT_EQ(db::registerVersion(*d), db::kStructureVersion);
    EXPECT_EQ(d->value("SELECT Versioon FROM PV_Ettevote WHERE Rida=1").toInt(),
              db::kStructureVersion);

    // The same columns, types and widths as a register made today.
    const QString fresh = test::registerLocation(m_dir.path(), "uus.kvx");
    db::createRegister(fresh, "Uus");
    EXPECT_EQ(test::declaredColumns(*d), test::declaredColumns(*opened(fresh)));

    // Every row kept; the old log rows lack only what they never had; one row tells the upgrade.
    d->execute(QStringLiteral("DELETE FROM PV_Log WHERE ID=%1").arg(logRows + 1));
    EXPECT_EQ(contents(*d), before);
    EXPECT_EQ(d->value("SELECT Count(*) FROM PV_Log WHERE Kasutaja IS NOT NULL OR Roll IS NOT "
                       "NULL OR Arvuti IS NOT NULL OR Liik IS NOT NULL OR KirjeID IS NOT NULL")
                  .toInt(),
              0);
}

TEST_F(StructureUpgrade, TheUpgradeIsLoggedAndTheNewColumnsWorkAsNewOnes) {
    const QString path = versionOne("vana.kvx");
    auto d = opened(path);
    const qint64 last = d->value("SELECT Max(ID) FROM PV_Log").toLongLong();
    d->setLogAuthor({"mari", "", "IT-01"});
    db::upgradeStructure(*d);
    EXPECT_EQ(test::joined(*d,
                           QStringLiteral("SELECT Kasutaja & '|' & Arvuti & '|' & Liik & '|' & "
                                          "KirjeID & '|' & Tegevus FROM PV_Log WHERE ID > %1")
                               .arg(last),
                           "\n"),
              "mari|IT-01|Andmebaas|0|Andmebaasi struktuur uuendati: versioon 1 → 2 (muudatuste "
              "logi kasutaja, rolli, arvuti, kirje liigi ja kirje ID-ga)");
    // Text columns compare as the register's other ones do: case ignored.
    EXPECT_EQ(
        d->value("SELECT Count(*) FROM PV_Log WHERE Kasutaja='MARI' AND Liik='andmebaas'").toInt(),
        1);
    // Opening makes the log's lookup indexes, which a register of version 1 cannot have.
    db::prepareOpenedRegister(*d);
    db::Transaction tx(*d);
    db::writeLog(*d, {"Vara", 7, "Vara 7: kontroll"});
    tx.commit();
    ASSERT_EQ(db::recordLog(*d, "Vara", 7).size(), 1u);

    // Done once: a second run (another program that opened it meanwhile) changes nothing.
    d.reset();
    const QByteArray digest = test::registerDigest(path);
    d = opened(path);
    EXPECT_EQ(db::upgradeStructure(*d), db::kStructureVersion);
    d.reset();
    EXPECT_EQ(test::registerDigest(path), digest);
}

TEST_F(StructureUpgrade, AFailingUpgradeAndANewerRegisterAreLeftAsTheyWere) {
    const QString path = versionOne("vana.kvx");
    {
        auto d = opened(path);
        test::addFault(*d, "PV_Ettevote", "BEFORE UPDATE", "ei saa");
    }
    const QByteArray digest = test::registerDigest(path);
    {
        auto d = opened(path);
        EXPECT_THROW(db::upgradeStructure(*d), db::DbError);
        EXPECT_EQ(db::registerVersion(*d), 1);
    }
    EXPECT_EQ(test::registerDigest(path), digest);

    const QString newer = test::registerLocation(m_dir.path(), "uuem.kvx");
    db::createRegister(newer, "Uuem");
    opened(newer)->execute(QStringLiteral("UPDATE PV_Ettevote SET Versioon=%1 WHERE Rida=1")
                               .arg(db::kStructureVersion + 1));
    {
        auto d = opened(newer);
        db::setStructureMarker(*d, db::kStructureVersion + 1);
    }
    const QByteArray newerDigest = test::registerDigest(newer);
    try {
        auto d = opened(newer);
        db::upgradeStructure(*d);
        ADD_FAILURE() << "a newer structure was upgraded";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Andmebaas on loodud programmi uuema versiooniga!");
    }
    EXPECT_EQ(test::registerDigest(newer), newerDigest);
}

// palvik-copy, backups and restores read a register of either version and write today's.
TEST_F(StructureUpgrade, ACopyOfAVersionOneRegisterHasTodaysStructure) {
    const QString path = versionOne("vana.kvx");
    const QStringList before = contents(*opened(path));
    const QString copy = QDir(m_dir.path()).filePath("koopia.kvx");
    db::copyRegister(path, copy, false);
    auto d = opened(copy);
    EXPECT_EQ(db::structureMarker(*d), db::kStructureVersion);
    EXPECT_EQ(contents(*d), before);
}

TEST(UpgradeCopyPath, BesideTheRegisterNamedAfterItsVersionAndDay) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Firma.kvx");
    const QDate day(2024, 5, 1);
    EXPECT_EQ(db::upgradeCopyPath(path, 1, day),
              dir.filePath("Firma, versioon 1, koopia 2024-05-01.kvx"));
    QFile(dir.filePath("Firma, versioon 1, koopia 2024-05-01.kvx")).open(QIODevice::WriteOnly);
    EXPECT_EQ(db::upgradeCopyPath(path, 1, day),
              dir.filePath("Firma, versioon 1, koopia 2024-05-01 (2).kvx"));
}
