// palvik-bench REGISTER.kvx|URI [--runs N] [--only GROUP]: list, statistics, CSV, report and
// register file timings beside the same SQL run straight through SQLite's C API (or libpq for a
// server register), tab separated. GROUP (reports, report-columns, labels, lists, statistics,
// sets, editor, master, stocktaking, files, import, changelog) runs one group alone.
#include "asset_editor_bench.h"
#include "change_log_bench.h"
#include "bench_timing.h"
#include "import_bench.h"
#include "connection.h"
#include "database.h"
#include "labels_bench.h"
#include "list_bench.h"
#include "maintenance_bench.h"
#include "master_data_bench.h"
#include "report_bench.h"
#include "schema.h"
#include "software_sets_bench.h"
#include "sqlite_functions.h"
#include "stats_csv_bench.h"
#include "stocktaking_bench.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

int usage() {
    std::fputs("Usage: palvik-bench REGISTER.kvx|postgresql://... [--runs N] [--only GROUP]\n"
               "GROUP: reports, report-columns, labels, lists, statistics, sets, editor, "
               "master, stocktaking, files, import, changelog\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Reports measure text with the system's fonts and the asset editor is a page of widgets; no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString path;
    int runs = 5;
    QString only;
    const QStringList groups = {"reports", "report-columns", "labels", "lists",
                                "statistics", "sets", "editor", "master",
                                "stocktaking", "files", "import", "changelog"};
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            ok = groups.contains(only = args[++i]);
        else if (!args[i].startsWith(QLatin1String("--")) && path.isEmpty())
            path = args[i];
        else
            ok = false;
        if (!ok || runs < 1)
            return usage();
    }
    const bool server = palvik::db::isServerUri(path);
    if (path.isEmpty() || (!server && !QFileInfo::exists(path)))
        return usage();

    palvik::db::Connection conn;
    QString detail;
    if (!conn.Yhenda(path, &detail)) {
        std::fprintf(stderr, "Cannot open %s: %s\n", qPrintable(palvik::db::withoutPassword(path)),
                     qPrintable(detail));
        return 1;
    }
    sqlite3* raw = nullptr;
    try {
        // Done once on open by the program, so it is not part of any figure.
        palvik::db::prepareOpenedRegister(conn.database());
        const QByteArray name = path.toUtf8();
        if (server)
            palvik::bench::useRawServer(path);
        else if (sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) !=
                     SQLITE_OK ||
                 palvik::sqlfn::registerAll(raw) != SQLITE_OK ||
                 palvik::sqlfn::setPageCache(raw) != SQLITE_OK) {
            std::fprintf(stderr, "Cannot open %s: %s\n", name.constData(),
                         raw ? sqlite3_errmsg(raw) : "out of memory");
            sqlite3_close(raw);
            return 1;
        }
        const auto print = [](const palvik::bench::Figure& f) {
            std::printf("%s\t%.1f\t%.1f\n", qPrintable(f.name), f.programMs, f.rawMs);
            std::fflush(stdout);
        };
        const auto wanted = [&only](const char* group) {
            return only.isEmpty() || only == QLatin1String(group);
        };
        if (wanted("reports"))
            palvik::bench::runReports(conn.database(), raw, runs, print);
        if (wanted("report-columns"))
            palvik::bench::runDefaultColumnsReport(conn.database(), print);
        if (wanted("labels"))
            palvik::bench::runLabels(conn.database(), raw, runs, print);
        palvik::bench::ListBench bench(conn.database(), raw, runs);
        if (wanted("lists"))
            bench.runAll(print);
        if (wanted("statistics"))
            palvik::bench::runStatisticsAndCsv(conn.database(), raw, runs, print);
        if (wanted("sets"))
            palvik::bench::runSoftwareSetsAndFinder(path, conn, raw, runs, print);
        if (wanted("import"))
            palvik::bench::runImport(conn.database(), raw, print);
        if (server) {
            std::fputs("asset-editor-*, editor-*, stocktaking-*, register file figures: timed on "
                       "register files only (they work on a scratch copy of the file)\n",
                       stderr);
        } else {
            if (wanted("editor"))
                palvik::bench::runAssetEditor(path, raw, runs, print);
            if (wanted("master"))
                palvik::bench::runMasterData(path, conn, raw, bench, runs, print);
            if (wanted("stocktaking"))
                palvik::bench::runStocktaking(path, runs, print);
            if (wanted("files"))
                palvik::bench::runMaintenance(path, runs, print);
            if (wanted("changelog"))
                palvik::bench::runChangeLog(path, runs, print);
        }
        const double rss = palvik::bench::peakRssMb();
        print({QStringLiteral("peak-rss-mb"), rss, rss});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        sqlite3_close(raw);
        return 1;
    }
    sqlite3_close(raw);
    return 0;
}
