// Assets imported from a file: each row checked as the asset editor checks an asset, new master
// records made as their editors make them, everything in one transaction, nothing written twice.
#include "import_fixture.h"

#include "csv_export.h"
#include "database.h"
#include "test_engine.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <map>

using namespace palvik;
using import::RowAction;

namespace {

const QStringList kColumns = {"Klass",          "Tootja",   "Mudel",       "Inventari number",
                              "Asukoht",        "Kasutaja", "Osakond",     "Ostukuupäev",
                              "Soetusmaksumus", "Valuuta",  "Maha kantud", "Utiliseeritud",
                              "Tarkvara"};

// A row of kColumns: a good asset with the given cells changed.
QString row(const QString& key, const std::map<QString, QString>& changed = {}) {
    std::map<QString, QString> cells = {{"Klass", "Arvuti"},
                                        {"Tootja", "Dell"},
                                        {"Mudel", "E6420"},
                                        {"Inventari number", key},
                                        {"Asukoht", "Maja > Ruum 1"},
                                        {"Kasutaja", "Mari Maasikas"},
                                        {"Osakond", "IT"},
                                        {"Ostukuupäev", "01.02.2013"},
                                        {"Soetusmaksumus", "1234,50"},
                                        {"Valuuta", "EUR"},
                                        {"Maha kantud", "ei"},
                                        {"Utiliseeritud", "ei"},
                                        {"Tarkvara", "Office 2010"}};
    for (const auto& [column, value] : changed)
        cells[column] = value;
    QStringList fields;
    for (const QString& c : kColumns) {
        QString v = cells[c];
        fields << u'"' + v.replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return fields.join(u';');
}

QByteArray file(const QStringList& rows) {
    QStringList header;
    for (const QString& c : kColumns)
        header << u'"' + c + u'"';
    return test::csvLines(QStringList{header.join(u';')} + rows);
}

const import::RowOutcome& outcomeOf(const import::Session& s, const QString& key) {
    for (const import::RowOutcome& o : s.plan.rows)
        if (o.key == key)
            return o;
    throw std::runtime_error("no row " + key.toStdString());
}

} // namespace

TEST(AssetImport, RowsAreCheckedAsTheEditorChecksThem) {
    test::ImportRegister reg;
    const struct {
        const char* name;
        std::map<QString, QString> cells;
        const char* message;     // "" for a row that is added
        const char* stored = ""; // for an added row: an expression on it and its value
        const char* value = "";
    } cases[] = {
        {"a date in ISO form", {{"Ostukuupäev", "2013-02-01"}}, "", "Kuup_ost", "20130201"},
        {"one-digit day and month", {{"Ostukuupäev", "1.2.2013"}}, "", "Kuup_ost", "20130201"},
        {"an amount with a point and blanks",
         {{"Soetusmaksumus", "1 299.5"}},
         "",
         "Raha_soetus",
         "129950"},
        {"no amount", {{"Soetusmaksumus", ""}}, "", "Raha_soetus", "0"},
        {"written off with x", {{"Maha kantud", "x"}}, "", "Maha", "1"},
        {"cells that look like formulas",
         {{"Tootja", "=HYPERLINK(\"x\")"}, {"Mudel", "+372 5555"}, {"Valuuta", "@EUR"}},
         "",
         "Tootja & '|' & Mudel & '|' & Valuuta",
         "=HYPERLINK(\"x\")|+372 5555|@EUR"},
        {"no user: the register's first user",
         {{"Kasutaja", ""}, {"Osakond", ""}},
         "",
         "KasutajaID",
         "1"},
        {"a day that does not exist",
         {{"Ostukuupäev", "31.02.2013"}},
         "Ostukuupäev: „31.02.2013“ ei ole kuupäev (oodatud kujul pp.kk.aaaa või aaaa-kk-pp)"},
        {"a date with a time",
         {{"Ostukuupäev", "2013-02-01 10:00"}},
         "Ostukuupäev: „2013-02-01 10:00“ ei ole kuupäev (oodatud kujul pp.kk.aaaa või "
         "aaaa-kk-pp)"},
        {"an amount with its currency",
         {{"Soetusmaksumus", "12,50 EUR"}},
         "Soetusmaksumus: „12,50 EUR“ ei ole summa (oodatud näiteks 1234,50 või 1234.50)"},
        {"thousands grouped with a point",
         {{"Soetusmaksumus", "1.299,50"}},
         "Soetusmaksumus: „1.299,50“ ei ole summa (oodatud näiteks 1234,50 või 1234.50)"},
        {"an amount too large",
         {{"Soetusmaksumus", "1234567890123"}},
         "Soetusmaksumus: '1234567890123' ei ole korrektne summa: suurim lubatud summa on 999 "
         "999 999 999,99"},
        {"bought tomorrow",
         {{"Ostukuupäev", "16.02.2013"}},
         "Ostukuupäev ei saa olla hilisem tänasest!"},
        {"no class", {{"Klass", ""}}, "Vali toote klass!"},
        {"a blank maker", {{"Tootja", "  "}}, "Sisesta tootja!"},
        {"no location", {{"Asukoht", ""}}, "Sisesta asukoht!"},
        {"a user of another department",
         {{"Osakond", "Raamatupidamine"}},
         "Kasutaja „Mari Maasikas“ on osakonnas „IT“, failis on osakond „Raamatupidamine“"},
        {"a model too long",
         {{"Mudel", QString(251, u'x')}},
         "Mudel: tekst on liiga pikk: 251 märki, lubatud on 250"},
        {"a currency too long",
         {{"Valuuta", "EURODOLLARS"}},
         "Valuuta: tekst on liiga pikk: 11 märki, lubatud on 10"},
        {"no flag",
         {{"Maha kantud", "võib-olla"}},
         "Maha kantud: „võib-olla“ ei ole jah/ei väärtus (oodatud jah, ei, 1, 0 või x)"},
        {"disposed of, not written off",
         {{"Utiliseeritud", "jah"}},
         "Utiliseerida saab ainult maha kantud vara"},
        {"software on a class without software accounting",
         {{"Klass", "Monitor"}},
         "Klassi „Monitor“ varal tarkvara ei arvestata: tarkvara ei saa lisada"},
        {"a location with an empty level",
         {{"Asukoht", "Maja >  > Ruum"}},
         "Asukoht: asukohas „Maja >  > Ruum“ on tühi tase"},
        {"a new class on a refused row is not made",
         {{"Klass", "Printer"}, {"Tootja", ""}},
         "Sisesta tootja!"},
    };
    QStringList rows;
    for (size_t i = 0; i < std::size(cases); ++i)
        rows << row(QStringLiteral("INV-%1").arg(i), cases[i].cells);
    import::Session s = reg.checked(file(rows));
    ASSERT_EQ(s.plan.rows.size(), std::size(cases));
    int added = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const import::RowOutcome& o = s.plan.rows[i];
        EXPECT_EQ(o.line, int(i) + 2) << c.name;
        EXPECT_EQ(o.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(o.action, *c.message ? RowAction::Refuse : RowAction::Add) << c.name;
        added += *c.message ? 0 : 1;
    }
    EXPECT_TRUE(s.plan.missing.classes.isEmpty());

    const import::Outcome out = import::apply(reg.conn(), s);
    EXPECT_EQ(out.added, added);
    EXPECT_EQ(reg.count("PV_Vara"), added);
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (*cases[i].message)
            continue;
        EXPECT_EQ(reg.value(QString::fromUtf8(cases[i].stored) +
                            QStringLiteral(" FROM PV_Vara WHERE Invent_nr='INV-%1'").arg(i)),
                  QString::fromUtf8(cases[i].value))
            << cases[i].name;
    }
}

TEST(AssetImport, ANewAssetIsWrittenAsItsEditorWouldSaveIt) {
    test::ImportRegister reg;
    const QByteArray bytes = test::csvLines({
        "Klass;Tootja;Inventari number;Seerianumber;Asukoht;Kasutaja;Alus;Tarkvara;Parameeter: "
        "RAM;Parameeter: CPU;IP;Märkmed",
        "Arvuti; Dell ;INV-1;SN 1;Maja > Ruum 1;Mari Maasikas;Arve 12;Windows 7 OEM, Office "
        "2010;8 GB;;10.0.0.9;\"Rida 1\nRida 2\"",
    });
    import::Session s = reg.checked(bytes);
    ASSERT_EQ(s.plan.count(RowAction::Add), 1) << s.plan.rows[0].message.toStdString();
    import::apply(reg.conn(), s);
    const qint64 id = s.plan.rows[0].id;
    ASSERT_GT(id, 0);
    const auto v = [&](const QString& expression) {
        return reg.value(expression + QStringLiteral(" WHERE ID=%1").arg(id));
    };
    // Texts trimmed; the first movement today, at the row's place, with its basis.
    EXPECT_EQ(v("Tootja & '|' & Seeria_nr & '|' & IP & '|' & Kommentaar FROM PV_Vara"),
              "Dell|SN 1|10.0.0.9|Rida 1\nRida 2");
    EXPECT_EQ(reg.value(QStringLiteral("Jrk & '|' & Kuup & '|' & AsukohtID & '|' & KasutajaID & "
                                       "'|' & Alus FROM PV_Kasutus WHERE VaraID=%1")
                            .arg(id)),
              "1|20130215|3|2|Arve 12");
    EXPECT_EQ(v("AsukohtID & '|' & KasutajaID FROM PV_Vara"), "3|2");
    // One parameter row per value; the summary the list shows.
    EXPECT_EQ(test::joined(reg.db(),
                           QStringLiteral("SELECT Jrk & '=' & Nimetus & '=' & Vaartus FROM "
                                          "PV_Vara_Omadus WHERE VaraID=%1 ORDER BY Jrk")
                               .arg(id),
                           "|"),
              "1=RAM=8 GB");
    EXPECT_EQ(v("Parameetrid FROM PV_Vara"), "8 GB");
    // The software set: the text the list shows, the count, a new title made as its editor does.
    EXPECT_EQ(reg.value(QStringLiteral("PV_TarkvaraKomplekt.Pr & '|' & PV_Vara.TarkvaraArv FROM "
                                       "PV_Vara, PV_TarkvaraKomplekt WHERE "
                                       "PV_Vara.TarkvaraKomplektID=PV_TarkvaraKomplekt.ID AND "
                                       "PV_Vara.ID=%1")
                            .arg(id)),
              "Office 2010, Windows 7 OEM|2");
    EXPECT_EQ(reg.value("Kommentaar & '|' & Litsentse & '|' & Aktiivne FROM PV_Tarkvara WHERE "
                        "Nimi='Windows 7'"),
              " |0|1");
    EXPECT_EQ(
        reg.count("PV_TarkvaraKomplekt", "ID NOT IN (SELECT TarkvaraKomplektID FROM PV_Vara)"), 0);
}

TEST(AssetImport, KeysDecideWhatIsAddedChangedOrRefused) {
    test::ImportRegister reg;
    import::Session first = reg.checked(file({row("INV-1"), row("SN-X", {{ "Tootja", "HP" }})}));
    import::apply(reg.conn(), first);
    reg.sql("UPDATE PV_Vara SET Seeria_nr='S-7' WHERE Invent_nr='INV-1'");

    const QByteArray bytes = file({
        row("INV-1", {{"Mudel", "E7450"}}), // line 2: in the register
        row(""),                            // 3: no key
        row("INV-2"),                       // 4 and 6: the same key, case and blanks aside
        row(""),                            // 5: no key either
        row(" inv-2 "),                     // 6
        row("INV-3"),                       // 7: new
    });
    import::Session add = reg.checked(bytes);
    const QString blank = "Inventari number on tühi. Tühja võtmega read lisatakse uute varadena "
                          "ainult siis, kui see on lubatud.";
    const QString twice = "Inventari number „%1“ kordub failis (read 4, 6): kumba neist võtta, "
                          "ei tea";
    const std::vector<std::pair<RowAction, QString>> expected = {
        {RowAction::Skip, "on registris juba olemas (lisatakse ainult uusi)"},
        {RowAction::Refuse, blank},
        {RowAction::Refuse, twice.arg("INV-2")},
        {RowAction::Refuse, blank},
        {RowAction::Refuse, twice.arg("inv-2")},
        {RowAction::Add, ""},
    };
    ASSERT_EQ(add.plan.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(add.plan.rows[i].action, expected[i].first) << i;
        EXPECT_EQ(add.plan.rows[i].message, expected[i].second) << i;
    }

    // Updating, with blank keys allowed: each blank row is an asset of its own, never merged.
    import::ImportOptions o = test::ImportRegister::options();
    o.update = true;
    o.blankKeysAsNew = true;
    import::Session update = reg.checked(bytes, o);
    EXPECT_EQ(outcomeOf(update, "INV-1").action, RowAction::Update);
    EXPECT_EQ(update.plan.rows[1].action, RowAction::Add);
    EXPECT_EQ(update.plan.rows[3].action, RowAction::Add);
    EXPECT_EQ(update.plan.rows[2].action, RowAction::Refuse);
    const import::Outcome done = import::apply(reg.conn(), update);
    EXPECT_EQ(done.added, 3);
    EXPECT_EQ(done.changed, 1);
    EXPECT_EQ(reg.count("PV_Vara", "Invent_nr=' '"), 2);
    EXPECT_EQ(reg.value("Mudel & '|' & Seeria_nr FROM PV_Vara WHERE Invent_nr='INV-1'"),
              "E7450|S-7");

    // By serial number, and a key that two assets of the register share.
    o.key = import::KeyField::SerialNumber;
    o.blankKeysAsNew = false;
    reg.sql("UPDATE PV_Vara SET Seeria_nr='S-7' WHERE Invent_nr='INV-3'");
    import::Session serial = reg.checked(
        test::csvLines({"Klass;Tootja;Seerianumber;Asukoht", "Arvuti;Dell;s-7;Maja"}), o);
    EXPECT_EQ(serial.plan.rows[0].message,
              "Registris on 2 vara, mille seerianumber on „s-7“: millist neist muuta, ei tea");
}

TEST(AssetImport, UpdatingChangesOnlyTheMappedFields) {
    test::ImportRegister reg;
    import::Session first = reg.checked(test::csvLines({
        "Klass;Tootja;Mudel;Inventari number;Asukoht;Kasutaja;Märkmed;Parameeter: RAM;Parameeter: "
        "CPU",
        "Arvuti;Dell;E6420;INV-1;Maja;Mari Maasikas;vana märkus;4 GB;i5",
    }));
    import::apply(reg.conn(), first);
    const QString before = reg.value("Tootja & '|' & Kommentaar & '|' & AsukohtID & '|' & "
                                     "TarkvaraKomplektID FROM PV_Vara");

    import::ImportOptions o = test::ImportRegister::options();
    o.update = true;
    import::Session models = reg.checked(
        test::csvLines({"Inventari number;Mudel;Parameeter: RAM", "INV-1;E7450;8 GB"}), o);
    ASSERT_EQ(models.plan.rows[0].action, RowAction::Update)
        << models.plan.rows[0].message.toStdString();
    import::apply(reg.conn(), models);
    EXPECT_EQ(reg.value("Tootja & '|' & Kommentaar & '|' & AsukohtID & '|' & TarkvaraKomplektID "
                        "FROM PV_Vara"),
              before);
    EXPECT_EQ(reg.value("Mudel & '|' & Parameetrid FROM PV_Vara"), "E7450|8 GB, i5");
    EXPECT_EQ(reg.count("PV_Kasutus"), 1);

    // A new place is a new movement; the history stays.
    import::Session moved = reg.checked(
        test::csvLines({"Inventari number;Asukoht;Alus", "INV-1;maja > ruum 1;Akt 5"}), o);
    import::apply(reg.conn(), moved);
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT Jrk & ':' & AsukohtID & ':' & KasutajaID & ':' & Kuup & ':' & "
                           "Alus FROM PV_Kasutus ORDER BY Jrk",
                           "|"),
              "1:2:2:20130215:Import|2:3:2:20130215:Akt 5");
    EXPECT_EQ(reg.value("AsukohtID FROM PV_Vara"), "3");
}

TEST(AssetImport, ImportingAFileAgainChangesNothing) {
    test::ImportRegister reg;
    const QString notes = QStringLiteral("Ekraan vahetatud garantii korras 2014. aastal");
    const QByteArray bytes = test::csvLines({
        "Klass;Tootja;Inventari number;Asukoht;Kasutaja;Osakond;Tarkvara;Ostukuupäev;"
        "Soetusmaksumus;Maha kantud;Mahakandmise kuupäev;Märkmed",
        "Arvuti;Dell;INV-1;Uus maja > Ruum 5;Jaan Tamm;Ladu;Office 2010, Windows 7 OEM;"
        "01.02.2013;12.5;0;;" +
            notes,
        "Monitor;LG;INV-2;Maja;Mari Maasikas;IT;;2013-01-31;99,90;jah;14.02.2013;",
    });
    import::Session s = reg.checked(bytes);
    ASSERT_EQ(s.plan.count(RowAction::Add), 2);
    import::apply(reg.conn(), s);
    const QByteArray digest = test::registerDigest(reg.path());

    import::ImportOptions o = test::ImportRegister::options();
    o.update = true;
    for (bool update : {true, false}) {
        o.update = update;
        import::Session again = reg.checked(bytes, o);
        EXPECT_EQ(again.plan.count(update ? RowAction::Unchanged : RowAction::Skip), 2) << update;
        EXPECT_TRUE(again.plan.missing.empty()) << update;
        import::apply(reg.conn(), again);
        EXPECT_EQ(test::registerDigest(reg.path()), digest) << update;
    }
    // The list shows notes cut to 25 characters: a file exported from it changes none of them.
    QByteArray listed = bytes;
    listed.replace(notes.toUtf8(), notes.left(25).toUtf8());
    o.update = true;
    import::Session cut = reg.checked(listed, o);
    EXPECT_EQ(cut.plan.count(RowAction::Unchanged), 2);
}

TEST(AssetImport, NewClassesUsersAndLocationsAreMadeLevelByLevel) {
    test::ImportRegister reg;
    import::Session s = reg.checked(test::csvLines({
        "Klass;Tootja;Inventari number;Asukoht;Kasutaja;Osakond;Tarkvara",
        " Printer ;HP;P-1;maja > Ruum 2 > Kapp;Jaan Tamm; Ladu ;",
        "Skanner;Canon;P-2;Tartu>Ladu;jaan tamm;;Scan 1, Scan 2 OEM",
        "printer;HP;P-3;Tartu > Ladu;Mari Maasikas;IT;",
    }));
    ASSERT_EQ(s.plan.count(RowAction::Add), 3) << s.plan.rows[1].message.toStdString();
    const import::Missing& m = s.plan.missing;
    EXPECT_EQ(m.classes, QStringList({"Printer", "Skanner"}));
    EXPECT_EQ(m.locations,
              QStringList({"Maja > Ruum 2", "Maja > Ruum 2 > Kapp", "Tartu", "Tartu > Ladu"}));
    EXPECT_EQ(m.departments, QStringList({"Ladu"}));
    EXPECT_EQ(m.users, QStringList({"Jaan Tamm (Ladu)"}));
    EXPECT_EQ(m.titles, QStringList({"Scan 1", "Scan 2"}));

    const import::Outcome out = import::apply(reg.conn(), s);
    EXPECT_EQ(out.created.locations, m.locations);
    for (int tag : {10, 12, 14, 16, 18, 20})
        EXPECT_TRUE(out.refreshTags.contains(tag)) << tag;
    EXPECT_EQ(test::joined(reg.db(), "SELECT Asukoht FROM PV_Asukoht WHERE ID>3 ORDER BY ID", "|"),
              "Maja > Ruum 2|Maja > Ruum 2 > Kapp|Tartu|Tartu > Ladu");
    EXPECT_EQ(reg.value("PV_Osakond.Osakonna_nimi FROM PV_Kasutaja, PV_Osakond WHERE "
                        "PV_Kasutaja.OsakondID=PV_Osakond.ID AND Kasutaja_Nimi='Jaan Tamm'"),
              "Ladu");
    // A new class keeps account of software when its rows bring some.
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT Nimetus & '=' & Tarkvara FROM PV_Klass WHERE ID>3 "
                           "ORDER BY ID",
                           "|"),
              "Printer=0|Skanner=1");
    EXPECT_EQ(reg.value("PV_Asukoht.Asukoht FROM PV_Vara, PV_Asukoht WHERE "
                        "PV_Vara.AsukohtID=PV_Asukoht.ID AND Invent_nr='P-1'"),
              "Maja > Ruum 2 > Kapp");
}

TEST(AssetImport, AFailureHalfWayWritesNothing) {
    test::ImportRegister reg;
    QStringList rows;
    for (int i = 1; i <= 5; ++i)
        rows << row(QStringLiteral("INV-%1").arg(i), {{"Asukoht", "Uus maja"}});
    import::Session s = reg.checked(file(rows));
    ASSERT_EQ(s.plan.count(RowAction::Add), 5);
    test::addFault(reg.db(), "PV_Vara", "BEFORE INSERT", "ketas on täis", "NEW.Invent_nr='INV-4'");
    const QByteArray digest = test::registerDigest(reg.path());
    EXPECT_THROW(import::apply(reg.conn(), s), db::DbError);
    EXPECT_FALSE(reg.db().inTransaction());
    EXPECT_EQ(test::registerDigest(reg.path()), digest);
    EXPECT_EQ(reg.count("PV_Asukoht", "Asukoht='Uus maja'"), 0);
}

TEST(AssetImport, ARegisterChangedSinceTheCheckWritesNothing) {
    const struct {
        const char* name;
        const char* meanwhile;
        const char* message;
    } cases[] = {
        {"a class deleted", "DELETE FROM PV_Klass WHERE ID=3",
         "Real 3: Klass „Monitor“ ei ole enam andmebaasis! Midagi ei imporditud; kontrolli faili "
         "uuesti."},
        {"a new location made by another program",
         "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (9, 'Uus maja', 1)",
         "Asukoht „Uus maja“: Selline asukoht on juba olemas!"},
    };
    for (const auto& c : cases) {
        test::ImportRegister reg;
        import::Session s = reg.checked(file({row("INV-1",
                                                  {{ "Asukoht",
                                                     "Uus maja" }}),
                                              row("INV-2", {{"Klass", "Monitor"},
                                                            { "Tarkvara",
                                                              "" }})}));
        ASSERT_EQ(s.plan.count(RowAction::Add), 2) << c.name;
        reg.sql(QString::fromUtf8(c.meanwhile));
        const QByteArray digest = test::registerDigest(reg.path());
        try {
            import::apply(reg.conn(), s);
            ADD_FAILURE() << c.name << ": imported";
        } catch (const import::ImportFailed& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.name;
        }
        EXPECT_EQ(test::registerDigest(reg.path()), digest) << c.name;
    }
}

TEST(AssetImport, ALockedRegisterPastTheQuestionWritesNothing) {
    test::ImportRegister reg;
    import::Session s = reg.checked(file({row("INV-1")}));
    db::Database other;
    ASSERT_TRUE(other.open(reg.path(), db::Database::OpenMode::ReadWrite));
    other.begin(); // another program's long save
    other.execute("UPDATE PV_Osakond SET Osakonna_nimi='IT' WHERE ID=2");
    reg.db().setBusyTimeout(50);
    int asked = 0;
    reg.db().setBusyRetry([&asked] { return ++asked < 2; }); // "Proovi uuesti" once, then "Loobu"
    EXPECT_THROW(import::apply(reg.conn(), s), db::BusyCancelled);
    EXPECT_EQ(asked, 2);
    other.rollback();
    EXPECT_EQ(reg.count("PV_Vara"), 0);
}

TEST(AssetImport, FilesThatAreNoAssetListAreRefusedByName) {
    QBuffer stocktaking;
    stocktaking.open(QIODevice::WriteOnly);
    {
        registers::csv::Writer out(stocktaking);
        registers::csv::writeStocktaking(
            out, {{"1.", "", "Arvuti", "Dell", "E6420", "INV-1", "", "Mari", "IT", "Maja", ""}},
            {"1"});
        out.finish();
    }
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"the stocktaking editor's CSV", stocktaking.data(),
         "See on inventuuri vara nimekirja CSV-fail (veerud „Jrk“, „Olemas“, „Klass“, …), mitte "
         "varade nimekiri: seda importida ei saa. Impordi vara nimekirja CSV-fail („Registrid“ › "
         "„Vara“ › „CSV fail“)."},
        {"no header row", test::csvLines({"Dell;E6420;12.02.2013", "HP;X;13.02.2013"}),
         "Real 1 ei ole päiserida: selles on väärtused, mitte veergude nimed. Lisa failile "
         "esimeseks reaks veergude nimed (näiteks „Klass“, „Tootja“, „Inventari number“)."},
        {"no column to import", test::csvLines({"Nimetus1;Nimetus2", "a;b"}),
         "Real 1 ükski veerg ei ole välja nimi, mida importida (näiteks „Klass“): vali "
         "veergudele väljad."},
        {"one field twice", test::csvLines({"Klass;TOOTJA;Inventari number;tootja", "a;b;c;d"}),
         "Väli „Tootja“ on valitud kahele veerule: 2 („TOOTJA“) ja 4 („tootja“). Jäta üks neist "
         "välja."},
        {"no key column", test::csvLines({"Klass;Tootja", "Arvuti;Dell"}),
         "Võtmeks on valitud „Inventari number“, aga ükski veerg ei ole see väli. Vali veerg või "
         "luba tühja võtmega read lisada uute varadena."},
    };
    for (const auto& c : cases) {
        const auto problem = test::problemOf(c.bytes);
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(problem->message, QString::fromUtf8(c.message)) << c.name;
    }
    // Derived columns are read but never count as fields of their own.
    const auto derived = import::automaticMapping(
        import::Target::Vara, {"Tarkvara arv", "Parameetrid", "Viimane inventuur"});
    for (const import::ColumnMapping& m : derived)
        EXPECT_EQ(import::fields(import::Target::Vara)[size_t(m.field)].kind,
                  import::FieldKind::Derived);
}

TEST(AssetImport, EveryDialectOfAFileStoresTheSameAssets) {
    const QString lines = QStringLiteral(
        "Klass|Tootja|Inventari number|Asukoht|Kasutaja|Osakond|Märkmed\n"
        "Arvuti|Õunapuu OÜ|INV-1|Pärnu > Šaakal|Žanna Ülle|Müük|\"24\"\" ekraan; teine\nrida\"\n"
        "Monitor|LG|INV-2|Pärnu|Žanna Ülle|Müük|=A1+1\n");
    const auto converted = [&](QChar separator, const QString& lineEnd) {
        // "|" stands for the separator; the quoted field holds a ";" and a line break.
        return QString(lines).replace(u'|', separator).replace(QStringLiteral("\n"), lineEnd);
    };
    QByteArray windows1257;
    for (const QChar c : converted(u';', QStringLiteral("\r\n"))) {
        const QString baltic = QStringLiteral("ÕõÄäÖöÜüŠšŽž");
        const char codes[] = "\xD5\xF5\xC4\xE4\xD6\xF6\xDC\xFC\xD0\xF0\xDE\xFE";
        const qsizetype at = baltic.indexOf(c);
        windows1257 += at < 0 ? char(c.unicode()) : codes[at];
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"the program's export", "\xEF\xBB\xBF" + converted(u';', "\r\n").toUtf8()},
        {"an older export in Windows-1257", windows1257},
        {"LibreOffice with commas", converted(u',', "\n").toUtf8()},
        {"LibreOffice with tabs", converted(u'\t', "\n").toUtf8()},
    };
    QString first;
    for (const auto& c : cases) {
        test::ImportRegister reg;
        import::Session s = reg.checked(c.bytes);
        ASSERT_EQ(s.plan.count(RowAction::Add), 2)
            << c.name << ": " << s.plan.rows[0].message.toStdString();
        import::apply(reg.conn(), s);
        const QString held = test::joined(
            reg.db(),
            "SELECT PV_Vara.Tootja & '|' & PV_Vara.Kommentaar & '|' & PV_Asukoht.Asukoht & '|' & "
            "PV_Kasutaja.Kasutaja_Nimi & '|' & PV_Osakond.Osakonna_nimi FROM PV_Vara, PV_Asukoht, "
            "PV_Kasutaja, PV_Osakond WHERE PV_Vara.AsukohtID=PV_Asukoht.ID AND "
            "PV_Vara.KasutajaID=PV_Kasutaja.ID AND PV_Kasutaja.OsakondID=PV_Osakond.ID ORDER BY "
            "PV_Vara.Invent_nr",
            "\n");
        EXPECT_EQ(held, "Õunapuu OÜ|24\" ekraan; teine\nrida|Pärnu > Šaakal|Žanna Ülle|Müük\n"
                        "LG|=A1+1|Pärnu|Žanna Ülle|Müük")
            << c.name;
    }
}
