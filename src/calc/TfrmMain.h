#pragma once

#include "calc_engine.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculator window: display, keypad, memory indicator, menus and status bar.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // Receives every message box, so that tests can answer and record them.
    using MessageHandler =
        std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)>;

    explicit TfrmMain(QWidget* parent = nullptr);

    void setMessageHandler(MessageHandler handler) { m_messages = std::move(handler); }
    const calc::CalcEngine& engine() const { return m_engine; }

    void press(calc::Key key);
    void cut();
    void copy();
    void showHelp();
    void showAbout();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildKeypad();
    void buildMenus();
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& text,
                           const QList<QKeySequence>& shortcuts, const QString& hint);
    void report(calc::Outcome outcome);
    void showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);
    bool triggerMenuShortcut(const QKeyEvent& event);
    void returnKeyboard();
    void clearAll();
    void refresh();

    calc::CalcEngine m_engine;
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_memory = nullptr;
    QPushButton* m_buttonx = nullptr;
    MessageHandler m_messages;
    // The indicator follows the memory keys only: resize and restore empty it while M stays.
    bool m_memoryIndicator = false;
};
