/*
 * Lists change-log rows in a read-only table inside a dialog that can only be closed. The
 * constructor does all the work: it copies the given rows into grid items in the order received,
 * so the caller decides the sorting, and the vector is not needed afterwards.
 */
#include "TfrmMuudatused.h"

#include "read_only_grid.h"
#include "record_changes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::registers {

TfrmMuudatused::TfrmMuudatused(const QString& title, const std::vector<ChangeRow>& rows,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmMuudatused"));
    setWindowTitle(tr("Muudatused: %1").arg(title));
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(static_cast<int>(rows.size()), 5, this);
    m_grid->setObjectName(QStringLiteral("gridMuudatused"));
    m_grid->setHorizontalHeaderLabels(
        {tr("Kuupäev"), tr("Kell"), tr("Kasutaja"), tr("Arvuti"), tr("Tegevus")});
    setUpReadOnlyGrid(m_grid, m_grid->verticalHeader(), m_grid->horizontalHeader(), 18);
    m_grid->setWordWrap(false);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ChangeRow& r = rows[i];
        int column = 0;
        // The order here must match the five header labels above, as the column number simply
        // counts up. The grid takes ownership of each item.
        for (const QString& cell : {r.day, r.time, r.user, r.computer, r.text}) {
            auto* item = new QTableWidgetItem(cell);
            item->setToolTip(cell);
            m_grid->setItem(i, column++, item);
        }
    }
    // Done after filling, because the widths are measured from the cell contents; the last column
    // then takes the remaining space.
    m_grid->resizeColumnsToContents();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);
    if (rows.empty()) {
        auto* none = new QLabel(tr("Selle kirje kohta pole muudatusi kirjas."), this);
        none->setObjectName(QStringLiteral("lblPole"));
        layout->addWidget(none);
    }
    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected(), which closes the dialog.
    QPushButton* close = buttons->addButton(tr("Sulge"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnSulge"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace palvik::registers
