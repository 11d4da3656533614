// Palvik as a terminal starts it, in the language of its settings: the help and the complaint
// about an unknown option are told before any window, without a display.
#include "app_environment.h"
#include "ini_store.h"
#include "ts_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace palvik;

namespace {

// The translation of the usage, "" for the sources' own Estonian.
QString usageIn(const char* ts) {
    if (!*ts)
        return QString();
    for (const test::TsMessage& m : test::readTs(QDir(PALVIK_TS_DIR).filePath(ts)).messages)
        if (m.source.startsWith("Kasutus: palvik"))
            return m.translations.value(0);
    return QStringLiteral("(no usage in %1)").arg(ts);
}

} // namespace

TEST(ProgramLanguage, TheHelpAndAnUnknownOptionAreToldInTheLanguageOfTheSettings) {
    const QString bin = qEnvironmentVariable("PALVIK_TEST_BIN");
    // A program folder of the test's own, with the translations beside the program and the
    // settings file in it, as a program folder the user may write keeps them.
    QTemporaryDir program;
    const QString palvik = program.filePath("Palvik");
    if (::link(QFile::encodeName(bin + "/Palvik").constData(),
               QFile::encodeName(palvik).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(bin + "/Palvik", palvik));
    }
    ASSERT_TRUE(QFile::link(bin + "/translations", program.filePath("translations")));
    const app::IniStore store(program.filePath("Seaded-") + app::AppEnvironment::currentUserName() +
                              ".ini");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);

    const struct {
        int keel;
        const char* ts;
        const char* unknown; // the start of the complaint
    } cases[] = {
        {1, "", "palvik: tundmatu võti: --vale\nKasutus: palvik"},
        {2, "palvik_en.ts", "palvik: unknown option: --vale\nUsage: palvik"},
        {3, "palvik_ru.ts", "palvik: неизвестный параметр: --vale\nИспользование: palvik"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keel);
        ASSERT_TRUE(store.IniSetIntegerValue("Yldine", "Keel", c.keel));
        for (const char* option : {"--help", "--vale"}) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(palvik, {option});
            ASSERT_TRUE(p.waitForFinished(60000)) << option;
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            const QString err = QString::fromUtf8(p.readAllStandardError());
            if (option == std::string("--help")) {
                EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
                if (*c.ts)
                    EXPECT_EQ(out.toStdString(), usageIn(c.ts).toStdString());
                else
                    EXPECT_TRUE(out.startsWith("Kasutus: palvik")) << out.toStdString();
            } else {
                EXPECT_EQ(p.exitCode(), 2);
                EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.unknown))) << err.toStdString();
            }
        }
    }
}
