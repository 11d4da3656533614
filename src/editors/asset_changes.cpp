#include "asset_changes.h"

#include "asset_load.h"
#include "asset_save.h"
#include "change_texts.h"
#include "connection.h"
#include "encodings.h"

#include <map>

namespace palvik::editors {
namespace {

using namespace changes;

QString stored(const QString& text) {
    return text.trimmed();
}

QString money(const QString& typed) {
    return db::moneyText(db::moneyFromText(typed));
}

Fields generalFields(const AssetGeneral& g, Names& names) {
    return {{QStringLiteral("Klass"), names.assetClass(g.klassId)},
            {QStringLiteral("Tootja"), stored(g.tootja)},
            {QStringLiteral("Mudel"), stored(g.mudel)},
            {QStringLiteral("Inventari number"), stored(g.inventNr)},
            {QStringLiteral("Seerianumber"), stored(g.seeriaNr)},
            {QStringLiteral("Ostudokument"), stored(g.ostudokument)},
            {QStringLiteral("Müüja"), stored(g.muuja)},
            {QStringLiteral("Soetusmaksumus"), money(g.maksumus)},
            {QStringLiteral("Valuuta"), stored(g.valuuta)},
            {QStringLiteral("Ostukuupäev"), dateText(g.kuupOst)},
            {QStringLiteral("Garantiiaeg"), dateText(g.kuupGarantii)}};
}

Fields holderFields(qint64 locationId, qint64 userId, Names& names) {
    return {{QStringLiteral("Asukoht"), names.location(locationId)},
            {QStringLiteral("Kasutaja"), names.user(userId)}};
}

Fields networkFields(const AssetRecord& r) {
    return {{QStringLiteral("IP"), stored(r.ip)}, {QStringLiteral("Nimi võrgus"), stored(r.nimi)}};
}

Fields notesField(const AssetRecord& r) {
    return {{QStringLiteral("Märkmed"), stored(r.notes)}};
}

Fields writeOffFields(const WriteOff& w) {
    return {{QStringLiteral("Maha kantud"), yesNo(w.maha)},
            {QStringLiteral("Mahakandmise kuupäev"), dateText(w.kuupMaha)},
            {QStringLiteral("Mahakandmise põhjus"), stored(w.pohjus)},
            {QStringLiteral("Mahakandmise dokument"), stored(w.dokument)},
            {QStringLiteral("Utiliseeritud"), yesNo(w.havit)},
            {QStringLiteral("Utiliseerimise kuupäev"), dateText(w.kuupHavit)},
            {QStringLiteral("Utiliseerimise dokument"), stored(w.havitDokument)}};
}

std::vector<Fields> movementRows(const std::vector<MovementRow>& rows, Names& names) {
    std::vector<Fields> out;
    for (const MovementRow& m : rows)
        out.push_back({{QStringLiteral("Kuupäev"), dateText(m.kuup)},
                       {QStringLiteral("Asukoht"), names.location(m.asukohtId)},
                       {QStringLiteral("Kasutaja"), names.user(m.kasutajaId)},
                       {QStringLiteral("Alus"), stored(m.alus)}});
    return out;
}

std::vector<Fields> maintenanceRows(const std::vector<MaintenanceRow>& rows) {
    std::vector<Fields> out;
    for (const MaintenanceRow& m : rows)
        out.push_back({{QStringLiteral("Alates"), dateText(m.alates)},
                       {QStringLiteral("Tähtaeg"), dateText(m.tahtaeg)},
                       {QStringLiteral("Kuni"), dateText(m.kuni)},
                       {QStringLiteral("Tüüp"), stored(m.tyyp)},
                       {QStringLiteral("Põhjus"), stored(m.pohjus)},
                       {QStringLiteral("Tegevus"), stored(m.tegevus)},
                       {QStringLiteral("Teostaja"), stored(m.teostaja)},
                       {QStringLiteral("Korraline"), yesNo(m.korraline)}});
    return out;
}

QStringList fileNames(const std::vector<FileRow>& rows) {
    QStringList out;
    for (const FileRow& f : rows)
        out << stored(f.nimi);
    return out;
}

// Parameters by name: a name in both with another value is a changed value.
QStringList parameterTexts(const std::vector<ParameterRow>& before,
                           const std::vector<ParameterRow>& after, bool skipEmpty) {
    std::multimap<QString, QString> old;
    for (const ParameterRow& p : before)
        old.emplace(stored(p.nimetus), stored(p.vaartus));
    QStringList out;
    for (const ParameterRow& p : after) {
        const QString name = stored(p.nimetus);
        const QString value = stored(p.vaartus);
        const QString what = QStringLiteral("Parameeter ") + quotedValue(name);
        const auto it = old.find(name);
        if (it == old.end()) {
            if (!skipEmpty || !value.isEmpty())
                out << what + QStringLiteral(" lisatud: ") + quotedValue(value);
            continue;
        }
        if (it->second != value)
            out << what + u' ' + quotedValue(it->second) + QStringLiteral(" → ") +
                       quotedValue(value);
        old.erase(it);
    }
    for (const auto& [name, value] : old)
        out << QStringLiteral("Parameeter ") + quotedValue(name) + QStringLiteral(" eemaldatud: ") +
                   quotedValue(value);
    return out;
}

QStringList softwareTexts(const std::vector<SoftwareRow>& before,
                          const std::vector<SoftwareRow>& after, Names& names) {
    std::map<qint64, bool> old; // title -> OEM
    for (const SoftwareRow& s : before)
        old[s.id] = s.oem;
    const auto shown = [&names](const SoftwareRow& s) {
        return quotedValue(names.title(s.id)) + (s.oem ? QStringLiteral(" (OEM)") : QString());
    };
    QStringList out;
    for (const SoftwareRow& s : after) {
        const auto it = old.find(s.id);
        if (it == old.end()) {
            out << QStringLiteral("Tarkvara lisatud: ") + shown(s);
            continue;
        }
        if (it->second != s.oem)
            out << QStringLiteral("Tarkvara ") + quotedValue(names.title(s.id)) +
                       QStringLiteral(": OEM ") + quotedValue(yesNo(it->second)) +
                       QStringLiteral(" → ") + quotedValue(yesNo(s.oem));
        old.erase(it);
    }
    for (const auto& [id, oem] : old)
        out << QStringLiteral("Tarkvara eemaldatud: ") + shown({id, QString(), oem});
    return out;
}

// The rows of the tabs a save writes for a new asset: everything there is counts as added.
void addedTabs(RecordLog& log, const AssetRecord& r, Names& names) {
    if (r.changed(AssetTab::Para))
        log.add(parameterTexts({}, r.parameters, true));
    if (r.changed(AssetTab::Asukoht))
        log.add(rowTexts(QStringLiteral("Liikumine"),
                         compareRows({}, movementRows(r.movements, names))));
    if (r.changed(AssetTab::Hooldus))
        log.add(
            rowTexts(QStringLiteral("Hooldus"), compareRows({}, maintenanceRows(r.maintenance))));
    if (r.changed(AssetTab::Failid))
        log.add(nameChanges(QStringLiteral("Fail"), {}, fileNames(r.files)));
    if (r.changed(AssetTab::Tarkvara))
        log.add(softwareTexts({}, r.software, names));
}

} // namespace

std::optional<StoredAsset> storedBefore(db::Connection& conn, const AssetRecord& r) {
    if (r.isNew())
        return std::nullopt;
    StoredAsset out;
    SavedParts parts;
    parts.parameters = r.changed(AssetTab::Para);
    parts.movements = r.changed(AssetTab::Asukoht);
    parts.software = r.changed(AssetTab::Tarkvara);
    if (!loadSaved(conn, r.recordNr, parts, &out.record))
        return std::nullopt;
    if (r.changed(AssetTab::Hooldus))
        out.record.maintenance = loadMaintenance(conn, r.recordNr);
    if (r.changed(AssetTab::Failid))
        out.record.files = loadFiles(conn, r.recordNr);
    if (r.changed(AssetTab::Asukoht)) {
        db::Statement& st = conn.database().cached(
            QStringLiteral("SELECT AsukohtID, KasutajaID FROM PV_Vara WHERE ID=?"));
        st.bind(1, r.recordNr);
        if (st.step()) {
            out.locationId = st.isNull(0) ? 0 : st.integer(0);
            out.userId = st.isNull(1) ? 0 : st.integer(1);
        }
        st.reset();
    }
    return out;
}

std::vector<db::LogEntry> assetChanges(db::Connection& conn, const StoredAsset* before,
                                       const AssetRecord& r, qint64 assetId) {
    Names names(conn);
    const MovementRow* current = currentMovement(r);
    const qint64 locationId = current ? current->asukohtId : 0;
    const qint64 userId = current ? current->kasutajaId : 0;
    if (!before) {
        RecordLog log(QStringLiteral("Vara"), assetId, assetLabel(r.general.inventNr, assetId));
        Fields values;
        for (Field& f : generalFields(r.general, names))
            if (f.label != QLatin1String("Inventari number")) // the label names it
                values.push_back(std::move(f));
        for (const Fields& more :
             {holderFields(locationId, userId, names), networkFields(r), notesField(r)})
            values.insert(values.end(), more.begin(), more.end());
        QString text = QStringLiteral("lisatud");
        if (r.recordNr < 0)
            text += QStringLiteral(" koopiana varast ") + names.asset(-r.recordNr).mid(5);
        if (const QString shown = described(values); !shown.isEmpty())
            text += QStringLiteral(" (") + shown + u')';
        log.add(text);
        addedTabs(log, r, names);
        return std::move(log.entries());
    }
    const AssetRecord& b = before->record;
    RecordLog log(QStringLiteral("Vara"), assetId, assetLabel(b.general.inventNr, assetId));
    if (writesAssetRow(r))
        log.add(fieldChanges(generalFields(b.general, names), generalFields(r.general, names)));
    if (r.changed(AssetTab::Asukoht)) {
        if (current)
            log.add(fieldChanges(holderFields(before->locationId, before->userId, names),
                                 holderFields(locationId, userId, names)));
        log.add(
            rowTexts(QStringLiteral("Liikumine"), compareRows(movementRows(b.movements, names),
                                                              movementRows(r.movements, names))));
    }
    if (r.changed(AssetTab::Markmed))
        log.add(fieldChanges(notesField(b), notesField(r)));
    if (r.changed(AssetTab::Para)) {
        log.add(fieldChanges(networkFields(b), networkFields(r)));
        log.add(parameterTexts(b.parameters, r.parameters, false));
    }
    if (r.changed(AssetTab::Maha))
        log.add(fieldChanges(writeOffFields(b.writeOff), writeOffFields(r.writeOff)));
    if (r.changed(AssetTab::Hooldus))
        log.add(rowTexts(QStringLiteral("Hooldus"), compareRows(maintenanceRows(b.maintenance),
                                                                maintenanceRows(r.maintenance))));
    if (r.changed(AssetTab::Failid))
        log.add(nameChanges(QStringLiteral("Fail"), fileNames(b.files), fileNames(r.files)));
    if (r.changed(AssetTab::Tarkvara))
        log.add(softwareTexts(b.software, r.software, names));
    return std::move(log.entries());
}

} // namespace palvik::editors
