// palvik-import as an administrator runs it: the exit code tells the outcome, the rows' messages
// come on stderr, and nothing is written unless every row can be taken.
#include "import_fixture.h"

#include "test_engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool with stdin closed: it must never wait for input.
ToolRun run(const QStringList& args) {
    QProcess p;
    p.setProgram(qEnvironmentVariable("PALVIK_TEST_BIN", QCoreApplication::applicationDirPath()) +
                 QStringLiteral("/palvik-import"));
    p.setArguments(args);
    p.start();
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(ImportTool, ExitCodesTellTheOutcome) {
    test::ImportRegister reg;
    QTemporaryDir dir;
    const QString good =
        test::writtenFile(dir, "vara.csv",
                          test::csvLines({
                              "Klass;Tootja;Inventari number;Asukoht;Kasutaja;Osakond;Ostukuupäev",
                              "Arvuti;Dell;INV-1;Uus maja > Ruum 5;Jaan Tamm;Ladu;2013-02-01",
                              "Monitor;LG;INV-2;Maja;Mari Maasikas;IT;2013-02-02",
                          }));
    const QString bad = test::writtenFile(dir, "vigane.csv",
                                          test::csvLines({
                                              "Klass;Tootja;Inventari number;Asukoht",
                                              "Arvuti;Dell;INV-3;Maja",
                                              "Arvuti;Dell;INV-4;Maja;liigne",
                                          }));
    const QString refused =
        test::writtenFile(dir, "tagasi.csv",
                          test::csvLines({
                              "Klass;Tootja;Inventari number;Asukoht;Ostukuupäev",
                              "Arvuti;Dell;INV-3;Maja;2013-02-01",
                              "Arvuti;;INV-4;Maja;31.02.2013",
                          }));
    const QString ods = test::writtenFile(dir, "vara.ods", QByteArray("PK\x03\x04content"));

    for (const QStringList& args :
         {QStringList{}, QStringList{reg.path()}, QStringList{reg.path(), good, "--key", "nimi"},
          QStringList{reg.path(), good, "--nope"},
          QStringList{reg.path(), good, "--list", "kõik"}}) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Kasutus: palvik-import")) << r.err.toStdString();
    }

    const QByteArray empty = test::registerDigest(reg.path());
    ToolRun r = run({reg.path(), good, "--check"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Lisatakse 2 vara.")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Uued asukohad (2): Uus maja, Uus maja > Ruum 5"))
        << r.out.toStdString();
    EXPECT_EQ(test::registerDigest(reg.path()), empty);

    // Rows refused: each named on stderr, nothing written, also of the rows that could be taken.
    r = run({reg.path(), refused});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("rida 3 (tagasi lükatud): Ostukuupäev: „31.02.2013“ ei ole "
                               "kuupäev"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("registrisse ei kirjutatud midagi")) << r.err.toStdString();
    EXPECT_EQ(test::registerDigest(reg.path()), empty);
    for (const QString& file : {bad, ods}) {
        r = run({reg.path(), file});
        EXPECT_EQ(r.exitCode, 1) << file.toStdString();
        EXPECT_EQ(test::registerDigest(reg.path()), empty) << file.toStdString();
    }
    EXPECT_TRUE(r.err.contains("„Salvesta kui“")) << r.err.toStdString();

    r = run({reg.path(), good});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Lisati 2 vara.")) << r.out.toStdString();
    EXPECT_EQ(reg.count("PV_Vara"), 2);
    const QByteArray imported = test::registerDigest(reg.path());
    r = run({reg.path(), good, "--update"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Muutmata jääb 2 vara")) << r.out.toStdString();
    EXPECT_EQ(test::registerDigest(reg.path()), imported);
    // Adding only, the same file leaves every row out: that is no failure.
    r = run({reg.path(), good});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("rida 2 (vahele jäetud)")) << r.err.toStdString();
    EXPECT_EQ(test::registerDigest(reg.path()), imported);
}
