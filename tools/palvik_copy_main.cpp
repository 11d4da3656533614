// palvik-copy SOURCE TARGET [--replace]: copies a whole register between files and servers
// (file → server, server → file, file → file, server → server) in one transaction on the target,
// verified by the row count of every table. Exit 0 on success, 1 on a refusal or failure, 2 on
// a wrong command line; never reads the terminal.
#include "database.h"
#include "register_copy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

int usage() {
    std::fputs("Kasutus: palvik-copy ALLIKAS SIHTKOHT [--replace]\n"
               "  ALLIKAS, SIHTKOHT: registri fail (.kvx) või postgresql://[kasutaja@]masin"
               "[:port]/andmebaas[?…]\n"
               "  --replace: asenda sihtkohas olev register\n"
               "  --version: programmi versioon\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList places;
    bool replace = false;
    for (const QString& a : app.arguments().mid(1)) {
        if (a == QLatin1String("--version")) {
            std::puts("palvik-copy " PALVIK_VERSION);
            return 0;
        }
        if (a == QLatin1String("--replace"))
            replace = true;
        else if (a.startsWith(QLatin1String("--")))
            return usage();
        else
            places << a;
    }
    if (places.size() != 2)
        return usage();
    for (const QString& place : places)
        if (palvik::db::withoutPassword(place) != place)
            std::fputs("palvik-copy: hoiatus: käsureal antud parooli näevad ka teised arvuti "
                       "kasutajad (ps); anna parool PGPASSWORD või ~/.pgpass kaudu.\n",
                       stderr);
    const bool terminal = isatty(STDERR_FILENO) == 1;
    QString current;
    const auto progress = [&](const QString& table, qint64 done, qint64 total) {
        // On a terminal one line per table, rewritten as rows go in; elsewhere its last state.
        if (terminal) {
            std::fprintf(stderr, "\r%-20s %10lld / %lld", qPrintable(table),
                         static_cast<long long>(done), static_cast<long long>(total));
            if (done == total)
                std::fputc('\n', stderr);
        } else if (done == total && table != current) {
            std::fprintf(stderr, "%s %lld\n", qPrintable(table), static_cast<long long>(total));
        }
        current = done == total ? table : QString();
        std::fflush(stderr);
    };
    QElapsedTimer timer;
    timer.start();
    try {
        const auto counts = palvik::db::copyRegister(places[0], places[1], replace, progress);
        qint64 rows = 0;
        for (const auto& c : counts)
            rows += c.rows;
        std::printf("%s -> %s: %d tabelit, %lld rida (%.1f s)\n",
                    qPrintable(palvik::db::withoutPassword(places[0])),
                    qPrintable(palvik::db::withoutPassword(places[1])), int(counts.size()),
                    static_cast<long long>(rows), timer.elapsed() / 1000.0);
    } catch (const palvik::db::DbError& e) {
        if (terminal)
            std::fputc('\n', stderr);
        std::fprintf(stderr, "palvik-copy: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
