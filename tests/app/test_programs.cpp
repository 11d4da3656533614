// The programs as a terminal or a script starts them.
#include "command_line.h"
#include "desktop_integration.h"
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace palvik;

namespace {

QString built(const QString& name) {
    return qEnvironmentVariable("PALVIK_TEST_BIN") + u'/' + name;
}

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    ProgramRun r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(CommandLine, OptionsAreTakenOutAndTheRestGoesToTheWindow) {
    const struct {
        QStringList args;
        bool version, help, quit;
        QStringList rest;
        const char* error;
    } cases[] = {
        {{}, false, false, false, {}, ""},
        {{"demo.kvx"}, false, false, false, {"demo.kvx"}, ""},
        {{"uus"}, false, false, false, {"uus"}, ""},
        {{"--version"}, true, false, false, {}, ""},
        {{"--help"}, false, true, false, {}, ""},
        {{"-h"}, false, true, false, {}, ""},
        {{"--quit-after-open", "a.kvx"}, false, false, true, {"a.kvx"}, ""},
        {{"a.kvx", "--quit-after-open"}, false, false, true, {"a.kvx"}, ""},
        {{"postgresql://kasutaja@masin/palvik"},
         false,
         false,
         false,
         {"postgresql://kasutaja@masin/palvik"},
         ""},
        // "--" ends the options: a register whose name starts with a dash.
        {{"--", "--version", "-x.kvx"}, false, false, false, {"--version", "-x.kvx"}, ""},
        {{"-"}, false, false, false, {"-"}, ""},
        {{"--quit", "a.kvx"}, false, false, false, {"a.kvx"}, "tundmatu võti: --quit"},
        {{"-x", "--y"}, false, false, false, {}, "tundmatu võti: -x"},
    };
    for (const auto& c : cases) {
        const app::CommandLine line = app::parseCommandLine(c.args);
        const std::string given = c.args.join(' ').toStdString();
        EXPECT_EQ(line.version, c.version) << given;
        EXPECT_EQ(line.help, c.help) << given;
        EXPECT_EQ(line.quitAfterOpen, c.quit) << given;
        EXPECT_EQ(line.arguments, c.rest) << given;
        EXPECT_EQ(line.error, QString::fromUtf8(c.error)) << given;
    }
}

TEST(Programs, EveryProgramTellsTheProjectsVersionWithoutADisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    for (const char* program :
         {"Palvik", "Valuuta", "Calc", "palvik-copy", "palvik-demo", "palvik-import"}) {
        const ProgramRun r = run(built(program), {"--version"}, env);
        EXPECT_EQ(r.exitCode, 0) << program << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(program) + " " PALVIK_VERSION "\n") << program;
    }
    const ProgramRun usage = run(built("Palvik"), {"--vale"}, env);
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.startsWith("palvik: tundmatu võti: --vale\nKasutus: palvik"))
        << usage.err.toStdString();
}

TEST(Programs, QuitAfterOpenTellsWhetherTheRegisterOpened) {
    // A program folder of the test's own, so that its settings file stays there.
    QTemporaryDir program, files, home;
    const QString palvik = program.filePath("Palvik");
    if (::link(QFile::encodeName(built("Palvik")).constData(),
               QFile::encodeName(palvik).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(built("Palvik"), palvik));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    // Qt warns on stderr of a runtime folder that others may read.
    QDir().mkpath(home.filePath("run"));
    QFile::setPermissions(home.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    const QString good = files.filePath("hea.kvx");
    db::createRegister(good, "Hea OÜ");
    const QString foreign = files.filePath("vale.kvx");
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("see ei ole andmebaas\n");
    }
    const struct {
        QString argument;
        int exitCode;
        const char* err; // what would have been shown
    } cases[] = {
        {good, 0, ""},
        {foreign, 1, "palvik: Tähelepanu: Vigane andmebaasi struktuur!\n"},
        {files.filePath("puudub.kvx"), 1, "palvik: aken \"Vali andmebaasi fail\" jäi avamata\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run(palvik, {"--quit-after-open", c.argument}, env);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.argument.toStdString() << r.err.toStdString();
        // Qt's own warnings (the offscreen platform's) aside.
        QString told;
        for (const QString& l : r.err.split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith("palvik: "))
                told += l + u'\n';
        EXPECT_EQ(told.toStdString(), c.err) << c.argument.toStdString();
    }
    // Started through a link elsewhere (as the launchers in /usr/bin are) from yet another
    // folder: the program's folder is the executable's real one, not the link's or the current.
    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(palvik, links.filePath("palvik")));
    QProcess linked;
    linked.setProcessEnvironment(env);
    linked.setWorkingDirectory(files.path());
    linked.start(links.filePath("palvik"), {"--quit-after-open", good});
    ASSERT_TRUE(linked.waitForFinished(120000));
    EXPECT_EQ(linked.exitCode(), 0) << linked.readAllStandardError().toStdString();
    for (const QString& elsewhere : {links.path(), files.path()})
        EXPECT_TRUE(QDir(elsewhere).entryList({"Seaded-*.ini"}).isEmpty())
            << elsewhere.toStdString();

    // The register opened as a person opens it: it is the one remembered.
    const QStringList written = QDir(program.path()).entryList({"Seaded-*.ini"});
    ASSERT_EQ(written.size(), 1);
    QFile settings(program.filePath(written.first()));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains(("Nimi=" + good + "\n").toUtf8()));
}

namespace {

// A tool's verdict on a file: "" when it is content.
QString verdict(const QString& tool, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return tool + " did not run";
    const QString out = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : out;
}

QString text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(Packaging, TheDesktopsFilesValidateAndNameWhatTheProgramsUse) {
    const QDir packaging(PALVIK_SOURCE_DIR "/packaging");
    const QStringList entries = packaging.entryList({"*.desktop"});
    ASSERT_EQ(entries.size(), 3);
    const QStringList launchers = QString(PALVIK_LAUNCHERS).split(u',');
    for (const QString& entry : entries) {
        const QString path = packaging.filePath(entry);
        EXPECT_EQ(verdict("desktop-file-validate", {path}).toStdString(), "")
            << entry.toStdString();
        // Every entry starts a launcher that the package installs.
        const QString exec = text(path).section("\nExec=", 1).section(u'\n', 0, 0);
        EXPECT_TRUE(launchers.contains(exec.section(u' ', 0, 0))) << exec.toStdString();
    }
    // The file type is the one the program registers per user where no package has.
    const QString main = text(packaging.filePath("ee.tormiko.palvik.desktop"));
    EXPECT_TRUE(main.contains("\nMimeType=" + QString(app::desktop::kMimeType) + ";\n"));
    EXPECT_TRUE(main.contains("\nExec=palvik %f\n"));
    const QString mime = text(packaging.filePath("palvik-mime.xml"));
    const QString own = QString::fromUtf8(app::desktop::mimePackage());
    for (const QString& part : {QString("<mime-type type=\"%1\">").arg(app::desktop::kMimeType),
                                QString("<glob pattern=\"*.kvx\"/>"),
                                QString("<sub-class-of type=\"application/vnd.sqlite3\"/>")}) {
        EXPECT_TRUE(mime.contains(part)) << part.toStdString();
        EXPECT_TRUE(own.contains(part)) << part.toStdString();
    }
    const QString metainfo = PALVIK_BINARY_DIR "/packaging/ee.tormiko.palvik.metainfo.xml";
    EXPECT_EQ(verdict("appstreamcli", {"validate", "--no-net", metainfo}).toStdString(), "");
    EXPECT_TRUE(text(metainfo).contains("<release version=\"" PALVIK_VERSION "\""));
}
