// The hidden main-menu item "Kala": the full software-set rebuild from the main window.
#include "main_window_fixture.h"
#include "wait_watcher.h"

#include <QAction>

using namespace palvik;
using Kind = app::UiPrompts::Kind;

namespace {

// Fixture for one register with a small software inventory. `open()` has to run before `sql()` or
// `value()`, because it sets the connection they use.
class Kala : public test::MainWindowTest {
protected:
    // Asset 1 gets programs 12 (OEM) and 2, asset 2 gets program 2, and asset 3 gets none. No
    // asset has a software set yet, and each has an InventuurArv of 5, so a rebuild has something
    // to change in every row.
    app::TfrmMain& open() {
        app::TfrmMain& w = started({makeRegister("k.kvx")});
        m_conn = &w.connection();
        sql("INSERT INTO PV_Tarkvara (ID, Nimi) VALUES (2, 'Office'), (12, 'Windows')");
        for (int id : {1, 2, 3})
            sql(QStringLiteral("INSERT INTO PV_Vara (ID, KlassID, Maha, TarkvaraKomplektID, "
                               "TarkvaraArv, InventuurArv) VALUES (%1, 1, 0, 0, 0, 5)")
                    .arg(id));
        sql("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 12, 1), "
            "(1, 2, 0), (2, 2, 0)");
        return w;
    }
    void sql(const QString& statement) { m_conn->Kasklus(statement); }
    QString value(const QString& expression) { return m_conn->Lahter(expression); }
    // An asset list page carrying the grid that change notices mark.
    static QObject* assetList(app::TfrmMain& w) {
        w.registerPage(app::tags::Vara, [](app::TfrmMain&, int) {
            auto* page = new QWidget;
            (new QWidget(page))->setObjectName("DBGrid1");
            return page;
        });
        // The page type must be registered before this opens a page of it. The result is the inner
        // grid, whose "Tag" property the test reads later.
        return w.UusLeht(app::tags::Vara, 0)->findChild<QObject*>("DBGrid1");
    }

    db::Connection* m_conn = nullptr;
};

// Triggers the item and then checks the wait window, the list mark and the stored sets. The
// rebuild has finished when `trigger()` returns, so nothing has to be waited for.
TEST_F(Kala, HiddenItemRebuildsShowingProgressAndMarksTheAssetLists) {
    app::TfrmMain& w = open();
    QObject* grid = assetList(w);
    QAction* kala = w.action("Kala1");
    ASSERT_NE(kala, nullptr);
    EXPECT_FALSE(kala->isVisible()); // Qt then reports it disabled, yet it can be triggered

    // Has to exist before the trigger, or the wait window would come and go unseen.
    test::WaitWatcher watch;
    kala->trigger();

    EXPECT_TRUE(w.prompts().shown().isEmpty()) << w.prompts().shownTexts().join('\n').toStdString();
    EXPECT_EQ(kala->text(), "2"); // the last asset's index
    EXPECT_EQ(watch.m_shows, 1);
    EXPECT_EQ(watch.m_maximum, 3);
    ASSERT_FALSE(watch.m_positions.isEmpty());
    EXPECT_EQ(watch.m_positions.first(), 0);
    EXPECT_EQ(grid->property("Tag").toInt(), 1);

    // Asset 1 holds programs 2 and 12: the set lists their IDs in brackets with an "O" after the
    // OEM one, then the names, and the asset's count becomes 2.
    EXPECT_EQ(value("PV_TarkvaraKomplekt.Programmid & '|' & Pr & '|' & TarkvaraArv FROM PV_Vara "
                    "INNER JOIN PV_TarkvaraKomplekt ON PV_Vara.TarkvaraKomplektID = "
                    "PV_TarkvaraKomplekt.ID WHERE PV_Vara.ID=1"),
              "<2><12>O|Office, Windows OEM|2");
    EXPECT_EQ(value("Programmid FROM PV_TarkvaraKomplekt INNER JOIN PV_Vara ON "
                    "PV_Vara.TarkvaraKomplektID = PV_TarkvaraKomplekt.ID WHERE PV_Vara.ID=3"),
              "");
    // Three different combinations make three sets: 2 with OEM 12, 2 alone, and the empty one of
    // asset 3.
    EXPECT_EQ(value("Count(*) FROM PV_TarkvaraKomplekt"), "3");
    // Was 3 x 5 = 15 before the rebuild.
    EXPECT_EQ(value("Sum(InventuurArv) FROM PV_Vara"), "0");
}

TEST_F(Kala, AFailureReachesTheErrorBoxAndWritesNothing) {
    app::TfrmMain& w = open();
    // Without this table the rebuild cannot read the assets' programs, so it fails with an error
    // that names the table.
    sql("DROP TABLE PV_Vara_Tarkvara");
    w.action("Kala1")->trigger();
    ASSERT_EQ(w.prompts().shown().size(), 1);
    EXPECT_EQ(w.prompts().shown().first().kind, Kind::Error);
    EXPECT_TRUE(
        w.prompts().shown().first().text.contains("PV_Vara_Tarkvara", Qt::CaseInsensitive));
    // The failed run must leave no transaction open, and the counts below must still be those that
    // `open()` wrote.
    EXPECT_FALSE(w.connection().database().inTransaction());
    EXPECT_EQ(value("Count(*) FROM PV_TarkvaraKomplekt"), "0");
    EXPECT_EQ(value("Sum(InventuurArv) FROM PV_Vara"), "15");
}

TEST_F(Kala, OffWithoutARegister) {
    app::TfrmMain& w = window();
    w.action("Kala1")->trigger(); // would show "no database is open" if it ran
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    // A run writes an asset index into the item's text, so the unchanged text shows that it did
    // not start.
    EXPECT_EQ(w.action("Kala1")->text(), "Kala");
}

} // namespace
