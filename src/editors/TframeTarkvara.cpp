#include "TframeTarkvara.h"

#include "TfrmMain.h"
#include "assets_of.h"
#include "row_grid.h"
#include "schema.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <limits>

namespace palvik::editors {
namespace {

const QString kSection = QStringLiteral("Nimekiri16_1");
constexpr int kGridWidth = 560;
constexpr int kWhen = 0;
constexpr int kCount = 1;

} // namespace

QValidator::State CountValidator::validate(QString& input, int&) const {
    static const QRegularExpression count(QStringLiteral("^([0-9]{0,9}|-1)$"));
    if (input == u'-')
        return Intermediate;
    return count.match(input).hasMatch() ? Acceptable : Invalid;
}

TframeTarkvara::TframeTarkvara(app::TfrmMain& main)
    : MasterDataPage(main, QStringLiteral("frameTarkvara")) {
    m_nimi = addEdit(0, tr("Nimi"), QStringLiteral("txtNimi"), tr("Tarkvara nimi"),
                     db::textLength(QStringLiteral("PV_Tarkvara"), QStringLiteral("Nimi")));
    // A memo: the whole comment is shown and kept.
    m_kommentaar = addEdit(1, tr("Kommentaar"), QStringLiteral("txtKommentaar"), tr("Kommentaar"),
                           std::numeric_limits<int>::max());
    m_akt = addCheck(QStringLiteral("CheckAkt"), tr("Aktiivne"), tr("Aktiivne (valitav)"));
    m_akt->setChecked(true);
    form()->addWidget(m_akt, 2, 1);

    auto* usage = new QGroupBox(tr(" Kasutusel "), this);
    usage->setToolTip(tr("Tarkvara kokkuvõte"));
    auto* usageRows = new QGridLayout(usage);
    const QString captions[] = {tr("mitte OEM"), tr("OEM"), tr("Kokku")};
    for (int i = 0; i < 3; ++i) {
        usageRows->addWidget(new QLabel(captions[i], usage), i, 0);
        m_kasut[i] = new QLabel(usage);
        m_kasut[i]->setObjectName(QStringLiteral("lblKasut%1").arg(i + 1));
        m_kasut[i]->setMinimumWidth(60);
        usageRows->addWidget(m_kasut[i], i, 1, Qt::AlignRight);
    }
    usageRows->addWidget(new QLabel(tr("Mitte-OEM litsentse"), usage), 0, 2);
    m_litsentse = new QLabel(usage);
    m_litsentse->setObjectName(QStringLiteral("lblLitsentse"));
    m_litsentse->setMinimumWidth(60);
    usageRows->addWidget(m_litsentse, 0, 3, Qt::AlignRight);
    m_litsentse2 = new QLabel(usage);
    m_litsentse2->setObjectName(QStringLiteral("lblLitsentse2"));
    usageRows->addWidget(m_litsentse2, 1, 3, Qt::AlignRight);
    usageRows->setColumnMinimumWidth(2, 140);
    form()->addWidget(usage, 3, 1, 1, 2, Qt::AlignLeft);

    m_varad = addButton(QStringLiteral("btnVarad"), tr("Tarkvaraga vara"),
                        tr("Näita selle tarkvaraga riistvara"));
    m_varad->hide();
    form()->addWidget(m_varad, 4, 1, Qt::AlignLeft);

    m_grid = new RowGrid(QStringLiteral("StringGrid1"),
                         {tr("Omandamise aeg"), tr("Arv (-1 = piiramata)")}, this);
    m_grid->setColumnInput(
        kWhen, db::textLength(QStringLiteral("PV_Tarkvara_Abi"), QStringLiteral("Omandamine")));
    m_grid->setColumnInput(kCount, 10, new CountValidator);
    m_grid->setFixedWidth(kGridWidth);
    QHBoxLayout* rowButtons = m_grid->rowButtons(tr("Lisa rida juurde"));
    form()->addLayout(rowButtons, 5, 0, 1, -1);
    form()->addWidget(m_grid, 6, 0, 1, -1, Qt::AlignLeft);
    form()->setRowStretch(6, 1);

    followName(m_nimi, m_varad);
    connect(m_varad, &QPushButton::clicked, this, &TframeTarkvara::btnVaradClick);
    // A count written back (Enter, another cell, a row command, "Salvesta") renews the total.
    connect(m_grid, &RowGrid::edited, this, [this](int column) {
        m_changed = true;
        if (column != kWhen)
            ArvutaSumma();
    });
    connect(m_grid, &RowGrid::headerReleased, this, &TframeTarkvara::storeWidths);
}

bool TframeTarkvara::Alusta(qint64 number) {
    const std::optional<LoadedTitle> loaded = loadTitle(m_main.connection(), number);
    if (!loaded)
        return false;
    const TitleRecord& r = loaded->record;
    const auto& store = m_main.env().store();
    m_grid->setColumnWidth(kWhen, store.IniGetIntegerValue(kSection, QStringLiteral("l1"), 200));
    // Without a stored width the count column shows its whole caption.
    const int count = store.IniGetIntegerValue(
        kSection, QStringLiteral("l2"),
        std::max(100, m_grid->horizontalHeader()->sectionSizeHint(kCount)));
    m_grid->setColumnWidth(kCount, std::max(10, std::min(count, m_grid->width() - 140)));
    std::vector<QStringList> rows;
    for (const Acquisition& a : r.acquisitions)
        rows.push_back({a.when, a.count});
    m_grid->setRows(rows, m_main.env().nimekirjapikkus() - 1);

    m_nimi->setText(r.name);
    m_kommentaar->setText(r.comment);
    m_kommentaar->setCursorPosition(0);
    m_akt->setChecked(r.active);
    m_openedName = r.name;
    m_usage = loaded->usage;
    m_total = r.licences;
    m_changed = r.acquisitionsChanged;
    if (isExisting()) {
        m_kasut[0]->setText(QString::number(m_usage.nonOem));
        m_kasut[1]->setText(QString::number(m_usage.oem));
        m_kasut[2]->setText(QString::number(m_usage.all));
        m_varad->show();
        showCaption(r.name);
    }
    m_litsentse->setText(QString::number(m_total));
    ArvutaJaak();
    m_nimi->setFocus();
    return true;
}

void TframeTarkvara::ArvutaSumma() {
    std::vector<Acquisition> rows;
    for (const QStringList& row : m_grid->rows())
        rows.push_back({row.value(kWhen), row.value(kCount)});
    m_total = licenceTotal(rows);
    m_litsentse->setText(QString::number(m_total));
    ArvutaJaak();
}

void TframeTarkvara::ArvutaJaak() {
    m_litsentse2->setText(licenceBalance(m_total, m_usage.nonOem));
}

void TframeTarkvara::storeWidths() {
    int count = m_grid->columnWidth(kCount);
    if (count > m_grid->width() - 100) {
        count = std::max(10, m_grid->width() - 100);
        m_grid->setColumnWidth(kCount, count);
    }
    const auto& store = m_main.env().store();
    store.IniSetIntegerValue(kSection, QStringLiteral("l1"), m_grid->columnWidth(kWhen));
    store.IniSetIntegerValue(kSection, QStringLiteral("l2"), count);
}

void TframeTarkvara::btnVaradClick() {
    showAssets(registers::AssetsOf::Tarkvara, m_openedName);
}

void TframeTarkvara::beforeSave() {
    m_grid->commitEditing(); // the total follows the cell just typed
}

SaveResult TframeTarkvara::save() {
    TitleRecord r;
    r.number = recordNumber();
    r.name = m_nimi->text();
    r.comment = m_kommentaar->text();
    r.active = m_akt->isChecked();
    r.licences = m_total;
    for (const QStringList& row : m_grid->rows())
        r.acquisitions.push_back({row.value(kWhen), row.value(kCount)});
    r.acquisitionsChanged = m_changed;
    return saveTitle(m_main.connection(), r);
}

QWidget* TframeTarkvara::control(Field) const {
    return m_nimi;
}

} // namespace palvik::editors
