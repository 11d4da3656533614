#include "report_wait.h"

#include "TfrmOota.h"

#include <QProgressBar>

namespace palvik::reports {
namespace {

constexpr qint64 kIntervalMs = 50;

} // namespace

ReportWait::ReportWait(QWidget* owner, const QString& text) : m_owner(owner), m_text(text) {
    m_clock.start();
}

ReportWait::~ReportWait() = default;

void ReportWait::step(int done, int total) {
    const qint64 now = m_clock.elapsed();
    if (now - m_last < kIntervalMs)
        return;
    m_last = now;
    if (!m_window)
        m_window = std::make_unique<app::TfrmOota>(m_owner, m_text, total);
    if (m_window->ProgressBar1()->maximum() < total)
        m_window->ProgressBar1()->setMaximum(total);
    m_window->uuenda(std::min(done, m_window->ProgressBar1()->maximum()));
}

} // namespace palvik::reports
