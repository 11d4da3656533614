#include "stats_csv_bench.h"

#include "bench_timing.h"
#include "column_catalogue.h"
#include "csv_export.h"
#include "database.h"
#include "list_query.h"
#include "sql_dialect.h"
#include "statistics.h"

#include <QTemporaryDir>

#include <cstdio>

namespace palvik::bench {
namespace {

constexpr int kDateFormat = 1;
constexpr int kKommPikk = 2;

// The asset list as it opens: every column, the default condition, no sort.
registers::ListQuery assetList() {
    return everyColumnAssetList(QStringLiteral(" Maha=0"));
}

Figure statistics(db::Database& db, sqlite3* raw, int runs, const QString& name,
                  const std::vector<int>& codes) {
    const QString idQuery = assetList().idQuery();
    Figure f{name};
    std::size_t rows = 0;
    f.programMs = measure(runs, [&] {
        rows = size_t(registers::stats::build(db, codes, kDateFormat, idQuery).rowCount());
    });
    const QByteArray sql = rawSql(registers::stats::statisticsQuery(codes, kDateFormat, idQuery));
    f.rawMs = measure(runs, [&] { rawStep(raw, sql, -1, true); });
    std::fprintf(stderr, "%s: %zu grid rows\n", qPrintable(name), rows);
    return f;
}

Figure csvFile(db::Database& db, sqlite3* raw, int runs) {
    const registers::ListQuery q = assetList();
    std::vector<registers::csv::ListColumn> columns;
    const auto entries = registers::catalogueEntries(registers::kTagVara);
    for (size_t c = 0; c < entries.size(); ++c)
        columns.push_back({QString::fromUtf8(entries[c].caption), int(c) + 1, entries[c].kind});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vara.csv"));
    Figure f{QStringLiteral("csv-asset-list")};
    f.programMs = measure(runs, [&] {
        registers::csv::writeFile(path, [&](registers::csv::Writer& out) {
            registers::csv::writeList(out, db, q.text(), columns);
        });
    });
    const QByteArray sql = rawSql(q.text());
    f.rawMs = measure(runs, [&] { rawStep(raw, sql, -1, true); });
    return f;
}

} // namespace

registers::ListQuery everyColumnAssetList(const QString& condition) {
    const int tag = registers::kTagVara;
    const std::vector<bool> visible(registers::catalogue(tag).size(), true);
    const registers::QueryHead head = registers::queryHead(tag, visible, kDateFormat, kKommPikk);
    registers::ListQuery q;
    q.tag = tag;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    q.parWhere2 = condition;
    return q;
}

void runStatisticsAndCsv(db::Database& db, sqlite3* raw, int runs,
                         const std::function<void(const Figure&)>& report) {
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    // Klass, Tootja; then also Asukoht, Kasutaja and Ostu aasta.
    guarded(QStringLiteral("statistics-2-levels"), [&] {
        return statistics(db, raw, runs, QStringLiteral("statistics-2-levels"), {1, 2});
    });
    guarded(QStringLiteral("statistics-5-levels"), [&] {
        return statistics(db, raw, runs, QStringLiteral("statistics-5-levels"), {1, 2, 5, 6, 10});
    });
    guarded(QStringLiteral("csv-asset-list"), [&] { return csvFile(db, raw, runs); });
}

} // namespace palvik::bench
