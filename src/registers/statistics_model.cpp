#include "statistics_model.h"

#include <QFont>

namespace palvik::registers {

void StatisticsModel::setTable(stats::Table table) {
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void StatisticsModel::showBuilding() {
    stats::Table building;
    building.titles = {tr("Statistika"), tr("koostamine...")};
    setTable(std::move(building));
}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rowCount();
}

int StatisticsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_table.titles.size());
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_table.cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int((index.column() == columnCount() - 1 ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    case Qt::FontRole:
        if (m_table.kinds[size_t(index.row())] != stats::RowKind::Group) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant StatisticsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount())
        return m_table.titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace palvik::registers
