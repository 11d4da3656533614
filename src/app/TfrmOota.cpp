#include "TfrmOota.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace palvik::app {

TfrmOota::TfrmOota(QWidget* owner, const QString& text, int maximum)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOota"));
    setWindowTitle(QStringLiteral("Palun oota..."));
    setModal(false);
    m_text = new QLabel(text.isEmpty() ? QStringLiteral("Palun oota...") : text, this);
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
    setFixedSize(320, 90);
    if (owner)
        move(owner->geometry().center() - rect().center());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TfrmOota::~TfrmOota()
{
    QApplication::restoreOverrideCursor();
}

void TfrmOota::uuenda(int position)
{
    m_bar->setValue(position);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace palvik::app
