// The real message boxes: which button Enter and Escape press.
#include "ui_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using palvik::app::UiPrompts;

namespace {

struct Answer {
    bool result;
    QStringList buttons;
};

// Asks `question` while a timer presses `key` in the box once it is up.
template <typename Ask> Answer ask(Qt::Key key, Ask question) {
    auto texts = std::make_shared<QStringList>();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, texts, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton* b : box->buttons())
            *texts << b->text();
        QTest::keyClick(box, key);
    });
    timer->start(10);
    const bool result = question();
    return {result, *texts};
}

} // namespace

TEST(Prompts, EnterSaysJahUnlessTheQuestionRisksData) {
    UiPrompts p;
    const struct {
        UiPrompts::Default answer;
        Qt::Key key;
        bool expected;
    } cases[] = {
        {UiPrompts::Default::Yes, Qt::Key_Return, true},
        {UiPrompts::Default::No, Qt::Key_Return, false},
        {UiPrompts::Default::Yes, Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        const Answer a = ask(
            c.key, [&] { return p.TeadeKys("Kas avada?", "Andmebaasi avamine", false, c.answer); });
        EXPECT_EQ(a.result, c.expected) << int(c.answer) << " " << c.key;
        EXPECT_EQ(a.buttons, QStringList({"&Jah", "&Ei"}));
    }
}

TEST(Prompts, ABusyRegisterOffersToTryAgain) {
    UiPrompts p;
    Answer a = ask(Qt::Key_Return, [&] { return p.busyRetry("Andmebaas on hõivatud."); });
    EXPECT_TRUE(a.result);
    EXPECT_EQ(a.buttons, QStringList({"&Proovi uuesti", "&Loobu"}));
    a = ask(Qt::Key_Escape, [&] { return p.busyRetry("Andmebaas on hõivatud."); });
    EXPECT_FALSE(a.result);
}
