/*
 * Drives the master-data editors and their lists through a real main window on a small register. A
 * test calls open() first, which fills a new file, builds the window over it and registers both
 * kinds of page; then it acts by keys, clicks and Ctrl+S, and checks the widgets as well as the
 * stored rows. The helpers look at the current tab, so a test has to bring the right page to the
 * front before it asks for a field by name. A save that succeeds leaves the editor, while a
 * refused one keeps it with its input. Message boxes are scripted and recorded, and the tests
 * compare the last one.
 */
#include "TframeNupud2.h"
#include "TframeOsakond.h"
#include "TframeSeade.h"
#include "TframeTarkvara.h"
#include "TfrmMuudatused.h"
#include "TfrmValik.h"
#include "list_pages.h"
#include "main_window_fixture.h"
#include "master_data_page.h"
#include "master_data_pages.h"
#include "list_model.h"
#include "row_grid.h"
#include "encodings.h"
#include "sql_dialect.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>


using namespace palvik;
using registers::TframeSeade;
using Kind = app::UiPrompts::Kind;

namespace {

// Many expected values below are worked out from these rows. 'Majad' begins like 'Maja' but does
// not lie under it, and 'Vana > Ruum 5' has a parent without a row of its own. Title 5 has 10 + 5
// = 15 licences and one installation. Asset 4 has Maha=1 and must stay out of the asset lists.
const char* const kFixture[] = {
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT'), (3, 'Arveldus')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) VALUES "
    "(2, 'Mari Maasikas', '4800101', 2, 'Juhataja', 1), (3, 'Anne Kask', ' ', 2, 'Raamatupidaja', "
    "1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Maja', 1), (3, 'Maja > Ruum 101', "
    "1), "
    "(4, 'Maja > Ruum 101 > Kapp', 1), (5, 'Majad', 1), (6, 'Vana > Ruum 5', 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1), "
    "(3, 'Monitor', 0, 1)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'CPU'), (2, 2, 'RAM')",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Kommentaar, Litsentse, Aktiivne) VALUES "
    "(5, 'Office', 'Kontor', 15, 1), (7, 'Paint', ' ', 0, 1)",
    "INSERT INTO PV_Tarkvara_Abi (TarkvaraID, Jrk, Omandamine, Arv) VALUES (5, 1, '2012', 10), "
    "(5, 2, '2013', 5)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', ''), (2, '<5>', 'Office')",
    "INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, TarkvaraKomplektID, Maha) "
    "VALUES (1, 'HP', 2, 3, 2, 2, 0), (2, 'Dell', 2, 3, 3, 1, 0), (3, 'LG', 3, 2, 2, 1, 0), "
    "(4, 'Acer', 3, 1, 1, 1, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 5, 0)",
};

// Holds the helpers that the tests share. They work on m_win, so open() must have run before they
// are used.
class MasterPages : public test::MainWindowTest {
protected:
    // The rows are written while the file still takes them; only then is it swapped for a
    // read-only one if asked. The window gets the environment by reference, so m_env has to live
    // as long as m_win.
    app::TfrmMain& open(bool readOnly = false) {
        QString path = makeRegister(QStringLiteral("m%1.kvx").arg(++m_n));
        for (const char* sql : kFixture)
            run(path, QString::fromUtf8(sql));
        if (readOnly)
            path = test::readOnlyRegister(path);
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        m_win.reset();
        m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{path});
        m_win->prompts().setScripted(true);
        // Answers an attempt to make the register writable with a failure, so one opened read-only
        // remains so.
        m_win->setMakeWritable([](const QString&) { return false; });
        registers::registerListPages(*m_win);
        editors::registerMasterDataEditors(*m_win);
        m_win->start();
        m_win->resize(1000, 700);
        m_win->show();
        // Qt gives the keyboard focus to widgets of the active window. Without this focusWidget()
        // could be null, and the helpers that type into it or name it would find nothing.
        QApplication::setActiveWindow(m_win.get());
        return *m_win;
    }
    // The cast is unchecked, so the tag must be that of a list page, not of an editor.
    TframeSeade* list(int tag) { return static_cast<TframeSeade*>(m_win->UusLeht(tag, 0)); }
    QWidget* current() const { return m_win->PageControl1()->currentWidget(); }
    int currentTag() const { return m_win->pageTag(current()); }
    QString caption() const {
        return m_win->PageControl1()->tabText(m_win->PageControl1()->currentIndex());
    }
    // The record number as the editor shows it: the id for an existing record, 0 for a new one and
    // the negative id of the source for a copy. The field must exist on the current page, as the
    // result is not checked for null.
    QString kirje() const { return current()->findChild<QLineEdit*>("txtKirje")->text(); }
    // Searches below the current tab only, because names such as txtNimi occur on several pages.
    // Gives null when the name or the type does not match; the plain QWidget default is enough for
    // visibility and enabled checks.
    template <typename T = QWidget> T* child(const char* name) const {
        return current()->findChild<T*>(QLatin1String(name));
    }
    // Opens the list's record the way a user does: its row, then the key.
    void key(TframeSeade* page, qint64 id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // An editor opened by an earlier key may lie in front of the list, and a table on a hidden
        // tab does not get the focus.
        m_win->PageControl1()->setCurrentWidget(page);
        page->selectRow(page->model()->rowOfId(id));
        page->DBGrid1()->setFocus();
        QTest::keyClick(page->DBGrid1(), key, modifiers);
    }
    // Types into a grid cell and leaves the cell open.
    QLineEdit* typeInCell(editors::RowGrid* grid, int row, int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        grid->edit(grid->currentIndex());
        // The open cell is reached as the widget that now has the focus. If the cell did not open,
        // that is no line edit and the caller gets null.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor)
            return nullptr;
        // The old content is selected, so the first key typed replaces it. With an empty text no
        // key is sent and the cell just stays open with what it held.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }
    // Typing key by key makes the field emit textEdited, which setText() does not, so the page
    // reacts as it does to a user.
    void retype(const char* name, const QString& text) {
        auto* edit = child<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Ctrl+S: the shortcut of "Tegevused" › "Salvesta", forwarded to the page. The window is
    // active, as it is for a user after any message box closes.
    void save() {
        QApplication::setActiveWindow(m_win.get());
        // A shortcut is matched from a key event sent to a widget in the window. The focused one
        // is used, which may be an open grid cell, and the window itself if nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_win.get();
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        // Lets work that the save has put off, such as removing a page, finish before the test
        // looks at the tabs.
        QApplication::processEvents();
    }
    // Kind and text are joined by '|', the form warning() builds, so an error with the same words
    // does not pass for a warning. Empty when nothing was shown.
    QString lastShown() const {
        const auto& s = m_win->prompts().shown();
        return s.isEmpty() ? QString() : QString::number(int(s.last().kind)) + '|' + s.last().text;
    }
    static QString warning(const QString& text) {
        return QString::number(int(Kind::Warning)) + '|' + text;
    }
    QString focusName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Keeps the order of the links, so a comparison with a list also checks how they are sorted.
    QStringList linkTexts(editors::LinkList* links) {
        QStringList out;
        for (auto* l : links->links())
            out << l->text() + " / " + l->toolTip();
        return out;
    }

    // Raised before use, so the first register is m1.kvx and a further open() gets another file.
    int m_n = 0;
};

// For each list four keys are tried on the same row. With class 2, Return gives record 2, Ctrl+C
// gives -2, and minus and the keypad's plus give 0.
TEST_F(MasterPages, ListCommandsOpenTheEditors) {
    auto& w = open();
    const struct {
        int tag;
        qint64 id;
        const char* caption;
        const char* newCaption;
        const char* focus;
        const char* newFocus; // a new record and a copy
    } cases[] = {
        // A new location starts with its parent; an existing one can only be renamed.
        {12, 3, "Maja > Ruum 101", "Uus asukoht", "txtAsu", "comboAsu"},
        {14, 2, "Arvuti", "Uus klass", "txtNimi", "txtNimi"},
        {16, 5, "Office", "Uus tarkvara", "txtNimi", "txtNimi"},
        {18, 2, "Mari Maasikas", "Uus kasutaja", "txtNimi", "txtNimi"},
        {20, 2, "IT", "Uus osakond", "txtNimi", "txtNimi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TframeSeade* page = list(c.tag);
        for (const char* button : {"btnVaata", "btnKopeeri", "btnLisa"})
            EXPECT_TRUE(page->findChild<QPushButton*>(button)->isEnabled()) << button;
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            qint64 number;
        } keys[] = {{Qt::Key_Return, {}, c.id},
                    {Qt::Key_C, Qt::ControlModifier, -c.id},
                    {Qt::Key_Minus, {}, 0},
                    {Qt::Key_Plus, Qt::KeypadModifier, 0}};
        for (const auto& k : keys) {
            key(page, c.id, k.key, k.modifiers);
            // The editor's tag is the list's plus one, for example 12 for the locations and 13 for
            // one location.
            ASSERT_EQ(currentTag(), c.tag + 1) << k.key;
            EXPECT_EQ(kirje(), QString::number(k.number));
            // A copy has a negative number and so counts as new here: its tab has the caption of a
            // new record, not the source's name.
            EXPECT_EQ(caption(), k.number > 0 ? c.caption : c.newCaption);
            EXPECT_EQ(focusName(), k.number > 0 ? c.focus : c.newFocus);
            EXPECT_TRUE(child<QPushButton>("btnSalvesta")->isVisible());
            EXPECT_FALSE(child<QPushButton>("btnPrindi")->isVisible());
            // The menu's click handler runs before the visibility of its entry is read.
            w.Tegevused1Click();
            EXPECT_TRUE(w.action("Salvesta1")->isVisible());
            w.closePage(current());
        }
        w.closePage(page);
    }
    EXPECT_TRUE(w.prompts().shown().isEmpty());
}

TEST_F(MasterPages, ClassEditorSavesTheCellBeingTypedAndTheListShowsIt) {
    auto& w = open();
    TframeSeade* classes = list(14);
    key(classes, 2, Qt::Key_Return);
    EXPECT_TRUE(child("btnVarad")->isVisible());
    // Enter moves on.
    QTest::keyClick(child("txtNimi"), Qt::Key_Return);
    EXPECT_EQ(focusName(), "CheckAkt");
    retype("txtNimi", "Lauaarvuti");
    EXPECT_EQ(caption(), "Lauaarvuti");
    // The button was visible when the record opened. Retyping the name hides it until the change
    // is saved.
    EXPECT_FALSE(child("btnVarad")->isVisible());
    auto* grid = child<editors::RowGrid>("sgPara");
    EXPECT_EQ(grid->rowCount(), 100);
    // A column width set in the header is kept, at most the grid's width less 100.
    for (int width : {150, 2000}) {
        // The width is stored on the mouse release, not by the resize itself, so both are needed.
        // 150 is kept if the grid is at least 250 wide; 2000 is cut to the grid's width less 100.
        grid->horizontalHeader()->resizeSection(0, width);
        QTest::mouseRelease(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w.env().store().IniGetIntegerValue("Nimekiri14_1", "l1", 0),
                  std::min(width, grid->width() - 100));
    }
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), "3.");
    ASSERT_NE(typeInCell(grid, 3, 0, "GPU"), nullptr);
    // The key goes to the open cell, which still has the focus after typeInCell().
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 4); // Enter walks down the one column
    // The row buttons: CPU down below RAM, then emptied; "Lisa juurde" after the last used row.
    grid->setCurrentCell(0, 0);
    // CPU and RAM stand in rows 0 and 1, GPU in row 3. Moving CPU down leaves RAM in row 0 and CPU
    // in row 1, where it is then emptied. The last used row is 3, so adding goes to row 4.
    child<QPushButton>("btnAlla")->click();
    EXPECT_EQ(grid->currentRow(), 1);
    child<QPushButton>("btnKustuta")->click();
    child<QPushButton>("btnLisa")->click();
    EXPECT_EQ(grid->currentRow(), 4);
    ASSERT_NE(typeInCell(grid, 4, 0, "SSD"), nullptr);
    save(); // the cell is still open
    EXPECT_EQ(lastShown(), "");
    EXPECT_EQ(w.Ridu("* FROM PV_Klass WHERE ID=2 AND Nimetus='Lauaarvuti'"), 1);
    QStringList stored;
    for (const auto& row :
         w.connection()
             .database()
             .query("SELECT Jrk, Nimet FROM PV_Klass_Omadus WHERE KlassID=2 ORDER BY Jrk")
             .rows)
        stored << row[0].toString() + '|' + row[1].toString();
    // Jrk is the row's index plus one, and empty rows are skipped without closing the gap: rows 0,
    // 3 and 4 are stored as 1, 4 and 5.
    EXPECT_EQ(stored, (QStringList{"1|RAM", "4|GPU", "5|SSD"}));
    // The list is back, re-read, with the saved class current.
    EXPECT_EQ(current(), classes);
    // The list may still be reading. Its rows are looked at only when the table's Tag is 0 again;
    // the wait keeps events running and fails the test if that takes too long.
    ASSERT_TRUE(QTest::qWaitFor([&] { return classes->DBGrid1()->property("Tag").toInt() == 0; }));
    EXPECT_EQ(classes->currentId(), 2);
    EXPECT_EQ(classes->model()->index(classes->model()->rowOfId(2), 0).data().toString(),
              "Lauaarvuti");
}

TEST_F(MasterPages, GridRowsMoveByKeysAlsoFromAnOpenCell) {
    auto& w = open();
    const struct {
        int tag;
        qint64 id;
        const char* grid;
        const char* add;
    } editorsWithGrids[] = {{15, 2, "sgPara", "Lisa juurde"},
                            {17, 5, "StringGrid1", "Lisa rida juurde"}};
    for (const auto& e : editorsWithGrids) {
        SCOPED_TRACE(e.grid);
        w.UusLeht(e.tag, int(e.id));
        auto* grid = child<editors::RowGrid>(e.grid);
        const QStringList hints = {QString::fromUtf8(e.add) + " (Insert)",
                                   "Kustuta rida (Ctrl+Delete)", "Liiguta ülespoole (Ctrl+↑)",
                                   "Liiguta allapoole (Ctrl+↓)"};
        QStringList shown;
        for (const char* b : {"btnLisa", "btnKustuta", "btnYles", "btnAlla"})
            shown << child<QPushButton>(b)->toolTip();
        EXPECT_EQ(shown, hints);
        // Read before the move, as the row that has to come up into row 0: "RAM" for the class,
        // "2013" for the title.
        const QString second = grid->cell(1, 0);
        // Typed into the first row's cell, still open: the key takes the typed text along.
        ASSERT_NE(typeInCell(grid, 0, 0, "Uus"), nullptr);
        // Sent to the open cell, not to the grid. The typed text must be written to the row before
        // the two rows change places, or the old text would move instead.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(grid->cell(1, 0), "Uus");
        EXPECT_EQ(grid->cell(0, 0), second);
        EXPECT_EQ(grid->currentRow(), 1);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(grid->cell(0, 0), "Uus");
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        // Deleting empties the row and does not pull up the ones below; otherwise the old second
        // row would stand here.
        EXPECT_EQ(grid->cell(0, 0), "");
        // Row 0 is empty now and row 1 is still used, so this is 1 and Insert goes to row 2.
        const int last = grid->lastUsedRow();
        QTest::keyClick(grid, Qt::Key_Insert);
        EXPECT_EQ(grid->currentRow(), last + 1);
        EXPECT_EQ(grid->currentColumn(), 0);
        w.closePage(current());
    }
}

// Takes one new class through three refusals in turn, a missing name, a name in use and an error
// from the engine, and then saves it. After each refusal the page and what was typed must still be
// there.
TEST_F(MasterPages, WarningsAndEngineErrorsKeepThePageWithItsInput) {
    auto& w = open();
    QWidget* page = w.UusLeht(15, 0);
    auto* grid = child<editors::RowGrid>("sgPara");
    typeInCell(grid, 0, 0, "Suurus");
    child<QPushButton>("btnSalvesta")->click();
    EXPECT_EQ(lastShown(), warning("Sisesta nimetus!"));
    EXPECT_EQ(w.prompts().shown().last().caption, "Tähelepanu");
    // The stored name is 'Arvuti': neither the case of the letters nor a blank at the end makes a
    // name different.
    retype("txtNimi", "arvuti ");
    save();
    EXPECT_EQ(lastShown(), warning("Selline nimetus on juba kasutusel!"));
    EXPECT_EQ(current(), page);
    EXPECT_EQ(focusName(), "txtNimi");

    // The fault lies in the table of the class's properties, not in that of the class. The save
    // must undo its work on both, which the checks for an open transaction and for a 'Printer' row
    // show.
    test::addFault(w.connection().database(), "PV_Klass_Omadus", "BEFORE INSERT",
                   "parameetrit ei saa");
    retype("txtNimi", "Printer");
    save();
    EXPECT_EQ(w.prompts().shown().last().kind, Kind::Error);
    EXPECT_TRUE(w.prompts().shown().last().text.contains("parameetrit ei saa"));
    EXPECT_EQ(current(), page);
    EXPECT_EQ(focusName(), "txtNimi");
    EXPECT_EQ(child<QLineEdit>("txtNimi")->text(), "Printer");
    EXPECT_EQ(grid->item(0, 0)->text(), "Suurus");
    EXPECT_FALSE(w.connection().database().inTransaction());
    EXPECT_EQ(w.Ridu("* FROM PV_Klass WHERE Nimetus='Printer'"), 0);

    // Once the engine takes it, the same input saves.
    test::dropFault(w.connection().database(), "PV_Klass_Omadus");
    save();
    // The join shows that the property was stored under the new class's id.
    EXPECT_EQ(w.Lahter("Nimet FROM PV_Klass_Omadus INNER JOIN PV_Klass ON KlassID=ID WHERE "
                       "Nimetus='Printer'"),
              "Suurus");
    // The pointer is only compared, as the page may be deleted once the save has left it.
    EXPECT_NE(current(), page);
}

TEST_F(MasterPages, TitleCountsTotalsAndBalance) {
    auto& w = open();
    w.UusLeht(17, 5);
    // Asset 1 holds the one installation of title 5, with OEM=0. Its 15 licences less 1 leave 14
    // over.
    EXPECT_EQ(child<QLabel>("lblKasut1")->text(), "1");
    EXPECT_EQ(child<QLabel>("lblKasut2")->text(), "0");
    EXPECT_EQ(child<QLabel>("lblKasut3")->text(), "1");
    EXPECT_EQ(child<QLabel>("lblLitsentse")->text(), "15");
    EXPECT_EQ(child<QLabel>("lblLitsentse2")->text(), "14 üle");
    auto* grid = child<editors::RowGrid>("StringGrid1");
    // Below -1 is refused at the key: "-2" stays "-", then "-1".
    QLineEdit* cell = typeInCell(grid, 2, 1, "-2");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "-");
    // After "-" the 1 gives "-1", which is allowed; the letter and the point are refused.
    QTest::keyClicks(cell, "1x.");
    EXPECT_EQ(cell->text(), "-1");
    QTest::keyClick(cell, Qt::Key_Return); // written, and on to the next row's first column
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 0);
    // A count of -1 in one row makes the whole total -1, not 10 + 5 - 1 = 14, and there is no
    // balance to show then.
    EXPECT_EQ(child<QLabel>("lblLitsentse")->text(), "-1");
    EXPECT_EQ(child<QLabel>("lblLitsentse2")->text(), "");
    QTest::keyClick(grid, Qt::Key_Return); // acquisition → count of the same row
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 1);

    grid->setCurrentCell(2, 0);
    child<QPushButton>("btnKustuta")->click();
    EXPECT_EQ(child<QLabel>("lblLitsentse")->text(), "15");
    // A paste is checked as typing is.
    cell = typeInCell(grid, 2, 1, "");
    QApplication::clipboard()->setText("-5");
    cell->paste();
    EXPECT_EQ(cell->text(), "");
    QApplication::clipboard()->setText("7");
    cell->paste();
    save(); // the open cell counts
    // The total is 10 + 5 + 7 = 22. The third row has a count but no acquisition text and is
    // stored all the same.
    EXPECT_EQ(w.Lahter("Litsentse FROM PV_Tarkvara WHERE ID=5"), "22");
    EXPECT_EQ(w.Ridu("* FROM PV_Tarkvara_Abi WHERE TarkvaraID=5"), 3);

    // A comment of many lines and any length comes back from a save as it was.
    const QString comment = QString("Litsentsid: vaata lepingut\nnr 2012/77; ").repeated(40);
    // Written by SQL, after which the editor saves it untouched. A save that shortened the text or
    // lost its line breaks would show in the comparison.
    w.Kasklus("UPDATE PV_Tarkvara SET Kommentaar=" + db::quoted(comment) + " WHERE ID=5");
    w.UusLeht(17, 5);
    save();
    // Read back as the register reads every text: without blanks at its ends.
    EXPECT_EQ(w.Lahter("Kommentaar FROM PV_Tarkvara WHERE ID=5"), comment.trimmed());
    // The blank of an empty comment comes back empty, so nothing typed starts with it.
    w.UusLeht(17, 7);
    EXPECT_EQ(child<QLineEdit>("txtKommentaar")->text(), "");

    // Many installations, few licences; and a copy keeps the source's total beside its empty
    // grid, also when saved.
    w.Kasklus("UPDATE PV_Tarkvara SET Litsentse=0 WHERE ID=7");
    w.Kasklus("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 7, 0), (2, 7, 0)");
    w.UusLeht(17, 7);
    // No licences against installations on assets 1 and 2 give 0 - 2, shown as 2 missing and not
    // as a negative number.
    EXPECT_EQ(child<QLabel>("lblLitsentse2")->text(), "2 puudu");
    w.UusLeht(17, -5);
    EXPECT_EQ(child<QLabel>("lblLitsentse")->text(), "22");
    EXPECT_EQ(child<editors::RowGrid>("StringGrid1")->lastUsedRow(), -1);
    EXPECT_EQ(child<QLineEdit>("txtNimi")->text(), "Office");
    // The copy starts with the source's name, which is already in use, so it needs another one
    // before it can be saved.
    retype("txtNimi", "Office 2");
    save();
    // The total is not counted again from the copy's empty grid, which would give 0.
    EXPECT_EQ(w.Lahter("Litsentse FROM PV_Tarkvara WHERE Nimi='Office 2'"), "22");
}

TEST_F(MasterPages, LocationAndUserLinkToEachOther) {
    auto& w = open();
    w.UusLeht(13, 3);
    EXPECT_FALSE(child("comboAsu")->isEnabled());
    EXPECT_EQ(child<QComboBox>("comboAsu")->currentText(), "Maja");
    EXPECT_TRUE(child("lblAsu")->isVisible());
    auto* users = child<editors::LinkList>("linkList");
    // Assets 1 and 2 lie in location 3 and belong to users 2 and 3. The links are sorted by name,
    // so Anne comes before Mari though her id is higher.
    EXPECT_EQ(linkTexts(users), (QStringList{"Anne Kask / Vaata kasutajat Anne Kask",
                                             "Mari Maasikas / Vaata kasutajat Mari Maasikas"}));
    // A click opens the linked record in front, and from here on child() searches that page.
    QTest::mouseClick(users->links()[1], Qt::LeftButton);
    ASSERT_EQ(currentTag(), 19);
    EXPECT_EQ(kirje(), "2");
    EXPECT_EQ(child<QComboBox>("comboOsakond")->currentText(), "IT");
    auto* places = child<editors::LinkList>("linkList");
    // User 2 holds asset 1 in location 3 and asset 3 in location 2, hence two links.
    EXPECT_EQ(linkTexts(places), (QStringList{"Maja / Vaata asukohta Maja",
                                              "Maja > Ruum 101 / Vaata asukohta Maja > Ruum 101"}));
    QTest::mouseClick(places->links()[0], Qt::LeftButton);
    ASSERT_EQ(currentTag(), 13);
    EXPECT_EQ(kirje(), "2");
    // Nobody holds assets in the cupboard: no caption, no links.
    w.UusLeht(13, 4);
    EXPECT_FALSE(child("lblAsu")->isVisible());
    EXPECT_TRUE(child<editors::LinkList>("linkList")->links().isEmpty());
}

TEST_F(MasterPages, LocationPathsParentsAndRename) {
    auto& w = open();
    // New: the parent from the picker, the path as typed.
    w.UusLeht(13, 0);
    EXPECT_EQ(focusName(), "comboAsu"); // where it lies first, then Enter to its own name
    EXPECT_EQ(child<QComboBox>("comboAsu")->currentText(), "-");
    QTest::keyClick(child("comboAsu"), Qt::Key_Return);
    EXPECT_EQ(focusName(), "txtAsu");
    // The answer has to be set up before the click, because the click opens the dialog and the
    // answer is given while it is open. An index in values() is also the row in the picker's list.
    w.prompts().dialogNext([](QDialog& d) {
        auto& picker = static_cast<registers::TfrmValik&>(d);
        auto* items = d.findChild<QListView*>("ListBox1");
        items->setCurrentIndex(items->model()->index(picker.values().indexOf("Maja"), 0));
        picker.btnOKClick();
    });
    for (QLabel* l : current()->findChildren<QLabel*>())
        if (l->text() == "Algasukoht")
            QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>("comboAsu")->currentText(), "Maja");
    // Clears the record of what was shown so far, so the empty lastShown() at the end speaks for
    // the steps after this one.
    w.prompts().clearShown();
    retype("txtAsu", "Ruum 102");
    EXPECT_EQ(child<QLineEdit>("txtLoplik")->text(), "Maja > Ruum 102");
    // The tab of a new location keeps its caption while the path is typed; that of an existing one
    // follows the path, as shown further down.
    EXPECT_EQ(caption(), "Uus asukoht");
    save();
    // The highest id in the fixture is 6, so the new location gets 7. The rename below relies on
    // that id.
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=7"), "Maja > Ruum 102");

    // The orphan shows the parent it is stored under, also in a copy.
    w.UusLeht(13, -6);
    EXPECT_TRUE(child("comboAsu")->isEnabled());
    // No location 'Vana' exists, so the parent can only come from the stored path: the part of
    // "Vana > Ruum 5" before " > ".
    EXPECT_EQ(child<QComboBox>("comboAsu")->currentText(), "Vana");
    EXPECT_EQ(child<QLineEdit>("txtLoplik")->text(), "Vana > Ruum 5");
    w.closePage(current());

    // Renaming: the tab follows the path, the subtree moves.
    w.UusLeht(13, 2);
    EXPECT_EQ(caption(), "Maja");
    retype("txtAsu", "Hoone");
    EXPECT_EQ(caption(), "Hoone");
    EXPECT_FALSE(child("btnVarad")->isVisible());
    save();
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=4"), "Hoone > Ruum 101 > Kapp");
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=7"), "Hoone > Ruum 102");
    // Only paths that go on with " > " after 'Maja' belong to its subtree. Matching on the first
    // letters alone would have changed this one too.
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=5"), "Majad");
    EXPECT_EQ(lastShown(), "");
}

TEST_F(MasterPages, UserDepartmentStaysByIdAndPickersFill) {
    auto& w = open();
    w.UusLeht(19, 0);
    auto* department = child<QComboBox>("comboOsakond");
    EXPECT_EQ(department->currentIndex(), -1); // none, though the list has entries
    retype("txtNimi", "Jaan Tamm");
    save();
    EXPECT_EQ(lastShown(), warning("Vali osakond!"));
    EXPECT_EQ(focusName(), "comboOsakond");

    const auto pick = [&](const char* label, const QString& value) {
        // The value is captured by copy, as the answer is kept and runs later, when the label's
        // click opens the picker.
        w.prompts().dialogNext([value](QDialog& d) {
            auto& picker = static_cast<registers::TfrmValik&>(d);
            auto* items = d.findChild<QListView*>("ListBox1");
            items->setCurrentIndex(items->model()->index(picker.values().indexOf(value), 0));
            picker.btnOKClick();
        });
        for (QLabel* l : current()->findChildren<QLabel*>())
            if (l->text() == label)
                QTest::mouseClick(l, Qt::LeftButton);
    };
    pick("Osakond", "IT");
    EXPECT_EQ(department->currentText(), "IT");
    pick("Amet", "Raamatupidaja");
    EXPECT_EQ(child<QLineEdit>("txtAmet")->text(), "Raamatupidaja");
    // A department sorted in before it does not take its place.
    w.Kasklus("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (9, 'Haldus'), (8, 'A-osakond')");
    // Reads the departments again. 'A-osakond' and 'Haldus' sort before 'IT' and move it to
    // another index, so the choice must be held by its id, 2.
    child<QToolButton>("SpeedButton1")->click();
    EXPECT_EQ(department->count(), 5);
    EXPECT_EQ(department->currentText(), "IT");
    EXPECT_EQ(department->currentData().toLongLong(), 2);
    // Deleted meanwhile: refused, and the list shows what is left.
    w.Kasklus("DELETE FROM PV_Osakond WHERE ID=2");
    // The department chosen on the page has gone from the register. The save has to notice that,
    // or the user would be stored with the id of no department.
    save();
    EXPECT_EQ(lastShown(), warning("Vali osakond!"));
    EXPECT_EQ(department->currentIndex(), -1);
    department->setCurrentIndex(department->findText("Haldus"));
    save();
    // In the register's SQL & joins texts, so one cell shows both the id and the job.
    EXPECT_EQ(w.Lahter("OsakondID & '|' & Amet FROM PV_Kasutaja WHERE Kasutaja_Nimi='Jaan Tamm'"),
              "9|Raamatupidaja");
}

TEST_F(MasterPages, EditorsShowTheirAssetsAndTheDepartmentItsUsers) {
    auto& w = open();
    const struct {
        int tag;
        int id;
        // The part of a query after SELECT, which Ridu() counts. For location 2 it takes in the
        // places below it: asset 3 in 'Maja' and assets 1 and 2 in 'Maja > Ruum 101' make 3. For
        // department 2 it goes through the users, 2 and 3, and also gives 3.
        const char* count; // the assets the list must show
    } cases[] = {
        {15, 2, "ID FROM PV_Vara WHERE KlassID=2 AND Maha=0"},
        {17, 5,
         "DISTINCT VaraID FROM PV_Vara_Tarkvara INNER JOIN PV_Vara ON VaraID=ID WHERE "
         "TarkvaraID=5 AND Maha=0"},
        {13, 2,
         "PV_Vara.ID FROM PV_Vara INNER JOIN PV_Asukoht ON AsukohtID=PV_Asukoht.ID WHERE "
         "(Asukoht='Maja' OR Asukoht LIKE 'Maja > %') AND Maha=0"},
        {19, 2, "ID FROM PV_Vara WHERE KasutajaID=2 AND Maha=0"},
        {21, 2,
         "PV_Vara.ID FROM PV_Vara INNER JOIN PV_Kasutaja ON KasutajaID=PV_Kasutaja.ID "
         "WHERE OsakondID=2 AND Maha=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        w.UusLeht(c.tag, c.id);
        child<QPushButton>("btnVarad")->click();
        ASSERT_EQ(currentTag(), 10);
        auto* assets = static_cast<TframeSeade*>(current());
        // Without this an empty list would agree with a query that finds nothing.
        EXPECT_GT(w.Ridu(c.count), 0);
        EXPECT_EQ(assets->model()->rowCount(), w.Ridu(c.count));
    }
    w.UusLeht(21, 2);
    // The handler is called directly because it returns the page it opened, the list of users
    // already filtered by this department.
    auto* users = static_cast<TframeSeade*>(
        static_cast<editors::TframeOsakond*>(current())->btnKasutajadClick());
    ASSERT_EQ(currentTag(), 18);
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentIndex(), 3); // "x", equals
    EXPECT_EQ(child<QLineEdit>("txtOsakond")->text(), "IT");
    EXPECT_EQ(users->model()->rowCount(), w.Ridu("ID FROM PV_Kasutaja WHERE OsakondID=2"));
    EXPECT_EQ(users->model()->rowCount(), 2);
}

TEST_F(MasterPages, ARecordGoneIsSaidAndNothingWritten) {
    auto& w = open();
    w.UusLeht(21, 3);
    QWidget* page = current();
    // The row goes while its editor is open. The save must not put it back as a new one, which the
    // count at the end of this part would show.
    w.Kasklus("DELETE FROM PV_Osakond WHERE ID=3");
    retype("txtNimi", "Raha");
    save();
    EXPECT_EQ(lastShown(), warning("Kirje on juba kustutatud!"));
    EXPECT_EQ(current(), page);
    EXPECT_EQ(w.Ridu("* FROM PV_Osakond WHERE Osakonna_nimi='Raha'"), 0);
    // Opening a record that has gone says so and leaves no page.
    const int pages = w.PageControl1()->count();
    w.UusLeht(19, 99);
    EXPECT_EQ(lastShown(), warning("Kirje on juba kustutatud!"));
    QApplication::processEvents();
    EXPECT_EQ(w.PageControl1()->count(), pages);
}

TEST_F(MasterPages, AReadOnlyRegisterTakesNoSave) {
    auto& w = open(true);
    ASSERT_TRUE(w.isReadOnly());
    w.UusLeht(15, 2);
    retype("txtNimi", "Muudetud");
    // Both ways to save are tried: the button is disabled, and Ctrl+S changes nothing in the
    // register and leaves the page open.
    EXPECT_FALSE(child("btnSalvesta")->isEnabled());
    save();
    EXPECT_EQ(w.Lahter("Nimetus FROM PV_Klass WHERE ID=2"), "Arvuti");
    EXPECT_EQ(currentTag(), 15);
}

} // namespace

namespace {

// The rows of the "Muudatused" window that the page's button opened, then the window closed.
QStringList changesShown(QWidget* page) {
    page->findChild<QPushButton*>("btnMuudatused")->click();
    // The window is a child of the page and still there when click() returns. If none opened, the
    // result is "no window", which a test can tell from the empty list of a window without rows.
    auto* dialog = page->findChild<registers::TfrmMuudatused*>();
    if (!dialog)
        return {QStringLiteral("no window")};
    QStringList rows;
    QTableWidget* grid = dialog->grid();
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->item(r, c)->text();
        rows << cells.join('|');
    }
    // Deleted at once, so that the next call on the same page finds its own window and not this
    // one.
    delete dialog;
    return rows;
}

} // namespace

TEST_F(MasterPages, MuudatusedShowsTheRecordsLogNewestFirstAndTheLogListOpensTheRecord) {
    auto& w = open();
    // The fixture was written around the program: no editor's record has a log row yet.
    for (const auto& [tag, id] : {std::pair{13, 3}, {15, 2}, {17, 5}, {19, 2}, {21, 2}}) {
        SCOPED_TRACE(tag);
        w.UusLeht(tag, id);
        EXPECT_TRUE(child<QPushButton>("btnMuudatused")->isVisible());
        // An empty list means that the window did open and had nothing to show. Record 0 below
        // gets a warning instead of a window.
        EXPECT_EQ(changesShown(current()), QStringList());
        w.closePage(current());
        w.UusLeht(tag, 0);
        EXPECT_EQ(changesShown(current()), QStringList{"no window"});
        EXPECT_EQ(lastShown(), warning("Uuel kirjel pole veel muudatusi."));
        w.closePage(current());
    }
    // Another record's change is not this one's.
    w.UusLeht(19, 3);
    retype("txtAmet", "Pearaamatupidaja");
    save();
    w.UusLeht(19, 2);
    retype("txtNimi", "Mari Mets");
    save();
    w.UusLeht(19, 2);
    // setText() does not emit textEdited, so the save has to take the value from the field itself
    // for the change to reach the log.
    child<QLineEdit>("txtAmet")->setText(QStringLiteral("Juhataja & nõunik"));
    save();
    w.UusLeht(19, 2);
    const QStringList rows = changesShown(current());
    // Three changes were saved, but one belongs to user 3. The rows are indexed below, so a wrong
    // number has to stop the test here.
    ASSERT_EQ(rows.size(), 2);
    // The date is formatted with the register's own date setting, so the check does not depend on
    // one fixed form.
    const QString today = db::TeisendaKuup5(QDate::currentDate(), w.KuupNr());
    EXPECT_TRUE(rows[0].startsWith(today + '|')) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains("Amet 'Juhataja' → 'Juhataja & nõunik'")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("'Mari Maasikas' → 'Mari Mets'")) << rows[1].toStdString();
    // Counted after the saves, to be compared once the log has been read and a record opened from
    // it.
    const int rowsBefore = w.Ridu("ID FROM PV_Log");
    w.closePage(current());

    // The log list: reading writes nothing, and "Vaata" opens the row's record.
    TframeSeade* log = list(24);
    EXPECT_EQ(log->model()->rowCount(), 3);
    EXPECT_FALSE(log->findChild<QPushButton*>("btnLisa")->isVisible());
    EXPECT_FALSE(log->findChild<QPushButton*>("btnKustuta")->isVisible());
    // The highest id is the last change saved, the job of user 2, so "Vaata" must lead to the user
    // editor with record 2.
    const qint64 newest = w.Lahter("Max(ID) FROM PV_Log").toLongLong();
    log->selectRow(log->model()->rowOfId(newest));
    log->findChild<QPushButton*>("btnVaata")->click();
    EXPECT_EQ(currentTag(), 19);
    EXPECT_EQ(kirje(), "2");
    EXPECT_EQ(w.Ridu("ID FROM PV_Log"), rowsBefore);
}
