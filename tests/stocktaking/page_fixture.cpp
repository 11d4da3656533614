#include "page_fixture.h"

#include "TframeSeade.h"
#include "TframeSeade2.h"
#include "error_sound.h"
#include "list_model.h"
#include "list_pages.h"
#include "report_pages.h"
#include "stocktaking_fixture.h"
#include "stocktaking_pages.h"
#include "stocktaking_rows.h"

#include <QAction>
#include <QFile>
#include <QTableView>

namespace palvik::test {

void StocktakingPageTest::SetUp() {
    stocktaking::setSoundRecorder([this](const QString& path) { m_sounds << path; });
}

void StocktakingPageTest::TearDown() {
    m_win.reset();
    stocktaking::setSoundRecorder({});
}

app::TfrmMain& StocktakingPageTest::open(const std::function<void(const app::IniStore&)>& settings,
                                         bool readOnly) {
    m_path = makeRegister(QStringLiteral("inv%1.kvx").arg(++m_n));
    fillStocktakingRegister(m_path);
    if (readOnly)
        m_path = test::readOnlyRegister(m_path);
    m_win.reset();
    m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
    m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
    if (settings)
        settings(m_env->store());
    m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{m_path});
    m_win->prompts().setScripted(true);
    if (readOnly)
        m_win->setMakeWritable([](const QString&) { return false; });
    QApplication::setKeyboardInputInterval(40);
    // As the program registers them: editors first.
    editors::registerAssetEditor(*m_win);
    stocktaking::registerStocktakingPages(*m_win);
    registers::registerListPages(*m_win);
    reports::registerReportPage(*m_win);
    m_win->start();
    m_win->resize(1280, 800);
    m_win->show();
    QApplication::setActiveWindow(m_win.get());
    return *m_win;
}

stocktaking::TframeInventuur* StocktakingPageTest::openStocktaking(int id) {
    registers::TframeSeade* stocktakings = list(22);
    stocktakings->selectId(id);
    stocktakings->DBGrid1()->setFocus();
    key(Qt::Key_Return); // "Vaata"
    return page();
}

registers::TframeSeade* StocktakingPageTest::list(int tag) {
    auto& w = *m_win;
    for (int i = 0; i < w.PageControl1()->count(); ++i)
        if (w.pageTag(w.PageControl1()->widget(i)) == tag) {
            w.PageControl1()->setCurrentIndex(i);
            return static_cast<registers::TframeSeade*>(w.PageControl1()->widget(i));
        }
    for (QAction* a : w.menu(QStringLiteral("Registrid1"))->actions())
        if (a->property("Tag").toInt() == tag)
            a->trigger();
    auto* page = static_cast<registers::TframeSeade*>(w.activePage());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->model()->isComplete(); }, 5000));
    return page;
}

stocktaking::TframeInventuur* StocktakingPageTest::page() const {
    return qobject_cast<stocktaking::TframeInventuur*>(m_win->activePage());
}

QList<qint64> StocktakingPageTest::rowIds() const {
    QList<qint64> out;
    for (int r = 0; r < page()->rows()->size(); ++r)
        out << page()->rows()->assetId(r);
    return out;
}

QStringList StocktakingPageTest::column(int modelColumn) const {
    QStringList out;
    for (int r = 0; r < page()->rows()->size(); ++r)
        out << page()->rows()->cell(r, modelColumn);
    return out;
}

void StocktakingPageTest::key(int k, Qt::KeyboardModifiers modifiers) {
    // A dialog that has just closed hands the keys back to the main window, as the window
    // system does.
    if (!QApplication::activeModalWidget() && QApplication::activeWindow() != m_win.get()) {
        QApplication::setActiveWindow(m_win.get());
        QApplication::processEvents();
    }
    QWidget* target = focused() ? focused() : m_win.get();
    QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
    QApplication::processEvents();
}

void StocktakingPageTest::type(const QString& text) {
    for (const QChar c : text) {
        QTest::keyClicks(focused(), QString(c));
        QApplication::processEvents();
    }
}

} // namespace palvik::test
