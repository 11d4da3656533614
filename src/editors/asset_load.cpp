#include "asset_load.h"

#include "connection.h"
#include "encodings.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

QString idText(qint64 id) {
    return db::sqlNumber(id < 0 ? -id : id);
}

qint64 storedDate(const db::Statement& st, int column) {
    const qint64 d = st.isNull(column) ? 0 : st.integer(column);
    return d > 0 ? d : 0;
}

// A statement prepared once per connection, bound to an asset's ID, and reset when read so
// that it holds no read lock.
class ById {
public:
    ById(db::Connection& conn, const QString& sql, qint64 id) : m_st(conn.database().cached(sql)) {
        m_st.bind(1, id < 0 ? -id : id);
    }
    ~ById() { m_st.reset(); }
    ById(const ById&) = delete;
    ById& operator=(const ById&) = delete;
    db::Statement* operator->() { return &m_st; }
    db::Statement& operator*() { return m_st; }

private:
    db::Statement& m_st;
};

const QString kGeneralColumns = QStringLiteral(
    "KlassID, Tootja, Mudel, Invent_nr, Seeria_nr, Ostudokument, Muuja, Raha_soetus, Valuuta, "
    "Kuup_ost, Kuup_garantii");
constexpr int kGeneralCount = 11;
const QString kWriteOffColumns =
    QStringLiteral("Maha, Kuup_maha, Maha_pohjus, Maha_dok, Havit, Kuup_havit, Havit_dok");

// The general columns from `first` on, in the order of kGeneralColumns.
void readGeneral(const db::Statement& st, int first, AssetGeneral* out) {
    out->klassId = st.isNull(first) ? 0 : st.integer(first);
    out->tootja = st.text(first + 1).trimmed();
    out->mudel = st.text(first + 2).trimmed();
    out->inventNr = st.text(first + 3).trimmed();
    out->seeriaNr = st.text(first + 4).trimmed();
    out->ostudokument = st.text(first + 5).trimmed();
    out->muuja = st.text(first + 6).trimmed();
    out->maksumus = db::moneyText(st.value(first + 7).toDouble());
    out->valuuta = st.text(first + 8).trimmed();
    out->kuupOst = storedDate(st, first + 9);
    out->kuupGarantii = storedDate(st, first + 10);
}

// The write-off columns from `first` on, in the order of kWriteOffColumns.
WriteOff readWriteOff(const db::Statement& st, int first) {
    WriteOff w;
    if (st.text(first) == QLatin1String("1")) {
        w.maha = true;
        w.kuupMaha = storedDate(st, first + 1);
        w.pohjus = st.text(first + 2).trimmed();
        w.dokument = st.text(first + 3).trimmed();
    }
    if (st.text(first + 4) == QLatin1String("1")) {
        w.havit = true;
        w.kuupHavit = storedDate(st, first + 5);
        w.havitDokument = st.text(first + 6).trimmed();
    }
    return w;
}

std::vector<SoftwareRow> installedSoftware(db::Connection& conn, qint64 recordNr) {
    std::vector<SoftwareRow> out;
    ById st(conn,
            QStringLiteral("SELECT PV_Tarkvara.ID, PV_Tarkvara.Nimi, PV_Vara_Tarkvara.OEM FROM "
                           "PV_Tarkvara INNER JOIN PV_Vara_Tarkvara ON PV_Tarkvara.ID = "
                           "PV_Vara_Tarkvara.TarkvaraID WHERE (((PV_Vara_Tarkvara.VaraID)=?)) "
                           "ORDER BY PV_Tarkvara.Nimi"),
            recordNr);
    while (st->step())
        out.push_back({st->integer(0), st->text(1).trimmed(), st->text(2) == QLatin1String("1")});
    return out;
}

} // namespace

bool assetExists(db::Connection& conn, qint64 id) {
    return id > 0 && conn.Ridu(QStringLiteral("ID FROM PV_Vara WHERE ID=") + idText(id)) > 0;
}

bool loadGeneral(db::Connection& conn, qint64 recordNr, AssetGeneral* out) {
    ById st(conn,
            QStringLiteral("SELECT ") + kGeneralColumns +
                QStringLiteral(" FROM PV_Vara WHERE ID=?"),
            recordNr);
    if (!st->step())
        return false;
    readGeneral(*st, 0, out);
    return true;
}

NetworkNames loadNetwork(db::Connection& conn, qint64 recordNr) {
    NetworkNames out;
    if (recordNr == 0)
        return out;
    db::Statement st = conn.database().prepare(
        QStringLiteral("SELECT IP, Nimi FROM PV_Vara WHERE ID=") + idText(recordNr) + u';');
    if (st.step()) {
        out.ip = st.text(0).trimmed();
        out.nimi = st.text(1).trimmed();
    }
    return out;
}

QString classTemplateStatement(qint64 recordNr, qint64 classId) {
    QString sql = QStringLiteral("SELECT PV_Klass_Omadus.Nimet FROM PV_Klass_Omadus WHERE "
                                 "PV_Klass_Omadus.KlassID=") +
                  db::sqlNumber(classId);
    if (recordNr != 0)
        sql += QStringLiteral(" AND PV_Klass_Omadus.Nimet NOT IN (SELECT PV_Vara_Omadus.Nimetus "
                              "FROM PV_Vara_Omadus WHERE PV_Vara_Omadus.VaraID=") +
               idText(recordNr) + u')';
    return sql + QStringLiteral(" ORDER BY PV_Klass_Omadus.Jrk;");
}

std::vector<ParameterRow> loadParameters(db::Connection& conn, qint64 recordNr, qint64 classId) {
    std::vector<ParameterRow> rows;
    auto add = [&rows](const QString& name, const QString& value) {
        rows.push_back({static_cast<int>(rows.size()) + 1, name, value});
    };
    if (recordNr != 0) {
        ById st(conn,
                QStringLiteral("SELECT Nimetus, Vaartus FROM PV_Vara_Omadus WHERE VaraID=? "
                               "ORDER BY Jrk"),
                recordNr);
        while (st->step())
            add(st->text(0).trimmed(), st->text(1).trimmed());
    }
    if (classId > 0) {
        db::Statement st = conn.database().prepare(classTemplateStatement(recordNr, classId));
        while (st.step())
            add(st.text(0).trimmed(), QString());
    }
    return rows;
}

std::vector<MaintenanceRow> loadMaintenance(db::Connection& conn, qint64 recordNr) {
    std::vector<MaintenanceRow> rows;
    if (recordNr <= 0)
        return rows;
    db::Statement st = conn.database().prepare(
        QStringLiteral("SELECT Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, Korraline "
                       "FROM PV_Hooldus WHERE VaraID=") +
        idText(recordNr) + QStringLiteral(" ORDER BY Jrk;"));
    while (st.step()) {
        MaintenanceRow r;
        r.jrk = static_cast<int>(rows.size()) + 1;
        r.alates = storedDate(st, 0);
        r.tahtaeg = storedDate(st, 1);
        r.kuni = storedDate(st, 2);
        r.tyyp = st.text(3).trimmed();
        r.pohjus = st.text(4).trimmed();
        r.tegevus = st.text(5).trimmed();
        r.teostaja = st.text(6).trimmed();
        r.korraline = !st.isNull(7) && st.integer(7) >= 1;
        rows.push_back(r);
    }
    return rows;
}

std::vector<MovementRow> loadMovements(db::Connection& conn, qint64 recordNr) {
    std::vector<MovementRow> rows;
    if (recordNr <= 0)
        return rows;
    ById st(conn,
            QStringLiteral(
                "SELECT PV_Kasutus.Kuup, PV_Asukoht.Asukoht, PV_Kasutaja.Kasutaja_Nimi, "
                "PV_Osakond.Osakonna_nimi, PV_Kasutus.Alus, PV_Kasutus.AsukohtID, "
                "PV_Kasutus.KasutajaID FROM PV_Osakond INNER JOIN (PV_Kasutaja INNER JOIN "
                "(PV_Asukoht INNER JOIN PV_Kasutus ON PV_Asukoht.ID = PV_Kasutus.AsukohtID) ON "
                "PV_Kasutaja.ID = PV_Kasutus.KasutajaID) ON PV_Osakond.ID = PV_Kasutaja.OsakondID "
                "WHERE PV_Kasutus.VaraID=? ORDER BY PV_Kasutus.Jrk"),
            recordNr);
    while (st->step()) {
        MovementRow r;
        r.jrk = static_cast<int>(rows.size()) + 1;
        r.kuup = storedDate(*st, 0);
        r.asukoht = st->text(1).trimmed();
        r.kasutaja = st->text(2).trimmed();
        r.osakond = st->text(3).trimmed();
        r.alus = st->text(4).trimmed();
        r.asukohtId = st->integer(5);
        r.kasutajaId = st->integer(6);
        rows.push_back(r);
    }
    return rows;
}

std::vector<FileRow> loadFiles(db::Connection& conn, qint64 recordNr) {
    std::vector<FileRow> rows;
    if (recordNr <= 0)
        return rows;
    db::Statement st =
        conn.database().prepare(QStringLiteral("SELECT Nimi FROM PV_Fail WHERE VaraID=") +
                                idText(recordNr) + QStringLiteral(" ORDER BY Jrk;"));
    while (st.step())
        rows.push_back({static_cast<int>(rows.size()) + 1, st.text(0).trimmed()});
    return rows;
}

SoftwareList loadSoftware(db::Connection& conn, qint64 recordNr) {
    SoftwareList out;
    out.installed = installedSoftware(conn, recordNr);
    db::Statement offered = conn.database().prepare(
        QStringLiteral("SELECT ID, Nimi FROM PV_Tarkvara WHERE ID NOT IN (SELECT TarkvaraID FROM "
                       "PV_Vara_Tarkvara WHERE varaID=") +
        idText(recordNr) + QStringLiteral(") AND Aktiivne=1 ORDER BY Nimi;"));
    while (offered.step())
        out.offered.push_back({offered.integer(0), offered.text(1).trimmed(), false});
    return out;
}

QString loadNotes(db::Connection& conn, qint64 recordNr) {
    if (recordNr == 0)
        return {};
    db::Statement st = conn.database().prepare(
        QStringLiteral("SELECT Kommentaar FROM PV_Vara WHERE ID=") + idText(recordNr) + u';');
    // An empty memo is stored as a blank, which must not come back as the text's first space.
    return st.step() ? st.text(0).trimmed() : QString();
}

WriteOff loadWriteOff(db::Connection& conn, qint64 recordNr) {
    if (recordNr <= 0)
        return {};
    ById st(conn,
            QStringLiteral("SELECT ") + kWriteOffColumns +
                QStringLiteral(" FROM PV_Vara WHERE ID=?"),
            recordNr);
    return st->step() ? readWriteOff(*st, 0) : WriteOff();
}

std::vector<StocktakingRow> loadStocktakings(db::Connection& conn, qint64 recordNr) {
    std::vector<StocktakingRow> rows;
    if (recordNr <= 0)
        return rows;
    db::Statement st = conn.database().prepare(
        QStringLiteral("SELECT PV_Inventuur.ID, PV_Inventuur.KuupAlgus, PV_Inventuur.KuupLopp, "
                       "PV_Inventuur.InvNimi, PV_Inventuur.Teostaja, "
                       "IIf(PV_Inventuur_Abi.Olemas=1,\"jah\",\"ei\") AS Olemas FROM PV_Inventuur "
                       "INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID = "
                       "PV_Inventuur_Abi.InventuurID WHERE PV_Inventuur_Abi.VaraID=") +
        idText(recordNr) +
        QStringLiteral(" ORDER BY PV_Inventuur.KuupAlgus ASC, PV_Inventuur.KuupLopp ASC, "
                       "PV_Inventuur.InvNimi ASC;"));
    while (st.step())
        rows.push_back({st.integer(0), storedDate(st, 1), storedDate(st, 2), st.text(3).trimmed(),
                        st.text(4).trimmed(), st.text(5) == QLatin1String("jah")});
    return rows;
}

void loadCopyData(db::Connection& conn, qint64 recordNr, qint64 classId, AssetRecord* out) {
    const NetworkNames net = loadNetwork(conn, recordNr);
    out->ip = net.ip;
    out->nimi = net.nimi;
    out->parameters = loadParameters(conn, recordNr, classId);
    out->software = loadSoftware(conn, recordNr).installed;
    out->notes = loadNotes(conn, recordNr);
}

bool loadSaved(db::Connection& conn, qint64 id, const SavedParts& parts, AssetRecord* out) {
    ById st(conn,
            QStringLiteral("SELECT ") + kGeneralColumns +
                QStringLiteral(", IP, Nimi, Kommentaar, ") + kWriteOffColumns +
                QStringLiteral(" FROM PV_Vara WHERE ID=?"),
            id);
    if (!st->step())
        return false;
    out->recordNr = id;
    out->tabs.fill(TabState::Loaded);
    readGeneral(*st, 0, &out->general);
    out->ip = st->text(kGeneralCount).trimmed();
    out->nimi = st->text(kGeneralCount + 1).trimmed();
    // An empty memo is stored as a blank, which must not come back as the text's first space.
    out->notes = st->text(kGeneralCount + 2).trimmed();
    out->writeOff = readWriteOff(*st, kGeneralCount + 3);
    if (parts.parameters)
        out->parameters = loadParameters(conn, id, 0);
    if (parts.movements)
        out->movements = loadMovements(conn, id);
    if (parts.software)
        out->software = installedSoftware(conn, id);
    return true;
}

} // namespace palvik::editors
