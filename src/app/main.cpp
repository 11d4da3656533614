#include "TfrmMain.h"
#include "app_environment.h"
#include "command_line.h"
#include "interface_language.h"
#include "palvik_application.h"
#include "page_registry.h"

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
            std::fprintf(stderr, "palvik: aken \"%s\" jäi avamata\n", qPrintable(shown.caption));
        else
            std::fprintf(stderr, "palvik: %s: %s\n", qPrintable(shown.caption),
                         qPrintable(QString(shown.text).replace(u'\n', u' ')));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before the application object: --version and --help need no display.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const palvik::app::CommandLine line = palvik::app::parseCommandLine(given);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "palvik: %s\n%s", qPrintable(line.error),
                     qPrintable(palvik::app::usageText()));
        return 2;
    }
    if (line.help || line.version) {
        std::fputs(qPrintable(line.help ? palvik::app::usageText()
                                        : palvik::app::versionText() + u'\n'),
                   stdout);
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
    palvik::app::useLanguage(palvik::app::startLanguage(env.store()), programDir);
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
