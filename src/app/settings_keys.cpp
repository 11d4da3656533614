#include "settings_keys.h"

#include "scanner_conversion.h"

#include <QUrl>

#include <stdexcept>

namespace palvik::app::settings {
namespace {

Key text(const char* section, const char* name, const QString& fallback = QString(),
         const char* control = nullptr, int maxLength = 0) {
    Key k;
    k.section = QLatin1String(section);
    k.name = QLatin1String(name);
    k.type = Type::Text;
    k.defaultValue = fallback;
    k.control = QLatin1String(control);
    k.maxLength = maxLength;
    return k;
}

Key integer(const char* section, const char* name, int fallback, int min = 1, int max = 0,
            const char* control = nullptr) {
    Key k;
    k.section = QLatin1String(section);
    k.name = QLatin1String(name);
    k.type = Type::Integer;
    k.defaultValue = QString::number(fallback);
    k.min = min;
    k.max = max;
    k.control = QLatin1String(control);
    return k;
}

// A flag: 1 on, 0 off.
Key flag(const char* section, const char* name, int fallback, const char* control = nullptr) {
    return integer(section, name, fallback, 0, 1, control);
}

// The update server is the maker's site without its path.
QString makerServer() {
    const QUrl site(QStringLiteral(PALVIK_MAKER_URL));
    return site.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::StripTrailingSlash);
}

void general(std::vector<Key>& t) {
    t.push_back(text("Andmebaas", "Nimi"));
    t.push_back(text("Andmebaas", "Ettevote"));
    t.push_back(integer("Yldine", "KuupFormat", 1, 1, 3, "comboKuup"));
    t.push_back(integer("Yldine", "Listid", 2, 1, 5, "ComboBox1"));
    t.push_back(integer("Yldine", "Valik", 4, 1, 22, "ComboBox2"));
    t.push_back(integer("Yldine", "KommPikk", 2, 1, 13, "ComboBox3"));
    t.push_back(flag("Yldine", "Riistvara", 1, "checkRiistvara"));
    t.push_back(text("Yldine", "Valuuta", QStringLiteral("EEK"), "txtValuuta", 10));
    // The interface language: 1 eesti, 2 English, 3 русский, 4 the desktop's (interface_language).
    t.push_back(integer("Yldine", "Keel", 1, 1, 4, "comboKeel"));
    t.push_back(text("Yldine", "Failid", QString(), "txtFailid"));
    t.push_back(text("Yldine", "Google", QString(), "txtGoogle"));
    for (const char* tool : {"IPPing", "IPAva", "NimiPing", "NimiAva"}) {
        for (const char* part : {"Rak", "Par"}) {
            const QByteArray name = QByteArray(tool) + part;
            t.push_back(text("Yldine", name.constData(), QString(), ("txt" + name).constData()));
        }
    }
    t.push_back(text("Yldine", "CSV"));
    // The scanner sets: one list of their keys, shared with the conversion.
    for (const QString& name : editors::scannerKeys()) {
        if (name == u"ScanUse") {
            t.push_back(flag("Yldine", "ScanUse", 0, "CheckBox3"));
        } else if (name.startsWith(u"ScanCaps")) {
            const QByteArray n = name.toLatin1();
            t.push_back(
                flag("Yldine", n.constData(), 0, name.endsWith(u'A') ? "CheckBox1" : "CheckBox2"));
        } else {
            const QByteArray n = name.toLatin1();
            t.push_back(text("Yldine", n.constData(), QString(), ("txt" + n).constData(), 10));
        }
    }
}

void reports(std::vector<Key>& t) {
    t.push_back(text("Aruanne", "Font", QStringLiteral("Arial"), "comboFont"));
    t.push_back(integer("Aruanne", "FontSuurus", 12, 9, 20, "comboSuurus"));
    t.push_back(text("Aruanne", "Koostaja"));
    for (int i = 1; i <= 9; ++i) {
        t.push_back(flag("Aruanne", QByteArray("C" + QByteArray::number(i)).constData(), 1));
        t.push_back(flag("Aruanne", QByteArray("CB" + QByteArray::number(i)).constData(), 1));
    }
    for (const char* name : {"C21", "C31", "C41", "C51"})
        t.push_back(flag("Aruanne", name, 0));
    t.push_back(flag("Aruanne", "C91", 1));
    for (const char* name : {"ParTing", "ParRaam", "ParNum", "ParLk", "ParKuup"})
        t.push_back(flag("Aruanne", name, 1));
    // Default: the register caption of the tag, which only the reader knows.
    t.push_back(text("Aruanne", "Nimi#"));
    // The print setup of the report viewer; margins in millimetres, empty = the viewer's own.
    t.push_back(text("Aruanne", "Paber", QStringLiteral("A4")));
    t.push_back(flag("Aruanne", "Suund", 0));
    for (const char* side : {"margin_top", "margin_bottom", "margin_left", "margin_right"})
        t.push_back(text("Aruanne", side));
}

// The change log's list: newest first (by day, then time of day), its text wide.
void changeLog(std::vector<Key>& t) {
    t.push_back(integer("Nimekiri24", "r1_1", 1, 0, -1));
    t.push_back(integer("Nimekiri24", "r1_2", 0, 0, 1));
    t.push_back(integer("Nimekiri24", "r2_1", 2, 0, -1));
    t.push_back(integer("Nimekiri24", "r2_2", 0, 0, 1));
    t.push_back(integer("Nimekiri24", "l8", 600));
}

// Column layouts of lists and grids: visibility, widths, order and sort keys.
void lists(std::vector<Key>& t) {
    t.push_back(integer("Nimekiri10", "Scan1", 0));
    t.push_back(integer("Nimekiri10", "Scan2", 0));
    for (const char* grid : {"Nimekiri10_2", "Nimekiri10_4", "Nimekiri10_5", "Nimekiri10_9",
                             "Nimekiri16_1", "Nimekiri22_1", "Nimekiri94"})
        t.push_back(integer(grid, "l#", 100));
    t.push_back(integer("Nimekiri10_6", "l#", 200));
    t.push_back(text("Nimekiri10_9", "j#"));
    t.push_back(integer("Nimekiri14_1", "l1", 200));
    t.push_back(text("Nimekiri23_1", "j#"));
    t.push_back(text("Nimekiri#", "v#", QStringLiteral("1")));
    t.push_back(integer("Nimekiri#", "l#", 100));
    t.push_back(integer("Nimekiri#", "j#", 0));
    for (const char* k : {"r1_1", "r2_1", "r3_1"})
        t.push_back(integer("Nimekiri#", k, 0));
    for (const char* k : {"r1_2", "r2_2", "r3_2"})
        t.push_back(integer("Nimekiri#", k, 1));
}

void others(std::vector<Key>& t) {
    const int groups[] = {0, 2, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        t.push_back(integer("Statistika", QByteArray("gr" + QByteArray::number(i + 1)).constData(),
                            groups[i]));
    t.push_back(text("KasutajaOtsing", "Kasutaja"));
    t.push_back(text("KasutajaOtsing", "Asukoht"));
    t.push_back(integer("KasutajaOtsing", "l#", 200));
    for (const char* k : {"X", "Y", "X2", "Y2"})
        t.push_back(integer("Scan", k, 0));
    t.push_back(flag("Scan", "InvNr", 1));
    t.push_back(flag("Scan", "SeeriaNr", 0));
    t.push_back(flag("Scan", "Tyhj", 1));
    t.push_back(flag("Inventuur", "InvNr", 1));
    t.push_back(flag("Inventuur", "SeeriaNr", 0));
    for (const char* k : {"Olemas", "Viga", "Fail"})
        t.push_back(flag("Inventuur", k, 1));
    // The maker's site (help and support pages) and the server the update check asks.
    t.push_back(text("Other", "Koduleht", QStringLiteral(PALVIK_MAKER_URL)));
    t.push_back(text("Other", "Uuendused", makerServer()));
}

// '#' matches one or more digits.
bool matches(QStringView pattern, QStringView text) {
    qsizetype t = 0;
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == u'#') {
            const qsizetype start = t;
            while (t < text.size() && text[t].isDigit())
                ++t;
            if (t == start)
                return false;
        } else {
            if (t >= text.size() || pattern[p].toCaseFolded() != text[t].toCaseFolded())
                return false;
            ++t;
        }
    }
    return t == text.size();
}

} // namespace

int Key::valid(int value) const {
    return hasRange() && (value < min || value > max) ? defaultInteger() : value;
}

const std::vector<Key>& keys() {
    // A section added by other work joins here with a function of its own.
    static const std::vector<Key> table = [] {
        std::vector<Key> t;
        general(t);
        reports(t);
        changeLog(t); // before the patterns of every list that cover it too
        lists(t);
        others(t);
        return t;
    }();
    return table;
}

const Key* find(QStringView section, QStringView name) {
    // Exact rows come before the patterns that would also cover them ("Nimekiri10_9"/"l#").
    for (const Key& k : keys())
        if (matches(k.section, section) && matches(k.name, name))
            return &k;
    return nullptr;
}

const Key& key(QStringView section, QStringView name) {
    if (const Key* k = find(section, name))
        return *k;
    throw std::logic_error("settings key not in the table: " + section.toString().toStdString() +
                           "/" + name.toString().toStdString());
}

int integer(const IniStore& store, QStringView section, QStringView name) {
    const Key& k = key(section, name);
    const int fallback = k.defaultInteger();
    return k.valid(store.IniGetIntegerValue(section.toString(), name.toString(), fallback));
}

QString text(const IniStore& store, QStringView section, QStringView name) {
    const Key& k = key(section, name);
    return store.IniGetStringValue(section.toString(), name.toString(), k.defaultValue);
}

QString updateServer(const IniStore& store) {
    QString server = text(store, u"Other", u"Uuendused").trimmed();
    while (server.endsWith(u'/'))
        server.chop(1);
    return server;
}

} // namespace palvik::app::settings
