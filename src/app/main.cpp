#include "TfrmMain.h"
#include "app_environment.h"
#include "command_line.h"
#include "interface_language.h"
#include "page_registry.h"
#include "palvik_application.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// What a scripted start would have shown, for the script that started it.
void tellShown(const palvik::app::UiPrompts& prompts) {
    using Kind = palvik::app::UiPrompts::Kind;
    for (const auto& shown : prompts.shown()) {
        const bool window = shown.kind == Kind::Modal || shown.kind == Kind::OpenDialog ||
                            shown.kind == Kind::SaveDialog || shown.kind == Kind::FolderDialog;
        if (window)
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate("main", "palvik: aken \"%1\" jäi avamata")
                               .arg(shown.caption)));
        else
            std::fprintf(stderr, "palvik: %s: %s\n", qPrintable(shown.caption),
                         qPrintable(QString(shown.text).replace(u'\n', u' ')));
    }
}

// The user's language, from the settings, before anything is shown or told.
void useStartLanguage(const palvik::app::AppEnvironment& env) {
    palvik::app::useLanguage(palvik::app::startLanguage(env.store()), env.PrKataloog());
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object: --version and --help need no display.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const palvik::app::CommandLine line = palvik::app::parseCommandLine(given);
    if (line.version && line.error.isEmpty() && !line.help) {
        std::fputs(qPrintable(palvik::app::versionText() + u'\n'), stdout);
        return 0;
    }
    if (!line.error.isEmpty() || line.help) {
        // Told in the user's language, which a core application can read and install.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Palvik"));
        useStartLanguage(palvik::app::AppEnvironment(QCoreApplication::applicationDirPath()));
        // Parsed again for the message in that language.
        const palvik::app::CommandLine told = palvik::app::parseCommandLine(given);
        if (!told.error.isEmpty()) {
            std::fprintf(stderr, "palvik: %s\n%s", qPrintable(told.error),
                         qPrintable(palvik::app::usageText()));
            return 2;
        }
        std::fputs(qPrintable(palvik::app::usageText()), stdout);
        return 0;
    }

    palvik::app::PalvikApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Palvik"));
    QApplication::setApplicationVersion(QStringLiteral(PALVIK_VERSION));
    // Numbers are typed and shown with a decimal comma whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Estonian, QLocale::Estonia));

    // The executable's own folder (links resolved), never the current one.
    const QString programDir = QApplication::applicationDirPath();
    palvik::app::AppEnvironment env(programDir);
    // Before any window: every text is looked up when its widget is made.
    useStartLanguage(env);
    palvik::app::TfrmMain window(env, line.arguments);
    palvik::app::registerPages(window);
    // Nothing waits for a person: questions get "Ei", dialogs are cancelled.
    window.prompts().setScripted(line.quitAfterOpen);
    app.setErrorBox([&window](const QString& message) { window.prompts().error(message); });
    // Without a window manager "maximised" means nothing: fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window, &line] {
        window.start();
        if (line.quitAfterOpen) {
            tellShown(window.prompts());
            QApplication::exit(window.isConnected() ? 0 : 1);
        }
    });
    return QApplication::exec();
}
