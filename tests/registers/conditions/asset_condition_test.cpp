// The asset form's rows: the exact condition text of each, and the assets it selects when the
// list page runs it on a small register.
#include "asset_fixture.h"
#include "condition_cases.h"
#include "condition_forms.h"

#include "column_catalogue.h"
#include "encodings.h"
#include "list_query.h"
#include "temp_register.h"

#include <gtest/gtest.h>

using namespace palvik::registers;
using namespace palvik::registers::test;

namespace {

constexpr auto U = TriState::Unticked;
constexpr auto T = TriState::Ticked;
constexpr auto G = TriState::Grayed;

const QString kNotWrittenOff = QStringLiteral("Maha kantud: ei<br>");

struct AssetCase {
    const char* name;
    std::vector<Setting> settings;
    QString sql;         // empty: not compared, only run
    QString description; // empty: not compared
    std::vector<int> ids;
};

const QString kMaintStart =
    QStringLiteral("SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE PV_Hooldus.Alates");

const std::vector<AssetCase>& cases() {
    static const std::vector<AssetCase> all = {
        {"maker and the write-off box",
         {set("Edit34", 0, "HP")},
         " Tootja LIKE '%HP%' AND Maha=0",
         "Tootja: HP<br>" + kNotWrittenOff,
         {1}},
        {"apostrophe", {set("Edit34", 0, "O'Neil")}, " Tootja LIKE '%O''Neil%' AND Maha=0", {}, {}},
        {"the description leaves the comparison out",
         {set("Edit34", 7, "HP")},
         " Tootja<>'HP' AND Maha=0",
         "Tootja: HP<br>" + kNotWrittenOff,
         {3}},
        {"user text is escaped in the description",
         {set("Edit33", 0, "<b>&")},
         {},
         "Mudel: &lt;b&gt;&amp;<br>" + kNotWrittenOff,
         {}},
        {"money",
         {set("Edit28", 0, "12,5")},
         " Raha_soetus>1250 AND Raha_soetus>=0 AND Maha=0",
         "Soetusmaksumus>12,5<br>" + kNotWrittenOff,
         {1}},
        // Exact hundredths: 0,505 lies between the stored 50 and 51.
        {"money with three decimals",
         {set("Edit44", 4, "0,505")},
         " Raha_soetus<=50.5 AND Raha_soetus>=0 AND Maha=0",
         "Soetusmaksumus&lt;=0,505<br>" + kNotWrittenOff,
         {3}},
        {"purchase date",
         {day("DateTimePicker13", 0, QDate(2013, 2, 1))},
         " Kuup_ost>20130201 AND Kuup_ost>0 AND Maha=0",
         "Ostukuupäev>01.02.2013<br>" + kNotWrittenOff,
         {}},
        // Assets without a purchase date never match.
        {"purchase date before",
         {day("DateTimePicker12", 3, QDate(2013, 1, 1)), box("CheckBox1", G)},
         " Kuup_ost<20130101 AND Kuup_ost>0",
         "Ostukuupäev&lt;01.01.2013<br>",
         {3}},
        {"class equals", {set("Edit35", 3, "arvuti")}, " PV_Klass.Nimetus='arvuti' AND Maha=0", {}, {1}},
        {"model does not contain", {set("Edit33", 4, "Lat"), box("CheckBox1", G)}, {}, {}, {1, 3}},
        {"inventory number repeats",
         {box("CheckBox4", T), box("CheckBox1", G)},
         " PV_Vara.ID IN(SELECT A.ID FROM PV_Vara AS A, PV_Vara AS B WHERE A.Invent_nr=B.Invent_nr "
         "AND A.ID<>B.ID;)",
         "Inventari nr: kordub<br>",
         {1, 2}},
        // Asset 4 shares a serial number with asset 1 but is never listed itself.
        {"serial number repeats", {box("CheckBox5", T), box("CheckBox1", G)}, {}, {}, {1, 2, 3}},
        {"no parameter contains USB",
         {set("Edit1", 4, "USB"), box("CheckBox1", G)},
         " PV_Vara.ID IN (SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE NOT EXISTS (SELECT DISTINCT "
         "VaraID FROM PV_Vara_Omadus WHERE Vaartus LIKE '%USB%' AND "
         "PV_Vara_Omadus.VaraID=PV_Vara.ID);)",
         "Parameeter: USB<br>",
         {2, 3}},
        {"a parameter contains usb", {set("Edit13", 0, "usb"), box("CheckBox1", G)}, {}, {}, {1}},
        {"software count", {set("Edit27", 0, "1")}, " TarkvaraArv>1 AND Maha=0", {}, {1}},
        {"software count above minus one", {set("Edit27", 0, "-1")}, {}, {}, {1, 3}},
        {"software installed", {set("Edit24", 3, "Reader"), box("CheckBox1", G)}, {}, {}, {1, 2}},
        {"software not installed", {set("Edit38", 7, "Reader"), box("CheckBox1", G)}, {}, {}, {3}},
        // Some maintenance row after the date, and none without a start date.
        {"maintenance start",
         {day("DateTimePicker16", 0, QDate(2011, 12, 31)), box("CheckBox1", G)},
         " PV_Vara.ID IN(" + kMaintStart + ">20111231;) AND PV_Vara.ID NOT IN(" + kMaintStart +
             "=0 AND PV_Hooldus.VaraID IS NOT NULL;)",
         "Hooldus, alates>31.12.2011<br>",
         {1}},
        {"maintenance type", {set("Edit7", 3, "remont"), box("CheckBox1", G)}, {}, {}, {1}},
        {"maintenance performer", {set("Edit8", 0, "TARK"), box("CheckBox1", G)}, {}, {}, {1}},
        {"regular maintenance",
         {box("CheckBox2", T), box("CheckBox1", G)},
         " PV_Vara.ID IN(SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE "
         "PV_Hooldus.Korraline=1;)",
         "Hooldus, korraline: jah<br>",
         {2}},
        {"irregular maintenance", {box("CheckBox2", U), box("CheckBox1", G)}, {}, {}, {1, 2}},
        {"latest location begins with",
         {set("Edit37", 1, "Tallinn")},
         " PV_Asukoht.Asukoht LIKE 'Tallinn%' AND Maha=0",
         {},
         {1, 3}},
        {"latest user", {set("Edit36", 3, "Jüri Õunapuu")}, {}, {}, {1, 3}},
        {"department", {set("Edit6", 0, "IT")}, {}, {}, {1, 3}},
        {"movement after a date",
         {day("DateTimePicker5", 0, QDate(2013, 2, 10)), box("CheckBox1", G)},
         " PV_Vara.ID IN(SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE EXISTS (SELECT VaraID FROM "
         "PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup>20130210 AND "
         "PV_Kasutus.VaraID=PV_Vara.ID);)",
         "Liikumine, kuupäev>10.02.2013<br>",
         {1}},
        {"movement before a date",
         {day("DateTimePicker6", 3, QDate(2013, 1, 1)), box("CheckBox1", G)},
         {},
         {},
         {3}},
        {"movement basis", {set("Edit49", 3, "üleandmine"), box("CheckBox1", G)}, {}, {}, {1}},
        {"movement location", {set("Edit50", 1, "Tallinn"), box("CheckBox1", G)}, {}, {}, {1, 3}},
        {"movement user", {set("Edit48", 3, "jüri õunapuu"), box("CheckBox1", G)}, {}, {}, {1, 3}},
        {"no movement of the user", {set("Edit48", 7, "Jüri Õunapuu"), box("CheckBox1", G)}, {}, {}, {2}},
        {"more than one file",
         {set("txtLitsents", 0, "1"), box("CheckBox1", G)},
         " PV_Vara.ID IN(SELECT PV_Vara.ID FROM PV_Vara LEFT JOIN PV_Fail ON PV_Vara.ID = "
         "PV_Fail.VaraID GROUP BY PV_Vara.ID HAVING Count(PV_Fail.Nimi)>1;)",
         "Failide arv: >1<br>",
         {1}},
        {"no files", {set("Edit20", 2, "0"), box("CheckBox1", G)}, {}, {}, {2}},
        {"file name ends with", {set("Edit40", 2, ".pdf"), box("CheckBox1", G)}, {}, {}, {1, 3}},
        {"comment", {set("Edit17", 0, "ää")}, " Kommentaar LIKE '%ää%' AND Maha=0", {}, {1}},
        {"written off",
         {box("CheckBox1", T)},
         " Maha=1",
         "Maha kantud: jah<br>",
         {2}},
        {"write-off date", {day("DateTimePicker7", 2, QDate(2012, 11, 20)), box("CheckBox1", G)}, {}, {}, {2}},
        {"stocktakings", {set("Edit19", 0, "1")}, " Maha=0 AND InventuurArv>1", {}, {1}},
        {"latest stocktaking",
         {day("DateTimePicker1", 2, QDate(2012, 1, 15)), box("CheckBox1", G)},
         {},
         "Viimane inventuur=15.01.2012<br>",
         {2, 3}},
    };
    return all;
}

class AssetConditions : public ::testing::Test {
protected:
    AssetConditions() { palvik::test::fillAssetFixture(m_reg.db()); }

    std::vector<int> listed(const QString& fragment) {
        return palvik::test::listedIds(m_reg.db(), kTagVara, fragment);
    }

    palvik::test::TempRegister m_reg;
};

TEST_F(AssetConditions, EachRowGivesItsTextAndSelectsItsAssets) {
    const ConditionForm& form = assetConditionForm();
    for (const AssetCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const ConditionText t = buildCondition(form, valuesFor(form, c.settings), 1);
        if (!c.sql.isEmpty()) {
            EXPECT_EQ(t.sql, c.sql);
        }
        if (!c.description.isEmpty()) {
            EXPECT_EQ(t.description, c.description);
        }
        EXPECT_EQ(listed(t.sql), c.ids) << t.sql.toStdString();
        // The grid reads the values of the chosen IDs without the condition: the same rows.
        EXPECT_EQ(palvik::test::shownRows(m_reg.db(), kTagVara, t.sql),
                  palvik::test::queriedRows(m_reg.db(), kTagVara, t.sql));
    }
}

// The related-row tests give the rows of their sub-query: an asset without an ID is in none,
// whether the test is negated or not.
TEST_F(AssetConditions, AnAssetWithoutAnIdMeetsNoRelatedRowTest) {
    m_reg.db().execute("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                       "TarkvaraKomplektID, Maha) VALUES (NULL, 'Ilma', 2, 1, 1, 1, 0)");
    const ConditionForm& form = assetConditionForm();
    const struct {
        const char* name;
        std::vector<Setting> settings;
        std::vector<int> ids;
    } related[] = {
        {"no parameter contains USB", {set("Edit1", 4, "USB"), box("CheckBox1", G)}, {2, 3}},
        {"software not installed", {set("Edit38", 7, "Reader"), box("CheckBox1", G)}, {3}},
        {"no file named so", {set("Edit21", 7, "Arve.pdf"), box("CheckBox1", G)}, {2, 3}},
    };
    for (const auto& c : related) {
        SCOPED_TRACE(c.name);
        const QString sql = buildCondition(form, valuesFor(form, c.settings), 1).sql;
        EXPECT_EQ(listed(sql), c.ids) << sql.toStdString();
    }
    // Without a condition it is listed (its ID reads as 0).
    EXPECT_EQ(listed(" Tootja='Ilma'"), std::vector<int>{0});
}

TEST(AssetConditionForm, MoneyIsReadExactlyOrRefused) {
    const struct {
        const char* typed;
        const char* stored;
    } good[] = {{"12,5", "1250"}, {"0,29", "29"},     {"12,", "1200"},  {",5", "50"},
                {"007", "700"},   {"0", "0"},         {"1,2345", "123.45"}, {" 3,10 ", "310"},
                {"123456789012345", "12345678901234500"}};
    for (const auto& g : good)
        EXPECT_EQ(moneyCondition(QString::fromUtf8(g.typed)), QString::fromUtf8(g.stored)) << g.typed;
    for (const char* bad : {"12.5", "1,2,3", "abc", ",", "-5", "1e3", "12 500"})
        EXPECT_THROW(moneyCondition(QString::fromUtf8(bad)), palvik::db::ConversionError) << bad;

    // A money input that is not a number stops the whole rebuild: no partial condition.
    const ConditionForm& form = assetConditionForm();
    EXPECT_THROW(buildCondition(form, valuesFor(form, {set("Edit34", 0, "HP"), set("Edit44", 3, "12a")}), 1),
                 palvik::db::ConversionError);
    // A count that is not a whole number is ignored.
    EXPECT_EQ(buildCondition(form, valuesFor(form, {set("Edit26", 3, "1,5")}), 1).sql, " Maha=0");
}

TEST(AssetConditionForm, NineGroupsHoldTheSeventyFourRowsInOrder) {
    const ConditionForm& form = assetConditionForm();
    ASSERT_EQ(form.rows.size(), 74u);
    int rows = 0;
    for (const ConditionGroup& g : form.groups)
        rows += g.rowCount;
    EXPECT_EQ(rows, 74);
    EXPECT_EQ(form.groups.size(), 9u);
    // Spot checks of the order: first, last, and the rows other pages set by name.
    EXPECT_STREQ(form.rows[0].inputName, "Edit35");
    EXPECT_STREQ(form.rows[25].inputName, "Edit24");
    EXPECT_STREQ(form.rows[41].inputName, "Edit37");
    EXPECT_STREQ(form.rows[42].inputName, "Edit36");
    EXPECT_STREQ(form.rows[43].inputName, "Edit6");
    EXPECT_STREQ(form.rows[61].inputName, "CheckBox1");
    EXPECT_STREQ(form.rows[73].inputName, "DateTimePicker2");
}

} // namespace
