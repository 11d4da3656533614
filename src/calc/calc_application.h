#pragma once

#include <QApplication>

#include <functional>

// Calc's application object: the program's name and its last resort for errors.
class CalcApplication : public QApplication {
    Q_OBJECT

public:
    // Receives the last-resort error box instead of showing it, so that tests can record it.
    using ErrorHandler = std::function<void(const QString& caption, const QString& text)>;

    CalcApplication(int& argc, char** argv);

    void setErrorHandler(ErrorHandler handler) { m_errors = std::move(handler); }

    // An exception that leaves an event handler is shown in the error box titled with the
    // application title, and the calculator goes on instead of ending.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void showError(const QString& text);

    ErrorHandler m_errors;
};
