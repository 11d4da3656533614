#include "command_line.h"

#include <QCoreApplication>

namespace palvik::app {

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine c;
    bool options = true;
    for (const QString& a : args) {
        if (options && a == u"--") {
            options = false;
        } else if (options && a == u"--version") {
            c.version = true;
        } else if (options && (a == u"--help" || a == u"-h")) {
            c.help = true;
        } else if (options && a == u"--quit-after-open") {
            c.quitAfterOpen = true;
        } else if (options && a.startsWith(u'-') && a.size() > 1) {
            if (c.error.isEmpty())
                c.error =
                    QCoreApplication::translate("palvik::app::CommandLine", "tundmatu võti: %1")
                        .arg(a);
        } else {
            c.arguments << a;
        }
    }
    return c;
}

QString usageText() {
    // The option names stay as they are typed; only what they do is told in the user's language.
    return QCoreApplication::translate(
        "palvik::app::CommandLine",
        "Kasutus: palvik [--quit-after-open] [ANDMEBAAS.kvx | postgresql://… | uus]\n"
        "  ANDMEBAAS.kvx      avatav registri fail\n"
        "  postgresql://…     serveris olev register (libpq ühenduse aadress)\n"
        "  uus                programmi paigaldus: otseteed ja uus andmebaas\n"
        "  --quit-after-open  avab andmebaasi, kirjutab teated veaväljundisse ja lõpetab\n"
        "                     (väljumiskood 0, kui andmebaas avanes)\n"
        "  --version          programmi versioon\n"
        "  --help             see abitekst\n");
}

QString versionText() {
    return QStringLiteral("Palvik " PALVIK_VERSION);
}

} // namespace palvik::app
