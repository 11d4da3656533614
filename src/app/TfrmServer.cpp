#include "TfrmServer.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace palvik::app {

TfrmServer::TfrmServer(QWidget* owner, const db::ServerPlace& initial) : QDialog(owner) {
    setObjectName(QStringLiteral("frmServer"));
    setWindowTitle(tr("Andmebaas serveris"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto field = [&](const char* name, const QString& label, const QString& value) {
        auto* edit = new QLineEdit(value, this);
        edit->setObjectName(QLatin1String(name));
        form->addRow(label, edit);
        return edit;
    };
    m_host = field("edtServer", tr("Server:"), initial.host);
    m_host->setPlaceholderText(QStringLiteral("localhost"));
    m_port =
        field("edtPort", tr("Port:"), initial.port > 0 ? QString::number(initial.port) : QString());
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_port->setPlaceholderText(QStringLiteral("5432"));
    m_database = field("edtAndmebaas", tr("Andmebaas:"), initial.database);
    m_user = field("edtKasutaja", tr("Kasutaja:"), initial.user);
    layout->addLayout(form);
    auto* hint = new QLabel(tr("Parooli küsitakse, kui server seda nõuab."), this);
    hint->setObjectName(QStringLiteral("lblParool"));
    layout->addWidget(hint);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    QPushButton* cancel = buttons->addButton(tr("Loobu"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnLoobu"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A database must be named; everything else has libpq's defaults.
    const auto check = [this] { m_ok->setEnabled(!m_database->text().trimmed().isEmpty()); };
    connect(m_database, &QLineEdit::textChanged, this, check);
    check();
}

db::ServerPlace TfrmServer::place() const {
    return {m_host->text().trimmed(), m_port->text().toInt(), m_database->text().trimmed(),
            m_user->text().trimmed()};
}

} // namespace palvik::app
