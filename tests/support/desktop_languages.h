#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace palvik::test {

// What a program that speaks Estonian, English and Russian chooses for the desktop's languages
// (most wanted first, as QLocale::uiLanguages gives them): the first it speaks, else Estonian.
struct DesktopLanguageCase {
    QStringList desktop;
    QString chosen; // "et", "en" or "ru"
};
QList<DesktopLanguageCase> desktopLanguageCases();

// Takes away every translation installed on the application, for the next test.
void removeTranslators();

} // namespace palvik::test
