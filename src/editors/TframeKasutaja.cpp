/*
 * Edits one user: name, personal code, department, job and whether the user is active. Alusta
 * loads the record, has Osakond fill the department list with the stored one chosen, and for an
 * existing user also shows the asset button and the links to locations. save collects the fields
 * again for saveUser. Departments are carried by ID from list to record, with 0 for none, and
 * Osakond refills the list also on the refresh button and after a refused department.
 */
#include "TframeKasutaja.h"

#include "TfrmMain.h"
#include "assets_of.h"
#include "schema.h"
#include "user_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace palvik::editors {
namespace {

constexpr int kDepartmentPicker = 52;
constexpr int kJobPicker = 53;

// Input limits come from the schema, so a field takes no more than its PV_Kasutaja column holds.
int length(const char* column) {
    return db::textLength(QStringLiteral("PV_Kasutaja"), QLatin1String(column));
}

} // namespace

TframeKasutaja::TframeKasutaja(app::TfrmMain& main)
    : MasterDataPage(main, QStringLiteral("frameKasutaja")) {
    m_nimi = addEdit(0, tr("Nimi"), QStringLiteral("txtNimi"), tr("Kasutaja nimi"),
                     length("Kasutaja_Nimi"));
    m_isikukood = addEdit(1, tr("Isikukood"), QStringLiteral("txtIsikukood"), tr("Isikukood"),
                          length("Isikukood"));

    m_osakond = new QComboBox(this);
    m_osakond->setObjectName(QStringLiteral("comboOsakond"));
    m_osakond->setToolTip(tr("Osakond"));
    m_osakond->setFixedWidth(320);
    m_osakond->setMaxVisibleItems(main.env().nimekirjapikkus2());
    m_refill = new QToolButton(this);
    m_refill->setObjectName(QStringLiteral("SpeedButton1"));
    m_refill->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_refill->setToolTip(tr("Värskenda osakonna nimekirja"));
    // A click leaves the focus in the field being edited.
    m_refill->setFocusPolicy(Qt::NoFocus);
    form()->addWidget(pickerLabel(tr("Osakond"), kDepartmentPicker, tr("Osakond")), 2, 0);
    form()->addWidget(m_osakond, 2, 1, 1, 2);
    form()->addWidget(m_refill, 2, 3, Qt::AlignLeft);

    m_amet = addEdit(3, pickerLabel(tr("Amet"), kJobPicker, tr("Amet")), QStringLiteral("txtAmet"),
                     tr("Ametinimetus"), length("Amet"));
    m_akt = addCheck(QStringLiteral("CheckAkt"), tr("Aktiivne"),
                     tr("Aktiivne (valitav kasutaja määramisel)"));
    m_akt->setChecked(true);
    form()->addWidget(m_akt, 4, 1);
    m_varad = addButton(QStringLiteral("btnVarad"), tr("Kasutaja vara"),
                        tr("Näita kasutaja valduses olevat vara"));
    m_varad->hide();
    form()->addWidget(m_varad, 5, 1, Qt::AlignLeft);

    m_links = addLinks(6, tr("Asukohad"));

    followName(m_nimi, m_varad);
    // departmentId() is read before Osakond clears the list, so the choice survives the refill.
    connect(m_refill, &QToolButton::clicked, this,
            [this] { m_main.guarded([this] { Osakond(departmentId()); }); });
    connect(m_varad, &QPushButton::clicked, this, &TframeKasutaja::btnVaradClick);
}

// A keepId that is 0 or no longer in the list leaves nothing selected, because the index is then
// -1; departmentId() reads that as 0.
void TframeKasutaja::Osakond(qint64 keepId) {
    const std::vector<RecordLink> departments = departmentList(m_main.connection());
    m_osakond->clear();
    for (const RecordLink& d : departments)
        m_osakond->addItem(d.text, d.id);
    // By ID: a department sorted in before it never takes its place.
    m_osakond->setCurrentIndex(keepId > 0 ? m_osakond->findData(keepId) : -1);
}

qint64 TframeKasutaja::departmentId() const {
    return m_osakond->currentIndex() < 0 ? 0 : m_osakond->currentData().toLongLong();
}

bool TframeKasutaja::Alusta(qint64 number) {
    db::Connection& conn = m_main.connection();
    const std::optional<UserRecord> record = loadUser(conn, number);
    if (!record)
        return false;
    Osakond(record->departmentId);
    m_nimi->setText(record->name);
    m_isikukood->setText(record->personalCode);
    m_amet->setText(record->job);
    m_akt->setChecked(record->active);
    // Kept apart from the field, so that btnVaradClick still searches by the name as loaded after
    // the field has been edited.
    m_openedName = record->name;
    if (isExisting()) {
        m_varad->show();
        showCaption(record->name);
        m_links->setLinks(userLocations(conn, number), tr("Vaata asukohta %1"), [this](qint64 id) {
            m_main.guarded([&] { m_main.UusLeht(13, int(id)); });
        });
    }
    m_nimi->setFocus();
    return true;
}

void TframeKasutaja::btnVaradClick() {
    showAssets(registers::AssetsOf::Kasutaja, m_openedName);
}

SaveResult TframeKasutaja::save() {
    UserRecord r;
    r.number = recordNumber();
    r.name = m_nimi->text();
    r.personalCode = m_isikukood->text();
    r.departmentId = departmentId();
    r.job = m_amet->text();
    r.active = m_akt->isChecked();
    return saveUser(m_main.connection(), r);
}

QWidget* TframeKasutaja::control(Field field) const {
    // Fields other than the department lead to the name.
    return field == Field::Department ? static_cast<QWidget*>(m_osakond) : m_nimi;
}

// After a refusal the list is read afresh: a department still there stays chosen, one that has
// gone leaves the choice empty. With nothing chosen the list stays as it is.
void TframeKasutaja::refusedOn(Field field) {
    // The department may have gone meanwhile: the list then shows what is there.
    if (field == Field::Department && departmentId() > 0)
        m_main.guarded([this] { Osakond(departmentId()); });
}

} // namespace palvik::editors
