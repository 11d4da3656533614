#include "finder.h"

#include "database.h"
#include "sql_dialect.h"

#include <QCoreApplication>

namespace palvik::editors {

QString finderQuery(const QString& userText, const QString& locationText) {
    QString sql = QStringLiteral(
        "SELECT PV_Kasutaja.Kasutaja_Nimi, PV_Asukoht.Asukoht FROM (PV_Vara INNER JOIN "
        "PV_Kasutaja ON PV_Vara.KasutajaID = PV_Kasutaja.ID) INNER JOIN PV_Asukoht ON "
        "PV_Vara.AsukohtID = PV_Asukoht.ID WHERE ((PV_Kasutaja.Aktiivne=1) AND "
        "(PV_Asukoht.Aktiivne=1)) GROUP BY PV_Kasutaja.Kasutaja_Nimi, PV_Asukoht.Asukoht ");
    if (!userText.isEmpty() || !locationText.isEmpty())
        sql += QStringLiteral("HAVING ");
    // The typed text goes into the literal as it is: the translator never reads inside a
    // literal, so a typed % or _ reaches LIKE as a wildcard.
    if (!userText.isEmpty())
        sql += QStringLiteral("PV_Kasutaja.Kasutaja_Nimi Like ") +
               db::quoted(u'%' + userText + u'%') + u' ';
    if (!userText.isEmpty() && !locationText.isEmpty())
        sql += QStringLiteral("AND ");
    if (!locationText.isEmpty())
        sql += QStringLiteral("PV_Asukoht.Asukoht Like ") + db::quoted(u'%' + locationText + u'%') +
               u' ';
    return sql + QStringLiteral("ORDER BY PV_Kasutaja.Kasutaja_Nimi, PV_Asukoht.Asukoht;");
}

std::vector<UserLocation> findUserLocations(db::Database& db, const QString& userText,
                                            const QString& locationText) {
    std::vector<UserLocation> out;
    db::Statement st = db.prepare(finderQuery(userText, locationText));
    while (st.step())
        out.push_back({st.text(0), st.text(1)});
    return out;
}

void UserLocationModel::setPairs(std::vector<UserLocation> pairs) {
    beginResetModel();
    m_pairs = std::move(pairs);
    endResetModel();
}

int UserLocationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_pairs.size()));
}

int UserLocationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant UserLocationModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (index.row() >= static_cast<int>(m_pairs.size()))
        return QString(); // the empty row shown when nothing is found
    const UserLocation& p = m_pairs[size_t(index.row())];
    return index.column() == 0 ? p.user : p.location;
}

QVariant UserLocationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == 0)
        return QCoreApplication::translate("palvik::editors::UserLocationModel", "Kasutaja");
    if (section == 1)
        return QCoreApplication::translate("palvik::editors::UserLocationModel", "Asukoht");
    return {};
}

} // namespace palvik::editors
