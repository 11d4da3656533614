#include "TfrmAbout.h"
#include "TfrmMain.h"
#include "calc_application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

struct Message {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

class CalcWindow : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<TfrmMain>();
        m_window->setMessageHandler(
            [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
                m_messages.push_back({icon, caption, text});
            });
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Types into whatever has the keyboard, as a user would.
    void type(const QString& keys) {
        for (const QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, c.toLatin1());
        }
    }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, code, modifiers);
    }

    void click(const char* name) {
        auto* button = m_window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString display() const {
        return m_window->findChild<QLineEdit*>(QStringLiteral("answer_box"))->text();
    }

    QString indicator() const {
        return m_window->findChild<QLabel*>(QStringLiteral("memory"))->text();
    }

    std::unique_ptr<TfrmMain> m_window;
    std::vector<Message> m_messages;
};

TEST_F(CalcWindow, TypedCalculationAndClipboard) {
    EXPECT_EQ(display(), "0");
    type(QStringLiteral("12+3*2"));
    EXPECT_EQ(display(), "2");
    key(Qt::Key_Return);
    EXPECT_EQ(display(), "30");

    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "30");
    EXPECT_EQ(display(), "30");

    // Cut copies and then clears as "C": the pending addition is gone.
    type(QStringLiteral("+4,5"));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4,5");
    EXPECT_EQ(display(), "0");
    type(QStringLiteral("7"));
    key(Qt::Key_Enter);
    EXPECT_EQ(display(), "7");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CalcWindow, KeyboardStaysOnCalculatorAfterMouseClicks) {
    auto* buttonx = m_window->findChild<QPushButton*>(QStringLiteral("Buttonx"));
    ASSERT_NE(buttonx, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), buttonx);

    click("btn7");
    click("btnKoma");
    EXPECT_EQ(QApplication::focusWidget(), buttonx);
    type(QStringLiteral("5"));
    EXPECT_EQ(display(), "7,5");

    // Clicking the display or the indicator does not take the keyboard away.
    QTest::mouseClick(m_window->findChild<QLineEdit*>(QStringLiteral("answer_box")),
                      Qt::LeftButton);
    QTest::mouseClick(m_window->findChild<QLabel*>(QStringLiteral("memory")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), buttonx);

    // The focused hidden button itself is "=".
    click("btnJagamine");
    type(QStringLiteral("3"));
    key(Qt::Key_Space);
    EXPECT_EQ(display(), "2,5");
}

TEST_F(CalcWindow, MenuKeysWorkWhileWindowIsNotActive) {
    // Without a window manager the calculator may never become the active window, so menu
    // shortcuts do not fire; the keys still reach the focused hidden button.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    auto* buttonx = m_window->findChild<QPushButton*>(QStringLiteral("Buttonx"));
    for (const char c : QByteArray("12+3*2"))
        QTest::keyClick(buttonx, c);
    QTest::keyClick(buttonx, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(display(), "30");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(buttonx, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "30");
    QTest::keyClick(buttonx, 'c');
    EXPECT_EQ(display(), "0");
}

TEST_F(CalcWindow, KeyMapLettersAndMenuClearKey) {
    type(QStringLiteral("200-10p"));
    EXPECT_EQ(display(), "180");
    type(QStringLiteral("+10P"));
    EXPECT_EQ(display(), "198");
    type(QStringLiteral("+123bB"));
    EXPECT_EQ(display(), "1");
    key(Qt::Key_Backspace);
    EXPECT_EQ(display(), "0");
    type(QStringLiteral("5.2"));
    EXPECT_EQ(display(), "5,2");

    // "c" is the menu's clear: the pending addition is dropped.
    type(QStringLiteral("5+3c4"));
    key(Qt::Key_Return);
    EXPECT_EQ(display(), "4");

    type(QStringLiteral("q"));
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(CalcWindow, MemoryIndicatorFollowsMemory) {
    EXPECT_EQ(indicator(), "");
    type(QStringLiteral("5"));
    click("btnMPluss");
    EXPECT_EQ(indicator(), "M");
    click("btnMMiinus");
    EXPECT_EQ(indicator(), "");
    type(QStringLiteral("8"));
    click("btnMMiinus");
    EXPECT_EQ(indicator(), "M");
    click("btnMC");
    EXPECT_EQ(indicator(), "");
}

TEST_F(CalcWindow, DivisionByZeroWarnsAndKeepsTheDivision) {
    type(QStringLiteral("7/0"));
    key(Qt::Key_Return);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(m_messages[0].caption, "Viga");
    EXPECT_EQ(m_messages[0].text, "Nulliga ei saa jagada");
    EXPECT_EQ(display(), "0");
    type(QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(display(), "3,5");

    type(QStringLiteral("/0%"));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(display(), "0");
    type(QStringLiteral("4"));
    key(Qt::Key_Return);
    EXPECT_EQ(display(), "4");
}

TEST_F(CalcWindow, UnreadableDisplayShowsErrorTitledWithApplication) {
    type(QStringLiteral("10000000000*=="));
    type(QStringLiteral("+bb"));
    ASSERT_EQ(display(), "1E");
    type(QStringLiteral("+"));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_messages[0].caption, "Calc");
    EXPECT_TRUE(m_messages[0].text.contains("1E"));
    EXPECT_EQ(display(), "1E");
}

TEST_F(CalcWindow, ResizeAndRestoreClearAndEmptyTheIndicatorButKeepMemory) {
    struct Case {
        const char* name;
        void (*act)(TfrmMain&);
    };
    const Case cases[] = {
        {"restore from minimised",
         [](TfrmMain& w) {
             w.setWindowState(Qt::WindowMinimized);
             w.setWindowState(Qt::WindowNoState);
         }},
        {"resize",
         [](TfrmMain& w) {
             QResizeEvent resize(w.size(), w.size());
             QApplication::sendEvent(&w, &resize);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click("btnMC");
        EXPECT_EQ(indicator(), "");
        type(QStringLiteral("9"));
        click("btnMPluss");
        EXPECT_EQ(indicator(), "M");
        type(QStringLiteral("12+3"));
        c.act(*m_window);
        EXPECT_EQ(display(), "0");
        EXPECT_EQ(indicator(), "");
        key(Qt::Key_Return);
        EXPECT_EQ(display(), "0");
        // Recall brings the kept value back without touching the indicator.
        click("btnMR");
        EXPECT_EQ(display(), "9");
        EXPECT_EQ(indicator(), "");
        click("btnMPluss");
        EXPECT_EQ(indicator(), "M");
    }
}

TEST_F(CalcWindow, StatusBarShowsHintOfControlUnderPointer) {
    auto* seven = m_window->findChild<QPushButton*>(QStringLiteral("btn7"));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(seven, &enter);
    EXPECT_EQ(m_window->statusBar()->currentMessage(), " Number 7");

    QApplication::sendEvent(m_window->findChild<QLineEdit*>(QStringLiteral("answer_box")), &enter);
    EXPECT_EQ(m_window->statusBar()->currentMessage(), " Vastuseaken");

    auto* copy = m_window->findChild<QAction*>(QStringLiteral("mnuKopeeri"));
    ASSERT_NE(copy, nullptr);
    copy->showStatusText(m_window.get());
    EXPECT_EQ(m_window->statusBar()->currentMessage(), " Kopeeri arvuti mällu");
}

TEST_F(CalcWindow, MenuShortcutsOpenHelpAndAbout) {
    auto* calculate = m_window->findChild<QAction*>(QStringLiteral("mnuArvuta"));
    ASSERT_NE(calculate, nullptr);
    EXPECT_EQ(calculate->shortcut().toString(QKeySequence::NativeText), "Enter");

    struct Case {
        Qt::Key key;
        const char* name;
        const char* title;
    };
    for (const Case& c : {Case{Qt::Key_F1, "TfrmHelp", "Kalkulaator - abi"},
                          Case{Qt::Key_F12, "TfrmAbout", "Programmist"}}) {
        QString seenName;
        QString seenTitle;
        // Runs inside the dialog's own event loop and closes it with Esc; a dialog that Esc
        // leaves open fails the test and is closed, so exec() cannot block.
        bool escaped = false;
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w != m_window.get() && w->isVisible() && qobject_cast<QDialog*>(w))
                        dialog = w;
                }
            }
            if (!dialog)
                return;
            if (!escaped && QApplication::activeModalWidget() == dialog) {
                escaped = true;
                seenName = dialog->objectName();
                seenTitle = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            ADD_FAILURE() << "dialog " << dialog->objectName().toStdString()
                          << " was not closed by Esc or is not modal";
            dialog->close();
        });
        closer.start();
        key(c.key);
        closer.stop();
        EXPECT_EQ(seenName, c.name);
        EXPECT_EQ(seenTitle, c.title);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The keyboard returns to the calculator once its window is active again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Buttonx");
    }
    type(QStringLiteral("6"));
    EXPECT_EQ(display(), "6");
}

TEST(CalcAbout, NamesTheConfiguredMaker) {
    TfrmAbout about;
    auto* mail = about.findChild<QLabel*>(QStringLiteral("lblEpost"));
    auto* home = about.findChild<QLabel*>(QStringLiteral("lblKodu"));
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(mail->text().contains("href=\"mailto:" PALVIK_MAKER_EMAIL "?subject="))
        << mail->text().toStdString();
    EXPECT_TRUE(mail->text().contains(">" PALVIK_MAKER_EMAIL "</a>")) << mail->text().toStdString();
    EXPECT_TRUE(home->text().contains("href=\"" PALVIK_MAKER_URL "?visitor="))
        << home->text().toStdString();
    EXPECT_TRUE(home->text().contains(">" PALVIK_MAKER_URL "</a>")) << home->text().toStdString();
}

class Thrower : public QObject {
public:
    void fail() { throw std::runtime_error("Mälu on rikutud"); }
    void failStrangely() { throw 42; }
};

TEST_F(CalcWindow, AnExceptionLeavingASlotIsShownAndTheCalculatorGoesOn) {
    auto* app = qobject_cast<CalcApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    std::vector<Message> errors;
    app->setErrorHandler([&](const QString& caption, const QString& text) {
        errors.push_back({QMessageBox::Critical, caption, text});
    });
    type(QStringLiteral("12+"));

    Thrower thrower;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &thrower, &Thrower::fail);
    timer.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return errors.size() == 1; }, 5000));
    QTimer other;
    other.setSingleShot(true);
    QObject::connect(&other, &QTimer::timeout, &thrower, &Thrower::failStrangely);
    other.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return errors.size() == 2; }, 5000));
    app->setErrorHandler({});

    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "Calc");
    EXPECT_EQ(errors[0].text, "Mälu on rikutud");
    // An exception of no standard type has no text of its own.
    EXPECT_EQ(errors[1].caption, "Calc");
    EXPECT_EQ(errors[1].text, "Programmis tekkis ootamatu viga.");

    // The calculation in progress is still there.
    type(QStringLiteral("3"));
    key(Qt::Key_Return);
    EXPECT_EQ(display(), "15");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
