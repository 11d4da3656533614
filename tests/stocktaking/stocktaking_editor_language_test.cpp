// The stocktaking editor, the send dialog and the stocktaking's messages in English and Russian:
// nothing Estonian, nothing clipped, values in place; what finds a column by its name and what
// the settings keep stay the same in every language.
#include "language_fixture.h"

#include "TfrmSaadaInventuuri.h"
#include "report_builder.h"
#include "report_pages.h"
#include "scanner.h"
#include "send_assets.h"
#include "stocktaking_rows.h"
#include "stocktaking_save.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

using namespace palvik;

namespace {

constexpr char kTitles[] = "palvik::registers::csv::CsvExport";

class StocktakingEditorLanguage : public test::StocktakingLanguageTest {
protected:
    bool english() const { return QLatin1String(GetParam()) == u"en"; }
    QString title(const char* estonian) const {
        return tr(QString::fromUtf8(estonian), QLatin1String(kTitles));
    }
    QHeaderView* header() const { return page()->sg()->horizontalHeader(); }
    // The grid position showing a title.
    int positionOf(const QString& shown) const {
        for (int p = 0; p < stocktaking::kColumns; ++p)
            if (page()->rows()->headerData(header()->logicalIndex(p), Qt::Horizontal,
                                           Qt::DisplayRole) == shown)
                return p;
        return -1;
    }
};

} // namespace

TEST_P(StocktakingEditorLanguage, TheEditorAndTheSendDialogShowNoEstonianAndNothingClipped) {
    open();
    // The register's own names are no text of the program's: without Estonian letters here.
    run(m_path, "UPDATE PV_Inventuur SET Teostaja='Ulo Mannik' WHERE ID>2");
    stocktaking::TframeInventuur* editor = openStocktaking(2);
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    expectSpoken(editor);
    // The grid's titles and the context menu, which a page's captions do not show at once.
    const QStringList titles = editor->shownTitles();
    ASSERT_EQ(titles.size(), 9);
    EXPECT_EQ(titles.front(), title("Klass"));
    EXPECT_NE(titles.front(), "Klass");
    EXPECT_EQ(titles.back(), title("Parameetrid"));
    auto* menu = editor->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    menu->popup(editor->sg()->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    expectSpoken(menu);
    menu->hide();

    stocktaking::TfrmSaadaInventuuri send(*m_win, QStringLiteral("SELECT ID FROM PV_Vara"), 1);
    ASSERT_TRUE(send.fill());
    send.show();
    QApplication::processEvents();
    expectSpoken(&send);
    EXPECT_EQ(send.windowTitle(), tr("Saada inventuuri"));
    // The questions, whole sentences in the language.
    answer(false);
    send.btnOKClick();
    send.hide();
    editor->sg()->setFocus();
    answer(false);
    editor->findChild<QPushButton*>(QStringLiteral("btnKustuta"))->click();
    const auto& shown = m_win->prompts().shown();
    ASSERT_GE(shown.size(), 2);
    const struct {
        const app::UiPrompts::Shown& shown;
        const char* estonian;
    } questions[] = {
        {shown[shown.size() - 2], "Kas saata väljavalitud vara inventuuri?"},
        {shown.last(), "Kas eemaldada valitud vara inventuurist?"},
    };
    for (const auto& q : questions) {
        EXPECT_EQ(q.shown.text, tr(QString::fromUtf8(q.estonian)));
        EXPECT_NE(q.shown.text, QString::fromUtf8(q.estonian));
        EXPECT_EQ(q.shown.caption, tr("Inventuur"));
    }
    EXPECT_EQ(editor->rows()->size(), 5); // nothing removed
}

TEST_P(StocktakingEditorLanguage, TheScannerFindsItsColumnsAndTheOrderIsKeptByEstonianKeys) {
    open();
    openStocktaking(2); // 3, 4, 1, 6, 5
    page()->sg()->setFocus();
    // The serial number first, as a drag does: stored by the key the settings always held.
    header()->moveSection(positionOf(title("Seerianumber")), 2);
    EXPECT_EQ(store().IniGetStringValue("Nimekiri23_1", "j2", {}), "Seerianumber");
    EXPECT_EQ(store().IniGetStringValue("Nimekiri23_1", "j3", {}), "Klass");
    // And the inventory number last.
    header()->moveSection(positionOf(title("Inventari nr")), 10);
    EXPECT_EQ(store().IniGetStringValue("Nimekiri23_1", "j10", {}), "Inventari nr");

    // The scanner finds the inventory number where it stands now.
    find<QPushButton>("btnScanner")->click();
    auto* panel = page()->findChild<QFrame*>(QStringLiteral("PanelScan"));
    ASSERT_NE(panel, nullptr);
    auto* code = panel->findChild<QLineEdit*>(QStringLiteral("txtKood"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("INV-1"));
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(rowIds().value(page()->sg()->currentIndex().row()), 1);
    EXPECT_TRUE(page()->rows()->isPresent(page()->sg()->currentIndex().row()));

    // A report of the page keeps inventory and serial numbers unsplit, wherever they stand.
    const reports::ReportInputs in = reports::copyReportInputs(page(), 23, 2);
    reports::ReportOptions options;
    options.title = QStringLiteral("Inventuur");
    const reports::ReportDocument doc =
        reports::buildReport(m_win->connection().database(), in, options, reports::ReportStyle{});
    ASSERT_EQ(doc.tables.size(), 2u);
    const reports::ReportTable& grid = doc.tables[1];
    ASSERT_EQ(grid.columnCount(), stocktaking::kColumns);
    EXPECT_EQ(grid.cell(0, 2), title("Seerianumber"));
    EXPECT_EQ(grid.cell(0, 10), title("Inventari nr"));
    EXPECT_EQ(grid.columnFlags(0), reports::WholeValues);
    EXPECT_EQ(grid.columnFlags(2), reports::WholeValues);
    EXPECT_EQ(grid.columnFlags(10), reports::WholeValues);
    EXPECT_EQ(grid.columnFlags(3), 0); // the class wraps

    // Opened again: the order comes back from the Estonian keys.
    m_win->closePage(page());
    openStocktaking(2);
    const QStringList titles = page()->shownTitles();
    ASSERT_EQ(titles.size(), 9);
    EXPECT_EQ(titles.front(), title("Seerianumber"));
    EXPECT_EQ(titles.back(), title("Inventari nr"));
}

TEST_P(StocktakingEditorLanguage, MessagesComeInTheLanguageWithTheirValuesInPlace) {
    stocktaking::StocktakingModel rows;
    std::vector<stocktaking::StocktakingRow> assets(6);
    for (size_t i = 0; i < assets.size(); ++i) {
        assets[i].assetId = qint64(i + 1);
        // K-2 twice, K-5 four times.
        assets[i].cells[3] = i < 2 ? QStringLiteral("K-2") : QStringLiteral("K-5");
        assets[i].present = QStringLiteral("0");
    }
    rows.setRows(assets);
    const int inventory = rows.textColumn(QStringLiteral("Inventari nr"));
    ASSERT_GE(inventory, 0);
    const auto scan = [&](const char* code) {
        return stocktaking::scanStocktaking(rows, inventory, -1, QString::fromLatin1(code), {}, {})
            .message;
    };
    stocktaking::StocktakingEdit unnamed;
    unnamed.startTicked = true;
    stocktaking::SendOutcome one{1, 1, {}};
    stocktaking::SendOutcome three{3, 3, {}};
    stocktaking::SendOutcome someIn{5, 2, {}};
    const auto sent = [](const stocktaking::SendOutcome& o) { return stocktaking::sendSummary(o); };

    const struct {
        QString shown;
        const char* en;
        const char* ru;
    } cases[] = {
        {scan("PUUDU-9"), "PUUDU-9 not found!", "PUUDU-9 не найден!"},
        {scan("K-2"), "K-2 occurs 2 times!", "K-2 встречается 2 раза!"},
        {scan("K-5"), "K-5 occurs 4 times!", "K-5 встречается 4 раза!"},
        {stocktaking::validateStocktaking({}).message, "Enter the start date!",
         "Введите дату начала!"},
        {stocktaking::validateStocktaking(unnamed).message, "Enter the name of the stocktaking!",
         "Введите название инвентаризации!"},
        {sent(one), "1 asset added to the stocktaking.", "В инвентаризацию добавлен 1 актив."},
        {sent(three), "3 assets added to the stocktaking.",
         "В инвентаризацию добавлено 3 актива."},
        {sent(someIn), "2 assets added to the stocktaking.\nThe others are in it already.",
         "В инвентаризацию добавлено 2 актива.\nОстальные в ней уже есть."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, QString::fromUtf8(english() ? c.en : c.ru));

    // Russian takes a third form from five on.
    std::vector<stocktaking::StocktakingRow> more(5, assets[2]);
    rows.setRows(more);
    EXPECT_EQ(scan("K-5"), english() ? QStringLiteral("K-5 occurs 5 times!")
                                     : QStringLiteral("K-5 встречается 5 раз!"));
    // A row found once: read, then read again.
    rows.setRows({assets[0]});
    EXPECT_EQ(scan("K-2"), "K-2 OK.");
    EXPECT_EQ(scan("K-2"), english() ? QStringLiteral("K-2 has already been read!")
                                     : QStringLiteral("K-2 уже считан!"));
}

INSTANTIATE_TEST_SUITE_P(Languages, StocktakingEditorLanguage, ::testing::Values("en", "ru"));
