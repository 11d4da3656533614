// The asset editor page driven as a user drives it: from the asset list, by keys and clicks.
#include "asset_page_fixture.h"

#include "TframeNupud2.h"
#include "checked_date_edit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace palvik;
using editors::AssetTab;
using editors::TabState;

namespace {

class AssetPage : public test::AssetPageTest {};

QString tabCaption(app::TfrmMain& w) {
    return w.PageControl1()->tabText(w.PageControl1()->currentIndex());
}

QStringList column(QTableWidget* grid, int c) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (QTableWidgetItem* item = grid->item(r, c); item && !item->text().isEmpty())
            out << QString::number(r + 1) + ':' + item->text();
    return out;
}

} // namespace

TEST_F(AssetPage, OpensFromTheAssetListWithItsKeys) {
    auto& w = open();
    auto* p = view(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(w.pageTag(p), 11);
    EXPECT_EQ(tabCaption(w), "HP EliteBook");
    EXPECT_EQ(find<QLineEdit>("txtKirje")->text(), "1");
    EXPECT_EQ(find<QComboBox>("comboKlass")->currentText(), "Arvuti");
    EXPECT_EQ(find<QLineEdit>("txtMaksumus")->text(), "1234,56");
    EXPECT_EQ(find<registers::CheckedDateEdit>("txtOstukuup")->date(), QDate(2012, 1, 15));
    EXPECT_TRUE(find<registers::CheckedDateEdit>("txtOstukuup")->isChecked());
    EXPECT_EQ(focused(), find("comboKlass"));
    // Loading marks nothing changed; the report button is offered for a saved asset.
    EXPECT_EQ(p->tabState(AssetTab::Yld), TabState::Loaded);
    EXPECT_FALSE(find<QPushButton>("btnPrindi")->isHidden());

    auto* fresh = add();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(tabCaption(w), "Uus vara");
    EXPECT_EQ(find<QLineEdit>("txtKirje")->text(), "0");
    EXPECT_EQ(find<QComboBox>("comboKlass")->currentIndex(), -1);
    EXPECT_FALSE(find<registers::CheckedDateEdit>("txtOstukuup")->isChecked());
    EXPECT_TRUE(find<QPushButton>("btnPrindi")->isHidden());
    EXPECT_EQ(fresh->tabState(AssetTab::Yld), TabState::Changed);

    // A copy of an asset whose class is inactive keeps that class, listed last.
    w.Kasklus("UPDATE PV_Klass SET Aktiivne=0 WHERE ID=2");
    auto* copied = copy(1);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(tabCaption(w), "Uus vara");
    EXPECT_EQ(find<QLineEdit>("txtKirje")->text(), "-1");
    auto* klass = find<QComboBox>("comboKlass");
    EXPECT_EQ(klass->currentText(), "Arvuti");
    EXPECT_EQ(klass->currentIndex(), klass->count() - 1);
    EXPECT_EQ(find<QComboBox>("comboTootja")->currentText(), "HP");
    EXPECT_EQ(pageCount(), 4);
}

TEST_F(AssetPage, VisitingEveryTabAndSavingChangesNothing) {
    auto& w = open();
    const QString before = snapshot();
    auto* p = view(1);
    ASSERT_NE(p, nullptr);
    QTabWidget* tabs = p->PageControl2();
    // Ctrl+Tab from any control, through all nine tabs and round to the first.
    QStringList visited;
    for (int i = 0; i < 9; ++i) {
        key(Qt::Key_Tab, Qt::ControlModifier);
        visited << tabs->currentWidget()->objectName();
        EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(focused())) << visited.last().toStdString();
    }
    EXPECT_EQ(visited,
              QStringList({"TabPara", "TabTarkvara", "TabHooldus", "TabAsukoht", "TabFailid",
                           "TabMarkmed", "TabMaha", "TabInventuurid", "TabYld"}));
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabInventuurid");
    for (int t = 0; t < editors::kAssetTabCount; ++t)
        EXPECT_EQ(p->tabState(static_cast<AssetTab>(t)), TabState::Loaded) << t;
    EXPECT_EQ(column(find<QTableWidget>("sgAsukoht"), 2),
              QStringList({"1:Kontor", "2:Tartu", "3:Tartu > Ladu"}));
    EXPECT_EQ(find<QComboBox>("comboAsuKasutaja")->currentText(), "Jaan Tamm"); // inactive, own

    save();
    EXPECT_EQ(pageCount(), 1);
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w.pageTag(w.activePage()), 10);
}

TEST_F(AssetPage, ANewAssetIsValidatedFieldByFieldAndSavedOnce) {
    auto& w = open();
    auto* p = add();
    ASSERT_NE(p, nullptr);
    const struct {
        std::function<void()> enter;
        const char* message;
        const char* tab;
        const char* focus;
    } steps[] = {
        {[] {}, "Vali toote klass!", "TabYld", "comboKlass"},
        {[&] { choose("comboKlass", "Arv"); }, "Sisesta tootja!", "TabYld", "comboTootja"},
        {[&] { QTest::keyClicks(find("comboTootja"), "Lenovo"); }, "Sisesta asukoht!", "TabAsukoht",
         "comboAsuAsu"},
        {[&] {
             choose("comboAsuAsu", "Tartu");
             choose("comboAsuKasutaja", "Mari");
             showTab(AssetTab::Yld);
             auto* bought = find<registers::CheckedDateEdit>("txtOstukuup");
             bought->setFocus();
             bought->setDate(QDate::currentDate().addDays(1));
             bought->setChecked(true);
         },
         "Ostukuupäev ei saa olla hilisem tänasest!", "TabYld", "txtOstukuup"},
    };
    for (const auto& s : steps) {
        s.enter();
        w.prompts().clearShown();
        save();
        ASSERT_EQ(pageCount(), 2) << s.message;
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(s.message)});
        EXPECT_EQ(p->PageControl2()->currentWidget()->objectName(), s.tab) << s.message;
        EXPECT_TRUE(find(s.focus)->isAncestorOf(focused()) || focused() == find(s.focus))
            << s.message << " focus " << (focused() ? focused()->objectName().toStdString() : "-");
        EXPECT_EQ(value("Count(*) FROM PV_Vara"), "3");
    }
    find<registers::CheckedDateEdit>("txtOstukuup")->setDate(QDate(2013, 2, 1));
    // Enter moves on to the purchase value; "." types a comma, a second comma is refused.
    find("txtMaksumus")->setFocus();
    QTest::keyClicks(find("txtMaksumus"), "12.5,x");
    EXPECT_EQ(find<QLineEdit>("txtMaksumus")->text(), "12,5");
    key(Qt::Key_Return);
    EXPECT_TRUE(find("comboValuuta")->isAncestorOf(focused()) || focused() == find("comboValuuta"))
        << focused()->objectName().toStdString() << " " << focused()->metaObject()->className();
    EXPECT_EQ(find<QLineEdit>("txtMaksumus")->text(), "12,50");
    EXPECT_EQ(find<QComboBox>("comboValuuta")->currentText(), "EEK"); // the setting's default
    w.prompts().clearShown();
    save();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(value("Tootja || '/' || KlassID || '/' || AsukohtID || '/' || KasutajaID || '/' || "
                    "Valuuta || '/' || Kuup_ost FROM PV_Vara WHERE ID=4"),
              "Lenovo/2/2/2/EEK/20130201");
    EXPECT_EQ(value("Raha_soetus FROM PV_Vara WHERE ID=4"), "1250");
    EXPECT_EQ(value("Count(*) FROM PV_Kasutus WHERE VaraID=4"), "1");
    // The list is marked out of date; the saved asset is the one it selects.
    EXPECT_EQ(w.activePage()->findChild<QObject*>("DBGrid1")->property("Tag").toInt(), 0);
}

TEST_F(AssetPage, DuplicateNumbersAreFlagged) {
    open([](const app::IniStore& s) {
        s.IniSetIntegerValue("Yldine", "ScanUse", 1);
        s.IniSetStringValue("Yldine", "ScanEesA", "INV-");
        s.IniSetIntegerValue("Nimekiri10", "Scan1", 1);
    });
    view(1);
    EXPECT_TRUE(find("lblKordub1")->isHidden()); // its own number
    EXPECT_TRUE(find("CheckScan1")->isHidden()); // scanner boxes only for new assets
    auto* fresh = add();
    ASSERT_NE(fresh, nullptr);
    auto* scan = find<QCheckBox>("CheckScan1");
    EXPECT_FALSE(scan->isHidden());
    EXPECT_TRUE(find("CheckScan2")->isHidden()); // serial numbers have no conversion
    EXPECT_TRUE(scan->isChecked());
    EXPECT_EQ(scan->x(), 418);
    auto* inventar = find<QLineEdit>("txtInventar");
    inventar->setFocus();
    QTest::keyClicks(inventar, "1");
    EXPECT_TRUE(find("lblKordub1")->isHidden());
    find("txtSeerianr")->setFocus(); // leaving converts the scanned code
    EXPECT_EQ(inventar->text(), "INV-1");
    EXPECT_FALSE(find("lblKordub1")->isHidden());
    EXPECT_EQ(scan->x(), 480);
    QTest::keyClicks(find("txtSeerianr"), " ");
    EXPECT_TRUE(find("lblKordub2")->isHidden()); // a blank is no number
    // A copy counts its source.
    copy(1);
    EXPECT_FALSE(find("lblKordub1")->isHidden());
    EXPECT_FALSE(find("lblKordub2")->isHidden());
    showTab(AssetTab::Para);
    EXPECT_FALSE(find("lblIP")->isHidden());
    EXPECT_TRUE(find<QPushButton>("btnPing")->isEnabled());
    EXPECT_EQ(find("btnPing")->toolTip(), "ping 10.0.0.5");
}

TEST_F(AssetPage, ClassTemplateOffersMissingParameterNames) {
    open();
    add();
    choose("comboKlass", "Arv");
    showTab(AssetTab::Para);
    auto* grid = find<QTableWidget>("sgPara");
    EXPECT_EQ(column(grid, 1), QStringList({"1:RAM", "2:CPU"}));
    EXPECT_EQ(grid->rowCount(), 100);
    // Enter goes from the name to the value and on to the next row's name.
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 2);
    type("8 GB");
    key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->item(0, 2)->text(), "8 GB");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);

    view(1);
    showTab(AssetTab::Para);
    EXPECT_EQ(column(find<QTableWidget>("sgPara"), 1), QStringList({"1:CPU", "2:Ekraan", "3:RAM"}));
    EXPECT_EQ(page()->tabState(AssetTab::Para), TabState::Loaded);
}
