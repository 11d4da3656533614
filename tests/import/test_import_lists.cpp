// Master-data lists imported from files of their list columns, through their editors' logic.
#include "import_fixture.h"

#include "database.h"
#include "test_engine.h"

#include <gtest/gtest.h>

using namespace palvik;
using import::RowAction;
using import::Target;

namespace {

import::ImportOptions updating(){import::ImportOptions o = test::ImportRegister::options();
o.update = true;
return o;
} // namespace

void expectRows(const import::Session& s,
                const std::vector<std::pair<RowAction, QString>>& expected) {
    ASSERT_EQ(s.plan.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.plan.rows[i].action, expected[i].first) << "row " << i;
        EXPECT_EQ(s.plan.rows[i].message, expected[i].second) << "row " << i;
    }
}

const QString kThere = QStringLiteral("on registris juba olemas (lisatakse ainult uusi)");

} // namespace

TEST(ListImport, LocationsAreMadeLevelByLevelWithTheirFlag) {
    test::ImportRegister reg;
    import::Session s = reg.checked(test::csvLines({
        "Asukoht;Aktiivne",
        "Tartu > Ladu > Riiul 3;1",
        "Tartu;0",
        "Kontor;1",
        "maja;1",
        "Tartu > > Ladu;1",
        ";1",
        "Pärnu;võib-olla",
    }));
    EXPECT_EQ(s.target, Target::Asukohad);
    expectRows(s, {{RowAction::Add, ""},
                   {RowAction::Add, ""},
                   {RowAction::Skip, kThere},
                   {RowAction::Skip, kThere},
                   {RowAction::Refuse, "Asukoht: asukohas „Tartu > > Ladu“ on tühi tase"},
                   {RowAction::Refuse, "Sisesta asukoht!"},
                   {RowAction::Refuse, "Aktiivne: „võib-olla“ ei ole jah/ei väärtus (oodatud "
                                       "jah, ei, 1, 0 või x)"}});
    EXPECT_EQ(s.plan.missing.locations,
              QStringList({"Tartu", "Tartu > Ladu", "Tartu > Ladu > Riiul 3"}));
    const import::Outcome out = import::apply(reg.conn(), s);
    EXPECT_EQ(out.added, 2);
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT Asukoht & '=' & Aktiivne FROM PV_Asukoht WHERE ID>3 ORDER BY ID",
                           "|"),
              "Tartu=0|Tartu > Ladu=1|Tartu > Ladu > Riiul 3=1");

    import::Session update =
        reg.checked(test::csvLines({"Asukoht;Aktiivne", "Maja;0", "Kontor;1"}), updating());
    expectRows(update, {{RowAction::Update, ""}, {RowAction::Unchanged, ""}});
    import::apply(reg.conn(), update);
    EXPECT_EQ(reg.value("Aktiivne FROM PV_Asukoht WHERE ID=2"), "0");
}

TEST(ListImport, UsersComeWithTheirDepartments) {
    test::ImportRegister reg;
    const QByteArray bytes = test::csvLines({
        "Kasutaja;Isikukood;Osakond;Amet;Aktiivne",
        "Jaan Tamm;38001010000;Ladu;laohoidja;jah",
        "Mari Maasikas;;IT;;",
        "Kati Kask;123456789012345678901;IT;;",
        "Peeter Pikk;;;;",
    });
    import::Session s = reg.checked(bytes);
    EXPECT_EQ(s.target, Target::Kasutajad);
    expectRows(s, {{RowAction::Add, ""},
                   {RowAction::Skip, kThere},
                   {RowAction::Refuse, "Isikukood: tekst on liiga pikk: 21 märki, lubatud on 20"},
                   {RowAction::Add, ""}});
    EXPECT_EQ(s.plan.missing.departments, QStringList({"Ladu"}));
    import::apply(reg.conn(), s);
    EXPECT_EQ(reg.value("Isikukood & '|' & Amet & '|' & Aktiivne & '|' & OsakondID FROM "
                        "PV_Kasutaja WHERE Kasutaja_Nimi='Jaan Tamm'"),
              "38001010000|laohoidja|1|3");
    // No department: the register's own "-", as the user editor's empty choice cannot be.
    EXPECT_EQ(reg.value("OsakondID & '|' & Isikukood FROM PV_Kasutaja WHERE "
                        "Kasutaja_Nimi='Peeter Pikk'"),
              "1| ");

    import::Session update =
        reg.checked(test::csvLines({"Kasutaja;Osakond;Amet", "Mari Maasikas;ladu;raamatupidaja",
                                    "Jaan Tamm;Ladu;laohoidja", "Peeter Pikk;;"}),
                    updating());
    expectRows(update, {{RowAction::Update, ""},
                        {RowAction::Unchanged, ""},
                        {RowAction::Refuse, "Vali osakond!"}});
    import::apply(reg.conn(), update);
    EXPECT_EQ(reg.value("OsakondID & '|' & Amet FROM PV_Kasutaja WHERE ID=2"), "3|raamatupidaja");
}

TEST(ListImport, ClassesTitlesAndDepartmentsFollowTheirEditorsRules) {
    test::ImportRegister reg;
    reg.sql("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, TarkvaraKomplektID) "
            "VALUES (1, 'Dell', 2, 1, 1, 1)");
    reg.sql("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 0)");

    import::Session classes =
        reg.checked(test::csvLines({"Nimetus;Tarkvara arvestus;Aktiivne;Omadusi",
                                    "Printer;ei;jah;3", "Arvuti;ei;jah;0", "Monitor;jah;ei;0"}),
                    updating());
    EXPECT_EQ(classes.target, Target::Klassid);
    expectRows(classes, {{RowAction::Add, ""},
                         {RowAction::Refuse, "Selle klassi juures on tarkvara juba kasutatud!"},
                         {RowAction::Update, ""}});
    import::apply(reg.conn(), classes);
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT Nimetus & '=' & Tarkvara & Aktiivne FROM PV_Klass ORDER BY ID",
                           "|"),
              "Grupeerimata=11|Arvuti=11|Monitor=10|Printer=01");

    // A title's licence total is the sum of its acquisitions: an import adds one.
    import::Session titles = reg.checked(
        test::csvLines({"Nimi;Litsentse;Kommentaar;Aktiivne", "Windows 10;25;võtmed karbis;1",
                        "Office 2010;10;;1", "Vabavara;-1;;1", "Vana;-5;;1"}),
        updating());
    EXPECT_EQ(titles.target, Target::Tarkvara);
    expectRows(titles, {{RowAction::Add, ""},
                        {RowAction::Update, ""},
                        {RowAction::Add, ""},
                        {RowAction::Refuse,
                         "Litsentse: „-5“: litsentse on 0 või rohkem, piiramata on -1"}});
    import::apply(reg.conn(), titles);
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT Nimi & '=' & Litsentse & '=' & Kommentaar FROM PV_Tarkvara "
                           "ORDER BY ID",
                           "|"),
              "Office 2010=10= |Windows 10=25=võtmed karbis|Vabavara=-1= ");
    EXPECT_EQ(test::joined(reg.db(),
                           "SELECT TarkvaraID & ':' & Omandamine & ':' & Arv FROM "
                           "PV_Tarkvara_Abi ORDER BY TarkvaraID, Jrk",
                           "|"),
              "1:Import:10|2:Import:25|3:Import:-1");
    import::Session fewer =
        reg.checked(test::csvLines({"Nimi;Litsentse", "Office 2010;4", "Vabavara;3"}), updating());
    expectRows(fewer, {{RowAction::Refuse, "Litsentse: import saab litsentse ainult lisada "
                                           "(praegu 10, failis 4); vähenda nende arvu tarkvara "
                                           "lehel"},
                       {RowAction::Refuse, "Litsentse: tarkvaral on piiramata litsentsid; nende "
                                           "arvu muuda tarkvara lehel"}});

    import::Session departments = reg.checked(test::csvLines({"Nimi", "Ladu", " it "}), updating());
    EXPECT_EQ(departments.target, Target::Osakonnad);
    expectRows(departments, {{RowAction::Add, ""}, {RowAction::Unchanged, ""}});
}

TEST(ImportSummary, CountsAreWrittenAsEstonianWritesThem) {
    import::Plan plan;
    plan.target = Target::Osakonnad;
    plan.rows = {{2, RowAction::Add, "Ladu", "", 0}, {3, RowAction::Skip, "IT", "", 0}};
    plan.missing.classes = {"Printer"};
    plan.missing.locations = {"Tartu", "Tartu > Ladu"};
    plan.missing.users = {"Jaan Tamm (Ladu)"};
    EXPECT_EQ(
        import::questionLines(plan),
        QStringList({"Lisatakse 1 kirje.", "Vahele jäetakse 1 rida: need on registris juba olemas.",
                     "Luuakse uusi: 1 klass, 2 asukohta, 1 kasutaja."}));
    plan.rows.push_back({4, RowAction::Add, "Hange", "", 0});
    plan.target = Target::Vara;
    EXPECT_EQ(import::summaryLines(plan, true).mid(0, 2),
              QStringList({"Lisati 2 vara.", "Vahele jäeti 1 rida: need olid registris juba "
                                             "olemas."}));
    plan.target = Target::Asukohad;
    EXPECT_EQ(import::summaryLines(plan, false).front(), "Lisatakse 2 kirjet.");
}
