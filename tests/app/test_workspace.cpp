#include "interface_language.h"
#include "main_window_fixture.h"

#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace palvik;

namespace {

// A page like a register list: a grid and the buttons the menu forwards to.
QWidget* fakePage(int& clicks)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QWidget(page);
    grid->setObjectName("DBGrid1");
    grid->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(grid);
    auto* lisa = new QPushButton("Lisa", page);
    lisa->setObjectName("btnLisa");
    QObject::connect(lisa, &QPushButton::clicked, [&clicks] { ++clicks; });
    layout->addWidget(lisa);
    return page;
}

} // namespace

class Workspace : public test::MainWindowTest {
protected:
    app::TfrmMain& withPages()
    {
        auto& w = started({makeRegister(QStringLiteral("w%1.kvx").arg(++m_registers))});
        for (int tag : {10, 11, 12, 91, 92})
            w.registerPage(tag, [this](app::TfrmMain&, int) { return fakePage(m_clicks); });
        return w;
    }
    QStringList captions(app::TfrmMain& w) const
    {
        QStringList out;
        for (int i = 0; i < w.PageControl1()->count(); ++i)
            out << w.PageControl1()->tabText(i);
        return out;
    }
    // Calc and Valuuta in the program folder as shell scripts of one line; "%1" in it is the
    // program's path in the test's files.
    bool writeStandIns(const QString& line)
    {
        for (const char* name : {"Calc", "Valuuta"}) {
            QFile script(m_program.filePath(name));
            if (!script.open(QIODevice::WriteOnly))
                return false;
            script.write(("#!/bin/sh\n" + line.arg(m_files.filePath(name)) + "\n").toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        return true;
    }
    int m_clicks = 0;
    int m_registers = 0;
};

TEST_F(Workspace, MenuStatesBeforeAndAfterOpening)
{
    auto& w = window();
    EXPECT_FALSE(w.menu("Tegevused1")->menuAction()->isEnabled());
    EXPECT_FALSE(w.menu("Registrid1")->menuAction()->isEnabled());
    EXPECT_FALSE(w.action("Programmiseaded1")->isEnabled());
    EXPECT_FALSE(w.action("Andmebaasivarukoopia1")->isEnabled());
    EXPECT_TRUE(w.action("Avaandmebaas1")->isEnabled());
    EXPECT_TRUE(w.action("Kalkulaator1")->isEnabled());
    EXPECT_EQ(w.action("Avaandmebaas1")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(w.action("Vlju1")->shortcut(), QKeySequence("F10"));
    EXPECT_EQ(w.action("Abi2")->shortcut(), QKeySequence("F1"));
    EXPECT_EQ(w.action("Programmist1")->shortcut(), QKeySequence("F12"));
    EXPECT_EQ(w.action("Valuutakursid1")->statusTip(), "Eesti Panga valuutakursid");
    EXPECT_EQ(w.action("Kustuta1")->statusTip(), "Kustuta");
    EXPECT_EQ(w.action("N281")->text(), "28");
    EXPECT_FALSE(w.action("Kala1")->isVisible());
    EXPECT_TRUE(w.action("Kala1")->shortcut().isEmpty());
    // Pages that do not exist yet leave their commands disabled even when connected.
    auto& c = started({makeRegister("m.kvx")});
    EXPECT_TRUE(c.menu("Registrid1")->menuAction()->isEnabled());
    EXPECT_FALSE(c.action("Vara1")->isEnabled());
    c.registerPage(10, [this](app::TfrmMain&, int) { return fakePage(m_clicks); });
    EXPECT_TRUE(c.action("Vara1")->isEnabled());
    EXPECT_FALSE(c.action("Asukohad1")->isEnabled());
}

TEST_F(Workspace, HintLineShowsABlankAndTheHint)
{
    auto& w = window();
    w.action("Valuutakursid1")->showStatusText(&w);
    EXPECT_EQ(w.statusBar()->currentMessage(), " Eesti Panga valuutakursid");
}

TEST_F(Workspace, NewPagesOpenLeftmostAndSingletonsMoveToFront)
{
    auto& w = withPages();
    w.action("Vara1")->trigger();
    w.action("Asukohad1")->trigger();
    EXPECT_EQ(captions(w), QStringList({"Asukohad", "Vara"}));
    EXPECT_TRUE(w.menu("Tegevused1")->menuAction()->isEnabled());
    w.action("Programmiseaded1")->trigger();
    w.UusLeht(11, 0);
    EXPECT_EQ(captions(w), QStringList({"Uus vara", "Seaded", "Asukohad", "Vara"}));
    w.action("Programmiseaded1")->trigger();
    EXPECT_EQ(captions(w), QStringList({"Seaded", "Uus vara", "Asukohad", "Vara"}));
    EXPECT_EQ(w.PageControl1()->currentIndex(), 0);
    w.UusLeht(92, 0);
    w.UusLeht(92, 0);
    EXPECT_EQ(captions(w).count("Programmist"), 1);
    // An unknown kind of page opens nothing.
    EXPECT_EQ(w.UusLeht(93, 0), nullptr);
}

TEST_F(Workspace, DraggingAndClosingPages)
{
    auto& w = withPages();
    for (int tag : {10, 12, 11})
        w.UusLeht(tag, 0);
    ASSERT_EQ(captions(w), QStringList({"Uus vara", "Asukohad", "Vara"}));
    w.moveActivePageTo(2);
    EXPECT_EQ(captions(w), QStringList({"Asukohad", "Vara", "Uus vara"}));
    EXPECT_EQ(w.PageControl1()->currentIndex(), 2);
    w.moveActivePageTo(2);
    EXPECT_EQ(captions(w), QStringList({"Asukohad", "Vara", "Uus vara"}));

    while (w.PageControl1()->count() > 0)
        w.closePage(w.activePage());
    EXPECT_FALSE(w.menu("Tegevused1")->menuAction()->isEnabled());
}

TEST_F(Workspace, TegevusedFollowsTheActivePage)
{
    auto& w = withPages();
    w.UusLeht(10, 0);
    w.Tegevused1Click();
    for (const char* name : {"Vaata1", "Lisa1", "Statistika1", "Saadainventuuri1", "Ttakasiskanneriga1"})
        EXPECT_TRUE(w.action(name)->isVisible()) << name;
    EXPECT_FALSE(w.action("Salvesta1")->isVisible());
    EXPECT_FALSE(w.action("Aruanne3")->isVisible());

    w.UusLeht(12, 0);
    w.Tegevused1Click();
    EXPECT_TRUE(w.action("Lisa1")->isVisible());
    EXPECT_TRUE(w.menu("Reastamine1")->menuAction()->isVisible());
    EXPECT_FALSE(w.action("Statistika1")->isVisible());

    w.UusLeht(11, 0);
    w.Tegevused1Click();
    EXPECT_FALSE(w.action("Lisa1")->isVisible());
    EXPECT_TRUE(w.action("Salvesta1")->isVisible());
    EXPECT_FALSE(w.action("Aruanne2")->isVisible()); // its strip has no "Aruanne" button
}

TEST_F(Workspace, CommandsReachTheActivePageAndChangeNoticesMarkLists)
{
    auto& w = withPages();
    QWidget* assets = w.UusLeht(10, 0);
    QWidget* places = w.UusLeht(12, 0);
    w.action("Lisa1")->trigger();
    EXPECT_EQ(m_clicks, 1);
    // A page without the button: the error box says so, nothing crashes.
    w.action("Veerud1")->trigger();
    EXPECT_EQ(w.prompts().shown().last().kind, app::UiPrompts::Kind::Error);

    w.TeataMuutusest(12);
    EXPECT_EQ(places->findChild<QWidget*>("DBGrid1")->property("Tag").toInt(), 1);
    EXPECT_FALSE(assets->findChild<QWidget*>("DBGrid1")->property("Tag").isValid());
    EXPECT_EQ(app::TfrmMain::millineRegister(23), "Inventuur");
    EXPECT_EQ(app::TfrmMain::millineRegister(93, "x"), "x");
}

TEST_F(Workspace, LeavingTheProgramAsksOnlyWithOpenPages)
{
    auto& w = withPages();
    w.show();
    EXPECT_TRUE(w.Vlju1Click());
    EXPECT_TRUE(w.prompts().shown().isEmpty());

    auto& v = withPages();
    v.show();
    v.UusLeht(10, 0);
    EXPECT_FALSE(v.Vlju1Click()); // unanswered: No
    EXPECT_EQ(v.prompts().shown().last().text, "Alamaknaid on avatud.\nKas sulgeda programm?");
    EXPECT_EQ(v.prompts().shown().last().caption, "Programmist väljumine");
    EXPECT_TRUE(v.isVisible());
    v.prompts().answerNext(true);
    EXPECT_TRUE(v.Vlju1Click());
    EXPECT_FALSE(v.isVisible());
    // Opening another register is refused while pages are open.
    auto& x = withPages();
    x.UusLeht(10, 0);
    x.Avaandmebaas1Click();
    EXPECT_EQ(x.prompts().shown().last().text, "Sulge eelnevat registri alamaknad!");
}

TEST_F(Workspace, LaunchAndCopyReportFailures)
{
    auto& w = window();
    EXPECT_FALSE(w.Alusta(m_files.filePath("pole/olemas.exe")));
    EXPECT_EQ(w.prompts().shown().last().text, "Avamine ebaõnnestus!");
    EXPECT_THROW(w.Kopeeri(m_files.filePath("pole.kvx"), m_files.filePath("x.kvx")), db::FileError);
    // A register file as the copied file, whichever engine the run's registers use.
    const QString src = m_files.filePath("a.kvx");
    db::createRegister(src, "Test OÜ");
    EXPECT_TRUE(w.Kopeeri(src, m_files.filePath("b.kvx")));
    EXPECT_EQ(digest(src), digest(m_files.filePath("b.kvx")));

    struct {
        db::WriteFunction write;
        const char* message;
    } failures[] = {
        {[](int, const void*, size_t) -> ssize_t { errno = ENOSPC; return -1; },
         "Andmekandjal pole piisavalt ruumi!\n\nViga: #112"},
        {[](int, const void*, size_t) -> ssize_t { errno = EIO; return -1; },
         "Faili kirjutamine katkes vea tõttu!\n\nViga: #5"},
    };
    for (const auto& f : failures) {
        EXPECT_FALSE(w.Kopeeri(src, m_files.filePath("c.kvx"), f.write));
        EXPECT_EQ(w.prompts().shown().last().text, f.message);
        EXPECT_FALSE(QFile::exists(m_files.filePath("c.kvx")));
    }
}

TEST_F(Workspace, TheSideProgramsSpeakPalviksLanguage)
{
    // Stand-ins that record the language their environment asks for.
    ASSERT_TRUE(writeStandIns(QStringLiteral("echo \"$LANGUAGE\" > '%1.language'")));
    auto& w = window();
    for (const auto& [language, code] : {std::pair{app::Language::Russian, "ru"},
                                         std::pair{app::Language::English, "en"},
                                         std::pair{app::Language::Estonian, "et"}}) {
        SCOPED_TRACE(code);
        app::setInterfaceLanguage(language);
        for (const char* name : {"Calc", "Valuuta"}) {
            QFile told(m_files.filePath(QStringLiteral("%1.language").arg(name)));
            told.remove();
            w.action(name == QByteArray("Calc") ? "Kalkulaator1" : "Valuutakursid1")->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return told.exists() && told.size() > 0; }, 10000));
            ASSERT_TRUE(told.open(QIODevice::ReadOnly));
            EXPECT_EQ(told.readAll().trimmed(), code) << name;
        }
    }
    app::setInterfaceLanguage(app::Language::Estonian);
}

TEST_F(Workspace, ToolsStartTheSidePrograms)
{
    // Stand-ins for Calc and Valuuta in the program folder record how they were started.
    ASSERT_TRUE(writeStandIns(QStringLiteral("echo \"$@\" > '%1.started'")));
    auto& w = window();
    w.action("Kalkulaator1")->trigger();
    w.action("Valuutakursid1")->trigger();
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    QFile args(m_files.filePath("Valuuta.started"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(m_files.filePath("Calc.started")); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return args.exists() && args.size() > 0; }, 10000));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll().trimmed(), "web");
}
