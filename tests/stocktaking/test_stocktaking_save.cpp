// Saving a stocktaking and sending assets to one, on a small register: the statements and what
// the register holds afterwards.
#include "send_assets.h"
#include "stocktaking_fixture.h"
#include "stocktaking_save.h"
#include "temp_register.h"
#include "test_engine.h"

#include "database.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace palvik;
using stocktaking::StocktakingEdit;

namespace {

class StocktakingLogic : public ::testing::Test {
protected:
    void SetUp() override { test::fillStocktakingRegister(reg.db()); }
    QString value(const QString& expression) { return reg.conn().Lahter(expression); }
    // Count and latest start of every asset, "id:count:date" in ID order.
    QStringList summaries() {
        QStringList out;
        for (const auto& r :
             reg.db()
                 .query("SELECT ID, InventuurArv, Kuup_Inventuur FROM PV_Vara ORDER BY ID")
                 .rows)
            out << QStringLiteral("%1:%2:%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toInt());
        return out;
    }
    QStringList members(int stocktaking) {
        QStringList out;
        for (const auto& r :
             reg.db()
                 .query(QStringLiteral("SELECT VaraID, Olemas FROM PV_Inventuur_Abi "
                                       "WHERE InventuurID=%1 ORDER BY VaraID")
                            .arg(stocktaking))
                 .rows)
            out << QStringLiteral("%1=%2").arg(r[0].toInt()).arg(r[1].toInt());
        return out;
    }
    QByteArray digest() {
        reg.conn().close();
        const QByteArray d = test::registerDigest(reg.path());
        EXPECT_TRUE(reg.conn().Yhenda(reg.path()));
        return d;
    }
    StocktakingEdit existing() {
        StocktakingEdit e;
        e.recordNr = 2;
        e.startTicked = true;
        e.start = 20130114;
        e.loadedStart = 20130114;
        e.name = "Tartu kontroll";
        e.executor = "Kertu Kask";
        e.comment = "Pooleli";
        return e;
    }

    test::TempRegister reg;
};

} // namespace

TEST_F(StocktakingLogic, ValidationInOrder) {
    StocktakingEdit e;
    const struct {
        bool ticked;
        const char* name;
        const char* executor;
        const char* message;
        const char* focus;
    } cases[] = {
        {false, "", "", "Sisesta alguskuupäev!", "txtKuup1"},
        {true, "  ", "", "Sisesta inventuuri nimetus!", "txtNimetus"},
        {true, "A", " ", "Sisesta teostaja nimi!", "comboTeostaja"},
        {true, "A", "B", "", ""},
    };
    for (const auto& c : cases) {
        e.startTicked = c.ticked;
        e.name = c.name;
        e.executor = c.executor;
        const auto stop = stocktaking::validateStocktaking(e);
        EXPECT_EQ(stop.message, QString::fromUtf8(c.message));
        EXPECT_EQ(stop.focus, QString::fromUtf8(c.focus));
    }
}

TEST_F(StocktakingLogic, StatementsOfEachKindOfSave) {
    StocktakingEdit e = existing();
    e.name = "O'Neil ";
    e.comment = "  ";
    e.end = 20130201;
    e.presence = {{4, "1"}, {5, "0"}};
    e.removed = {6};
    const auto plan = stocktaking::savePlan(e, 2);
    EXPECT_EQ(plan.header,
              "UPDATE PV_Inventuur SET KuupAlgus=20130114, KuupLopp=20130201, InvNimi='O''Neil ', "
              "Teostaja='Kertu Kask', Markmed=' ' WHERE ID=2");
    // Marks and removals are bound statements: SaveWritesMarksRemovalsAndSummaries checks them.

    e.recordNr = -2; // a copy is inserted
    const auto copy = stocktaking::savePlan(e, 5);
    EXPECT_EQ(copy.header,
              "INSERT INTO PV_Inventuur (ID, KuupAlgus, KuupLopp, InvNimi, Teostaja, "
              "Markmed) VALUES (5, 20130114, 20130201, 'O''Neil ', 'Kertu Kask', ' ')");
}

TEST_F(StocktakingLogic, SaveWritesMarksRemovalsAndSummaries) {
    const QStringList before = summaries();
    StocktakingEdit e = existing();
    e.presence = {{4, "1"}, {5, "0"}};
    e.removed = {6};
    const auto out = stocktaking::saveStocktaking(reg.conn(), e);
    ASSERT_TRUE(out.saved);
    EXPECT_EQ(out.id, 2);
    EXPECT_EQ(out.refreshTags, QList<int>({10, 22}));
    EXPECT_EQ(members(2), QStringList({"1=0", "3=1", "4=1", "5=0"}));
    QStringList after = before;
    after[5] = "6:0:0"; // asset 6 is in no stocktaking any more
    EXPECT_EQ(summaries(), after);
}

TEST_F(StocktakingLogic, StartDateChangeRecountsEveryAssetHeldAtSaveTime) {
    // Asset 8 was sent meanwhile (the page does not list it); asset 2's summary is wrong on
    // purpose: only a start-date change recomputes the summaries of the stocktaking's assets.
    reg.db().execute("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (2, 8, 0)");
    reg.db().execute("UPDATE PV_Vara SET InventuurArv=1, Kuup_Inventuur=20130114 WHERE ID=8");
    reg.db().execute("UPDATE PV_Vara SET Kuup_Inventuur=7 WHERE ID=2");
    StocktakingEdit e = existing();
    int started = -1;
    QList<int> steps;
    stocktaking::SaveProgress progress{[&](int n) { started = n; }, [&](int i) { steps << i; }};
    ASSERT_TRUE(stocktaking::saveStocktaking(reg.conn(), e, progress).saved);
    EXPECT_EQ(started, -1); // unchanged: no recount
    EXPECT_EQ(value("Kuup_Inventuur FROM PV_Vara WHERE ID=2"), "7");

    e.start = 20130301;
    e.removed = {6};
    ASSERT_TRUE(stocktaking::saveStocktaking(reg.conn(), e, progress).saved);
    EXPECT_EQ(started, 5); // 1, 3, 4, 5 and 8; 6 was recounted as it left
    EXPECT_EQ(steps, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(summaries(), QStringList({"1:2:20130301", "2:1:7", "3:2:20130301", "4:1:20130301",
                                        "5:1:20130301", "6:0:0", "7:0:0", "8:1:20130301"}));
}

TEST_F(StocktakingLogic, NewAndCopiedStocktakingsTakeTheNextId) {
    StocktakingEdit e;
    e.startTicked = true;
    e.start = 20130401;
    e.loadedStart = 20130401;
    e.name = "Uus";
    e.executor = "Mari";
    const auto created = stocktaking::saveStocktaking(reg.conn(), e);
    ASSERT_TRUE(created.saved);
    EXPECT_EQ(created.id, 5);
    EXPECT_EQ(value("InvNimi & '|' & KuupAlgus & '|' & KuupLopp & '|' & Markmed FROM PV_Inventuur "
                    "WHERE ID=5"),
              "Uus|20130401|0| ");
    e.recordNr = -2;
    e.presence = {{1, "1"}}; // a copy has no rows to write
    EXPECT_EQ(stocktaking::saveStocktaking(reg.conn(), e).id, 6);
    EXPECT_TRUE(members(6).isEmpty());
    EXPECT_EQ(members(2), QStringList({"1=0", "3=1", "4=0", "5=1", "6=0"}));
}

TEST_F(StocktakingLogic, AFailureHalfWayOrADeletedStocktakingWritesNothing) {
    test::addFault(reg.db(), "PV_Inventuur_Abi", "BEFORE DELETE", "peatatud", "OLD.VaraID=6");
    const QByteArray before = digest();
    StocktakingEdit e = existing();
    e.start = 20130301;
    e.presence = {{4, "1"}};
    e.removed = {5, 6};
    try {
        stocktaking::saveStocktaking(reg.conn(), e);
        FAIL() << "saved";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.message().contains("peatatud"));
    }
    EXPECT_EQ(digest(), before);

    test::dropFault(reg.db(), "PV_Inventuur_Abi");
    reg.db().execute("DELETE FROM PV_Inventuur WHERE ID=2");
    const QByteArray gone = digest();
    const auto out = stocktaking::saveStocktaking(reg.conn(), e);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.stop.message, "Kirje on juba kustutatud!");
    EXPECT_EQ(digest(), gone);
}

TEST_F(StocktakingLogic, OpenStocktakingsByStartThenName) {
    const auto open = stocktaking::openStocktakings(reg.conn(), 1);
    ASSERT_EQ(open.size(), 3u); // the closed one is not offered
    EXPECT_EQ(open[0].id, 2);
    EXPECT_EQ(open[0].text, "14.01.2013, Tartu kontroll, Kertu Kask");
    EXPECT_EQ(open[1].text, QString::fromUtf8("28.01.2013, Arhiiv, Ülo Männik"));
    EXPECT_EQ(open[2].id, 3);
    EXPECT_TRUE(stocktaking::hasOpenStocktaking(reg.conn()));
    reg.db().execute("UPDATE PV_Inventuur SET KuupLopp=20130301");
    EXPECT_FALSE(stocktaking::hasOpenStocktaking(reg.conn()));
}

TEST_F(StocktakingLogic, SendingAddsWhatIsMissingAndRecountsIt) {
    // One asset already in: nothing added.
    auto out = stocktaking::sendToStocktaking(reg.conn(), 2, {1, {}});
    EXPECT_EQ(out.added, 0);
    EXPECT_EQ(
        stocktaking::sendSummary(out),
        QString::fromUtf8("Inventuuri lisatud 0 vara.\nÜlejäänud juba on selles inventuuris."));

    // Five of a list, two of them in already.
    int started = -1;
    QList<int> steps;
    out = stocktaking::sendToStocktaking(
        reg.conn(), 2, {0, "SELECT ID FROM PV_Vara WHERE ID IN (2, 3, 5, 7, 8) ORDER BY ID;"},
        {[&](int n) { started = n; }, [&](int i) { steps << i; }});
    EXPECT_EQ(out.considered, 5);
    EXPECT_EQ(out.added, 3);
    EXPECT_EQ(started, 5);
    EXPECT_EQ(steps, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(
        stocktaking::sendSummary(out),
        QString::fromUtf8("Inventuuri lisatud 3 vara.\nÜlejäänud juba on selles inventuuris."));
    EXPECT_EQ(members(2), QStringList({"1=0", "2=0", "3=1", "4=0", "5=1", "6=0", "7=0", "8=0"}));
    // The count of stocktakings and the latest start, present or not.
    EXPECT_EQ(summaries(),
              QStringList({"1:2:20130114", "2:2:20130114", "3:2:20130114", "4:1:20130114",
                           "5:1:20130114", "6:1:20130114", "7:1:20130114", "8:1:20130114"}));

    out = stocktaking::sendToStocktaking(reg.conn(), 3, {7, {}});
    EXPECT_EQ(stocktaking::sendSummary(out), "Inventuuri lisatud 1 vara.");
    EXPECT_EQ(value("InventuurArv & '|' & Kuup_Inventuur FROM PV_Vara WHERE ID=7"), "2|20130128");
}

// A long list goes in batches: every asset not yet in is added once, the last ones too, an ID
// listed twice once, and each is recounted.
TEST_F(StocktakingLogic, ALongListIsAddedWholeAndOnce) {
    {
        db::Transaction tx(reg.db());
        for (int id = 100; id < 300; ++id)
            reg.db().execute(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Maha) VALUES (%1, "
                                            "'T', 0)")
                                 .arg(id));
        tx.commit();
    }
    // 3 and 5 are in stocktaking 2 already, asset 150 is listed twice.
    const auto out = stocktaking::sendToStocktaking(
        reg.conn(), 2,
        {0, "SELECT ID FROM PV_Vara WHERE ID = 3 OR ID >= 100 UNION ALL SELECT 5 UNION ALL "
            "SELECT 150;"});
    EXPECT_EQ(out.considered, 203);
    EXPECT_EQ(out.added, 200);
    EXPECT_EQ(value("Count(*) FROM PV_Inventuur_Abi WHERE InventuurID=2 AND VaraID>=100"), "200");
    EXPECT_EQ(value("Count(*) FROM (SELECT VaraID FROM PV_Inventuur_Abi WHERE InventuurID=2 "
                    "GROUP BY VaraID HAVING Count(*)>1) AS d"),
              "0");
    EXPECT_EQ(value("Count(*) FROM PV_Vara WHERE ID>=100 AND InventuurArv=1 AND "
                    "Kuup_Inventuur=20130114"),
              "200");
    EXPECT_EQ(value("Olemas FROM PV_Inventuur_Abi WHERE InventuurID=2 AND VaraID=299"), "0");
}

TEST_F(StocktakingLogic, SendingToAStocktakingGoneOrClosedOrFailingAddsNothing) {
    const auto all = stocktaking::AssetsToSend{0, "SELECT ID FROM PV_Vara;"};
    reg.db().execute("UPDATE PV_Inventuur SET KuupLopp=20130130 WHERE ID=3");
    QByteArray before = digest();
    EXPECT_EQ(stocktaking::sendToStocktaking(reg.conn(), 3, all).stop,
              QString::fromUtf8("Inventuur on juba lõpetatud!"));
    EXPECT_EQ(stocktaking::sendToStocktaking(reg.conn(), 9, all).stop, "Kirje on juba kustutatud!");
    EXPECT_EQ(stocktaking::sendToStocktaking(reg.conn(), 4, {9, {}}).stop,
              "Kirje on juba kustutatud!"); // the asset is gone
    EXPECT_EQ(digest(), before);

    test::addFault(reg.db(), "PV_Inventuur_Abi", "BEFORE INSERT", "peatatud", "NEW.VaraID=5");
    before = digest();
    EXPECT_THROW(stocktaking::sendToStocktaking(reg.conn(), 4, all), db::DbError);
    EXPECT_EQ(digest(), before);
    EXPECT_TRUE(members(4).isEmpty());
}
