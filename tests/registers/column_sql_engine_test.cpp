// The list SQL runs unchanged through the engine on a small register and gives the values the
// list shows.
#include "column_catalogue.h"
#include "list_query.h"
#include "sql_dialect.h"
#include "asset_fixture.h"
#include "temp_register.h"

#include <gtest/gtest.h>

#include <span>

using namespace palvik::registers;

namespace {

struct CellCase {
    int format;
    int id;
    int column; // catalogue number
    QString shown;
};

class ColumnSqlEngine : public ::testing::Test {
protected:
    ColumnSqlEngine() { palvik::test::fillAssetFixture(m_reg.db()); }

    static std::vector<bool> visible(int tag) {
        return std::vector<bool>(catalogue(tag).size(), true);
    }

    palvik::db::ResultSet list(int tag, const std::vector<bool>& shown, int dateFormat = 1,
                               int kommPikk = 2, const QString& condition = QString()) {
        return m_reg.db().query(
            palvik::test::listQuery(tag, shown, dateFormat, kommPikk, condition).text());
    }

    // Cell of the row with `id`; `column` counts from 0 = ID.
    static QVariant cell(const palvik::db::ResultSet& rs, int id, int column) {
        for (const QVariantList& row : rs.rows)
            if (row[0].toInt() == id)
                return row[column];
        ADD_FAILURE() << "no row " << id;
        return {};
    }

    // Each cell as the list with every column shown gives it.
    void expectCells(int tag, int kommPikk, std::span<const CellCase> cases) {
        for (const CellCase& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1/%2/%3").arg(c.format).arg(c.id).arg(c.column).toStdString());
            const auto rs = list(tag, visible(tag), c.format, kommPikk);
            EXPECT_EQ(cell(rs, c.id, c.column).toString(), c.shown);
        }
    }

    palvik::test::TempRegister m_reg;
};

TEST_F(ColumnSqlEngine, EveryRegisterListRunsInEveryFormat) {
    const std::pair<int, int> listed[] = {{10, 3}, {12, 3}, {14, 2}, {16, 3},
                                          {18, 2}, {20, 2}, {22, 3}};
    for (const auto& [tag, rows] : listed) {
        for (int format : {1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(tag).arg(format).toStdString());
            const auto rs = list(tag, visible(tag), format, 7);
            EXPECT_EQ(static_cast<int>(rs.rows.size()), rows);
            EXPECT_EQ(rs.columns.size(), catalogue(tag).size() + 1);
        }
    }
}

// The log's time of day reads as hh:mm:ss with its leading zeros; its texts come back verbatim.
TEST_F(ColumnSqlEngine, LogCellsShowDayTimeAndTextAsWritten) {
    palvik::test::fillLogFixture(m_reg.db());
    const CellCase cases[] = {
        {1, 1, 1, QStringLiteral("05.01.2013")},
        {3, 4, 1, QStringLiteral("2014-03-01")},
        {1, 1, 2, QStringLiteral("09:05:03")},
        {1, 2, 2, QStringLiteral("23:59:59")},
        {1, 3, 2, QStringLiteral("00:00:00")},
        {1, 4, 2, QStringLiteral("12:00:00")},
        {1, 2, 4, QStringLiteral("palvik_kasutaja")},
        {1, 3, 6, QStringLiteral("Kasutaja")},
        {1, 2, 8, QStringLiteral("Asukoht kustutatud: 'O'Neili tn; & <Ladu>'")},
        {1, 3, 8, QStringLiteral("Kasutaja Jüri Õunapuu: Osakond 'IT-osakond' → 'Ladu'\nõäöüšž")},
    };
    expectCells(kTagLogi, 13, cases);
    ASSERT_EQ(list(kTagLogi, visible(kTagLogi)).rows.size(), 4u);
    EXPECT_EQ(cell(list(kTagLogi, visible(kTagLogi)), 1, 7).toInt(), 1);
}

TEST_F(ColumnSqlEngine, AssetCellsShowDatesMoneyAndSoftware) {
    const CellCase cases[] = {
        {1, 1, 16, QStringLiteral("01.02.2013")}, {2, 1, 16, QStringLiteral("01/02/2013")},
        {3, 1, 16, QStringLiteral("2013-02-01")}, {1, 2, 16, QString()},
        {3, 2, 21, QStringLiteral("2012-11-20")}, {2, 1, 28, QStringLiteral("05/01/2013")},
        {1, 1, 14, QStringLiteral("123,45")},     {1, 2, 14, QString()},
        {1, 3, 14, QStringLiteral("0,50")},       {1, 1, 7, QStringLiteral("Office, Reader OEM")},
        {1, 3, 7, QStringLiteral("Office OEM")},  {1, 3, 1, QStringLiteral("Grupeerimata")},
        {1, 1, 11, QStringLiteral("IT-osakond")}, {1, 1, 9, QStringLiteral("Tallinn > Peamaja")},
    };
    expectCells(kTagVara, 2, cases);
}

TEST_F(ColumnSqlEngine, MemoColumnsAreCutToTheKommPikkLength) {
    const std::pair<int, int> cuts[] = {{1, 10}, {0, 25}, {7, 250}, {13, 32000}};
    for (const auto& [setting, length] : cuts) {
        SCOPED_TRACE(setting);
        const QString shown = cell(list(kTagVara, visible(kTagVara), 1, setting), 1, 26).toString();
        EXPECT_EQ(shown, QString(length, QChar(u'ä')));
        // The stocktaking notes are never cut.
        const auto inv = list(kTagInventuur, visible(kTagInventuur), 1, setting);
        EXPECT_EQ(cell(inv, 1, 5).toString().size(), palvik::test::stocktakingNoteLength(m_reg.db()));
    }
}

TEST_F(ColumnSqlEngine, SoftwareUsageCountsSkipWrittenOffAssets) {
    // Expr1..Expr4: non-OEM, OEM, all, licences left (0 for unlimited).
    const int expected[][4] = {{1, 1, 2, 9}, {0, 1, 1, 0}, {0, 0, 0, 5}};
    const auto rs = list(kTagTarkvara, visible(kTagTarkvara));
    for (int id = 1; id <= 3; ++id)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(cell(rs, id, 5 + k).toLongLong(), expected[id - 1][k])
                << id << " Expr" << k + 1;
}

TEST_F(ColumnSqlEngine, StocktakingTotalsAlsoWithColumnsHidden) {
    const int expected[][3] = {{2, 1, 3}, {0, 0, 0}, {0, 1, 1}};
    const auto all = list(kTagInventuur, visible(kTagInventuur));
    for (int id = 1; id <= 3; ++id)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cell(all, id, 6 + k).toLongLong(), expected[id - 1][k]) << id << " " << k;

    // Only "Kokku" visible: it is then the first column after the ID.
    std::vector<bool> onlyTotal(8, false);
    onlyTotal[7] = true;
    const auto total = list(kTagInventuur, onlyTotal);
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(cell(total, id, 1).toLongLong(), expected[id - 1][2]) << id;
}

TEST_F(ColumnSqlEngine, ClassesReadThroughTheOverrideAlsoWithOmadusiHidden) {
    const auto all = list(kTagKlass, visible(kTagKlass));
    EXPECT_EQ(cell(all, 1, 4).toLongLong(), 0);
    EXPECT_EQ(cell(all, 2, 4).toLongLong(), 2);
    const auto nameOnly = list(kTagKlass, {true, false, false, false});
    ASSERT_EQ(nameOnly.rows.size(), 2u);
    EXPECT_EQ(nameOnly.columns.size(), 2);
    EXPECT_EQ(cell(nameOnly, 2, 1).toString(), QStringLiteral("Arvuti"));
    // A condition on a class follows HAVING.
    EXPECT_EQ(list(kTagKlass, visible(kTagKlass), 1, 2, QStringLiteral(" Nimetus LIKE '%arv%'"))
                  .rows.size(),
              1u);
}

TEST_F(ColumnSqlEngine, HidingClassLeavesTheListedAssetsUnchanged) {
    std::vector<bool> noClass = visible(kTagVara);
    noClass[0] = false;
    std::vector<int> withClass, without;
    for (const auto& row : list(kTagVara, visible(kTagVara)).rows)
        withClass.push_back(row[0].toInt());
    for (const auto& row : list(kTagVara, noClass).rows)
        without.push_back(row[0].toInt());
    EXPECT_EQ(withClass, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(without, withClass);
}

} // namespace
