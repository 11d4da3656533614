#pragma once

#include "TframeInventuur.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QTest>

namespace palvik::registers {
class TframeSeade;
}

namespace palvik::test {

// The main window over the stocktaking register with every page the program has, driven as a
// user drives it. Sounds are recorded, not played.
class StocktakingPageTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // `readOnly`: the register file cannot be written.
    app::TfrmMain& open(const std::function<void(const app::IniStore&)>& settings = {},
                        bool readOnly = false);
    // The stocktaking editor opened from the stocktakings list ("Vaata").
    stocktaking::TframeInventuur* openStocktaking(int id);
    // The list page of a register, opened from "Registrid" the first time.
    registers::TframeSeade* list(int tag);
    stocktaking::TframeInventuur* page() const;
    template <class T = QWidget> T* find(const char* name) const {
        return page()->findChild<T*>(QLatin1String(name));
    }
    // The asset IDs of the editor's rows, top down.
    QList<qint64> rowIds() const;
    QStringList column(int modelColumn) const;
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    QWidget* focused() const { return QApplication::focusWidget(); }
    bool holdsFocus(QWidget* w) const {
        return w && (w == focused() || w->isAncestorOf(focused()));
    }
    // A modal dialog that a test drives becomes the active window, as exec() makes it, so that
    // keys reach its focused control and not the page below.
    static void activate(QWidget& dialog) {
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }
    QString value(const QString& expression) { return m_win->Lahter(expression); }
    QStringList shown() const { return m_win->prompts().shownTexts(); }
    void answer(bool yes) { m_win->prompts().answerNext(yes); }
    const app::IniStore& store() const { return m_env->store(); }

    QString m_path;
    QStringList m_sounds;
    int m_n = 0;
};

} // namespace palvik::test
