// The translation files of the three programs: each holds every text of its program's sources,
// and every text has a finished translation.
#include "ts_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using palvik::test::parseTs;
using palvik::test::readTs;
using palvik::test::TsFile;
using palvik::test::unfinishedReason;

namespace {

// One entry of the build's program list. The folders are relative, so lupdate has to run with the
// source tree as its working directory to find them.
struct Program {
    QString name;
    QStringList folders; // of the sources, relative to the source tree
};

// "palvik=src/app,src/db|valuuta=src/rates|calc=src/calc", as the build knows them.
QList<Program> programs() {
    QList<Program> found;
    for (const QString& entry : QStringLiteral(PALVIK_TEXT_FOLDERS).split(u'|')) {
        // The entry "calc=src/calc" gives the name calc and the single folder src/calc. Since
        // value() returns an empty string for a missing part, an entry without "=" does not read
        // past the list.
        const QStringList parts = entry.split(u'=');
        found.append({parts.value(0), parts.value(1).split(u',')});
    }
    return found;
}

// The same codes build the file names and are compared with the language that each file declares.
QStringList languages() {
    return QStringLiteral(PALVIK_TRANSLATED_LANGUAGES).split(u',');
}

// The program "valuuta" with the language "et" gives "valuuta_et.ts". The copies keep this name,
// so one temporary folder can hold those of several programs and languages.
QString tsName(const Program& program, const QString& language) {
    return program.name + u'_' + language + QStringLiteral(".ts");
}

// "context / source: why" for every message without a finished translation.
QStringList unfinished(const TsFile& ts) {
    // An empty list means that no message failed the check. A file without messages also gives
    // one, which is why the first test checks for messages separately.
    QStringList found;
    for (const auto& m : ts.messages)
        if (const QString why = unfinishedReason(m); !why.isEmpty())
            found << m.context + QStringLiteral(" / ") + m.source + QStringLiteral(": ") + why;
    return found;
}

std::string lines(const QStringList& list) {
    return list.join(u'\n').toStdString();
}

} // namespace

TEST(Translations, EveryProgramHasAFinishedFilePerLanguage) {
    // A program dropped from the build's list would otherwise go unnoticed, as the loops below
    // would just run fewer times.
    ASSERT_EQ(programs().size(), 3);
    for (const Program& program : programs()) {
        for (const QString& language : languages()) {
            const QString path = QDir(PALVIK_TS_DIR).filePath(tsName(program, language));
            SCOPED_TRACE(path.toStdString());
            const TsFile ts = readTs(path);
            // An unreadable file ends the test here, because the checks below would only report
            // its absent content. Those use EXPECT, so one run shows the failures of several
            // files.
            ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
            EXPECT_EQ(ts.language, language);
            // The texts in the sources are Estonian, so Estonian is the language translated from,
            // whatever the target.
            EXPECT_EQ(ts.sourceLanguage, "et");
            EXPECT_FALSE(ts.messages.isEmpty());
            EXPECT_TRUE(unfinished(ts).isEmpty()) << lines(unfinished(ts));
        }
    }
}

TEST(Translations, TheFilesHoldEveryTextOfTheSourcesAndNoOther) {
    // lupdate over the sources into copies: a text the files lack comes in unfinished, a text
    // the sources no longer have is marked as gone.
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    const QStringList options = QStringLiteral(PALVIK_LUPDATE_OPTIONS).split(u'|');
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name.toStdString());
        QStringList files;
        for (const QString& language : languages()) {
            const QString copy = copies.filePath(tsName(program, language));
            // lupdate rewrites the files it is given, so it works on copies and the source tree
            // stays as it was. QFile::copy does not overwrite; it fails if the target exists.
            ASSERT_TRUE(QFile::copy(QDir(PALVIK_TS_DIR).filePath(tsName(program, language)), copy));
            files << copy;
        }
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(PALVIK_SOURCE_DIR));
        // lupdate's error output joins its standard output, so the readAll() below shows both when
        // the exit code is not 0.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Folders come before -ts and the files to update after it. One run thus updates the
        // copies of all languages of the program. The arguments go to the process as a list,
        // without a shell.
        lupdate.start(QStringLiteral(PALVIK_LUPDATE),
                      QStringList{QStringLiteral("-silent")} + options + program.folders +
                          QStringList{QStringLiteral("-ts")} + files);
        // This is also false when lupdate could not be started. The limit is two minutes, as the
        // default of 30 seconds may be short for a large source tree.
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const QStringList left = unfinished(readTs(file));
            EXPECT_TRUE(left.isEmpty())
                << "run: cmake --build build --target " << program.name.toStdString()
                << "_lupdate, then translate:\n"
                << lines(left);
        }
    }
}

TEST(Translations, EstonianGivesTheFormsOfEveryCountAndNothingElse) {
    // Only counts need an Estonian file: lupdate -pluralonly over the sources into a copy finds
    // every count there, with both Estonian forms written.
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    const QStringList options = QStringLiteral(PALVIK_LUPDATE_OPTIONS).split(u'|');
    const QStringList numerus = QStringLiteral(PALVIK_NUMERUS_PROGRAMS).split(u',');
    // With an empty or wrong list the loop would skip programs and still pass, so at least one
    // known name must be there.
    ASSERT_TRUE(numerus.contains(QStringLiteral("palvik")));
    for (const Program& program : programs()) {
        if (!numerus.contains(program.name))
            continue;
        SCOPED_TRACE(program.name.toStdString());
        const QString name = tsName(program, QStringLiteral("et"));
        const TsFile own = readTs(QDir(PALVIK_TS_DIR).filePath(name));
        ASSERT_TRUE(own.error.isEmpty()) << own.error.toStdString();
        EXPECT_EQ(own.language, "et");
        // The source texts are Estonian already, so an ordinary message has nothing to translate.
        // Only messages with a count, whose forms depend on the number, belong in this file.
        for (const auto& m : own.messages)
            EXPECT_TRUE(m.numerus) << m.context.toStdString() << " / " << m.source.toStdString();
        const QString copy = copies.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(PALVIK_TS_DIR).filePath(name), copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(PALVIK_SOURCE_DIR));
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // Without -pluralonly lupdate would also add the ordinary texts to the copy, and each
        // would then be reported as unfinished.
        lupdate.start(QStringLiteral(PALVIK_LUPDATE),
                      QStringList{QStringLiteral("-silent")} + options +
                          QStringList{QStringLiteral("-pluralonly")} + program.folders +
                          QStringList{QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
        const QStringList left = unfinished(readTs(copy));
        EXPECT_TRUE(left.isEmpty()) << "run: cmake --build build --target "
                                    << program.name.toStdString()
                                    << "_lupdate, then write the Estonian forms:\n"
                                    << lines(left);
    }
}

TEST(Translations, TheCheckTellsWhatIsNotFinished) {
    // Each case is the inside of one message, with the XML escapes a real file has: "&amp;Fail" is
    // read as "&Fail". The first plural case also shows that a form may leave out %n.
    const struct {
        const char* what;
        const char* message; // a <message> of a Russian file
        const char* reason;  // how the check's answer begins; "" for finished
    } cases[] = {
        {"finished", "<source>Info</source><translation>Информация</translation>", ""},
        {"kept as it is", "<source>OK</source><translation>OK</translation>", ""},
        {"unfinished", "<source>Kurss</source><translation type=\"unfinished\">Курс</translation>",
         "unfinished"},
        {"gone from the sources",
         "<source>Kurss</source><translation type=\"vanished\">Курс</translation>", "left over"},
        {"obsolete", "<source>Kurss</source><translation type=\"obsolete\">Курс</translation>",
         "left over"},
        {"empty", "<source>Kurss</source><translation></translation>", "empty"},
        {"blank", "<source>Kurss</source><translation> </translation>", "empty"},
        {"placeholder lost", "<source>Versioon %1</source><translation>Версия</translation>",
         "placeholders differ"},
        {"placeholder renumbered",
         "<source>Versioon %1</source><translation>Версия %2</translation>", "placeholders differ"},
        {"mnemonic lost", "<source>&amp;Fail</source><translation>Файл</translation>", "mnemonic"},
        {"mnemonic added", "<source>Arvuta</source><translation>&amp;Вычислить</translation>",
         "mnemonic"},
        {"an ampersand is no mnemonic",
         "<source>A &amp;&amp; B</source><translation>А &amp;&amp; Б</translation>", ""},
        {"blanks at the edges", "<source> Valuutad </source><translation>Валюты</translation>",
         "blanks"},
        {"plural forms",
         "<source>%n kirjet</source><translation><numerusform>одна запись</numerusform>"
         "<numerusform>%n записи</numerusform><numerusform>%n записей</numerusform>"
         "</translation>",
         ""},
        {"a plural form empty",
         "<source>%n kirjet</source><translation><numerusform>%n запись</numerusform>"
         "<numerusform></numerusform><numerusform>%n записей</numerusform></translation>",
         "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is declared as Russian, which has three plural forms, so the plural cases list
        // three numerusform elements each.
        const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                          "<TS version=\"2.1\" language=\"ru\" sourcelanguage="
                                          "\"et\"><context><name>TfrmValuuta</name><message>") +
                               c.message + "</message></context></TS>";
        const TsFile ts = parseTs(xml);
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        // The checks below read message 0, so they need exactly one message to have been parsed.
        ASSERT_EQ(ts.messages.size(), 1);
        EXPECT_EQ(ts.messages[0].context, "TfrmValuuta");
        const QString reason = unfinishedReason(ts.messages[0]);
        // Every string starts with "", so a prefix test would pass whatever the reason was.
        // Finished cases are therefore compared for equality.
        if (*c.reason)
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reason))) << reason.toStdString();
        else
            EXPECT_EQ(reason, "");
    }
}
