#include "connection.h"
#include "database.h"
#include "software_sets.h"
#include "sql_dialect.h"
#include "register_copy.h"
#include "temp_register.h"
#include "test_engine.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace palvik;
using editors::InstalledTitle;
using editors::KeyOrder;

namespace {

TEST(SoftwareSetKey, EditorOrderIsTextWithTheClosingMarkBeforeDigitsRebuildOrderIsNumeric) {
    const struct {
        std::vector<InstalledTitle> titles;
        const char* editor;
        const char* byId;
    } cases[] = {
        {{}, "", ""},
        {{{2, false}, {12, true}}, "<12>O<2>", "<2><12>O"},
        {{{12, false}, {1, false}}, "<1><12>", "<1><12>"},
        {{{3, false}, {100, false}, {20, false}}, "<100><20><3>", "<3><20><100>"},
        {{{15, false}, {5, true}}, "<15><5>O", "<5>O<15>"},
        {{{1, true}, {12, false}}, "<1>O<12>", "<1>O<12>"},
        {{{9, false}, {10, false}, {1, true}, {19, false}}, "<1>O<10><19><9>", "<1>O<9><10><19>"},
        // Two installations of one title: the shorter token first; by ID they keep their order.
        {{{7, true}, {7, false}}, "<7><7>O", "<7>O<7>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editors::softwareSetKey(c.titles, KeyOrder::Editor), QString(c.editor));
        EXPECT_EQ(editors::softwareSetKey(c.titles, KeyOrder::TitleId), QString(c.byId));
    }
}

TEST(SoftwareSetKey, TokenOrderIgnoresCase) {
    EXPECT_FALSE(editors::editorTokenLess("<1>o", "<1>O"));
    EXPECT_FALSE(editors::editorTokenLess("<1>O", "<1>o"));
    EXPECT_TRUE(editors::editorTokenLess("<1>", "<1>o"));
    EXPECT_TRUE(editors::editorTokenLess("<1>o", "<12>"));
}

class SoftwareSets : public ::testing::Test {
protected:
    db::Connection& conn() { return m_reg.conn(); }
    void sql(const QString& statement) { m_reg.db().execute(statement); }
    QString value(const QString& expression) { return conn().Lahter(expression); }
    void title(int id, const QString& name) {
        sql(QStringLiteral("INSERT INTO PV_Tarkvara (ID, Nimi, Aktiivne) VALUES (%1, %2, 1)")
                .arg(id)
                .arg(db::quoted(name)));
    }
    void asset(int id) {
        sql(QStringLiteral(
                "INSERT INTO PV_Vara (ID, KlassID, Maha, TarkvaraKomplektID, "
                "TarkvaraArv, InventuurArv, Kuup_Inventuur) VALUES (%1, 1, 0, 0, 0, 0, 0)")
                .arg(id));
    }
    // Installs the titles on the asset (replacing what it had) and assigns it as a save does.
    qint64 save(int assetId, const std::vector<InstalledTitle>& titles) {
        sql(QStringLiteral("DELETE FROM PV_Vara_Tarkvara WHERE VaraID=%1").arg(assetId));
        for (const InstalledTitle& t : titles)
            sql(QStringLiteral("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES "
                               "(%1, %2, %3)")
                    .arg(assetId)
                    .arg(t.titleId)
                    .arg(t.oem ? 1 : 0));
        return editors::UuendaTarkvara(conn(), assetId, int(titles.size()),
                                       editors::softwareSetKey(titles, KeyOrder::Editor));
    }
    qint64 setOf(int assetId) {
        return value(QStringLiteral("TarkvaraKomplektID FROM PV_Vara WHERE ID=%1").arg(assetId))
            .toLongLong();
    }
    QString text(qint64 setId) {
        return value(QStringLiteral("Pr FROM PV_TarkvaraKomplekt WHERE ID=%1").arg(setId));
    }
    QString key(qint64 setId) {
        return value(QStringLiteral("Programmid FROM PV_TarkvaraKomplekt WHERE ID=%1").arg(setId));
    }
    bool setExists(qint64 setId) {
        return conn().Ridu(QStringLiteral("ID FROM PV_TarkvaraKomplekt WHERE ID=%1").arg(setId)) ==
               1;
    }
    int sets() { return value("Count(*) FROM PV_TarkvaraKomplekt").toInt(); }
    void makeSet(int id, const QString& key, const QString& text) {
        sql(QStringLiteral("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (%1, %2, "
                           "%3)")
                .arg(id)
                .arg(db::quoted(key), db::quoted(text)));
    }

    test::TempRegister m_reg;
};

TEST_F(SoftwareSets, SameTitlesShareASetAndAnotherOemFlagMakesAnother) {
    // Estonian order in the text: S Š Z Ž T.
    title(3, "Tekstiredaktor");
    title(7, "Zip");
    title(12, "Šifreerija");
    for (int id : {1, 2, 3})
        asset(id);

    const qint64 shared = save(1, {{3, false}, {12, true}, {7, false}});
    EXPECT_EQ(save(2, {{7, false}, {3, false}, {12, true}}), shared);
    EXPECT_EQ(key(shared), "<12>O<3><7>");
    EXPECT_EQ(text(shared), "Šifreerija OEM, Zip, Tekstiredaktor");
    EXPECT_EQ(value("TarkvaraArv FROM PV_Vara WHERE ID=2"), "3");

    const qint64 other = save(3, {{3, false}, {12, false}, {7, false}});
    EXPECT_NE(other, shared);
    EXPECT_EQ(text(other), "Šifreerija, Zip, Tekstiredaktor");

    // Asset 1 moves on; the set stays with asset 2, and asset 2's next save finds it again.
    const qint64 moved = save(1, {{3, false}});
    EXPECT_NE(moved, shared);
    EXPECT_EQ(text(moved), "Tekstiredaktor");
    EXPECT_EQ(save(2, {{3, false}, {7, false}, {12, true}}), shared);
    EXPECT_TRUE(setExists(shared));
    EXPECT_EQ(setOf(2), shared);
}

TEST_F(SoftwareSets, ASetLeftWithoutAssetsStaysUntilTheNextAssignment) {
    title(4, "Arhiveerija");
    asset(1);
    asset(2);
    const qint64 first = save(1, {{4, false}});
    const qint64 second = save(1, {{4, true}});
    EXPECT_NE(second, first);
    EXPECT_TRUE(setExists(first)); // the asset still pointed to it while it was being assigned
    save(2, {});
    EXPECT_FALSE(setExists(first));
    EXPECT_TRUE(setExists(second));
}

TEST_F(SoftwareSets, AssetsWithoutSoftwareShareTheSetOfTheEmptyKey) {
    asset(1);
    asset(2);
    const qint64 empty = save(1, {});
    EXPECT_EQ(save(2, {}), empty);
    EXPECT_EQ(value(QStringLiteral("Count(*) FROM PV_TarkvaraKomplekt WHERE Programmid='' AND "
                                   "Pr='' AND ID=%1")
                        .arg(empty)),
              "1");
    EXPECT_EQ(value("TarkvaraArv FROM PV_Vara WHERE ID=1"), "0");
    EXPECT_EQ(sets(), 1);
}

TEST_F(SoftwareSets, OrphanDeletionTakesTheRowsOfTheGroupedCount) {
    // Set 1 has an asset, set 2 none, set 3 only a written-off asset, a set without ID, and an
    // asset that points to a set that does not exist.
    for (int id : {1, 2, 3})
        makeSet(id, QStringLiteral("<%1>").arg(id), QString());
    sql("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (NULL, '<9>', '')");
    asset(1);
    asset(2);
    asset(3);
    sql("UPDATE PV_Vara SET TarkvaraKomplektID=1 WHERE ID=1");
    sql("UPDATE PV_Vara SET TarkvaraKomplektID=3, Maha=1 WHERE ID=2");
    sql("UPDATE PV_Vara SET TarkvaraKomplektID=8 WHERE ID=3");
    // The sets the original statement deletes: its grouped count, with the join turned round.
    QStringList grouped;
    for (const auto& row :
         m_reg.db()
             .query("SELECT PV_TarkvaraKomplekt.ID FROM PV_TarkvaraKomplekt LEFT JOIN PV_Vara ON "
                    "PV_Vara.TarkvaraKomplektID = PV_TarkvaraKomplekt.ID GROUP BY "
                    "PV_TarkvaraKomplekt.ID HAVING (Count(PV_Vara.TarkvaraKomplektID))=0")
             .rows)
        if (!row.value(0).isNull()) // "ID IN (…)" never matches a Null
            grouped << db::fieldText(row.value(0));
    EXPECT_EQ(grouped, QStringList{"2"});

    editors::deleteOrphanSets(conn());
    EXPECT_EQ(sets(), 3);
    EXPECT_FALSE(setExists(2));
    EXPECT_TRUE(setExists(1));
    EXPECT_TRUE(setExists(3));
    EXPECT_EQ(value("Count(*) FROM PV_TarkvaraKomplekt WHERE ID IS NULL"), "1");
}

TEST_F(SoftwareSets, RenamingATitleRebuildsTheSetsThatHoldIt) {
    title(5, "Viirusetõrje");
    title(15, "Pakkija");
    title(7, "Brauser");
    for (int id : {1, 2, 3, 4})
        asset(id);
    const qint64 plain = save(1, {{5, false}});
    const qint64 oem = save(2, {{7, false}, {5, true}});
    const qint64 fifteen = save(3, {{15, false}});
    const qint64 both = save(4, {{15, false}, {5, false}});
    sql("UPDATE PV_TarkvaraKomplekt SET Pr='vana' WHERE ID IN (" + QString::number(fifteen) + ")");
    sql("UPDATE PV_Tarkvara SET Nimi='Antiviirus' WHERE ID=5");

    EXPECT_EQ(editors::UuendaTarkvaraIndeksit(conn(), std::nullopt, 5), 3);
    EXPECT_EQ(text(plain), "Antiviirus");
    EXPECT_EQ(text(oem), "Antiviirus OEM, Brauser");
    EXPECT_EQ(text(both), "Antiviirus, Pakkija");
    EXPECT_EQ(text(fifteen), "vana");

    // One set by its ID, then every set.
    EXPECT_EQ(editors::UuendaTarkvaraIndeksit(conn(), fifteen), 1);
    EXPECT_EQ(text(fifteen), "Pakkija");
    sql("UPDATE PV_TarkvaraKomplekt SET Pr='vana'");
    EXPECT_EQ(editors::UuendaTarkvaraIndeksit(conn()), 4);
    EXPECT_EQ(text(oem), "Antiviirus OEM, Brauser");
    EXPECT_EQ(value("Count(*) FROM PV_TarkvaraKomplekt WHERE Pr='vana'"), "0");
}

TEST_F(SoftwareSets, AssignmentRunsInTheCallersTransaction) {
    title(4, "Arhiveerija");
    asset(1);
    {
        db::Transaction tx(m_reg.db());
        save(1, {{4, false}}); // would fail if it opened a transaction of its own
        EXPECT_EQ(sets(), 1);
    } // rolled back
    EXPECT_EQ(sets(), 0);
    EXPECT_EQ(setOf(1), 0);
}

TEST_F(SoftwareSets, ClassHasSoftwareOnlyWithTheFlagSet) {
    sql("INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Monitor', 0, 1), "
        "(3, 'Server', 1, 0)");
    EXPECT_TRUE(editors::classHasSoftware(conn(), 1));
    EXPECT_FALSE(editors::classHasSoftware(conn(), 2));
    EXPECT_TRUE(editors::classHasSoftware(conn(), 3));
    EXPECT_FALSE(editors::classHasSoftware(conn(), 99));
    EXPECT_FALSE(editors::classHasSoftware(conn(), 0));
}

// The full rebuild against assigning the assets one by one.
class FullRebuild : public SoftwareSets {
protected:
    void SetUp() override {
        title(2, "Office");
        title(3, "Brauser");
        title(4, "Arhiveerija");
        title(12, "Windows");
        for (int id : {1, 2, 3, 4, 5, 6, 7})
            asset(id);
        // Saved by the editor, so their keys are in text order.
        save(1, {{2, false}, {12, true}});
        save(2, {{12, true}, {2, false}});
        save(3, {});
        // Set 50 claims "<3>" with an old text, but its one asset runs title 4 now; asset 6
        // (later in the order) runs title 3. Assigning one by one deletes set 50 before asset 6
        // comes, so asset 6 gets a new set with a fresh text.
        makeSet(50, "<3>", "vana");
        sql("UPDATE PV_Vara SET TarkvaraKomplektID=50 WHERE ID=4");
        sql("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (4, 4, 0), (6, 3, 0)");
        // A set nobody uses, and one whose key the rebuild will find as it is.
        makeSet(60, "<9>", "");
        makeSet(61, "<2><4>", "Arhiveerija, Office");
        sql("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (5, 4, 0), (5, 2, 0)");
        sql("UPDATE PV_Vara SET TarkvaraKomplektID=61, TarkvaraArv=2 WHERE ID=5");
        // Asset 7 has no set at all.
        sql("UPDATE PV_Vara SET TarkvaraKomplektID=NULL WHERE ID=7");
        // Stocktakings: asset 1 is in two, asset 3 in one; the stored counts are wrong.
        sql("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus) VALUES (1, 'A', 20230105), "
            "(2, 'B', 20240210)");
        sql("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1), "
            "(2, 1, 0), (1, 3, 1)");
        sql("UPDATE PV_Vara SET InventuurArv=7, Kuup_Inventuur=19990101");
    }

    // Everything the rebuild may change, in ID order.
    static QStringList dump(db::Database& d) {
        QStringList out;
        for (const char* sql :
             {"SELECT ID, TarkvaraKomplektID, TarkvaraArv, InventuurArv, Kuup_Inventuur FROM "
              "PV_Vara ORDER BY ID",
              "SELECT ID, Programmid, Pr FROM PV_TarkvaraKomplekt ORDER BY ID"}) {
            for (const auto& row : d.query(QString::fromLatin1(sql)).rows) {
                QStringList fields;
                for (const QVariant& v : row)
                    fields << (v.isNull() ? QStringLiteral("NULL") : db::fieldText(v));
                out << fields.join(u'|');
            }
        }
        return out;
    }

    // The rebuild as the main window's loop states it: one assignment after the other.
    static void oneByOne(db::Connection& c) {
        db::Transaction tx(c.database());
        const auto assets = c.database().query("SELECT ID FROM PV_Vara ORDER BY ID;");
        for (const auto& row : assets.rows) {
            const qint64 id = row.value(0).toLongLong();
            c.InventuurMuuda(id);
            std::vector<InstalledTitle> titles;
            const auto rows = c.database().query(
                QStringLiteral("SELECT PV_Tarkvara.ID, PV_Vara_Tarkvara.OEM FROM PV_Tarkvara "
                               "INNER JOIN PV_Vara_Tarkvara ON PV_Tarkvara.ID = "
                               "PV_Vara_Tarkvara.TarkvaraID WHERE PV_Vara_Tarkvara.VaraID=%1 "
                               "ORDER BY PV_Tarkvara.ID;")
                    .arg(id));
            for (const auto& t : rows.rows)
                titles.push_back({t.value(0).toLongLong(), t.value(1).toInt() == 1});
            editors::UuendaTarkvara(c, id, int(titles.size()),
                                    editors::softwareSetKey(titles, KeyOrder::TitleId));
        }
        editors::deleteOrphanSets(c);
        tx.commit();
    }
};

TEST_F(FullRebuild, EndsAsAssigningOneByOne) {
    const QString copy = test::registerLocation(m_reg.dir(), "naive.kvx");
    db::copyRegister(m_reg.path(), copy, false);
    QStringList expected;
    {
        db::Connection naive;
        ASSERT_TRUE(naive.Yhenda(copy));
        oneByOne(naive);
        expected = dump(naive.database());
    }

    int started = -1;
    QList<int> indices;
    editors::RebuildProgress progress;
    progress.started = [&](int n) { started = n; };
    progress.progress = [&](int i) { indices << i; };
    EXPECT_EQ(editors::rebuildSoftwareSets(conn(), progress), 7);
    EXPECT_EQ(started, 7);
    EXPECT_EQ(indices, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(dump(m_reg.db()), expected);

    // What both ended with, spelled out.
    EXPECT_EQ(key(setOf(1)), "<2><12>O");
    EXPECT_EQ(setOf(2), setOf(1));
    EXPECT_EQ(text(setOf(1)), "Office, Windows OEM");
    EXPECT_EQ(setOf(5), 61); // found by its key, text kept
    EXPECT_EQ(text(setOf(6)), "Brauser");
    EXPECT_NE(setOf(6), 50);
    EXPECT_FALSE(setExists(50));
    EXPECT_FALSE(setExists(60));
    EXPECT_EQ(setOf(7), setOf(3)); // the empty key
    EXPECT_EQ(value("Count(*) FROM PV_TarkvaraKomplekt WHERE ID NOT IN (SELECT "
                    "TarkvaraKomplektID FROM PV_Vara WHERE TarkvaraKomplektID IS NOT NULL)"),
              "0");
    EXPECT_EQ(value("InventuurArv & '/' & Kuup_Inventuur FROM PV_Vara WHERE ID=1"), "2/20240210");
    EXPECT_EQ(value("InventuurArv & '/' & Kuup_Inventuur FROM PV_Vara WHERE ID=3"), "1/20230105");
    EXPECT_EQ(value("InventuurArv & '/' & Kuup_Inventuur FROM PV_Vara WHERE ID=2"), "0/0");
}

TEST_F(FullRebuild, AFailureHalfWayLeavesEverythingAsItWas) {
    const QStringList before = dump(m_reg.db());
    editors::RebuildProgress progress;
    progress.progress = [](int i) {
        if (i == 4)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(editors::rebuildSoftwareSets(conn(), progress), std::runtime_error);
    EXPECT_FALSE(m_reg.db().inTransaction());
    EXPECT_EQ(dump(m_reg.db()), before);
}

} // namespace
