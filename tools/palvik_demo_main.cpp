// palvik-demo OUT.kvx|URI [--assets N] [--seed S]: writes a demo register into a new file or an
// empty server database.
#include "database.h"
#include "demo_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int usage() {
    std::fputs("Kasutus: palvik-demo VÄLJUND.kvx|postgresql://… [--assets N] [--seed S]\n"
               "       palvik-demo --version\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    palvik::tools::DemoOptions options;
    QString out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--version")) {
            std::puts("palvik-demo " PALVIK_VERSION);
            return 0;
        }
        if (a == QLatin1String("--assets") && i + 1 < args.size()) {
            options.assets = args[++i].toInt(&ok);
            ok = ok && options.assets >= 0;
        } else if (a == QLatin1String("--seed") && i + 1 < args.size()) {
            options.seed = args[++i].toULongLong(&ok);
        } else if (!a.startsWith(QLatin1String("--")) && out.isEmpty()) {
            out = a;
        } else {
            ok = false;
        }
        if (!ok)
            return usage();
    }
    if (out.isEmpty())
        return usage();
    if (!palvik::db::isServerUri(out) && QFileInfo::exists(out)) {
        std::fprintf(stderr, "Fail on juba olemas: %s\n", qPrintable(out));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        const auto s = palvik::tools::writeDemoRegister(out, options);
        std::printf("%s: %d vara, %d kasutajat, %d asukohta, %d tarkvarakomplekti, "
                    "%d inventuuririda, %d logirida (%.1f s)\n",
                    qPrintable(palvik::db::withoutPassword(out)), s.assets, s.users, s.locations,
                    s.softwareSets, s.stocktakingRows, s.logRows, timer.elapsed() / 1000.0);
    } catch (const palvik::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
