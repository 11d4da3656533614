/*
 * Shows how far a long loop has come: start opens the window, step updates it and close destroys
 * it.
 */
#include "wait_progress.h"

#include "TfrmOota.h"

namespace palvik::stocktaking {

WaitProgress::WaitProgress(QWidget* owner, const QString& text) : m_owner(owner), m_text(text) {}

// Defined here because destroying the unique_ptr needs the complete TfrmOota, which the header
// only declares.
WaitProgress::~WaitProgress() = default;

void WaitProgress::start(int count) {
    m_window = std::make_unique<app::TfrmOota>(m_owner, m_text, count);
    m_clock.start();
}

void WaitProgress::step(int index) {
    // Index 0 is shown at once; later ones wait until 100 ms have passed since the last repaint.
    // Without a window nothing happens.
    if (!m_window || (index > 0 && m_clock.elapsed() < 100))
        return;
    m_clock.restart();
    m_window->uuenda(index);
}

void WaitProgress::close() {
    m_window.reset();
}

} // namespace palvik::stocktaking
