/*
 * Builds a main window over a freshly filled register and works it through key presses, focus and
 * a few direct widget calls. open() has to run first: it creates the environment and the window
 * that the other helpers reach through m_win. view(), add() and copy() share fromList(), which
 * finds or opens the asset list, focuses its grid, sends one key and returns the page active
 * afterwards, or null when that page is no asset editor.
 */
#include "asset_page_fixture.h"

#include "TframeSeade.h"
#include "list_pages.h"
#include "schema.h"

#include <QAction>
#include <QTableView>

namespace palvik::test {

app::TfrmMain& AssetPageTest::open(const std::function<void(const app::IniStore&)>& settings) {
    // The counter gives a second open() in one test a register file of its own.
    m_path = makeRegister(QStringLiteral("vara%1.kvx").arg(++m_n));
    fillAssetRegister(m_path);
    // The window was built on *m_env, so it has to go before the environment is replaced. The
    // settings callback then writes to the new store before the new window is constructed.
    m_win.reset();
    m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
    m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
    if (settings)
        settings(m_env->store());
    m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{m_path});
    m_win->prompts().setScripted(true);
    QApplication::setKeyboardInputInterval(40); // typing in a test is quick
    editors::registerAssetEditor(*m_win);
    registers::registerListPages(*m_win);
    m_win->start();
    m_win->resize(1280, 800);
    m_win->show();
    QApplication::setActiveWindow(m_win.get());
    return *m_win;
}

namespace {

// Reuses the page tagged 10 if there is one, so repeated calls add no second list. Otherwise it
// triggers the menu action and waits up to five seconds for the model to be complete, so that
// fromList() can select a row by its ID.
registers::TframeSeade* listPage(app::TfrmMain& w) {
    for (int i = 0; i < w.PageControl1()->count(); ++i)
        if (w.pageTag(w.PageControl1()->widget(i)) == 10)
            return static_cast<registers::TframeSeade*>(w.PageControl1()->widget(i));
    w.action(QStringLiteral("Vara1"))->trigger(); // "Registrid" › "Vara"
    auto* list = static_cast<registers::TframeSeade*>(w.activePage());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->isComplete(); }, 5000));
    return list;
}

// A key on the asset list's grid, with `id` as the current row.
editors::TframeSeade2* fromList(app::TfrmMain& w, qint64 id, int key, Qt::KeyboardModifiers mods) {
    registers::TframeSeade* list = listPage(w);
    w.PageControl1()->setCurrentWidget(list);
    // add() passes 0 and so leaves the current row alone.
    if (id > 0)
        list->selectId(id);
    list->DBGrid1()->setFocus();
    QApplication::processEvents();
    QTest::keyClick(list->DBGrid1(), static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
    return qobject_cast<editors::TframeSeade2*>(w.activePage());
}

} // namespace

QWidget* AssetPageTest::assetList() {
    return listPage(*m_win);
}

editors::TframeSeade2* AssetPageTest::view(qint64 id) {
    return fromList(*m_win, id, Qt::Key_Return, Qt::NoModifier);
}

editors::TframeSeade2* AssetPageTest::add() {
    return fromList(*m_win, 0, Qt::Key_Minus, Qt::NoModifier);
}

editors::TframeSeade2* AssetPageTest::copy(qint64 id) {
    return fromList(*m_win, id, Qt::Key_C, Qt::ControlModifier);
}

editors::TframeSeade2* AssetPageTest::page() const {
    return qobject_cast<editors::TframeSeade2*>(m_win->activePage());
}

void AssetPageTest::showTab(editors::AssetTab tab) {
    page()->PageControl2()->setCurrentIndex(static_cast<int>(tab));
    QApplication::processEvents();
}

void AssetPageTest::key(int k, Qt::KeyboardModifiers modifiers) {
    // With nothing focused, the key goes to the window itself.
    QWidget* target = focused() ? focused() : m_win.get();
    QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
    QApplication::processEvents();
}

void AssetPageTest::type(const QString& text) {
    for (const QChar c : text) {
        QTest::keyClicks(focused(), QString(c));
        QApplication::processEvents();
    }
}

void AssetPageTest::save() {
    key(Qt::Key_S, Qt::ControlModifier);
}

void AssetPageTest::choose(const char* combo, const QString& start) {
    auto* box = find<QComboBox>(combo);
    box->setFocus();
    // A new search, not the continuation of the last one.
    QTest::qWait(QApplication::keyboardInputInterval() + 10);
    QTest::keyClicks(box, start);
    QApplication::processEvents();
}

QString AssetPageTest::snapshot() {
    return registerSnapshot(m_win->connection().database());
}

} // namespace palvik::test
