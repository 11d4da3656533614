#include "connection.h"
#include "password.h"
#include "schema.h"
#include "sql_dialect.h"
#include "temp_register.h"
#include "test_engine.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace palvik;

TEST(Schema, NewRegisterHoldsExactlyTheFirstRows)
{
    test::TempRegister reg("Kala & Co 'OÜ' %1 %2");
    auto& c = reg.conn();
    for (const db::TableDef& t : db::schemaTables()) {
        const QString name = QLatin1String(t.name);
        const bool seeded = name == "PV_Ettevote" || name == "PV_Asukoht" ||
                            name == "PV_Kasutaja" || name == "PV_Klass" || name == "PV_Osakond";
        EXPECT_EQ(c.Ridu("* FROM " + name), seeded ? 1 : 0) << t.name;
        if (t.hasId()) {
            EXPECT_EQ(c.UusNr(name.mid(3)), seeded ? 2 : 1) << t.name;
        }
    }
    EXPECT_EQ(c.Lahter("Ettevote FROM PV_Ettevote WHERE Rida=1"), "Kala & Co 'OÜ' %1 %2");
    EXPECT_EQ(c.Lahter("Aken FROM PV_Ettevote WHERE Rida=1"), db::parool(""));
    EXPECT_EQ(c.Lahter("Versioon FROM PV_Ettevote WHERE Rida=1"),
              QString::number(db::kStructureVersion));
    EXPECT_EQ(c.Lahter("Kasutaja_Nimi & '|' & Isikukood & '|' & Amet FROM PV_Kasutaja"),
              "Reserv| | ");
    EXPECT_EQ(c.Lahter("Nimetus FROM PV_Klass WHERE Tarkvara=1 AND Aktiivne=1"), "Grupeerimata");
    EXPECT_EQ(c.Lahter("Asukoht FROM PV_Asukoht WHERE Aktiivne=1"), "Kontor");
    EXPECT_EQ(c.Lahter("Osakonna_nimi FROM PV_Osakond"), "-");
    EXPECT_TRUE(c.isPalvikRegister());
    EXPECT_EQ(c.structureVersion(), db::kStructureVersion);
    // A file keeps the ICU version its text indexes were built with; the server keeps its
    // collation's version itself.
    if (!test::onServer()) {
        EXPECT_EQ(c.Lahter("Vaartus FROM PV_Meta WHERE Nimi='ICU'").isEmpty(), false);
    }
}

TEST(Schema, CreationStopsLoudlyAndLeavesNoHalfStructure)
{
    QTemporaryDir dir;
    const QString path = test::registerLocation(dir.path(), "half.kvx");
    db::Database d;
    ASSERT_TRUE(d.open(path, db::Database::OpenMode::Create));
    // A table of the structure already exists: the sequence must fail, not report success.
    d.execute("CREATE TABLE PV_Klass (X LONG)");
    EXPECT_THROW(db::createStructure(d, "Test"), db::DbError);
    const char* tables = test::onServer()
                             ? "SELECT tablename FROM pg_tables WHERE schemaname=current_schema()"
                             : "SELECT name FROM sqlite_master WHERE type<>'index'";
    EXPECT_EQ(d.rowCount(tables), 1);
    EXPECT_FALSE(d.inTransaction());
    // createRegister never overwrites an existing file or a database holding register tables.
    EXPECT_THROW(db::createRegister(path, "Test"), db::DbError);
    EXPECT_EQ(d.rowCount(tables), 1);
}

TEST(Schema, TextLengthsComeFromTheTableDefinitions)
{
    const struct {
        const char* table;
        const char* column;
        int length;
    } cases[] = {
        {"PV_Vara", "Tootja", 250},      {"pv_vara", "valuuta", 10},
        {"PV_Kasutaja", "Isikukood", 20}, {"PV_Ettevote", "Ettevote", 150},
        {"PV_Vara", "Kommentaar", 0},    {"PV_Vara", "Raha_soetus", 0},
        {"PV_Puudub", "Nimi", 0},        {"PV_Vara", "Puudub", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::textLength(c.table, c.column), c.length) << c.table << '.' << c.column;

    // An organisation name the column cannot hold is refused before a file is made.
    QTemporaryDir dir;
    const QString path = dir.filePath("pikk.kvx");
    EXPECT_THROW(db::createRegister(path, QString(151, QChar(u'ä'))), db::DbError);
    EXPECT_FALSE(QFile::exists(path));
    db::createRegister(path, QString(150, QChar(u'ä')));
    EXPECT_TRUE(QFile::exists(path));
}

TEST(Schema, OperationsOnAnEmptyTableAndQuotes)
{
    test::TempRegister reg;
    auto& c = reg.conn();
    EXPECT_EQ(c.UusNr("Vara"), 1);
    EXPECT_EQ(c.Lahter("ID FROM PV_Vara"), "");
    c.Kasklus("INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, OsakondID) VALUES (2, " +
              db::quoted("O'Neil") + ", 1)");
    EXPECT_EQ(c.Lahter("ID FROM PV_Kasutaja WHERE Kasutaja_Nimi=" + db::quoted("O'Neil")), "2");
    EXPECT_EQ(c.Lahter("Kasutaja_Nimi FROM PV_Kasutaja WHERE ID=2"), "O'Neil");
    c.Kasklus("UPDATE PV_Kasutaja SET Amet=Null WHERE ID=2");
    EXPECT_EQ(c.Lahter("Amet FROM PV_Kasutaja WHERE ID=2"), "");
}

// A list sorts Null first and ends its order with the ID; the server's indexes must sort so too,
// or the first screen waits for a sort of every row. Those of an earlier build are remade.
TEST(Schema, ServerIndexesSortAsTheListsDo)
{
    PALVIK_SERVER_REGISTER_ONLY("a file's indexes already sort Null first");
    test::TempRegister reg;
    auto& d = reg.db();
    const auto definition = [&d](const char* name) {
        return d
            .value(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = '%1' "
                                  "AND schemaname = current_schema()")
                       .arg(QLatin1String(name)))
            .toString();
    };
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"ix_vara_tootja", "(tootja NULLS FIRST, id NULLS FIRST)"},
        {"ix_vara_id_maha", "(id NULLS FIRST, maha NULLS FIRST)"},
        {"ix_kasutaja_id", "(id NULLS FIRST)"},
        {"ix_vara_markmed", "(jet_mid(kommentaar, (1)::bigint, (100)::bigint) NULLS FIRST, id "
                            "NULLS FIRST)"},
        // The change log's list runs newest first: a descending key sorts Null last.
        {"ix_log_aeg", "(kuup DESC NULLS LAST, kell DESC NULLS LAST, id NULLS FIRST)"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(definition(c.name).endsWith(QLatin1String(c.keys)))
            << qPrintable(definition(c.name));

    d.executeNative("DROP INDEX ix_vara_tootja; CREATE INDEX ix_vara_tootja ON pv_vara (tootja)");
    db::prepareOpenedRegister(d);
    EXPECT_TRUE(definition("ix_vara_tootja").endsWith(QLatin1String(cases[0].keys)));
}

TEST(Schema, StocktakingSummaryOfAnAsset)
{
    test::TempRegister reg;
    auto& c = reg.conn();
    c.Kasklus("INSERT INTO PV_Vara (ID, Tootja, InventuurArv, Kuup_Inventuur) VALUES (7, 'HP', 9, 9)");
    c.InventuurMuuda(7);
    EXPECT_EQ(c.Lahter("InventuurArv & '/' & Kuup_Inventuur FROM PV_Vara WHERE ID=7"), "0/0");
    c.Kasklus("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus) VALUES (1, 'A', 20120105)");
    c.Kasklus("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus) VALUES (2, 'B', 20130201)");
    c.Kasklus("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus) VALUES (3, 'C', 20140301)");
    c.Kasklus("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 7, 1)");
    c.Kasklus("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (2, 7, 0)");
    c.Kasklus("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (3, 8, 1)");
    c.InventuurMuuda(7);
    EXPECT_EQ(c.Lahter("InventuurArv & '/' & Kuup_Inventuur FROM PV_Vara WHERE ID=7"), "2/20130201");
}

TEST(Password, StoredFormIsStableExactAndShortForTheEmptyPassword)
{
    EXPECT_EQ(db::parool("").size(), 6);
    EXPECT_EQ(db::parool("Saladus1"), db::parool("Saladus1"));
    EXPECT_NE(db::parool("saladus1"), db::parool("Saladus1"));
    EXPECT_NE(db::parool("ab"), db::parool("ba"));
    const QString longOne = db::parool(QString(50, u'ž'));
    EXPECT_LE(longOne.size(), 50);
    EXPECT_TRUE(longOne[0] >= u'A' && longOne[0] <= u'Z');
}

// Every register stores these forms: a changed constant of the digest would lock them all out.
// The empty password: the accumulator stays 0 and takes the lower bound 577; digit sum 19 is
// raised by 26 twice to 71 ("G"); 71 less 3 digits gives 68.
TEST(Password, KnownStoredFormsArePinned) {
    const struct {
        const char16_t* password;
        const char* stored;
    } cases[] = {
        {u"", "G57768"},
        {u"a", "B194062"},
        {u"A", "R130078"},
        {u"ab", "F1476065"},
        {u"ba", "F1485065"},
        {u"Saladus1", "S981969384073"},
        {u"saladus1", "A1237436904054"},
        {u"õunapuu Ž", "M30245409448865"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::parool(QString::fromUtf16(c.password)), QLatin1String(c.stored))
            << QString::fromUtf16(c.password).toStdString();
    EXPECT_EQ(db::parool(QString(50, u'ž')), "G820878887753058");
}

// A text value longer than its column's declared width is found on either engine, counted in
// characters; on a server only where the column's type was changed so that it could hold one.
TEST(Schema, ValuesBeyondTheirDeclaredWidthAreFound) {
    test::TempRegister reg;
    auto& d = reg.db();
    EXPECT_EQ(db::overlongColumns(d), QStringList());
    if (test::onServer()) {
        // What a hostile register does: widen the columns, then fill them.
        d.executeNative("ALTER TABLE pv_vara ALTER COLUMN nimi TYPE text; ALTER TABLE "
                        "pv_kasutaja ALTER COLUMN isikukood TYPE varchar(400)");
    }
    const struct {
        QString set;
        QStringList found;
    } cases[] = {
        {"UPDATE PV_Vara SET Nimi=" + db::quoted(QString(250, u'Õ')), {}},
        {"UPDATE PV_Kasutaja SET Isikukood=" + db::quoted(QString(20, u'x')), {}},
        {"UPDATE PV_Vara SET Nimi=" + db::quoted(QString(251, u'x')), {"PV_Vara.Nimi (250)"}},
        {"UPDATE PV_Kasutaja SET Isikukood=" + db::quoted(QString(21, u'ž')),
         {"PV_Kasutaja.Isikukood (20)", "PV_Vara.Nimi (250)"}},
        {"UPDATE PV_Vara SET Nimi=Null", {"PV_Kasutaja.Isikukood (20)"}},
    };
    d.execute("INSERT INTO PV_Vara (ID, Tootja, KlassID) VALUES (1, 'Dell', 1)");
    for (const auto& c : cases) {
        d.execute(c.set);
        EXPECT_EQ(db::overlongColumns(d), c.found) << qPrintable(c.set.left(60));
    }
    EXPECT_EQ(reg.conn().isPalvikRegister(), !test::onServer())
        << "a server register holding one is refused when it opens";
}
