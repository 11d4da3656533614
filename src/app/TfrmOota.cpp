#include "TfrmOota.h"

#include "dialog_parts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace palvik::app {

TfrmOota::TfrmOota(QWidget* owner, const QString& text, int maximum, Stop stop)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmOota"));
    setWindowTitle(tr("Palun oota..."));
    setModal(false);
    m_text = new QLabel(text.isEmpty() ? tr("Palun oota...") : text, this);
    m_text->setObjectName(QStringLiteral("Tekst"));
    m_text->setAlignment(Qt::AlignCenter);
    QFont f = m_text->font();
    f.setBold(true);
    m_text->setFont(f);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, std::max(0, maximum));
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    if (stop == Stop::Loobu) {
        m_stop = cancelButton(this);
        m_stop->setDefault(true);
        connect(m_stop, &QPushButton::clicked, this, &TfrmOota::reject);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_stop);
        row->addStretch();
        layout->addLayout(row);
    }
    // A longer text (another language's) widens the window rather than being cut.
    setFixedSize(sizeHint().expandedTo(m_stop ? QSize(360, 130) : QSize(320, 90)));
    if (owner)
        move(owner->geometry().center() - rect().center());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfrmOota::~TfrmOota() {
    QApplication::restoreOverrideCursor();
}

void TfrmOota::reject() {
    // A window without "Loobu" cannot be closed before its loop ends.
    if (m_stop)
        m_cancelled = true;
}

void TfrmOota::uuenda(int position) {
    m_bar->setValue(position);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace palvik::app
