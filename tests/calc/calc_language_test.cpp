// Calc in English and Russian: every text of its windows translated and in its place, its
// messages in the language, and the language the desktop asks for.
#include "TfrmAbout.h"
#include "TfrmHelp.h"
#include "TfrmMain.h"
#include "calc_application.h"
#include "calc_language.h"
#include "desktop_languages.h"
#include "shown_texts.h"

#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

using namespace palvik::test;

namespace {

std::string lines(const QStringList& list) {
    return list.join(u'\n').toStdString();
}

class CalcLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(calc::installCalcTranslations(language(), PALVIK_QM_DIR)) << PALVIK_QM_DIR;
        m_ts = readTs(QStringLiteral(PALVIK_TS_DIR "/calc_%1.ts").arg(language()));
        ASSERT_TRUE(m_ts.error.isEmpty()) << m_ts.error.toStdString();
    }
    void TearDown() override { removeTranslators(); }

    QString language() const { return QString::fromLatin1(GetParam()); }
    QString tr(const QString& estonian) const { return translationOf(m_ts, estonian); }

    TsFile m_ts;
};

} // namespace

TEST_P(CalcLanguage, TheWindowsShowNoEstonianAndNothingClipped) {
    TfrmMain calculator;
    TfrmHelp help(&calculator);
    TfrmAbout about(&calculator);
    for (QWidget* window : {static_cast<QWidget*>(&calculator), static_cast<QWidget*>(&help),
                            static_cast<QWidget*>(&about)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        const QList<ShownText> shown = shownTexts(window);
        EXPECT_TRUE(estonianTexts(shown, {m_ts}).isEmpty()) << lines(estonianTexts(shown, {m_ts}));
        EXPECT_TRUE(clippedTexts(window).isEmpty()) << lines(clippedTexts(window));
        window->hide();
    }
    EXPECT_EQ(calculator.windowTitle(), tr("Kalkulaator"));
    EXPECT_EQ(help.windowTitle(), tr("Kalkulaator - abi"));
    QStringList menus;
    for (const QAction* a : calculator.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{tr("&Fail"), tr("&Tulemus"), tr("&Abi")}));
    // A digit's hint takes its digit in every language.
    EXPECT_EQ(calculator.findChild<QPushButton*>("btn7")->statusTip(), tr("Number %1").arg(7));
}

TEST_P(CalcLanguage, TheStatusBarHoldsEveryHint) {
    TfrmMain calculator;
    calculator.show();
    const QStatusBar* bar = calculator.statusBar();
    // The hint line shows a blank and the hint; the bar keeps a few pixels of frame.
    const int room = bar->contentsRect().width() - 8;
    for (const QWidget* w : calculator.findChildren<QWidget*>()) {
        if (!w->statusTip().isEmpty()) {
            EXPECT_LE(bar->fontMetrics().horizontalAdvance(u' ' + w->statusTip()), room)
                << w->objectName().toStdString() << ": " << w->statusTip().toStdString();
        }
    }
    for (const QAction* a : calculator.findChildren<QAction*>()) {
        if (!a->statusTip().isEmpty()) {
            EXPECT_LE(bar->fontMetrics().horizontalAdvance(u' ' + a->statusTip()), room)
                << a->objectName().toStdString() << ": " << a->statusTip().toStdString();
        }
    }
}

TEST_P(CalcLanguage, MessagesSpeakTheLanguage) {
    TfrmMain calculator;
    QList<ShownText> told;
    calculator.setMessageHandler(
        [&](QMessageBox::Icon, const QString& caption, const QString& text) {
            told << ShownText{"caption", caption} << ShownText{"text", text};
        });
    for (const calc::Key key :
         {calc::Key::Digit7, calc::Key::Divide, calc::Key::Digit0, calc::Key::Equals})
        calculator.press(key);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].text, tr("Viga"));
    EXPECT_EQ(told[1].text, tr("Nulliga ei saa jagada"));
    EXPECT_TRUE(estonianTexts(told, {m_ts}).isEmpty()) << lines(estonianTexts(told, {m_ts}));
}

INSTANTIATE_TEST_SUITE_P(Languages, CalcLanguage, ::testing::Values("en", "ru"));

TEST(CalcLanguageChoice, TheFirstOfTheDesktopsLanguagesThatCalcSpeaks) {
    for (const DesktopLanguageCase& c : desktopLanguageCases())
        EXPECT_EQ(calc::calcLanguage(c.desktop), c.chosen) << c.desktop.join(u':').toStdString();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CalcApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
