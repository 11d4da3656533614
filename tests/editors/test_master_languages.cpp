// The five master-data editors and the deletion's messages in English and Russian.
#include "editor_languages.h"
#include "kustuta.h"
#include "main_window_fixture.h"
#include "master_data.h"
#include "master_data_page.h"
#include "master_data_pages.h"
#include "row_grid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace palvik;

namespace {

// The record texts are in English, so an Estonian word found on a page does not come from the
// data. Asset 1 ties class 2, location 3 and user 2 together: through it location 3 links to Anna
// Berg alone and user 2 to 'Office > Room 7' alone. An asset that gave either of them a second
// link would break the link count asserted below.
const char* const kRows[] = {
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'Sales')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) VALUES "
    "(2, 'Anna Berg', ' ', 2, 'Manager', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Office', 1), "
    "(3, 'Office > Room 7', 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Laptop', 1, 1)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'RAM')",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Kommentaar, Litsentse, Aktiivne) VALUES "
    "(5, 'Editor', ' ', 1, 1)",
    "INSERT INTO PV_Tarkvara_Abi (TarkvaraID, Jrk, Omandamine, Arv) VALUES (5, 1, '2020', 1)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '<5>', 'Editor')",
    "INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, TarkvaraKomplektID, Maha) "
    "VALUES (1, 'Acme', 2, 3, 2, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 5, 0)",
};

class MasterLanguages : public test::MainWindowTest {
protected:
    // Runs once per language within a test, so each call needs a register of its own: the counter
    // gives k1.kvx, then k2.kvx. The rows are in the file before the window starts on it.
    app::TfrmMain& open() {
        const QString path = makeRegister(QStringLiteral("k%1.kvx").arg(++m_n));
        for (const char* sql : kRows)
            run(path, QString::fromUtf8(sql));
        app::TfrmMain& w = startedWithPages(path, {}, editors::registerMasterDataEditors);
        w.resize(1000, 700);
        // Children of a window that is not shown report isVisible() as false, so the visibility
        // checks depend on this call.
        w.show();
        return w;
    }
    // Gives an empty text when no message was shown, so last() is not called on an empty list.
    QString lastShown() const {
        const auto& s = m_win->prompts().shown();
        return s.isEmpty() ? QString() : s.last().text;
    }

    int m_n = 0;
};

TEST_F(MasterLanguages, EveryEditorShowsNoEstonianAndNothingClipped) {
    // The tag picks the editor and the id its record, with 0 for a new one. An id above 0 must
    // exist in kRows.
    const struct {
        int tag;
        qint64 id;
        const char* what;
    } pages[] = {{13, 3, "location"},      {13, 0, "new location"}, {19, 2, "user"},
                 {19, 0, "new user"},      {15, 2, "class"},        {15, 0, "new class"},
                 {17, 5, "title"},         {17, 0, "new title"},    {21, 2, "department"},
                 {21, 0, "new department"}};
    test::inEachLanguage([&](const test::Speaking& speaking) {
        app::TfrmMain& w = open();
        for (const auto& e : pages) {
            SCOPED_TRACE(e.what);
            QWidget* page = w.UusLeht(e.tag, int(e.id));
            // The cast gives null for a null page as well as for a page of another kind. A failed
            // ASSERT leaves this run of the lambda, not the whole test.
            ASSERT_TRUE(qobject_cast<editors::MasterDataPage*>(page));
            // Pending layout events must run first, because clipping is judged on the sizes the
            // widgets have then.
            QApplication::processEvents();
            // An existing record shows its button and links, a new one neither.
            const auto* assets = page->findChild<QPushButton*>("btnVarad");
            ASSERT_TRUE(assets);
            EXPECT_EQ(assets->isVisible(), e.id > 0);
            EXPECT_EQ(test::estonianOn(page, speaking), QString());
            EXPECT_EQ(test::clippedOn(page), QString());
            w.closePage(page);
        }
        w.close();
    });
}

TEST_F(MasterLanguages, LinksNameTheirRecordInTheHint) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        app::TfrmMain& w = open();
        // The Estonian texts are the keys for the translation. In a hint %1 is filled after
        // translating, so the record's name stays as stored: the translated "Vaata kasutajat %1"
        // gets "Anna Berg".
        const struct {
            int tag;
            qint64 id;
            const char* caption;
            const char* hint;
            const char* linked;
        } cases[] = {{13, 3, "Kasutajad", "Vaata kasutajat %1", "Anna Berg"},
                     {19, 2, "Asukohad", "Vaata asukohta %1", "Office > Room 7"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.hint);
            QWidget* page = w.UusLeht(c.tag, int(c.id));
            QApplication::processEvents();
            auto* links = page->findChild<editors::LinkList*>("linkList");
            auto* caption = page->findChild<QLabel*>("lblAsu");
            ASSERT_TRUE(links && caption);
            EXPECT_EQ(caption->text(), speaking.tr(c.caption));
            // If the lookup fell back to the Estonian source, the comparison above would still
            // pass with the same text on both sides. This one fails then.
            EXPECT_NE(caption->text(), c.caption);
            // Stops before first() is called on an empty list.
            ASSERT_EQ(links->links().size(), 1);
            const QString hint = links->links().first()->toolTip();
            EXPECT_EQ(hint, speaking.tr(c.hint).arg(c.linked));
            EXPECT_NE(hint, QString::fromUtf8(c.hint).arg(c.linked));
            w.closePage(page);
        }
        w.close();
    });
}

TEST_F(MasterLanguages, TheGridsAndTheDeletionSpeakTheLanguage) {
    test::inEachLanguage([&](const test::Speaking& speaking) {
        app::TfrmMain& w = open();
        QWidget* page = w.UusLeht(17, 5);
        auto* grid = page->findChild<editors::RowGrid*>("StringGrid1");
        ASSERT_TRUE(grid);
        const QStringList headers{grid->horizontalHeaderItem(0)->text(),
                                  grid->horizontalHeaderItem(1)->text()};
        EXPECT_EQ(headers, (QStringList{speaking.tr("Omandamise aeg"),
                                        speaking.tr("Arv (-1 = piiramata)")}));
        // The row buttons' hints name their keys after the translated command.
        auto* remove = page->findChild<QPushButton*>("btnKustuta");
        ASSERT_TRUE(remove);
        // Only the command is translated; the key name in brackets is the same text in each
        // language.
        EXPECT_EQ(remove->toolTip(), speaking.tr("Kustuta rida") + " (Ctrl+Delete)");
        w.closePage(page);

        // Messages built away from any window.
        EXPECT_EQ(editors::recordGoneMessage(), speaking.tr("Kirje on juba kustutatud!"));
        EXPECT_NE(editors::recordGoneMessage(), "Kirje on juba kustutatud!");
        // With id 0 no row is chosen: the call returns false and leaves the request to choose one
        // as the last message.
        EXPECT_FALSE(editors::deleteFromList(w, 15, 2, 0));
        EXPECT_EQ(lastShown(), speaking.tr("Vali eelnevalt rida mida kustutada!"));
        w.close();
    });
}

} // namespace
