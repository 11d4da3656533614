// The settings and about pages, the program's own dialogs and its plain messages in English and
// Russian: nothing left in Estonian, nothing clipped, every value in its place.
#include "TfrmKontrolli.h"
#include "TfrmOota.h"
#include "TfrmServer.h"
#include "TfrmSetup.h"
#include "TfrmSisestaParool.h"
#include "TfrmUusAndmebaas.h"
#include "TfrmVahetaParooli.h"
#include "app_pages_fixture.h"
#include "command_line.h"
#include "desktop_languages.h"
#include "encodings.h"
#include "file_copy.h"
#include "interface_language.h"
#include "shown_texts.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>

#include <memory>

using namespace palvik;

namespace {

std::string lines(const QStringList& list) {
    return list.join(u'\n').toStdString();
}

class AppLanguage : public test::AppPagesTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        test::AppPagesTest::SetUp();
        const app::Language language =
            GetParam() == std::string("en") ? app::Language::English : app::Language::Russian;
        ASSERT_TRUE(app::useLanguage(language, qEnvironmentVariable("PALVIK_TEST_BIN")));
        m_ts = test::readTs(QStringLiteral(PALVIK_TS_DIR "/palvik_%1.ts").arg(GetParam()));
        ASSERT_TRUE(m_ts.error.isEmpty()) << m_ts.error.toStdString();
    }
    void TearDown() override {
        test::AppPagesTest::TearDown();
        test::removeTranslators();
        app::setInterfaceLanguage(app::Language::Estonian);
    }
    // The translation of an Estonian source; a source the file leaves alone fails the test, so
    // that a comparison never passes by the Estonian text on both sides.
    QString tr(const char* estonian) const {
        const QString source = QString::fromUtf8(estonian);
        const QString translated = test::translationOf(m_ts, source);
        EXPECT_NE(translated, source) << estonian;
        return translated;
    }
    app::TfrmMain& opened() {
        app::TfrmMain& w = withPages({makeRegister("keel.kvx")});
        w.resize(1024, 768);
        w.show();
        return w;
    }
    void expectSpoken(const QWidget* window) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QStringList estonian = test::estonianTexts(test::shownTexts(window), {m_ts});
        EXPECT_TRUE(estonian.isEmpty()) << lines(estonian);
        const QStringList clipped = test::clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << lines(clipped);
    }

    test::TsFile m_ts;
};

} // namespace

TEST_P(AppLanguage, TheSettingsAndAboutPagesShowNoEstonianAndNothingClipped) {
    app::TfrmMain& w = opened();
    w.action("Programmiseaded1")->trigger();
    QWidget* settings = w.activePage();
    ASSERT_TRUE(settings && settings->objectName() == "TframeSeaded");
    auto* tabs = settings->findChild<QTabWidget*>("PageControlSeaded");
    ASSERT_TRUE(tabs);
    // Each tab in view, as the user sees it: a hidden tab lays nothing out.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        expectSpoken(tabs->widget(i));
    }
    // The button strip above is the list pages' own, and checked with them.
    expectSpoken(tabs);
    EXPECT_EQ(tabs->tabText(3), tr("Käsiskänner"));
    // The lengths' captions and units come from a table: translated where they are shown.
    QStringList captions;
    for (const QLabel* l : tabs->widget(0)->findChildren<QLabel*>())
        captions << l->text();
    for (const char* text : {"Listide pikkus", "Nimek. komm. pikkus", "rida", "tähemärki"})
        EXPECT_TRUE(captions.contains(tr(text))) << text;

    w.action("Programmist1")->trigger();
    QWidget* about = w.activePage();
    ASSERT_TRUE(about && about->objectName() == "TframeAbout");
    QApplication::processEvents();
    expectSpoken(about->findChild<QWidget*>("Panel1"));
}

TEST_P(AppLanguage, TheDialogsShowNoEstonianAndNothingClipped) {
    app::TfrmMain& w = opened();
    ASSERT_TRUE(w.isConnected());
    const app::desktop::Services none{[](const QString&, const QStringList&) { return 0; },
                                      [](const QString&, const QStringList&) { return true; },
                                      [](const QString&) { return true; }};
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<app::TfrmServer>(&w, db::ServerPlace{}));
    dialogs.push_back(std::make_unique<app::TfrmSetup>(&w, m_program.path(), none, true));
    dialogs.push_back(std::make_unique<app::TfrmSisestaParool>(&w, w.connection(), w.prompts()));
    dialogs.push_back(
        std::make_unique<app::TfrmVahetaParooli>(&w, w.connection(), w.prompts(), false));
    dialogs.push_back(std::make_unique<app::TfrmUusAndmebaas>(w, nullptr));
    dialogs.push_back(
        std::make_unique<app::TfrmOota>(&w, QString(), 10, app::TfrmOota::Stop::Loobu));
    for (const auto& d : dialogs) {
        d->show();
        QApplication::processEvents();
        expectSpoken(d.get());
    }
    // The callers' texts are longer in Russian than in Estonian: the wait window takes them.
    for (const auto stop : {app::TfrmOota::Stop::No, app::TfrmOota::Stop::Loobu}) {
        app::TfrmOota wait(&w, "Обновление индекса программного обеспечения...", 10, stop);
        QApplication::processEvents();
        EXPECT_TRUE(test::clippedTexts(&wait).isEmpty()) << lines(test::clippedTexts(&wait));
    }
    EXPECT_EQ(dialogs[0]->windowTitle(), tr("Andmebaas serveris"));
    EXPECT_EQ(static_cast<app::TfrmOota*>(dialogs.back().get())->Tekst()->text(),
              tr("Palun oota..."));
}

TEST_P(AppLanguage, MessagesComeInTheLanguageWithTheirValuesInPlace) {
    const auto thrown = [](const std::function<void()>& f) -> QString {
        try {
            f();
        } catch (const db::ConversionError& e) {
            return QString::fromUtf8(e.what());
        } catch (const db::FileError& e) {
            return e.message();
        }
        return QStringLiteral("(nothing thrown)");
    };
    QTemporaryDir dir;
    const QString absent = dir.filePath("puudub.kvx");
    QString iniError;
    app::IniStore().setValues({{"Yldine", "Keel", "2"}}, &iniError);
    const struct {
        QString shown;
        QString expected;
    } cases[] = {
        {app::parseCommandLine({"a.kvx", "--vale"}).error, tr("tundmatu võti: %1").arg("--vale")},
        {thrown([] { db::moneyFromText("12,5x"); }),
         tr("'%1' ei ole korrektne summa").arg("12,5x")},
        {thrown([] { db::moneyFromText("1234567890123"); }),
         tr("'%1' ei ole korrektne summa: suurim lubatud summa on 999 999 999 999,99")
             .arg("1234567890123")},
        {thrown([] { db::TeisendaKuup4("31.04.2013", 1); }),
         tr("'%1' ei ole korrektne kuupäev").arg("31.04.2013")},
        {thrown([&] { db::copyFile(absent, dir.filePath("koopia.kvx")); }).section(": ", 0, 0),
         tr("Faili %1 ei saa avada: %2").arg(absent).section(": ", 0, 0)},
        {iniError, tr("Seadete faili asukoht puudub.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.expected);

    // The usage tells the options by their own names, what they do in the language.
    const QString usage = app::usageText();
    QStringList translations;
    for (const test::TsMessage& m : m_ts.messages)
        if (m.source.startsWith("Kasutus: palvik"))
            translations << m.translations;
    EXPECT_EQ(QStringList{usage}, translations);
    for (const char* option : {"--quit-after-open", "--version", "--help", "postgresql://"})
        EXPECT_TRUE(usage.contains(option)) << option;
    EXPECT_FALSE(usage.contains("Kasutus")) << usage.toStdString();

    // The message boxes' captions and the update check's failure.
    app::TfrmMain& w = opened();
    w.prompts().clearShown();
    w.prompts().Teade("x");
    w.prompts().TeadeInfo("y");
    ASSERT_EQ(w.prompts().shown().size(), 2);
    EXPECT_EQ(w.prompts().shown()[0].caption, tr("Tähelepanu"));
    EXPECT_EQ(w.prompts().shown()[1].caption, tr("Info"));
    app::TfrmKontrolli check(&w, QUrl("ftp://uuendused.example/palvik"), 1000);
    const QString page = check.findChild<QTextBrowser*>("WebBrowser1")->toPlainText();
    EXPECT_TRUE(page.startsWith(tr("Uuenduste serveri aadress peab algama http:// või https://.")))
        << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AppLanguage, ::testing::Values("en", "ru"));
