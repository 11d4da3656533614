#pragma once

#include <QApplication>

#include <functional>

namespace palvik::app {

// The program's application object. An exception that leaves an event handler is the last
// resort: it is shown in the error box and the program goes on, instead of ending it with the
// user's unsaved work.
class PalvikApplication : public QApplication {
public:
    PalvikApplication(int& argc, char** argv);

    // Where the last resort shows its message (the main window's error box); a plain box until set.
    void setErrorBox(std::function<void(const QString&)> show) { m_errorBox = std::move(show); }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& message);

    std::function<void(const QString&)> m_errorBox;
};

} // namespace palvik::app
