// Two programs adding assets to one register at the same time: the write lock makes their ID
// allocation take turns, so no save is lost, doubled or left half written.
#include "asset_register.h"
#include "test_engine.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace palvik;

namespace {

constexpr int kAssetsEach = 1000;

TEST(TwoWriters, AddAssetsAtOnceWithoutLosingOrDoublingAny) {
    test::AssetRegister reg;
    const int before = reg.count(QStringLiteral("PV_Vara"));
    const int movementsBefore = reg.count(QStringLiteral("PV_Kasutus"));
    const QString writer =
        qEnvironmentVariable("PALVIK_TEST_BIN", QCoreApplication::applicationDirPath()) +
        QStringLiteral("/two_writers_writer");

    std::unique_ptr<QProcess> programs[2];
    const QString names[2] = {QStringLiteral("Kirjutaja-A"), QStringLiteral("Kirjutaja-B")};
    for (int i = 0; i < 2; ++i) {
        programs[i] = std::make_unique<QProcess>();
        programs[i]->start(writer, {reg.path(), names[i], QString::number(kAssetsEach)});
        ASSERT_TRUE(programs[i]->waitForStarted()) << qPrintable(writer);
    }
    for (auto& p : programs) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }

    // No lost rows, no doubled IDs.
    EXPECT_EQ(reg.count(QStringLiteral("PV_Vara")), before + 2 * kAssetsEach);
    EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM (SELECT DISTINCT ID FROM PV_Vara) AS d")),
              QString::number(before + 2 * kAssetsEach));
    EXPECT_EQ(reg.count(QStringLiteral("PV_Kasutus")), movementsBefore + 4 * kAssetsEach);
    for (const QString& name : names) {
        // Every save of each writer is there once, under its own inventory number.
        EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM PV_Vara WHERE Tootja='%1'").arg(name)),
                  QString::number(kAssetsEach));
        EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM (SELECT DISTINCT Invent_nr FROM PV_Vara "
                                           "WHERE Tootja='%1') AS d")
                                .arg(name)),
                  QString::number(kAssetsEach));
        // Each asset's movements carry its own ID: the second one names its writer.
        EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM PV_Vara INNER JOIN PV_Kasutus ON "
                                           "PV_Kasutus.VaraID = PV_Vara.ID WHERE Tootja='%1' AND "
                                           "PV_Kasutus.Jrk=2 AND PV_Kasutus.Alus='%1'")
                                .arg(name)),
                  QString::number(kAssetsEach));
    }
    // Every asset complete: two movements, its title, a software set that exists.
    EXPECT_EQ(reg.count(QStringLiteral("PV_Vara"),
                        QStringLiteral("Tootja LIKE 'Kirjutaja-%' AND (SELECT Count(*) FROM "
                                       "PV_Kasutus WHERE VaraID = PV_Vara.ID) <> 2")),
              0);
    EXPECT_EQ(reg.count(QStringLiteral("PV_Vara"),
                        QStringLiteral("Tootja LIKE 'Kirjutaja-%' AND (SELECT Count(*) FROM "
                                       "PV_Vara_Tarkvara WHERE VaraID = PV_Vara.ID) <> 1")),
              0);
    EXPECT_EQ(reg.count(QStringLiteral("PV_Vara"),
                        QStringLiteral("Tootja LIKE 'Kirjutaja-%' AND (TarkvaraArv <> 1 OR "
                                       "TarkvaraKomplektID NOT IN (SELECT ID FROM "
                                       "PV_TarkvaraKomplekt))")),
              0);
    // Each save logged its own asset under its own writer, once: a new asset's row, its two
    // movements and its title.
    EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM (SELECT DISTINCT ID FROM PV_Log) AS d")),
              QString::number(2 * 4 * kAssetsEach));
    int own = 0;
    for (const auto& row :
         reg.db()
             .query(
                 QStringLiteral("SELECT PV_Log.Tegevus, PV_Vara.Invent_nr FROM PV_Log INNER JOIN "
                                "PV_Vara ON PV_Log.KirjeID = PV_Vara.ID WHERE "
                                "PV_Log.Liik='Vara' AND PV_Log.Kasutaja = PV_Vara.Tootja AND "
                                "PV_Log.Arvuti = 'arvuti-' & PV_Vara.Tootja"))
             .rows)
        own += row[0].toString().startsWith("Vara " + row[1].toString() + ": ") ? 1 : 0;
    EXPECT_EQ(own, 2 * 4 * kAssetsEach);
    // Both writers' sets of one title and OEM flag are one set each, not one per writer.
    EXPECT_EQ(reg.value(QStringLiteral("Count(*) FROM (SELECT DISTINCT TarkvaraKomplektID FROM "
                                       "PV_Vara WHERE Tootja LIKE 'Kirjutaja-%') AS d")),
              QStringLiteral("2"));
}

} // namespace
