#include "busy_wait.h"

#include "TfrmOota.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QWidget>
#include <QWindow>

namespace palvik::app {
namespace {

// What a user does, and what fires on its own: either may start a command.
bool startsCommands(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Close:
    case QEvent::Timer:
        return true;
    default:
        return false;
    }
}

} // namespace

EventFence::EventFence(QWidget* open) : m_open(open) {
    qApp->installEventFilter(this);
}

EventFence::~EventFence() {
    qApp->removeEventFilter(this);
    for (auto& [receiver, event] : m_kept)
        if (receiver)
            QCoreApplication::postEvent(receiver, event.release());
}

void EventFence::setKeeping(std::function<bool(QObject*, QEvent*)> picks,
                            std::function<void()> picked) {
    m_picks = std::move(picks);
    m_picked = std::move(picked);
}

bool EventFence::isOpen(QObject* watched) const {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == m_closedModal)
        modal = nullptr;
    for (const QWidget* allowed : {static_cast<const QWidget*>(m_open.data()), modal}) {
        if (!allowed)
            continue;
        if (watched == allowed->windowHandle())
            return true;
        for (QObject* o = watched; o; o = o->parent())
            if (o == allowed)
                return true;
    }
    return false;
}

bool EventFence::eventFilter(QObject* watched, QEvent* event) {
    // A timer held back fires again later; input to another window is dropped, as a modal
    // window drops it, and a close is refused.
    if (!startsCommands(event->type()) || isOpen(watched))
        return false;
    if (event->type() != QEvent::Timer && m_picks && m_picks(watched, event)) {
        m_kept.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
        if (m_picked)
            m_picked();
    }
    event->ignore();
    return true;
}

BusyWaitWindow::BusyWaitWindow(QWidget* owner) : m_owner(owner) {}

BusyWaitWindow::~BusyWaitWindow() = default;

bool BusyWaitWindow::waiting(int waitedMs, int timeoutMs) {
    if (!m_fence)
        m_fence = std::make_unique<EventFence>();
    if (!m_window && waitedMs >= kShowAfterMs) {
        m_window =
            std::make_unique<TfrmOota>(m_owner, QStringLiteral("Andmebaas on hõivatud, ootan…"),
                                       timeoutMs, TfrmOota::Stop::Loobu);
        m_fence->setOpen(m_window.get());
        m_window->activateWindow();
    }
    if (m_window)
        m_window->ProgressBar1()->setValue(waitedMs);
    QApplication::processEvents();
    if (m_window && m_watcher)
        m_watcher(*m_window);
    return !(m_window && m_window->cancelled());
}

void BusyWaitWindow::ended() {
    m_window.reset();
    m_fence.reset();
}

} // namespace palvik::app
