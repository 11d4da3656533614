// The change log: what each write command records, stamped with who and when, committed with the
// change or not at all.
#include "asset_load.h"
#include "asset_register.h"
#include "asset_save.h"
#include "change_log.h"
#include "class_editor.h"
#include "deletion.h"
#include "location_editor.h"
#include "maintenance.h"
#include "send_assets.h"
#include "settings_save.h"
#include "software_sets.h"
#include "software_title_editor.h"
#include "stocktaking_save.h"
#include "test_engine.h"
#include "user_editor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace palvik;
using editors::AssetRecord;
using editors::AssetTab;
using editors::TabState;

namespace {

editors::ClassRecord classNamed(const QString& name) {
    editors::ClassRecord c;
    c.name = name;
    return c;
}

constexpr qint64 kToday = 20130215;

// The asset as the editor holds it with every tab loaded and unchanged.
AssetRecord loaded(db::Connection& conn, qint64 id) {
    AssetRecord r;
    EXPECT_TRUE(editors::loadSaved(conn, id, {}, &r));
    r.maintenance = editors::loadMaintenance(conn, id);
    r.files = editors::loadFiles(conn, id);
    return r;
}

void saved(db::Connection& conn, const AssetRecord& r) {
    const editors::SaveOutcome out = editors::saveAsset(conn, r, kToday);
    ASSERT_TRUE(out.saved) << qPrintable(out.stop.message);
}

template <typename Result> void written(const Result& r) {
    ASSERT_TRUE(r.saved()) << qPrintable(r.message);
}

// The log as "Liik|KirjeID|Tegevus", oldest first.
QStringList logRows(db::Database& d) {
    QStringList out;
    for (const auto& row : d.query("SELECT Liik, KirjeID, Tegevus FROM PV_Log ORDER BY ID").rows)
        out << db::fieldText(row[0]) + u'|' + db::fieldText(row[1]) + u'|' + db::fieldText(row[2]);
    return out;
}

stocktaking::StocktakingEdit openStocktaking() {
    stocktaking::StocktakingEdit e;
    e.recordNr = 2;
    e.startTicked = true;
    e.start = e.loadedStart = 20130105;
    e.name = "Aasta 2013";
    return e;
}

struct Command {
    const char* name;
    std::function<void(test::AssetRegister&)> run;
    QStringList rows;
};

} // namespace

TEST(ChangeLog, EachWriteCommandLogsWhatItChanged) {
    const Command commands[] = {
        {"an asset moved to another location and user",
         [](test::AssetRegister& reg) {
             AssetRecord r = loaded(reg.conn(), 1);
             r.movements.push_back({4, 20130201, 2, 2, {}, {}, {}, "Akt 9"});
             r.setState(AssetTab::Asukoht, TabState::Changed);
             saved(reg.conn(), r);
         },
         {"Vara|1|Vara INV-1: Asukoht 'Tartu > Ladu' → 'Tartu'",
          "Vara|1|Vara INV-1: Kasutaja 'Jaan Tamm' → 'Mari Mets'",
          "Vara|1|Vara INV-1: Liikumine lisatud: Kuupäev '01.02.2013', Asukoht 'Tartu', Kasutaja "
          "'Mari Mets', Alus 'Akt 9'"}},
        {"an asset's general fields, the user's text verbatim",
         [](test::AssetRegister& reg) {
             AssetRecord r = loaded(reg.conn(), 1);
             r.general.tootja = "H'P; <&> \"õäöüšž\"\nteine rida";
             r.general.maksumus = "99,5";
             r.general.kuupOst = 0;
             r.setState(AssetTab::Yld, TabState::Changed);
             saved(reg.conn(), r);
         },
         {"Vara|1|Vara INV-1: Tootja 'HP' → 'H'P; <&> \"õäöüšž\"\nteine rida'",
          "Vara|1|Vara INV-1: Soetusmaksumus '1234,56' → '99,50'",
          "Vara|1|Vara INV-1: Ostukuupäev '15.01.2012' → ''"}},
        {"an asset's rows on every other tab",
         [](test::AssetRegister& reg) {
             AssetRecord r = loaded(reg.conn(), 1);
             r.ip = "10.0.0.6";
             r.parameters = {{1, "CPU", "i7"}, {2, "RAM", "8 GB"}};
             r.software = {{1, "Office", true}, {12, "Zip", false}};
             r.maintenance[1].teostaja = "Mari";
             r.files.push_back({2, "foto.jpg"});
             r.writeOff.maha = true;
             r.writeOff.kuupMaha = 20130201;
             r.writeOff.pohjus = "Vana";
             for (AssetTab t : {AssetTab::Para, AssetTab::Tarkvara, AssetTab::Hooldus,
                                AssetTab::Failid, AssetTab::Maha})
                 r.setState(t, TabState::Changed);
             saved(reg.conn(), r);
         },
         {"Vara|1|Vara INV-1: IP '10.0.0.5' → '10.0.0.6'",
          "Vara|1|Vara INV-1: Parameeter 'CPU' 'i5' → 'i7'",
          "Vara|1|Vara INV-1: Parameeter 'RAM' lisatud: '8 GB'",
          "Vara|1|Vara INV-1: Parameeter 'Ekraan' eemaldatud: ''",
          "Vara|1|Vara INV-1: Maha kantud 'ei' → 'jah'",
          "Vara|1|Vara INV-1: Mahakandmise kuupäev '' → '01.02.2013'",
          "Vara|1|Vara INV-1: Mahakandmise põhjus '' → 'Vana'",
          "Vara|1|Vara INV-1: Hooldus (rida 2): Teostaja '' → 'Mari'",
          "Vara|1|Vara INV-1: Fail lisatud: 'foto.jpg'",
          "Vara|1|Vara INV-1: Tarkvara 'Office': OEM 'ei' → 'jah'",
          "Vara|1|Vara INV-1: Tarkvara lisatud: 'Zip'",
          "Vara|1|Vara INV-1: Tarkvara eemaldatud: 'Vana' (OEM)"}},
        {"a new asset",
         [](test::AssetRegister& reg) {
             AssetRecord r;
             r.tabs.fill(TabState::Loaded);
             r.general = {2, "Arvuti", "Lenovo", "T14", "INV-9", "", "", "", "1000", "EUR", 0, 0};
             r.parameters = {{1, "RAM", "16 GB"}, {2, "CPU", ""}};
             r.movements = {{1, 20130110, 2, 2, {}, {}, {}, "Ost"}};
             for (AssetTab t : {AssetTab::Yld, AssetTab::Para, AssetTab::Asukoht})
                 r.setState(t, TabState::Changed);
             saved(reg.conn(), r);
         },
         {"Vara|4|Vara INV-9: lisatud (Klass 'Arvuti', Tootja 'Lenovo', Mudel 'T14', "
          "Soetusmaksumus '1000,00', Valuuta 'EUR', Asukoht 'Tartu', Kasutaja 'Mari Mets')",
          "Vara|4|Vara INV-9: Parameeter 'RAM' lisatud: '16 GB'",
          "Vara|4|Vara INV-9: Liikumine lisatud: Kuupäev '10.01.2013', Asukoht 'Tartu', Kasutaja "
          "'Mari Mets', Alus 'Ost'"}},
        {"a copy of an asset",
         [](test::AssetRegister& reg) {
             AssetRecord r = loaded(reg.conn(), 2);
             r.recordNr = -2;
             r.general.inventNr = "INV-2K";
             r.setState(AssetTab::Yld, TabState::Changed);
             r.setState(AssetTab::Asukoht, TabState::Changed);
             saved(reg.conn(), r);
         },
         {"Vara|4|Vara INV-2K: lisatud koopiana varast nr 2 (Klass 'Monitor', Tootja 'Dell', "
          "Mudel 'P2419', Asukoht 'Tartu', Kasutaja 'Mari Mets')",
          "Vara|4|Vara INV-2K: Liikumine lisatud: Asukoht 'Tartu', Kasutaja 'Mari Mets'"}},
        {"a class renamed with its parameter names",
         [](test::AssetRegister& reg) {
             auto r = *editors::loadClass(reg.conn(), 2);
             r.name = "Sülearvuti";
             r.parameters = {"RAM", "", "GPU"};
             r.parametersChanged = true;
             written(editors::saveClass(reg.conn(), r));
         },
         {"Klass|2|Klass 'Arvuti' → 'Sülearvuti'",
          "Klass|2|Klass 'Sülearvuti': Omadus lisatud: 'GPU'",
          "Klass|2|Klass 'Sülearvuti': Omadus eemaldatud: 'CPU'"}},
        {"a location renamed with the locations below it",
         [](test::AssetRegister& reg) {
             auto r = *editors::loadLocation(reg.conn(), 2);
             r.ownName = "Tartu linn";
             r.active = false;
             written(editors::saveLocation(reg.conn(), r));
         },
         {"Asukoht|2|Asukoht 'Tartu' → 'Tartu linn'",
          "Asukoht|2|Asukoht 'Tartu linn': Aktiivne 'jah' → 'ei'",
          "Asukoht|2|Asukoht 'Tartu linn': 1 alamasukoha tee muudetud ('Tartu > …' → 'Tartu linn "
          "> …')"}},
        {"a user's department",
         [](test::AssetRegister& reg) {
             reg.sql("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (3, 'Raamatupidamine')");
             auto r = *editors::loadUser(reg.conn(), 2);
             r.departmentId = 3;
             written(editors::saveUser(reg.conn(), r));
         },
         {"Kasutaja|2|Kasutaja 'Mari Mets': Osakond 'IT' → 'Raamatupidamine'"}},
        {"a new department",
         [](test::AssetRegister& reg) {
             written(editors::saveDepartment(reg.conn(), {0, "Ladu"}));
         },
         {"Osakond|3|Osakond 'Ladu': lisatud"}},
        {"a software title's acquisitions",
         [](test::AssetRegister& reg) {
             auto r = editors::loadTitle(reg.conn(), 1)->record;
             r.acquisitions = {{"2012 arve 5", "3"}, {"", ""}};
             r.acquisitionsChanged = true;
             written(editors::saveTitle(reg.conn(), r));
         },
         {"Tarkvara|1|Tarkvara 'Office': Litsentse '5' → '3'",
          "Tarkvara|1|Tarkvara 'Office': Omandamine lisatud: Omandamine '2012 arve 5', Arv '3'"}},
        {"deleted records, named since they are gone",
         [](test::AssetRegister& reg) {
             reg.sql("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (4, 'Pärnu', 1)");
             for (const auto& [tag, id] : {std::pair{10, 2}, {12, 4}, {22, 1}})
                 ASSERT_TRUE(editors::deleteRecord(reg.conn(), tag, id).deleted) << tag;
         },
         {"Vara|2|Vara nr 2: kustutatud (Klass 'Monitor', Tootja 'Dell', Mudel 'P2419')",
          "Asukoht|4|Asukoht 'Pärnu': kustutatud",
          "Inventuur|1|Inventuur 'Aasta 2012': kustutatud (Alguskuupäev '01.12.2012'); "
          "inventuuris oli 1 vara"}},
        {"a stocktaking's header and marks",
         [](test::AssetRegister& reg) {
             stocktaking::StocktakingEdit e = openStocktaking();
             e.executor = "Mari";
             e.presence = {{1, "1"}};
             ASSERT_TRUE(stocktaking::saveStocktaking(reg.conn(), e).saved);
         },
         {"Inventuur|2|Inventuur 'Aasta 2013': Teostaja '' → 'Mari'",
          "Inventuur|2|Inventuur 'Aasta 2013': märgitud olemas 1 vara (INV-1)",
          "Vara|1|Vara INV-1: inventuuris 'Aasta 2013' märgitud olemas"}},
        {"assets sent to a stocktaking",
         [](test::AssetRegister& reg) {
             const auto out = stocktaking::sendToStocktaking(
                 reg.conn(), 2, {0, "SELECT ID FROM PV_Vara ORDER BY ID;"});
             ASSERT_EQ(out.added, 2);
         },
         {"Inventuur|2|Inventuur 'Aasta 2013': lisatud 2 vara",
          "Vara|2|Vara nr 2: lisatud inventuuri 'Aasta 2013'",
          "Vara|3|Vara INV-3: lisatud inventuuri 'Aasta 2013'"}},
        {"the software-set rebuild",
         [](test::AssetRegister& reg) { editors::rebuildSoftwareSets(reg.conn()); },
         {"Andmebaas|0|Tarkvara indeks uuendati: 3 vara tarkvara ja inventuuride andmed "
          "arvutati uuesti"}},
        {"the login password: that it changed, never the password",
         [](test::AssetRegister& reg) {
             ASSERT_EQ(db::changePassword(reg.conn(), "", "Salajane1", "Salajane1").status,
                       db::PasswordStatus::Changed);
         },
         {"Andmebaas|0|Andmebaasi sisselogimise parool muudeti"}},
        {"the organisation's name",
         [](test::AssetRegister& reg) {
             const app::IniStore store(reg.dir() + "/Seaded.ini");
             ASSERT_EQ(app::saveSettings(reg.conn(), store, {"Uus & Co", "Test OÜ", {}}), "");
         },
         {"Andmebaas|0|Asutuse nimi 'Test OÜ' → 'Uus & Co'"}},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        test::AssetRegister reg;
        c.run(reg);
        EXPECT_EQ(logRows(reg.db()), c.rows);
    }
}

TEST(ChangeLog, RowsNameTheirAuthorAndTime) {
    test::AssetRegister reg;
    db::Database& d = reg.db();
    // Unless set, the operating system's user and computer; on a server also the role.
    const db::LogAuthor own = db::logAuthor(d);
    EXPECT_EQ(own.user, db::osUserName());
    EXPECT_FALSE(own.user.isEmpty());
    EXPECT_FALSE(own.computer.isEmpty());
    EXPECT_EQ(own.role, test::onServer() ? "palvik" : "");

    d.setLogAuthor({"mari", "palvik_kirjutaja", "IT-01"});
    d.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 5, 7)); });
    written(editors::saveDepartment(reg.conn(), {0, "Ladu"}));
    EXPECT_EQ(
        test::joined(d,
                     "SELECT ID & '|' & Kuup & '|' & Kell & '|' & Kasutaja & '|' & Roll & '|' "
                     "& Arvuti FROM PV_Log",
                     ";"),
        "1|20240501|90507|mari|palvik_kirjutaja|IT-01");
    EXPECT_EQ(db::logTimeText(90507), "09:05:07");
    EXPECT_EQ(db::logTimeText(235959), "23:59:59");
    EXPECT_EQ(db::logTimeText(246000), "");

    // Emptied by hand: the next row starts the numbering again.
    reg.sql("DELETE FROM PV_Log");
    written(editors::saveDepartment(reg.conn(), {0, "Arhiiv"}));
    EXPECT_EQ(test::joined(d, "SELECT ID & '|' & Tegevus FROM PV_Log", ";"),
              "1|Osakond 'Arhiiv': lisatud");
    const auto history = db::recordLog(d, "Osakond", 4);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].user, "mari");
}

// A log row that cannot be written takes its change with it, and the other way round.
TEST(ChangeLog, AFailingLogInsertLeavesTheRegisterAsItWas) {
    const std::pair<const char*, std::function<void(test::AssetRegister&)>> commands[] = {
        {"asset save",
         [](test::AssetRegister& reg) {
             AssetRecord r = loaded(reg.conn(), 1);
             r.general.tootja = "Lenovo";
             r.setState(AssetTab::Yld, TabState::Changed);
             editors::saveAsset(reg.conn(), r, kToday);
         }},
        {"class save",
         [](test::AssetRegister& reg) {
             editors::saveClass(reg.conn(), classNamed("Printer"));
         }},
        {"deletion", [](test::AssetRegister& reg) { editors::deleteRecord(reg.conn(), 10, 2); }},
        {"stocktaking save",
         [](test::AssetRegister& reg) {
             stocktaking::StocktakingEdit e = openStocktaking();
             e.executor = "Mari";
             e.presence = {{1, "1"}};
             stocktaking::saveStocktaking(reg.conn(), e);
         }},
        {"sending",
         [](test::AssetRegister& reg) {
             stocktaking::sendToStocktaking(reg.conn(), 2, {2, {}});
         }},
        {"rebuild", [](test::AssetRegister& reg) { editors::rebuildSoftwareSets(reg.conn()); }},
        {"password",
         [](test::AssetRegister& reg) { db::changePassword(reg.conn(), "", "x", "x"); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        test::AssetRegister reg;
        test::addFault(reg.db(), "PV_Log", "BEFORE INSERT", "logi ei saa kirjutada");
        reg.conn().close();
        const QByteArray before = test::registerDigest(reg.path());
        ASSERT_TRUE(reg.conn().Yhenda(reg.path()));
        EXPECT_THROW(run(reg), db::DbError);
        reg.conn().close();
        EXPECT_EQ(test::registerDigest(reg.path()), before);
    }
}

TEST(ChangeLog, ARefusedSaveAndAReadWriteNoRow) {
    test::AssetRegister reg;
    // Refused by its checks: the name is taken, the maker missing.
    EXPECT_FALSE(editors::saveClass(reg.conn(), classNamed("monitor ")).saved());
    AssetRecord r = loaded(reg.conn(), 1);
    r.general.tootja = " ";
    r.setState(AssetTab::Yld, TabState::Changed);
    EXPECT_FALSE(editors::saveAsset(reg.conn(), r, kToday).saved);
    // Saved unchanged: nothing changed, nothing told.
    saved(reg.conn(), loaded(reg.conn(), 1));
    // Reading.
    loaded(reg.conn(), 2);
    db::recordLog(reg.db(), "Vara", 1);
    EXPECT_EQ(reg.count("PV_Log"), 0);
}
