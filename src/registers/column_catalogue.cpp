#include "column_catalogue.h"

#include "encodings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace palvik::registers {
namespace {

using K = ColumnKind;

// The captions are marked in their translation context and translated where shown.
struct Lists {
    Q_DECLARE_TR_FUNCTIONS(palvik::registers::ColumnCatalogue)

public:
    static constexpr CatalogueEntry kVara[] = {
        {QT_TR_NOOP("Klass"), "PV_Klass", "Nimetus", "PV_Vara.KlassID=PV_Klass.ID", K::Text},
        {QT_TR_NOOP("Tootja"), "PV_Vara", "Tootja", "", K::Text},
        {QT_TR_NOOP("Mudel"), "PV_Vara", "Mudel", "", K::Text},
        {QT_TR_NOOP("Inventari number"), "PV_Vara", "Invent_nr", "", K::Text},
        {QT_TR_NOOP("Seerianumber"), "PV_Vara", "Seeria_nr", "", K::Text},
        {QT_TR_NOOP("Parameetrid"), "PV_Vara", "Parameetrid", "", K::Text},
        {QT_TR_NOOP("Tarkvara"), "PV_TarkvaraKomplekt", "Pr",
         "PV_Vara.TarkvaraKomplektID=PV_TarkvaraKomplekt.ID", K::Memo},
        {QT_TR_NOOP("Tarkvara arv"), "PV_Vara", "TarkvaraArv", "", K::Number},
        {QT_TR_NOOP("Asukoht"), "PV_Asukoht", "Asukoht", "PV_Vara.AsukohtID=PV_Asukoht.ID",
         K::Text},
        {QT_TR_NOOP("Kasutaja"), "PV_Kasutaja", "Kasutaja_Nimi",
         "PV_Vara.KasutajaID=PV_Kasutaja.ID", K::Text},
        {QT_TR_NOOP("Osakond"), "PV_Osakond", "Osakonna_nimi",
         "PV_Kasutaja.OsakondID=PV_Osakond.ID", K::Text},
        {QT_TR_NOOP("Ostudokument"), "PV_Vara", "Ostudokument", "", K::Text},
        {QT_TR_NOOP("Müüja"), "PV_Vara", "Muuja", "", K::Text},
        {QT_TR_NOOP("Soetusmaksumus"), "PV_Vara", "Raha_soetus", "", K::Money},
        {QT_TR_NOOP("Valuuta"), "PV_Vara", "Valuuta", "", K::Text},
        {QT_TR_NOOP("Ostukuupäev"), "PV_Vara", "Kuup_ost", "", K::Date},
        {QT_TR_NOOP("Garantiiaeg"), "PV_Vara", "Kuup_garantii", "", K::Date},
        {QT_TR_NOOP("IP"), "PV_Vara", "IP", "", K::Text},
        {QT_TR_NOOP("Nimi võrgus"), "PV_Vara", "Nimi", "", K::Text},
        {QT_TR_NOOP("Maha kantud"), "PV_Vara", "Maha", "", K::Flag},
        {QT_TR_NOOP("Mahakandmise kuupäev"), "PV_Vara", "Kuup_maha", "", K::Date},
        {QT_TR_NOOP("Mahakandmise põhjus"), "PV_Vara", "Maha_pohjus", "", K::Text},
        {QT_TR_NOOP("Utiliseeritud"), "PV_Vara", "Havit", "", K::Flag},
        {QT_TR_NOOP("Utiliseerimise kuupäev"), "PV_Vara", "Kuup_havit", "", K::Date},
        {QT_TR_NOOP("Utiliseerimise dokument"), "PV_Vara", "Havit_dok", "", K::Text},
        {QT_TR_NOOP("Märkmed"), "PV_Vara", "Kommentaar", "", K::Memo},
        {QT_TR_NOOP("Inventuure"), "PV_Vara", "InventuurArv", "", K::Number},
        {QT_TR_NOOP("Viimane inventuur"), "PV_Vara", "Kuup_Inventuur", "", K::Date},
    };

    static constexpr CatalogueEntry kAsukoht[] = {
        {QT_TR_NOOP("Asukoht"), "PV_Asukoht", "Asukoht", "", K::Text},
        {QT_TR_NOOP("Aktiivne"), "PV_Asukoht", "Aktiivne", "", K::Flag},
    };

    static constexpr CatalogueEntry kKlass[] = {
        {QT_TR_NOOP("Nimetus"), "PV_Klass", "Nimetus", "", K::Text},
        {QT_TR_NOOP("Tarkvara arvestus"), "PV_Klass", "Tarkvara", "", K::Flag},
        {QT_TR_NOOP("Aktiivne"), "PV_Klass", "Aktiivne", "", K::Flag},
        {QT_TR_NOOP("Omadusi"), "PV_Klass", "Omadusi", "", K::Computed},
    };

    static constexpr CatalogueEntry kTarkvara[] = {
        {QT_TR_NOOP("Nimi"), "PV_Tarkvara", "Nimi", "", K::Text},
        {QT_TR_NOOP("Litsentse"), "PV_Tarkvara", "Litsentse", "", K::Number},
        {QT_TR_NOOP("Kommentaar"), "PV_Tarkvara", "Kommentaar", "", K::Memo},
        {QT_TR_NOOP("Aktiivne"), "PV_Tarkvara", "Aktiivne", "", K::Flag},
        {QT_TR_NOOP("Kasut, mitte OEM"), "PV_Tarkvara", "Expr1", "", K::Computed},
        {QT_TR_NOOP("Kasut, OEM"), "PV_Tarkvara", "Expr2", "", K::Computed},
        {QT_TR_NOOP("Kasut, kokku"), "PV_Tarkvara", "Expr3", "", K::Computed},
        {QT_TR_NOOP("M-OEM lit. jääk"), "PV_Tarkvara", "Expr4", "", K::Computed},
    };

    static constexpr CatalogueEntry kKasutaja[] = {
        {QT_TR_NOOP("Kasutaja"), "PV_Kasutaja", "Kasutaja_Nimi", "", K::Text},
        {QT_TR_NOOP("Isikukood"), "PV_Kasutaja", "Isikukood", "", K::Text},
        {QT_TR_NOOP("Osakond"), "PV_Osakond", "Osakonna_nimi",
         "PV_Kasutaja.OsakondID=PV_Osakond.ID", K::Text},
        {QT_TR_NOOP("Amet"), "PV_Kasutaja", "Amet", "", K::Text},
        {QT_TR_NOOP("Aktiivne"), "PV_Kasutaja", "Aktiivne", "", K::Flag},
    };

    static constexpr CatalogueEntry kOsakond[] = {
        {QT_TR_NOOP("Nimi"), "PV_Osakond", "Osakonna_nimi", "", K::Text},
    };

    static constexpr CatalogueEntry kInventuur[] = {
        {QT_TR_NOOP("Nimetus"), "PV_Inventuur", "InvNimi", "", K::Text},
        {QT_TR_NOOP("Alguskuupäev"), "PV_Inventuur", "KuupAlgus", "", K::Date},
        {QT_TR_NOOP("Lõppkuupäev"), "PV_Inventuur", "KuupLopp", "", K::Date},
        {QT_TR_NOOP("Teostaja"), "PV_Inventuur", "Teostaja", "", K::Text},
        {QT_TR_NOOP("Kommentaar"), "PV_Inventuur", "Markmed", "", K::Memo},
        {QT_TR_NOOP("Olemas"), "PV_Inventuur", "ExprInv1", "", K::Computed},
        {QT_TR_NOOP("Puudu"), "PV_Inventuur", "ExprInv2", "", K::Computed},
        {QT_TR_NOOP("Kokku"), "PV_Inventuur", "ExprInv3", "", K::Computed},
    };

    static constexpr CatalogueEntry kLogi[] = {
        {QT_TR_NOOP("Kuupäev"), "PV_Log", "Kuup", "", K::Date},
        {QT_TR_NOOP("Kell"), "PV_Log", "Kell", "", K::Text},
        {QT_TR_NOOP("Kasutaja"), "PV_Log", "Kasutaja", "", K::Text},
        {QT_TR_NOOP("Roll"), "PV_Log", "Roll", "", K::Text},
        {QT_TR_NOOP("Arvuti"), "PV_Log", "Arvuti", "", K::Text},
        {QT_TR_NOOP("Kirje liik"), "PV_Log", "Liik", "", K::Text},
        {QT_TR_NOOP("Kirje ID"), "PV_Log", "KirjeID", "", K::Number},
        {QT_TR_NOOP("Tegevus"), "PV_Log", "Tegevus", "", K::Memo},
    };
};

struct RegisterDef {
    int tag;
    const char* word;
    std::span<const CatalogueEntry> entries;
};

constexpr std::array<RegisterDef, 8> kRegisters = {{
    {kTagVara, "Vara", Lists::kVara},
    {kTagAsukoht, "Asukoht", Lists::kAsukoht},
    {kTagKlass, "Klass", Lists::kKlass},
    {kTagTarkvara, "Tarkvara", Lists::kTarkvara},
    {kTagKasutaja, "Kasutaja", Lists::kKasutaja},
    {kTagOsakond, "Osakond", Lists::kOsakond},
    {kTagInventuur, "Inventuur", Lists::kInventuur},
    {kTagLogi, "Log", Lists::kLogi},
}};

const RegisterDef* findRegister(int tag) {
    const auto it = std::find_if(kRegisters.begin(), kRegisters.end(),
                                 [tag](const RegisterDef& r) { return r.tag == tag; });
    return it == kRegisters.end() ? nullptr : &*it;
}

const QString kClassFrom = QStringLiteral(
    " PV_Klass LEFT JOIN PV_Klass_Omadus ON PV_Klass.ID = PV_Klass_Omadus.KlassID GROUP BY "
    "PV_Klass.ID, PV_Klass.Nimetus, PV_Klass.Tarkvara, PV_Klass.Aktiivne");

// Installations of the current software title on assets not written off, narrowed by `tail`.
QString installCount(const QString& tail) {
    return QStringLiteral("(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN "
                          "PV_Vara_Tarkvara ON PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE "
                          "PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID AND ") +
           tail + u')';
}

// Stocktaking rows of the current stocktaking with the given Olemas flag; 0 when there are none.
QString stocktakingCount(int olemas) {
    const QString sub =
        QStringLiteral("(SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi WHERE "
                       "PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID GROUP BY "
                       "PV_Inventuur_Abi.Olemas HAVING PV_Inventuur_Abi.Olemas=%1)")
            .arg(olemas);
    return QStringLiteral("iif(") + sub + QStringLiteral(", ") + sub + QStringLiteral(", 0)");
}

} // namespace

const std::vector<int>& registerTags() {
    static const std::vector<int> tags = [] {
        std::vector<int> t;
        for (const RegisterDef& r : kRegisters)
            t.push_back(r.tag);
        return t;
    }();
    return tags;
}

bool isRegisterTag(int tag) {
    return findRegister(tag) != nullptr;
}

std::span<const CatalogueEntry> catalogueEntries(int tag) {
    const RegisterDef* r = findRegister(tag);
    return r ? r->entries : std::span<const CatalogueEntry>();
}

Catalogue catalogue(int tag) {
    Catalogue c;
    for (const CatalogueEntry& e : catalogueEntries(tag)) {
        c.captions << shownCaption(e);
        c.tables << QString::fromLatin1(e.table);
        c.fields << QString::fromLatin1(e.field);
        c.joins << QString::fromLatin1(e.join);
    }
    return c;
}

QString shownCaption(const CatalogueEntry& entry) {
    return QCoreApplication::translate(kCaptionContext, entry.caption);
}

QString registerWord(int tag) {
    const RegisterDef* r = findRegister(tag);
    return r ? QString::fromLatin1(r->word) : QString();
}

int registerTag(const QString& word) {
    for (const RegisterDef& r : kRegisters)
        if (word == QLatin1String(r.word))
            return r.tag;
    return 0;
}

QString mainTable(int tag) {
    return isRegisterTag(tag) ? QStringLiteral("PV_") + registerWord(tag) : QString();
}

int kommPikkLength(int kommPikkSetting) {
    static constexpr int lengths[] = {10,  25,  50,  100, 150,  200,  250,
                                      300, 400, 500, 750, 1000, 32000};
    if (kommPikkSetting < 1 || kommPikkSetting > 13)
        kommPikkSetting = 2;
    return lengths[kommPikkSetting - 1];
}

QString columnExpression(const QString& field, const QString& table, int dateFormatNr,
                         int kommPikkSetting) {
    const QString q = table + u'.' + field;
    const auto has = [&field](const char* key) { return field.contains(QLatin1String(key)); };
    // Every matching rule overrides the earlier ones, so the later rules win.
    QString r = q;
    if (has("Kuup")) {
        const auto part = [&q](int from, int count) {
            return QStringLiteral("Mid(%1,%2,%3)").arg(q).arg(from).arg(count);
        };
        const auto join = [](const QString& a, const char* sep, const QString& b,
                             const QString& c) {
            const QString s =
                QStringLiteral(" & \"") + QLatin1String(sep) + QStringLiteral("\" & ");
            return a + s + b + s + c;
        };
        QString digits;
        switch (db::validDateFormat(dateFormatNr)) {
        case 2:
            digits = join(part(7, 2), "/", part(5, 2), part(1, 4));
            break;
        case 3:
            digits = join(part(1, 4), "-", part(5, 2), part(7, 2));
            break;
        default:
            digits = join(part(7, 2), ".", part(5, 2), part(1, 4));
        }
        r = QStringLiteral("iif(%1=0,'',(%2)) AS %3").arg(q, digits, field);
    }
    // Kell is hhmmss: its digits shown as a time of day, the leading zero of the hour kept.
    if (field == QLatin1String("Kell")) {
        const auto part = [&q](int from) {
            return QStringLiteral("Mid(1000000+%1,%2,2)").arg(q).arg(from);
        };
        r = QStringLiteral("iif(%1 IS NULL,'',%2 & \":\" & %3 & \":\" & %4) AS Kell")
                .arg(q, part(2), part(4), part(6));
    }
    if (has("Kommentaar"))
        r = QStringLiteral("Mid(%1,1,%2) AS %3")
                .arg(q)
                .arg(kommPikkLength(kommPikkSetting))
                .arg(field);
    if (field == QLatin1String("Pr"))
        r = QStringLiteral("Mid(%1,1,32000) AS Pr").arg(q);
    if (has("Raha_soetus"))
        r = QStringLiteral(
            "(iif(Raha_soetus=0,\"\",Format(Raha_soetus/100,\"0.00\"))) AS Raha_soetus");
    if (has("Omadusi"))
        r = QStringLiteral("Count(PV_Klass_Omadus.Jrk) AS Omadusi");
    if (has("Expr1"))
        r = installCount(QStringLiteral("PV_Vara_Tarkvara.OEM<>1 AND PV_Vara.Maha<>1")) +
            QStringLiteral(" AS Expr1");
    if (has("Expr2"))
        r = installCount(QStringLiteral("PV_Vara_Tarkvara.OEM=1 AND PV_Vara.Maha<>1")) +
            QStringLiteral(" AS Expr2");
    if (has("Expr3"))
        r = installCount(QStringLiteral("PV_Vara.Maha<>1")) + QStringLiteral(" AS Expr3");
    if (has("Expr4"))
        r = QStringLiteral("iif(Litsentse>=0,Litsentse-") +
            installCount(QStringLiteral("PV_Vara_Tarkvara.OEM<>1 AND PV_Vara.Maha<>1")) +
            QStringLiteral(",0) AS Expr4");
    if (has("ExprInv1"))
        r = stocktakingCount(1) + QStringLiteral(" AS ExprInv1");
    if (has("ExprInv2"))
        r = stocktakingCount(0) + QStringLiteral(" AS ExprInv2");
    // SQLite cannot refer to another select item's alias (Jet's "ExprInv1+ExprInv2"), and the
    // alias would be missing anyway when "Olemas" or "Puudu" is hidden: sum the counts themselves.
    if (has("ExprInv3"))
        r = stocktakingCount(1) + u'+' + stocktakingCount(0) + QStringLiteral(" AS ExprInv3");
    return r;
}

QString classFromOverride(const QString& expression) {
    return expression.contains(QLatin1String("AS Omadusi")) ? kClassFrom : QString();
}

QueryHead queryHead(int tag, const std::vector<bool>& visible, int dateFormatNr,
                    int kommPikkSetting) {
    QString select = QStringLiteral("SELECT PV_") + registerWord(tag) + QStringLiteral(".ID");
    QString from;
    QString joins;
    QString fromOverride;
    const auto entries = catalogueEntries(tag);
    for (size_t i = 0; i < entries.size(); ++i) {
        const CatalogueEntry& e = entries[i];
        const QString table = QString::fromLatin1(e.table);
        const QString expr =
            columnExpression(QString::fromLatin1(e.field), table, dateFormatNr, kommPikkSetting);
        if (i < visible.size() && visible[i])
            select += QStringLiteral(", ") + expr;
        if (!from.contains(table)) {
            if (!from.isEmpty())
                from += u',';
            from += u' ' + table;
        }
        if (*e.join) {
            if (!joins.isEmpty())
                joins += QStringLiteral(" AND");
            joins += u' ' + QString::fromLatin1(e.join);
        }
        const QString override = classFromOverride(expr);
        if (!override.isEmpty())
            fromOverride = override;
    }
    if (!fromOverride.isEmpty())
        from = fromOverride;
    return {select + QStringLiteral(" FROM") + from, joins};
}

} // namespace palvik::registers
