// The main window in English and Russian: its menus, the captions of the pages it opens and its
// own messages, with nothing left in Estonian and the menu bar whole in a small window.
#include "TfrmOota.h"
#include "app_pages_fixture.h"
#include "main_window_language.h"
#include "busy_wait.h"
#include "installed_language.h"
#include "settings_save.h"
#include "structure_upgrade.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>

using namespace palvik;

namespace {

const QString kContext = QStringLiteral("palvik::app::TfrmMain");

class MainWindowLanguage : public test::InLanguage<test::AppPagesTest> {
protected:
    // The translation of a text of `context`; one the file leaves as it is fails, so that no
    // comparison passes by the Estonian on both sides.
    QString spoken(const char* estonian, const QString& context = kContext) const {
        const QString source = QString::fromUtf8(estonian);
        const QString translated = m_language.tr(source, context);
        EXPECT_NE(translated, source) << estonian;
        return translated;
    }
    // A register whose organisation has no letter of Estonian: a title that shows it says
    // nothing about the interface's language.
    app::TfrmMain& opened(int width = 1024, int height = 768) {
        m_register = makeRegister("keel.kvx", "Test AS");
        app::TfrmMain& w = withPages({m_register});
        w.resize(width, height);
        w.show();
        QApplication::processEvents();
        return w;
    }

    QString m_register;
};

} // namespace

TEST_P(MainWindowLanguage, EveryMenuAndItemIsTranslatedAndTheBarFitsASmallWindow) {
    app::TfrmMain& w = opened(800, 600);
    ASSERT_TRUE(w.isConnected());
    // The window itself: the bar and every item, hidden or shown, with their hints.
    m_language.expectSpoken(&w);
    test::saveShot(w, QStringLiteral("main_%1").arg(GetParam()));
    // A list open, so that the items of "Tegevused" that belong to it are shown too; each menu
    // as it opens.
    w.action("Vara1")->trigger();
    QApplication::processEvents();
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    for (QAction* entry : bar) {
        QMenu* menu = entry->menu();
        ASSERT_TRUE(menu);
        SCOPED_TRACE(menu->objectName().toStdString());
        menu->popup(w.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        m_language.expectSpoken(menu);
        test::saveShot(*menu, QStringLiteral("menu_%1_%2").arg(GetParam(), menu->objectName()));
        EXPECT_FALSE(menu->actions().isEmpty());
        menu->hide();
    }
    const struct {
        const char* menu;
        const char* title;
    } titles[] = {{"Fail1", "Fail"},
                  {"Tegevused1", "Tegevused"},
                  {"Registrid1", "Registrid"},
                  {"Seaded1", "Seaded"},
                  {"Triistad1", "Tööriistad"},
                  {"Abi1", "Abi"},
                  {"Andmebaasiseaded1", "Andmebaasi seaded"},
                  {"Reastamine1", "Reastamine"}};
    for (const auto& t : titles)
        EXPECT_EQ(w.menu(t.menu)->title(), spoken(t.title)) << t.menu;
    const struct {
        const char* action;
        const char* caption;
        const char* hint;
    } items[] = {
        {"Avaandmebaas1", "Ava andmebaas", "Ava andmebaas"},
        {"Ttakasiskanneriga1", "Tööta käsiskänneriga", "Tööta käsiskänneriga"},
        {"Taastavarukoopialt1", "Taasta varukoopialt", "Taasta varukoopialt"},
        {"Valuutakursid1", "Valuutakursid", "Eesti Panga valuutakursid"},
        {"Kleebised1", "Kleebised", "Prindi varade kleebised"},
    };
    for (const auto& i : items) {
        EXPECT_EQ(w.action(i.action)->text(), spoken(i.caption)) << i.action;
        EXPECT_EQ(w.action(i.action)->statusTip(), spoken(i.hint)) << i.action;
    }
    // The shortcuts are the keys', whatever the captions say.
    EXPECT_EQ(w.action("Avaandmebaas1")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w.action("Programmist1")->shortcut(), QKeySequence("F12"));
    EXPECT_EQ(w.windowTitle(), m_language.tr("Tormiko Palvik. %1.", kContext).arg("Test AS"));
}

TEST_P(MainWindowLanguage, PagesOpenUnderCaptionsInTheLanguage) {
    app::TfrmMain& w = opened();
    const struct {
        const char* action;
        const char* caption;
    } pages[] = {
        {"Vara1", "Vara"},
        {"Varaklassid1", "Klassid"},
        {"Inventuurid1", "Inventuurid"},
        {"Tarkvara1", "Tarkvara"},
        {"Asukohad1", "Asukohad"},
        {"Kasutajad1", "Kasutajad"},
        {"Osakonnad1", "Osakonnad"},
        {"Muudatusteloki1", "Muudatuste logi"},
        {"Programmiseaded1", "Seaded"},
        {"Programmist1", "Programmist"},
    };
    for (const auto& p : pages) {
        w.action(p.action)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.PageControl1()->tabText(w.PageControl1()->currentIndex()), spoken(p.caption))
            << p.action;
    }
    // A new record's editor, before it has a name of its own; a report page takes the list's
    // name as its title.
    ASSERT_TRUE(w.UusLeht(11, 0));
    EXPECT_EQ(w.PageControl1()->tabText(w.PageControl1()->currentIndex()), spoken("Uus vara"));
    EXPECT_EQ(app::TfrmMain::millineRegister(23), spoken("Inventuur"));
    EXPECT_EQ(app::TfrmMain::millineRegister(93, "x"), "x");
}

TEST_P(MainWindowLanguage, MessagesComeInTheLanguageWithTheirValuesInPlace) {
    m_register = makeRegister("keel.kvx", "Test AS");
    const QString existing = m_files.filePath("olemas.kvx");
    QFile(existing).open(QIODevice::WriteOnly);

    // The remembered register, asked about at the start.
    settings().IniSetStringValue("Andmebaas", "Nimi", m_register);
    settings().IniSetStringValue("Andmebaas", "Ettevote", "Test AS");
    app::TfrmMain& first = withPages({}, [](app::UiPrompts& p) {
        p.answerNext(false);
        p.fileNext("");
    });
    ASSERT_FALSE(first.prompts().shown().isEmpty());
    const app::UiPrompts::Shown asked = first.prompts().shown().first();
    EXPECT_EQ(asked.caption, spoken("Andmebaasi avamine"));
    EXPECT_EQ(asked.text,
              spoken("Kas avada järgmine andmebaas: \n%1\n(%2)").arg("Test AS", m_register));

    app::TfrmMain& w = withPages({m_register});
    ASSERT_TRUE(w.isConnected());
    w.prompts().clearShown();
    w.prompts().answerNext(true);
    w.prompts().fileNext(existing);
    w.action("Andmebaasivarukoopia1")->trigger();
    w.copySucceeded({db::CopyStatus::Failed, 5});
    w.action("Vara1")->trigger();
    w.prompts().answerNext(false);
    EXPECT_FALSE(w.Vlju1Click());
    w.action("Avaandmebaas1")->trigger();
    QString iniError;
    const app::IniStore unwritable(m_files.filePath("puudub/Seaded.ini"));
    ASSERT_FALSE(unwritable.setValues({{"Yldine", "Keel", "2"}}, &iniError));
    w.prompts().Teade(app::saveSettings(w.connection(), unwritable,
                                        {"Test AS", "Test AS", {{"Yldine", "Keel", "2"}}}));
    w.prompts().Teade(app::saveSettings(w.connection(), unwritable, {"AS", "Test AS", {}}));

    const QString settingsSave = QStringLiteral("palvik::app::SettingsSave");
    const QString warning = m_language.tr("Tähelepanu", "palvik::app::UiPrompts");
    const struct {
        QString caption;
        QString text;
    } expected[] = {
        {spoken("Kinnita"), spoken("Andmebaasist tehakse varukoopia.\nKas jätkata?")},
        {spoken("Salvesta varukoopia"), app::AppEnvironment::documentsFolder()},
        {warning, spoken("Fail %1 juba eksisteerib!").arg(existing)},
        {warning, spoken("Faili kirjutamine katkes vea tõttu!\n\nViga: #%1").arg(5)},
        {spoken("Programmist väljumine"), spoken("Alamaknaid on avatud.\nKas sulgeda programm?")},
        {warning, spoken("Sulge eelnevat registri alamaknad!")},
        {warning, spoken("Seadeid ei õnnestunud salvestada.\n\n%1", settingsSave).arg(iniError)},
        {warning, spoken("Ettevõtte nimi on liiga lühike!", settingsSave)},
    };
    const QList<app::UiPrompts::Shown>& shown = w.prompts().shown();
    ASSERT_EQ(size_t(shown.size()), std::size(expected))
        << w.prompts().shownTexts().join('|').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[int(i)].caption, expected[i].caption);
        EXPECT_EQ(shown[int(i)].text, expected[i].text);
    }

    // The wait for a register that another program holds.
    QString waitText;
    app::BusyWaitWindow busy(&w);
    busy.setWatcher([&](app::TfrmOota& wait) { waitText = wait.Tekst()->text(); });
    EXPECT_TRUE(busy.waiting(app::BusyWaitWindow::kShowAfterMs, 5000));
    busy.ended();
    EXPECT_EQ(waitText, spoken("Andmebaas on hõivatud, ootan…", "palvik::app::BusyWaitWindow"));

    // What the register's log keeps is the register's language, whatever the interface speaks.
    const app::IniStore store(m_files.filePath("Seaded.ini"));
    ASSERT_EQ(app::saveSettings(w.connection(), store, {"Uus Nimi AS", "Test AS", {}}), "");
    EXPECT_EQ(w.Lahter("Tegevus FROM PV_Log WHERE ID=(SELECT MAX(ID) FROM PV_Log)"),
              "Asutuse nimi 'Test AS' → 'Uus Nimi AS'");
}

TEST_P(MainWindowLanguage, AnOlderRegisterIsUpgradedAndSaysSoInTheLanguage) {
    const QString path = makeRegister("vana.kvx", "Test AS");
    test::stripToVersion1(path);
    // The name the copy will take, while it is free.
    const QString copy = db::upgradeCopyPath(path, 1, QDate(2013, 2, 1));
    app::TfrmMain& w = withPages({path});
    ASSERT_TRUE(w.isConnected());
    EXPECT_FALSE(w.isReadOnly());
    ASSERT_FALSE(w.prompts().shown().isEmpty());
    const app::UiPrompts::Shown told = w.prompts().shown().last();
    EXPECT_EQ(told.caption, m_language.tr("Info", "palvik::app::UiPrompts"));
    // A register file is copied first, and the copy named; a server register is not.
    const QString expected =
        test::onServer()
            ? spoken("Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon "
                     "%1 → %2).")
                  .arg(1)
                  .arg(db::kStructureVersion)
            : spoken("Andmebaasi struktuur uuendati programmi praegusele versioonile (versioon "
                     "%1 → %2).\n\nEnne uuendamist tehti andmebaasist koopia:\n%3")
                  .arg(1)
                  .arg(db::kStructureVersion)
                  .arg(copy);
    EXPECT_EQ(told.text, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLanguage, ::testing::Values("en", "ru"));
