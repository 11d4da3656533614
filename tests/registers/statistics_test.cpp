/*
 * Checks the grouping and counting behind the statistics without a window. The Statistics fixture
 * runs the whole path on a real register: assets are inserted, the asset list's ID query limits
 * which ones count, and stats::build() returns a table with subtotals and a grand total. The
 * remaining tests take single steps of that path with fixed input: turning list positions into
 * level codes, writing the query text, walking over grouped rows and choosing the chart's bars.
 * Level codes are numbers, such as 1 for the class and 2 for the maker, and their order in the
 * vector is the order of the levels.
 */
#include "column_catalogue.h"
#include "list_query.h"
#include "sql_dialect.h"
#include "statistics.h"
#include "temp_register.h"

#include <gtest/gtest.h>

using namespace palvik;
namespace stats = registers::stats;
using Rows = std::vector<QStringList>;

namespace {

// Plain text order that ignores the level number. It tells an empty text from a blank, so where
// the walk tests find the two merged, the merging is done by walk() itself.
int byText(int, const QString& a, const QString& b) {
    return QString::compare(a, b);
}

// Subtotals and the grand total are rows like the others here, so the expected lists contain them
// as well.
Rows rows(const stats::Table& t) {
    Rows out;
    for (int r = 0; r < t.rowCount(); ++r)
        out.push_back(t.row(r));
    return out;
}

// A register with the classes Arvuti (2) and Printer (3) and assets added one by one.
class Statistics : public ::testing::Test {
protected:
    Statistics() {
        // The statistics query uses inner joins to class, location, user and department, so an
        // asset pointing at a row that is not there would drop out of the counts. The classes and
        // the software set are added here; location 1 and user 1 have to come with the temporary
        // register.
        db().execute(
            "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)");
        db().execute(
            "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Printer', 0, 1)");
        db().execute("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
    }
    db::Database& db() { return m_reg.db(); }
    // maker and model: nullptr stores Null.
    void asset(int klass, const char* tootja, const char* mudel = "M", qint64 ost = 0,
               int maha = 0) {
        // Null has to go in without quotes, or it would be stored as the text "Null" and form a
        // group of its own.
        const auto text = [](const char* t) {
            return t ? db::quoted(QString::fromUtf8(t)) : QStringLiteral("Null");
        };
        db().execute(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, "
                                    "KasutajaID, TarkvaraKomplektID, Maha, Kuup_ost) "
                                    "VALUES (%1, %2, %3, %4, 1, 1, 1, %5, %6)")
                         .arg(++m_id)
                         .arg(text(tootja), text(mudel))
                         .arg(klass)
                         .arg(maha)
                         .arg(ost));
    }
    // The asset list's ID query with its default condition, as the list page builds it.
    static QString idQuery() {
        registers::ListQuery q;
        q.tag = registers::kTagVara;
        q.parWhere1 = registers::queryHead(registers::kTagVara, {}, 1, 2).joins;
        // This condition keeps assets with Maha=1 out of the counts; the grouping itself does not
        // filter them.
        q.parWhere2 = QStringLiteral(" Maha=0");
        return q.idQuery();
    }
    // The date format is 1 for 15.03.2012, 2 for 15/03/2012 and 3 for 2012-03-15.
    stats::Table table(const std::vector<int>& codes, int dateFormat = 1) {
        return stats::build(db(), codes, dateFormat, idQuery());
    }

    test::TempRegister m_reg;
    int m_id = 0;
};

} // namespace

TEST_F(Statistics, ClassAndMakerWithSubtotalsAndOneLevel) {
    // Added out of order, and a written-off asset that the list leaves out.
    asset(3, "HP");
    asset(2, "HP");
    asset(3, "Canon", "M", 0, 1);
    asset(2, "Dell");
    asset(2, "HP");
    const stats::Table two = table({1, 2});
    EXPECT_EQ(two.titles, QStringList({"Klass", "Tootja", "Kokku"}));
    EXPECT_EQ(rows(two), Rows({{"Arvuti", "Dell", "1"},
                               {"", "HP", "2"},
                               {"Arvuti kokku", "", "3"},
                               {"Printer", "HP", "1"},
                               {"Printer kokku", "", "1"},
                               {"Kõik kokku", "", "4"}}));
    // Kinds are indexed like the rows: row 2 is "Arvuti kokku" and row 5 the grand total. They
    // mark the sums without relying on the text of the label.
    EXPECT_EQ(two.kinds[2], stats::RowKind::Subtotal);
    EXPECT_EQ(two.kinds[5], stats::RowKind::Total);

    // With one level a subtotal would just repeat its row, so the grand total follows the groups
    // directly. firstLevel holds the same groups without the total, which is what the chart draws.
    const stats::Table one = table({1});
    EXPECT_EQ(rows(one), Rows({{"Arvuti", "3"}, {"Printer", "1"}, {"Kõik kokku", "4"}}));
    EXPECT_EQ(one.firstLevel,
              (std::vector<std::pair<QString, qint64>>{{"Arvuti", 3}, {"Printer", 1}}));

    // Five levels run on the engine and count every listed asset once.
    const stats::Table five = table({1, 2, 3, 5, 6});
    EXPECT_EQ(five.titles.size(), 6);
    EXPECT_EQ(rows(five).back(), QStringList({"Kõik kokku", "", "", "", "", "4"}));
}

TEST_F(Statistics, EmptyMakerIsAGroupOfItsOwn) {
    // A blank, an empty and a missing maker are one blank group with its own subtotal; its
    // count is not carried into the next maker's.
    asset(2, " ");
    asset(3, nullptr);
    asset(2, "HP");
    asset(2, "");
    const stats::Table t = table({2, 1});
    // The blank and the empty maker in Arvuti make 2 and the missing one in Printer makes 1,
    // together 3. The label "  kokku" has two blanks: one is the group's name and the other stands
    // before the word.
    EXPECT_EQ(rows(t), Rows({{" ", "Arvuti", "2"},
                             {"", "Printer", "1"},
                             {"  kokku", "", "3"},
                             {"HP", "Arvuti", "1"},
                             {"HP kokku", "", "1"},
                             {"Kõik kokku", "", "4"}}));
    EXPECT_EQ(t.firstLevel, (std::vector<std::pair<QString, qint64>>{{" ", 3}, {"HP", 1}}));
}

TEST_F(Statistics, TextGroupsInEstonianOrderWithCaseIgnored) {
    for (const char* maker : {"Zeta", "Õun", "Toshiba", "Šveits", "Wang", "Sony", "Žiguli"})
        asset(2, maker);
    QStringList makers;
    for (const QStringList& r : rows(table({2})))
        makers << r[0];
    // In the Estonian alphabet Z and Ž come after Š and before T, and Õ after W. An order by
    // character codes would put Zeta behind Wang. The grand total's label is collected too, as it
    // also stands in the first column.
    EXPECT_EQ(makers, QStringList({"Sony", "Šveits", "Zeta", "Žiguli", "Toshiba", "Wang", "Õun",
                                   "Kõik kokku"}));

    // A joined text has no column collation: "hp X" and "HP X" are still one group, and the
    // class level under it is not split.
    asset(2, "hp", "X");
    asset(3, "HP", "X");
    asset(2, "HP", "X");
    const stats::Table joined = table({4, 1});
    ASSERT_GE(joined.rowCount(), 3);
    // Compared in upper case because either spelling, "hp X" or "HP X", may stand for the merged
    // group. The count of 2 is one "hp X" and one "HP X" in Arvuti.
    const auto row = [&joined](int i) { return joined.row(i).join('|').toUpper(); };
    EXPECT_EQ(row(0), "HP X|ARVUTI|2");
    EXPECT_EQ(row(1), "|PRINTER|1");
    EXPECT_EQ(row(2), "HP X KOKKU||3");
}

TEST_F(Statistics, DatesAndYearsWithABlankForNoDate) {
    asset(2, "HP", "M", 20130201);
    asset(2, "HP", "M", 20120315);
    asset(3, "HP", "M", 0);
    asset(2, "HP", "M", 20120315);
    // Chronological, not in the order of the date's text.
    EXPECT_EQ(rows(table({9})),
              Rows({{" ", "1"}, {"15.03.2012", "2"}, {"01.02.2013", "1"}, {"Kõik kokku", "4"}}));
    // Row 0 is the group without a date, so row 1 is the earliest date, 20120315, and row 2 is
    // 20130201. As text, "01.02.2013" would come before "15.03.2012".
    EXPECT_EQ(table({9}, 3).cell(1, 0), "2012-03-15");
    EXPECT_EQ(table({9}, 2).cell(2, 0), "01/02/2013");
    EXPECT_EQ(rows(table({10})),
              Rows({{" ", "1"}, {"2012", "2"}, {"2013", "1"}, {"Kõik kokku", "4"}}));
    // A missing date makes a first level like any other, with its own subtotal, and comes before
    // the years.
    EXPECT_EQ(rows(table({10, 1})), Rows({{" ", "Printer", "1"},
                                          {"  kokku", "", "1"},
                                          {"2012", "Arvuti", "2"},
                                          {"2012 kokku", "", "2"},
                                          {"2013", "Arvuti", "1"},
                                          {"2013 kokku", "", "1"},
                                          {"Kõik kokku", "", "4"}}));
}

TEST_F(Statistics, MakerAndModelWithAMissingMaker) {
    // Jet's "&" reads Null as an empty text: the model alone is the group.
    asset(2, nullptr, "ProBook");
    asset(2, "HP", "ProBook");
    // Joining with a blank between the parts would give " ProBook" for the missing maker. The
    // group is expected without the leading blank and sorted under P, after "HP ProBook".
    EXPECT_EQ(rows(table({4})), Rows({{"HP ProBook", "1"}, {"ProBook", "1"}, {"Kõik kokku", "2"}}));
}

TEST(StatisticsWalk, InnerLevelsAndSubtotalsOfEveryLevel) {
    // Levels from the third on are written on every row; a change of B closes B's group only.
    const std::vector<stats::GroupedRow> grouped = {
        {{"a", "x", "p"}, 1}, {{"a", "x", "q"}, 2}, {{"a", "y", "p"}, 3}, {{"b", "y", "p"}, 4}};
    // An inner group is closed before the outer one: "y kokku" (3) comes before "a kokku" (1 + 2 +
    // 3 = 6). When A changes to b, y is written again although the row before it also had y,
    // because it now starts a new group under b.
    const stats::Table t = stats::walk({"A", "B", "C"}, grouped, byText);
    EXPECT_EQ(rows(t), Rows({{"a", "x", "p", "1"},
                             {"", "", "q", "2"},
                             {"", "x kokku", "", "3"},
                             {"", "y", "p", "3"},
                             {"", "y kokku", "", "3"},
                             {"a kokku", "", "", "6"},
                             {"b", "y", "p", "4"},
                             {"", "y kokku", "", "4"},
                             {"b kokku", "", "", "4"},
                             {"Kõik kokku", "", "", "10"}}));
    // No rows: the grand total alone.
    EXPECT_EQ(rows(stats::walk({"A", "B"}, {}, byText)), Rows({{"Kõik kokku", "", "0"}}));
}

TEST(StatisticsWalk, RowsOutOfOrderAreGroupedFirst) {
    // As an engine orders a missing, an empty and a blank maker: apart, each with its classes.
    const std::vector<stats::GroupedRow> grouped = {{{"", "Printer"}, 1},
                                                    {{"", "Arvuti"}, 2},
                                                    {{" ", "Arvuti"}, 3},
                                                    {{" ", "Monitor"}, 4},
                                                    {{"HP", "Arvuti"}, 5}};
    // The empty and the blank maker become one group shown as a blank, and its classes are sorted
    // again: Arvuti 2 + 3 = 5, Monitor 4, Printer 1, subtotal 10. Adding up neighbouring rows
    // alone would give Arvuti twice under the blank maker.
    EXPECT_EQ(rows(stats::walk({"Tootja", "Klass"}, grouped, byText)),
              Rows({{" ", "Arvuti", "5"},
                    {"", "Monitor", "4"},
                    {"", "Printer", "1"},
                    {"  kokku", "", "10"},
                    {"HP", "Arvuti", "5"},
                    {"HP kokku", "", "5"},
                    {"Kõik kokku", "", "15"}}));
}

TEST(StatisticsLists, LevelsFromTheListPositions) {
    // The first list has no "-", so its code is the position plus one: 0 gives 1 and 20 gives 21.
    // In the later lists the position is the code itself and 0 ends the levels, so {3, 0, 5, 5, 5}
    // gives just the code 4.
    const struct {
        stats::Positions saved;
        std::vector<int> codes;
        stats::Positions restored;
    } cases[] = {
        {{0, 2, 0, 0, 0}, {1, 2}, {0, 2, 0, 0, 0}}, // the defaults: Klass, Tootja
        {{3, 0, 5, 5, 5}, {4}, {3, 0, 0, 0, 0}},    // gr2 "-": one level
        {{20, 21, 1, 2, 3}, {21, 21, 1, 2, 3}, {20, 21, 1, 2, 3}},
        {{0, 2, 0, 4, 7}, {1, 2}, {0, 2, 0, 0, 0}},   // counted up to the first "-"
        {{-1, 99, 0, 0, 0}, {1, 2}, {0, 2, 0, 0, 0}}, // out of range: the defaults
    };
    for (const auto& c : cases) {
        // Codes are taken from the normalised positions, not from the saved ones, which may be out
        // of range or hold choices left behind a "-".
        EXPECT_EQ(stats::levelCodes(c.restored), c.codes) << c.saved[0] << "," << c.saved[1];
        EXPECT_EQ(stats::normalised(c.saved), c.restored) << c.saved[0] << "," << c.saved[1];
    }
    EXPECT_EQ(stats::groupingCaptions().size(), 21);
    // The captions count from 0 and the codes from 1, so this is the caption of code 16.
    EXPECT_EQ(stats::groupingCaptions()[15], "Mahakandmise põhjus");
}

TEST(StatisticsQuery, TextOfTheGroupedCount) {
    // The whole text is compared because the levels show up in three places that must agree: the
    // selected columns A and B, GROUP BY and ORDER BY. The ID query goes into IN() as passed, its
    // closing semicolon included. In the second query below, Coalesce gives a missing date the
    // value 0, so it is ordered together with the dates stored as 0.
    EXPECT_EQ(stats::statisticsQuery({1, 2}, 1, "SELECT PV_Vara.ID FROM PV_Vara WHERE Maha=0;"),
              "SELECT PV_Klass.Nimetus AS A, PV_Vara.Tootja AS B, count(PV_Vara.ID) AS Kokku "
              "FROM PV_Klass INNER JOIN (PV_Asukoht INNER JOIN (PV_Osakond INNER JOIN (PV_Kasutaja "
              "INNER JOIN PV_Vara ON PV_Kasutaja.ID = PV_Vara.KasutajaID) ON PV_Osakond.ID = "
              "PV_Kasutaja.OsakondID) ON PV_Asukoht.ID = PV_Vara.AsukohtID) ON PV_Klass.ID = "
              "PV_Vara.KlassID WHERE PV_Vara.ID IN(SELECT PV_Vara.ID FROM PV_Vara WHERE Maha=0;) "
              "GROUP BY PV_Klass.Nimetus, PV_Vara.Tootja "
              "ORDER BY PV_Klass.Nimetus, PV_Vara.Tootja;");
    // A joined text has no column collation; dates follow the stored date.
    EXPECT_TRUE(stats::statisticsQuery({4, 9}, 1, "SELECT 1;")
                    .endsWith(" ORDER BY (PV_Vara.Tootja & ' ' & PV_Vara.Mudel) COLLATE ET, "
                              "Coalesce(Min(PV_Vara.Kuup_ost),0);"));
    // Dates are stored as yyyymmdd, and Mid counts from 1: position 7 is the day, 5 the month and
    // 1 the year. With format 2, 20130201 becomes 01/02/2013. A stored 0 becomes a blank instead
    // of a date made of zeros, and code 20 takes just the four digits of the year.
    const struct {
        int code, format;
        const char* expression;
    } cases[] = {
        {4, 1, "(PV_Vara.Tootja & ' ' & PV_Vara.Mudel)"},
        {11, 2,
         "iif(PV_Vara.Kuup_garantii=0,' ',(Mid(PV_Vara.Kuup_garantii,7,2) & \"/\" & "
         "Mid(PV_Vara.Kuup_garantii,5,2) & \"/\" & Mid(PV_Vara.Kuup_garantii,1,4)))"},
        {14, 3,
         "iif(PV_Vara.Kuup_maha=0,' ',(Mid(PV_Vara.Kuup_maha,1,4) & \"-\" & "
         "Mid(PV_Vara.Kuup_maha,5,2) & \"-\" & Mid(PV_Vara.Kuup_maha,7,2)))"},
        {19, 1,
         "iif(PV_Vara.Kuup_havit=0,' ',(Mid(PV_Vara.Kuup_havit,7,2) & \".\" & "
         "Mid(PV_Vara.Kuup_havit,5,2) & \".\" & Mid(PV_Vara.Kuup_havit,1,4)))"},
        {20, 1, "iif(PV_Vara.Kuup_havit=0,' ',(Mid(PV_Vara.Kuup_havit,1,4)))"},
        {18, 1, "PV_Vara.Havit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stats::groupingExpression(c.code, c.format), c.expression) << c.code;
}

TEST(StatisticsChartBars, LargestGroupsAndTheRest) {
    stats::Table t;
    t.firstLevel = {{"a", 5}, {"b", 1}, {"c", 7}, {"d", 1}, {"e", 3}, {"f", 2}};
    using Bars = std::vector<std::pair<QString, qint64>>;
    // Six groups fit into six bars, so there is no bar for the rest and the list comes back
    // unchanged.
    EXPECT_EQ(stats::chartBars(t, 6), t.firstLevel);
    // One of the four bars is needed for the rest, so the three largest groups stay: 7, 5 and 3,
    // in the table's order and not by size. The others add up to 1 + 1 + 2 = 4, so the bars still
    // sum to the total of 19.
    EXPECT_EQ(stats::chartBars(t, 4), (Bars{{"a", 5}, {"c", 7}, {"e", 3}, {"muud", 4}}));
}
