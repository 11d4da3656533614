#pragma once

#include "TfrmOota.h"
#include "database.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QEvent;
class QObject;
class QWidget;

namespace palvik::app {

class EventFence;

// The wait of a command that can take long on a large register: list runs and counts,
// statistics, CSV files, reports, stocktakings, imports. The wait window (TfrmOota with the
// command's text) appears once the command has run kShowAfterMs, a short command shows nothing.
// Its bar follows step(), and sweeps while no count is known. While a single statement of the
// register runs long the windows stay painted too (the engine calls back). Meanwhile nothing else
// starts: no input or timer reaches the program, as under a modal window; with interruptedBy the
// input it picks stops the running statement (db::BusyCancelled) and is handled once the command
// has ended. Lives on the stack of the command; one may run inside another.
class LongWork {
public:
    static constexpr int kShowAfterMs = 400;

    LongWork(QWidget* owner, db::Database& db, const QString& text, int count = 0,
             TfrmOota::Stop stop = TfrmOota::Stop::No);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // The number of items; 0 while it is not known.
    void setCount(int count);
    // The item about to be worked on. Cheap: the window moves at most every kPaintEveryMs.
    void step(int index);
    // Input for which the running statement is stopped, to be handled after the command.
    void setInterruptedBy(std::function<bool(QObject* receiver, QEvent* event)> picks);
    // "Loobu" was pressed, or input that interrupts came.
    bool cancelled() const;
    // Input that interrupts came: the command is to be run again unless that input runs it.
    bool interrupted() const { return m_interrupted; }
    bool shown() const { return m_window != nullptr; }
    // Ends the wait (the window goes) before the command's end, as before a message box.
    void close();

private:
    static constexpr int kPaintEveryMs = 50;

    // One look during the work: shows, moves and paints the window when it is time; false when
    // the command is to stop.
    bool look();

    QWidget* m_owner;
    db::Database& m_db;
    db::LongStatementWait m_outer;
    QString m_text;
    int m_count;
    int m_index = 0;
    TfrmOota::Stop m_stop;
    QElapsedTimer m_clock;
    qint64 m_painted = 0;
    bool m_interrupted = false;
    bool m_closed = false;
    std::function<bool(QObject*, QEvent*)> m_picks;
    std::unique_ptr<EventFence> m_fence;
    std::unique_ptr<TfrmOota> m_window;
};

} // namespace palvik::app
