#pragma once

#include <QString>
#include <QStringList>

// Valuuta speaks Estonian, English or Russian: the first of the desktop's languages (most wanted
// first, as QLocale::uiLanguages gives them: "ru-RU", "en", "C") that is one of them, else
// Estonian. Palvik hands its own language over in LANGUAGE. "et", "en" or "ru".
QString valuutaLanguage(const QStringList& desktopLanguages);

// Installs Qt's own and Valuuta's translations of the language for the whole run, Valuuta's from
// `translationsFolder` (the program's own Estonian one of Qt's dialogs as well). False when one
// of them is missing.
bool installValuutaTranslations(const QString& language, const QString& translationsFolder);
