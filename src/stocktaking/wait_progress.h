#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QWidget;

namespace palvik::app {
class TfrmOota;
}

namespace palvik::stocktaking {

// The wait window of a loop over many assets, repainted at most every 100 ms: repainting for each
// of 100,000 assets would cost more than the work.
class WaitProgress {
public:
    WaitProgress(QWidget* owner, const QString& text);
    ~WaitProgress();
    // Shows the window with its bar's range.
    void start(int count);
    // The item about to be worked on.
    void step(int index);
    void close();

private:
    QWidget* m_owner;
    QString m_text;
    std::unique_ptr<app::TfrmOota> m_window;
    QElapsedTimer m_clock;
};

} // namespace palvik::stocktaking
