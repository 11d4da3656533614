#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace palvik::app {

class IniStore;

// The languages of the interface. The sources are Estonian; English and Russian come from the
// translations beside the program.
enum class Language { Estonian, English, Russian };

// "et", "en" or "ru".
QString languageCode(Language language);
// The first of the desktop's languages (most wanted first, as QLocale::uiLanguages gives them:
// "ru-RU", "en", "C") that the program speaks; Estonian when none is.
Language desktopLanguage(const QStringList& desktopLanguages);
// The "Keel" setting: 1 eesti, 2 English, 3 русский, 4 the desktop's language.
Language languageOfSetting(int keel, const QStringList& desktopLanguages);
// The language the program starts in: the user's setting, read once before any window.
Language startLanguage(const IniStore& store);

// Installs Qt's own and the program's translations of the language for the whole run and
// remembers the language for the side programs. Estonian needs only the project's own
// translation of Qt's dialogs. False when a translation the language needs is missing.
bool useLanguage(Language language, const QString& programDir);
// The language the interface speaks now (Estonian until useLanguage).
Language interfaceLanguage();
// Remembers the language without installing anything, for a window made without main().
void setInterfaceLanguage(Language language);

// Valuuta and Calc follow Palvik's language through their environment, as a desktop tells its
// programs: LANGUAGE comes before LC_ALL, LC_MESSAGES and LANG.
QProcessEnvironment
sideProgramEnvironment(Language language,
                       const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment());

} // namespace palvik::app
