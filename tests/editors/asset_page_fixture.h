#pragma once

#include "test_engine.h"

#include "TframeSeade2.h"
#include "asset_register.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace palvik::test {

// The main window over the asset editor's register, with the list pages and the asset editor,
// driven as a user drives it.
class AssetPageTest : public MainWindowTest {
protected:
    app::TfrmMain& open(const std::function<void(const app::IniStore&)>& settings = {});
    // Opens the asset list and, with the keys of the list, the editor: Enter on `id`, "-" for a
    // new asset, Ctrl+C for a copy of `id`.
    editors::TframeSeade2* view(qint64 id);
    editors::TframeSeade2* add();
    editors::TframeSeade2* copy(qint64 id);
    editors::TframeSeade2* page() const;
    // The asset list, opened from "Registrid" the first time.
    QWidget* assetList();
    template <class T = QWidget> T* find(const char* name) const {
        return page()->findChild<T*>(QLatin1String(name));
    }
    void showTab(editors::AssetTab tab);
    // Ctrl+S where the focus is.
    void save();
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text where the focus is, key by key (the focus may move on the way).
    void type(const QString& text);
    QWidget* focused() const { return QApplication::focusWidget(); }
    // The control (or a part of it, such as a drop-down list's edit) has the focus.
    bool holdsFocus(const char* name) const {
        QWidget* w = find(name);
        return w && (w == focused() || w->isAncestorOf(focused()));
    }
    // Selects the entry of a drop-down list by typing its first letters, as a user does.
    void choose(const char* combo, const QString& start);
    QString value(const QString& expression) { return m_win->Lahter(expression); }
    // The first column of every row of a query, joined.
    QString joined(const QString& select, const QString& separator) {
        return test::joined(m_win->connection().database(), select, separator);
    }
    QString snapshot();
    QStringList shown() const { return m_win->prompts().shownTexts(); }
    int pageCount() const { return m_win->PageControl1()->count(); }

    QString m_path;
    int m_n = 0;
};

} // namespace palvik::test
