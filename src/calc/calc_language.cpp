#include "calc_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace calc {

namespace {

const QStringList kSpoken = {QStringLiteral("et"), QStringLiteral("en"), QStringLiteral("ru")};

bool installTranslator(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool installed =
        translator->load(file, folder) && QCoreApplication::installTranslator(translator);
    if (!installed)
        delete translator;
    return installed;
}

} // namespace

QString calcLanguage(const QStringList& desktopLanguages) {
    for (const QString& wanted : desktopLanguages) {
        // QLocale reads "ru-RU", "ru_RU.UTF-8" and "ru" alike; "C" has no language.
        const QString language = QLocale(wanted).name().section(u'_', 0, 0);
        if (wanted.startsWith(language, Qt::CaseInsensitive) && kSpoken.contains(language))
            return language;
    }
    return kSpoken.first();
}

bool installCalcTranslations(const QString& language, const QString& translationsFolder) {
    // Qt has no Estonian of its own; the project's translation of Qt's texts lies beside ours.
    if (language == kSpoken.first())
        return installTranslator(QStringLiteral("qt_et"), translationsFolder);
    // Qt's texts (English already) first, so that the calculator's own are looked up before
    // them.
    const bool qt =
        language == u"en" || installTranslator(QStringLiteral("qt_") + language,
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installTranslator(QStringLiteral("calc_") + language, translationsFolder) && qt;
}

} // namespace calc
