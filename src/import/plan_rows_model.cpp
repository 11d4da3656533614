/*
 * Shows the rows of an import plan as a read-only grid. show() picks which plan rows appear and
 * keeps their indexes in m_rows; data() goes through that list to the borrowed plan and formats a
 * cell when the view asks for it, so no cell text is stored.
 */
#include "plan_rows_model.h"

#include "import_run.h"

#include <QColor>

namespace palvik::import {

PlanRowsModel::PlanRowsModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

void PlanRowsModel::show(const Plan* plan, bool leftOutOnly, bool done) {
    beginResetModel();
    m_plan = plan;
    m_done = done;
    m_rows.clear();
    if (plan)
        for (size_t i = 0; i < plan->rows.size(); ++i) {
            // The plan index is kept, not the row: with only plan rows 1 and 4 refused or skipped
            // and leftOutOnly set, m_rows is {1, 4} and grid row 1 reads plan row 4.
            const RowAction a = plan->rows[i].action;
            if (!leftOutOnly || a == RowAction::Refuse || a == RowAction::Skip)
                m_rows.push_back(int(i));
        }
    endResetModel();
}

int PlanRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlanRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant PlanRowsModel::data(const QModelIndex& index, int role) const {
    if (!m_plan || !index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const RowOutcome& r = m_plan->rows[size_t(m_rows[size_t(index.row())])];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return reportRow(r, m_done).value(index.column());
    if (role == Qt::ForegroundRole && r.action == RowAction::Refuse)
        return QColor(170, 0, 0);
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PlanRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace palvik::import
