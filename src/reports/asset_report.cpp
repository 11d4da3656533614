// The asset report: the sections of one asset record, in order, each under its heading.
#include "report_builder.h"

#include "connection.h"
#include "database.h"
#include "encodings.h"

#include <QCoreApplication>

namespace palvik::reports {

// The report's headings and labels, in the interface language.
class AssetReport {
    Q_DECLARE_TR_FUNCTIONS(palvik::reports::AssetReport)
};

namespace {

// Named access to the rows of a query.
class Records {
public:
    Records(db::Database& db, const QString& sql) : m_set(db.query(sql)) {}
    int size() const { return int(m_set.rows.size()); }
    QVariant value(int row, const char* name) const {
        for (qsizetype c = 0; c < m_set.columns.size(); ++c)
            if (m_set.columns[c].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return m_set.rows[size_t(row)].value(c);
        return QVariant();
    }
    QString text(int row, const char* name) const { return db::fieldText(value(row, name)); }

private:
    db::ResultSet m_set;
};

QString dateOf(const QVariant& stored, int dateFormatNr) {
    const qint64 v = stored.toLongLong();
    return v == 0 ? QString() : db::TeisendaKuup3(v, dateFormatNr);
}

// Blocks of records: with `lastOnly` only the last one, otherwise every one, numbered when there
// is more than one. A block is printed on one page.
template <typename Block>
void recordBlocks(ReportTable& t, const Records& r, bool lastOnly, Block block) {
    if (r.size() == 0)
        return;
    if (lastOnly) {
        const int first = t.rowCount();
        block(r.size() - 1);
        t.keepTogether(first);
        return;
    }
    for (int i = 0; i < r.size(); ++i) {
        const int first = t.rowCount();
        if (r.size() > 1)
            t.addNumbering(i + 1);
        block(i);
        t.keepTogether(first);
    }
}

} // namespace

void buildAssetBody(db::Database& db, qint64 assetId, const ReportOptions& options,
                    int dateFormatNr, ReportTable& t) {
    const QString id = QString::number(assetId);
    const Records asset(
        db,
        QStringLiteral(
            "SELECT PV_Klass.Nimetus, PV_Vara.Tootja, PV_Vara.Mudel, PV_Vara.Invent_nr, "
            "PV_Vara.Seeria_nr, PV_Vara.Ostudokument, PV_Vara.Muuja, PV_Vara.Raha_soetus, "
            "PV_Vara.Valuuta, PV_Vara.Kuup_ost, PV_Vara.Kuup_garantii, PV_Vara.IP, PV_Vara.Nimi, "
            "PV_Vara.Parameetrid, PV_Vara.Kommentaar, PV_Vara.Maha, PV_Vara.Kuup_maha, "
            "PV_Vara.Maha_pohjus, PV_Vara.Maha_dok, PV_Vara.Havit, PV_Vara.Kuup_havit, "
            "PV_Vara.Havit_dok FROM PV_Vara LEFT JOIN PV_Klass ON PV_Vara.KlassID = PV_Klass.ID "
            "WHERE PV_Vara.ID=") +
            id + u';');
    if (asset.size() == 0)
        throw RecordGone();
    const auto text = [&asset](const char* name) { return asset.text(0, name); };
    const auto date = [&](const Records& r, int row, const char* name) {
        return dateOf(r.value(row, name), dateFormatNr);
    };
    const auto& on = options.sections;

    if (on[0]) {
        t.addHeading(AssetReport::tr("Üldandmed"));
        t.addLabel(AssetReport::tr("Klass"), text("Nimetus"));
        t.addLabel(AssetReport::tr("Tootja"), text("Tootja"));
        t.addLabel(AssetReport::tr("Mudel"), text("Mudel"));
        t.addLabel(AssetReport::tr("Inventari nr"), text("Invent_nr"));
        t.addLabel(AssetReport::tr("Seerianumber"), text("Seeria_nr"));
        t.addLabel(AssetReport::tr("Ostudokument"), text("Ostudokument"));
        t.addLabel(AssetReport::tr("Müüja"), text("Muuja"));
        // Only an amount makes the row: a currency alone says nothing.
        const QString money = db::moneyText(asset.value(0, "Raha_soetus").toDouble());
        if (!money.isEmpty())
            t.addLabel(AssetReport::tr("Soetusmaksumus"), money + u' ' + text("Valuuta"));
        t.addLabel(AssetReport::tr("Ostu kuupäev"), date(asset, 0, "Kuup_ost"));
        t.addLabel(AssetReport::tr("Garantiiaeg"), date(asset, 0, "Kuup_garantii"));
    }
    if (on[1]) {
        t.addHeading(AssetReport::tr("Parameetrid"));
        t.addLabel(QStringLiteral("IP"), text("IP"));
        t.addLabel(AssetReport::tr("Nimi võrgus"), text("Nimi"));
        if (options.shortParameters) {
            t.addLabel(AssetReport::tr("Parameetrid"), text("Parameetrid"));
        } else {
            const Records r(db, QStringLiteral("SELECT Nimetus, Vaartus FROM PV_Vara_Omadus WHERE "
                                               "VaraID=") +
                                    id + QStringLiteral(" ORDER BY Jrk;"));
            for (int i = 0; i < r.size(); ++i)
                t.addLabel(r.text(i, "Nimetus"), r.text(i, "Vaartus"));
        }
    }
    if (on[2]) {
        t.addHeading(AssetReport::tr("Tarkvara"));
        const Records r(
            db, QStringLiteral("SELECT PV_Tarkvara.Nimi, PV_Vara_Tarkvara.OEM FROM PV_Tarkvara "
                               "INNER JOIN PV_Vara_Tarkvara ON PV_Tarkvara.ID = "
                               "PV_Vara_Tarkvara.TarkvaraID WHERE (((PV_Vara_Tarkvara.VaraID)=") +
                    id + QStringLiteral(")) ORDER BY PV_Tarkvara.Nimi;"));
        for (int i = 0; i < r.size(); ++i) {
            QString name = r.text(i, "Nimi");
            if (options.markOem)
                name += r.value(i, "OEM").toLongLong() == 1 ? QStringLiteral(" (OEM)")
                                                            : QStringLiteral("  ");
            t.addLabel(QString::number(i + 1) + u'.', name);
        }
    }
    if (on[3]) {
        t.addHeading(AssetReport::tr("Hooldus/remont"));
        const Records r(db, QStringLiteral("SELECT * FROM PV_Hooldus WHERE VaraID=") + id +
                                QStringLiteral(" ORDER BY Jrk;"));
        recordBlocks(t, r, options.lastMaintenance, [&](int i) {
            t.addLabel(AssetReport::tr("Alates"), date(r, i, "Alates"));
            t.addLabel(AssetReport::tr("Tahtaeg"), date(r, i, "Tahtaeg"));
            t.addLabel(AssetReport::tr("Kuni"), date(r, i, "Kuni"));
            t.addLabel(AssetReport::tr("Tüüp"), r.text(i, "Tyyp"));
            t.addLabel(AssetReport::tr("Põhjus"), r.text(i, "Pohjus"));
            t.addLabel(AssetReport::tr("Tegevus"), r.text(i, "Tegevus"));
            t.addLabel(AssetReport::tr("Teostaja"), r.text(i, "Teostaja"));
            const QString regular = r.text(i, "Korraline");
            t.addLabel(AssetReport::tr("Korraline"),
                       yesOrNo(!regular.isEmpty() && regular != u"0"));
        });
    }
    if (on[4]) {
        t.addHeading(AssetReport::tr("Asukoht / kasutaja"));
        const Records r(
            db,
            QStringLiteral(
                "SELECT PV_Kasutus.Kuup, PV_Asukoht.Asukoht, PV_Kasutaja.Kasutaja_Nimi, "
                "PV_Osakond.Osakonna_nimi, PV_Kasutus.Alus FROM PV_Osakond INNER JOIN (PV_Kasutaja "
                "INNER JOIN (PV_Asukoht INNER JOIN PV_Kasutus ON PV_Asukoht.ID = "
                "PV_Kasutus.AsukohtID) ON PV_Kasutaja.ID = PV_Kasutus.KasutajaID) ON PV_Osakond.ID "
                "= PV_Kasutaja.OsakondID WHERE PV_Kasutus.VaraID=") +
                id + QStringLiteral(" ORDER BY PV_Kasutus.Jrk;"));
        recordBlocks(t, r, options.currentPlace, [&](int i) {
            t.addLabel(AssetReport::tr("Kuupäev"), date(r, i, "Kuup"));
            t.addLabel(AssetReport::tr("Asukoht"), r.text(i, "Asukoht"));
            t.addLabel(AssetReport::tr("Kasutaja"), r.text(i, "Kasutaja_Nimi"));
            t.addLabel(AssetReport::tr("Osakond"), r.text(i, "Osakonna_nimi"));
            t.addLabel(AssetReport::tr("Alus"), r.text(i, "Alus"));
        });
    }
    if (on[5]) {
        t.addHeading(AssetReport::tr("Failid"));
        const Records r(db, QStringLiteral("SELECT Nimi FROM PV_Fail WHERE VaraID=") + id +
                                QStringLiteral(" ORDER BY Jrk;"));
        for (int i = 0; i < r.size(); ++i)
            t.addLabel(QString::number(i + 1) + u'.', r.text(i, "Nimi"));
    }
    if (on[6]) {
        t.addHeading(AssetReport::tr("Märkmed"));
        t.addLabel(AssetReport::tr("Märkmed"), text("Kommentaar"));
    }
    if (on[7]) {
        // The heading stands even for an asset that is neither written off nor disposed of.
        t.addHeading(AssetReport::tr("Mahakandmine"));
        if (asset.value(0, "Maha").toLongLong() == 1) {
            t.addLabel(AssetReport::tr("Maha kantud"), yesOrNo(true));
            t.addLabel(AssetReport::tr("Kuupäev"), date(asset, 0, "Kuup_maha"));
            t.addLabel(AssetReport::tr("Põhjus"), text("Maha_pohjus"));
            t.addLabel(AssetReport::tr("Dokument"), text("Maha_dok"));
        }
        if (asset.value(0, "Havit").toLongLong() == 1) {
            t.addLabel(AssetReport::tr("Utiliseeritud"), yesOrNo(true));
            t.addLabel(AssetReport::tr("Kuupäev"), date(asset, 0, "Kuup_havit"));
            t.addLabel(AssetReport::tr("Dokument"), text("Havit_dok"));
        }
    }
    if (on[8]) {
        t.addHeading(AssetReport::tr("Inventuurid"));
        const Records r(
            db,
            QStringLiteral(
                "SELECT PV_Inventuur.KuupAlgus, PV_Inventuur.KuupLopp, PV_Inventuur.InvNimi, "
                "PV_Inventuur.Teostaja, PV_Inventuur_Abi.Olemas "
                "FROM PV_Inventuur INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID = "
                "PV_Inventuur_Abi.InventuurID WHERE PV_Inventuur_Abi.VaraID=") +
                id +
                QStringLiteral(" ORDER BY PV_Inventuur.KuupAlgus ASC, PV_Inventuur.KuupLopp ASC, "
                               "PV_Inventuur.InvNimi ASC;"));
        recordBlocks(t, r, options.lastStocktaking, [&](int i) {
            t.addLabel(AssetReport::tr("Alguskuupäev"), date(r, i, "KuupAlgus"));
            t.addLabel(AssetReport::tr("Lõppkuupäev"), date(r, i, "KuupLopp"));
            t.addLabel(AssetReport::tr("Nimetus"), r.text(i, "InvNimi"));
            t.addLabel(AssetReport::tr("Teostaja"), r.text(i, "Teostaja"));
            t.addLabel(AssetReport::tr("Olemas"), yesOrNo(r.value(i, "Olemas").toLongLong() == 1));
        });
    }
}

} // namespace palvik::reports
