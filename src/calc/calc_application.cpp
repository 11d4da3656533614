#include "calc_application.h"

#include <QMessageBox>

#include <exception>

CalcApplication::CalcApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Calc"));
}

bool CalcApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError({});
    }
    return false;
}

void CalcApplication::showError(const QString& text) {
    const QString caption = applicationName();
    const QString shown = text.isEmpty() ? tr("Programmis tekkis ootamatu viga.") : text;
    if (m_errors) {
        m_errors(caption, shown);
        return;
    }
    QMessageBox::critical(activeWindow(), caption, shown);
}
