/*
 * Edits one location as a parent path plus an own name, and shows the path that results. Alusta
 * fills the fields from loadLocation and only then sets m_ready, so that the parent list's signal
 * counts from there on. After that a change of parent or name runs txtAsuChange, which rebuilds
 * the shown path through savedPath, and save hands the fields to saveLocation. The path as opened
 * stays in the hidden m_loplikVana, because the asset search and save need it while the shown one
 * changes.
 */
#include "TframeAsukoht.h"

#include "TfrmMain.h"
#include "assets_of.h"
#include "location_editor.h"
#include "schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::editors {
namespace {

constexpr int kParentPicker = 54;

int pathLength() {
    return db::textLength(QStringLiteral("PV_Asukoht"), QStringLiteral("Asukoht"));
}

} // namespace

TframeAsukoht::TframeAsukoht(app::TfrmMain& main)
    : MasterDataPage(main, QStringLiteral("frameAsukoht")) {
    m_parentLabel = pickerLabel(tr("Algasukoht"), kParentPicker, tr("Vali algasukoht nimekirjast"));
    m_comboAsu = new QComboBox(this);
    m_comboAsu->setObjectName(QStringLiteral("comboAsu"));
    m_comboAsu->setToolTip(tr("Algasukoht"));
    m_comboAsu->setFixedWidth(320);
    m_comboAsu->setMaxVisibleItems(main.env().nimekirjapikkus2());
    form()->addWidget(m_parentLabel, 0, 0);
    form()->addWidget(m_comboAsu, 0, 1, 1, 2);
    m_asu = addEdit(1, tr("Asukoht"), QStringLiteral("txtAsu"), tr("Asukoht"), pathLength());
    m_loplik = addEdit(2, tr("Lõplik asukoht"), QStringLiteral("txtLoplik"), tr("Lõplik asukoht"),
                       pathLength());
    m_loplik->setReadOnly(true);
    m_loplik->setFocusPolicy(Qt::NoFocus);
    QPalette shown = m_loplik->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window)); // shown, never typed into
    m_loplik->setPalette(shown);
    m_loplikVana = new QLineEdit(this);
    m_loplikVana->setObjectName(QStringLiteral("txtLoplikVana"));
    m_loplikVana->hide();
    m_akt = addCheck(QStringLiteral("CheckAkt"), tr("Aktiivne"),
                     tr("Aktiivne (valitav asukoha määramisel)"));
    m_akt->setChecked(true);
    form()->addWidget(m_akt, 3, 1);
    m_varad = addButton(QStringLiteral("btnVarad"), tr("Vara asukohas"),
                        tr("Näita vara, mis asub selles asukohas"));
    m_varad->hide();
    form()->addWidget(m_varad, 4, 1, Qt::AlignLeft);

    m_links = addLinks(5, tr("Kasutajad"));

    // textEdited fires for typing only, so the setText calls in Alusta do not reach txtAsuChange.
    connect(m_asu, &QLineEdit::textEdited, this, &TframeAsukoht::txtAsuChange);
    connect(m_comboAsu, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing and filling the list in Alusta also changes the index; without this check that
        // would rewrite the path and caption from half-loaded fields.
        if (!m_ready)
            return;
        limitOwnName();
        txtAsuChange();
    });
    connect(m_varad, &QPushButton::clicked, this, &TframeAsukoht::btnVaradClick);
}

QString TframeAsukoht::parentPath() const {
    // Entry 0 is the "-" that stands for no parent, so it and an empty list both give an empty
    // path.
    return m_comboAsu->currentIndex() > 0 ? m_comboAsu->currentText() : QString();
}

void TframeAsukoht::limitOwnName() {
    const QString parent = parentPath();
    const int room =
        pathLength() - (parent.isEmpty() ? 0 : int(parent.size() + pathSeparator().size()));
    // With a column of 100, a parent of 40 and a separator of 3, 57 characters are left.
    // setMaxLength cuts longer text, so a name of 60 raises the limit to 60, and the 1 keeps the
    // field usable when the parent leaves no room.
    m_asu->setMaxLength(std::max({1, room, int(m_asu->text().size())}));
}

bool TframeAsukoht::Alusta(qint64 number) {
    db::Connection& conn = m_main.connection();
    const std::optional<LocationRecord> record = loadLocation(conn, number);
    if (!record)
        return false;
    m_comboAsu->clear();
    m_comboAsu->addItem(QStringLiteral("-"));
    m_comboAsu->addItems(locationPaths(conn));
    int parent = 0;
    if (!record->parentPath.isEmpty()) {
        // Case counts here: a path that differs only in case is not taken for the stored parent.
        parent =
            m_comboAsu->findText(record->parentPath, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (parent < 0) {
            // Its parent has gone: the path it is stored under stays, never another entry.
            m_comboAsu->insertItem(1, record->parentPath);
            parent = 1;
        }
    }
    m_comboAsu->setCurrentIndex(parent);
    m_storedParent = record->storedParent;
    m_asu->setText(record->ownName);
    m_akt->setChecked(record->active);
    // Called by hand, as the list's handler is still off, and after setText, since the name's own
    // length counts in the limit.
    limitOwnName();
    m_loplik->setText(savedPath(*record));
    m_loplikVana->setText(record->pathAsOpened);
    if (isExisting()) {
        // A location is renamed, never moved under another parent.
        m_comboAsu->setEnabled(false);
        m_parentLabel->setEnabled(false);
        m_varad->show();
        showCaption(record->pathAsOpened);
        m_links->setLinks(locationUsers(conn, number), tr("Vaata kasutajat %1"), [this](qint64 id) {
            m_main.guarded([&] { m_main.UusLeht(19, int(id)); });
        });
    }
    m_ready = true;
    // A new location starts with where it lies; an existing one cannot move, only be renamed.
    if (isExisting())
        m_asu->setFocus();
    else
        m_comboAsu->setFocus();
    return true;
}

void TframeAsukoht::txtAsuChange() {
    LocationRecord r;
    r.parentPath = parentPath();
    r.ownName = m_asu->text();
    m_loplik->setText(savedPath(r));
    // The assets are looked up by the path as opened, so the button goes once the shown path may
    // differ; only Alusta brings it back.
    m_varad->hide();
    showCaption(m_loplik->text());
}

void TframeAsukoht::btnVaradClick() {
    showAssets(registers::AssetsOf::Asukoht, m_loplikVana->text());
}

SaveResult TframeAsukoht::save() {
    LocationRecord r;
    r.number = recordNumber();
    r.parentPath = parentPath();
    r.ownName = m_asu->text();
    r.active = m_akt->isChecked();
    r.pathAsOpened = m_loplikVana->text();
    r.storedParent = m_storedParent;
    return saveLocation(m_main.connection(), r);
}

QWidget* TframeAsukoht::control(Field field) const {
    return field == Field::Parent ? static_cast<QWidget*>(m_comboAsu) : m_asu;
}

} // namespace palvik::editors
