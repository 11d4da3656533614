#include "import_fields.h"

#include "column_catalogue.h"
#include "csv_export.h"
#include "schema.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <map>

namespace palvik::import {
namespace {

// Case and blanks do not count when a header is compared with a caption.
QString normalised(const QString& text) {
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
        out.push_back({names::mahaDok, QStringLiteral("Mahakandmise dokument"), FieldKind::Text,
                       QStringLiteral("PV_Vara"), names::mahaDok});
        out.push_back({names::alus, QStringLiteral("Alus"), FieldKind::Text,
                       QStringLiteral("PV_Kasutus"), names::alus});
        out.push_back({names::parameeter, QStringLiteral("Parameeter"), FieldKind::Parameter,
                       QStringLiteral("PV_Vara_Omadus"), QStringLiteral("Vaartus")});
    }
    return out;
}

} // namespace

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {Target::Vara,     Target::Asukohad,  Target::Klassid,
                                            Target::Tarkvara, Target::Kasutajad, Target::Osakonnad};
    return all;
}

QString targetName(Target target) {
    switch (target) {
    case Target::Vara:
        return QStringLiteral("Vara");
    case Target::Asukohad:
        return QStringLiteral("Asukohad");
    case Target::Klassid:
        return QStringLiteral("Vara klassid");
    case Target::Tarkvara:
        return QStringLiteral("Tarkvara");
    case Target::Kasutajad:
        return QStringLiteral("Kasutajad");
    case Target::Osakonnad:
        return QStringLiteral("Osakonnad");
    }
    return {};
}

const std::vector<Field>& fields(Target target) {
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
    return QStringLiteral("Parameeter: ");
}

ColumnMapping headerMapping(Target target, const QString& header) {
    const QString key = normalised(header);
    if (key.isEmpty())
        return {};
    const std::vector<Field>& all = fields(target);
    const QString prefix = normalised(parameterPrefix());
    const int parameter = fieldIndex(target, names::parameeter);
    if (parameter >= 0 && key.startsWith(prefix)) {
        const qsizetype colon = header.indexOf(u':');
        const QString name = header.mid(colon + 1).trimmed();
        if (!name.isEmpty())
            return {parameter, name};
    }
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].kind != FieldKind::Parameter && normalised(all[i].caption) == key)
            return {int(i), {}};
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
        const QString key = f.name + u'\n' + normalised(m.parameter);
        const auto known = first.constFind(key);
        if (known == first.cend()) {
            first.insert(key, int(c));
            continue;
        }
        const QString what =
            f.kind == FieldKind::Parameter ? parameterPrefix() + m.parameter : f.caption;
        const auto column = [&](int i) {
            return QStringLiteral("%1 („%2“)").arg(i + 1).arg(header.value(i));
        };
        return QStringLiteral("Väli „%1“ on valitud kahele veerule: %2 ja %3. Jäta üks neist "
                              "välja.")
            .arg(what, column(known.value()), column(int(c)));
    }
    return std::nullopt;
}

QString mappingKey(Target target, const QStringList& header) {
    QStringList parts;
    for (const QString& h : header)
        parts << normalised(h);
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
        parts << QString::fromLatin1(QUrl::toPercentEncoding(piece));
    }
    return parts.join(u',');
}

Mapping decodeMapping(Target target, const QString& text, int columns) {
    Mapping m(static_cast<size_t>(columns));
    const QStringList parts = text.split(u',');
    for (int c = 0; c < columns && c < parts.size(); ++c) {
        const QString piece = QUrl::fromPercentEncoding(parts[c].toLatin1());
        const qsizetype colon = piece.indexOf(u':');
        const int field = fieldIndex(target, colon < 0 ? piece : piece.left(colon));
        if (field < 0)
            continue;
        const bool parameter = fields(target)[size_t(field)].kind == FieldKind::Parameter;
        if (parameter != (colon >= 0))
            continue;
        m[size_t(c)] = {field, parameter ? piece.mid(colon + 1) : QString()};
    }
    return m;
}

bool isStocktakingHeader(const QStringList& header) {
    const QStringList& titles = registers::csv::stocktakingTitles();
    if (header.size() != titles.size())
        return false;
    QSet<QString> expected;
    for (const QString& t : titles)
        expected.insert(normalised(t));
    for (const QString& h : header)
        if (!expected.remove(normalised(h)))
            return false;
    return true;
}

QString fieldLabel(const Field& field) {
    switch (field.kind) {
    case FieldKind::Derived:
        return field.caption + QStringLiteral(" (tuletatud: loetakse, ei kirjutata)");
    case FieldKind::Parameter:
        return parameterPrefix() + QStringLiteral("…");
    default:
        return field.caption;
    }
}

} // namespace palvik::import
