#include "desktop_languages.h"

#include <QCoreApplication>
#include <QTranslator>

namespace palvik::test {

QList<DesktopLanguageCase> desktopLanguageCases() {
    return {
        {{"ru-RU", "ru"}, "ru"}, {{"en-GB"}, "en"},
        {{"ru_RU.UTF-8"}, "ru"}, {{"de-DE", "en-US", "ru"}, "en"}, // LANGUAGE=de:en:ru
        {{"et-EE", "en"}, "et"}, {{"fi-FI", "sv"}, "et"},
        {{"C"}, "et"},           {{}, "et"},
        {{"english"}, "et"}, // a language is its code, not a word that begins with one
    };
}

void removeTranslators() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace palvik::test
