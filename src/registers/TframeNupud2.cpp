#include "TframeNupud2.h"

#include "TfrmMain.h"
#include "strip_button.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace palvik::registers {
TframeNupud2::TframeNupud2(app::TfrmMain& main, QWidget* page) : QWidget(page), m_main(main), m_page(page)
{
    setObjectName(QStringLiteral("FrameNupud21"));
    setFixedHeight(28);
    m_prindi = stripButton(this, "btnPrindi", tr("Aruanne"), tr("Aruanne"));
    m_salvesta = stripButton(this, "btnSalvesta", tr("Salvesta"), tr("Salvesta"));
    m_csv = stripButton(this, "btnCSV", tr("CSV fail"), tr("CSV fail"));
    m_sulge = stripButton(this, "btnSulge", tr("Sulge"), tr("Sulge ilma salvestamiseta"));
    m_prindi->hide();
    m_csv->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->addWidget(m_prindi);
    layout->addWidget(m_salvesta);
    layout->addWidget(m_csv);
    layout->addStretch();
    layout->addWidget(m_sulge);
    connect(m_sulge, &QPushButton::clicked, this, [this] { m_main.closePage(m_page); });
    connect(m_prindi, &QPushButton::clicked, this, &TframeNupud2::btnPrindiClick);
}

void TframeNupud2::putSalvestaFirst()
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->removeWidget(m_salvesta);
    row->insertWidget(0, m_salvesta);
}

void TframeNupud2::btnPrindiClick()
{
    const int tag = m_main.pageTag(m_page);
    if (tag != 11 && tag != 23 && tag != app::tags::Statistika)
        return;
    if (tag == 11 || tag == 23) {
        const auto* record = m_page->findChild<QObject*>(QStringLiteral("txtKirje"));
        m_main.setReportRecordId(record ? record->property("text").toString().toLongLong() : 0);
    }
    m_main.setSourcePage(m_page); // the report is made from this page
    m_main.guarded([this, tag] { m_main.UusLeht(app::tags::Aruanne, tag); });
}

} // namespace palvik::registers
