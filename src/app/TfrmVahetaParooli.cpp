#include "TfrmVahetaParooli.h"

#include "dialog_parts.h"
#include "maintenance.h"
#include "ui_prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::app {
TfrmVahetaParooli::TfrmVahetaParooli(QWidget* owner, db::Connection& connection, UiPrompts& prompts,
                                     bool newRegister)
    : QDialog(owner), m_connection(connection), m_prompts(prompts), m_newRegister(newRegister) {
    setObjectName(QStringLiteral("frmVahetaParooli"));
    setWindowTitle(tr("Vaheta andmebaasi parooli"));
    txtVana = passwordEdit(this, "txtVana");
    txtUus = passwordEdit(this, "txtUus");
    txtUus2 = passwordEdit(this, "txtUus2");
    auto* grid = new QGridLayout(this);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {QT_TRANSLATE_NOOP("palvik::app::TfrmVahetaParooli", "Vana parool"), txtVana},
        {QT_TRANSLATE_NOOP("palvik::app::TfrmVahetaParooli", "Uus parool"), txtUus},
        {QT_TRANSLATE_NOOP("palvik::app::TfrmVahetaParooli", "Uus parool uuesti"), txtUus2}};
    int r = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(tr(caption), this);
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r++, 1);
    }
    QPushButton* ok = okButton(this);
    QPushButton* cancel = cancelButton(this);
    connect(ok, &QPushButton::clicked, this, &TfrmVahetaParooli::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addLayout(buttonRow(ok, cancel), r, 0, 1, 2);
    if (m_newRegister) {
        // Nothing to type: a new register has no login yet.
        txtVana->setEnabled(false);
        QPalette pal = txtVana->palette();
        pal.setColor(QPalette::Disabled, QPalette::Base, QColor(200, 200, 200));
        txtVana->setPalette(pal);
    }
    enterMovesOn(this);
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    (m_newRegister ? txtUus : txtVana)->setFocus();
}

void TfrmVahetaParooli::btnOKClick() {
    const QString old = m_newRegister ? QString() : txtVana->text();
    db::PasswordOutcome r;
    try {
        r = db::changePassword(m_connection, old, txtUus->text(), txtUus2->text());
    } catch (const db::BusyCancelled&) {
        return; // the user chose to stop waiting; the dialog stays
    } catch (const db::DbError& e) {
        m_prompts.error(e.message());
        return;
    }
    switch (r.status) {
    case db::PasswordStatus::Mismatch:
        m_prompts.Teade(tr("Uued paroolid ei ühti!"));
        txtUus->clear();
        txtUus2->clear();
        txtUus->setFocus();
        return;
    case db::PasswordStatus::WrongOld:
        m_prompts.Teade(tr("Vana andmebaasi parool ei ole õige!"));
        txtVana->clear();
        txtVana->setFocus();
        return;
    case db::PasswordStatus::ReadFailed:
        m_prompts.Teade(tr("Parooli ei õnnestu muuta!\n\nViga: #%1").arg(r.error));
        reject();
        return;
    case db::PasswordStatus::Changed:
        m_prompts.TeadeInfo(tr("Andmebaasi parool vahetatud!"));
        accept();
        return;
    case db::PasswordStatus::Unchanged:
        accept();
        return;
    }
}

} // namespace palvik::app
