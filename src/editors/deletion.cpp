#include "deletion.h"

#include "connection.h"
#include "master_changes.h"

#include <algorithm>

namespace palvik::editors {
namespace {

constexpr int kAssets = 10;
constexpr int kSoftware = 16;
constexpr int kStocktakings = 22;

QString idText(qint64 id) {
    return QString::number(id);
}

} // namespace

const std::vector<DeletionRule>& deletionRules() {
    static const std::vector<DeletionRule> rules = {
        {kAssets,
         {},
         {},
         QStringLiteral("Kas soovid valitud vara kustutada?"),
         {{QStringLiteral("Inventuur_Abi"), QStringLiteral("VaraID")},
          {QStringLiteral("Vara_Omadus"), QStringLiteral("VaraID")},
          {QStringLiteral("Kasutus"), QStringLiteral("VaraID")},
          {QStringLiteral("Vara_Tarkvara"), QStringLiteral("VaraID")},
          {QStringLiteral("Fail"), QStringLiteral("VaraID")},
          {QStringLiteral("Hooldus"), QStringLiteral("VaraID")}},
         QStringLiteral("Vara")},
        {12,
         QStringLiteral("Kasutus WHERE AsukohtID"),
         QStringLiteral("Asukoht on vara"),
         QStringLiteral("Kas soovid valitud asukohta kustutada?"),
         {},
         QStringLiteral("Asukoht")},
        {14,
         QStringLiteral("Vara WHERE KlassID"),
         QStringLiteral("Klass on vara"),
         QStringLiteral("Kas soovid valitud vara klassi kustutada?"),
         {{QStringLiteral("Klass_Omadus"), QStringLiteral("KlassID")}},
         QStringLiteral("Klass")},
        {kSoftware,
         QStringLiteral("Vara_Tarkvara WHERE TarkvaraID"),
         QStringLiteral("Tarkvara on vara"),
         QStringLiteral("Kas soovid valitud tarkvara kustutada?"),
         {{QStringLiteral("Tarkvara_Abi"), QStringLiteral("TarkvaraID")}},
         QStringLiteral("Tarkvara")},
        {18,
         QStringLiteral("Kasutus WHERE KasutajaID"),
         QStringLiteral("Kasutaja on vara"),
         QStringLiteral("Kas soovid valitud kasutajat kustutada?"),
         {},
         QStringLiteral("Kasutaja")},
        {20,
         QStringLiteral("Kasutaja WHERE OsakondID"),
         QStringLiteral("Osakond on kasutajate"),
         QStringLiteral("Kas soovid valitud osakonda kustutada?"),
         {},
         QStringLiteral("Osakond")},
        {kStocktakings,
         {},
         {},
         QStringLiteral("Kas soovid valitud inventuuri kustutada?"),
         {{QStringLiteral("Inventuur_Abi"), QStringLiteral("InventuurID")}},
         QStringLiteral("Inventuur")},
    };
    return rules;
}

const DeletionRule* deletionRule(int tag) {
    const auto& rules = deletionRules();
    const auto it = std::find_if(rules.begin(), rules.end(),
                                 [tag](const DeletionRule& r) { return r.tag == tag; });
    return it == rules.end() ? nullptr : &*it;
}

QString secondQuestion(int tag) {
    const QString sure = QStringLiteral("Kas oled kindel, et soovid kustutada?");
    if (tag == kAssets)
        return QStringLiteral("Vara kustutamisel eemaldatakse see ka inventuuridest.\n") + sure;
    return sure;
}

QString referenceRefusal(db::Connection& conn, int tag, qint64 id) {
    const DeletionRule* rule = deletionRule(tag);
    if (!rule || rule->referenceCheck.isEmpty())
        return {};
    // One reference is enough to refuse; no need to step through all of them.
    if (conn.Ridu(QStringLiteral("* FROM PV_") + rule->referenceCheck + u'=' + idText(id) +
                  QStringLiteral(" LIMIT 1")) > 0)
        return rule->refusalPrefix + QStringLiteral(" juures kasutusel!");
    return {};
}

DeletionResult deleteRecord(db::Connection& conn, int tag, qint64 id,
                            const DeletionProgress& progress) {
    DeletionResult result;
    const DeletionRule* rule = deletionRule(tag);
    if (!rule)
        return result;

    db::Transaction tx(conn.database());
    // Checked before any dependent row, under the write lock: a record already gone leaves
    // every row as it was.
    if (conn.Ridu(QStringLiteral("ID FROM PV_") + rule->mainTable + QStringLiteral(" WHERE ID=") +
                  idText(id)) != 1)
        return result;
    result.refusal = referenceRefusal(conn, tag, id);
    if (!result.refusal.isEmpty())
        return result;

    // Told while the record is still there to be named.
    const db::LogEntry deleted = deletionEntry(conn, tag, id);
    QList<qint64> assets;
    if (tag == kStocktakings) {
        const auto rows = conn.database().query(
            QStringLiteral("SELECT VaraID FROM PV_Inventuur_Abi WHERE InventuurID=") + idText(id) +
            u';');
        for (const auto& row : rows.rows)
            assets << row.value(0).toLongLong();
        if (progress.started)
            progress.started(static_cast<int>(assets.size()));
    }

    for (const DependentRows& d : rule->dependents)
        conn.Kasklus(QStringLiteral("DELETE FROM PV_") + d.table + QStringLiteral(" WHERE ") +
                     d.column + u'=' + idText(id));

    for (int j = 0; j < assets.size(); ++j) {
        if (progress.progress)
            progress.progress(j);
        conn.InventuurMuuda(assets[j]);
    }

    conn.Kasklus(QStringLiteral("DELETE FROM PV_") + rule->mainTable +
                 QStringLiteral(" WHERE ID=") + idText(id));
    db::writeLog(conn.database(), deleted);
    tx.commit();

    result.deleted = true;
    if (tag == kAssets)
        result.refreshTags << kSoftware << kStocktakings;
    else if (tag == kStocktakings)
        result.refreshTags << kAssets;
    result.refreshTags << tag;
    return result;
}

} // namespace palvik::editors
