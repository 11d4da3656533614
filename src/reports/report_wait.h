#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QWidget;

namespace palvik::app {
class TfrmOota;
}

namespace palvik::reports {

// The wait window over a long loop: shown once the loop has run ~50 ms (a short report shows
// nothing), then moved on at most every ~50 ms, so a list of 100,000 rows is not slowed by
// its own progress bar.
class ReportWait {
public:
    ReportWait(QWidget* owner, const QString& text);
    ~ReportWait();
    // Item `done` of `total` is being worked on.
    void step(int done, int total);
    bool shown() const { return m_window != nullptr; }

private:
    QWidget* m_owner;
    QString m_text;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    std::unique_ptr<app::TfrmOota> m_window;
};

} // namespace palvik::reports
