/*
 * Checks the table that settings are read through and the ini store beneath it. The settings tests
 * that need a file build an AppEnvironment over a fresh temporary folder and read through its
 * store, comparing the typed results with the defaults in the table. Where other contents are
 * needed, raw strings are written through the same store first, so the readers meet values that
 * break the rules of their key. The last test leaves the table out and drives IniStore alone,
 * comparing the bytes of the file before and after a refused write.
 */
#include "app_environment.h"
#include "ini_store.h"
#include "settings_keys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace palvik::app;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a comparison means
// something only when the file is known to hold data.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SettingsKeys, AnEmptyFileReadsEveryDefault) {
    QTemporaryDir dir;
    AppEnvironment env(dir.path(), dir.path(), "tester");
    const IniStore& store = env.store();
    for (const settings::Key& k : settings::keys()) {
        // A "#" in a row stands for digits, so a real number must replace it before the lookup.
        // Section and name get different digits, 7 and 3.
        const QString section = QString(k.section).replace(u'#', u'7');
        const QString name = QString(k.name).replace(u'#', u'3');
        if (k.type == settings::Type::Integer)
            EXPECT_EQ(settings::integer(store, section, name), k.defaultInteger())
                << section.toStdString() << "/" << name.toStdString();
        else
            EXPECT_EQ(settings::text(store, section, name), k.defaultValue)
                << section.toStdString() << "/" << name.toStdString();
    }
    EXPECT_EQ(env.KuupNr(), 1);
    EXPECT_EQ(env.nimekirjapikkus(), 101);
    EXPECT_EQ(env.nimekirjapikkus2(), 14);
    EXPECT_EQ(env.nimekirjapikkus3(), 2);
    EXPECT_EQ(settings::text(store, u"Yldine", u"Valuuta"), "EEK");
    EXPECT_EQ(settings::text(store, u"Aruanne", u"Font"), "Arial");
    EXPECT_EQ(settings::integer(store, u"Statistika", u"gr2"), 2);
    // Neither building the environment nor reading defaults may create the settings file.
    EXPECT_FALSE(QFile::exists(env.SeadedNimi()));
}

TEST(SettingsKeys, ValuesOutsideTheirRangeOrNotNumbersReadAsTheDefault) {
    QTemporaryDir dir;
    AppEnvironment env(dir.path(), dir.path(), "tester");
    const IniStore& store = env.store();
    const struct {
        const char* key;
        const char* stored;
        // What the typed reader must return for the stored text. Several rows sit on both sides of
        // a limit: "KommPikk" keeps 13, but 14 falls back to 2.
        int read;
    } cases[] = {
        {"KuupFormat", "abc", 1}, {"KuupFormat", "4", 1}, {"KuupFormat", "3", 3},
        {"Listid", "9", 2},       {"Listid", "0", 2},     {"Listid", "5", 5},
        {"Valik", "23", 4},       {"Valik", "22", 22},    {"KommPikk", "14", 2},
        {"KommPikk", "13", 13},   {"Riistvara", "5", 1},  {"ScanUse", "2", 0},
    };
    for (const auto& c : cases) {
        // Each row overwrites what an earlier one stored under its key. A failed write would leave
        // that older value to be read, hence the ASSERT.
        ASSERT_TRUE(
            store.IniSetStringValue("Yldine", QLatin1String(c.key), QLatin1String(c.stored)));
        EXPECT_EQ(settings::integer(store, u"Yldine", QString::fromLatin1(c.key)), c.read)
            << c.key << "=" << c.stored;
    }
    // "Listid" 9 gives editor grids of 101 rows; an empty text reads as its default.
    store.IniSetStringValue("Yldine", "Listid", "9");
    store.IniSetStringValue("Yldine", "Valuuta", "");
    // A second environment starts from the file as it now stands, so its 101 comes from the
    // rejected 9 and not from the empty folder the first one saw.
    AppEnvironment again(dir.path(), dir.path(), "tester");
    EXPECT_EQ(again.nimekirjapikkus(), 101);
    EXPECT_EQ(settings::text(store, u"Yldine", u"Valuuta"), "EEK");
}

TEST(SettingsKeys, PatternsCoverNumberedKeysAndExactRowsComeFirst) {
    EXPECT_EQ(settings::key(u"Nimekiri10", u"l12").defaultInteger(), 100);
    EXPECT_EQ(settings::key(u"Nimekiri10_6", u"l2").defaultInteger(), 200);
    EXPECT_EQ(settings::key(u"Nimekiri14", u"v3").defaultValue, "1");
    EXPECT_EQ(settings::key(u"Nimekiri22", u"r2_2").defaultInteger(), 1);
    EXPECT_EQ(settings::key(u"KasutajaOtsing", u"l1").defaultInteger(), 200);
    // An unknown key gives null from find but an exception from key, so find suits names that may
    // be missing and key those that must exist.
    EXPECT_EQ(settings::find(u"Nimekiri", u"l1"), nullptr); // "#" is at least one digit
    EXPECT_EQ(settings::find(u"Nimekiri10", u"lx"), nullptr);
    EXPECT_EQ(settings::find(u"Yldine", u"Puudub"), nullptr);
    EXPECT_THROW(settings::key(u"Yldine", u"Puudub"), std::logic_error);
    // The scanner rows are the conversion's own keys, each with its control.
    int scanner = 0;
    for (const settings::Key& k : settings::keys())
        if (k.name.startsWith(u"Scan") && k.section == u"Yldine") {
            ++scanner;
            EXPECT_FALSE(k.control.isEmpty()) << k.name.toStdString();
        }
    EXPECT_EQ(scanner, 19);
    // The update server is the maker's site without its path.
    EXPECT_FALSE(settings::key(u"Other", u"Uuendused").defaultValue.endsWith(u'/'));
    EXPECT_TRUE(QStringLiteral(PALVIK_MAKER_URL)
                    .startsWith(settings::key(u"Other", u"Uuendused").defaultValue));
}

TEST(IniStore, SeveralValuesInOneWriteAllOrNothing) {
    QTemporaryDir dir;
    IniStore ini(dir.filePath("Seaded-mari.ini"));
    ASSERT_TRUE(ini.IniSetStringValue("Yldine", "Valuuta", "EUR"));
    ASSERT_TRUE(ini.IniSetStringValue("Yldine", "Vana", "x"));
    QString error;
    // One call replaces a value, adds one in a new section and removes a third. The comma and the
    // "Õ" must survive the round trip.
    EXPECT_TRUE(ini.setValues({{"Yldine", "Valuuta", "USD"},
                               {"Aruanne", "Font", "Õun, Pirn"},
                               {"Yldine", "Vana", QString()}}, // null: removed
                              &error));
    EXPECT_EQ(ini.IniGetStringValue("Yldine", "Valuuta", ""), "USD");
    EXPECT_EQ(ini.IniGetStringValue("Aruanne", "Font", ""), "Õun, Pirn");
    EXPECT_EQ(ini.IniGetStringValue("Yldine", "Vana", "puudub"), "puudub");

    // One bad value spoils the write: nothing changes.
    const QByteArray before = contents(ini.path());
    // The valid GBP entry comes first, so unchanged bytes show that it was not written before the
    // line break in the second entry was refused.
    EXPECT_FALSE(ini.setValues({{"Yldine", "Valuuta", "GBP"}, {"Yldine", "Rida", "a\nb"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(ini.path()), before);

    // A file that cannot be replaced says why.
    IniStore blocked(dir.filePath("kaust.ini"));
    QDir().mkpath(blocked.path());
    // The text of the refused write above is still in here and would satisfy the check below.
    error.clear();
    EXPECT_FALSE(blocked.setValues({{"Yldine", "Valuuta", "GBP"}}, &error));
    EXPECT_FALSE(error.isEmpty());
}
