// The scanner panels, the scanner test window and the stocktaking editor's search dialog in
// English and Russian: nothing Estonian left, nothing clipped, the messages in the language.
#include "language_fixture.h"

#include "TframeSeade.h"
#include "TfrmOtsiInventuurist.h"
#include "TfrmScan3.h"
#include "scanner_panels.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace palvik;

namespace {

class StocktakingLanguage : public test::StocktakingLanguageTest {
protected:
    QFrame* editorPanel() {
        open();
        openStocktaking(2);
        find<QPushButton>("btnScanner")->click();
        QApplication::processEvents();
        return page()->findChild<QFrame*>(QStringLiteral("PanelScan"));
    }
    QString logPath() const { return QDir(m_data.path()).filePath(QStringLiteral("Log.txt")); }
};

} // namespace

TEST_P(StocktakingLanguage, TheScannerPanelsAndDialogsSpeakTheLanguage) {
    QFrame* panel = editorPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    expectSpoken(panel);

    registers::TframeSeade* assets = list(10);
    stocktaking::openListScanner(*m_win, assets);
    auto* listPanel = assets->findChild<QFrame*>(QStringLiteral("PanelScan"));
    ASSERT_NE(listPanel, nullptr);
    ASSERT_TRUE(listPanel->isVisible());
    expectSpoken(listPanel);

    stocktaking::TfrmOtsiInventuurist search(m_win.get(), {QStringLiteral("ID")}, QString(), 0,
                                             true);
    stocktaking::TfrmScan3 scanner(*m_win);
    for (QDialog* dialog : {static_cast<QDialog*>(&search), static_cast<QDialog*>(&scanner)}) {
        dialog->show();
        QApplication::processEvents();
        expectSpoken(dialog);
        dialog->hide();
    }
    EXPECT_EQ(search.windowTitle(), tr("Otsi riistvara"));
    EXPECT_EQ(scanner.windowTitle(), tr("Testi käsiskännerit"));
}

TEST_P(StocktakingLanguage, TheLogMenusMessagesAndTheListPanelsHistorySpeakTheLanguage) {
    QFrame* panel = editorPanel();
    ASSERT_NE(panel, nullptr);
    auto* menu = panel->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
    const auto run = [&](const char* item) {
        m_win->prompts().clearShown();
        menu->findChild<QAction*>(QLatin1String(item))->trigger();
        QApplication::processEvents();
        return m_win->prompts().shown();
    };
    const auto writeLog = [this] {
        QFile log(logPath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("12:00:00 x\n");
    };
    struct Told {
        QString caption; // questions only
        QString text;
    };
    const auto told = [](const QList<app::UiPrompts::Shown>& shown) {
        QList<Told> out;
        for (const auto& s : shown)
            out.append({s.kind == app::UiPrompts::Kind::Question ? s.caption : QString(), s.text});
        return out;
    };

    const QList<Told> missing = told(run("Ava1"));
    writeLog();
    answer(true);
    const QList<Told> archived = told(run("Arhiveeri1"));
    writeLog();
    answer(true);
    const QList<Told> cleared = told(run("Tuhjenda1"));

    const struct {
        const char* what;
        QList<Told> shown;
        QList<Told> estonian;
    } cases[] = {
        {"open, no file", missing, {{"", "Ei leia faili Log.txt!"}}},
        {"archive",
         archived,
         {{"Arhiveerimine", "Kas arhiveerida fail Log.txt?"}, {"", "Arhiveerimine õnnestus!"}}},
        {"clear",
         cleared,
         {{"Kustutamine", "Kas tühjendada fail Log.txt?"}, {"", "Fail Log.txt tühjendatud!"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.shown.size(), c.estonian.size());
        for (qsizetype i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(c.shown[i].caption, tr(c.estonian[i].caption));
            EXPECT_EQ(c.shown[i].text, tr(c.estonian[i].text));
            EXPECT_NE(c.shown[i].text, c.estonian[i].text);
        }
    }

    // A code the list does not have: the code in its place in the sentence.
    registers::TframeSeade* assets = list(10);
    stocktaking::openListScanner(*m_win, assets);
    auto* listPanel = assets->findChild<QFrame*>(QStringLiteral("PanelScan"));
    ASSERT_NE(listPanel, nullptr);
    auto* code = listPanel->findChild<QLineEdit*>(QStringLiteral("txtOtsi"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("EIOLE-7"));
    QTest::keyClick(code, Qt::Key_Return);
    QApplication::processEvents();
    auto* history = listPanel->findChild<QListWidget*>(QStringLiteral("ListAjalugu"));
    ASSERT_GT(history->count(), 0);
    // "hh:mm:ss " before the message.
    EXPECT_EQ(history->item(history->count() - 1)->text().mid(9),
              tr("%1 ei leitud!").arg(QStringLiteral("EIOLE-7")));
    EXPECT_NE(tr("%1 ei leitud!"), QStringLiteral("%1 ei leitud!"));
}

INSTANTIATE_TEST_SUITE_P(Languages, StocktakingLanguage, ::testing::Values("en", "ru"));
