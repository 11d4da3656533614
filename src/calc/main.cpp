#include "TfrmMain.h"
#include "calc_application.h"
#include "calc_language.h"

#include <QDir>
#include <QLocale>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // Before the application object: a terminal without a display can ask too.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("Calc " PALVIK_VERSION);
            return 0;
        }
    CalcApplication app(argc, argv);
    // Before the window: its texts are looked up when it is made.
    calc::installCalcTranslations(
        calc::calcLanguage(QLocale::system().uiLanguages()),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
    TfrmMain window;
    window.show();
    window.activateWindow();
    return app.exec();
}
