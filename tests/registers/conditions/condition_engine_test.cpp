// Each form's condition, appended to its register's list query, selects the expected records of
// a small register.
#include "condition_cases.h"
#include "condition_forms.h"

#include "column_catalogue.h"
#include "asset_fixture.h"
#include "temp_register.h"

#include <gtest/gtest.h>

using namespace palvik::registers;
using namespace palvik::registers::test;

namespace {

const char* const kFixture[] = {
    // Locations; 1 'Kontor' comes with the register.
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tallinn', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'O''Neili tn', 0)",
    // Classes; 1 'Grupeerimata' has no properties.
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 0)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'Protsessor')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 2, 'Mälu')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 3, 'Ketas')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 4, 'Liides')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (3, 1, 'Diagonaal')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (3, 2, 'Liides')",
    // Departments and users; user 4's department does not exist.
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT-osakond')",
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (3, 'Raamatupidamine')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (2, 'Mari Mets', '48001010000', 2, 'IT-juht', 1)",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (3, 'Jaan Tamm', '37001010000', 3, 'Raamatupidaja', 0)",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (4, 'Orb', ' ', 99, ' ', 1)",
    // Software: asset 3 is written off, so its installations do not count.
    "INSERT INTO PV_Vara (ID, Maha) VALUES (1, 0)",
    "INSERT INTO PV_Vara (ID, Maha) VALUES (2, 0)",
    "INSERT INTO PV_Vara (ID, Maha) VALUES (3, 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (1, 'Office', 10, 'Kontoritarkvara', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (2, 'Reader', -1, ' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (3, 'Visio', 1, ' ', 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (3, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 2, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 3, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 3, 0)",
    // Stocktakings: 1 finished with 3 present and 2 missing, 2 unfinished, 3 unfinished and empty.
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (1, 'Aastainventuur 2012', 20120115, 20120120, 'Mari Mets', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (2, 'Kontroll', 20130105, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (3, 'Tühi', 20130301, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 2, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 3, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 4, 0)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 5, 0)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (2, 1, 1)",
};

struct ListCase {
    const char* name;
    int tag;
    std::vector<Setting> settings;
    std::vector<int> ids;
};

constexpr auto U = TriState::Unticked;
constexpr auto T = TriState::Ticked;

const ListCase kCases[] = {
    {"location contains apostrophe", kTagAsukoht, {set("txtAsu", 0, "O'Neil")}, {3}},
    {"location active", kTagAsukoht, {box("CheckAkt", T)}, {1, 2}},
    {"location inactive", kTagAsukoht, {box("CheckAkt", U)}, {3}},
    {"department begins, any case", kTagOsakond, {set("txtNimi", 1, "it")}, {2}},
    {"user department", kTagKasutaja, {set("txtOsakond", 0, "osakond")}, {2}},
    // User 4 has no department row and is never listed.
    {"user active", kTagKasutaja, {box("CheckAkt", T)}, {1, 2}},
    {"user name does not contain", kTagKasutaja, {set("txtNimi", 4, "Mets")}, {1, 3}},
    {"class more than 3 properties", kTagKlass, {set("txtOmadusi", 0, "3")}, {2}},
    {"class no properties", kTagKlass, {set("txtOmadusi", 2, "0")}, {1}},
    {"class property range", kTagKlass, {set("txtOmadusi", 1, "1"), set("Edit1", 3, "3")}, {3}},
    {"class name and flags",
     kTagKlass,
     {set("txtNimi", 3, "arvuti"), box("CheckAkt", T), box("CheckTarkvara", T)},
     {2}},
    {"class without software", kTagKlass, {box("CheckTarkvara", U)}, {3}},
    {"software licences", kTagTarkvara, {set("txtLitsents", 1, "1")}, {1, 3}},
    {"software remainder only", kTagTarkvara, {set("txtLitsents4", 0, "0")}, {1}},
    {"software remainder below zero", kTagTarkvara, {set("Edit5", 3, "0")}, {3}},
    {"software non-OEM in use", kTagTarkvara, {set("txtLitsents1", 2, "2")}, {1, 3}},
    {"software OEM in use", kTagTarkvara, {set("txtLitsents2", 0, "0")}, {2}},
    {"software total range",
     kTagTarkvara,
     {set("txtLitsents3", 1, "1"), set("Edit4", 3, "2")},
     {2}},
    {"software inactive", kTagTarkvara, {box("CheckAkt", U)}, {3}},
    {"stocktaking total", kTagInventuur, {set("Edit8", 2, "5")}, {1}},
    {"stocktaking present", kTagInventuur, {set("Edit4", 2, "3")}, {1}},
    {"stocktaking missing", kTagInventuur, {set("Edit6", 2, "2")}, {1}},
    {"stocktaking none missing", kTagInventuur, {set("Edit7", 3, "1")}, {2, 3}},
    {"stocktaking unfinished", kTagInventuur, {box("CheckBox4", T)}, {2, 3}},
    {"stocktaking finished", kTagInventuur, {box("CheckBox4", U)}, {1}},
    {"stocktaking started in 2013",
     kTagInventuur,
     {day("DateTimePicker13", 1, QDate(2013, 1, 1)), day("DateTimePicker12", 3, QDate(2013, 3, 1))},
     {2}},
    // Stocktakings without an end date never match an end-date row.
    {"stocktaking ended before",
     kTagInventuur,
     {day("DateTimePicker10", 3, QDate(2014, 1, 1))},
     {1}},
    {"stocktaking name", kTagInventuur, {set("Edit3", 0, "kontroll")}, {2}},
    // The change log of fillLogFixture.
    {"log days from and before",
     kTagLogi,
     {day("DateTimePicker1", 1, QDate(2013, 1, 10)), day("DateTimePicker2", 3, QDate(2014, 1, 1))},
     {2, 3}},
    {"log day of a preset", kTagLogi, {day("DateTimePicker1", 2, QDate(2013, 1, 5))}, {1}},
    {"log user, any case", kTagLogi, {set("txtKasutaja", 3, "mari")}, {1, 3, 4}},
    {"log computer", kTagLogi, {set("txtArvuti", 7, "LAUD-1")}, {2}},
    {"log record kind", kTagLogi, {set("txtLiik", 3, "Asukoht")}, {2}},
    {"log text with quote, semicolon and ampersand",
     kTagLogi,
     {set("txtTegevus", 0, "O'Neili tn; & <")},
     {2}},
    {"log text with Estonian letters", kTagLogi, {set("txtTegevus", 0, "ÕÄÖÜŠŽ")}, {3}},
    {"log user and text",
     kTagLogi,
     {set("txtKasutaja", 1, "ma"), set("txtTegevus", 0, "Asukoht")},
     {1}},
};

class ConditionEngine : public ::testing::Test {
protected:
    ConditionEngine() {
        palvik::db::Transaction tx(m_reg.db());
        for (const char* sql : kFixture)
            m_reg.db().execute(QString::fromUtf8(sql));
        tx.commit();
        palvik::test::fillLogFixture(m_reg.db());
    }

    std::vector<int> listed(int tag, const QString& fragment) {
        return palvik::test::listedIds(m_reg.db(), tag, fragment);
    }

    palvik::test::TempRegister m_reg;
};

TEST_F(ConditionEngine, ConditionsSelectTheExpectedRecords) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const ConditionForm& form = *conditionForm(c.tag);
        const ConditionText t = buildCondition(form, valuesFor(form, c.settings), 1);
        ASSERT_FALSE(t.sql.isEmpty());
        EXPECT_EQ(listed(c.tag, t.sql), c.ids) << t.sql.toStdString();
        EXPECT_EQ(palvik::test::shownRows(m_reg.db(), c.tag, t.sql),
                  palvik::test::queriedRows(m_reg.db(), c.tag, t.sql));
    }
}

// Every text case of the logic table also runs: its SQL is valid for the engine.
TEST_F(ConditionEngine, EveryCaseConditionRuns) {
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(listed(c.tag, c.sql));
    }
}

} // namespace
