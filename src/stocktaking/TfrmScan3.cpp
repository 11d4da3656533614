#include "TfrmScan3.h"

#include "TfrmMain.h"
#include "scanner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace palvik::stocktaking {

TfrmScan3::TfrmScan3(app::TfrmMain& main) : QDialog(&main), m_main(main) {
    setObjectName(QStringLiteral("frmScan3"));
    setWindowTitle(tr("Testi käsiskännerit"));
    auto* layout = new QGridLayout(this);
    auto* kood = new QLabel(tr("Kood"), this);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("txtKood"));
    kood->setBuddy(m_code);
    auto* arvesta = new QLabel(tr("Arvesta"), this);
    m_convert = new QCheckBox(tr("seadete määranguid"), this);
    m_convert->setObjectName(QStringLiteral("CheckBox1"));
    m_convert->setToolTip(tr("Arvesta seadete määranguid (inventari number)"));
    auto* box = new QGroupBox(tr(" Ajalugu "), this);
    auto* boxLayout = new QVBoxLayout(box);
    m_history = new QListWidget(box);
    m_history->setObjectName(QStringLiteral("ListAjalugu"));
    m_history->setFocusPolicy(Qt::NoFocus);
    boxLayout->addWidget(m_history);
    auto* sulge = new QPushButton(tr("Sulge"), this);
    sulge->setObjectName(QStringLiteral("btnSulge"));
    sulge->setAutoDefault(false);
    layout->addWidget(kood, 0, 0);
    layout->addWidget(m_code, 0, 1);
    layout->addWidget(arvesta, 1, 0);
    layout->addWidget(m_convert, 1, 1);
    layout->addWidget(box, 2, 0, 1, 2);
    layout->addWidget(sulge, 3, 1, Qt::AlignRight);
    resize(360, 320);
    connect(sulge, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_convert, &QCheckBox::clicked, this, [this] { m_code->setFocus(); });
    m_code->installEventFilter(this);
    m_code->setFocus();
}

bool TfrmScan3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString code = m_code->text();
            m_code->clear();
            if (!isBlankCode(code)) {
                m_history->addItem(m_convert->isChecked() ? m_main.ScanMuuda(code, 1) : code);
                m_history->scrollToBottom();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmScan3::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        m_code->setFocus();
    return QDialog::event(event);
}

} // namespace palvik::stocktaking
