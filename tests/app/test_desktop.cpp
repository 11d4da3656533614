// The first-run setup, removing the program, the update check and the about page.
#include "TfrmKontrolli.h"
#include "app_pages_fixture.h"
#include "desktop_integration.h"
#include "golden.h"
#include "testhttpserver.h"
#include "url_catcher.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QUrlQuery>

#include <sys/stat.h>

using namespace palvik;
namespace desktop = app::desktop;
using Kind = app::UiPrompts::Kind;

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// desktop-file-validate's verdict: "" when the file is valid.
QString validate(const QString& path) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("desktop-file-validate", {path});
    if (!p.waitForFinished(20000))
        return "desktop-file-validate did not run";
    const QString out = QString::fromUtf8(p.readAll());
    return p.exitCode() == 0 && !out.contains("error") ? QString() : out;
}

// A server whose page goes on for ever, without a length: only the client can end it.
class EndlessPage : public QObject {
public:
    EndlessPage() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                if (!s->readAll().contains("\r\n\r\n") || m_started)
                    return;
                m_started = true;
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n");
                more(s);
            });
            connect(s, &QTcpSocket::bytesWritten, s, [this, s] { more(s); });
            connect(s, &QTcpSocket::disconnected, s, [this, s] {
                m_hungUp = true;
                s->deleteLater();
            });
        });
    }
    QUrl url() const {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/update/kelmo.php").arg(m_server.serverPort()));
    }
    qint64 sent() const { return m_sent; }
    bool hungUp() const { return m_hungUp; }

private:
    void more(QTcpSocket* s) {
        static const QByteArray chunk(64 * 1024, 'x');
        while (s->state() == QAbstractSocket::ConnectedState &&
               s->bytesToWrite() < 4 * chunk.size()) {
            s->write(chunk);
            m_sent += chunk.size();
        }
    }

    QTcpServer m_server;
    qint64 m_sent = 0;
    bool m_started = false;
    bool m_hungUp = false;
};

} // namespace

class Desktop : public test::AppPagesTest {
protected:
    desktop::Places places() const { return desktop::Places::current(); }
    QString program() const { return QDir(m_program.path()).absoluteFilePath("Palvik"); }
    QString icon() const { return QDir(m_program.path()).absoluteFilePath("palvik.svg"); }
};

TEST_F(Desktop, EntriesAndTheFileTypeMatchTheirGoldenFiles) {
    const QString prog = "/opt/Tormiko Palvik/Palvik";
    const QString pic = "/opt/Tormiko Palvik/palvik.svg";
    test::expectGolden(desktop::handlerEntry(prog, pic), "desktop_handler.desktop");
    test::expectGolden(desktop::shortcutEntry(prog, pic), "desktop_shortcut.desktop");
    test::expectGolden(desktop::mimePackage(), "desktop_mime.xml");
}

TEST_F(Desktop, ExecQuotesEveryPathTheDesktopWouldMisread) {
    const struct {
        const char* path;
        const char* argument; // quoted for Exec
        const char* line;     // as it stands in the file
    } cases[] = {
        {"/opt/palvik/Palvik", "/opt/palvik/Palvik", "Exec=/opt/palvik/Palvik"},
        {"/opt/Tormiko Palvik/Palvik", "\"/opt/Tormiko Palvik/Palvik\"",
         "Exec=\"/opt/Tormiko Palvik/Palvik\""},
        {"/opt/100%/Palvik", "/opt/100%%/Palvik", "Exec=/opt/100%%/Palvik"},
        {"/opt/a\"b/Palvik", "\"/opt/a\\\"b/Palvik\"", "Exec=\"/opt/a\\\\\"b/Palvik\""},
        {"/opt/$HOME/Palvik", "\"/opt/\\$HOME/Palvik\"", "Exec=\"/opt/\\\\$HOME/Palvik\""},
        {"/opt/a`id`/Palvik", "\"/opt/a\\`id\\`/Palvik\"", "Exec=\"/opt/a\\\\`id\\\\`/Palvik\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(desktop::execArgument(path), QString::fromUtf8(c.argument)) << c.path;
        const QByteArray entry = desktop::shortcutEntry(path, "/opt/palvik.svg");
        EXPECT_TRUE(entry.contains(QByteArray(c.line) + "\n")) << c.path << "\n" << entry.data();
        const QString file = m_files.filePath(QStringLiteral("t%1.desktop").arg(++n));
        write(file, entry);
        EXPECT_EQ(validate(file), QString()) << c.path;
    }
}

TEST_F(Desktop, TheSetupRegistersTheFileTypeAndMakesEachShortcutOnce) {
    const QStringList programBefore = listing(m_program.path());
    auto& w = withPages({"uus"}, [](app::UiPrompts& p) {
        p.dialogNext([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Programmi paigaldus");
            d.findChild<QPushButton*>("btnOK")->click();
        });
        p.dialogNext([](QDialog& d) { d.reject(); }); // the wizard follows
    });
    EXPECT_FALSE(w.isConnected());
    const desktop::Places p = places();
    EXPECT_EQ(read(p.mimePackage()), desktop::mimePackage());
    EXPECT_TRUE(QFile::exists(p.mimeDir() + "/application/x-tormiko-palvik.xml"))
        << "update-mime-database did not run";
    EXPECT_EQ(read(p.handler()), desktop::handlerEntry(program(), icon()));
    EXPECT_EQ(validate(p.handler()), QString());
    EXPECT_TRUE(
        read(p.mimeAppsList())
            .contains(
                "[Default Applications]\napplication/x-tormiko-palvik=tormiko-palvik.desktop\n"));
    EXPECT_EQ(read(p.menuShortcut()), desktop::shortcutEntry(program(), icon()));
    EXPECT_EQ(validate(p.menuShortcut()), QString());
    EXPECT_TRUE(QFileInfo(p.desktopShortcut()).isExecutable());
    EXPECT_EQ(listing(m_program.path()), programBefore);

    // Again, both boxes ticked: a shortcut that is there stays as it is, and stays one.
    write(p.menuShortcut(), "[Desktop Entry]\nName=Minu oma\n");
    write(p.mimeAppsList(), "[Default Applications]\ntext/plain=gedit.desktop\n");
    withPages({"uus"}, [](app::UiPrompts& s) {
        s.dialogNext([](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
    });
    EXPECT_EQ(read(p.menuShortcut()), "[Desktop Entry]\nName=Minu oma\n");
    EXPECT_EQ(listing(p.applicationsDir()).filter(".desktop").size(), 2); // shortcut + handler
    EXPECT_EQ(read(p.mimeAppsList()), "[Default Applications]\ntext/plain=gedit.desktop\n"
                                      "application/x-tormiko-palvik=tormiko-palvik.desktop\n");

    // Both boxes unticked: the file type only.
    QFile::remove(p.menuShortcut());
    QFile::remove(p.desktopShortcut());
    QFile::remove(p.handler());
    withPages({"uus"}, [](app::UiPrompts& s) {
        s.dialogNext([](QDialog& d) {
            for (const char* box : {"CheckBox1", "CheckBox2"})
                d.findChild<QAbstractButton*>(box)->setChecked(false);
            d.findChild<QPushButton*>("btnOK")->click();
        });
    });
    EXPECT_TRUE(QFile::exists(p.handler()));
    EXPECT_FALSE(QFile::exists(p.menuShortcut()));
    EXPECT_FALSE(QFile::exists(p.desktopShortcut()));
}

TEST_F(Desktop, TheUninstallScriptQuotesEveryPath) {
    desktop::UninstallPlan plan;
    plan.pid = 4242;
    plan.programDir = "/opt/a\"b $x 'c";
    plan.files = desktop::programFiles();
    plan.folders = QStringList{"translations"};
    test::expectGolden(desktop::uninstallScript(plan), "uninstall_script.sh");
}

TEST_F(Desktop, TheProgramsFilesAreEveryFileTheBuildPutsBesideTheProgram) {
    // What a removal takes away: a translation left behind keeps its folder too.
    const QDir built(qEnvironmentVariable("PALVIK_TEST_BIN") + "/translations");
    const QStringList translations = built.entryList({"*.qm"}, QDir::Files);
    ASSERT_GE(translations.size(), 7) << built.path().toStdString();
    for (const QString& name : translations)
        EXPECT_TRUE(desktop::programFiles().contains("translations/" + name)) << name.toStdString();
}

TEST_F(Desktop, TheScriptRemovesTheProgramAndKeepsTheUsersFiles) {
    QTemporaryDir root;
    const QString dir = root.filePath("a\"b $x 'c");
    for (const QString& name : desktop::programFiles())
        write(dir + "/" + name, "x");
    for (const char* kept : {"x.kvx", "Seaded-tester.ini", "Failid/leping.pdf"})
        write(dir + "/" + kept, "oma");
    const desktop::Places p = places();
    desktop::Services quiet;
    desktop::registerFileType(p, dir + "/Palvik", dir + "/palvik.svg", quiet);
    ASSERT_TRUE(desktop::writeShortcut(p.menuShortcut(), "x", false));
    ASSERT_TRUE(desktop::writeShortcut(p.desktopShortcut(), "x", true));
    EXPECT_FALSE(desktop::writeShortcut(p.desktopShortcut(), "y", true));

    ASSERT_TRUE(desktop::holdsProgram(dir));
    const auto plan = desktop::uninstallPlan(dir, desktop::programFiles(), 999999999);
    QString why;
    const QString script = desktop::writeUninstallScript(desktop::uninstallScript(plan), &why);
    ASSERT_FALSE(script.isEmpty()) << why.toStdString();
    // In the user's own runtime folder, for the user alone, never a file already there.
    EXPECT_TRUE(script.startsWith(m_home.filePath("run") + "/"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(script).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QString second = desktop::writeUninstallScript("#!/bin/sh\n");
    EXPECT_NE(second, script);
    QFile::remove(second);

    desktop::removeIntegration(p, quiet);
    EXPECT_EQ(QProcess::execute("/bin/sh", {script}), 0);
    EXPECT_EQ(listing(dir), (QStringList{"Failid", "Seaded-tester.ini", "x.kvx"}));
    EXPECT_EQ(read(dir + "/Failid/leping.pdf"), "oma");
    for (const QString& gone :
         {p.menuShortcut(), p.desktopShortcut(), p.handler(), p.mimePackage(), script})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();

    // A folder with nothing of the user's goes as well.
    const QString bare = root.filePath("tühi");
    for (const QString& name : desktop::programFiles())
        write(bare + "/" + name, "x");
    const QString again = desktop::writeUninstallScript(
        desktop::uninstallScript(desktop::uninstallPlan(bare, desktop::programFiles(), 999999999)));
    EXPECT_EQ(QProcess::execute("/bin/sh", {again}), 0);
    EXPECT_FALSE(QFileInfo::exists(bare));
}

TEST_F(Desktop, TheScriptFollowsNoLinkAndKeepsToTheProgramsOwnFolder) {
    QTemporaryDir root;
    const QString elsewhere = root.filePath("mujal");
    for (const char* name : {"qt_et.qm", "Calc", "Palvik"})
        write(elsewhere + "/" + name, "võõras");
    const auto linked = [&](const QString& dir) {
        for (const QString& name : desktop::programFiles())
            if (!name.startsWith("translations/"))
                write(dir + "/" + name, "x");
        return QFile::link(elsewhere, dir + "/translations");
    };
    const auto run = [](const QString& dir) {
        const QString script = desktop::writeUninstallScript(desktop::uninstallScript(
            desktop::uninstallPlan(dir, desktop::programFiles(), 999999999)));
        return QProcess::execute("/bin/sh", {script});
    };
    // A linked subfolder, there when the plan is made or made a link only after it.
    const QString early = root.filePath("varane");
    ASSERT_TRUE(linked(early));
    EXPECT_EQ(run(early), 0);
    EXPECT_EQ(listing(early), QStringList{"translations"});
    const QString late = root.filePath("hiline");
    write(late + "/translations/qt_et.qm", "x");
    for (const QString& name : desktop::programFiles())
        write(late + "/" + name, "x");
    const QString script = desktop::writeUninstallScript(
        desktop::uninstallScript(desktop::uninstallPlan(late, desktop::programFiles(), 999999999)));
    ASSERT_TRUE(QDir(late + "/translations").removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, late + "/translations"));
    EXPECT_EQ(QProcess::execute("/bin/sh", {script}), 0);
    EXPECT_EQ(listing(elsewhere), (QStringList{"Calc", "Palvik", "qt_et.qm"}));
    EXPECT_EQ(read(elsewhere + "/qt_et.qm"), "võõras");

    // Folders that do not hold the program itself: nothing of theirs goes, plan or no plan.
    const QString foreign = root.filePath("kodu");
    for (const char* name : {"Calc", "Valuuta", "Error.wav", "palvik.svg"})
        write(foreign + "/" + name, "oma");
    const QString pointing = root.filePath("viide");
    write(pointing + "/Calc", "oma");
    ASSERT_TRUE(QFile::link(elsewhere + "/Palvik", pointing + "/Palvik"));
    for (const QString& dir : {foreign, pointing}) {
        EXPECT_FALSE(desktop::holdsProgram(dir)) << dir.toStdString();
        const QStringList before = listing(dir);
        EXPECT_NE(run(dir), 0);
        EXPECT_EQ(listing(dir), before) << dir.toStdString();
    }
    EXPECT_FALSE(desktop::holdsProgram(late)); // its program is gone now
    EXPECT_EQ(read(elsewhere + "/Palvik"), "võõras");
}

TEST_F(Desktop, RemovingTheProgramAsksTwiceThenHandsOverAndCloses) {
    QStringList started;
    QStringList ran;
    write(places().mimeAppsList(), "[Default Applications]\ntext/plain=gedit.desktop\n"
                                   "application/x-tormiko-palvik=tormiko-palvik.desktop\n");
    const desktop::Places p = places();
    desktop::registerFileType(p, program(), icon(), desktop::Services());
    ASSERT_TRUE(desktop::writeShortcut(p.desktopShortcut(), "x", true));
    auto& w = withPages({});
    w.desktopServices().startDetached = [&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    };
    w.desktopServices().run = [&](const QString& program, const QStringList& args) {
        // The desktop's caches are made once the files they list are gone.
        EXPECT_FALSE(QFileInfo::exists(p.handler()));
        EXPECT_FALSE(QFileInfo::exists(p.mimePackage()));
        ran << QFileInfo(program).fileName() + " " + args.join(' ');
        return -1; // as if it could not run: no error for that
    };
    w.show();
    // "No" to the second question: nothing is written.
    w.prompts().answerNext(true);
    w.prompts().answerNext(false);
    w.action("Eemaldaprogrammarvutist1")->trigger();
    const auto shown = w.prompts().shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[shown.size() - 2].caption, "Programmi kustutamine");
    EXPECT_EQ(shown.last().answer, app::UiPrompts::Default::No);
    EXPECT_TRUE(listing(m_home.filePath("run")).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(p.handler()));
    EXPECT_TRUE(w.isVisible());

    // A program folder without the program in it: told, only the desktop integration goes.
    w.prompts().clearShown();
    w.prompts().answerNext(true);
    w.prompts().answerNext(true);
    w.action("Eemaldaprogrammarvutist1")->trigger();
    ASSERT_EQ(w.prompts().shownTexts().size(), 3);
    EXPECT_TRUE(w.prompts().shownTexts().last().startsWith("Kataloogis "));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(w.isVisible());
    for (const QString& gone : {p.handler(), p.mimePackage(), p.desktopShortcut()})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_EQ(ran, (QStringList{"update-desktop-database " + p.applicationsDir(),
                                "update-mime-database " + p.mimeDir()}));
    // The user's other defaults stay; the one of the register files goes.
    EXPECT_EQ(read(places().mimeAppsList()), "[Default Applications]\ntext/plain=gedit.desktop\n");

    // The program's own folder: the script takes the files once the program has ended.
    write(program(), "x");
    w.show();
    w.prompts().answerNext(true);
    w.prompts().answerNext(true);
    w.action("Eemaldaprogrammarvutist1")->trigger();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0], "/bin/sh");
    const QByteArray script = read(started[1]);
    EXPECT_TRUE(script.contains(QByteArray::number(QCoreApplication::applicationPid())));
    EXPECT_TRUE(script.contains(QFile::encodeName(program())));
    EXPECT_FALSE(w.isVisible());

    // A folder the user cannot change: the same, and it is said.
    started.clear();
    w.show();
    w.desktopServices().folderWritable = [](const QString&) { return false; };
    w.prompts().answerNext(true);
    w.prompts().answerNext(true);
    w.action("Eemaldaprogrammarvutist1")->trigger();
    EXPECT_TRUE(w.prompts().shownTexts().last().startsWith("Programmi kataloogi "));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(w.isVisible());
}

// A program folder that a package installed: the marker the install rules put there.
class PackagedDesktop : public Desktop {
protected:
    void SetUp() override {
        Desktop::SetUp();
        write(m_program.filePath(app::AppEnvironment::kPackageMarker), "palvik\n");
        write(program(), "x");
    }
};

TEST_F(PackagedDesktop, TheSetupMakesTheShortcutsButNoSecondFileType) {
    const QStringList programBefore = listing(m_program.path());
    auto& w = withPages({"uus"}, [](app::UiPrompts& p) {
        p.dialogNext([](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
        p.dialogNext([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Uus andmebaas"); // the wizard still follows
            d.reject();
        });
    });
    EXPECT_FALSE(w.isConnected());
    const desktop::Places p = places();
    for (const QString& none : {p.mimePackage(), p.handler(), p.mimeAppsList()})
        EXPECT_FALSE(QFileInfo::exists(none)) << none.toStdString();
    EXPECT_EQ(read(p.menuShortcut()), desktop::shortcutEntry(program(), icon()));
    EXPECT_TRUE(QFileInfo(p.desktopShortcut()).isExecutable());
    EXPECT_EQ(listing(m_program.path()), programBefore);
}

TEST_F(PackagedDesktop, RemovingTheProgramNamesThePackageManagersCommand) {
    QStringList started;
    const desktop::Places p = places();
    ASSERT_TRUE(desktop::writeShortcut(p.desktopShortcut(), "x", true));
    ASSERT_TRUE(desktop::writeShortcut(p.menuShortcut(), "x", false));
    const QStringList programBefore = listing(m_program.path());
    auto& w = withPages({});
    w.desktopServices().startDetached = [&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    };
    // Writable, as the folder of a package is to root: still not the program's to delete.
    w.desktopServices().folderWritable = [](const QString&) { return true; };
    w.show();
    w.prompts().clearShown();
    w.prompts().answerNext(true);
    w.prompts().answerNext(true);
    w.action("Eemaldaprogrammarvutist1")->trigger();
    ASSERT_EQ(w.prompts().shown().size(), 3);
    EXPECT_EQ(w.prompts().shown().last().kind, Kind::Info);
    EXPECT_TRUE(w.prompts().shown().last().text.contains("\n\nsudo apt remove palvik\n\n"))
        << w.prompts().shown().last().text.toStdString();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(listing(m_home.filePath("run")).isEmpty());
    EXPECT_EQ(listing(m_program.path()), programBefore);
    for (const QString& gone : {p.desktopShortcut(), p.menuShortcut()})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PackagedDesktop, RegistersAndSettingsLiveInTheUsersFolder) {
    // The package's folder is writable here (tests may run as root): the marker decides.
    ASSERT_TRUE(QFileInfo(m_program.path()).isWritable());
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(own.startsWith(m_home.path())) << own.toStdString();
    const app::AppEnvironment packaged(m_program.path());
    EXPECT_EQ(packaged.packageName(), "palvik");
    EXPECT_EQ(packaged.dataDir(), own + "/");
    EXPECT_TRUE(packaged.SeadedNimi().startsWith(own + "/Seaded-"));

    QTemporaryDir portable;
    const app::AppEnvironment plain(portable.path());
    EXPECT_FALSE(plain.packaged());
    EXPECT_EQ(plain.dataDir(), portable.path() + "/");

    // The name goes into a command the user is told to run: nothing else than a package name.
    const struct {
        QByteArray marker;
        const char* name;
    } cases[] = {{"palvik\n", "palvik"},
                 {"palvik-et+1.0\nmuu\n", "palvik-et+1.0"},
                 {"palvik; rm -rf ~\n", "palvik"},
                 {"", "palvik"}};
    for (const auto& c : cases) {
        write(m_program.filePath(app::AppEnvironment::kPackageMarker), c.marker);
        EXPECT_EQ(app::AppEnvironment::packageOf(m_program.path()), c.name) << c.marker.data();
    }

    // The open dialog starts where registers are made, not in the package's folder.
    auto& w = withPages({});
    ASSERT_FALSE(w.prompts().shown().isEmpty());
    EXPECT_EQ(w.prompts().shown().last().kind, Kind::OpenDialog);
    EXPECT_EQ(w.prompts().shown().last().text, m_env->dataDir());
}

TEST_F(Desktop, TheUpdateCheckSendsTheNameIntactOnce) {
    auto& closed = withPages({});
    closed.prompts().clearShown();
    closed.action("Kontrolliuuendusi1")->trigger();
    EXPECT_EQ(closed.prompts().shownTexts(),
              QStringList{"Uuenduste kontrollimiseks avage eelnevalt andmebaas!"});

    TestHttpServer server([](const QUrl&) {
        return TestHttpServer::Reply(200, "<html><body><p>Uus versioon: 1.2</p></body></html>");
    });
    settings().IniSetStringValue("Other", "Uuendused", server.base().toString() + "/");
    auto& w = withPages({makeRegister("k.kvx", "Kala & Co #1 + Õun")});
    bool escaped = false;
    w.prompts().dialogNext([&](QDialog& d) {
        auto& window = static_cast<app::TfrmKontrolli&>(d);
        EXPECT_EQ(d.windowTitle(), "Kontrolli uuendusi");
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 10000));
        EXPECT_TRUE(window.browser()->toPlainText().contains("Uus versioon: 1.2"));
        QTest::keyClick(&d, Qt::Key_Escape);
        escaped = !d.isVisible();
    });
    w.action("Kontrolliuuendusi1")->trigger();
    EXPECT_TRUE(escaped);
    ASSERT_EQ(server.requests().size(), 1);
    const QUrl asked = server.requests().first();
    EXPECT_EQ(asked.path(), "/update/kelmo.php");
    const QUrlQuery query(asked);
    EXPECT_EQ(query.queryItemValue("nimi", QUrl::FullyDecoded), "Kala & Co #1 + Õun");
    // A bare "+" would reach a form-decoding server as a space.
    EXPECT_TRUE(
        asked.query(QUrl::FullyEncoded).contains("nimi=Kala%20%26%20Co%20%231%20%2B%20%C3%95un"))
        << asked.query(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(query.queryItemValue("ver", QUrl::FullyDecoded), PALVIK_VERSION);
    EXPECT_EQ(query.queryItemValue("aeg", QUrl::FullyDecoded), "2013-02-01_10:20:30");
    EXPECT_EQ(query.queryItems().size(), 3);
}

TEST_F(Desktop, UpdateFailuresAreSaidInTheWindow) {
    TestHttpServer server([](const QUrl& url) {
        TestHttpServer::Reply r(500, "<p>katki</p>");
        r.hold = url.path().contains("ootan");
        return r;
    });
    const QString connecting = "Ühendun uuenduste serveriga 127.0.0.1...";
    const QString noScheme = "Uuenduste serveri aadress peab algama http:// või https://.";
    const struct {
        QUrl url;
        QString first; // shown as the window opens
        const char* said;
    } cases[] = {
        {QUrl(QStringLiteral("http://127.0.0.1:%1/update/kelmo.php").arg(closedPort())), connecting,
         "Uuenduste serveriga ei õnnestunud ühendust saada."},
        {server.base().resolved(QUrl("/update/kelmo.php")), connecting,
         "Uuenduste server vastas veaga 500."},
        {server.base().resolved(QUrl("/ootan/update/kelmo.php")), connecting,
         "Uuenduste server ei vastanud 0.3 sekundi jooksul."},
        // Qt's own words would be English: Protocol "" is unknown.
        {QUrl("127.0.0.1/update/kelmo.php?ver=1"), noScheme, "peab algama http://"},
        {QUrl("ftp://127.0.0.1/update/kelmo.php"), noScheme, "peab algama http://"},
    };
    for (const auto& c : cases) {
        app::TfrmKontrolli window(nullptr, c.url, 300);
        EXPECT_TRUE(window.browser()->toPlainText().startsWith(c.first))
            << window.browser()->toPlainText().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 10000)) << c.said;
        EXPECT_TRUE(window.browser()->toPlainText().contains(QString::fromUtf8(c.said)))
            << window.browser()->toPlainText().toStdString();
        EXPECT_FALSE(window.browser()->toPlainText().contains("unknown"));
    }
}

TEST_F(Desktop, AnUpdatePageTooLargeIsGivenUpWhileItArrives) {
    // One that says its size, and one that never ends and says nothing of its size.
    TestHttpServer declared([](const QUrl&) {
        return TestHttpServer::Reply(200, QByteArray(app::TfrmKontrolli::kMaxPageBytes + 1, 'a'));
    });
    EndlessPage endless;
    for (const QUrl& url : {declared.base().resolved(QUrl("/update/kelmo.php")), endless.url()}) {
        app::TfrmKontrolli window(nullptr, url, 20000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 15000))
            << url.toString().toStdString();
        const QString shown = window.browser()->toPlainText();
        EXPECT_TRUE(shown.contains("Uuenduste serveri vastus on liiga suur (üle 1 MB)"))
            << shown.left(200).toStdString();
        EXPECT_LT(shown.size(), 1000);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return endless.hungUp(); }, 5000));
    EXPECT_LT(endless.sent(), 16 * app::TfrmKontrolli::kMaxPageBytes);
}

TEST_F(Desktop, TheAboutPageOpensOnceAndItsLinksOpenMailAndWeb) {
    auto& w = withPages({});
    w.prompts().clearShown();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F12);
    QTest::keyClick(&w, Qt::Key_F12);
    ASSERT_EQ(w.PageControl1()->count(), 1);
    EXPECT_EQ(w.PageControl1()->tabText(0), "Programmist");
    QWidget* page = w.activePage();
    EXPECT_EQ(page->findChild<QLabel*>("lblVersioon")->text(), "Ver. " PALVIK_VERSION);
    QStringList buttons;
    for (auto* b : page->findChild<QWidget*>("FrameNupud21")->findChildren<QPushButton*>())
        if (b->isVisibleTo(page))
            buttons << b->text();
    EXPECT_EQ(buttons, QStringList{"Sulge"});

    test::UrlCatcher catcher({"mailto", "https"});
    for (const char* name : {"Label7", "Label15"}) {
        auto* link = page->findChild<QLabel*>(name);
        ASSERT_TRUE(link) << name;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 157));
        QTest::mouseClick(link, Qt::LeftButton);
    }
    EXPECT_EQ(catcher.urls,
              (QList<QUrl>{QUrl("mailto:" PALVIK_MAKER_EMAIL "?subject=Tormiko%20Palvik"),
                           QUrl(PALVIK_MAKER_URL "?visitor=Tormiko%20Palvik")}));
    EXPECT_TRUE(w.prompts().shown().isEmpty());

    // The notice gets the height of all its lines, below the last row of the table.
    w.resize(1024, 720);
    QApplication::processEvents();
    auto* notice = page->findChild<QLabel*>("lblNotice");
    ASSERT_TRUE(notice);
    EXPECT_GE(notice->height(), notice->heightForWidth(notice->width()));
    int tableBottom = 0;
    for (auto* label : page->findChild<QWidget*>("Panel1")->findChildren<QLabel*>())
        if (label != notice)
            tableBottom = std::max(tableBottom, label->geometry().bottom());
    EXPECT_GT(notice->geometry().top(), tableBottom);
}
