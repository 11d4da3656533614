#include "TfrmValuuta.h"
#include "ratesrequest.h"
#include "ratessettings.h"
#include "valuutaapplication.h"
#include "valuutalanguage.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // Before the application object: a terminal without a display can ask too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("Valuuta " PALVIK_VERSION);
            return 0;
        }
    ValuutaApplication app(argc, argv);

    // Before any window: every text is looked up when its widget is made.
    installValuutaTranslations(
        valuutaLanguage(QLocale::system().uiLanguages()),
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("translations")));

    QCommandLineParser parser;
    QCommandLineOption urlOption(
        QStringLiteral("rates-url"),
        QCoreApplication::translate("main", "Valuutakursside teenuse aadress selleks korraks."),
        QStringLiteral("URL"));
    parser.addOption(urlOption);
    parser.addPositionalArgument(
        QStringLiteral("web"),
        QCoreApplication::translate("main", "Käivitatud Palvikust: lõpus ei küsita kodulehte."));
    parser.parse(QApplication::arguments());

    const QString address = parser.isSet(urlOption)
                                ? parser.value(urlOption)
                                : rates::serviceAddressSetting(
                                      QDir(rates::dataFolder(QApplication::applicationDirPath()))
                                          .filePath(QStringLiteral("Valuuta.ini")));
    TfrmValuuta::Options options;
    options.serviceBase = rates::serviceBaseUrl(address);
    if (options.serviceBase.isEmpty() && parser.isSet(urlOption)) {
        std::fprintf(stderr, "Valuuta: --rates-url needs an http or https address: %s\n",
                     qPrintable(address));
        return 2;
    }
    const QStringList positional = parser.positionalArguments();
    options.startedFromWeb = !positional.isEmpty() && positional.first() == u"web";

    TfrmValuuta window(options);
    window.start();
    return QApplication::exec();
}
