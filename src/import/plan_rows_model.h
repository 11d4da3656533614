#pragma once

#include "import_plan.h"

#include <QAbstractTableModel>

#include <vector>

namespace palvik::import {

// The rows of a plan in a grid, without an item per cell: the line, the outcome, the key and the
// reason. Shows every row, or only those that are left out.
class PlanRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PlanRowsModel(QStringList titles, QObject* parent = nullptr);
    // `plan` must outlive the model's use of it (until the next show()).
    void show(const Plan* plan, bool leftOutOnly, bool done);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_titles;
    const Plan* m_plan = nullptr;
    std::vector<int> m_rows;
    bool m_done = false;
};

} // namespace palvik::import
