#include "palvik_application.h"

#include "database.h"

#include <QMessageBox>

#include <exception>

namespace palvik::app {

PalvikApplication::PalvikApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool PalvikApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::BusyCancelled&) {
        // The user has just chosen to stop waiting for the register: nothing more to say.
    } catch (const db::DbError& e) {
        report(e.message());
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QCoreApplication::translate("palvik::app::PalvikApplication", "Tundmatu viga."));
    }
    return false;
}

void PalvikApplication::report(const QString& message) {
    if (m_errorBox)
        m_errorBox(message);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Tormiko Palvik"), message);
}

} // namespace palvik::app
