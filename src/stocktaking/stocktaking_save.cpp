/*
 * Checks the edited page, then writes the header, the presence marks, the removals and the change
 * log in one transaction. Validation comes first, so a page that fails it never opens the
 * transaction. The order inside matters: the old header is read before it is overwritten, and
 * summaries are recomputed only once the rows and dates they depend on are written.
 */
#include "stocktaking_save.h"

#include "connection.h"
#include "encodings.h"
#include "master_data.h"
#include "sql_dialect.h"
#include "stocktaking_changes.h"

namespace palvik::stocktaking {
namespace {

QString n(qint64 value) {
    return db::sqlNumber(value);
}

// Statements repeated for many rows are prepared once per save.
const QString kPresence =
    QStringLiteral("UPDATE PV_Inventuur_Abi SET Olemas=? WHERE VaraID=? AND InventuurID=?");
const QString kRemoval =
    QStringLiteral("DELETE FROM PV_Inventuur_Abi WHERE VaraID=? AND InventuurID=?");

} // namespace

// The first failing check decides the warning and the control to focus. A name or executor of
// blanks alone counts as empty.
SaveStop validateStocktaking(const StocktakingEdit& e) {
    if (!e.startTicked)
        return {QStringLiteral("Sisesta alguskuupäev!"), QStringLiteral("txtKuup1")};
    if (e.name.trimmed().isEmpty())
        return {QStringLiteral("Sisesta inventuuri nimetus!"), QStringLiteral("txtNimetus")};
    if (e.executor.trimmed().isEmpty())
        return {QStringLiteral("Sisesta teostaja nimi!"), QStringLiteral("comboTeostaja")};
    return {};
}

SavePlan savePlan(const StocktakingEdit& e, qint64 id) {
    SavePlan plan;
    const QString name = db::quoted(e.name);
    const QString executor = db::quoted(e.executor);
    const QString comment = db::quoted(db::storedText(e.comment));
    // Covers new records and copies alike: with recordNr -12 and id 40, row 40 is inserted and
    // stocktaking 12 stays untouched.
    if (e.recordNr < 1) {
        plan.header = QStringLiteral("INSERT INTO PV_Inventuur (ID, KuupAlgus, KuupLopp, InvNimi, "
                                     "Teostaja, Markmed) VALUES (") +
                      QStringList{n(id), n(e.start), n(e.end), name, executor, comment}.join(
                          QStringLiteral(", ")) +
                      u')';
        return plan;
    }
    plan.header = QStringLiteral("UPDATE PV_Inventuur SET KuupAlgus=") + n(e.start) +
                  QStringLiteral(", KuupLopp=") + n(e.end) + QStringLiteral(", InvNimi=") + name +
                  QStringLiteral(", Teostaja=") + executor + QStringLiteral(", Markmed=") +
                  comment + QStringLiteral(" WHERE ID=") + n(id);
    return plan;
}

SaveOutcome saveStocktaking(db::Connection& conn, const StocktakingEdit& e,
                            const SaveProgress& progress) {
    SaveOutcome out;
    out.stop = validateStocktaking(e);
    if (out.stop.stops())
        return out;

    db::Database& db = conn.database();
    db::Transaction tx(db);
    const bool existing = e.recordNr >= 1;
    // Checked inside the transaction, so the record cannot vanish between this test and the
    // UPDATE. Returning here commits nothing.
    if (existing &&
        conn.Ridu(QStringLiteral("ID FROM PV_Inventuur WHERE ID=") + n(e.recordNr)) == 0) {
        out.stop = {editors::recordGoneMessage(), {}};
        return out;
    }
    const qint64 id = existing ? e.recordNr : conn.UusNr(QStringLiteral("Inventuur"));
    // Must be read before the header statement runs, or the log would compare the new values with
    // themselves.
    const std::optional<StocktakingHeader> before = existing ? loadHeader(conn, id) : std::nullopt;
    conn.Kasklus(savePlan(e, id).header);
    // Marks and removals are written for an existing stocktaking only; a new one or a copy gets
    // just its header here.
    if (existing) {
        db::Statement presence = db.prepare(kPresence);
        for (const PresenceChange& p : e.presence) {
            // A flag text that is not a number is written as 0.
            presence.bind(1, p.present.toInt());
            presence.bind(2, p.assetId);
            presence.bind(3, id);
            presence.step();
            presence.reset();
        }
        db::Statement removal = db.prepare(kRemoval);
        for (qint64 asset : e.removed) {
            removal.bind(1, asset);
            removal.bind(2, id);
            removal.step();
            removal.reset();
            // Runs after the DELETE, so the summary no longer sees the row. The start date loop
            // below cannot reach this asset, as its row is gone.
            conn.InventuurMuuda(asset);
        }
        // Every asset the stocktaking holds now, also those sent to it while the page was open.
        if (e.startChanged()) {
            QList<qint64> assets;
            db::Statement held = db.prepare(
                QStringLiteral("SELECT VaraID FROM PV_Inventuur_Abi WHERE InventuurID=") + n(id) +
                u';');
            // The IDs are collected first, which gives `started` its total: three assets give
            // started(3), then progress 0, 1 and 2.
            while (held.step())
                assets << held.integer(0);
            if (progress.started)
                progress.started(int(assets.size()));
            for (int i = 0; i < assets.size(); ++i) {
                if (progress.progress)
                    progress.progress(i);
                conn.InventuurMuuda(assets[i]);
            }
        }
    }
    // Logged before the commit, so the changes and their log rows are stored together or not at
    // all.
    db::writeLog(db, stocktakingChanges(conn, before, e, id));
    tx.commit();

    out.saved = true;
    out.id = id;
    out.refreshTags = {10, 22};
    return out;
}

} // namespace palvik::stocktaking
