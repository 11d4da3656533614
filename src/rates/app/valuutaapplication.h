#pragma once

#include <QApplication>

// Valuuta's application object: the program's names and its last resort for errors.
class ValuutaApplication : public QApplication {
    Q_OBJECT
public:
    ValuutaApplication(int& argc, char** argv);

    // An exception that leaves an event handler is shown in the error box titled with the
    // application title, and the program goes on instead of ending.
    bool notify(QObject* receiver, QEvent* event) override;
};
