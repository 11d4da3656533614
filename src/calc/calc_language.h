#pragma once

#include <QString>
#include <QStringList>

namespace calc {

// The calculator's language: "en" or "ru" when the desktop's languages (most wanted first, as
// QLocale::uiLanguages gives them; Palvik puts its own into LANGUAGE) ask for one of them before
// Estonian, else "et".
QString calcLanguage(const QStringList& desktopLanguages);

// Installs Qt's and the calculator's translations of the language for the whole run, the
// calculator's from `translationsFolder` (and there the project's Estonian one of Qt's texts).
// False when a translation is missing.
bool installCalcTranslations(const QString& language, const QString& translationsFolder);

} // namespace calc
