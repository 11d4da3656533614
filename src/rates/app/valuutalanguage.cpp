#include "valuutalanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The letters before the region, script or encoding: "ru" of "ru_RU.UTF-8".
QString languagePart(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size() && locale[end].isLetter())
        ++end;
    return locale.left(end).toLower();
}

bool load(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString valuutaLanguage(const QStringList& desktopLanguages) {
    for (const QString& locale : desktopLanguages) {
        const QString language = languagePart(locale);
        if (language == u"et" || language == u"en" || language == u"ru")
            return language;
    }
    return QStringLiteral("et");
}

bool installValuutaTranslations(const QString& language, const QString& translationsFolder) {
    // Qt has no Estonian translation of its own dialogs; the project ships one.
    if (language == u"et")
        return load(QStringLiteral("qt_et"), translationsFolder);
    // Qt's dialogs are English already. The program's own texts are installed last, so that
    // they are looked up first.
    const bool qt = language == u"en" || load(QStringLiteral("qt_") + language,
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool own = load(QStringLiteral("valuuta_") + language, translationsFolder);
    return qt && own;
}
