#include "TfrmSetup.h"

#include "dialog_parts.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace palvik::app {

TfrmSetup::TfrmSetup(QWidget* owner, const QString& programDir, const desktop::Services& services,
                     bool systemFileType)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_program(QDir(programDir).absoluteFilePath(QStringLiteral("Palvik"))),
      m_icon(QDir(programDir).absoluteFilePath(QStringLiteral("palvik.svg"))), m_services(services),
      m_systemFileType(systemFileType) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(tr("Programmi paigaldus"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr(" Otseteede loomine "), this);
    auto* groupLayout = new QVBoxLayout(group);
    CheckBox1 = new QCheckBox(tr("Start -> Programs"), group);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(tr("Töölaud"), group);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        box->setChecked(true);
        groupLayout->addWidget(box);
    }
    layout->addWidget(group);
    QPushButton* ok = okButton(this);
    QPushButton* cancel = cancelButton(this);
    connect(ok, &QPushButton::clicked, this, &TfrmSetup::btnEdasiClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttonRow(ok, cancel));
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
    ok->setFocus();
}

void TfrmSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_registered || m_systemFileType)
        return;
    m_registered = true;
    desktop::registerFileType(desktop::Places::current(), m_program, m_icon, m_services);
}

void TfrmSetup::btnEdasiClick() {
    const desktop::Places places = desktop::Places::current();
    if (CheckBox1->isChecked())
        desktop::writeShortcut(places.menuShortcut(), desktop::shortcutEntry(m_program, m_icon),
                               false);
    if (CheckBox2->isChecked())
        desktop::writeShortcut(places.desktopShortcut(), desktop::shortcutEntry(m_program, m_icon),
                               true);
    accept();
}

} // namespace palvik::app
