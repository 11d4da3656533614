// The list SQL and the asset condition sub-queries run unchanged through the engine on a small
// register and give the values the list shows.
#include "column_catalogue.h"
#include "sql_dialect.h"
#include "temp_register.h"

#include <gtest/gtest.h>

using namespace palvik::registers;
using palvik::db::quoted;

namespace {

// Assets 1 to 3 are listed; asset 4 refers to a class that does not exist.
const char* const kFixture[] = {
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'Protsessor')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 2, 'Liides')",
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT-osakond')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (2, 'Jüri Õunapuu', '37605030299', 2, 'IT-juht', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tallinn', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'Tallinn > Peamaja', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (1, 'Office', 10, ' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (2, 'Reader', -1, ' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (3, 'Visio', 5, ' ', 1)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', '')",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (2, '<1><2>O', "
    "'Office, Reader OEM')",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (3, '<1>O', 'Office OEM')",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 2, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 2, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (3, 1, 1)",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 1, 'Protsessor', 'i5')",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 2, 'Liides', 'USB 3.0')",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (2, 1, 'Liides', 'PS/2')",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (1, 1, 20120101, 0, 20120110, 'Remont', 'Ei käivitu', 'Uus toiteplokk', "
    "'Arvutitark OÜ', 0)",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (2, 1, 20120601, 0, 0, 'Hooldus', ' ', ' ', ' ', 1)",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (2, 2, 0, 0, 0, 'Puhastus', ' ', ' ', ' ', 0)",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (1, 1, 2, 1, 20130201, 'Ostuarve')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (1, 2, 3, 2, 20130215, 'Üleandmine')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (2, 1, 1, 1, 0, 'Ostuarve')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (3, 1, 2, 2, 20121231, 'ostuarve')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 1, 'Arve.pdf')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 2, 'Foto.JPG')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (3, 1, 'arve_2012.PDF')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (1, 'Aastainventuur 2012', 20120115, 20120120, 'Mari Mägi', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (2, 'Tühi', 20130101, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (3, 'Kontroll', 20130105, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 2, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 3, 0)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (3, 1, 0)",
};

const char* const kAssetColumns =
    "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Kuup_ost, "
    "Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Havit, AsukohtID, KasutajaID, "
    "TarkvaraKomplektID, TarkvaraArv, Kommentaar, InventuurArv, Kuup_Inventuur) VALUES ";

const char* const kAssets[] = {
    "(1, 'HP', 'EliteBook', 'INV-1', 'S1', 2, 20130201, 20160201, 12345, 0, 0, 0, 3, 2, 2, 2, "
    "' ', 2, 20130105)",
    "(2, 'Dell', 'Latitude', 'INV-1', 'S2', 2, 0, 0, 0, 1, 20121120, 0, 1, 1, 2, 2, ' ', 1, "
    "20120115)",
    "(3, 'APC', 'Smart-UPS', 'INV-3', 'S2', 1, 20121231, 0, 50, 0, 0, 0, 2, 2, 3, 1, ' ', 1, "
    "20120115)",
    "(4, 'HP', 'Orb', 'INV-4', 'S1', 99, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, ' ', 0, 0)",
};

// Text comparison list of the condition forms: index 0..7 and the SQL after the tested field.
QString textComparison(int index, const QString& v) {
    static const char* const lead[] = {" LIKE ",     " LIKE ",     " LIKE ",     "=",
                                       " NOT LIKE ", " NOT LIKE ", " NOT LIKE ", "<>"};
    const int base = index % 4;
    const QString pattern = base == 0   ? u'%' + v + u'%'
                            : base == 1 ? v + u'%'
                            : base == 2 ? u'%' + v
                                        : v;
    return QLatin1String(lead[index]) + quoted(pattern);
}

// A related-table condition: some related row matches, or with a negated comparison none does.
QString relatedRow(const char* head, const char* tail, int index, const QString& v) {
    return QStringLiteral(" PV_Vara.ID IN (SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE") +
           (index >= 4 ? QStringLiteral(" NOT") : QString()) + QStringLiteral(" EXISTS ") +
           QLatin1String(head) + textComparison(index >= 4 ? index - 4 : index, v) + u' ' +
           QLatin1String(tail) + u')';
}

class ColumnSqlEngine : public ::testing::Test {
protected:
    ColumnSqlEngine() {
        palvik::db::Transaction tx(m_reg.db());
        for (const char* sql : kFixture)
            m_reg.db().execute(QString::fromUtf8(sql));
        for (const char* values : kAssets)
            m_reg.db().execute(QLatin1String(kAssetColumns) + QLatin1String(values));
        // Long texts: the memo cut counts characters, not bytes.
        m_reg.db().execute(QStringLiteral("UPDATE PV_Vara SET Kommentaar=%1 WHERE ID=1")
                               .arg(quoted(QString(40000, QChar(u'ä')))));
        m_reg.db().execute(QStringLiteral("UPDATE PV_Inventuur SET Markmed=%1 WHERE ID=1")
                               .arg(quoted(QString(300, QChar(u'm')))));
        tx.commit();
    }

    static std::vector<bool> visible(int tag) {
        return std::vector<bool>(catalogue(tag).size(), true);
    }

    // The list query as the list page builds it, ordered by ID.
    palvik::db::ResultSet list(int tag, const std::vector<bool>& shown, int dateFormat = 1,
                               int kommPikk = 2, const QString& condition = QString()) {
        const QueryHead head = queryHead(tag, shown, dateFormat, kommPikk);
        QString sql = head.selectFrom;
        if (!head.joins.isEmpty() || !condition.isEmpty())
            sql += tag == kTagKlass ? QStringLiteral(" HAVING") : QStringLiteral(" WHERE");
        sql += head.joins;
        if (!head.joins.isEmpty() && !condition.isEmpty())
            sql += QStringLiteral(" AND");
        sql += condition + QStringLiteral(" ORDER BY ") + mainTable(tag) + QStringLiteral(".ID;");
        return m_reg.db().query(sql);
    }

    std::vector<int> assetIds(const QString& condition) {
        std::vector<int> ids;
        for (const QVariantList& row : list(kTagVara, visible(kTagVara), 1, 2, condition).rows)
            ids.push_back(row[0].toInt());
        return ids;
    }

    // Cell of the row with `id`; `column` counts from 0 = ID.
    static QVariant cell(const palvik::db::ResultSet& rs, int id, int column) {
        for (const QVariantList& row : rs.rows)
            if (row[0].toInt() == id)
                return row[column];
        ADD_FAILURE() << "no row " << id;
        return {};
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

TEST_F(ColumnSqlEngine, AssetCellsShowDatesMoneyAndSoftware) {
    struct Case {
        int format;
        int id;
        int column; // catalogue number
        QString shown;
    };
    const Case cases[] = {
        {1, 1, 16, QStringLiteral("01.02.2013")}, {2, 1, 16, QStringLiteral("01/02/2013")},
        {3, 1, 16, QStringLiteral("2013-02-01")}, {1, 2, 16, QString()},
        {3, 2, 21, QStringLiteral("2012-11-20")}, {2, 1, 28, QStringLiteral("05/01/2013")},
        {1, 1, 14, QStringLiteral("123,45")},     {1, 2, 14, QString()},
        {1, 3, 14, QStringLiteral("0,50")},       {1, 1, 7, QStringLiteral("Office, Reader OEM")},
        {1, 3, 7, QStringLiteral("Office OEM")},  {1, 3, 1, QStringLiteral("Grupeerimata")},
        {1, 1, 11, QStringLiteral("IT-osakond")}, {1, 1, 9, QStringLiteral("Tallinn > Peamaja")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1/%2/%3").arg(c.format).arg(c.id).arg(c.column).toStdString());
        const auto rs = list(kTagVara, visible(kTagVara), c.format, 2);
        EXPECT_EQ(cell(rs, c.id, c.column).toString(), c.shown);
    }
}

TEST_F(ColumnSqlEngine, MemoColumnsAreCutToTheKommPikkLength) {
    const std::pair<int, int> cuts[] = {{1, 10}, {0, 25}, {7, 250}, {13, 32000}};
    for (const auto& [setting, length] : cuts) {
        SCOPED_TRACE(setting);
        const QString shown = cell(list(kTagVara, visible(kTagVara), 1, setting), 1, 26).toString();
        EXPECT_EQ(shown, QString(length, QChar(u'ä')));
        // The stocktaking notes are never cut.
        const auto inv = list(kTagInventuur, visible(kTagInventuur), 1, setting);
        EXPECT_EQ(cell(inv, 1, 5).toString().size(), 300);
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

TEST_F(ColumnSqlEngine, AssetConditionSubQueriesSelectTheDocumentedAssets) {
    using Ids = std::vector<int>;
    const char* const params = "(SELECT DISTINCT VaraID FROM PV_Vara_Omadus WHERE Vaartus";
    const char* const paramsTail = "AND PV_Vara_Omadus.VaraID=PV_Vara.ID);";
    const char* const software = "(SELECT PV_Vara_Tarkvara.VaraID FROM PV_Tarkvara, "
                                 "PV_Vara_Tarkvara WHERE PV_Tarkvara.Nimi";
    const char* const softwareTail = "AND PV_Vara_Tarkvara.VaraID=PV_Vara.ID AND "
                                     "PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID);";
    const char* const maintTail = "AND PV_Hooldus.VaraID=PV_Vara.ID);";
    const char* const moveTail = "AND PV_Kasutus.VaraID=PV_Vara.ID);";
    const char* const moveLocation = "(SELECT PV_Kasutus.VaraID FROM PV_Asukoht, PV_Kasutus WHERE "
                                     "PV_Asukoht.Asukoht";
    const char* const moveLocationTail = "AND PV_Kasutus.VaraID=PV_Vara.ID AND "
                                         "PV_Kasutus.AsukohtID=PV_Asukoht.ID);";
    const char* const moveUser = "(SELECT PV_Kasutus.VaraID FROM PV_Kasutaja, PV_Kasutus WHERE "
                                 "PV_Kasutaja.Kasutaja_Nimi";
    const char* const moveUserTail = "AND PV_Kasutus.VaraID=PV_Vara.ID AND "
                                     "PV_Kasutus.KasutajaID=PV_Kasutaja.ID);";
    const QString maintDate =
        QStringLiteral("SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE PV_Hooldus.Alates");
    const QString moveDate = QStringLiteral(
        " PV_Vara.ID IN(SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE EXISTS (SELECT VaraID FROM "
        "PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup%1 AND "
        "PV_Kasutus.VaraID=PV_Vara.ID);)");
    const QString fileCount = QStringLiteral(
        " PV_Vara.ID IN(SELECT PV_Vara.ID FROM PV_Vara LEFT JOIN PV_Fail ON PV_Vara.ID = "
        "PV_Fail.VaraID GROUP BY PV_Vara.ID HAVING Count(PV_Fail.Nimi)%1;)");

    struct Case {
        QString condition;
        Ids ids;
    };
    const Case cases[] = {
        {QStringLiteral(" Tootja LIKE '%hp%' AND Maha=0"), Ids{1}},
        {relatedRow(params, paramsTail, 0, QStringLiteral("usb")), Ids{1}},
        // None of the values contains USB, also no values at all.
        {relatedRow(params, paramsTail, 4, QStringLiteral("USB")), Ids{2, 3}},
        {relatedRow(software, softwareTail, 3, QStringLiteral("Reader")), Ids{1, 2}},
        {relatedRow(software, softwareTail, 7, QStringLiteral("Reader")), Ids{3}},
        {relatedRow("(SELECT ID FROM PV_Hooldus WHERE PV_Hooldus.Tyyp", maintTail, 3,
                    QStringLiteral("remont")),
         Ids{1}},
        {relatedRow("(SELECT ID FROM PV_Hooldus WHERE PV_Hooldus.Teostaja", maintTail, 0,
                    QStringLiteral("TARK")),
         Ids{1}},
        {relatedRow("(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Alus", moveTail, 3,
                    QStringLiteral("üleandmine")),
         Ids{1}},
        {relatedRow(moveLocation, moveLocationTail, 1, QStringLiteral("Tallinn")), Ids{1, 3}},
        {relatedRow(moveUser, moveUserTail, 3, QStringLiteral("jüri õunapuu")), Ids{1, 3}},
        {relatedRow(moveUser, moveUserTail, 7, QStringLiteral("Jüri Õunapuu")), Ids{2}},
        {relatedRow("(SELECT VaraID FROM PV_Fail WHERE PV_Fail.Nimi",
                    "AND PV_Fail.VaraID=PV_Vara.ID);", 2, QStringLiteral(".pdf")),
         Ids{1, 3}},
        // Some maintenance row after the date, and no maintenance row without a start date.
        {QStringLiteral(" PV_Vara.ID IN(") + maintDate +
             QStringLiteral(">20111231;) AND PV_Vara.ID NOT IN(") + maintDate +
             QStringLiteral("=0;)"),
         Ids{1}},
        {moveDate.arg(QStringLiteral(">20130210")), Ids{1}},
        {moveDate.arg(QStringLiteral("<20130101")), Ids{3}},
        {QStringLiteral(" PV_Vara.ID IN(SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE "
                        "PV_Hooldus.Korraline=1;)"),
         Ids{2}},
        {QStringLiteral(" PV_Vara.ID IN(SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE "
                        "PV_Hooldus.Korraline=0;)"),
         Ids{1, 2}},
        {fileCount.arg(QStringLiteral(">1")), Ids{1}},
        {fileCount.arg(QStringLiteral("=0")), Ids{2}},
        {QStringLiteral(" PV_Vara.ID IN(SELECT A.ID FROM PV_Vara AS A, PV_Vara AS B WHERE "
                        "A.Invent_nr=B.Invent_nr AND A.ID<>B.ID;)"),
         Ids{1, 2}},
        // Asset 4 shares a serial number with asset 1 but is never listed itself.
        {QStringLiteral(" PV_Vara.ID IN(SELECT A.ID FROM PV_Vara AS A, PV_Vara AS B WHERE "
                        "A.Seeria_nr=B.Seeria_nr AND A.ID<>B.ID;)"),
         Ids{1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition.toStdString());
        EXPECT_EQ(assetIds(c.condition), c.ids);
    }
}

} // namespace
