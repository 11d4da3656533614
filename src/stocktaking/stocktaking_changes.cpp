#include "stocktaking_changes.h"

#include "change_texts.h"
#include "connection.h"
#include "database.h"

#include <QHash>

namespace palvik::stocktaking {
namespace {

using namespace editors::changes;

const QString kKind = QStringLiteral("Inventuur");

Fields headerFields(const QString& name, qint64 start, qint64 end, const QString& executor,
                    const QString& comment) {
    return {{QStringLiteral("Nimetus"), name.trimmed()},
            {QStringLiteral("Alguskuupäev"), dateText(start)},
            {QStringLiteral("Lõppkuupäev"), dateText(end)},
            {QStringLiteral("Teostaja"), executor.trimmed()},
            {QStringLiteral("Kommentaar"), comment.trimmed()}};
}

// The assets of one kind of change: their labels in the stocktaking's row, a row of each.
struct AssetGroup {
    QString summary; // "märgitud olemas"
    QString own;     // "inventuuris 'X' märgitud olemas"
    QStringList labels;
};

} // namespace

std::vector<db::LogEntry> stocktakingChanges(db::Connection& conn,
                                             const std::optional<StocktakingHeader>& before,
                                             const StocktakingEdit& e, qint64 id) {
    Names names(conn);
    const Fields after = headerFields(e.name, e.start, e.end, e.executor, e.comment);
    const QString name = after.front().value;
    std::optional<Fields> old;
    if (before)
        old = headerFields(before->name, before->start, before->end, before->executor,
                           before->comment);
    QString copiedFrom;
    if (e.recordNr < 0)
        if (const auto source = loadHeader(conn, e.recordNr))
            copiedFrom = source->name;
    RecordLog log = recordChanges(kKind, id, old ? &*old : nullptr, after, copiedFrom);
    if (!before)
        return std::move(log.entries());
    std::vector<db::LogEntry> assets;

    const QString in = QStringLiteral("inventuuris ") + quotedValue(name) + u' ';
    AssetGroup present{
        QStringLiteral("märgitud olemas"), in + QStringLiteral("märgitud olemas"), {}};
    AssetGroup missing{
        QStringLiteral("märgitud puuduvaks"), in + QStringLiteral("märgitud puuduvaks"), {}};
    AssetGroup removed{QStringLiteral("inventuurist eemaldatud"),
                       QStringLiteral("eemaldatud inventuurist ") + quotedValue(name),
                       {}};
    const auto add = [&](AssetGroup& group, qint64 asset) {
        const QString label = names.asset(asset);
        group.labels << label.mid(5); // "Vara " left out of the stocktaking's list
        assets.push_back({QStringLiteral("Vara"), asset, label + QStringLiteral(": ") + group.own});
    };
    for (const PresenceChange& p : e.presence)
        add(p.present == QLatin1String("1") ? present : missing, p.assetId);
    for (qint64 asset : e.removed)
        add(removed, asset);
    QStringList summary;
    for (const AssetGroup* g : {&present, &missing, &removed})
        if (!g->labels.isEmpty())
            summary << g->summary + u' ' + counted(g->labels.size(), "vara", "vara") +
                           QStringLiteral(" (") + listed(g->labels) + u')';
    if (!summary.isEmpty())
        log.add(summary.join(QStringLiteral("; ")));
    std::vector<db::LogEntry> out = std::move(log.entries());
    out.insert(out.end(), assets.begin(), assets.end());
    return out;
}

std::vector<db::LogEntry> sentChanges(db::Connection& conn, qint64 stocktakingId,
                                      const QString& name, const QList<qint64>& added) {
    std::vector<db::LogEntry> out;
    if (added.isEmpty())
        return out;
    out.reserve(size_t(added.size()) + 1);
    out.push_back({kKind, stocktakingId,
                   recordLabel(kKind, name) + QStringLiteral(": lisatud ") +
                       counted(added.size(), "vara", "vara")});
    const QString text = QStringLiteral(": lisatud inventuuri ") + quotedValue(name);
    const QString kind = QStringLiteral("Vara");
    // The whole list may be sent: the numbers are read in one pass, not asset by asset.
    QHash<qint64, QString> numbers;
    db::Statement st = conn.database().prepare(QStringLiteral(
        "SELECT PV_Vara.ID, PV_Vara.Invent_nr FROM PV_Vara INNER JOIN PV_Inventuur_Abi ON "
        "PV_Vara.ID = PV_Inventuur_Abi.VaraID WHERE PV_Inventuur_Abi.InventuurID=?"));
    st.bind(1, stocktakingId);
    while (st.step())
        numbers.insert(st.integer(0), st.text(1));
    for (qint64 asset : added)
        out.push_back({kind, asset, assetLabel(numbers.value(asset), asset) + text});
    return out;
}

} // namespace palvik::stocktaking
