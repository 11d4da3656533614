#include "long_work.h"

#include "busy_wait.h"

#include <QApplication>
#include <QProgressBar>

namespace palvik::app {

LongWork::LongWork(QWidget* owner, db::Database& db, const QString& text, int count,
                   TfrmOota::Stop stop)
    : m_owner(owner), m_db(db), m_outer(db.longStatementWait()), m_text(text), m_count(count),
      m_stop(stop) {
    m_clock.start();
    m_db.setLongStatementWait({[this](int) { return look(); }});
}

LongWork::~LongWork() {
    close();
}

void LongWork::close() {
    if (m_closed)
        return;
    m_closed = true;
    m_db.setLongStatementWait(m_outer);
    m_window.reset();
    m_fence.reset(); // input kept for after the command goes to its receivers now
}

void LongWork::setCount(int count) {
    m_count = count;
    if (m_window)
        m_window->ProgressBar1()->setMaximum(std::max(0, count));
}

void LongWork::step(int index) {
    m_index = index;
    look();
}

void LongWork::setInterruptedBy(std::function<bool(QObject*, QEvent*)> picks) {
    m_picks = std::move(picks);
    if (m_fence)
        m_fence->setKeeping(m_picks, [this] { m_interrupted = true; });
}

bool LongWork::cancelled() const {
    return m_interrupted || (m_window && m_window->cancelled());
}

bool LongWork::look() {
    if (m_closed)
        return true;
    const qint64 now = m_clock.elapsed();
    if (now < kShowAfterMs || now - m_painted < kPaintEveryMs)
        return !cancelled();
    m_painted = now;
    if (!m_fence) {
        // From here on the program answers only paint events until the command ends.
        m_fence = std::make_unique<EventFence>();
        m_fence->setClosedModal(QApplication::activeModalWidget());
        if (m_picks)
            m_fence->setKeeping(m_picks, [this] { m_interrupted = true; });
    }
    if (!m_window) {
        m_window = std::make_unique<TfrmOota>(m_owner, m_text, m_count > 0 ? m_count : 100,
                                              m_stop);
        m_fence->setOpen(m_window.get());
    }
    // Without a count the bar sweeps: the program is at work, not hung.
    const int position = m_count > 0 ? std::min(m_index, m_count) : int(now / 40 % 101);
    m_window->ProgressBar1()->setValue(position);
    m_window->repaint();
    // Every event, input too: the fence lets through only what may come now ("Loobu", paint)
    // and keeps the input that interrupts.
    QApplication::processEvents();
    return !cancelled();
}

} // namespace palvik::app
