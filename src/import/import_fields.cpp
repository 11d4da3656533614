/*
 * Lists the fields an import can offer for each target and matches CSV headers to them. The lists
 * are built once from the column catalogue, with three more fields for Target::Vara, and kept for
 * the whole run; a ColumnMapping points into them by index. Headers are compared with the captions
 * in Estonian, English and Russian, whatever language the interface speaks. From that come the
 * automatic mapping and the guess of the target. A mapping is turned into text by field name, so
 * that the text does not depend on the indexes.
 */
#include "import_fields.h"

#include "column_catalogue.h"
#include "csv_export.h"
#include "schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace palvik::import {

// The import's own captions and words, in the interface's language.
class ImportFields {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::ImportFields)
};

namespace {

constexpr char kContext[] = "palvik::import::ImportFields";
// Where the stocktaking editor's CSV titles are translated.
constexpr char kStocktakingContext[] = "palvik::registers::csv::CsvExport";

// The program's translation into `code`, as the build and the install put it beside the
// program; loaded once, whatever language the interface speaks. Null when it is not there.
const QTranslator* translation(const char* code) {
    // Built on the first call, so a QCoreApplication must exist by then for applicationDirPath. A
    // language whose file does not load gets no entry and is not tried again.
    static const std::map<QByteArray, std::unique_ptr<QTranslator>> all = [] {
        std::map<QByteArray, std::unique_ptr<QTranslator>> out;
        const QString folder =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
        for (const char* c : {"en", "ru", "et"}) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(QStringLiteral("palvik_") + QLatin1String(c), folder))
                out[c] = std::move(t);
        }
        return out;
    }();
    const auto it = all.find(code);
    return it == all.end() ? nullptr : it->second.get();
}

// Case and blanks do not count when a header is compared with a caption.
QString normalised(const QString& text) {
    // Blanks are removed inside the text too: Vara klassid, VARA KLASSID and varaklassid compare
    // equal. A text of nothing but blanks becomes empty.
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out.toCaseFolded();
}

FieldKind kindOf(registers::ColumnKind kind) {
    switch (kind) {
    case registers::ColumnKind::Flag:
        return FieldKind::Flag;
    case registers::ColumnKind::Date:
        return FieldKind::Date;
    case registers::ColumnKind::Money:
        return FieldKind::Money;
    case registers::ColumnKind::Number:
        return FieldKind::Number;
    case registers::ColumnKind::Memo:
        return FieldKind::Memo;
    case registers::ColumnKind::Computed:
        return FieldKind::Derived;
    case registers::ColumnKind::Text:
        break;
    }
    return FieldKind::Text;
}

// The list's columns that other rows make: shown in the list, never written by an import.
bool derivedColumn(Target target, const QString& name) {
    if (target != Target::Vara)
        return false;
    static const QSet<QString> derived = {
        QStringLiteral("Parameetrid"), QStringLiteral("TarkvaraArv"),
        QStringLiteral("InventuurArv"), QStringLiteral("Kuup_Inventuur")};
    return derived.contains(name);
}

std::vector<Field> build(Target target) {
    std::vector<Field> out;
    // The catalogue is asked by the number of the target, so the values of Target must match the
    // catalogue's numbering. Catalogue fields keep their order and come first; the extra ones
    // follow.
    for (const registers::CatalogueEntry& e : registers::catalogueEntries(int(target))) {
        Field f{QLatin1String(e.field), QString::fromUtf8(e.caption), kindOf(e.kind),
                QLatin1String(e.table), QLatin1String(e.field)};
        if (derivedColumn(target, f.name))
            f.kind = FieldKind::Derived;
        else if (target == Target::Vara && f.name == names::tarkvara)
            f.kind = FieldKind::SoftwareSet;
        out.push_back(f);
    }
    if (target == Target::Vara) {
        out.push_back({names::mahaDok,
                       QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::import::ImportFields",
                                                           "Mahakandmise dokument")),
                       FieldKind::Text, QStringLiteral("PV_Vara"), names::mahaDok, kContext});
        out.push_back({names::alus,
                       QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Alus")),
                       FieldKind::Text, QStringLiteral("PV_Kasutus"), names::alus, kContext});
        // One field stands for every parameter; which one a column holds is kept in the parameter
        // of its ColumnMapping.
        out.push_back(
            {names::parameeter,
             QString::fromUtf8(QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Parameeter")),
             FieldKind::Parameter, QStringLiteral("PV_Vara_Omadus"), QStringLiteral("Vaartus"),
             kContext});
    }
    return out;
}

// Every field's captions, normalised: the Estonian one first, then its translations.
const std::vector<QStringList>& captionKeys(Target target) {
    static const std::map<Target, std::vector<QStringList>> all = [] {
        std::map<Target, std::vector<QStringList>> m;
        for (Target t : targets())
            for (const Field& f : fields(t)) {
                // Added in the order of fields(t), so entry i holds the captions of field i;
                // headerMapping relies on it.
                QStringList keys;
                for (const QString& caption : everyLanguage(f.context, f.caption))
                    keys << normalised(caption);
                m[t].push_back(keys);
            }
        return m;
    }();
    return all.at(target);
}

} // namespace

QStringList everyLanguage(const char* context, const QString& estonian) {
    // The Estonian text is itself the source, so it stands first and needs no lookup. A word
    // spelled the same in another language is listed once, and a missing translation is left out.
    QStringList out{estonian};
    const QByteArray source = estonian.toUtf8();
    for (const char* code : {"en", "ru"}) {
        const QTranslator* language = translation(code);
        const QString translated =
            language ? language->translate(context, source.constData()) : QString();
        if (!translated.isEmpty() && !out.contains(translated))
            out << translated;
    }
    return out;
}

QString countText(const char* context, const char* source, int n) {
    const QString shown = QCoreApplication::translate(context, source, nullptr, n);
    QString plain = QString::fromUtf8(source);
    plain.replace(QStringLiteral("%n"), QString::number(n));
    // Without a translation Qt returns the source with %n filled in, which is what plain holds: %n
    // rida with 3 gives 3 rida on both sides. Equal texts therefore mean that no translation
    // changed it, and the Estonian form is looked up instead.
    return shown != plain ? shown : estonianCount(context, source, n);
}

QString estonianCount(const char* context, const char* source, int n) {
    const QTranslator* estonian = translation("et");
    // The source is Estonian already, but its own translation file can hold forms by number.
    // QTranslator picks the form for n and leaves %n in it, which is filled in below.
    QString form = estonian ? estonian->translate(context, source, nullptr, n) : QString();
    if (form.isEmpty())
        form = QString::fromUtf8(source);
    return form.replace(QStringLiteral("%n"), QString::number(n));
}

QString fieldCaption(const Field& field) {
    return QCoreApplication::translate(field.context, field.caption.toUtf8().constData());
}

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {Target::Vara,     Target::Asukohad,  Target::Klassid,
                                            Target::Tarkvara, Target::Kasutajad, Target::Osakonnad};
    return all;
}

namespace {

const char* targetSource(Target target) {
    switch (target) {
    case Target::Vara:
        break;
    case Target::Asukohad:
        return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Asukohad");
    case Target::Klassid:
        return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Vara klassid");
    case Target::Tarkvara:
        return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Tarkvara");
    case Target::Kasutajad:
        return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Kasutajad");
    case Target::Osakonnad:
        return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Osakonnad");
    }
    return QT_TRANSLATE_NOOP("palvik::import::ImportFields", "Vara");
}

} // namespace

QString targetName(Target target) {
    return ImportFields::tr(targetSource(target));
}

QString estonianTargetName(Target target) {
    return QString::fromUtf8(targetSource(target));
}

const std::vector<Field>& fields(Target target) {
    // Every target's list is built on the first call for any of them. at() throws for a target
    // that targets() does not name, so a new one must be added there. The references handed out
    // stay valid until the program ends.
    static const std::map<Target, std::vector<Field>> all = [] {
        std::map<Target, std::vector<Field>> m;
        for (Target t : targets())
            m[t] = build(t);
        return m;
    }();
    return all.at(target);
}

int fieldIndex(Target target, const QString& name) {
    const std::vector<Field>& all = fields(target);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return int(i);
    return -1;
}

int fieldLength(const Field& field) {
    return field.table.isEmpty() ? 0 : db::textLength(field.table, field.column);
}

QString parameterPrefix() {
    return ImportFields::tr("Parameeter: ");
}

ColumnMapping headerMapping(Target target, const QString& header) {
    const QString key = normalised(header);
    if (key.isEmpty())
        return {};
    const std::vector<Field>& all = fields(target);
    const int parameter = fieldIndex(target, names::parameeter);
    static const QStringList prefixes = [] {
        QStringList out;
        for (const QString& p : everyLanguage(kContext, QStringLiteral("Parameeter: ")))
            out << normalised(p);
        return out;
    }();
    const bool prefixed = std::any_of(prefixes.cbegin(), prefixes.cend(),
                                      [&](const QString& p) { return key.startsWith(p); });
    if (parameter >= 0 && prefixed) {
        // The name is cut from the header as written, not from the key, so its case and inner
        // blanks survive: Parameeter: RAM maht gives RAM maht. With nothing after the colon the
        // header goes on to the caption search.
        const qsizetype colon = header.indexOf(u':');
        const QString name = header.mid(colon + 1).trimmed();
        if (!name.isEmpty())
            return {parameter, name};
    }
    // The Estonian captions first: a translation never takes a column from its own field.
    const std::vector<QStringList>& keys = captionKeys(target);
    for (const bool estonian : {true, false})
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].kind == FieldKind::Parameter)
                continue;
            const QStringList& own = keys[i];
            // The first pass compares the Estonian caption at index 0, the second searches from
            // index 1, the translations. Derived fields are matched as well.
            if (estonian ? own.front() == key : own.indexOf(key, 1) > 0)
                return {int(i), {}};
        }
    return {};
}

Mapping automaticMapping(Target target, const QStringList& header) {
    Mapping m;
    for (const QString& h : header)
        m.push_back(headerMapping(target, h));
    return m;
}

Target guessTarget(const QStringList& header) {
    Target best = Target::Vara;
    int bestScore = -1;
    int bestLeft = 0;
    for (Target t : targets()) {
        int score = 0;
        for (const ColumnMapping& c : automaticMapping(t, header))
            score += c.mapped() ? 1 : 0;
        const int left = int(fields(t).size()) - score;
        // Most mapped columns win; on a tie, the target with fewer fields left unfilled. With 3
        // columns matched in lists of 20 and 5 fields, 17 and 2 are left and the shorter list
        // wins. With no match at all Vara stays.
        if (score > bestScore || (score == bestScore && score > 0 && left < bestLeft)) {
            best = t;
            bestScore = score;
            bestLeft = left;
        }
    }
    return best;
}

std::optional<QString> mappingProblem(Target target, const QStringList& header,
                                      const Mapping& mapping) {
    QHash<QString, int> first; // field (and parameter) -> its first column
    for (size_t c = 0; c < mapping.size(); ++c) {
        const ColumnMapping& m = mapping[c];
        if (!m.mapped() || fields(target)[size_t(m.field)].kind == FieldKind::Derived)
            continue;
        const Field& f = fields(target)[size_t(m.field)];
        // The parameter is part of the key, so columns for different parameters do not clash,
        // while Värv and VÄRV count as the same one.
        const QString key = f.name + u'\n' + normalised(m.parameter);
        const auto known = first.constFind(key);
        if (known == first.cend()) {
            first.insert(key, int(c));
            continue;
        }
        const QString what =
            f.kind == FieldKind::Parameter ? parameterPrefix() + m.parameter : fieldCaption(f);
        const auto column = [&](int i) {
            return ImportFields::tr("%1 („%2“)").arg(i + 1).arg(header.value(i));
        };
        return ImportFields::tr("Väli „%1“ on valitud kahele veerule: %2 ja %3. Jäta üks neist "
                                "välja.")
            .arg(what, column(known.value()), column(int(c)));
    }
    return std::nullopt;
}

QString mappingKey(Target target, const QStringList& header) {
    QStringList parts;
    for (const QString& h : header)
        parts << normalised(h);
    // The joining character keeps the headers ab, c apart from a, bc. Case and blanks do not
    // change the key, but the order of the columns does. The digest is there to shorten the key:
    // 16 hex digits, 64 bits.
    const QByteArray digest =
        QCryptographicHash::hash(parts.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("Veerud%1_%2")
        .arg(int(target))
        .arg(QString::fromLatin1(digest.toHex().left(16)));
}

QString encodeMapping(Target target, const Mapping& mapping) {
    QStringList parts;
    for (const ColumnMapping& m : mapping) {
        QString piece;
        if (m.mapped()) {
            piece = fields(target)[size_t(m.field)].name;
            if (!m.parameter.isEmpty())
                piece += u':' + m.parameter;
        }
        // Encoding hides the comma and colon of a name, so the commas between columns stay the
        // only ones: a parameter RAM, GB becomes %3ARAM%2C%20GB after the field's name. An
        // unmapped column gives an empty piece, which keeps the positions of the others.
        parts << QString::fromLatin1(QUrl::toPercentEncoding(piece));
    }
    return parts.join(u',');
}

Mapping decodeMapping(Target target, const QString& text, int columns) {
    // One entry for each column of the file, unmapped until filled. Pieces beyond the last column
    // are ignored, and columns without a piece stay unmapped.
    Mapping m(static_cast<size_t>(columns));
    const QStringList parts = text.split(u',');
    for (int c = 0; c < columns && c < parts.size(); ++c) {
        const QString piece = QUrl::fromPercentEncoding(parts[c].toLatin1());
        const qsizetype colon = piece.indexOf(u':');
        const int field = fieldIndex(target, colon < 0 ? piece : piece.left(colon));
        if (field < 0)
            continue;
        const bool parameter = fields(target)[size_t(field)].kind == FieldKind::Parameter;
        // A parameter needs its colon and other fields must not have one; a piece that breaks this
        // is dropped. Only the first colon splits, so a parameter's name may hold more.
        if (parameter != (colon >= 0))
            continue;
        m[size_t(c)] = {field, parameter ? piece.mid(colon + 1) : QString()};
    }
    return m;
}

bool isStocktakingHeader(const QStringList& header) {
    const QStringList& titles = registers::csv::stocktakingTitles();
    // With equal lengths, every header known and none repeated, each title is there exactly once.
    // Their order does not matter, and the languages may be mixed.
    if (header.size() != titles.size())
        return false;
    QHash<QString, int> title; // every language's title -> its column
    for (int i = 0; i < titles.size(); ++i)
        for (const QString& t : everyLanguage(kStocktakingContext, titles[i]))
            title.insert(normalised(t), i);
    QSet<int> seen;
    for (const QString& h : header) {
        const auto it = title.constFind(normalised(h));
        if (it == title.cend() || seen.contains(*it))
            return false;
        seen.insert(*it);
    }
    return true;
}

QString fieldLabel(const Field& field) {
    switch (field.kind) {
    case FieldKind::Derived:
        return ImportFields::tr("%1 (tuletatud: loetakse, ei kirjutata)").arg(fieldCaption(field));
    case FieldKind::Parameter:
        // The ellipsis stands for the name, which belongs to the column and not to the field.
        return parameterPrefix() + QStringLiteral("…");
    default:
        return fieldCaption(field);
    }
}

} // namespace palvik::import
