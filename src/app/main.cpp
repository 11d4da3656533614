#include "TfrmMain.h"
#include "app_environment.h"
#include "palvik_application.h"
#include "page_registry.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv)
{
    palvik::app::PalvikApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palvik"));
    // Numbers are typed and shown with a decimal comma whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Estonian, QLocale::Estonia));

    const QString programDir = QApplication::applicationDirPath();
    QTranslator qtEstonian;
    if (qtEstonian.load(QStringLiteral("qt_et"), programDir + QStringLiteral("/translations")))
        QApplication::installTranslator(&qtEstonian);

    palvik::app::AppEnvironment env(programDir);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    palvik::app::TfrmMain window(env, args);
    palvik::app::registerPages(window);
    app.setErrorBox([&window](const QString& message) { window.prompts().error(message); });
    // Without a window manager "maximised" means nothing: fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window] { window.start(); });
    return QApplication::exec();
}
