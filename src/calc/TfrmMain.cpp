/*
 * Runs the calculator window around m_engine, which takes the keys and supplies the text to
 * display. Keypad buttons, typed keys and the menu's calculate and clear actions end in press(),
 * which feeds one Key to the engine, reports a failed outcome, redraws through refresh() and gives
 * the focus back to m_buttonx. That unseen button is the keyboard's entry point: eventFilter()
 * reads its key presses, first as menu shortcuts and then as calculator keys. The constructor has
 * to build the keypad before it calls refresh() or sets the focus, because buildKeypad() creates
 * the widgets that both use.
 */
#include "TfrmMain.h"

#include "TfrmAbout.h"
#include "TfrmHelp.h"
#include "calc_keys.h"
#include "calc_style.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QVBoxLayout>

using calc::Key;

namespace {

// One button as data, read by makeButton(). `name` becomes the object name; the row and column are
// cells of the keypad grid, and a rowSpan above 1 makes the button cover the cells below it too.
struct KeypadButton {
    const char* name;
    const char* caption;
    const char* hint; // translated when the button is made; a digit's takes the digit
    Key key;
    int row;
    int column;
    int rowSpan = 1;
};

// Rows 1 to 4 of the keypad grid; BS, CE and C sit on the row above it.
const KeypadButton kKeypad[] = {
    {"btnMC", "MC", QT_TRANSLATE_NOOP("TfrmMain", "Mälu kustutamine"), Key::MemoryClear, 0, 0},
    {"btn7", "7", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit7, 0, 1},
    {"btn8", "8", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit8, 0, 2},
    {"btn9", "9", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit9, 0, 3},
    {"btnJagamine", "÷", QT_TRANSLATE_NOOP("TfrmMain", "Jagamine"), Key::Divide, 0, 4},
    {"btnProtsent", "%", QT_TRANSLATE_NOOP("TfrmMain", "Protsendi võtmine"), Key::Percent, 0, 5},
    {"btnMR", "MR", QT_TRANSLATE_NOOP("TfrmMain", "Mälus oleva numbri esitamine"),
     Key::MemoryRecall, 1, 0},
    {"btn4", "4", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit4, 1, 1},
    {"btn5", "5", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit5, 1, 2},
    {"btn6", "6", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit6, 1, 3},
    {"btnKorrutamine", "×", QT_TRANSLATE_NOOP("TfrmMain", "Korrutamine"), Key::Multiply, 1, 4},
    {"btnArvutamine", "=", QT_TRANSLATE_NOOP("TfrmMain", "Vastuse arvutamine"), Key::Equals, 1, 5,
     3},
    {"btnMMiinus", "M–", QT_TRANSLATE_NOOP("TfrmMain", "Lahuta mälu väärtusest hetkeväärtus"),
     Key::MemorySubtract, 2, 0},
    {"btn1", "1", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit1, 2, 1},
    {"btn2", "2", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit2, 2, 2},
    {"btn3", "3", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit3, 2, 3},
    {"btnLahutamine", "–", QT_TRANSLATE_NOOP("TfrmMain", "Lahutamine"), Key::Subtract, 2, 4},
    {"btnMPluss", "M+", QT_TRANSLATE_NOOP("TfrmMain", "Lisa mälu väärtusesele hetkeväärtus"),
     Key::MemoryAdd, 3, 0},
    {"btn0", "0", QT_TRANSLATE_NOOP("TfrmMain", "Number %1"), Key::Digit0, 3, 1},
    {"btnPlussMiinus", "+/-", QT_TRANSLATE_NOOP("TfrmMain", "Pluss / miinus"), Key::ChangeSign, 3,
     2},
    {"btnKoma", ",", QT_TRANSLATE_NOOP("TfrmMain", "Koma"), Key::Comma, 3, 3},
    {"btnLiitmine", "+", QT_TRANSLATE_NOOP("TfrmMain", "Liitmine"), Key::Add, 3, 4},
};

const KeypadButton kClearRow[] = {
    {"btnBS", "BS", QT_TRANSLATE_NOOP("TfrmMain", "Kustutamine"), Key::Backspace, 0, 0},
    {"btnCE", "CE", QT_TRANSLATE_NOOP("TfrmMain", "Viimase tehte tühistamine"), Key::ClearEntry, 0,
     1},
    {"btnC", "C", QT_TRANSLATE_NOOP("TfrmMain", "Ekraani puhastamine"), Key::Clear, 0, 2},
};

// Picks the button colour: digits, comma and sign change are blue, the rest red. The comparison
// needs the digits to come first in the Key enum; a key put before them would pass as a digit here
// and in the hint made by makeButton().
bool isNumberKey(Key key) {
    return key <= Key::Digit9 || key == Key::Comma || key == Key::ChangeSign;
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(tr("Kalkulaator"));
    // CustomizeWindowHint drops the default title bar buttons, so only those named here are asked
    // for; there is no maximise button, which suits the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    const QString family = calc::calcFontFamily();
    // Set before buildKeypad(), which copies font() and enlarges it for the answer box.
    setFont(QFont(family, 8));
    setStyleSheet(calc::calcStyleSheet(palette(), family));

    buildMenus();
    setCentralWidget(buildKeypad());
    statusBar()->setSizeGripEnabled(false);
    statusBar()->showMessage(QStringLiteral(" "));

    refresh();
    // Fixed only now, when menus, keypad and status bar are in place and sizeHint() covers them;
    // the centring below then uses this size.
    setFixedSize(sizeHint());
    const QScreen* desktop = screen();
    if (desktop) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        desktop->availableGeometry()));
    }
    m_buttonx->setFocus();
}

QWidget* TfrmMain::buildKeypad() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);

    m_answerBox = new QLineEdit(central);
    m_answerBox->setObjectName(QStringLiteral("answer_box"));
    m_answerBox->setReadOnly(true);
    m_answerBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_answerBox->setFocusPolicy(Qt::NoFocus);
    m_answerBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_answerBox->setStatusTip(tr("Vastuseaken"));
    m_answerBox->setToolTip(tr("Vastuseaken"));
    QFont displayFont = font();
    displayFont.setPointSize(11);
    m_answerBox->setFont(displayFont);
    layout->addWidget(m_answerBox);

    auto makeButton = [this, central](const KeypadButton& spec) {
        const QString caption = QString::fromUtf8(spec.caption);
        // The digits share the hint "Number %1", so button 7 gets "Number 7". The others have no
        // marker, and calling arg() on them would make Qt log a warning.
        const QString hint = spec.key <= Key::Digit9 ? tr(spec.hint).arg(caption) : tr(spec.hint);
        auto* button = new QPushButton(caption, central);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setStatusTip(hint);
        button->setToolTip(hint);
        // The keyboard belongs to Buttonx alone.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(36, 26);
        button->setStyleSheet(isNumberKey(spec.key) ? QStringLiteral("color: #0000c0;")
                                                    : QStringLiteral("color: #c00000;"));
        const Key key = spec.key;
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
        return button;
    };

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(4);
    m_memory = new QLabel(central);
    m_memory->setObjectName(QStringLiteral("memory"));
    m_memory->setAlignment(Qt::AlignCenter);
    m_memory->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_memory->setFocusPolicy(Qt::NoFocus);
    m_memory->setFixedWidth(36);
    m_memory->setStatusTip(tr("Mälu olek"));
    m_memory->setToolTip(tr("Mälu olek"));
    topRow->addWidget(m_memory);
    topRow->addSpacing(12);
    for (const auto& spec : kClearRow)
        topRow->addWidget(makeButton(spec), 1);
    layout->addLayout(topRow);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 36);
    for (const auto& spec : kKeypad) {
        QPushButton* button = makeButton(spec);
        // A push button keeps its height by default, so the equals button, on grid rows 1 to 3,
        // would otherwise sit in the middle of its span at single height.
        if (spec.rowSpan > 1)
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid->addWidget(button, spec.row, spec.column, spec.rowSpan, 1);
    }
    // The memory column stands a little apart from the number keys.
    grid->setColumnStretch(0, 0);
    grid->setHorizontalSpacing(4);
    layout->addLayout(grid);

    // Hidden key sink: it holds the focus and turns typing into calculator keys.
    m_buttonx = new QPushButton(central);
    m_buttonx->setObjectName(QStringLiteral("Buttonx"));
    m_buttonx->setFocusPolicy(Qt::StrongFocus);
    // A hidden widget cannot hold the focus, so the button counts as visible but has no area. It
    // stays out of the layouts, which would give it a size.
    m_buttonx->setGeometry(0, 0, 0, 0);
    m_buttonx->setFlat(true);
    m_buttonx->installEventFilter(this);
    connect(m_buttonx, &QPushButton::clicked, this, [this] { press(Key::Equals); });
    return central;
}

// Returns the action so that the caller can connect it in the same statement. The menu shows the
// first shortcut of the list, and the action becomes a child of the menu, which is how
// triggerMenuShortcut() finds it under the window.
QAction* TfrmMain::addMenuAction(QMenu* menu, const char* name, const QString& text,
                                 const QList<QKeySequence>& shortcuts, const QString& hint) {
    auto* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    action->setStatusTip(hint);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

void TfrmMain::buildMenus() {
    QMenu* fail = menuBar()->addMenu(tr("&Fail"));
    fail->setObjectName(QStringLiteral("mnuFail"));
    connect(addMenuAction(fail, "mnuValju", tr("&Välju"), {QKeySequence(Qt::Key_F10)},
                          tr("Välju programmist")),
            &QAction::triggered, this, &QWidget::close);

    QMenu* tulemus = menuBar()->addMenu(tr("&Tulemus"));
    tulemus->setObjectName(QStringLiteral("mnuTulemus"));
    // Key_Enter first so that the menu shows "Enter"; Return is the main keyboard's Enter.
    connect(addMenuAction(tulemus, "mnuArvuta", tr("Arvuta"),
                          {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)},
                          tr("Arvuta tulemus")),
            &QAction::triggered, this, [this] { press(Key::Equals); });
    connect(addMenuAction(tulemus, "mnuPuhasta", tr("Puhasta"), {QKeySequence(Qt::Key_C)},
                          tr("Puhasta tulemus")),
            &QAction::triggered, this, [this] { press(Key::Clear); });
    connect(addMenuAction(tulemus, "mnuLoika", tr("&Lõika"), {QKeySequence(Qt::CTRL | Qt::Key_X)},
                          tr("Lõika arvuti mällu")),
            &QAction::triggered, this, &TfrmMain::cut);
    connect(addMenuAction(tulemus, "mnuKopeeri", tr("&Kopeeri"),
                          {QKeySequence(Qt::CTRL | Qt::Key_C)}, tr("Kopeeri arvuti mällu")),
            &QAction::triggered, this, &TfrmMain::copy);

    QMenu* abi = menuBar()->addMenu(tr("&Abi"));
    abi->setObjectName(QStringLiteral("mnuAbi"));
    connect(addMenuAction(abi, "mnuAbiAbi", tr("&Abi"), {QKeySequence(Qt::Key_F1)}, tr("Abi")),
            &QAction::triggered, this, &TfrmMain::showHelp);
    connect(addMenuAction(abi, "mnuProgrammist", tr("&Programmist"), {QKeySequence(Qt::Key_F12)},
                          tr("Programmist")),
            &QAction::triggered, this, &TfrmMain::showAbout);
}

void TfrmMain::press(Key key) {
    const calc::Outcome outcome = m_engine.press(key);
    // Only these three keys can change the M mark; after any other, recall included, it stays as
    // it was. An InvalidNumber outcome also leaves it, so a refused M+ does not light it.
    const bool setsIndicator =
        key == Key::MemoryClear || key == Key::MemoryAdd || key == Key::MemorySubtract;
    if (setsIndicator && outcome != calc::Outcome::InvalidNumber)
        m_memoryIndicator = m_engine.memoryShown();
    // A message box blocks here while the answer box still shows its text from before this key;
    // refresh() brings in the engine's new display once the box is closed.
    report(outcome);
    refresh();
    m_buttonx->setFocus();
}

// The clipboard must be filled before Clear is pressed, because Clear acts on the engine whose
// display() is copied. The selection is only something to see: the copied text comes from the
// engine, and refresh() removes the selection again.
void TfrmMain::cut() {
    m_answerBox->selectAll();
    QGuiApplication::clipboard()->setText(m_engine.display());
    press(Key::Clear);
}

void TfrmMain::copy() {
    m_answerBox->selectAll();
    QGuiApplication::clipboard()->setText(m_engine.display());
}

void TfrmMain::showHelp() {
    TfrmHelp help(this);
    help.exec();
    returnKeyboard();
}

void TfrmMain::showAbout() {
    TfrmAbout about(this);
    about.exec();
    returnKeyboard();
}

void TfrmMain::returnKeyboard() {
    // Some window managers leave no window active after a modal dialog closes.
    activateWindow();
    m_buttonx->setFocus();
}

void TfrmMain::report(calc::Outcome outcome) {
    switch (outcome) {
    case calc::Outcome::Ok:
        break;
    case calc::Outcome::DivisionByZero:
        showMessage(QMessageBox::Warning, tr("Viga"), tr("Nulliga ei saa jagada"));
        break;
    case calc::Outcome::InvalidNumber:
        showMessage(QMessageBox::Critical, QCoreApplication::applicationName(),
                    tr("\"%1\" ei ole sobiv arv").arg(m_engine.display()));
        break;
    }
}

void TfrmMain::showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    if (m_messages) {
        m_messages(icon, caption, text);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.exec();
}

// The M mark is the window's own flag, so resetting the engine does not clear it; without the
// second step an old M would stay on display.
void TfrmMain::clearAll() {
    m_engine.reset();
    m_memoryIndicator = false;
    refresh();
}

void TfrmMain::refresh() {
    m_answerBox->setText(m_engine.display());
    // A cursor at the end keeps the last digits in view when the number is wider than the box, and
    // drops the selection left by copy().
    m_answerBox->setCursorPosition(m_answerBox->text().size());
    m_memory->setText(m_memoryIndicator ? QStringLiteral("M") : QString());
}

// Qt sends a StatusTip event when the pointer enters a widget or menu entry with a status tip, and
// an empty one when it leaves. Returning true keeps QMainWindow from showing the tip itself,
// without the leading space.
bool TfrmMain::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        statusBar()->showMessage(QLatin1Char(' ') + static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buttonx && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Shortcuts go first because the modifier test below turns away Ctrl and Alt keys. Ctrl+C
        // is thus matched to the copy action here, while Ctrl+7 matches nothing, returns false and
        // enters no 7.
        if (triggerMenuShortcut(*keyEvent))
            return true;
        if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const calc::KeyboardInput input = calc::keyboardInput(keyEvent->key(), keyEvent->text());
        switch (input.kind) {
        case calc::KeyboardInput::Press:
            press(input.key);
            return true;
        case calc::KeyboardInput::Quit:
            close();
            return true;
        case calc::KeyboardInput::Ignored:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::triggerMenuShortcut(const QKeyEvent& event) {
    // Shortcuts reach only an active window; without a window manager nothing activates
    // the calculator, and the keys then arrive here instead.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    // Covers the actions of all menus, since the search descends from the window through its menu
    // bar. Enter on the number pad arrives with KeypadModifier; with that removed it equals the
    // Key_Enter shortcut and triggers mnuArvuta.
    for (QAction* action : findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// A resize starts the calculator afresh through clearAll(), which needs the widgets made by
// buildKeypad().
void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    clearAll();
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // By now windowState() is the new state, so the test is true only when the window comes
        // back from minimised. Minimising itself has the flag in the new state and leaves the
        // calculation alone.
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            clearAll();
    }
}
