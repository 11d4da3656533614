/*
 * An event filter on the whole application catches the Show event of the object named frmOota,
 * copies its text and maximum at that moment, then follows the bar's signal. The QApplication must
 * exist before a watcher is made.
 */
#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QProgressBar>

namespace palvik::test {

// Records the wait window as it appears: its text, the bar's maximum and every position.
class WaitWatcher : public QObject {
public:
    WaitWatcher() { qApp->installEventFilter(this); }
    ~WaitWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "frmOota") {
            ++m_shows;
            m_text = o->findChild<QLabel*>("Tekst")->text();
            auto* bar = o->findChild<QProgressBar*>("ProgressBar1");
            m_maximum = bar->maximum();
            connect(bar, &QProgressBar::valueChanged, this, [this](int v) { m_positions << v; });
        }
        // False passes the event on, so the window behaves as if unwatched.
        return false;
    }
    int m_shows = 0;
    QString m_text;
    int m_maximum = -1;
    QList<int> m_positions;
};

} // namespace palvik::test
