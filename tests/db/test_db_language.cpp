// The engine layer's messages in English and Russian: made in the interface's language when they
// are thrown or returned, with their values in place.
#include "database.h"
#include "installed_language.h"
#include "maintenance.h"
#include "register_copy.h"
#include "schema.h"
#include "structure_upgrade.h"
#include "test_engine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace palvik;

namespace {

QString thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::DbError& e) {
        return e.message();
    } catch (const db::FileError& e) {
        return e.message();
    }
    return QStringLiteral("(nothing thrown)");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DbLanguage : public ::testing::TestWithParam<const char*> {
protected:
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    db::CreateOutcome create(const QString& programDir, const QString& target) const {
        return db::createFromTemplates(
            programDir, target, QStringLiteral("Firma OÜ"),
            [](const QString& from, const QString& to) { return QFile::copy(from, to); });
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_P(DbLanguage, TheEnginesMessagesComeInTheLanguageWithTheirValues) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    const QString reg = file("firma.kvx");
    db::createRegister(reg, QStringLiteral("Firma OÜ"));
    const QString other = file("muu.kvx");
    writeBytes(other, "muu");
    const QString fresh = file("uus.kvx");
    const QString absent = file("puudub/vana.kvx");
    const QString noTemplates = file("tyhi");
    ASSERT_TRUE(QDir().mkpath(noTemplates));
    db::Database readOnly;
    ASSERT_TRUE(readOnly.open(reg, db::Database::OpenMode::ReadOnly));

    const struct {
        QString shown;
        QString expected;
    } cases[] = {
        {db::checkNewRegister(QString(), "a", "Firma OÜ").message, tr("Vali kataloog!")},
        {db::checkNewRegister(m_dir.path(), "a", "Abc").message,
         tr("Ettevõtte nimi on liiga lühike!")},
        {db::checkNewRegister(m_dir.path(), "muu.kvx", "Firma OÜ").message,
         tr("Fail juba eksisteerib!\nVali failile teine nimi.")},
        {db::checkNewRegister(m_dir.path(), "a;b", "Firma OÜ").message,
         tr("Faili nimi pole korrektne!")},
        {create(m_dir.path(), other).message, tr("Fail %1 juba eksisteerib!").arg(other)},
        {create(noTemplates, fresh).message, tr("Ei leia programmifaile Uus??.set!")},
        {thrown([&] { db::createRegister(other, "Firma OÜ"); }),
         tr("Fail on juba olemas: %1").arg(other)},
        {thrown([&] { db::createRegister(fresh, QString(151, u'x')); }),
         tr("Asutuse nimi on liiga pikk (lubatud on %1 märki).").arg(150)},
        {thrown([&] { db::copyRegister(reg, reg, false); }),
         tr("Allikas ja sihtkoht on sama fail.")},
        {thrown([&] { db::copyRegister(reg, other, false); }),
         tr("Fail on juba olemas: %1").arg(other)},
        {thrown([&] { db::copyRegister(absent, fresh, false); }).section(u'\n', 0, 0),
         tr("Andmebaasi ei saa avada: %1\n%2").arg(absent, QString()).section(u'\n', 0, 0)},
        {thrown([&] { db::restoreServerRegister(reg, other); }),
         tr("Varukoopia taastatakse failist serveri andmebaasi.")},
        {thrown([&] { readOnly.execute("DELETE FROM PV_Log"); }),
         tr("Andmebaas on avatud ainult lugemiseks: muudatusi salvestada ei saa.")},
        {db::BusyCancelled().message(),
         tr("Andmebaas on hõivatud: seda kasutab praegu teine programm.")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown.toStdString(), c.expected.toStdString());
        EXPECT_FALSE(c.shown.contains(QStringLiteral("%1")));
    }
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_P(DbLanguage, NoUsableTemplateIsToldByItsFlagInEveryLanguage) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    const QString programDir = file("programm");
    ASSERT_TRUE(QDir().mkpath(programDir));
    for (int n : {3, 4})
        writeBytes(db::templatePath(programDir, n), QByteArray(4096, 'x'));
    const db::CreateOutcome outcome = create(programDir, file("uus.kvx"));
    EXPECT_FALSE(outcome.created);
    EXPECT_TRUE(outcome.noUsableTemplate);
    EXPECT_EQ(outcome.message, tr("Andmebaasi loomine ebaõnnestus!"));
    // A refusal that another try can mend is not such a failure.
    EXPECT_FALSE(create(file("tyhi"), file("teine.kvx")).noUsableTemplate);
}

TEST_P(DbLanguage, AnUpgradeRefusesInTheLanguageAndLogsInEstonian) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    const QString old = file("vana.kvx");
    db::createRegister(old, QStringLiteral("Vana OÜ"));
    test::stripToVersion1(old);
    {
        db::Database d;
        ASSERT_TRUE(d.open(old, db::Database::OpenMode::ReadWrite));
        EXPECT_EQ(db::upgradeStructure(d), 1);
        // The log is the register's: Estonian whatever the interface speaks.
        EXPECT_TRUE(d.value("SELECT Tegevus FROM PV_Log ORDER BY ID DESC")
                        .toString()
                        .startsWith(QStringLiteral("Andmebaasi struktuur uuendati: versioon 1 → 2 "
                                                   "(muudatuste logi kasutaja")));
        db::setStructureMarker(d, db::kStructureVersion + 1);
        EXPECT_EQ(thrown([&] { db::upgradeStructure(d); }).toStdString(),
                  tr("Andmebaas on loodud programmi uuema versiooniga!").toStdString());
    }
    EXPECT_EQ(db::restoreLogText(old),
              QStringLiteral("Andmebaas taastati varukoopiast '%1'").arg(old));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, DbLanguage, ::testing::Values("en", "ru"));
