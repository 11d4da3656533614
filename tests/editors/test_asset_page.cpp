// The asset editor page driven as a user drives it: from the asset list, by keys and clicks.
#include "asset_page_fixture.h"

#include "TframeNupud2.h"
#include "TframeSeade.h"
#include "TfrmOtsiKasutajat.h"
#include "checked_date_edit.h"
#include "list_pages.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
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
        EXPECT_TRUE(holdsFocus(s.focus)) << s.message;
        EXPECT_EQ(value("Count(*) FROM PV_Vara"), "3");
    }
    find<registers::CheckedDateEdit>("txtOstukuup")->setDate(QDate(2013, 2, 1));
    // Enter moves on to the purchase value; "." types a comma, a second comma is refused.
    find("txtMaksumus")->setFocus();
    QTest::keyClicks(find("txtMaksumus"), "12.5,x");
    EXPECT_EQ(find<QLineEdit>("txtMaksumus")->text(), "12,5");
    key(Qt::Key_Return);
    EXPECT_TRUE(holdsFocus("comboValuuta"));
    EXPECT_EQ(find<QLineEdit>("txtMaksumus")->text(), "12,50");
    EXPECT_EQ(find<QComboBox>("comboValuuta")->currentText(), "EEK"); // the setting's default
    w.prompts().clearShown();
    save();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(value("Tootja & '/' & KlassID & '/' & AsukohtID & '/' & KasutajaID & '/' & "
                    "Valuuta & '/' & Kuup_ost FROM PV_Vara WHERE ID=4"),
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
    auto* kordub = find<QLabel>("lblKordub1");
    EXPECT_FALSE(kordub->isHidden());
    // The whole warning shows, and the box beside it stands clear of it: at 480, or further
    // where the font makes the warning wider.
    EXPECT_EQ(kordub->text(), "KORDUB!");
    EXPECT_GE(kordub->width(), kordub->sizeHint().width());
    EXPECT_GE(scan->x(), std::max(480, kordub->geometry().right() + 1));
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

TEST_F(AssetPage, MovementRowsFollowTheFieldsAboveThem) {
    open();
    auto* p = add();
    ASSERT_NE(p, nullptr);
    showTab(AssetTab::Asukoht);
    auto* grid = find<QTableWidget>("sgAsukoht");
    // A location alone writes nothing; with a user the row is filled.
    choose("comboAsuAsu", "Tartu");
    EXPECT_TRUE(column(grid, 2).isEmpty());
    choose("comboAsuKasutaja", "Mari");
    EXPECT_EQ(column(grid, 2), QStringList{"1:Tartu"});
    EXPECT_EQ(column(grid, 4), QStringList{"1:IT"});
    // A new row starts with the location and user shown before; its date fills it.
    find<QToolButton>("SpeedButton15")->click();
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(column(grid, 3), QStringList{"1:Mari Mets"});
    EXPECT_EQ(find<QComboBox>("comboAsuKasutaja")->currentText(), "Mari Mets");
    auto* date = find<registers::CheckedDateEdit>("txtAsuKuup");
    date->setChecked(true);
    date->setDate(QDate(2013, 2, 1));
    EXPECT_EQ(column(grid, 1), QStringList{"2:01.02.2013"});
    EXPECT_EQ(column(grid, 3), QStringList({"1:Mari Mets", "2:Mari Mets"}));
    find<QToolButton>("SpeedButton15")->click();
    EXPECT_EQ(grid->currentRow(), 2);
    choose("comboAsuAsu", "Kon");
    EXPECT_EQ(find<QComboBox>("comboAsuAsu")->currentText(), "Kontor");
    EXPECT_EQ(find<QLineEdit>("txtRidaAsu")->text(), "3");
    choose("comboAsuKasutaja", "Res");
    EXPECT_EQ(column(grid, 2), QStringList({"1:Tartu", "2:Tartu", "3:Kontor"}));
    // Row 2 up: the order is stored; the current place is the last row's.
    grid->setCurrentCell(1, 1);
    find<QToolButton>("SpeedButton10")->click();
    EXPECT_EQ(column(grid, 1), QStringList{"1:01.02.2013"});
    find<QToolButton>("SpeedButton10")->click(); // row 1 does not move up
    EXPECT_EQ(column(grid, 1), QStringList{"1:01.02.2013"});
    showTab(AssetTab::Yld);
    choose("comboKlass", "Gru");
    QTest::keyClicks(find("comboTootja"), "Dell");
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    EXPECT_EQ(joined("SELECT Jrk & ':' & Kuup & ':' & AsukohtID FROM PV_Kasutus WHERE VaraID=4 "
                     "ORDER BY Jrk",
                     " "),
              "1:20130201:2 2:0:2 3:0:1");
    EXPECT_EQ(value("AsukohtID & '/' & KasutajaID FROM PV_Vara WHERE ID=4"), "1/1");
}

TEST_F(AssetPage, RefreshedListsKeepTheirRecords) {
    auto& w = open();
    view(1);
    showTab(AssetTab::Asukoht);
    // A location and a class added meanwhile sort before the selected ones.
    w.Kasklus("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (9, 'Aegviidu', 1)");
    w.Kasklus("INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (9, 'Aku', 1, 1)");
    auto* grid = find<QTableWidget>("sgAsukoht");
    grid->setCurrentCell(1, 1);
    EXPECT_EQ(find<QComboBox>("comboAsuAsu")->currentText(), "Tartu");
    find<QToolButton>("SpeedButton5")->click();
    find<QComboBox>("comboAsuAsu")->hidePopup();
    EXPECT_EQ(find<QComboBox>("comboAsuAsu")->currentText(), "Tartu");
    EXPECT_EQ(find<QComboBox>("comboAsuAsu")->itemText(0), "Aegviidu");
    find<QToolButton>("SpeedButton6")->click();
    find<QComboBox>("comboAsuKasutaja")->hidePopup();
    EXPECT_EQ(find<QComboBox>("comboAsuKasutaja")->currentText(), "Mari Mets");
    EXPECT_EQ(page()->tabState(AssetTab::Asukoht), TabState::Loaded);
    showTab(AssetTab::Yld);
    find<QToolButton>("SpeedButton1")->click();
    find<QComboBox>("comboKlass")->hidePopup();
    EXPECT_EQ(find<QComboBox>("comboKlass")->currentText(), "Arvuti");
    EXPECT_EQ(page()->tabState(AssetTab::Yld), TabState::Loaded);
}

TEST_F(AssetPage, RecordsGoneMeanwhile) {
    auto& w = open();
    view(2);
    showTab(AssetTab::Asukoht);
    QTest::keyClicks(find<QComboBox>("comboAsuAlus"), "Vahetus");
    {
        db::Database other;
        ASSERT_TRUE(other.open(m_path, db::Database::OpenMode::ReadWrite));
        other.execute("DELETE FROM PV_Asukoht WHERE ID=2");
    }
    save();
    EXPECT_EQ(shown(),
              QStringList{"Real 1 olevat asukohta või kasutajat ei ole enam andmebaasis!"});
    EXPECT_EQ(page()->PageControl2()->currentWidget()->objectName(), "TabAsukoht");
    EXPECT_EQ(value("Alus FROM PV_Kasutus WHERE VaraID=2"), " ");
    EXPECT_EQ(find<QComboBox>("comboAsuAlus")->currentText(), "Vahetus"); // the entry stays

    w.Kasklus("DELETE FROM PV_Vara WHERE ID=2");
    w.prompts().clearShown();
    save();
    EXPECT_EQ(shown(), QStringList{"Kirje on juba kustutatud!"});
    EXPECT_EQ(value("Count(*) FROM PV_Kasutus WHERE VaraID=2"), "1");
    // Opening an asset that is gone tells so and opens nothing.
    w.prompts().clearShown();
    const int pages = pageCount();
    w.UusLeht(11, 2);
    QApplication::processEvents();
    EXPECT_EQ(shown(), QStringList{"Kirje on juba kustutatud!"});
    EXPECT_EQ(pageCount(), pages);
}

TEST_F(AssetPage, ABusyRegisterEndsTheSaveWithEverythingKept) {
    auto& w = open();
    w.connection().database().setBusyTimeout(50);
    auto* p = view(1);
    showTab(AssetTab::Markmed);
    auto* memo = find<QPlainTextEdit>("Memo1");
    memo->setFocus();
    type("uus");
    db::Database other;
    ASSERT_TRUE(other.open(m_path, db::Database::OpenMode::ReadWrite));
    other.begin(); // a long save in a second program
    w.prompts().clearShown();
    save(); // "Proovi uuesti" is not answered: "Loobu"
    ASSERT_EQ(pageCount(), 2);
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(w.prompts().shown().last().kind, app::UiPrompts::Kind::Question);
    EXPECT_TRUE(shown().last().startsWith(db::busyMessage()));
    EXPECT_EQ(memo->toPlainText(), "uusMärkus");
    EXPECT_EQ(p->tabState(AssetTab::Markmed), TabState::Changed);
    other.rollback();
    EXPECT_EQ(value("Kommentaar FROM PV_Vara WHERE ID=1"), "Märkus");
    save();
    EXPECT_EQ(pageCount(), 1);
    EXPECT_EQ(value("Kommentaar FROM PV_Vara WHERE ID=1"), "uusMärkus");
    EXPECT_EQ(value("Count(*) FROM PV_Vara"), "3");
}

TEST_F(AssetPage, ACopyTakesItsSourceButNoHistory) {
    auto& w = open();
    auto* p = copy(1);
    ASSERT_NE(p, nullptr);
    showTab(AssetTab::Hooldus);
    EXPECT_TRUE(column(find<QTableWidget>("sgHooldus"), 4).isEmpty());
    showTab(AssetTab::Inventuurid);
    EXPECT_TRUE(find("btnInvLisa")->isHidden());
    EXPECT_EQ(find<QTableWidget>("sgInv")->rowCount(), 1);
    showTab(AssetTab::Asukoht);
    EXPECT_TRUE(column(find<QTableWidget>("sgAsukoht"), 2).isEmpty());
    choose("comboAsuAsu", "Kon");
    choose("comboAsuKasutaja", "Res");
    // Parameters, software and notes were never shown: the copy still takes them.
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    EXPECT_EQ(value("IP & '/' & Nimi & '/' & Kommentaar & '/' & Parameetrid & '/' & Maha "
                    "FROM PV_Vara WHERE ID=4"),
              "10.0.0.5/pc-5/Märkus/i5/0");
    EXPECT_EQ(joined("SELECT Nimetus FROM PV_Vara_Omadus WHERE VaraID=4 ORDER BY Jrk", ","),
              "CPU,Ekraan,RAM");
    EXPECT_EQ(joined("SELECT TarkvaraID & '.' & OEM FROM PV_Vara_Tarkvara WHERE VaraID=4 ORDER BY "
                     "TarkvaraID",
                     ","),
              "1.0,3.1");
    EXPECT_EQ(value("Count(*) FROM PV_Hooldus WHERE VaraID=4"), "0");
    EXPECT_EQ(value("Count(*) FROM PV_Fail WHERE VaraID=4"), "0");
    Q_UNUSED(w);
}

TEST_F(AssetPage, WriteOffFieldsFollowTheirBoxes) {
    auto& w = open();
    assetList();
    w.UusLeht(11, 3); // written off and disposed: not on the default asset list
    showTab(AssetTab::Maha);
    auto* maha = find<QCheckBox>("checkMaha");
    auto* util = find<QCheckBox>("CheckUtil");
    auto* mahaKuup = find<registers::CheckedDateEdit>("txtMahaKuup");
    auto* utilKuup = find<registers::CheckedDateEdit>("txtUtilKuup");
    EXPECT_TRUE(maha->isChecked() && util->isChecked());
    EXPECT_EQ(mahaKuup->date(), QDate(2013, 3, 1));
    EXPECT_EQ(find<QComboBox>("comboMahaPohjus")->currentText(), "Katki");
    EXPECT_EQ(page()->tabState(AssetTab::Maha), TabState::Loaded);
    maha->click();
    EXPECT_FALSE(util->isChecked());
    EXPECT_FALSE(util->isEnabled());
    EXPECT_FALSE(mahaKuup->isChecked() || utilKuup->isChecked());
    EXPECT_FALSE(mahaKuup->isEnabled() || utilKuup->isEnabled());
    EXPECT_FALSE(find("txtUtilDok")->isEnabled());
    maha->click();
    EXPECT_TRUE(util->isEnabled());
    EXPECT_FALSE(util->isChecked());
    EXPECT_FALSE(utilKuup->isEnabled());
    // The disposal date picker's label opens only while "Utiliseeritud" is ticked.
    int opened = 0;
    w.setPickers({}, [&](app::TfrmMain&, QWidget*, int number) { opened = number; });
    QLabel* label = nullptr;
    for (QLabel* l : page()->findChildren<QLabel*>())
        if (l->property("Tag").toInt() == 30)
            label = l;
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(opened, 0);
    util->click();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(opened, 30);
    maha->click();
    EXPECT_EQ(page()->tabState(AssetTab::Maha), TabState::Changed);
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    EXPECT_EQ(value("Maha & Kuup_maha & Havit & Kuup_havit FROM PV_Vara WHERE ID=3"), "0000");
}

TEST_F(AssetPage, FilesAreCopiedUnderAFreeName) {
    QTemporaryDir folder;
    open([&](const app::IniStore& s) { s.IniSetStringValue("Yldine", "Failid", folder.path()); });
    for (const char* name : {"a.txt", "a(1).txt"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir source;
    QFile chosen(source.filePath("a.txt"));
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.write("uus");
    chosen.close();

    view(1);
    showTab(AssetTab::Failid);
    auto* grid = find<QTableWidget>("sgFailid");
    EXPECT_EQ(column(grid, 1), QStringList{"1:arve.pdf"});
    EXPECT_FALSE(find("btnAvaFail")->isHidden());
    find<QToolButton>("SpeedButton17")->click();
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_FALSE(find("btnValiFail")->isHidden());
    EXPECT_TRUE(find("btnAvaFail")->isHidden());
    m_win->prompts().fileNext(chosen.fileName());
    find<QPushButton>("btnValiFail")->click();
    EXPECT_EQ(column(grid, 1), QStringList({"1:arve.pdf", "2:a(2).txt"}));
    QFile copied(folder.filePath("a(2).txt"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "uus");
    EXPECT_FALSE(find("btnAvaFail")->isHidden());
    // A listed file that is not in the folder.
    grid->setCurrentCell(0, 1);
    m_win->prompts().clearShown();
    find<QPushButton>("btnAvaFail")->click();
    EXPECT_EQ(shown(), QStringList{"Ei leia faili!"});
    // A folder that cannot be made: nothing is copied or listed.
    const QString blocked = folder.filePath("a.txt") + "/lisad";
    m_env->store().IniSetStringValue("Yldine", "Failid", blocked);
    find<QToolButton>("SpeedButton17")->click();
    m_win->prompts().clearShown();
    m_win->prompts().fileNext(chosen.fileName());
    find<QPushButton>("btnValiFail")->click();
    ASSERT_EQ(m_win->prompts().shown().size(), 2);
    EXPECT_EQ(m_win->prompts().shown()[0].caption, "Vali fail");
    EXPECT_EQ(shown()[1], "Kataloogi ei õnnestu luua!\n" + blocked);
    EXPECT_EQ(column(grid, 1), QStringList({"1:arve.pdf", "2:a(2).txt"}));
    save();
    ASSERT_EQ(pageCount(), 1);
    EXPECT_EQ(joined("SELECT Jrk & Nimi FROM PV_Fail WHERE VaraID=1 ORDER BY Jrk", ","),
              "1arve.pdf,2a(2).txt");
}

TEST_F(AssetPage, GridsHoldEveryStoredRowAndSayWhenFull) {
    auto& w = open([](const app::IniStore& s) { s.IniSetIntegerValue("Yldine", "Listid", 1); });
    for (int i = 2; i <= 60; ++i)
        w.Kasklus(
            QStringLiteral("INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, %1, 'f%1')").arg(i));
    view(1);
    showTab(AssetTab::Failid);
    auto* grid = find<QTableWidget>("sgFailid");
    EXPECT_EQ(grid->rowCount(), 61);
    find<QToolButton>("SpeedButton17")->click();
    EXPECT_EQ(grid->currentRow(), 60);
    grid->setItem(60, 1, new QTableWidgetItem("f61")); // the last row taken
    m_win->prompts().clearShown();
    find<QToolButton>("SpeedButton17")->click();
    EXPECT_EQ(shown(), QStringList{"Tabelis pole rohkem vabu ridu!"});
    showTab(AssetTab::Hooldus);
    EXPECT_EQ(find<QTableWidget>("sgHooldus")->rowCount(), 50);
}

TEST_F(AssetPage, SoftwareClicksCycleAndSetTheSet) {
    auto& w = open();
    auto* p = view(2); // "Monitor": no software accounting
    EXPECT_FALSE(p->PageControl2()->isTabVisible(int(AssetTab::Tarkvara)));
    auto* list = view(1);
    ASSERT_TRUE(list->PageControl2()->isTabVisible(int(AssetTab::Tarkvara)));
    showTab(AssetTab::Tarkvara);
    auto* titles = find<QListWidget>("CheckListBox1");
    QStringList entries;
    for (int i = 0; i < titles->count(); ++i)
        entries << titles->item(i)->text() + ':' + QString::number(titles->item(i)->checkState());
    // Installed first (the inactive "Vana" as OEM), then the other active titles.
    EXPECT_EQ(entries, QStringList({"Office:2", "Vana:1", "Acrobat:0", "Zip:0"}));
    auto click = [&](int row) {
        QListWidgetItem* item = titles->item(row);
        const QRect r = titles->visualItemRect(item);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 8, r.center().y()));
        return item->checkState();
    };
    EXPECT_EQ(click(2), Qt::Checked);
    EXPECT_EQ(click(2), Qt::PartiallyChecked);
    EXPECT_EQ(click(2), Qt::Unchecked);
    EXPECT_EQ(list->tabState(AssetTab::Tarkvara), TabState::Changed);
    // The legend does not change.
    auto* legend = find<QListWidget>("CheckListBox2");
    legend->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(legend->item(1)->checkState(), Qt::Checked);
    // Titles 2 and 12 (12 as OEM): the key orders the tokens as text.
    click(0);
    click(0); // Office off
    click(1); // Vana off
    click(2); // Acrobat
    click(3);
    click(3); // Zip, OEM
    save();
    ASSERT_EQ(pageCount(), 2) << shown().join('|').toStdString();
    EXPECT_EQ(value("TarkvaraArv FROM PV_Vara WHERE ID=1"), "2");
    EXPECT_EQ(value("Programmid & '/' & Pr FROM PV_TarkvaraKomplekt WHERE ID=(SELECT "
                    "TarkvaraKomplektID FROM PV_Vara WHERE ID=1)"),
              "<12>O<2>/Acrobat, Zip OEM");
    Q_UNUSED(w);
}

TEST_F(AssetPage, AClassWithoutSoftwareTakesTheTitlesAway) {
    open();
    auto* p = view(1);
    choose("comboKlass", "Mon");
    EXPECT_EQ(shown(), QStringList{"Kuna vara klass muutus, siis valitud tarkvara eemaldati!"});
    EXPECT_FALSE(p->PageControl2()->isTabVisible(int(AssetTab::Tarkvara)));
    EXPECT_EQ(p->PageControl2()->currentWidget()->objectName(), "TabYld");
    EXPECT_EQ(p->tabState(AssetTab::Tarkvara), TabState::Changed);
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    EXPECT_EQ(value("TarkvaraArv & '/' & KlassID FROM PV_Vara WHERE ID=1"), "0/3");
    EXPECT_EQ(value("Count(*) FROM PV_Vara_Tarkvara WHERE VaraID=1"), "0");
    EXPECT_EQ(value("Programmid FROM PV_TarkvaraKomplekt WHERE ID=(SELECT TarkvaraKomplektID "
                    "FROM PV_Vara WHERE ID=1)"),
              "");
}

TEST_F(AssetPage, ANewAssetIsListedAtOnceAndSelected) {
    auto& w = open();
    add();
    choose("comboKlass", "Gru");
    QTest::keyClicks(find("comboTootja"), "Asus");
    showTab(AssetTab::Asukoht);
    choose("comboAsuAsu", "Kon");
    choose("comboAsuKasutaja", "Res");
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    auto* list = static_cast<registers::TframeSeade*>(assetList());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->isComplete(); }, 5000));
    EXPECT_EQ(list->currentId(), 4);
    EXPECT_EQ(value("Programmid FROM PV_TarkvaraKomplekt WHERE ID=(SELECT TarkvaraKomplektID "
                    "FROM PV_Vara WHERE ID=4)"),
              "");
    Q_UNUSED(w);
}

TEST_F(AssetPage, TheFinderFillsTheMovementRow) {
    auto& w = open();
    view(2);
    showTab(AssetTab::Asukoht);
    // A user added after the lists were filled: the finder's choice is read into them.
    w.Kasklus("INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
              "VALUES (7, 'Uus Töötaja', ' ', 2, ' ', 1)");
    w.Kasklus("UPDATE PV_Vara SET KasutajaID=7, AsukohtID=1 WHERE ID=1");
    const auto pick = [&](const QString& userText) {
        w.prompts().dialogNext([userText](QDialog& d) {
            auto* finder = static_cast<editors::TfrmOtsiKasutajat*>(&d);
            d.findChild<QLineEdit*>("txtAsukoht")->clear();
            d.findChild<QLineEdit*>("txtKasutaja")->setText(userText);
            finder->searchNow();
            finder->SpeedButton1Click();
        });
        find<QToolButton>("SpeedButton22")->click();
    };
    pick("Uus");
    auto* grid = find<QTableWidget>("sgAsukoht");
    EXPECT_EQ(column(grid, 3), QStringList{"1:Uus Töötaja"});
    EXPECT_EQ(column(grid, 2), QStringList{"1:Kontor"});
    EXPECT_TRUE(holdsFocus("comboAsuAlus"));
    // No result: "OK" stays off and nothing changes.
    pick("xyz");
    EXPECT_EQ(column(grid, 3), QStringList{"1:Uus Töötaja"});
    save();
    ASSERT_EQ(pageCount(), 1) << shown().join('|').toStdString();
    EXPECT_EQ(value("KasutajaID & '/' & AsukohtID FROM PV_Vara WHERE ID=2"), "7/1");
}

TEST_F(AssetPage, PastedAmountsFollowTheKeyRules) {
    open();
    view(1);
    auto* money = find<QLineEdit>("txtMaksumus");
    money->setFocus();
    money->selectAll();
    QApplication::clipboard()->setText("1 299.5 EUR");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(money->text(), "1299,5");
    key(Qt::Key_Return);
    EXPECT_EQ(money->text(), "1299,50");
    // The report is offered only for a saved, unchanged asset.
    EXPECT_TRUE(find("btnPrindi")->isHidden());
    save();
    ASSERT_EQ(pageCount(), 1);
    EXPECT_EQ(value("Raha_soetus FROM PV_Vara WHERE ID=1"), "129950");
}

TEST_F(AssetPage, APasteThatWouldMergeSeparatorsIsRefused) {
    open();
    view(1);
    auto* money = find<QLineEdit>("txtMaksumus");
    // A paste whose separators the key rules would merge into a different amount is refused
    // whole: "1.299,50" must not become 1,29950.
    const struct {
        const char* before;
        const char* pasted;
        const char* after;
        bool replacing = false; // the whole text selected
    } cases[] = {
        {"", "1.299,50", ""},
        {"", "1,299.50", ""},
        {"7", "1.234.567", "7"},
        {"12,5", ",7", "12,5"},
        {"12345678", "1.299,50", "12345678", true},
        {"", "12.5", "12,5"},
        {"12,", "75", "12,75"},
        {"99,99", "3.75", "3,75", true},
    };
    for (const auto& c : cases) {
        money->setText(QString::fromUtf8(c.before));
        money->setFocus();
        money->end(false);
        if (c.replacing)
            money->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(money->text(), QString::fromUtf8(c.after)) << c.before << " + " << c.pasted;
    }
}

TEST_F(AssetPage, AReadOnlyRegisterCannotBeSaved) {
    QString path = makeRegister("ainult.kvx");
    test::fillAssetRegister(path);
    if (test::onServer())
        path = test::readingRole(path); // a role that may only read
    QFile::setPermissions(path, QFile::ReadOwner);
    auto& w = window({path}, [](app::UiPrompts& p) { p.answerNext(true); });
    w.setMakeWritable([](const QString&) { return false; });
    editors::registerAssetEditor(w);
    registers::registerListPages(w);
    w.start();
    ASSERT_TRUE(w.isReadOnly());
    w.UusLeht(11, 1);
    EXPECT_FALSE(find<QPushButton>("btnSalvesta")->isEnabled());
}

TEST_F(AssetPage, GridLayoutsAreRemembered) {
    auto& w = open();
    view(1);
    EXPECT_EQ(find<QComboBox>("comboAsuKasutaja")->maxVisibleItems(), 14); // "Valik" 4
    showTab(AssetTab::Hooldus);
    find<QTableWidget>("sgHooldus")->setColumnWidth(4, 180);
    EXPECT_EQ(m_env->store().IniGetIntegerValue("Nimekiri10_4", "l4", 0), 180);
    showTab(AssetTab::Inventuurid);
    auto* inv = find<QTableWidget>("sgInv");
    EXPECT_EQ(column(inv, 3), QStringList({"1:Aasta 2012", "2:Aasta 2013"}));
    EXPECT_EQ(column(inv, 5), QStringList({"1:jah", "2:ei"}));
    QHeaderView* header = inv->horizontalHeader();
    header->moveSection(header->visualIndex(5), 1); // "Olemas" first among the data
    EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri10_9", "j1", {}), "Olemas");
    find<QPushButton>("btnSulge")->click();
    QApplication::processEvents();
    view(2);
    showTab(AssetTab::Inventuurid);
    header = find<QTableWidget>("sgInv")->horizontalHeader();
    EXPECT_EQ(header->logicalIndex(1), 5);
    EXPECT_EQ(header->logicalIndex(0), 0);
    // A later look shows the stored width of the maintenance column.
    showTab(AssetTab::Hooldus);
    EXPECT_EQ(find<QTableWidget>("sgHooldus")->columnWidth(4), 180);
    Q_UNUSED(w);
}

TEST_F(AssetPage, ShowsTheAssetsOfTheLocationAndTheUser) {
    auto& w = open();
    view(2);
    showTab(AssetTab::Asukoht);
    find<QToolButton>("SpeedButton24")->click();
    QWidget* list = w.activePage();
    EXPECT_EQ(w.pageTag(list), 10);
    EXPECT_EQ(list->findChild<QLineEdit*>("Edit37")->text(), "Tartu");
}
