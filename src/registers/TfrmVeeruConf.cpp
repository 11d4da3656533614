#include "TfrmVeeruConf.h"

#include "column_catalogue.h"
#include "ini_store.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::registers {

TfrmVeeruConf::TfrmVeeruConf(QWidget* owner, const app::IniStore& store, int tag)
    : QDialog(owner), m_store(store), m_tag(tag)
{
    setObjectName(QStringLiteral("frmVeeruConf"));
    setWindowTitle(tr("Määra kuvatavad veerud"));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setColumnCount(2);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->setColumnWidth(0, 26);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    const Catalogue cat = catalogue(tag);
    const QString section = QStringLiteral("Nimekiri%1").arg(tag);
    m_grid->setRowCount(cat.size());
    for (int n = 1; n <= cat.size(); ++n) {
        m_values << m_store.IniGetStringValue(section, QStringLiteral("v%1").arg(n), QStringLiteral("1"));
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grid->setItem(n - 1, 0, box);
        auto* caption = new QTableWidgetItem(cat.captions[n - 1]);
        caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_grid->setItem(n - 1, 1, caption);
        paintRow(n - 1);
    }
    // A click in the check-box column flips the row; a click on the caption only selects it.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == 0)
            toggleRow(row);
    });

    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Loobu"), this);
    cancel->setObjectName(QStringLiteral("btnLoobu"));
    connect(m_ok, &QPushButton::clicked, this, &TfrmVeeruConf::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    resize(300, 420);
    m_ok->setEnabled(true);
}

void TfrmVeeruConf::paintRow(int row)
{
    bool ok = false;
    const bool on = m_values[row].toInt(&ok) > 0 && ok;
    m_grid->item(row, 0)->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
}

void TfrmVeeruConf::toggleRow(int row)
{
    if (row < 0 || row >= m_values.size())
        return;
    m_values[row] = m_values[row] != u"0" ? QStringLiteral("0") : QStringLiteral("1");
    paintRow(row);
    updateOk();
}

void TfrmVeeruConf::updateOk()
{
    m_ok->setEnabled(m_values.contains(QStringLiteral("1")));
}

void TfrmVeeruConf::btnOKClick()
{
    const QString section = QStringLiteral("Nimekiri%1").arg(m_tag);
    for (int n = 1; n <= m_values.size(); ++n)
        m_store.IniSetStringValue(section, QStringLiteral("v%1").arg(n), m_values[n - 1]);
    accept();
}

} // namespace palvik::registers
