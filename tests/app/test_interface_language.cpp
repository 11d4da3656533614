// Palvik's interface language: the setting, the desktop's language, the translations installed
// at start and the language handed to Valuuta and Calc.
#include "desktop_languages.h"
#include "ini_store.h"
#include "interface_language.h"
#include "shown_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace palvik;
using app::Language;

namespace {

// Takes every translation away again, as at the start of a test.
void forgetLanguage() {
    test::removeTranslators();
    app::setInterfaceLanguage(Language::Estonian);
}

} // namespace

TEST(InterfaceLanguage, TheDesktopsLanguageIsTheFirstOfItsLanguagesPalvikSpeaks) {
    for (const test::DesktopLanguageCase& c : test::desktopLanguageCases())
        EXPECT_EQ(app::languageCode(app::desktopLanguage(c.desktop)), c.chosen)
            << c.desktop.join(u':').toStdString();
}

TEST(InterfaceLanguage, TheSettingChoosesAndOnlyItsLastChoiceAsksTheDesktop) {
    const struct {
        int keel;
        QStringList desktop;
        Language chosen;
    } cases[] = {
        {1, {"ru-RU"}, Language::Estonian}, {2, {"ru-RU"}, Language::English},
        {3, {"en-GB"}, Language::Russian},  {4, {"ru-RU"}, Language::Russian},
        {4, {"en-US"}, Language::English},  {4, {"de-DE"}, Language::Estonian},
        {0, {"en-US"}, Language::Estonian}, {5, {"en-US"}, Language::Estonian},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::languageOfSetting(c.keel, c.desktop), c.chosen)
            << c.keel << " " << c.desktop.join(u':').toStdString();

    // Read from the user's settings file, out of range as the default.
    QTemporaryDir dir;
    const app::IniStore store(dir.filePath("Seaded-tester.ini"));
    EXPECT_EQ(app::startLanguage(store), Language::Estonian);
    for (const auto& [stored, chosen] :
         {std::pair{"3", Language::Russian}, std::pair{"2", Language::English},
          std::pair{"9", Language::Estonian}}) {
        ASSERT_TRUE(store.IniSetStringValue("Yldine", "Keel", stored));
        EXPECT_EQ(app::startLanguage(store), chosen) << stored;
    }
}

TEST(InterfaceLanguage, TheSideProgramsGetPalviksLanguageAndKeepTheRestOfTheEnvironment) {
    QProcessEnvironment desktop;
    desktop.insert("LANGUAGE", "de:en");
    desktop.insert("LC_ALL", "C.UTF-8");
    desktop.insert("PATH", "/usr/bin");
    for (const auto& [language, code] :
         {std::pair{Language::Russian, "ru"}, std::pair{Language::English, "en"},
          std::pair{Language::Estonian, "et"}}) {
        const QProcessEnvironment side = app::sideProgramEnvironment(language, desktop);
        EXPECT_EQ(side.value("LANGUAGE"), code);
        EXPECT_EQ(side.value("LC_ALL"), "C.UTF-8");
        EXPECT_EQ(side.value("PATH"), "/usr/bin");
    }
}

TEST(InterfaceLanguage, TheLanguageBringsItsTranslationsAndQtsOwn) {
    const QString programDir = qEnvironmentVariable("PALVIK_TEST_BIN");
    ASSERT_FALSE(programDir.isEmpty());
    const struct {
        Language language;
        const char* ts;
    } cases[] = {{Language::English, "palvik_en.ts"}, {Language::Russian, "palvik_ru.ts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ts);
        forgetLanguage();
        ASSERT_TRUE(app::useLanguage(c.language, programDir));
        EXPECT_EQ(app::interfaceLanguage(), c.language);
        const test::TsFile ts = test::readTs(QDir(PALVIK_TS_DIR).filePath(c.ts));
        const QString keel = QCoreApplication::translate("palvik::app::TframeSeaded", "Keel");
        EXPECT_EQ(keel, test::translationOf(ts, "Keel"));
        EXPECT_NE(keel, "Keel");
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        EXPECT_EQ(yes == u"&Yes", c.language == Language::English) << yes.toStdString();
    }
    // Estonian: the sources' own texts, Qt's in the project's translation.
    forgetLanguage();
    ASSERT_TRUE(app::useLanguage(Language::Estonian, programDir));
    EXPECT_EQ(QCoreApplication::translate("palvik::app::TframeSeaded", "Keel"), "Keel");
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    forgetLanguage();
}
