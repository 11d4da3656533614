#pragma once

#include "statistics.h"

#include <QAbstractTableModel>

namespace palvik::registers {

// The statistics grid's rows for a view: titles in the header, subtotals and the grand total in
// bold, counts to the right.
class StatisticsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(stats::Table table);
    // The titles while a table is being built: "Statistika", "koostamine...".
    void showBuilding();
    const stats::Table& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    stats::Table m_table;
};

} // namespace palvik::registers
