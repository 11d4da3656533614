#include "label_source.h"

#include "column_catalogue.h"
#include "connection.h"
#include "database.h"
#include "list_query.h"

#include <QHash>

#include <functional>

namespace palvik::labels {
namespace {

const QString kColumns = QStringLiteral(
    "SELECT PV_Vara.ID, PV_Vara.Invent_nr, PV_Vara.Seeria_nr, PV_Klass.Nimetus, PV_Vara.Tootja, "
    "PV_Vara.Mudel, PV_Asukoht.Asukoht, PV_Kasutaja.Kasutaja_Nimi");
constexpr int kProgressRows = 512;

// Classes, makers, models, places and users repeat over a long list: one copy of each text.
class SharedTexts {
public:
    QString operator()(const QString& text) {
        const auto it = m_seen.constFind(text);
        if (it != m_seen.cend())
            return *it;
        m_seen.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> m_seen;
};

void readAll(db::Statement& rows, std::vector<LabelAsset>& out,
             const std::function<void(int)>& progress) {
    SharedTexts shared;
    while (rows.step()) {
        LabelAsset a;
        a.id = rows.integer(0);
        a.inventory = rows.text(1);
        a.serial = rows.text(2);
        a.className = shared(rows.text(3));
        a.maker = shared(rows.text(4));
        a.model = shared(rows.text(5));
        a.location = shared(rows.text(6));
        a.user = shared(rows.text(7));
        out.push_back(std::move(a));
        if (progress && out.size() % kProgressRows == 0)
            progress(int(out.size()));
    }
}

} // namespace

QString labelListQuery(const registers::ListQuery& list) {
    // The ID query's own head, its FROM list from the column catalogue, with the label's columns.
    const QString idHead = registers::queryHead(list.tag, {}, 1, 0).selectFrom;
    const QString head = kColumns + idHead.mid(idHead.indexOf(QStringLiteral(" FROM")));
    return list.orderedIds(head);
}

std::vector<LabelAsset> listAssets(db::Database& db, const registers::ListQuery& list,
                                   const std::function<void(int)>& progress) {
    db::Statement rows = db.prepare(labelListQuery(list));
    std::vector<LabelAsset> out;
    readAll(rows, out, progress);
    return out;
}

std::vector<LabelAsset> assetById(db::Database& db, qint64 id) {
    // Outer joins: an asset whose class, place or user is gone still gets its label.
    db::Statement rows = db.prepare(
        kColumns +
        QStringLiteral(" FROM ((PV_Vara LEFT JOIN PV_Klass ON PV_Vara.KlassID=PV_Klass.ID) "
                       "LEFT JOIN PV_Asukoht ON PV_Vara.AsukohtID=PV_Asukoht.ID) "
                       "LEFT JOIN PV_Kasutaja ON PV_Vara.KasutajaID=PV_Kasutaja.ID "
                       "WHERE PV_Vara.ID=%1;")
            .arg(id));
    std::vector<LabelAsset> out;
    readAll(rows, out, {});
    return out;
}

QString organisationName(db::Database& db) {
    return db::fieldText(
        db.value(QStringLiteral("SELECT Ettevote FROM PV_Ettevote WHERE Rida=1;")));
}

} // namespace palvik::labels
