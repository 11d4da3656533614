#include "TfrmSisestaParool.h"

#include "connection.h"
#include "password.h"
#include "ui_prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace palvik::app {

TfrmSisestaParool::TfrmSisestaParool(QWidget* owner, db::Connection& connection,
                                     UiPrompts& prompts)
    : QDialog(owner), m_connection(connection), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmSisestaParool"));
    setWindowTitle(QStringLiteral("Sisselogimine"));
    auto* label = new QLabel(QStringLiteral("Parool"), this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtVana"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 88;")); // "X"
    m_password->setMaxLength(50);
    label->setBuddy(m_password);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Loobu"), this);
    cancel->setObjectName(QStringLiteral("btnLoobu"));
    connect(ok, &QPushButton::clicked, this, &TfrmSisestaParool::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the edit reaches the default button "OK"; no second handler.

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_password, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    m_password->setFocus();
}

void TfrmSisestaParool::btnOKClick()
{
    QString stored;
    try {
        stored = m_connection.Lahter(QStringLiteral("Aken FROM PV_Ettevote WHERE Rida=1"));
    } catch (const std::exception&) {
        m_success = false;
        reject();
        return;
    }
    if (db::parool(m_password->text()) != stored) {
        m_prompts.Teade(QStringLiteral("Andmebaasi parool ei ole õige!"));
        return;
    }
    m_success = true;
    accept();
}

} // namespace palvik::app
