#include "send_assets.h"

#include "connection.h"
#include "encodings.h"
#include "sql_dialect.h"
#include "stocktaking_changes.h"

namespace palvik::stocktaking {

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
    db::Statement present = db.prepare(QStringLiteral(
        "SELECT VaraID FROM PV_Inventuur_Abi WHERE VaraID=? AND InventuurID=? LIMIT 1"));
    db::Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO PV_Inventuur_Abi (VaraID, InventuurID, Olemas) VALUES (?, ?, 0)"));
    QList<qint64> added;
    for (int i = 0; i < assets.size(); ++i) {
        if (progress.progress)
            progress.progress(i);
        present.bind(1, assets[i]);
        present.bind(2, stocktakingId);
        const bool already = present.step();
        present.reset();
        if (already)
            continue;
        insert.bind(1, assets[i]);
        insert.bind(2, stocktakingId);
        insert.step();
        insert.reset();
        ++out.added;
        added << assets[i];
        conn.InventuurMuuda(assets[i]);
    }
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
