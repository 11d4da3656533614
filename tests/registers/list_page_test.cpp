/*
 * Drives the register list pages through a real main window and checks what they show, the SQL
 * they send, the settings they save and the prompts they raise. A ListPage test first calls
 * open(), which makes and fills a register, starts the window and registers the pages, and then
 * page(), which opens one list by its tag. Prompts are scripted, so an answer or a dialog handler
 * has to be queued before the click that needs it. The ListModel tests leave the window out: they
 * fill a temporary register, build the query themselves and watch rows arrive in chunks.
 */
#include "TframeNupud2.h"
#include "TframeSeade.h"
#include "assets_of.h"
#include "TfrmVeeruConf.h"
#include "list_model.h"
#include "list_pages.h"
#include "main_window_fixture.h"
#include "temp_register.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <functional>

using namespace palvik;
using registers::TframeSeade;

namespace {

// Four assets (one written off), three classes, two titles.
void fill(const QString& path)
{
    // Works on a connection of its own that ends with this function, before the window opens the
    // same register. A failed ASSERT here leaves only fill(), not the test that called it.
    db::Database d;
    ASSERT_TRUE(d.open(path, db::Database::OpenMode::ReadWrite));
    // The register already holds a class with ID 1, so these two make three. Class 2 gets two
    // properties, class 3 one and class 1 none, which gives the property count three different
    // values to sort by. The software set with ID 1 is the one the assets below refer to.
    const char* rows[] = {
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 1)",
        "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'CPU')",
        "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 2, 'RAM')",
        "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (3, 1, 'Diagonaal')",
        "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')",
        "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (1, 'Office', 5, 'x', 1)",
        "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (2, 'Zip', -1, 'y', 1)",
    };
    for (const char* sql : rows)
        d.execute(sql);
    // The values give each sort its own order. For the three assets not written off it is HP,
    // Dell, Lenovo by ID; Dell, HP, Lenovo by maker; and Dell, Lenovo, HP by date. Dates are whole
    // numbers of the form yyyymmdd, so 20130201 is shown as 01.02.2013.
    const struct {
        int id, klass;
        const char* tootja;
        int maha;
        qint64 ost;
        const char* komm;
    } assets[] = {{1, 2, "HP", 0, 20130201, "b"},
                  {2, 3, "Dell", 0, 20120315, "a"},
                  {3, 2, "Apple", 1, 20100101, "c"},
                  {4, 2, "Lenovo", 0, 20121231, "Ä"}};
    // Every asset costs 1250, stored in hundredths: the list shows it as "12,50".
    for (const auto& a : assets)
        d.execute(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, KasutajaID, "
                                 "TarkvaraKomplektID, Maha, Havit, Kuup_ost, Raha_soetus, Kommentaar) "
                                 "VALUES (%1, '%2', 'M', %3, 1, 1, 1, %4, 0, %5, 1250, '%6')")
                      .arg(a.id)
                      .arg(QString::fromUtf8(a.tootja))
                      .arg(a.klass)
                      .arg(a.maha)
                      .arg(a.ost)
                      .arg(QString::fromUtf8(a.komm)));
}

} // namespace

// Holds the steps shared by the page tests. The environment and the window are members of the base
// fixture, so they outlive open() and the references it returns stay valid for the whole test.
class ListPage : public test::MainWindowTest {
protected:
    // Builds the register, then the environment, then the window, and returns the started window.
    // The setting, the scripted prompts and the page registrations all come before start(), so
    // that whatever start() opens or asks already finds them in place.
    app::TfrmMain& open()
    {
        const QString path = makeRegister(QStringLiteral("r%1.kvx").arg(++m_n));
        fill(path);
        // The asset list opens by itself on start; tests open their pages themselves.
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        // The old window is destroyed first. In a plain assignment make_unique would build the new
        // window while the old one was still alive.
        m_win.reset();
        m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{path});
        m_win->prompts().setScripted(true);
        registers::registerListPages(*m_win);
        m_win->start();
        return *m_win;
    }
    // The cast is unchecked, so use this only for tags registered as list pages; the editor tags
    // that tests register themselves return a plain QWidget. A null from UusLeht stays null and
    // can be tested for.
    TframeSeade* page(int tag) { return static_cast<TframeSeade*>(m_win->UusLeht(tag, 0)); }
    // Returns the texts of one column from top to bottom. The catalogue number counts from 1 and
    // model columns from 0, so column(p, 2) reads model column 1, the maker. Only rows the model
    // counts at this moment are included, so a long list must be complete first.
    static QStringList column(TframeSeade* p, int catalogueNr)
    {
        QStringList out;
        for (int r = 0; r < p->model()->rowCount(); ++r)
            out << p->model()->index(r, catalogueNr - 1).data().toString();
        return out;
    }
    // Raised before each use, so every open() in a test gets its own file name: r1.kvx, then
    // r2.kvx.
    int m_n = 0;
};

TEST_F(ListPage, EveryRegisterListsItsRows)
{
    auto& w = open();
    // Expected rows by page tag. The asset list shows 3 of the 4 assets because the written-off
    // one is filtered out, and the class list has the two added classes plus the one with ID 1.
    const struct {
        int tag;
        int rows;
    } cases[] = {{10, 3}, {12, 1}, {14, 3}, {16, 2}, {18, 1}, {20, 1}, {22, 0}};
    for (const auto& c : cases) {
        TframeSeade* p = page(c.tag);
        ASSERT_NE(p, nullptr) << c.tag;
        EXPECT_TRUE(p->valmis());
        EXPECT_EQ(p->model()->rowCount(), c.rows) << c.tag;
        EXPECT_EQ(p->DBGrid1()->toolTip(), QStringLiteral("Ridade arv: %1").arg(c.rows)) << c.tag;
        EXPECT_TRUE(w.prompts().shown().isEmpty()) << c.tag;
    }
    // A newly opened page takes the first tab, so after the loop tab 0 belongs to the last tag,
    // 22.
    EXPECT_EQ(w.PageControl1()->tabText(0), "Inventuurid");
}

TEST_F(ListPage, AssetListHidesWrittenOffAssetsAndShowsValues)
{
    auto& w = open();
    TframeSeade* p = page(10);
    // Condition fragments carry their own leading space, which lets them be joined directly after
    // "WHERE" or "AND".
    EXPECT_EQ(p->parWhere2(), " Maha=0");
    EXPECT_EQ(p->Memo1(), "Maha kantud: 0<br>");
    // The command is put together from the SELECT part, the joins in parWhere1 and the filter in
    // parWhere2. The ID closes the ORDER BY, so rows that compare equal still come in a fixed
    // order.
    EXPECT_EQ(p->commandText(),
              p->parSelect() + " WHERE" + p->parWhere1() + " AND Maha=0 ORDER BY PV_Vara.ID;");
    EXPECT_EQ(column(p, 2), QStringList({"HP", "Dell", "Lenovo"}));
    EXPECT_EQ(column(p, 16), QStringList({"01.02.2013", "15.03.2012", "31.12.2012"}));
    EXPECT_EQ(column(p, 14).first(), "12,50");
    EXPECT_EQ(p->model()->index(0, 19).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Only 1 is a ticked flag; 2 and Null are drawn empty.
    w.Kasklus("UPDATE PV_Klass SET Aktiivne=2 WHERE ID=2");
    w.Kasklus("UPDATE PV_Klass SET Tarkvara=Null WHERE ID=2");
    TframeSeade* classes = page(14);
    const int arvuti = classes->model()->rowOfId(2);
    EXPECT_EQ(classes->model()->index(arvuti, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(classes->model()->index(arvuti, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(classes->model()->index(classes->model()->rowOfId(1), 2).data(Qt::CheckStateRole).toInt(),
              int(Qt::Checked));
    // This query picks the IDs alone under the same joins and filter. It ends right after the
    // condition, with no ORDER BY, so its result is a set of IDs and not the order on screen.
    EXPECT_TRUE(p->txtParing().startsWith("SELECT PV_Vara.ID FROM PV_Klass, PV_Vara"));
    EXPECT_TRUE(p->txtParing().endsWith(" AND Maha=0;"));
}

TEST_F(ListPage, TitleClicksSortAndAreSaved)
{
    open();
    TframeSeade* p = page(10);
    const QString section = "Nimekiri10";
    // The fallback -9 is a value the list does not store here, so a missing key cannot pass for a
    // stored 0.
    auto key = [&](const char* k) { return m_env->store().IniGetIntegerValue(section, k, -9); };

    p->titleClick(1); // "Tootja"
    EXPECT_EQ(p->parSort(), "Tootja ASC");
    EXPECT_EQ(column(p, 2), QStringList({"Dell", "HP", "Lenovo"}));
    EXPECT_TRUE(p->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    // A second click on the leading sort column turns its direction round instead of adding
    // another key.
    p->titleClick(1);
    EXPECT_EQ(p->parSort(), "Tootja DESC");
    EXPECT_EQ(column(p, 2), QStringList({"Lenovo", "HP", "Dell"}));
    // Sort keys are saved by rank: r1_1 holds the catalogue number of the first key, counted from
    // 1, and r1_2 its direction, 0 for descending. A click on model column 1 is therefore saved as
    // 2.
    EXPECT_EQ(key("r1_1"), 2);
    EXPECT_EQ(key("r1_2"), 0);

    // A new column becomes the first sort key and the earlier ones move back one rank with their
    // direction kept, so "Tootja DESC" is now second and is saved under r2.
    p->titleClick(15); // "Ostukuupäev": sorted by the stored date, not its text
    EXPECT_EQ(p->parSort(), "Kuup_ost ASC, Tootja DESC");
    // By number the dates run 20120315, 20121231, 20130201. Sorted as shown text, "01.02.2013"
    // would come first and put HP at the top.
    EXPECT_EQ(column(p, 2), QStringList({"Dell", "Lenovo", "HP"}));
    EXPECT_EQ(key("r1_1"), 16);
    EXPECT_EQ(key("r2_1"), 2);
    EXPECT_EQ(key("r2_2"), 0);
    // Italics mark the first sort key only; the maker still takes part in the sort but its title
    // is upright again.
    EXPECT_FALSE(p->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());

    p->titleClick(25); // "Märkmed": a cut comment in Estonian order
    EXPECT_TRUE(p->commandText().contains("ORDER BY Mid(PV_Vara.Kommentaar,1,100)"));
    EXPECT_EQ(p->parSort(), "Mid(PV_Vara.Kommentaar,1,100) ASC, Kuup_ost ASC, Tootja DESC");
    EXPECT_EQ(column(p, 2), QStringList({"Dell", "HP", "Lenovo"})); // a, b, Ä
}

// Sorts a list too long to be read in one go and checks that the current record is found again
// although its new place is not among the first rows.
TEST_F(ListPage, SortingKeepsTheCurrentRecordOnceTheListIsRead)
{
    auto& w = open();
    {
        // One transaction around the 300 inserts spares a commit for each. It is committed before
        // the page opens, so the list sees all the rows.
        db::Transaction tx(w.connection().database());
        // Makers run against the IDs: 100 gets T900 and 399 gets T601. Record 150 is T850, so it
        // moves from row 53 by ID to row 252 by maker, behind Dell, HP, Lenovo and the 249 makers
        // T601 to T849.
        for (int i = 100; i < 400; ++i)
            w.Kasklus(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                                     "TarkvaraKomplektID, Maha) VALUES (%1, 'T%2', 2, 1, 1, 1, 0)")
                          .arg(i)
                          .arg(1000 - i));
        tx.commit();
    }
    TframeSeade* p = page(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->model()->isComplete(); }, 10000));
    p->selectRow(p->model()->rowOfId(150));
    p->titleClick(1); // "Tootja" ascending: T850 moves far down the list
    EXPECT_FALSE(p->model()->isComplete()); // the first rows show before the rest is read
    // The record can be made current again only when its row is known, so the check waits for the
    // whole list. The row count is 3 assets from fill() and the 300 added here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->model()->isComplete(); }, 10000));
    EXPECT_EQ(p->currentId(), 150);
    EXPECT_EQ(p->DBGrid1()->toolTip(), "Ridade arv: 303");
}

TEST_F(ListPage, SortTextsSentForTheClassAndSoftwareLists)
{
    auto& w = open();
    TframeSeade* classes = page(14);
    // This column is an aggregate, so the ORDER BY repeats the Count expression itself. Classes 1,
    // 3 and 2 have 0, 1 and 2 properties.
    classes->titleClick(3); // "Omadusi"
    EXPECT_EQ(classes->parSort(), "Count(PV_Klass_Omadus.Jrk) ASC");
    EXPECT_TRUE(
        classes->commandText().endsWith(" ORDER BY Count(PV_Klass_Omadus.Jrk) ASC, PV_Klass.ID;"));
    EXPECT_EQ(column(classes, 4), QStringList({"0", "1", "2"}));
    // A condition on a count cannot stand in WHERE, because the groups do not exist yet at that
    // point. The list puts it in HAVING after the GROUP BY, and only "Arvuti" with its two
    // properties remains.
    classes->setCondition(" Count(PV_Klass_Omadus.Jrk)>1", "Omadusi >1<br>");
    EXPECT_TRUE(classes->commandText().contains("GROUP BY PV_Klass.ID, PV_Klass.Nimetus, PV_Klass.Tarkvara, "
                                                "PV_Klass.Aktiivne HAVING Count(PV_Klass_Omadus.Jrk)>1"));
    EXPECT_EQ(column(classes, 1), QStringList({"Arvuti"}));

    TframeSeade* software = page(16);
    // A column that cannot be sorted by raises a prompt and leaves the sort text as it was, here
    // empty.
    software->titleClick(5); // "Kasut, OEM"
    EXPECT_EQ(w.prompts().shown().last().text, "Selle veeru järgi resatada ei saa!");
    EXPECT_EQ(software->parSort(), "");
    // The form's "M-OEM.j" row: its expression follows " WHERE" directly.
    QTest::keyClicks(software->findChild<QLineEdit*>("txtLitsents4"), "3");
    EXPECT_TRUE(software->commandText().contains(" WHERE(iif(PV_Tarkvara.Litsentse>=0,")) << software->commandText().toStdString();
    // Office has 5 licences and passes the limit of 3. Zip is stored with -1, so it takes the
    // other branch of the iif and drops out.
    EXPECT_EQ(column(software, 1), QStringList({"Office"}));
}

TEST_F(ListPage, WidthsAndOrderAreSavedAndRestored)
{
    auto& w = open();
    // The upper limit of a column width follows from the width of the grid, so the window gets a
    // size and is shown, and its layout is settled by processEvents, before widths are checked.
    w.resize(1000, 700);
    w.show();
    TframeSeade* p = page(12);
    QApplication::processEvents();
    QHeaderView* header = p->DBGrid1()->horizontalHeader();
    // Widths are held between 10 and the grid width less 50, and the corrected value is what gets
    // saved: a drag to 3 stores 10 under l1.
    header->resizeSection(0, 3);
    EXPECT_EQ(header->sectionSize(0), 10);
    EXPECT_EQ(m_env->store().IniGetIntegerValue("Nimekiri12", "l1", 0), 10);
    header->resizeSection(0, 5000);
    EXPECT_EQ(header->sectionSize(0), p->DBGrid1()->width() - 50);
    header->resizeSection(0, 180);
    // Moves the second column in front of the first. The order is saved under j1 and j2 with
    // numbers counted from 1, so the swap gives 2 and 1.
    header->moveSection(1, 0);
    EXPECT_EQ(m_env->store().IniGetIntegerValue("Nimekiri12", "j1", 0), 2);
    EXPECT_EQ(m_env->store().IniGetIntegerValue("Nimekiri12", "j2", 0), 1);

    // The page is closed before the setting is changed, so that the width is read afresh when the
    // list opens again.
    w.closePage(p);
    // A saved width wider than the grid is cut when the page opens.
    m_env->store().IniSetIntegerValue("Nimekiri12", "l2", 9000);
    TframeSeade* again = page(12);
    EXPECT_EQ(again->DBGrid1()->horizontalHeader()->sectionSize(1), again->DBGrid1()->width() - 50);
    QHeaderView* h2 = again->DBGrid1()->horizontalHeader();
    // The header distinguishes a column from its place: place 0 now shows column 1, while
    // sectionSize() goes by column, so column 0 still has its 180 after the move.
    EXPECT_EQ(h2->logicalIndex(0), 1);
    EXPECT_EQ(h2->sectionSize(0), 180);
}

TEST_F(ListPage, ColumnDialogAndSortMenus)
{
    auto& w = open();
    TframeSeade* p = page(16);
    // Picks a row other than the first, so that the later check of the current record cannot pass
    // merely because the list went back to its top.
    p->selectRow(1);
    const qint64 current = p->currentId();
    // The handler is queued first because the click below opens the dialog and does not return
    // until it closes; the handler runs inside that call.
    w.prompts().dialogNext([](QDialog& d) {
        auto& conf = static_cast<registers::TfrmVeeruConf&>(d);
        auto* ok = d.findChild<QPushButton*>("btnOK");
        // All columns start ticked, so one toggle of each leaves none. With no column chosen the
        // dialog cannot be accepted, which is why OK is disabled until a row is ticked again.
        for (int r = 0; r < conf.Grid1()->rowCount(); ++r)
            conf.toggleRow(r);
        EXPECT_FALSE(ok->isEnabled());
        conf.toggleRow(0);
        conf.toggleRow(1);
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    p->findChild<QPushButton*>("btnVeerud")->click();
    // Choices are saved as v1, v2 and so on, counted from 1, while the grid counts from 0: v3 is
    // grid column 2.
    EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri16", "v1", ""), "1");
    EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri16", "v3", ""), "0");
    EXPECT_TRUE(p->DBGrid1()->isColumnHidden(2));
    EXPECT_FALSE(p->DBGrid1()->isColumnHidden(1));
    // Hiding columns also rebuilds the query: the SELECT no longer holds the "Expr" names, so
    // values nobody sees are not computed. The record that was current stays so through the new
    // run.
    EXPECT_FALSE(p->parSelect().contains("Expr"));
    EXPECT_EQ(p->currentId(), current);

    // "Loobu" changes nothing.
    w.prompts().dialogNext([](QDialog& d) {
        // Unticks the first column and then cancels; v1 must still be "1" afterwards.
        static_cast<registers::TfrmVeeruConf&>(d).toggleRow(0);
        d.findChild<QPushButton*>("btnLoobu")->click();
    });
    p->findChild<QPushButton*>("btnVeerud")->click();
    EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri16", "v1", ""), "1");

    // The main window's "Reastamine" is filled by the page and sorts through it.
    w.Reastamine1Click();
    // In these action names the digit after N is the column number, so N11 is column 1 and N31
    // column 3. Column 3 was hidden in the dialog above, and its menu entry is hidden along with
    // it.
    EXPECT_EQ(w.action("N11")->text(), "Nimi");
    EXPECT_TRUE(w.action("N11")->isVisible());
    EXPECT_FALSE(w.action("N31")->isVisible());
    EXPECT_FALSE(w.action("N91")->isVisible());
    // The menu takes the same path as a click on the title, so a second trigger turns the
    // direction round.
    w.action("N11")->trigger();
    EXPECT_EQ(p->parSort(), "Nimi ASC");
    w.action("N11")->trigger();
    EXPECT_EQ(p->parSort(), "Nimi DESC");

    // The page's own sort menu lists its columns; a count column refuses.
    TframeSeade* all = page(16);
    auto* own = all->findChild<QMenu*>("Reastamine1Menu");
    // Emitting the signal by name fills the menu as opening it would, without putting a popup on
    // the screen.
    QMetaObject::invokeMethod(own, "aboutToShow");
    auto* fifth = all->findChild<QAction*>("N51");
    EXPECT_EQ(fifth->text(), "Kasut, mitte OEM");
    fifth->trigger();
    EXPECT_EQ(w.prompts().shown().last().text, "Selle veeru järgi resatada ei saa!");
}

TEST_F(ListPage, RefreshAfterAChangeNoticeSelectsTheSavedRecord)
{
    auto& w = open();
    TframeSeade* assets = page(10);
    page(12);
    w.Kasklus("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, TarkvaraKomplektID, Maha) "
              "VALUES (9, 'Asus', 3, 1, 1, 1, 0)");
    // The notice alone reads nothing: the list still has 3 rows just below, and the re-read is put
    // off until its grid gets the focus. setSavedId() leaves the ID of the record to select after
    // that read.
    w.TeataMuutusest(10);
    w.setSavedId(9);
    EXPECT_EQ(assets->model()->rowCount(), 3);
    // The list re-reads when its grid gets the focus, as on returning to the page.
    w.resize(900, 600);
    w.show();
    // A widget gets its focus event only in an active window, so the window has to be shown and
    // activated before setFocus() can start the re-read.
    QApplication::setActiveWindow(&w);
    w.PageControl1()->setCurrentWidget(assets);
    assets->DBGrid1()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return assets->model()->rowCount() == 4; }, 5000));
    EXPECT_EQ(assets->model()->rowCount(), 4);
    EXPECT_EQ(assets->currentId(), 9);
    // The saved ID is used up by the list that selected the record, so a later refresh does not
    // jump back to it.
    EXPECT_EQ(w.takeSavedId(), 0);
    EXPECT_EQ(assets->DBGrid1()->property("Tag").toInt(), 0);
    EXPECT_EQ(assets->DBGrid1()->toolTip(), "Ridade arv: 4");

    // F5 re-reads at once.
    w.Kasklus("DELETE FROM PV_Vara WHERE ID=9");
    assets->findChild<QAction*>("Vrskenda1")->trigger();
    EXPECT_EQ(assets->model()->rowCount(), 3);
}

TEST_F(ListPage, CommandsOnEmptyListsAndEngineErrors)
{
    auto& w = open();
    int opened = 0;
    // The editor of a list is registered under the next tag, here 23 for list 22, and its factory
    // receives the record ID the list asks to open.
    w.registerPage(23, [&](app::TfrmMain&, int id) {
        opened = id;
        return new QWidget;
    });
    TframeSeade* stocktakings = page(22);
    // View, copy and delete all need a current row. On an empty list each one refuses with its own
    // message and opens nothing, whereas adding works without a row.
    stocktakings->findChild<QPushButton*>("btnVaata")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Vali eelnevalt rida, mida avada!");
    stocktakings->findChild<QPushButton*>("btnKopeeri")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Vali eelnevalt rida, mida kopeerida!");
    stocktakings->findChild<QPushButton*>("btnKustuta")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Vali eelnevalt rida mida kustutada!");
    stocktakings->findChild<QPushButton*>("btnLisa")->click();
    // The tab title shows that the editor opened for a new record. The ID alone would not tell,
    // since a new record is asked for with 0, the value the variable starts with.
    EXPECT_EQ(w.PageControl1()->tabText(0), "Uus inventuur");
    EXPECT_EQ(opened, 0);

    // Report and statistics refuse an empty list.
    w.registerPage(93, [](app::TfrmMain&, int) { return new QWidget; });
    w.registerPage(94, [](app::TfrmMain&, int) { return new QWidget; });
    TframeSeade* none = page(10);
    // No asset has this value, so the list is empty without changing the register.
    none->setCondition(" Maha=7", "");
    none->findChild<QPushButton*>("btnPrindi")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Aruannet tühjast päringust koostada ei saa!");
    none->findChild<QPushButton*>("btnStatistika")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Statistikat tühjast päringust koostada ei saa!");
    none->setCondition(" Maha=0", "");
    // Registering the same tag again replaces the earlier factory. The check sits inside the new
    // one because the source page is handed over while the page is being made.
    w.registerPage(94, [&](app::TfrmMain& m, int) {
        EXPECT_EQ(m.takeSourcePage(), none); // the list is handed to the new page
        return new QWidget;
    });
    none->findChild<QPushButton*>("btnStatistika")->click();
    EXPECT_EQ(w.PageControl1()->tabText(0), "Statistika");
    // The source page has a hand-over of its own; the slot for a saved record stays empty.
    EXPECT_EQ(w.takeSavedId(), 0);

    TframeSeade* classes = page(14);
    EXPECT_FALSE(classes->findChild<QPushButton*>("btnVaata")->isEnabled()); // no editor yet
    EXPECT_TRUE(classes->findChild<QPushButton*>("btnStatistika")->isHidden());
    // The column does not exist, so the engine rejects the query. The page reports this as an
    // error prompt and shows no rows, and the next valid condition brings the list back.
    classes->setCondition(" Puudub=1", "");
    EXPECT_EQ(w.prompts().shown().last().kind, app::UiPrompts::Kind::Error);
    // The engine's own text: "no such column: Puudub", or the server's "column "puudub" does
    // not exist".
    EXPECT_TRUE(w.prompts().shown().last().text.contains("Puudub", Qt::CaseInsensitive));
    EXPECT_EQ(classes->model()->rowCount(), 0);
    classes->setCondition("", "");
    EXPECT_EQ(classes->model()->rowCount(), 3);
}

TEST_F(ListPage, ConditionFormFiltersItsList)
{
    open();
    TframeSeade* places = page(12);
    auto* edit = places->findChild<QLineEdit*>("txtAsu");
    ASSERT_NE(edit, nullptr);
    // The list runs as the text changes, with no button to press. The match ignores case and may
    // lie inside the word, so "ONT" finds "Kontor".
    QTest::keyClicks(edit, "ONT");
    EXPECT_EQ(places->parWhere2(), " Asukoht LIKE '%ONT%'");
    EXPECT_EQ(places->Memo1(), "Asukoht: ONT<br>");
    EXPECT_EQ(column(places, 1), QStringList({"Kontor"}));
    auto& w = *m_win;
    EXPECT_EQ(w.statusBar()->currentMessage(), " Ridade arv: 1");
    edit->setText("Ladu");
    EXPECT_EQ(places->model()->rowCount(), 0);
    EXPECT_EQ(places->DBGrid1()->toolTip(), "Ridade arv: 0");
    // The status bar follows every run, wherever the pointer is.
    EXPECT_EQ(w.statusBar()->currentMessage(), " Ridade arv: 0");
    // Other pages find the asset form by the names of the panel and the form.
    TframeSeade* assets = page(10);
    EXPECT_NE(assets->findChild<QWidget*>("Panel1")->findChild<QWidget*>("TingRiistvara"), nullptr);
    EXPECT_EQ(w.statusBar()->currentMessage(), " Ridade arv: 3");
    QTest::keyClicks(assets->findChild<QLineEdit*>("Edit34"), "e");
    // The condition from the form comes first and the page's own filter on written-off assets is
    // kept behind it. Of the three makers, "HP" is the one without an "e".
    EXPECT_EQ(assets->parWhere2(), " Tootja LIKE '%e%' AND Maha=0");
    EXPECT_EQ(column(assets, 2), QStringList({"Dell", "Lenovo"}));
    EXPECT_EQ(w.statusBar()->currentMessage(), " Ridade arv: 2");
    // A list out of view that reads again leaves the count of the one in view.
    places->findChild<QAction*>("Vrskenda1")->trigger();
    EXPECT_EQ(w.statusBar()->currentMessage(), " Ridade arv: 2");
    // An amount that is not a number (pasted) is refused; the list keeps its condition.
    assets->findChild<QLineEdit*>("Edit28")->setText("12x");
    EXPECT_EQ(w.prompts().shown().last().text, "'12x' ei ole korrektne summa");
    EXPECT_EQ(assets->parWhere2(), " Tootja LIKE '%e%' AND Maha=0");
    EXPECT_EQ(assets->model()->rowCount(), 2);
}

TEST_F(ListPage, EditorsShowTheAssetsOfTheirRecord)
{
    auto& w = open();
    const char* places[] = {"Ruum 1", "Ruum 10", "Ruum 1 > Kapp"};
    // Each new asset gets the same number as its location, since %1 is used twice: asset 10 stands
    // in location 10, and so on. They belong to class 3 and add nothing to "Arvuti".
    for (int i = 0; i < 3; ++i) {
        w.Kasklus(QStringLiteral("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (%1, '%2', 1)")
                      .arg(i + 10)
                      .arg(QString::fromUtf8(places[i])));
        w.Kasklus(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                                 "TarkvaraKomplektID, Maha) VALUES (%1, 'R', 3, %1, 1, 1, 0)")
                      .arg(i + 10));
    }
    // Expected filter and count for each kind of record. "Arvuti" has three assets, one written
    // off, so 2 remain. "Ruum 1" counts itself and "Ruum 1 > Kapp". The user and the department
    // own everything not written off, 3 from fill() and 3 added here. A null fragment means that
    // only the count is checked.
    const struct {
        registers::AssetsOf kind;
        const char* name;
        const char* fragment;
        int rows;
    } cases[] = {
        {registers::AssetsOf::Klass, "Arvuti", " PV_Klass.Nimetus='Arvuti' AND Maha=0", 2},
        {registers::AssetsOf::Asukoht, "Ruum_1", nullptr, 0}, // "_" is no wildcard here
        // The location and the ones below it, not "Ruum 10" beside "Ruum 1".
        {registers::AssetsOf::Asukoht, "Ruum 1",
         " (PV_Asukoht.Asukoht='Ruum 1' OR PV_Asukoht.Asukoht LIKE 'Ruum 1 > %' ESCAPE '\\') AND "
         "Maha=0",
         2},
        {registers::AssetsOf::Kasutaja, "Reserv", " PV_Kasutaja.Kasutaja_Nimi='Reserv' AND Maha=0", 6},
        {registers::AssetsOf::Osakond, "-", " PV_Osakond.Osakonna_nimi='-' AND Maha=0", 6},
        {registers::AssetsOf::Tarkvara, "Office", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = static_cast<TframeSeade*>(registers::showAssetsOf(w, c.kind, c.name));
        ASSERT_NE(p, nullptr);
        // The list must also be brought to the front, since the user comes from an editor on
        // another page.
        EXPECT_EQ(w.PageControl1()->currentWidget(), p);
        if (c.fragment) {
            EXPECT_EQ(p->parWhere2(), c.fragment);
        }
        EXPECT_EQ(p->model()->rowCount(), c.rows);
    }
}

TEST_F(ListPage, DeletingFromTheList)
{
    auto& w = open();
    TframeSeade* classes = page(14);
    classes->selectRow(classes->model()->rowOfId(3)); // Monitor, used by an asset
    classes->findChild<QPushButton*>("btnKustuta")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Klass on vara juures kasutusel!");
    // Moves the asset to another class, so that nothing uses class 3 any more and the same button
    // can go through.
    w.Kasklus("UPDATE PV_Vara SET KlassID=2 WHERE KlassID=3");
    // The answers are queued before the click, because the delete asks its questions while the
    // click is still running.
    w.prompts().answerNext(true);
    w.prompts().answerNext(true);
    classes->findChild<QPushButton*>("btnKustuta")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Kirje kustutatud!");
    EXPECT_EQ(classes->model()->rowOfId(3), -1);
    EXPECT_EQ(classes->DBGrid1()->property("Tag").toInt(), 0); // not read a second time
    // The property rows of the class go together with it; otherwise they would stay behind under
    // an ID that no longer exists.
    EXPECT_EQ(w.Ridu("* FROM PV_Klass_Omadus WHERE KlassID=3"), 0);
}

TEST_F(ListPage, ARowIsCurrentAndSelectedAfterEveryRun)
{
    auto& w = open();
    int opened = -1;
    w.registerPage(11, [&](app::TfrmMain&, int id) {
        opened = id;
        return new QWidget;
    });
    TframeSeade* p = page(10);
    // Returns the ID of the highlighted row, or -1 unless exactly one row is selected and it is
    // also the current one. Qt keeps selection and current index apart, and the commands would act
    // on a row the user does not see marked if the two differed.
    auto highlighted = [&] {
        const QModelIndexList rows = p->DBGrid1()->selectionModel()->selectedRows();
        return rows.size() == 1 && rows[0].row() == p->DBGrid1()->currentIndex().row()
                   ? p->model()->idAt(rows[0].row())
                   : -1;
    };
    // Opened: the first row.
    EXPECT_EQ(p->currentId(), 1);
    EXPECT_EQ(highlighted(), 1);

    // A condition change keeps the record while it is listed, else goes to the first row.
    p->selectRow(p->model()->rowOfId(4));
    // Lenovo, ID 4, still meets this condition and stays current. The next condition excludes it,
    // so the list falls back to its first row, HP with ID 1.
    p->setCondition(" Maha=0 AND Tootja<>'HP'", "");
    EXPECT_EQ(highlighted(), 4);
    p->setCondition(" Maha=0 AND Tootja<>'Lenovo'", "");
    EXPECT_EQ(highlighted(), 1);

    // A sort keeps it too.
    p->setCondition(" Maha=0", "");
    p->selectRow(p->model()->rowOfId(2));
    p->titleClick(1);
    EXPECT_EQ(column(p, 2), QStringList({"Dell", "HP", "Lenovo"}));
    EXPECT_EQ(highlighted(), 2);
    p->titleClick(1);
    EXPECT_EQ(highlighted(), 2);
    // Descending by maker gives Lenovo, HP, Dell, so record 2 moved from row 0 to row 2 and stayed
    // highlighted on the way.
    EXPECT_EQ(p->model()->rowOfId(2), 2);

    // The commands act on exactly the highlighted row.
    p->findChild<QPushButton*>("btnVaata")->click();
    EXPECT_EQ(opened, 2);
    // Row 0 of the descending list is Lenovo with ID 4. A copy is asked for with the negative ID,
    // so the editor receives -4.
    p->selectRow(0);
    p->findChild<QPushButton*>("btnKopeeri")->click();
    EXPECT_EQ(opened, -4);
    w.prompts().answerNext(false);
    p->findChild<QPushButton*>("btnKustuta")->click();
    EXPECT_EQ(w.prompts().shown().last().text, "Kas soovid valitud vara kustutada?");
}

TEST_F(ListPage, GridKeysRunTheirCommands)
{
    auto& w = open();
    QList<int> opened;
    w.registerPage(13, [&](app::TfrmMain&, int id) {
        opened << id;
        return new QWidget;
    });
    TframeSeade* p = page(12);
    w.resize(900, 600);
    w.show();
    QApplication::setActiveWindow(&w);
    QTableView* grid = p->DBGrid1();
    // Each command that opens an editor brings that page to the front, so the list and the focus
    // on its grid must be restored before the next key is sent.
    auto refocus = [&] {
        w.PageControl1()->setCurrentWidget(p);
        grid->setFocus();
        QApplication::processEvents();
    };
    // The editor gets the ID itself to open a record, 0 for a new one and the negative ID for a
    // copy. The register has one location, ID 1, so Ctrl+C gives -1.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int opened; // the ID the editor page gets
    } keys[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},     {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Minus, Qt::NoModifier, 0},      {Qt::Key_Plus, Qt::KeypadModifier, 0},
        {Qt::Key_C, Qt::ControlModifier, -1},
    };
    for (const auto& k : keys) {
        refocus();
        opened.clear();
        QTest::keyClick(grid, k.key, k.modifiers);
        // Comparing the whole list also catches a key that opens the editor twice or not at all.
        EXPECT_EQ(opened, QList<int>{k.opened}) << k.key;
    }

    refocus();
    w.prompts().answerNext(false);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(w.prompts().shown().last().text, "Kas soovid valitud asukohta kustutada?");
    // Empties the record of prompts, so that the check after Ctrl+Delete sees only what that key
    // caused.
    w.prompts().clearShown();
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier); // the grid never deletes itself
    EXPECT_TRUE(w.prompts().shown().isEmpty());

    // F5 reads the list again.
    w.Kasklus("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Ladu', 1)");
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(p->model()->rowCount(), 2);
}

TEST_F(ListPage, ReadOnlyRegisterOffersNoWritingCommands)
{
    // Beside a writable register, which offers them all.
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        QString path = makeRegister(QStringLiteral("ainult%1.kvx").arg(readOnly));
        fill(path);
        if (readOnly) {
            if (test::onServer())
                path = test::readingRole(path); // a role that may only read
            // Leaves the owner the right to read and takes away the right to write, so the
            // register opens as read-only.
            QFile::setPermissions(path, QFile::ReadOwner);
        }
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{path});
        m_win->prompts().setScripted(true);
        // The hook answers false, so the window does not get a writable register at the start and
        // the read-only state lasts for the checks.
        m_win->setMakeWritable([](const QString&) { return false; });
        // Without an editor page the list disables the buttons that open one, and the writable
        // round could not tell that from a read-only register.
        m_win->registerPage(11, [](app::TfrmMain&, int) { return new QWidget; });
        app::TfrmMain::StocktakingCommands stocktaking;
        // An empty command is enough here, because the test looks at whether the button is enabled
        // and does not press it.
        stocktaking.sendList = [](QWidget*) {};
        m_win->setStocktakingCommands(stocktaking);
        registers::registerListPages(*m_win);
        m_win->start();
        ASSERT_EQ(m_win->isReadOnly(), readOnly);
        TframeSeade* p = page(10);
        EXPECT_EQ(p->model()->rowCount(), 3);
        EXPECT_TRUE(p->findChild<QPushButton*>("btnVaata")->isEnabled());
        for (const char* name : {"btnLisa", "btnKopeeri", "btnKustuta", "btnInventuur"})
            EXPECT_EQ(p->findChild<QPushButton*>(name)->isEnabled(), !readOnly) << name;
        // "Tegevused" offers what the buttons offer.
        m_win->Tegevused1Click();
        EXPECT_TRUE(m_win->action("Vaata1")->isEnabled());
        EXPECT_TRUE(m_win->action("Vrskenda1")->isEnabled());
        for (const char* name : {"Kopeeri1", "Lisa1", "Kustuta1", "Saadainventuuri1"})
            EXPECT_EQ(m_win->action(name)->isEnabled(), !readOnly) << name;
    }
}

TEST_F(ListPage, RowsThatShareAnIdAreAllShown)
{
    auto& w = open();
    // A register without keys (made before the unique ID indexes): a duplicated class row
    // repeats each of its assets.
    w.Kasklus("DROP INDEX ux_klass_id");
    w.Kasklus("INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Sülearvuti', 1, 1)");
    {
        db::Transaction tx(w.connection().database());
        for (int i = 100; i < 180; ++i)
            w.Kasklus(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                                     "TarkvaraKomplektID, Maha) VALUES (%1, 'T%1', 3, 1, 1, 1, 0)")
                          .arg(i));
        tx.commit();
    }
    TframeSeade* p = page(10);
    p->titleClick(0); // by class: the two rows of one asset lie apart, in different chunks
    p->model()->fetchAll();
    // The list holds 3 assets from fill(), 80 added here and one extra row each for HP and Lenovo,
    // whose class ID now matches two class rows: 3 + 80 + 2 = 85.
    ASSERT_EQ(p->model()->rowCount(), 85); // HP and Lenovo twice
    // Gathers the rows by going through them all, since a search by ID gives a single row and here
    // one ID stands in two. Each must show the class name of its own row.
    QStringList hp;
    for (int r = 0; r < p->model()->rowCount(); ++r)
        if (p->model()->idAt(r) == 1)
            hp << p->model()->index(r, 0).data().toString();
    EXPECT_EQ(hp, QStringList({"Arvuti", "Sülearvuti"}));
    // Rows are filled chunk by chunk from their IDs, so a repeated ID could leave one of its rows
    // blank. A maker in every row shows that both were filled.
    for (int r = 0; r < p->model()->rowCount(); ++r)
        EXPECT_FALSE(p->model()->index(r, 1).data().toString().isEmpty()) << r;
}

TEST_F(ListPage, EditorStripClosesAndHandsItsRecordToTheReport)
{
    auto& w = open();
    int reportedTag = 0;
    w.registerPage(93, [&](app::TfrmMain&, int tag) {
        reportedTag = tag;
        return new QWidget;
    });
    registers::TframeNupud2* strip = nullptr;
    // Builds a minimal editor: the button strip and a field named txtKirje with the record ID, the
    // same 7 the page is opened with.
    w.registerPage(11, [&](app::TfrmMain& m, int) {
        auto* page = new QWidget;
        strip = new registers::TframeNupud2(m, page);
        auto* record = new QLineEdit(QStringLiteral("7"), page);
        record->setObjectName(QStringLiteral("txtKirje"));
        return page;
    });
    QWidget* editor = w.UusLeht(11, 7);
    ASSERT_NE(strip, nullptr);
    // Pages choose what shows: the report and CSV buttons start hidden.
    EXPECT_TRUE(strip->btnPrindi()->isHidden());
    EXPECT_TRUE(strip->btnCSV()->isHidden());
    EXPECT_FALSE(strip->btnSalvesta()->isHidden());
    EXPECT_EQ(strip->btnSulge()->toolTip(), "Sulge ilma salvestamiseta");

    strip->btnPrindi()->show();
    strip->btnPrindi()->click();
    // The report page receives the tag of the page it was called from in place of a record ID. The
    // record travels separately and is fetched with takeReportRecordId().
    EXPECT_EQ(reportedTag, 11);
    EXPECT_EQ(w.takeReportRecordId(), 7);
    EXPECT_EQ(w.takeSourcePage(), editor);
    EXPECT_EQ(w.takeSavedId(), 0); // the saved-record hand-over stays untouched

    // Counted after the report page has opened, so the difference below comes from closing the
    // editor alone.
    const int pages = w.PageControl1()->count();
    strip->btnSulge()->click();
    EXPECT_EQ(w.PageControl1()->count(), pages - 1);
    EXPECT_EQ(w.PageControl1()->indexOf(editor), -1);
}

// Records the texts a widget paints.
class TextRecorder : public QProxyStyle {
public:
    // Notes the text and then paints it through the base style, so the header is drawn as usual.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                      bool enabled, const QString& text,
                      QPalette::ColorRole role = QPalette::NoRole) const override
    {
        m_texts << text;
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, role);
    }
    // Mutable because drawItemText() is const and still has to add to it.
    mutable QStringList m_texts;
};

TEST_F(ListPage, ANarrowTitleEndsInAnEllipsisAndShowsWhollyAsItsTip)
{
    auto& w = open();
    w.resize(1000, 700);
    w.show();
    TframeSeade* assets = page(10);
    QHeaderView* header = assets->DBGrid1()->horizontalHeader();
    assets->titleClick(3); // its title is italic, a wider font
    auto* recorder = new TextRecorder;
    header->setStyle(recorder);
    // The same title is tried wide enough to fit and too narrow, then two other titles. Column 4
    // is the italic one, so its text has to be measured with its own font.
    const struct {
        int catalogueNr;
        int width;
        bool cut;
    } cases[] = {{4, 400, false}, {4, 60, true}, {5, 50, true}, {1, 30, true}};
    for (const auto& c : cases) {
        const QString title = assets->model()
                                  ->headerData(c.catalogueNr - 1, Qt::Horizontal, Qt::DisplayRole)
                                  .toString();
        SCOPED_TRACE(title.toStdString() + " " + std::to_string(c.width));
        header->resizeSection(c.catalogueNr - 1, c.width);
        const int x = header->sectionViewportPosition(c.catalogueNr - 1);
        recorder->m_texts.clear();
        QPixmap pixmap(header->viewport()->size());
        // Paints only the area of this one section, so the recorder should receive exactly one
        // text.
        header->viewport()->render(&pixmap, {}, QRegion(x, 0, c.width, header->height()));
        ASSERT_EQ(recorder->m_texts.size(), 1) << recorder->m_texts.join(" | ").toStdString();
        const QString painted = recorder->m_texts.first();
        if (c.cut) {
            // Its start, then "…", within the section.
            EXPECT_TRUE(painted.endsWith(QChar(0x2026))) << painted.toStdString();
            // The ellipsis is a single character; without it the painted text must be the
            // beginning of the full title.
            EXPECT_TRUE(title.startsWith(painted.chopped(1))) << painted.toStdString();
            const QVariant font =
                assets->model()->headerData(c.catalogueNr - 1, Qt::Horizontal, Qt::FontRole);
            // The model gives a font only for titles that differ from the header's own, so the
            // header's metrics serve for the rest.
            const QFontMetrics metrics =
                font.isValid() ? QFontMetrics(font.value<QFont>()) : header->fontMetrics();
            EXPECT_LT(metrics.horizontalAdvance(painted), c.width);
        } else {
            EXPECT_EQ(painted, title);
        }
        // The whole title is the tip of its header.
        const QPoint at(x + c.width / 2, header->height() / 2);
        // The tip is asked for by sending the event straight to the viewport, with the middle of
        // the section as its position, so no mouse has to rest there.
        QHelpEvent tip(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &tip);
        EXPECT_EQ(QToolTip::text(), title);
        QToolTip::hideText();
    }
    header->setStyle(nullptr);
}

namespace {

// Assets 1 to `count` of the register's first class, location and user, model "M", their maker
// given by `maker`.
void addAssets(db::Database& d, int count, const std::function<QString(int)>& maker)
{
    // The assets below refer to this software set by ID 1, so it is added first. The makers are
    // free text from the caller and go through quoted(), and one transaction covers all the
    // inserts.
    d.execute("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
    db::Transaction tx(d);
    for (int i = 1; i <= count; ++i)
        d.execute(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, "
                                 "KasutajaID, TarkvaraKomplektID, Maha) VALUES (%1, %2, 'M', 1, 1, "
                                 "1, 1, 0)")
                      .arg(i)
                      .arg(db::quoted(maker(i))));
    tx.commit();
}

// The asset list with these columns, as the list page asks for it.
registers::ListQuery assetQuery(const std::vector<bool>& visible)
{
    // Fills in the fixed parts of the query, the SELECT for the visible columns and the joins.
    // Filter and sort stay empty for the test to set. The 1 and 2 are the same arguments the tests
    // pass to run().
    registers::ListQuery q;
    q.tag = 10;
    const auto head = registers::queryHead(10, visible, 1, 2);
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    return q;
}

} // namespace

TEST(ListModel, PassesTheModelTesterOverSeveralChunks)
{
    test::TempRegister reg;
    // Makers run against the IDs: asset 1 is T999 and asset 700 is T300, so sorting by maker turns
    // the ID order round and row r shows T(300 + r).
    addAssets(reg.db(), 700, [](int i) { return QStringLiteral("T%1").arg(1000 - i); });
    registers::ListModel model(reg.db(), 10);
    // Attached before the first run, so it follows the changes the model announces from the start
    // and aborts the test when the model breaks its contract with views.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The asset list has 28 columns. Only the maker is shown, so any other column must return an
    // empty value.
    std::vector<bool> visible(28, false);
    visible[1] = true;
    model.setVisibleColumns(visible);
    registers::ListQuery q = assetQuery(visible);
    q.parSort = "Tootja ASC";
    int completions = 0;
    QObject::connect(&model, &registers::ListModel::complete, [&] { ++completions; });
    model.run(q, 1, 2);
    // The first chunk is there at once; the rest arrives from the event loop.
    EXPECT_EQ(model.rowCount(), registers::ListModel::kChunk);
    EXPECT_EQ(model.index(0, 1).data().toString(), "T300");
    EXPECT_FALSE(model.isComplete());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.isComplete(); }, 10000));
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(model.rowCount(), 700);
    EXPECT_EQ(model.index(0, 1).data().toString(), "T300");
    EXPECT_EQ(model.index(699, 1).data().toString(), "T999");
    EXPECT_EQ(model.index(450, 1).data().toString(), "T750");
    EXPECT_EQ(model.idAt(699), 1);
    EXPECT_EQ(model.rowOfId(700), 0);
    EXPECT_EQ(model.index(3, 0).data(), QVariant()); // hidden column

    // Finding a row reads the rest of the IDs at once.
    model.run(q, 1, 2);
    EXPECT_EQ(model.rowOfId(1), 699);
    EXPECT_TRUE(model.isComplete());

    // A first screen of a few rows: its chunk is read again once the rows after it are there.
    model.setFirstRows(10);
    model.run(q, 1, 2);
    EXPECT_EQ(model.rowCount(), 10);
    EXPECT_EQ(model.index(9, 1).data().toString(), "T309");
    model.fetchAll();
    // Rows 30 and 63 lie beyond the 10 first shown. If the short first chunk still counted as read
    // after the list grew, they would stay empty.
    EXPECT_EQ(model.index(30, 1).data().toString(), "T330");
    EXPECT_EQ(model.index(63, 1).data().toString(), "T363");
}

// A chunk is read by the IDs the condition chose: a row changed since then shows its current
// values, even when the condition no longer holds for it.
TEST(ListModel, ARowChangedAfterItsIdWasReadShowsItsCurrentValues)
{
    test::TempRegister reg;
    addAssets(reg.db(), 200, [](int i) { return QStringLiteral("T%1").arg(i); });
    std::vector<bool> visible(28, false);
    visible[1] = visible[2] = true;
    registers::ListModel model(reg.db(), 10);
    model.setVisibleColumns(visible);
    registers::ListQuery q = assetQuery(visible);
    // Both parts of the condition are broken below, each by a different row.
    q.parWhere2 = " Mudel='M' AND Maha=0";
    model.run(q, 1, 2);
    // Reads all the IDs but not all the values; those are read when a row of a chunk is first
    // asked for.
    model.fetchAll();
    ASSERT_EQ(model.rowCount(), 200);
    // Rows 100 and 150 lie in chunks not read yet.
    reg.db().execute("UPDATE PV_Vara SET Tootja='Uus', Mudel='X' WHERE ID=100");
    reg.db().execute("UPDATE PV_Vara SET Maha=1 WHERE ID=150");
    EXPECT_EQ(model.index(99, 1).data().toString(), "Uus");
    EXPECT_EQ(model.index(99, 2).data().toString(), "X");
    // Asset 150 is now written off but keeps its row until the next run. The row after asset 100
    // still shows T101, so the rows have not shifted.
    EXPECT_EQ(model.index(149, 1).data().toString(), "T150");
    EXPECT_EQ(model.index(100, 1).data().toString(), "T101");
    // A new run applies the condition again.
    model.run(q, 1, 2);
    model.fetchAll();
    // Asset 100 fails on the model and asset 150 on being written off, which leaves 198 of 200.
    EXPECT_EQ(model.rowCount(), 198);
}

// A list that runs long is given up when the user types into its condition form meanwhile: the
// run stops at once (the condition here would take hours) and the list runs the new condition.
TEST_F(ListPage, TypingANewConditionReplacesARunningList)
{
    open();
    TframeSeade* places = page(12);
    auto* edit = places->findChild<QLineEdit*>("txtAsu");
    ASSERT_NE(edit, nullptr);
    m_win->show();
    QApplication::setActiveWindow(m_win.get());
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // Typed while the list runs: the key waits in the queue for the run's wait to take it.
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier,
                                                    "K"));
    // Joins the asset table to itself 18 times without a condition. With the four assets of fill()
    // that is 4 to the power of 18, about 69 billion combinations to count.
    const QString endless = QStringLiteral(
        " (SELECT Count(*) FROM PV_Vara a, PV_Vara b, PV_Vara c, PV_Vara d, PV_Vara e, PV_Vara f, "
        "PV_Vara g, PV_Vara h, PV_Vara i, PV_Vara j, PV_Vara k, PV_Vara l, PV_Vara m, PV_Vara n, "
        "PV_Vara o, PV_Vara p, PV_Vara q, PV_Vara r) > 0");
    places->setCondition(endless, QString());
    // The key reaches the form once the run has given up, and runs the list it asks for.
    QTest::qWait(50);
    EXPECT_EQ(edit->text(), "K");
    EXPECT_EQ(places->parWhere2(), " Asukoht LIKE '%K%'");
    EXPECT_EQ(column(places, 1), QStringList({"Kontor"}));
    // Giving up a run for a newer condition is not an error, so the user must not be shown a
    // message about it.
    EXPECT_TRUE(m_win->prompts().shown().isEmpty());
}
