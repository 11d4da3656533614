#include "send_assets.h"

#include "connection.h"
#include "encodings.h"
#include "sql_dialect.h"
#include "stocktaking_changes.h"

#include <unordered_set>

namespace palvik::stocktaking {
namespace {

constexpr qsizetype kBatch = 64;

} // namespace

std::vector<OpenStocktaking> openStocktakings(db::Connection& conn, int dateFormatNr) {
    std::vector<OpenStocktaking> out;
    const db::ResultSet rs = conn.database().query(
        QStringLiteral("SELECT * FROM PV_Inventuur WHERE KuupLopp=0 ORDER BY KuupAlgus, InvNimi;"));
    const auto column = [&](const char* name) { return rs.columns.indexOf(QLatin1String(name)); };
    const qsizetype id = column("ID"), start = column("KuupAlgus"), name = column("InvNimi"),
                    executor = column("Teostaja");
    for (const QVariantList& row : rs.rows)
        out.push_back({row.value(id).toLongLong(),
                       db::TeisendaKuup3(row.value(start).toLongLong(), dateFormatNr) +
                           QStringLiteral(", ") + db::fieldText(row.value(name)) +
                           QStringLiteral(", ") + db::fieldText(row.value(executor))});
    return out;
}

bool hasOpenStocktaking(db::Connection& conn) {
    return conn.Ridu(QStringLiteral("ID FROM PV_Inventuur WHERE KuupLopp=0")) > 0;
}

SendOutcome sendToStocktaking(db::Connection& conn, qint64 stocktakingId, const AssetsToSend& what,
                              const SendProgress& progress) {
    SendOutcome out;
    db::Database& db = conn.database();
    db::Transaction tx(db);
    const QString id = db::sqlNumber(stocktakingId);
    if (conn.Ridu(QStringLiteral("ID FROM PV_Inventuur WHERE ID=") + id) == 0) {
        out.stop = QStringLiteral("Kirje on juba kustutatud!");
        return out;
    }
    // Assets reach only open stocktakings.
    if (conn.Ridu(QStringLiteral("ID FROM PV_Inventuur WHERE ID=") + id +
                  QStringLiteral(" AND KuupLopp=0")) == 0) {
        out.stop = QStringLiteral("Inventuur on juba lõpetatud!");
        return out;
    }
    QList<qint64> assets;
    if (what.idQuery.isEmpty()) {
        if (conn.Ridu(QStringLiteral("ID FROM PV_Vara WHERE ID=") + db::sqlNumber(what.assetId)) ==
            0) {
            out.stop = QStringLiteral("Kirje on juba kustutatud!");
            return out;
        }
        assets << what.assetId;
    } else {
        db::Statement ids = db.prepare(what.idQuery);
        while (ids.step())
            assets << ids.integer(0);
    }
    out.considered = int(assets.size());
    if (progress.started)
        progress.started(out.considered);
    // The stocktaking's assets read once, under the write lock: a look-up per asset of a long
    // list costs more than the insert itself.
    std::unordered_set<qint64> held;
    db::Statement present =
        db.prepare(QStringLiteral("SELECT VaraID FROM PV_Inventuur_Abi WHERE InventuurID=") + id);
    while (present.step())
        if (!present.isNull(0))
            held.insert(present.integer(0));
    // New rows go in kBatch to a statement. An asset's summary counts its own rows only, so it
    // is recounted once its batch is in.
    std::vector<qint64> batch;
    QList<qint64> added; // for the change log
    const auto insertBatch = [&] {
        const auto values = [](qsizetype n) {
            return QStringLiteral("INSERT INTO PV_Inventuur_Abi (VaraID, InventuurID, Olemas) "
                                  "VALUES ") +
                   QStringLiteral("(?, ?, 0), ").repeated(n).chopped(2);
        };
        db::Statement rest;
        db::Statement& insert = qsizetype(batch.size()) == kBatch
                                    ? db.cached(values(kBatch))
                                    : (rest = db.prepare(values(qsizetype(batch.size()))));
        for (size_t k = 0; k < batch.size(); ++k) {
            insert.bind(int(2 * k + 1), batch[k]);
            insert.bind(int(2 * k + 2), stocktakingId);
        }
        insert.step();
        insert.reset();
        conn.InventuurMuuda(batch);
        out.added += int(batch.size());
        added.append(QList<qint64>(batch.begin(), batch.end()));
        batch.clear();
    };
    for (int i = 0; i < assets.size(); ++i) {
        if (progress.progress)
            progress.progress(i);
        if (!held.insert(assets[i]).second)
            continue;
        batch.push_back(assets[i]);
        if (qsizetype(batch.size()) == kBatch)
            insertBatch();
    }
    if (!batch.empty())
        insertBatch();
    const QString name =
        conn.Lahter(QStringLiteral("InvNimi FROM PV_Inventuur WHERE ID=") + id).trimmed();
    db::writeLog(db, sentChanges(conn, stocktakingId, name, added));
    tx.commit();
    return out;
}

QString sendSummary(const SendOutcome& o) {
    QString text = QStringLiteral("Inventuuri lisatud %1 vara.").arg(o.added);
    if (o.added < o.considered)
        text += QStringLiteral("\nÜlejäänud juba on selles inventuuris.");
    return text;
}

} // namespace palvik::stocktaking
