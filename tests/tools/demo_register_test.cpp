// A generated demo register is consistent the way the program keeps its registers.
#include "column_catalogue.h"
#include "connection.h"
#include "demo_generator.h"
#include "encodings.h"
#include "schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using palvik::db::Connection;

namespace {

// One generated register and one open connection serve the whole suite, made before its first test
// and dropped after its last. The tests therefore share state: a test that changed a row for good
// would change what later ones see. The seed is fixed so that a failure can be repeated on the
// same data.
class DemoRegister : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        const QString path = s_dir->filePath(QStringLiteral("demo.kvx"));
        palvik::tools::DemoOptions options;
        // AssetAndUserListsShowEveryRow expects this same number of rows in PV_Vara, so the two
        // must change together.
        options.assets = 300;
        options.seed = 11;
        palvik::tools::writeDemoRegister(path, options);
        s_conn = std::make_unique<Connection>();
        ASSERT_TRUE(s_conn->Yhenda(path));
    }
    static void TearDownTestSuite() {
        // The connection goes first, so that none is left on the register when QTemporaryDir
        // deletes the folder around it.
        s_conn.reset();
        s_dir.reset();
    }

    static palvik::db::Database& db() { return s_conn->database(); }
    static qint64 count(const QString& sql) { return db().value(sql).toLongLong(); }
    // Text of column 1 keyed by the integer of column 0.
    static std::map<qint64, QString> byId(const QString& sql) {
        // A key that occurs twice keeps its last row, so the callers select by a column that is
        // unique, the ID of a table.
        std::map<qint64, QString> out;
        for (const QVariantList& row : db().query(sql).rows)
            out[row[0].toLongLong()] = row[1].toString();
        return out;
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::unique_ptr<Connection> s_conn;
};

TEST_F(DemoRegister, EveryReferenceResolves) {
    // Each entry is the tail of a Count(*) query and must find no row. The last one looks the
    // other way round: it finds software sets that no asset uses, so a set left behind without
    // assets also fails.
    const char* const orphans[] = {
        "PV_Vara WHERE KlassID NOT IN (SELECT ID FROM PV_Klass)",
        "PV_Vara WHERE AsukohtID NOT IN (SELECT ID FROM PV_Asukoht)",
        "PV_Vara WHERE KasutajaID NOT IN (SELECT ID FROM PV_Kasutaja)",
        "PV_Vara WHERE TarkvaraKomplektID NOT IN (SELECT ID FROM PV_TarkvaraKomplekt)",
        "PV_Kasutaja WHERE OsakondID NOT IN (SELECT ID FROM PV_Osakond)",
        "PV_Klass_Omadus WHERE KlassID NOT IN (SELECT ID FROM PV_Klass)",
        "PV_Tarkvara_Abi WHERE TarkvaraID NOT IN (SELECT ID FROM PV_Tarkvara)",
        "PV_Vara_Tarkvara WHERE TarkvaraID NOT IN (SELECT ID FROM PV_Tarkvara)",
        "PV_Kasutus WHERE AsukohtID NOT IN (SELECT ID FROM PV_Asukoht)",
        "PV_Kasutus WHERE KasutajaID NOT IN (SELECT ID FROM PV_Kasutaja)",
        "PV_Inventuur_Abi WHERE InventuurID NOT IN (SELECT ID FROM PV_Inventuur)",
        "PV_TarkvaraKomplekt WHERE ID NOT IN (SELECT TarkvaraKomplektID FROM PV_Vara)",
    };
    for (const char* from : orphans)
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(from)), 0) << from;
    for (const char* child : {"PV_Vara_Tarkvara", "PV_Vara_Omadus", "PV_Kasutus", "PV_Hooldus",
                              "PV_Fail", "PV_Inventuur_Abi"})
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM %1 WHERE VaraID NOT IN (SELECT ID "
                                       "FROM PV_Vara)")
                            .arg(QLatin1String(child))),
                  0)
            << child;

    // Every level of a location path is a location of its own.
    const auto paths = byId(QStringLiteral("SELECT ID, Asukoht FROM PV_Asukoht"));
    // The names are collected in a first pass because a parent may have a higher ID than its child
    // and would not be known yet in a single pass.
    QSet<QString> known;
    for (const auto& [id, path] : paths)
        known.insert(path);
    for (const auto& [id, path] : paths) {
        // Cutting at the last separator gives the direct parent: "A > B > C" asks for "A > B", and
        // that row in turn asks for "A". A path without a separator gives -1 and is a top level
        // with nothing to look up. Checking one step per row thus covers the whole chain.
        const qsizetype cut = path.lastIndexOf(QStringLiteral(" > "));
        if (cut > 0) {
            EXPECT_TRUE(known.contains(path.left(cut))) << path.toStdString();
        }
    }

    // The current location and user are those of the newest movement.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT Count(*) FROM PV_Vara WHERE NOT EXISTS (SELECT * FROM PV_Kasutus WHERE "
                  "PV_Kasutus.VaraID=PV_Vara.ID AND PV_Kasutus.AsukohtID=PV_Vara.AsukohtID AND "
                  "PV_Kasutus.KasutajaID=PV_Vara.KasutajaID AND PV_Kasutus.Jrk=(SELECT Max(Jrk) "
                  "FROM PV_Kasutus AS K WHERE K.VaraID=PV_Vara.ID))")),
              0);
}

TEST_F(DemoRegister, AssetAndUserListsShowEveryRow) {
    using namespace palvik::registers;
    for (int tag : {kTagVara, kTagKasutaja}) {
        // All columns of the catalogue are switched on, so the query carries the joins that a full
        // list needs.
        const QueryHead head = queryHead(tag, std::vector<bool>(catalogue(tag).size(), true), 1, 2);
        // The join conditions stand in the WHERE clause, so an asset or user whose reference finds
        // no partner would drop out of the list, and one with two partners would show twice.
        // Comparing the row count with that of the main table reveals a net loss or gain.
        const QString sql = head.selectFrom + QStringLiteral(" WHERE") + head.joins + u';';
        EXPECT_EQ(db().rowCount(sql),
                  count(QStringLiteral("SELECT Count(*) FROM ") + mainTable(tag)))
            << tag;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PV_Vara")), 300);
}

TEST_F(DemoRegister, DerivedColumnsMatchTheirSources) {
    // Parameetrid: the values that are not blank, in row order.
    std::map<qint64, QString> summaries;
    // The order by Jrk within an asset matters because the values are joined into one text and
    // compared as such. A value of a single blank is passed over before Koma is called, so it adds
    // neither text nor separator.
    for (const QVariantList& row :
         db().query(QStringLiteral("SELECT VaraID, Vaartus FROM PV_Vara_Omadus ORDER BY VaraID, "
                                   "Jrk"))
             .rows)
        if (row[1].toString() != QLatin1String(" "))
            summaries[row[0].toLongLong()] =
                palvik::db::Koma(summaries[row[0].toLongLong()]) + row[1].toString();
    const auto stored = byId(QStringLiteral("SELECT ID, Parameetrid FROM PV_Vara"));
    // An asset without values has no entry in summaries; the [] makes an empty one, so its stored
    // summary must be empty too.
    for (const auto& [id, summary] : stored)
        EXPECT_EQ(summary, summaries[id]) << id;

    // Software sets: the key as the full rebuild builds it, and the set's text.
    const auto keys = byId(QStringLiteral("SELECT PV_Vara.ID, PV_TarkvaraKomplekt.Programmid FROM "
                                          "PV_Vara, PV_TarkvaraKomplekt WHERE "
                                          "PV_Vara.TarkvaraKomplektID=PV_TarkvaraKomplekt.ID"));
    const auto counts = byId(QStringLiteral("SELECT ID, TarkvaraArv FROM PV_Vara"));
    for (const auto& [id, key] : keys) {
        const auto rows = db().query(
            QStringLiteral("SELECT PV_Tarkvara.ID, PV_Vara_Tarkvara.OEM FROM PV_Tarkvara INNER "
                           "JOIN PV_Vara_Tarkvara ON PV_Tarkvara.ID = PV_Vara_Tarkvara.TarkvaraID "
                           "WHERE PV_Vara_Tarkvara.VaraID=%1 ORDER BY PV_Tarkvara.ID;")
                .arg(id));
        // The key lists the program IDs in rising order, each in angle brackets and followed by O
        // when OEM is 1. Programs 3 (OEM) and 7 give "<3>O<7>". Without the ORDER BY above, the
        // same set could give another text and the comparison would fail.
        QString expected;
        for (const QVariantList& r : rows.rows)
            expected += u'<' + r[0].toString() + u'>' +
                        (r[1].toInt() == 1 ? QStringLiteral("O") : QString());
        EXPECT_EQ(key, expected) << id;
        // The count is of the asset's rows in PV_Vara_Tarkvara that have a program. at() cannot
        // miss here, since the IDs in both maps come from PV_Vara.
        EXPECT_EQ(counts.at(id).toInt(), static_cast<int>(rows.rows.size())) << id;
    }
    // The difference is 0 only when no key is stored twice: five sets with four different keys
    // would give 1. A set is found by its key, so two sets with one key would split assets that
    // have the same software.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) - Count(DISTINCT Programmid) FROM "
                                   "PV_TarkvaraKomplekt")),
              0);
    // The text is rebuilt from the assets that use the set. Several assets may share it, and each
    // brings the same programs, so DISTINCT folds their rows into one per name and OEM flag. Here
    // the order is by name, not by ID as in the key, and an OEM copy is marked with " OEM" after
    // its name.
    for (const auto& [set, text] : byId(QStringLiteral("SELECT ID, Pr FROM PV_TarkvaraKomplekt"))) {
        QString list;
        for (const QVariantList& r :
             db().query(QStringLiteral("SELECT DISTINCT PV_Tarkvara.Nimi, PV_Vara_Tarkvara.OEM "
                                       "FROM PV_Tarkvara INNER JOIN (PV_Vara_Tarkvara INNER JOIN "
                                       "PV_Vara ON PV_Vara_Tarkvara.VaraID = PV_Vara.ID) ON "
                                       "PV_Tarkvara.ID = PV_Vara_Tarkvara.TarkvaraID WHERE "
                                       "PV_Vara.TarkvaraKomplektID=%1 ORDER BY PV_Tarkvara.Nimi;")
                            .arg(set))
                 .rows)
            list = palvik::db::Koma(list) + r[0].toString() +
                   (r[1].toInt() == 1 ? QStringLiteral(" OEM") : QString());
        EXPECT_EQ(text, list) << set;
    }

    // IFNULL turns the sum of a program without licence rows into 0; with a Null the comparison
    // would not be true and a wrong Litsentse would go uncounted.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PV_Tarkvara WHERE Litsentse <> (SELECT "
                                   "IFNULL(Sum(Arv), 0) FROM PV_Tarkvara_Abi WHERE "
                                   "TarkvaraID=PV_Tarkvara.ID)")),
              0);

    // Stocktaking summaries as the program's own routine recomputes them.
    const auto before = db().query(
        QStringLiteral("SELECT ID, InventuurArv, Kuup_Inventuur FROM PV_Vara ORDER BY ID"));
    // This works on the register that the suite shares. The check holds only if the routine
    // arrives at the values already stored, so a passing run leaves these columns as they were.
    // Both queries sort by ID so that the lists compare row by row.
    for (const QVariantList& row : before.rows)
        s_conn->InventuurMuuda(row[0].toLongLong());
    const auto after = db().query(
        QStringLiteral("SELECT ID, InventuurArv, Kuup_Inventuur FROM PV_Vara ORDER BY ID"));
    EXPECT_EQ(after.rows, before.rows);
}

TEST_F(DemoRegister, StoredTextsAreTrimmedOrOneBlank) {
    // Summaries and software-set texts are written without the blank of an empty text.
    const QSet<QString> exempt = {QStringLiteral("Parameetrid"), QStringLiteral("Programmid"),
                                  QStringLiteral("Pr"), QStringLiteral("Aken")};
    for (const palvik::db::TableDef& table : palvik::db::schemaTables()) {
        for (const palvik::db::ColumnDef& column : table.columns) {
            const QString type = QLatin1String(column.type);
            // TEXT is matched by its start because the type may carry a length, as in TEXT(n);
            // columns of other types are skipped.
            if (exempt.contains(QLatin1String(column.name)) ||
                !(type.startsWith(QLatin1String("TEXT")) || type == QLatin1String("MEMO")))
                continue;
            for (const QVariantList& row :
                 db().query(QStringLiteral("SELECT %1 FROM %2")
                                .arg(QLatin1String(column.name), QLatin1String(table.name)))
                     .rows) {
                const QString v = row[0].toString();
                // A text column without content holds exactly one blank. So " " and "abc" pass,
                // while Null, an empty text, two blanks and "abc " fail.
                EXPECT_TRUE(!row[0].isNull() &&
                            (v == QLatin1String(" ") || (!v.isEmpty() && v == v.trimmed())))
                    << table.name << '.' << column.name << " '" << v.toStdString() << "'";
            }
        }
    }
}

TEST_F(DemoRegister, TextsFitTheirDeclaredLengths) {
    // In characters: an engine that enforces TEXT(n) must take the register as it is.
    for (const palvik::db::TableDef& table : palvik::db::schemaTables()) {
        for (const palvik::db::ColumnDef& column : table.columns) {
            const int length = palvik::db::textLength(table.name, column.name);
            if (length == 0)
                continue;
            // Length counts characters and not bytes, so "õ" is 1 although UTF-8 stores it in two.
            // An empty table gives Null, which toInt() turns into 0 and which fits any limit.
            const int longest =
                db().value(QStringLiteral("SELECT Max(Length(%1)) FROM %2")
                               .arg(QLatin1String(column.name), QLatin1String(table.name)))
                    .toInt();
            EXPECT_LE(longest, length) << table.name << '.' << column.name;
        }
    }
}

TEST_F(DemoRegister, HoldsEveryKindOfRecordTheProgramShows) {
    // Each entry must find at least one row, so that the demo data keeps showing the rarer cases:
    // an asset without software, a negative licence balance, a stocktaking without assets, a class
    // without properties, names with Estonian letters.
    const char* const present[] = {
        "PV_Vara WHERE Maha=1 AND Kuup_maha>=Kuup_ost",
        "PV_Vara WHERE Havit=1 AND Maha=1 AND Kuup_havit>=Kuup_maha",
        "PV_Vara WHERE Valuuta='EEK'",
        "PV_Vara WHERE TarkvaraArv=0",
        "PV_Tarkvara WHERE Litsentse<0",
        "PV_Vara_Tarkvara WHERE OEM=1",
        "PV_Inventuur_Abi WHERE Olemas=1",
        "PV_Inventuur_Abi WHERE Olemas=0",
        "PV_Inventuur WHERE ID NOT IN (SELECT InventuurID FROM PV_Inventuur_Abi)",
        "PV_Klass WHERE ID NOT IN (SELECT KlassID FROM PV_Klass_Omadus)",
        "PV_Hooldus WHERE Korraline=1",
        "PV_Fail",
        "PV_Asukoht WHERE Asukoht LIKE '% > % > Ruum %'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%õ%'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%ä%'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%ö%'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%ü%'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%š%'",
        "PV_Kasutaja WHERE Kasutaja_Nimi LIKE '%ž%'",
    };
    // The entries hold UTF-8 letters such as õ, so they are read with fromUtf8; as Latin-1 each of
    // them would become two wrong characters and the LIKE would find nothing.
    for (const char* from : present)
        EXPECT_GT(count(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(from)), 0)
            << from;
    // Written off and disposed go together with their dates.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PV_Vara WHERE (Maha=1) <> (Kuup_maha>0) "
                                   "OR (Havit=1) <> (Kuup_havit>0) OR (Havit=1 AND Maha=0)")),
              0);
}

TEST(DemoTool, SameSeedGivesTheSameFile) {
    // ctest names the program folder; run by hand, the tool lies beside the test.
    const QString tool =
        qEnvironmentVariable("PALVIK_TEST_BIN", QCoreApplication::applicationDirPath()) +
        QStringLiteral("/palvik-demo");
    QTemporaryDir dir;
    // Runs the tool with 120 assets and returns the bytes of the file it wrote, or none if that
    // file cannot be opened. The checks are EXPECT because an ASSERT returns without a value and
    // would not compile in a lambda that returns one.
    const auto generate = [&](const QString& name, const QString& seed) {
        const QString path = dir.filePath(name);
        QProcess p;
        p.start(tool, {path, QStringLiteral("--assets"), QStringLiteral("120"),
                       QStringLiteral("--seed"), seed});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray a = generate(QStringLiteral("a.kvx"), QStringLiteral("5"));
    // Two failed runs would both give empty bytes and compare as equal, so the first result must
    // hold something before the others are held against it.
    ASSERT_FALSE(a.isEmpty());
    // The file name differs on purpose: equal bytes show that neither the name nor the time of the
    // run gets into the register.
    EXPECT_EQ(generate(QStringLiteral("b.kvx"), QStringLiteral("5")), a);
    // Another seed must change the file; otherwise a tool that ignored the seed would pass the
    // check above.
    EXPECT_NE(generate(QStringLiteral("c.kvx"), QStringLiteral("6")), a);

    // An existing file is never overwritten.
    QProcess again;
    again.start(tool, {dir.filePath(QStringLiteral("a.kvx"))});
    // The exit code means something only once the process has ended, so a tool that did not start
    // or finish stops the test here.
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_NE(again.exitCode(), 0);
}

} // namespace
