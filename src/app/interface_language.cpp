#include "interface_language.h"

#include "settings_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace palvik::app {
namespace {

Language g_language = Language::Estonian;

// A translation installed for the rest of the run; false when its file is not there.
bool install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString languageCode(Language language) {
    switch (language) {
    case Language::English:
        return QStringLiteral("en");
    case Language::Russian:
        return QStringLiteral("ru");
    case Language::Estonian:
        break;
    }
    return QStringLiteral("et");
}

Language desktopLanguage(const QStringList& desktopLanguages) {
    static const QRegularExpression regionAndMore(QStringLiteral("[-_.@].*$"));
    for (const QString& wanted : desktopLanguages) {
        const QString language = QString(wanted).remove(regionAndMore).toLower();
        for (const Language l : {Language::Estonian, Language::English, Language::Russian})
            if (language == languageCode(l))
                return l;
    }
    return Language::Estonian;
}

Language languageOfSetting(int keel, const QStringList& desktopLanguages) {
    switch (keel) {
    case 2:
        return Language::English;
    case 3:
        return Language::Russian;
    case 4:
        return desktopLanguage(desktopLanguages);
    default:
        return Language::Estonian;
    }
}

Language startLanguage(const IniStore& store) {
    return languageOfSetting(settings::integer(store, u"Yldine", u"Keel"),
                             QLocale::system().uiLanguages());
}

bool useLanguage(Language language, const QString& programDir) {
    setInterfaceLanguage(language);
    const QString own = QDir(programDir).filePath(QStringLiteral("translations"));
    // Qt ships no Estonian translation of its dialogs; the project does. The program's own
    // Estonian holds the forms of its counts (1 kirje, 2 kirjet).
    if (language == Language::Estonian)
        return install(QStringLiteral("qt_et"), own) & install(QStringLiteral("palvik_et"), own);
    const QString code = languageCode(language);
    // Qt's dialogs are English already, their Russian comes from the distribution (Debian's
    // qt6-translations-l10n); the program's own texts are installed last, so that they are
    // looked up first.
    const bool qt =
        language == Language::English ||
        install(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool program = install(QStringLiteral("palvik_") + code, own);
    return qt && program;
}

Language interfaceLanguage() {
    return g_language;
}

void setInterfaceLanguage(Language language) {
    g_language = language;
}

QProcessEnvironment sideProgramEnvironment(Language language, const QProcessEnvironment& base) {
    QProcessEnvironment environment = base;
    environment.insert(QStringLiteral("LANGUAGE"), languageCode(language));
    return environment;
}

} // namespace palvik::app
