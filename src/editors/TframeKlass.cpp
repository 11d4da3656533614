/*
 * Edits one class record: its name, two flags and a one-column list of parameters. The constructor
 * builds the controls once, Alusta fills them from loadClass, and save() collects them into a
 * ClassRecord for saveClass, whose result it returns. m_parametersChanged starts from the loaded
 * record, is raised by grid edits and travels back with the save. The column width is read from
 * the settings store on opening and written back when the header is released.
 */
#include "TframeKlass.h"

#include "TfrmMain.h"
#include "assets_of.h"
#include "class_editor.h"
#include "row_grid.h"
#include "schema.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::editors {
namespace {

const QString kSection = QStringLiteral("Nimekiri14_1");
constexpr int kDefaultWidth = 200;
constexpr int kGridWidth = 460;

} // namespace

TframeKlass::TframeKlass(app::TfrmMain& main) : MasterDataPage(main, QStringLiteral("frameKlass")) {
    const int length = db::textLength(QStringLiteral("PV_Klass"), QStringLiteral("Nimetus"));
    m_nimi = addEdit(0, tr("Nimetus"), QStringLiteral("txtNimi"), tr("Klassi nimetus"), length);
    m_akt = addCheck(QStringLiteral("CheckAkt"), tr("Aktiivne"), tr("Aktiivne (valitav)"));
    m_akt->setChecked(true);
    m_tarkvara =
        addCheck(QStringLiteral("CheckTarkvara"), tr("Arvesta tarkvara"), tr("Arvesta tarkvara"));
    form()->addWidget(m_akt, 1, 1);
    form()->addWidget(m_tarkvara, 1, 2);
    m_varad =
        addButton(QStringLiteral("btnVarad"), tr("Vaata vara"), tr("Vaata selle klassi vara"));
    m_varad->hide();
    form()->addWidget(m_varad, 2, 1, Qt::AlignLeft);

    m_grid = new RowGrid(QStringLiteral("sgPara"), {tr("Parameeter")}, this);
    m_grid->setColumnInput(
        0, db::textLength(QStringLiteral("PV_Klass_Omadus"), QStringLiteral("Nimet")));
    m_grid->setFixedWidth(kGridWidth);
    QHBoxLayout* rowButtons = m_grid->rowButtons(tr("Lisa juurde"));
    form()->addLayout(rowButtons, 3, 0, 1, -1);
    form()->addWidget(m_grid, 4, 0, 1, -1, Qt::AlignLeft);
    form()->setRowStretch(4, 1);

    followName(m_nimi, m_varad);
    connect(m_varad, &QPushButton::clicked, this, &TframeKlass::btnVaradClick);
    connect(m_grid, &RowGrid::edited, this, [this] { m_parametersChanged = true; });
    connect(m_grid, &RowGrid::headerReleased, this, &TframeKlass::storeWidth);
}

// With the grid at its fixed 460 pixels this gives 360, which leaves 100 pixels beside the
// parameter column.
int TframeKlass::maxParameterWidth() const {
    return m_grid->width() - 100;
}

bool TframeKlass::Alusta(qint64 number) {
    const std::optional<ClassRecord> record = loadClass(m_main.connection(), number);
    if (!record)
        return false;
    const int width =
        m_main.env().store().IniGetIntegerValue(kSection, QStringLiteral("l1"), kDefaultWidth);
    // The stored width is held between 10 and the maximum: a stored 500 opens as 360, a stored 4
    // as 10.
    m_grid->setColumnWidth(0, std::max(10, std::min(width, maxParameterWidth())));
    std::vector<QStringList> rows;
    for (const QString& p : record->parameters)
        rows.push_back({p});
    m_grid->setRows(rows, m_main.env().nimekirjapikkus() - 1);
    m_nimi->setText(record->name);
    m_akt->setChecked(record->active);
    m_tarkvara->setChecked(record->software);
    // Assigned after setRows, so an edited signal raised while filling the grid cannot by itself
    // leave the flag set.
    m_parametersChanged = record->parametersChanged;
    // btnVaradClick looks up assets by this name as loaded; text typed since then is not yet
    // stored.
    m_openedName = record->name;
    if (isExisting()) {
        m_varad->show();
        showCaption(record->name);
    }
    m_nimi->setFocus();
    return true;
}

void TframeKlass::storeWidth() {
    int width = m_grid->columnWidth(0);
    if (width > maxParameterWidth()) {
        width = maxParameterWidth();
        m_grid->setColumnWidth(0, width);
    }
    m_main.env().store().IniSetIntegerValue(kSection, QStringLiteral("l1"), width);
}

void TframeKlass::btnVaradClick() {
    showAssets(registers::AssetsOf::Klass, m_openedName);
}

// save() reads the grid through rows(), so text still in an open cell editor has to be committed
// first.
void TframeKlass::beforeSave() {
    m_grid->commitEditing();
}

SaveResult TframeKlass::save() {
    ClassRecord r;
    r.number = recordNumber();
    r.name = m_nimi->text();
    r.active = m_akt->isChecked();
    r.software = m_tarkvara->isChecked();
    // value(0) gives an empty string for a row without cells, where indexing would be out of
    // range.
    for (const QStringList& row : m_grid->rows())
        r.parameters << row.value(0);
    r.parametersChanged = m_parametersChanged;
    return saveClass(m_main.connection(), r);
}

QWidget* TframeKlass::control(Field) const {
    return m_nimi;
}

} // namespace palvik::editors
