#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace palvik::app {

class TfrmOota;

// While it lives, the program's windows keep being painted but take no input, and no timer
// fires: nothing can start a command. Only `open` (and a modal dialog shown meanwhile) gets
// every event.
class EventFence : public QObject {
public:
    explicit EventFence(QWidget* open = nullptr);
    ~EventFence() override;
    void setOpen(QWidget* open) { m_open = open; }
    // The modal window under which the work runs gets nothing either (one shown meanwhile does).
    void setClosedModal(QWidget* modal) { m_closedModal = modal; }
    // Input that `picks` chooses is kept instead of dropped, `picked` is told, and the input is
    // handed to its receiver again once the fence is gone.
    void setKeeping(std::function<bool(QObject*, QEvent*)> picks, std::function<void()> picked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOpen(QObject* watched) const;

    QPointer<QWidget> m_open;
    QPointer<QWidget> m_closedModal;
    std::function<bool(QObject*, QEvent*)> m_picks;
    std::function<void()> m_picked;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_kept;
};

// The wait for a register that another program holds: after a moment the wait window
// "Andmebaas on hõivatud, ootan…" with the time waited and "Loobu"; the program stays painted
// and answers nothing else meanwhile.
class BusyWaitWindow {
public:
    // A short wait shows nothing.
    static constexpr int kShowAfterMs = 400;

    explicit BusyWaitWindow(QWidget* owner);
    ~BusyWaitWindow();

    // One look during the wait; false when the user has given up.
    bool waiting(int waitedMs, int timeoutMs);
    void ended();
    // Called each time the wait window has answered its events (tests act on it there).
    void setWatcher(std::function<void(TfrmOota&)> watcher) { m_watcher = std::move(watcher); }

private:
    QWidget* m_owner;
    std::unique_ptr<EventFence> m_fence;
    std::unique_ptr<TfrmOota> m_window;
    std::function<void(TfrmOota&)> m_watcher;
};

} // namespace palvik::app
