// The asset save: statements, validation, re-checks and one transaction.
#include "asset_load.h"
#include "asset_register.h"
#include "asset_save.h"
#include "test_engine.h"
#include "golden.h"

#include <gtest/gtest.h>

using namespace palvik;
using editors::AssetRecord;
using editors::AssetTab;
using editors::TabState;

namespace {

constexpr qint64 kToday = 20130215;

void setAll(AssetRecord& r, TabState s) {
    for (int t = 0; t < editors::kAssetTabCount; ++t)
        r.tabs[t] = s;
}

// A new asset of class "Arvuti" at "Tartu" with "Mari Mets", nothing else entered.
AssetRecord newAsset() {
    AssetRecord r;
    r.recordNr = 0;
    setAll(r, TabState::Loaded);
    r.setState(AssetTab::Yld, TabState::Changed);
    r.general.klassId = 2;
    r.general.klass = "Arvuti";
    r.general.tootja = "Lenovo";
    r.movements = {{1, 20130210, 2, 2, "Tartu", "Mari Mets", "IT", "Ost"}};
    r.setState(AssetTab::Asukoht, TabState::Changed);
    return r;
}

// Asset 1 as the editor loads it, every tab shown and unchanged.
AssetRecord loaded(test::AssetRegister& reg, qint64 id = 1) {
    AssetRecord r;
    r.recordNr = id;
    setAll(r, TabState::Loaded);
    editors::loadGeneral(reg.conn(), id, &r.general);
    const auto net = editors::loadNetwork(reg.conn(), id);
    r.ip = net.ip;
    r.nimi = net.nimi;
    r.parameters = editors::loadParameters(reg.conn(), id, 0);
    r.maintenance = editors::loadMaintenance(reg.conn(), id);
    r.movements = editors::loadMovements(reg.conn(), id);
    r.files = editors::loadFiles(reg.conn(), id);
    r.software = editors::loadSoftware(reg.conn(), id).installed;
    r.notes = editors::loadNotes(reg.conn(), id);
    r.writeOff = editors::loadWriteOff(reg.conn(), id);
    return r;
}

QByteArray sqlText(const editors::SavePlan& plan) {
    return (plan.all().join(QStringLiteral(";\n")) + QStringLiteral(";\n")).toUtf8();
}

} // namespace

TEST(AssetSavePlan, NewAssetWithEveryTab) {
    AssetRecord r = newAsset();
    setAll(r, TabState::Changed);
    r.general.mudel = "T430";
    r.general.inventNr = " INV-9 ";
    r.general.seeriaNr = "";
    r.general.ostudokument = "Arve 'A' 12";
    r.general.muuja = "Arvutitark";
    r.general.maksumus = "1234,56";
    r.general.valuuta = "EUR";
    r.general.kuupOst = 20130201;
    r.general.kuupGarantii = 20160201;
    r.ip = "10.0.0.9";
    r.parameters = {{1, "RAM", "8 GB"}, {2, "CPU", ""}, {4, "", "SSD"}};
    r.maintenance = {{1, 20130201, 0, 20130205, "Remont", "", "Vahetus", "Firma", true}};
    r.movements.push_back({3, 0, 1, 1, "Kontor", "Reserv", "-", ""});
    r.files = {{2, "arve(1).pdf"}};
    r.software = {{2, "Acrobat", false}, {12, "Zip", true}};
    r.notes = "  Rida 1\nRida 2  ";
    r.writeOff = {true, 20130210, "Vana", "", false, 0, ""};
    test::expectGolden(sqlText(editors::savePlan(r, 7)), "asset_save_new.sql");
}

TEST(AssetSavePlan, OnlyNotesChanged) {
    test::AssetRegister reg;
    AssetRecord r = loaded(reg);
    r.notes = "  uus märkus ";
    r.setState(AssetTab::Markmed, TabState::Changed);
    test::expectGolden(sqlText(editors::savePlan(r, 1)), "asset_save_notes.sql");
}

TEST(AssetSavePlan, CopyTakesItsSourceButNoHistory) {
    test::AssetRegister reg;
    AssetRecord r;
    r.recordNr = -1;
    setAll(r, TabState::Loaded);
    editors::loadGeneral(reg.conn(), r.recordNr, &r.general);
    editors::loadCopyData(reg.conn(), r.recordNr, r.general.klassId, &r);
    for (AssetTab t : {AssetTab::Yld, AssetTab::Para, AssetTab::Tarkvara, AssetTab::Markmed})
        r.setState(t, TabState::Changed);
    EXPECT_TRUE(editors::loadMaintenance(reg.conn(), r.recordNr).empty());
    EXPECT_TRUE(editors::loadMovements(reg.conn(), r.recordNr).empty());
    EXPECT_FALSE(editors::loadWriteOff(reg.conn(), r.recordNr).maha);
    r.movements = {{1, 0, 2, 2, "Tartu", "Mari Mets", "IT", ""}};
    r.setState(AssetTab::Asukoht, TabState::Changed);
    test::expectGolden(sqlText(editors::savePlan(r, 3)), "asset_save_copy.sql");
}

TEST(AssetSave, ValidationStopsInOrderWithNothingWritten) {
    test::AssetRegister reg;
    const QString before = reg.snapshot();
    const struct {
        const char* name;
        std::function<void(AssetRecord&)> change;
        const char* message;
        AssetTab tab;
        const char* focus;
    } cases[] = {
        {"no class",
         [](AssetRecord& r) {
             r.general.klassId = 0;
             r.general.tootja = "";
         },
         "Vali toote klass!", AssetTab::Yld, "comboKlass"},
        {"blank maker",
         [](AssetRecord& r) {
             r.general.tootja = "  ";
             r.movements.clear();
         },
         "Sisesta tootja!", AssetTab::Yld, "comboTootja"},
        {"no movement",
         [](AssetRecord& r) {
             r.movements.clear();
             r.general.kuupOst = 20990101;
         },
         "Sisesta asukoht!", AssetTab::Asukoht, "comboAsuAsu"},
        {"movement tab never shown",
         [](AssetRecord& r) {
             r.movements.clear();
             r.setState(AssetTab::Asukoht, TabState::NotLoaded);
         },
         "Sisesta asukoht!", AssetTab::Asukoht, "comboAsuAsu"},
        {"bought tomorrow", [](AssetRecord& r) { r.general.kuupOst = kToday + 1; },
         "Ostukuupäev ei saa olla hilisem tänasest!", AssetTab::Yld, "txtOstukuup"},
        {"amount too large", [](AssetRecord& r) { r.general.maksumus = "1234567890123"; },
         "'1234567890123' ei ole korrektne summa: suurim lubatud summa on 999 999 999 999,99",
         AssetTab::Yld, "txtMaksumus"},
        {"lone comma", [](AssetRecord& r) { r.general.maksumus = ","; },
         "',' ei ole korrektne summa", AssetTab::Yld, "txtMaksumus"},
    };
    for (const auto& c : cases) {
        AssetRecord r = newAsset();
        c.change(r);
        const auto out = editors::saveAsset(reg.conn(), r, kToday);
        EXPECT_FALSE(out.saved) << c.name;
        EXPECT_EQ(out.stop.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(out.stop.tab, c.tab) << c.name;
        EXPECT_EQ(out.stop.focus, QLatin1String(c.focus)) << c.name;
    }
    // An existing asset whose movement tab is untouched needs no new movement; today is fine.
    AssetRecord r = loaded(reg, 2);
    r.movements.clear();
    r.general.kuupOst = kToday;
    r.setState(AssetTab::Yld, TabState::Changed);
    EXPECT_FALSE(editors::validateAsset(r, kToday).stops());
    EXPECT_EQ(reg.snapshot(), before);
}

TEST(AssetSave, RowsAsTheGridHoldsThem) {
    test::AssetRegister reg;
    AssetRecord r = newAsset();
    r.general.maksumus = "1234,56";
    r.parameters = {{1, "RAM", "a"}, {3, "CPU", " c "}, {4, "Kaal", ""}};
    r.maintenance = {{2, 0, 0, 0, "", "", "", "", false}}; // only the flag cell "ei" was left
    r.setState(AssetTab::Para, TabState::Changed);
    r.setState(AssetTab::Hooldus, TabState::Changed);
    const auto out = editors::saveAsset(reg.conn(), r, kToday);
    ASSERT_TRUE(out.saved) << out.stop.message.toStdString();
    EXPECT_EQ(out.assetId, 4);
    EXPECT_EQ(out.refreshTags, QList<int>({10}));
    EXPECT_EQ(reg.value("Raha_soetus FROM PV_Vara WHERE ID=4"), "123456");
    EXPECT_EQ(reg.value("Parameetrid FROM PV_Vara WHERE ID=4"), "a, c");
    EXPECT_EQ(reg.value("IP FROM PV_Vara WHERE ID=4"), " ");
    EXPECT_EQ(
        test::joined(reg.db(),
                     "SELECT Jrk & '=' & Vaartus FROM PV_Vara_Omadus WHERE VaraID=4 ORDER BY Jrk",
                     "|"),
        "1=a|3=c|4= ");
    EXPECT_EQ(reg.value("Jrk & Tyyp & Teostaja & Alates & Korraline FROM PV_Hooldus WHERE "
                        "VaraID=4"),
              "2  00");
    EXPECT_EQ(reg.value("AsukohtID & '/' & KasutajaID FROM PV_Vara WHERE ID=4"), "2/2");

    // An empty purchase value is no amount; the current place is the newest movement's.
    AssetRecord second = newAsset();
    second.movements.push_back({2, 0, 1, 1, "Kontor", "Reserv", "-", ""});
    ASSERT_TRUE(editors::saveAsset(reg.conn(), second, kToday).saved);
    EXPECT_EQ(reg.value("Raha_soetus FROM PV_Vara WHERE ID=5"), "0");
    EXPECT_EQ(reg.value("AsukohtID FROM PV_Vara WHERE ID=5"), "1");
}

TEST(AssetSave, NotesOnlyLeavesPlacesAndChildrenAlone) {
    test::AssetRegister reg;
    AssetRecord r = loaded(reg);
    const QString children = reg.value(
        "(SELECT Count(*) FROM PV_Kasutus WHERE VaraID=1) & (SELECT Count(*) FROM PV_Hooldus "
        "WHERE VaraID=1) & (SELECT Count(*) FROM PV_Vara_Omadus WHERE VaraID=1)");
    r.notes = "uus";
    r.setState(AssetTab::Markmed, TabState::Changed);
    const auto out = editors::saveAsset(reg.conn(), r, kToday);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(reg.value("Kommentaar & AsukohtID & KasutajaID & Maha FROM PV_Vara WHERE ID=1"),
              "uus330");
    EXPECT_EQ(reg.value("(SELECT Count(*) FROM PV_Kasutus WHERE VaraID=1) & (SELECT Count(*) "
                        "FROM PV_Hooldus WHERE VaraID=1) & (SELECT Count(*) FROM PV_Vara_Omadus "
                        "WHERE VaraID=1)"),
              children);
    // A write-off change also tells the software lists (licence counts skip written-off assets).
    r.writeOff = {};
    r.setState(AssetTab::Maha, TabState::Changed);
    EXPECT_EQ(editors::saveAsset(reg.conn(), r, kToday).refreshTags, QList<int>({10, 16}));
    EXPECT_EQ(reg.value("Maha & Kuup_maha & Maha_pohjus & Havit FROM PV_Vara WHERE ID=1"),
              "00 0");
}

TEST(AssetSave, RecordsGoneMeanwhileStopTheSave) {
    test::AssetRegister reg;
    const struct {
        const char* name;
        const char* gone;
        std::function<void(AssetRecord&)> edit;
        const char* message;
        AssetTab tab;
    } cases[] = {
        {"asset", "DELETE FROM PV_Vara WHERE ID=1", [](AssetRecord&) {},
         "Kirje on juba kustutatud!", AssetTab::Yld},
        {"location of row 2", "DELETE FROM PV_Asukoht WHERE ID=2",
         [](AssetRecord& r) { r.setState(AssetTab::Asukoht, TabState::Changed); },
         "Real 2 olevat asukohta või kasutajat ei ole enam andmebaasis!", AssetTab::Asukoht},
        {"user of row 3", "DELETE FROM PV_Kasutaja WHERE ID=3",
         [](AssetRecord& r) { r.setState(AssetTab::Asukoht, TabState::Changed); },
         "Real 3 olevat asukohta või kasutajat ei ole enam andmebaasis!", AssetTab::Asukoht},
        {"title", "DELETE FROM PV_Tarkvara WHERE ID=3",
         [](AssetRecord& r) { r.setState(AssetTab::Tarkvara, TabState::Changed); },
         "Tarkvara „Vana“ ei ole enam andmebaasis!", AssetTab::Tarkvara},
        {"class of a new asset", "DELETE FROM PV_Klass WHERE ID=3",
         [](AssetRecord& r) {
             r = newAsset();
             r.general.klassId = 3;
             r.general.klass = "Monitor";
         },
         "Klass „Monitor“ ei ole enam andmebaasis!", AssetTab::Yld},
    };
    for (const auto& c : cases) {
        test::AssetRegister fresh;
        AssetRecord r = loaded(fresh);
        r.setState(AssetTab::Yld, TabState::Changed);
        c.edit(r);
        fresh.sql(QString::fromUtf8(c.gone));
        const QString before = fresh.snapshot();
        const auto out = editors::saveAsset(fresh.conn(), r, kToday);
        EXPECT_FALSE(out.saved) << c.name;
        EXPECT_EQ(out.stop.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(out.stop.tab, c.tab) << c.name;
        EXPECT_EQ(fresh.snapshot(), before) << c.name;
        EXPECT_FALSE(fresh.db().inTransaction()) << c.name;
    }
}

TEST(AssetSave, AFailingStatementLeavesEveryTableAsBefore) {
    test::AssetRegister reg;
    test::addFault(reg.db(), "PV_Kasutus", "BEFORE INSERT", "kasutus refused");
    const QString before = reg.snapshot();
    AssetRecord existing = loaded(reg);
    setAll(existing, TabState::Changed);
    existing.setState(AssetTab::Inventuurid, TabState::Loaded);
    EXPECT_THROW(editors::saveAsset(reg.conn(), existing, kToday), db::DbError);
    EXPECT_EQ(reg.snapshot(), before);
    EXPECT_FALSE(reg.db().inTransaction());

    // The same new asset saved after the failure is stored once.
    AssetRecord fresh = newAsset();
    EXPECT_THROW(editors::saveAsset(reg.conn(), fresh, kToday), db::DbError);
    EXPECT_EQ(reg.snapshot(), before);
    test::dropFault(reg.db(), "PV_Kasutus");
    ASSERT_TRUE(editors::saveAsset(reg.conn(), fresh, kToday).saved);
    EXPECT_EQ(reg.count("PV_Vara"), 4);
}

TEST(AssetSave, ParameterSummaryFitsItsColumn) {
    std::vector<editors::ParameterRow> rows;
    for (int i = 1; i <= 60; ++i)
        rows.push_back({i, "p", QStringLiteral("v%1").arg(i, 3, 10, QLatin1Char('0'))});
    const QString summary = editors::parameterSummary(rows);
    EXPECT_EQ(summary.size(), 250);
    EXPECT_TRUE(summary.startsWith("v001, v002"));
    EXPECT_EQ(editors::parameterSummary({{1, "a", " "}, {2, "b", ""}}), "");
}

TEST(AssetSaveBatch, WritesWhatSavesOneByOneWrite) {
    // Two new assets (one with software) and a change of asset 1, saved one by one and as one
    // batch in one transaction: the registers end the same.
    const auto records = [](test::AssetRegister& reg) {
        AssetRecord plain = newAsset();
        AssetRecord withSoftware = newAsset();
        withSoftware.general.tootja = "Dell";
        withSoftware.software = {{12, "Zip", true}, {2, "Acrobat", false}};
        withSoftware.setState(AssetTab::Tarkvara, TabState::Changed);
        withSoftware.parameters = {{1, "RAM", "16 GB"}};
        withSoftware.setState(AssetTab::Para, TabState::Changed);
        AssetRecord changed = loaded(reg);
        changed.general.mudel = "X1";
        changed.setState(AssetTab::Yld, TabState::Changed);
        return std::vector<AssetRecord>{plain, withSoftware, changed};
    };
    // One clock for both: the change-log rows compare whole, their time of day too.
    const auto clock = [] { return QDateTime(QDate(2013, 2, 10), QTime(9, 5, 3)); };
    test::AssetRegister oneByOne;
    oneByOne.db().setClock(clock);
    for (const AssetRecord& r : records(oneByOne))
        ASSERT_TRUE(editors::saveAsset(oneByOne.conn(), r, kToday).saved);

    test::AssetRegister batched;
    batched.db().setClock(clock);
    {
        db::Transaction tx(batched.db());
        editors::AssetSaveBatch batch(batched.conn(), kToday);
        std::vector<qint64> ids;
        for (const AssetRecord& r : records(batched)) {
            const auto out = batch.save(r);
            ASSERT_TRUE(out.saved) << out.stop.message.toStdString();
            ids.push_back(out.assetId);
        }
        batch.finish();
        tx.commit();
        EXPECT_EQ(ids, std::vector<qint64>({4, 5, 1}));
    }
    EXPECT_EQ(batched.snapshot(), oneByOne.snapshot());
}

TEST(AssetSaveBatch, AStoppedRecordWritesNothingOfItself) {
    test::AssetRegister reg;
    db::Transaction tx(reg.db());
    editors::AssetSaveBatch batch(reg.conn(), kToday);
    AssetRecord noMaker = newAsset();
    noMaker.general.tootja = " ";
    AssetRecord goneClass = newAsset();
    goneClass.general.klassId = 99;
    goneClass.general.klass = "Kadunud";
    EXPECT_EQ(batch.save(noMaker).stop.message, "Sisesta tootja!");
    EXPECT_EQ(batch.save(goneClass).stop.message, "Klass „Kadunud“ ei ole enam andmebaasis!");
    EXPECT_EQ(reg.count("PV_Vara"), 3);
    // The stopped records took no ID.
    EXPECT_EQ(batch.save(newAsset()).assetId, 4);
}
