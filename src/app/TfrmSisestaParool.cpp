#include "TfrmSisestaParool.h"

#include "connection.h"
#include "dialog_parts.h"
#include "password.h"
#include "ui_prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace palvik::app {

TfrmSisestaParool::TfrmSisestaParool(QWidget* owner, db::Connection& connection, UiPrompts& prompts)
    : QDialog(owner), m_connection(connection), m_prompts(prompts) {
    setObjectName(QStringLiteral("frmSisestaParool"));
    setWindowTitle(tr("Sisselogimine"));
    auto* label = new QLabel(tr("Parool"), this);
    m_password = passwordEdit(this, "txtVana");
    label->setBuddy(m_password);

    QPushButton* ok = okButton(this);
    QPushButton* cancel = cancelButton(this);
    connect(ok, &QPushButton::clicked, this, &TfrmSisestaParool::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the edit reaches the default button "OK"; no second handler.

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_password, 0, 1);
    grid->addLayout(buttonRow(ok, cancel), 1, 0, 1, 2);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    m_password->setFocus();
}

void TfrmSisestaParool::btnOKClick() {
    QString stored;
    try {
        stored = m_connection.Lahter(QStringLiteral("Aken FROM PV_Ettevote WHERE Rida=1"));
    } catch (const std::exception&) {
        m_success = false;
        reject();
        return;
    }
    if (db::parool(m_password->text()) != stored) {
        m_prompts.Teade(tr("Andmebaasi parool ei ole õige!"));
        return;
    }
    m_success = true;
    accept();
}

} // namespace palvik::app
