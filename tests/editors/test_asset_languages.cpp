// The asset editor, its tabs, its messages and the user and location finder in English and
// Russian.
#include "asset_page_fixture.h"
#include "editor_languages.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace palvik;
using editors::AssetTab;

namespace {

class AssetLanguages : public test::AssetPageTest {
protected:
    QString lastShown() const {
        const auto& s = m_win->prompts().shown();
        return s.isEmpty() ? QString() : s.last().text;
    }
    static QStringList column(const QTableWidget* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* item = grid->item(r, c); item && !item->text().isEmpty())
                out << item->text();
        return out;
    }
};

TEST_F(AssetLanguages, EveryTabShowsNoEstonianAndNothingClipped) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        open();
        editors::TframeSeade2* editor = view(1);
        ASSERT_TRUE(editor);
        QTabWidget* tabs = editor->PageControl2();
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->widget(i)->objectName().toStdString());
            ASSERT_TRUE(tabs->isTabVisible(i)); // a class with software: every tab
            showTab(AssetTab(i));
            EXPECT_NE(tabs->tabText(i), QString()) << i;
            EXPECT_EQ(test::clippedOn(editor), QString());
        }
        // Every tab loaded, every header and hint set.
        EXPECT_EQ(test::estonianOn(editor, speaking), QString());
        // Texts of grid cells and list entries, which no caption check reads.
        EXPECT_EQ(column(find<QTableWidget>("sgHooldus"), 8),
                  (QStringList{speaking.tr("ei"), speaking.tr("jah")}));
        EXPECT_EQ(column(find<QTableWidget>("sgInv"), 5),
                  (QStringList{speaking.tr("jah"), speaking.tr("ei")}));
        auto* legend = find<QListWidget>("CheckListBox2");
        ASSERT_EQ(legend->count(), 3);
        EXPECT_EQ(legend->item(2)->text(), speaking.tr("Ei ole kasutusel"));
        EXPECT_NE(legend->item(2)->text(), "Ei ole kasutusel");
        m_win->close();
    });
}

TEST_F(AssetLanguages, ADuplicateWarningAndTheScannerBoxStandApartInEveryLanguage) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        open([](const app::IniStore& s) {
            s.IniSetIntegerValue("Yldine", "ScanUse", 1);
            s.IniSetStringValue("Yldine", "ScanEesA", "X");
            s.IniSetStringValue("Yldine", "ScanEesB", "Y");
        });
        editors::TframeSeade2* editor = add();
        ASSERT_TRUE(editor);
        find<QLineEdit>("txtInventar")->setText("INV-1");
        find<QLineEdit>("txtSeerianr")->setText("SN-1");
        QApplication::processEvents();
        auto* kordub = find<QLabel>("lblKordub1");
        auto* scan = find<QCheckBox>("CheckScan1");
        ASSERT_TRUE(kordub->isVisible() && scan->isVisible());
        EXPECT_EQ(kordub->text(), speaking.tr("KORDUB!"));
        EXPECT_GT(scan->x(), kordub->geometry().right());
        EXPECT_EQ(test::clippedOn(editor), QString());
        EXPECT_EQ(test::estonianOn(editor, speaking), QString());
        m_win->close();
    });
}

TEST_F(AssetLanguages, MessagesSpeakTheLanguageWithTheirValuesInPlace) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        open();
        run(m_path, "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 2, '../x.pdf')");
        ASSERT_TRUE(view(1));
        const QString folder = QDir(m_env->dataDir()).filePath("Failid");

        const struct {
            const char* what;
            std::function<void()> act;
            QString expected;
        } cases[] = {
            {"an option for the network tool",
             [&] {
                 showTab(AssetTab::Para);
                 find<QLineEdit>("txtIP")->setText("-oProxy");
                 find<QPushButton>("btnPing")->click();
             },
             speaking
                 .tr("Programmi ei käivitatud: väärtus \"%1\" algab märgiga \"-\" ja programm "
                     "loeks selle oma lülitiks.")
                 .arg("-oProxy")},
            {"an attachment outside its folder",
             [&] {
                 showTab(AssetTab::Failid);
                 find<QTableWidget>("sgFailid")->setCurrentCell(1, 1);
                 find<QPushButton>("btnAvaFail")->click();
             },
             speaking.tr("Faili \"%1\" ei avata: see ei ole manuste kaustas (%2).")
                 .arg("../x.pdf", folder)},
            {"a missing attachment",
             [&] {
                 find<QTableWidget>("sgFailid")->setCurrentCell(0, 1);
                 find<QPushButton>("btnAvaFail")->click();
             },
             speaking.tr("Ei leia faili!")},
            {"software dropped with the class",
             [&] {
                 showTab(AssetTab::Tarkvara);
                 showTab(AssetTab::Yld);
                 auto* klass = find<QComboBox>("comboKlass");
                 klass->setCurrentIndex(klass->findText("Monitor"));
             },
             speaking.tr("Kuna vara klass muutus, siis valitud tarkvara eemaldati!")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            m_win->prompts().clearShown();
            c.act();
            EXPECT_EQ(lastShown(), c.expected);
            EXPECT_EQ(test::estonianTexts({{"message", lastShown()}}, {speaking.ts()}),
                      QStringList());
        }
        m_win->close();
    });
}

TEST_F(AssetLanguages, TheStocktakingColumnOrderIsKeptByItsEstonianTitles) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        // An order stored while the program spoke Estonian.
        open([](const app::IniStore& s) { s.IniSetStringValue("Nimekiri10_9", "j2", "Teostaja"); });
        ASSERT_TRUE(view(1));
        showTab(AssetTab::Inventuurid);
        auto* inv = find<QTableWidget>("sgInv");
        QHeaderView* header = inv->horizontalHeader();
        EXPECT_EQ(inv->horizontalHeaderItem(header->logicalIndex(2))->text(),
                  speaking.tr("Teostaja"));
        header->moveSection(header->visualIndex(5), 1);
        EXPECT_EQ(inv->horizontalHeaderItem(header->logicalIndex(1))->text(),
                  speaking.tr("Olemas"));
        // The settings file stays the same whatever the language.
        EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri10_9", "j1", {}), "Olemas");
        EXPECT_EQ(m_env->store().IniGetStringValue("Nimekiri10_9", "j3", {}), "Teostaja");
        m_win->close();
    });
}

TEST_F(AssetLanguages, TheFinderShowsNoEstonianAndNothingClipped) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        open();
        ASSERT_TRUE(view(1));
        showTab(AssetTab::Asukoht);
        bool shown = false;
        m_win->prompts().dialogNext([&](QDialog& d) {
            shown = true;
            QApplication::processEvents();
            EXPECT_EQ(d.windowTitle(), speaking.tr("Kasutaja / asukoha otsing"));
            EXPECT_EQ(test::estonianOn(&d, speaking), QString());
            EXPECT_EQ(test::clippedOn(&d), QString());
        });
        find<QToolButton>("SpeedButton22")->click();
        EXPECT_TRUE(shown);
        m_win->close();
    });
}

} // namespace
