/*
 * Edits a department, whose only field is its name, and leads to the assets and users that belong
 * to it. Alusta loads the record into the name edit and save() sends the edit's text to
 * saveDepartment. Both buttons stay hidden until an existing record is opened, and both work with
 * the name as it was loaded, not as currently typed.
 */
#include "TframeOsakond.h"

#include "TfrmMain.h"
#include "assets_of.h"
#include "condition_form_widget.h"
#include "schema.h"
#include "user_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::editors {
namespace {

constexpr int kUserList = 18;
constexpr int kEquals = 3; // "x" in a text row's comparison list

} // namespace

TframeOsakond::TframeOsakond(app::TfrmMain& main)
    : MasterDataPage(main, QStringLiteral("frameOsakond")) {
    m_nimi = addEdit(0, tr("Nimi"), QStringLiteral("txtNimi"), tr("Nimi"),
                     db::textLength(QStringLiteral("PV_Osakond"), QStringLiteral("Osakonna_nimi")));
    m_varad = addButton(QStringLiteral("btnVarad"), tr("Osakonna vara"),
                        tr("Näita osakonna valduses olevat vara"));
    m_kasutajad = addButton(QStringLiteral("btnKasutajad"), tr("Kasutajad"),
                            tr("Näita osakonnas olevaid kasutajaid"));
    m_varad->hide();
    m_kasutajad->hide();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_varad);
    buttons->addWidget(m_kasutajad);
    buttons->addStretch();
    form()->addLayout(buttons, 1, 1, 1, 2);
    form()->setRowStretch(2, 1);

    followName(m_nimi, m_varad);
    connect(m_varad, &QPushButton::clicked, this, &TframeOsakond::btnVaradClick);
    connect(m_kasutajad, &QPushButton::clicked, this, [this] { btnKasutajadClick(); });
}

// A missing record returns false before any control is touched; a new department keeps the two
// buttons hidden.
bool TframeOsakond::Alusta(qint64 number) {
    const std::optional<DepartmentRecord> record = loadDepartment(m_main.connection(), number);
    if (!record)
        return false;
    m_nimi->setText(record->name);
    m_openedName = record->name;
    if (isExisting()) {
        m_varad->show();
        m_kasutajad->show();
        showCaption(record->name);
    }
    m_nimi->setFocus();
    return true;
}

void TframeOsakond::btnVaradClick() {
    showAssets(registers::AssetsOf::Osakond, m_openedName);
}

// Opens a list page through UusLeht and puts the department name into its txtOsakond row with the
// equals comparison. The result is null when no page was opened; when the page lacks Panel1 or
// TingKasutaja, it is still returned, without the condition.
QWidget* TframeOsakond::btnKasutajadClick() {
    QWidget* page = nullptr;
    m_main.guarded([&] {
        page = m_main.UusLeht(kUserList, 0);
        QWidget* panel = page ? page->findChild<QWidget*>(QStringLiteral("Panel1")) : nullptr;
        if (auto* form = panel ? panel->findChild<registers::ConditionFormWidget*>(
                                     QStringLiteral("TingKasutaja"))
                               : nullptr)
            form->setRow(QStringLiteral("txtOsakond"), kEquals, m_openedName);
    });
    return page;
}

SaveResult TframeOsakond::save() {
    DepartmentRecord r;
    r.number = recordNumber();
    r.name = m_nimi->text();
    return saveDepartment(m_main.connection(), r);
}

// The name is the only input, so every field leads to it.
QWidget* TframeOsakond::control(Field) const {
    return m_nimi;
}

} // namespace palvik::editors
