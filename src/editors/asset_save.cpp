/*
 * Validates an edited asset record and writes its changed parts to the database. saveSteps turns
 * the record into parameterised statements grouped by step without touching the database; savePlan
 * renders the same groups as text, while write() binds and runs them. saveAsset checks the input,
 * opens a transaction, confirms that the referenced rows still exist, picks the ID, writes and
 * commits. AssetSaveBatch takes the same path inside a transaction its caller owns, keeps its own
 * ID counter between saves, and needs finish() after the last one. The change log is written last,
 * from a state read before the first write.
 */
#include "asset_save.h"

#include "asset_changes.h"
#include "asset_load.h"
#include "connection.h"
#include "encodings.h"
#include "master_data.h"
#include "schema.h"
#include "software_sets.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

// Text bound for a column goes through db::storedText. parameterSummary applies the same
// conversion, so the summary is built from what the rows really hold.
QVariant t(const QString& text) {
    return db::storedText(text);
}

// Widens to a 64-bit integer variant. SqlStep::text() tells text from numbers by the variant's
// type, so a number must not arrive here as a QString.
QVariant n(qint64 value) {
    return value;
}

// Throws db::ConversionError for text that is no amount; validateAsset uses that throw as its
// check.
qint64 storedMoney(const QString& text) {
    return static_cast<qint64>(db::moneyFromText(text));
}

// The table name is spliced into the SQL because a placeholder can stand only for a value. Pass
// literals, as the callers here do; the ID is bound.
bool recordExists(db::Connection& conn, const char* table, qint64 id) {
    db::Statement& st = conn.database().cached(
        QStringLiteral("SELECT ID FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ID=?"));
    st.bind(1, id);
    const bool found = st.step();
    // The statement is cached and shared by later calls, so it is reset once the answer is known,
    // before anyone binds it again.
    st.reset();
    return found;
}

// Records deleted meanwhile by another program (or another page) stop the save.
SaveStop missingReference(db::Connection& conn, const AssetRecord& r) {
    if (r.recordNr > 0 && !assetExists(conn, r.recordNr))
        return {recordGoneMessage(), AssetTab::Yld, {}};
    // The class ID is written only with the asset row, so a save of, say, the files tab alone is
    // not stopped by a deleted class.
    if (writesAssetRow(r) && !recordExists(conn, "PV_Klass", r.general.klassId))
        return {QStringLiteral("Klass „%1“ ei ole enam andmebaasis!").arg(r.general.klass),
                AssetTab::Yld, QStringLiteral("comboKlass")};
    // A new asset is checked even if the tab is not marked changed, because its INSERT takes
    // location and user from the newest movement. The first failing row is named by its number.
    if (r.isNew() || r.changed(AssetTab::Asukoht)) {
        for (const MovementRow& m : r.movements)
            if (!recordExists(conn, "PV_Asukoht", m.asukohtId) ||
                !recordExists(conn, "PV_Kasutaja", m.kasutajaId))
                return {QStringLiteral("Real %1 olevat asukohta või kasutajat ei ole enam "
                                       "andmebaasis!")
                            .arg(m.jrk),
                        AssetTab::Asukoht, QStringLiteral("sgAsukoht")};
    }
    // Only a changed software list is written again, so an untouched one is not checked.
    if (r.changed(AssetTab::Tarkvara)) {
        for (const SoftwareRow& t : r.software)
            if (!recordExists(conn, "PV_Tarkvara", t.id))
                return {QStringLiteral("Tarkvara „%1“ ei ole enam andmebaasis!").arg(t.nimi),
                        AssetTab::Tarkvara, QStringLiteral("CheckListBox1")};
    }
    return {};
}

} // namespace

// Goes by the row number, not by position or date: rows numbered 1, 3, 2 give the one numbered 3.
// With equal numbers the earlier row wins. The pointer leads into the record's own vector and is
// valid only while that stays unchanged.
const MovementRow* currentMovement(const AssetRecord& r) {
    const MovementRow* last = nullptr;
    for (const MovementRow& m : r.movements)
        if (!last || m.jrk > last->jrk)
            last = &m;
    return last;
}

// Write-off and parameters are left out although they also live in PV_Vara: each has its own
// UPDATE in saveSteps.
bool writesAssetRow(const AssetRecord& r) {
    return r.isNew() || r.changed(AssetTab::Yld) || r.changed(AssetTab::Asukoht) ||
           r.changed(AssetTab::Markmed);
}

// Returns the first problem found, or an empty SaveStop when the record passes. It needs no
// database, so it can run before any lock is taken.
SaveStop validateAsset(const AssetRecord& r, qint64 today) {
    const auto general = [](const char* message, const char* focus) {
        return SaveStop{QString::fromUtf8(message), AssetTab::Yld, QLatin1String(focus)};
    };
    if (r.general.klassId <= 0)
        return general("Vali toote klass!", "comboKlass");
    if (r.general.tootja.trimmed().isEmpty())
        return general("Sisesta tootja!", "comboTootja");
    // An existing asset whose movement tab was not touched may come with an empty list, since its
    // stored movements are then left alone.
    if ((r.isNew() || r.changed(AssetTab::Asukoht)) && r.movements.empty())
        return {QStringLiteral("Sisesta asukoht!"), AssetTab::Asukoht,
                QStringLiteral("comboAsuAsu")};
    // Purchase date and value matter only when the asset row is written.
    if (!writesAssetRow(r))
        return {};
    // Both are stored dates and compare as numbers. An unticked purchase date arrives as 0 and so
    // passes.
    if (r.general.kuupOst > today)
        return general("Ostukuupäev ei saa olla hilisem tänasest!", "txtOstukuup");
    // The amount itself is discarded here; only the exception counts, and its message becomes the
    // text shown to the user.
    try {
        storedMoney(r.general.maksumus);
    } catch (const db::ConversionError& e) {
        return {e.message(), AssetTab::Yld, QStringLiteral("txtMaksumus")};
    }
    return {};
}

QString parameterSummary(const std::vector<ParameterRow>& rows) {
    QString summary;
    for (const ParameterRow& p : rows) {
        const QString value = db::storedText(p.vaartus);
        // A value stored as a single blank counts as empty and is skipped: "8 GB", " " and "SSD"
        // give "8 GB, SSD".
        if (value != QLatin1String(" "))
            summary = db::Koma(summary) + value;
    }
    return summary.left(db::textLength(QStringLiteral("PV_Vara"), QStringLiteral("Parameetrid")));
}

// Walks the SQL once and puts the next value in place of each "?": "VaraID=?" with 7 becomes
// "VaraID=7". Inserted values are not scanned again, so a "?" inside a text value stays. The SQL
// itself must hold no "?" other than placeholders.
QString SqlStep::text() const {
    QString out;
    qsizetype next = 0;
    for (const QChar c : sql) {
        if (c != u'?' || next >= values.size()) {
            out += c;
            continue;
        }
        const QVariant& v = values[next++];
        out += v.typeId() == QMetaType::QString ? db::quoted(v.toString())
                                                : db::sqlNumber(v.toLongLong());
    }
    return out;
}

// The order matches the one in which write() runs the groups.
QStringList SavePlan::all() const {
    return assetRow + writeOff + parameters + files + maintenance + movements + software;
}

// Child tables are not compared row by row: a changed tab deletes all rows of the asset and
// inserts the record's list. A new asset has none yet, so its DELETE is left out.
SaveSteps saveSteps(const AssetRecord& r, qint64 assetId) {
    SaveSteps plan;
    const QVariant id = assetId;
    const bool existing = !r.isNew();
    const AssetGeneral& g = r.general;
    const qint64 money = storedMoney(g.maksumus);

    if (writesAssetRow(r)) {
        const MovementRow* current = currentMovement(r);
        if (!existing) {
            // The 21 columns take 15 bound values; the write-off, disposal and inventory columns
            // start as literal 0. Valuuta stands after the first four zeros, so its value is last
            // in the list.
            plan.assetRow.push_back(
                {QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, "
                                "KlassID, Ostudokument, Muuja, Kuup_ost, Kuup_garantii, "
                                "Raha_soetus, AsukohtID, KasutajaID, Kommentaar, Maha, Kuup_maha, "
                                "Havit, Kuup_havit, Valuuta, InventuurArv, Kuup_Inventuur) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, "
                                "0, 0)"),
                 {id, t(g.tootja), t(g.mudel), t(g.inventNr), t(g.seeriaNr), n(g.klassId),
                  t(g.ostudokument), t(g.muuja), n(g.kuupOst), n(g.kuupGarantii), n(money),
                  n(current ? current->asukohtId : 0), n(current ? current->kasutajaId : 0),
                  t(r.notes), t(g.valuuta)}});
        } else {
            // The general columns are written even if only the notes or a movement changed, so the
            // record must always carry them filled in.
            SqlStep update{QStringLiteral("UPDATE PV_Vara SET Tootja=?, Mudel=?, Invent_nr=?, "
                                          "Seeria_nr=?, KlassID=?, Ostudokument=?, Muuja=?, "
                                          "Kuup_ost=?, Kuup_garantii=?, Valuuta=?, Raha_soetus=?"),
                           {t(g.tootja), t(g.mudel), t(g.inventNr), t(g.seeriaNr), n(g.klassId),
                            t(g.ostudokument), t(g.muuja), n(g.kuupOst), n(g.kuupGarantii),
                            t(g.valuuta), n(money)}};
            if (r.changed(AssetTab::Markmed)) {
                update.sql += QStringLiteral(", Kommentaar=?");
                update.values << r.notes;
            }
            // Location and user are copied from the newest movement; without one, the columns keep
            // what they have.
            if (r.changed(AssetTab::Asukoht) && current) {
                update.sql += QStringLiteral(", AsukohtID=?, KasutajaID=?");
                update.values << n(current->asukohtId) << n(current->kasutajaId);
            }
            // The ID is appended last because the optional columns before it shift its
            // placeholder's position.
            update.sql += QStringLiteral(" WHERE ID=?");
            update.values << id;
            plan.assetRow.push_back(std::move(update));
        }
    }

    // Addresses the row by ID, so for a new asset it works only after the INSERT in assetRow.
    if (r.changed(AssetTab::Maha)) {
        const WriteOff& w = r.writeOff;
        plan.writeOff.push_back(
            {QStringLiteral("UPDATE PV_Vara SET Maha=?, Kuup_maha=?, Maha_pohjus=?, Maha_dok=?, "
                            "Havit=?, Kuup_havit=?, Havit_dok=? WHERE ID=?"),
             {n(w.maha ? 1 : 0), n(w.kuupMaha), t(w.pohjus), t(w.dokument), n(w.havit ? 1 : 0),
              n(w.kuupHavit), t(w.havitDokument), id}});
    }

    if (r.changed(AssetTab::Para)) {
        plan.parameters.push_back({QStringLiteral("UPDATE PV_Vara SET IP=?, Nimi=? WHERE ID=?"),
                                   {t(r.ip), t(r.nimi), id}});
        if (existing)
            plan.parameters.push_back(
                {QStringLiteral("DELETE FROM PV_Vara_Omadus WHERE VaraID=?"), {id}});
        for (const ParameterRow& p : r.parameters)
            plan.parameters.push_back({QStringLiteral("INSERT INTO PV_Vara_Omadus (VaraID, Jrk, "
                                                      "Nimetus, Vaartus) VALUES (?, ?, ?, ?)"),
                                       {id, n(p.jrk), t(p.nimetus), t(p.vaartus)}});
        // Rebuilt from the same rows that were just inserted, so the summary cannot drift from
        // PV_Vara_Omadus.
        plan.parameters.push_back({QStringLiteral("UPDATE PV_Vara SET Parameetrid=? WHERE ID=?"),
                                   {parameterSummary(r.parameters), id}});
    }

    if (r.changed(AssetTab::Failid)) {
        if (existing)
            plan.files.push_back({QStringLiteral("DELETE FROM PV_Fail WHERE VaraID=?"), {id}});
        for (const FileRow& f : r.files)
            plan.files.push_back(
                {QStringLiteral("INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (?, ?, ?)"),
                 {id, n(f.jrk), t(f.nimi)}});
    }

    if (r.changed(AssetTab::Hooldus)) {
        if (existing)
            plan.maintenance.push_back(
                {QStringLiteral("DELETE FROM PV_Hooldus WHERE VaraID=?"), {id}});
        for (const MaintenanceRow& m : r.maintenance)
            plan.maintenance.push_back(
                {QStringLiteral("INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, "
                                "Pohjus, Tegevus, Teostaja, Korraline) VALUES (?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?)"),
                 {id, n(m.jrk), n(m.alates), n(m.tahtaeg), n(m.kuni), t(m.tyyp), t(m.pohjus),
                  t(m.tegevus), t(m.teostaja), n(m.korraline ? 1 : 0)}});
    }

    if (r.changed(AssetTab::Asukoht)) {
        if (existing)
            plan.movements.push_back(
                {QStringLiteral("DELETE FROM PV_Kasutus WHERE VaraID=?"), {id}});
        for (const MovementRow& m : r.movements)
            plan.movements.push_back(
                {QStringLiteral("INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, "
                                "KasutajaID, Alus) VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, n(m.jrk), n(m.kuup), n(m.asukohtId), n(m.kasutajaId), t(m.alus)}});
    }

    if (r.changed(AssetTab::Tarkvara)) {
        if (existing)
            plan.software.push_back(
                {QStringLiteral("DELETE FROM PV_Vara_Tarkvara WHERE VaraID=?"), {id}});
        for (const SoftwareRow& s : r.software)
            plan.software.push_back({QStringLiteral("INSERT INTO PV_Vara_Tarkvara (VaraID, "
                                                    "TarkvaraID, OEM) VALUES (?, ?, ?)"),
                                     {id, n(s.id), n(s.oem ? 1 : 0)}});
    }
    return plan;
}

SavePlan savePlan(const AssetRecord& r, qint64 assetId) {
    const SaveSteps steps = saveSteps(r, assetId);
    const auto texts = [](const std::vector<SqlStep>& group) {
        QStringList out;
        for (const SqlStep& s : group)
            out << s.text();
        return out;
    };
    // The members all have one type, so the compiler would not notice a swap: keep this order
    // equal to the fields of SavePlan.
    return {texts(steps.assetRow), texts(steps.writeOff),    texts(steps.parameters),
            texts(steps.files),    texts(steps.maintenance), texts(steps.movements),
            texts(steps.software)};
}

// Only the title's ID and OEM flag go into the key; renaming a title does not change it.
QString softwareKey(const std::vector<SoftwareRow>& titles) {
    std::vector<InstalledTitle> installed;
    for (const SoftwareRow& t : titles)
        installed.push_back({t.id, t.oem});
    return softwareSetKey(installed, KeyOrder::Editor);
}

namespace {

// Repeated INSERTs share one SQL text and so one cached statement, reset after each row to take
// the next values. Bind positions count from 1, the list from 0.
void run(db::Database& db, const std::vector<SqlStep>& steps) {
    for (const SqlStep& s : steps) {
        db::Statement& st = db.cached(s.sql);
        for (qsizetype i = 0; i < s.values.size(); ++i)
            st.bind(int(i) + 1, s.values[i]);
        st.step();
        st.reset();
    }
}

using AssignSet = qint64 (*)(db::Connection&, qint64, int, const QString&);

// The writes of a save that has passed its checks, with its change-log rows, inside the
// caller's transaction.
void write(db::Connection& conn, const AssetRecord& r, qint64 assetId, AssignSet assignSet) {
    db::Database& db = conn.database();
    // Must come before the first write: the log compares this old state with the record.
    const std::optional<StoredAsset> before = storedBefore(conn, r);
    const SaveSteps steps = saveSteps(r, assetId);
    // The asset row goes first, since the later updates and child rows depend on its ID.
    run(db, steps.assetRow);
    // Every asset belongs to a software set from its first moment.
    if (r.isNew())
        assignSet(conn, assetId, 0, QString());
    run(db, steps.writeOff);
    run(db, steps.parameters);
    run(db, steps.files);
    run(db, steps.maintenance);
    run(db, steps.movements);
    run(db, steps.software);
    // A new asset with software is assigned twice: first the empty set above, then the set of its
    // titles.
    if (r.changed(AssetTab::Tarkvara))
        assignSet(conn, assetId, static_cast<int>(r.software.size()), softwareKey(r.software));
    // Part of the same transaction, so a rollback takes the log rows with it.
    db::writeLog(db, assetChanges(conn, before ? &*before : nullptr, r, assetId));
}

// For a batch this is returned before the caller commits, so "saved" there means written, not yet
// permanent.
SaveOutcome saved(const AssetRecord& r, qint64 assetId) {
    SaveOutcome out;
    out.saved = true;
    out.assetId = assetId;
    out.refreshTags << 10;
    // Licence counts of the software list follow installations and write-offs.
    if (r.changed(AssetTab::Tarkvara) || r.changed(AssetTab::Maha))
        out.refreshTags << 16;
    return out;
}

} // namespace

SaveOutcome saveAsset(db::Connection& conn, const AssetRecord& r, qint64 today) {
    SaveOutcome out;
    out.stop = validateAsset(r, today);
    if (out.stop.stops())
        return out;

    // Both the early return below and an exception leave without commit, which rolls back.
    db::Transaction tx(conn.database());
    out.stop = missingReference(conn, r);
    if (out.stop.stops())
        return out;
    // The ID is drawn inside the transaction, so it is fixed and used under the same lock.
    const qint64 assetId = r.isNew() ? conn.UusNr(QStringLiteral("Vara")) : r.recordNr;
    write(conn, r, assetId, &UuendaTarkvara);
    tx.commit();
    return saved(r, assetId);
}

AssetSaveBatch::AssetSaveBatch(db::Connection& conn, qint64 today) : m_conn(conn), m_today(today) {}

SaveOutcome AssetSaveBatch::save(const AssetRecord& r) {
    SaveOutcome out;
    out.stop = validateAsset(r, m_today);
    if (!out.stop.stops())
        out.stop = missingReference(m_conn, r);
    if (out.stop.stops())
        return out;
    qint64 assetId = r.recordNr;
    if (r.isNew()) {
        // Under the caller's write lock no other program takes an ID meanwhile.
        if (m_nextId == 0)
            m_nextId = m_conn.UusNr(QStringLiteral("Vara"));
        // Counts on without asking again: if UusNr gave 501, the next new assets get 502 and 503.
        // Nothing else may insert assets in this transaction between the saves.
        assetId = m_nextId++;
    }
    // Unlike UuendaTarkvara in saveAsset, this leaves sets without assets behind until finish().
    write(m_conn, r, assetId, &assignSoftwareSet);
    return saved(r, assetId);
}

// Call once after the last save, while the caller's transaction is still open; it does not commit.
void AssetSaveBatch::finish() {
    deleteOrphanSets(m_conn);
}

} // namespace palvik::editors
