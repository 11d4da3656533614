#include "valuutaapplication.h"

#include "teated.h"

#include <exception>

namespace {

void showError(const QString& text) {
    Teated::error(QApplication::activeWindow(),
                  text.isEmpty() ? ValuutaApplication::tr("Programmis tekkis ootamatu viga.")
                                 : text);
}

} // namespace

ValuutaApplication::ValuutaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Valuuta"));
    setApplicationVersion(QStringLiteral(PALVIK_VERSION));
    // Window captions are exactly the program's own: nothing appended by the desktop.
    setApplicationDisplayName(QString());
}

bool ValuutaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError({});
    }
    return false;
}
