// Catalogue data, column expressions and query heads as text.
#include "column_catalogue.h"

#include <gtest/gtest.h>

using namespace palvik::registers;

namespace {

std::vector<bool> allVisible(int tag) {
    return std::vector<bool>(catalogueEntries(tag).size(), true);
}

} // namespace

TEST(ColumnCatalogue, RegistersHaveTheirWordMainTableAndEntryCount) {
    struct Case {
        int tag;
        const char* word;
        int entries;
    };
    const Case cases[] = {{10, "Vara", 28},    {12, "Asukoht", 2},  {14, "Klass", 4},
                          {16, "Tarkvara", 8}, {18, "Kasutaja", 5}, {20, "Osakond", 1},
                          {22, "Inventuur", 8}, {24, "Log", 8}};
    ASSERT_EQ(registerTags(), (std::vector<int>{10, 12, 14, 16, 18, 20, 22, 24}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(registerWord(c.tag), QLatin1String(c.word));
        EXPECT_EQ(mainTable(c.tag), QStringLiteral("PV_") + QLatin1String(c.word));
        const Catalogue cat = catalogue(c.tag);
        EXPECT_EQ(cat.size(), c.entries);
        EXPECT_EQ(cat.tables.size(), c.entries);
        EXPECT_EQ(cat.fields.size(), c.entries);
        EXPECT_EQ(cat.joins.size(), c.entries);
        // A join condition is given exactly for the entries outside the main table.
        for (int i = 0; i < cat.size(); ++i)
            EXPECT_EQ(cat.joins[i].isEmpty(), cat.tables[i] == mainTable(c.tag)) << i;
    }
    for (int tag : {0, 11, 25, 26, 91})
        EXPECT_FALSE(isRegisterTag(tag));
    EXPECT_EQ(catalogue(11).size(), 0);
    EXPECT_TRUE(mainTable(11).isEmpty());
}

// Catalogue numbers are stored in the user's settings: positions must not move.
TEST(ColumnCatalogue, EntriesKeepTheirCatalogueNumbers) {
    struct Case {
        int tag;
        int number;
        const char* caption;
        const char* table;
        const char* field;
        ColumnKind kind;
    };
    const Case cases[] = {
        {10, 1, "Klass", "PV_Klass", "Nimetus", ColumnKind::Text},
        {10, 7, "Tarkvara", "PV_TarkvaraKomplekt", "Pr", ColumnKind::Memo},
        {10, 13, "Müüja", "PV_Vara", "Muuja", ColumnKind::Text},
        {10, 14, "Soetusmaksumus", "PV_Vara", "Raha_soetus", ColumnKind::Money},
        {10, 19, "Nimi võrgus", "PV_Vara", "Nimi", ColumnKind::Text},
        {10, 20, "Maha kantud", "PV_Vara", "Maha", ColumnKind::Flag},
        {10, 26, "Märkmed", "PV_Vara", "Kommentaar", ColumnKind::Memo},
        {10, 28, "Viimane inventuur", "PV_Vara", "Kuup_Inventuur", ColumnKind::Date},
        {14, 4, "Omadusi", "PV_Klass", "Omadusi", ColumnKind::Computed},
        {16, 8, "M-OEM lit. jääk", "PV_Tarkvara", "Expr4", ColumnKind::Computed},
        {18, 3, "Osakond", "PV_Osakond", "Osakonna_nimi", ColumnKind::Text},
        {22, 3, "Lõppkuupäev", "PV_Inventuur", "KuupLopp", ColumnKind::Date},
        {22, 8, "Kokku", "PV_Inventuur", "ExprInv3", ColumnKind::Computed},
        {24, 1, "Kuupäev", "PV_Log", "Kuup", ColumnKind::Date},
        {24, 2, "Kell", "PV_Log", "Kell", ColumnKind::Text},
        {24, 6, "Kirje liik", "PV_Log", "Liik", ColumnKind::Text},
        {24, 8, "Tegevus", "PV_Log", "Tegevus", ColumnKind::Memo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.tag).arg(c.number).toStdString());
        const Catalogue cat = catalogue(c.tag);
        EXPECT_EQ(cat.captions[c.number - 1], QString::fromUtf8(c.caption));
        EXPECT_EQ(cat.tables[c.number - 1], QLatin1String(c.table));
        EXPECT_EQ(cat.fields[c.number - 1], QLatin1String(c.field));
        EXPECT_EQ(catalogueEntries(c.tag)[c.number - 1].kind, c.kind);
    }
}

TEST(ColumnCatalogue, FromListAndJoinsDoNotDependOnVisibility) {
    const QString assetFrom = QStringLiteral(
        " PV_Klass, PV_Vara, PV_TarkvaraKomplekt, PV_Asukoht, PV_Kasutaja, PV_Osakond");
    const QString assetJoins = QStringLiteral(
        " PV_Vara.KlassID=PV_Klass.ID AND PV_Vara.TarkvaraKomplektID=PV_TarkvaraKomplekt.ID AND "
        "PV_Vara.AsukohtID=PV_Asukoht.ID AND PV_Vara.KasutajaID=PV_Kasutaja.ID AND "
        "PV_Kasutaja.OsakondID=PV_Osakond.ID");
    const QString classFrom = QStringLiteral(
        " PV_Klass LEFT JOIN PV_Klass_Omadus ON PV_Klass.ID = PV_Klass_Omadus.KlassID GROUP BY "
        "PV_Klass.ID, PV_Klass.Nimetus, PV_Klass.Tarkvara, PV_Klass.Aktiivne");
    struct Case {
        int tag;
        QString from;
        QString joins;
    };
    const Case cases[] = {
        {10, assetFrom, assetJoins},
        {12, QStringLiteral(" PV_Asukoht"), QString()},
        {14, classFrom, QString()},
        {16, QStringLiteral(" PV_Tarkvara"), QString()},
        {18, QStringLiteral(" PV_Kasutaja, PV_Osakond"),
         QStringLiteral(" PV_Kasutaja.OsakondID=PV_Osakond.ID")},
        {20, QStringLiteral(" PV_Osakond"), QString()},
        {22, QStringLiteral(" PV_Inventuur"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const QString bare = QStringLiteral("SELECT ") + mainTable(c.tag) + QStringLiteral(".ID");
        const QueryHead none = queryHead(c.tag, {}, 1, 2);
        EXPECT_EQ(none.selectFrom, bare + QStringLiteral(" FROM") + c.from);
        EXPECT_EQ(none.joins, c.joins);
        const QueryHead all = queryHead(c.tag, allVisible(c.tag), 3, 13);
        EXPECT_TRUE(all.selectFrom.endsWith(QStringLiteral(" FROM") + c.from));
        EXPECT_EQ(all.joins, c.joins);
    }
}

TEST(ColumnCatalogue, SelectListHoldsTheVisibleColumnsInCatalogueOrder) {
    struct Case {
        int tag;
        std::vector<bool> visible;
        int dateFormat;
        int kommPikk;
        QString select;
    };
    const Case cases[] = {
        {18,
         {true, false, true},
         1,
         2,
         QStringLiteral(
             "SELECT PV_Kasutaja.ID, PV_Kasutaja.Kasutaja_Nimi, PV_Osakond.Osakonna_nimi "
             "FROM PV_Kasutaja, PV_Osakond")},
        {14,
         {true, true, true, true},
         1,
         2,
         QStringLiteral(
             "SELECT PV_Klass.ID, PV_Klass.Nimetus, PV_Klass.Tarkvara, PV_Klass.Aktiivne, "
             "Count(PV_Klass_Omadus.Jrk) AS Omadusi FROM PV_Klass LEFT JOIN "
             "PV_Klass_Omadus ON PV_Klass.ID = PV_Klass_Omadus.KlassID GROUP BY "
             "PV_Klass.ID, PV_Klass.Nimetus, PV_Klass.Tarkvara, PV_Klass.Aktiivne")},
        {16,
         {false, true, true},
         1,
         1,
         QStringLiteral("SELECT PV_Tarkvara.ID, PV_Tarkvara.Litsentse, "
                        "Mid(PV_Tarkvara.Kommentaar,1,10) AS Kommentaar FROM PV_Tarkvara")},
        {22,
         {false, true, false, false, true},
         2,
         1,
         QStringLiteral(
             "SELECT PV_Inventuur.ID, iif(PV_Inventuur.KuupAlgus=0,'',"
             "(Mid(PV_Inventuur.KuupAlgus,7,2) & \"/\" & Mid(PV_Inventuur.KuupAlgus,5,2) "
             "& \"/\" & Mid(PV_Inventuur.KuupAlgus,1,4))) AS KuupAlgus, "
             "PV_Inventuur.Markmed FROM PV_Inventuur")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(queryHead(c.tag, c.visible, c.dateFormat, c.kommPikk).selectFrom, c.select);
    }
}

TEST(ColumnCatalogue, ColumnExpressionOfEveryKind) {
    const QString install = QStringLiteral(
        "(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN PV_Vara_Tarkvara ON "
        "PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID "
        "AND ");
    const auto inv = [](int olemas) {
        const QString sub =
            QStringLiteral("(SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi "
                           "WHERE PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID GROUP BY "
                           "PV_Inventuur_Abi.Olemas HAVING PV_Inventuur_Abi.Olemas=%1)")
                .arg(olemas);
        return QStringLiteral("iif(") + sub + QStringLiteral(", ") + sub + QStringLiteral(", 0)");
    };
    struct Case {
        const char* field;
        const char* table;
        int dateFormat;
        int kommPikk;
        QString expected;
    };
    const Case cases[] = {
        {"Tootja", "PV_Vara", 1, 2, QStringLiteral("PV_Vara.Tootja")},
        {"Markmed", "PV_Inventuur", 1, 1, QStringLiteral("PV_Inventuur.Markmed")},
        {"Kuup_ost", "PV_Vara", 1, 2,
         QStringLiteral(
             "iif(PV_Vara.Kuup_ost=0,'',(Mid(PV_Vara.Kuup_ost,7,2) & \".\" & "
             "Mid(PV_Vara.Kuup_ost,5,2) & \".\" & Mid(PV_Vara.Kuup_ost,1,4))) AS Kuup_ost")},
        {"Kuup_ost", "PV_Vara", 2, 2,
         QStringLiteral(
             "iif(PV_Vara.Kuup_ost=0,'',(Mid(PV_Vara.Kuup_ost,7,2) & \"/\" & "
             "Mid(PV_Vara.Kuup_ost,5,2) & \"/\" & Mid(PV_Vara.Kuup_ost,1,4))) AS Kuup_ost")},
        {"Kuup_Inventuur", "PV_Vara", 3, 2,
         QStringLiteral(
             "iif(PV_Vara.Kuup_Inventuur=0,'',(Mid(PV_Vara.Kuup_Inventuur,1,4) & \"-\" & "
             "Mid(PV_Vara.Kuup_Inventuur,5,2) & \"-\" & Mid(PV_Vara.Kuup_Inventuur,7,2))) "
             "AS Kuup_Inventuur")},
        // Any other format number counts as 1.
        {"KuupLopp", "PV_Inventuur", 7, 2,
         QStringLiteral("iif(PV_Inventuur.KuupLopp=0,'',(Mid(PV_Inventuur.KuupLopp,7,2) & \".\" & "
                        "Mid(PV_Inventuur.KuupLopp,5,2) & \".\" & Mid(PV_Inventuur.KuupLopp,1,4))) "
                        "AS KuupLopp")},
        {"Kommentaar", "PV_Vara", 1, 13,
         QStringLiteral("Mid(PV_Vara.Kommentaar,1,32000) AS Kommentaar")},
        {"Kommentaar", "PV_Tarkvara", 1, 0,
         QStringLiteral("Mid(PV_Tarkvara.Kommentaar,1,25) AS Kommentaar")},
        {"Pr", "PV_TarkvaraKomplekt", 1, 1,
         QStringLiteral("Mid(PV_TarkvaraKomplekt.Pr,1,32000) AS Pr")},
        {"Raha_soetus", "PV_Vara", 1, 2,
         QStringLiteral(
             "(iif(Raha_soetus=0,\"\",Format(Raha_soetus/100,\"0.00\"))) AS Raha_soetus")},
        {"Omadusi", "PV_Klass", 1, 2, QStringLiteral("Count(PV_Klass_Omadus.Jrk) AS Omadusi")},
        {"Expr1", "PV_Tarkvara", 1, 2,
         install + QStringLiteral("PV_Vara_Tarkvara.OEM<>1 AND PV_Vara.Maha<>1) AS Expr1")},
        {"Expr2", "PV_Tarkvara", 1, 2,
         install + QStringLiteral("PV_Vara_Tarkvara.OEM=1 AND PV_Vara.Maha<>1) AS Expr2")},
        {"Expr3", "PV_Tarkvara", 1, 2, install + QStringLiteral("PV_Vara.Maha<>1) AS Expr3")},
        {"Expr4", "PV_Tarkvara", 1, 2,
         QStringLiteral("iif(Litsentse>=0,Litsentse-") + install +
             QStringLiteral("PV_Vara_Tarkvara.OEM<>1 AND PV_Vara.Maha<>1),0) AS Expr4")},
        {"ExprInv1", "PV_Inventuur", 1, 2, inv(1) + QStringLiteral(" AS ExprInv1")},
        {"ExprInv2", "PV_Inventuur", 1, 2, inv(0) + QStringLiteral(" AS ExprInv2")},
        {"ExprInv3", "PV_Inventuur", 1, 2, inv(1) + u'+' + inv(0) + QStringLiteral(" AS ExprInv3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(columnExpression(QLatin1String(c.field), QLatin1String(c.table), c.dateFormat,
                                   c.kommPikk),
                  c.expected);
    }
}

TEST(ColumnCatalogue, KommPikkLengthsAndClassOverride) {
    const std::pair<int, int> lengths[] = {
        {1, 10},  {2, 25},   {3, 50},   {4, 100},   {5, 150},    {6, 200}, {7, 250}, {8, 300},
        {9, 400}, {10, 500}, {11, 750}, {12, 1000}, {13, 32000}, {0, 25},  {-3, 25}, {14, 25}};
    for (const auto& [setting, length] : lengths)
        EXPECT_EQ(kommPikkLength(setting), length) << setting;

    EXPECT_TRUE(classFromOverride(QStringLiteral("PV_Klass.Nimetus")).isEmpty());
    EXPECT_TRUE(classFromOverride(
                    columnExpression(QStringLiteral("Omadusi"), QStringLiteral("PV_Klass"), 1, 2))
                    .startsWith(QStringLiteral(" PV_Klass LEFT JOIN PV_Klass_Omadus")));
}
