#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::editors {

// One pair of an active user and an active location under which some asset is registered.
struct UserLocation {
    QString user;
    QString location;
};

// The finder's statement: the pairs whose user name contains `userText` and whose location path
// contains `locationText` (either empty: no condition), in name and path order. The user's own
// % and _ stay wildcards, as in the condition forms.
QString finderQuery(const QString& userText, const QString& locationText);

std::vector<UserLocation> findUserLocations(db::Database& db, const QString& userText,
                                            const QString& locationText);

// The finder's grid: columns "Kasutaja" and "Asukoht", one empty row when there is no pair.
class UserLocationModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPairs(std::vector<UserLocation> pairs);
    const std::vector<UserLocation>& pairs() const { return m_pairs; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<UserLocation> m_pairs;
};

} // namespace palvik::editors
