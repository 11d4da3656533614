#include "change_log_bench.h"

#include "change_log.h"
#include "column_catalogue.h"
#include "condition_forms.h"
#include "connection.h"
#include "database.h"
#include "encodings.h"
#include "list_model.h"
#include "list_query.h"
#include "record_changes.h"
#include "schema.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace palvik::bench {
namespace {

constexpr int kLogRows = 1000000;
constexpr int kScreenRows = 40;
constexpr int kDateFormat = 1;
constexpr int kKommPikk = 2;

volatile std::size_t g_sink = 0; // the counts read, so that they cannot be optimised away

// Rows of a plausible history up to `total`: a dozen users on four computers over ten years, most
// of them about assets, the rest about the master data.
void growLog(db::Database& db, int total) {
    const int have = db.value(QStringLiteral("SELECT Count(*) FROM PV_Log")).toInt();
    const qint64 assets = db.value(QStringLiteral("SELECT Max(ID) FROM PV_Vara")).toLongLong();
    const char* const users[] = {"mari", "jaan", "kati", "peeter", "anu", "toomas",
                                 "liis", "andres", "kadri", "margus", "eve", "rein"};
    const char* const kinds[] = {"Vara", "Vara", "Vara", "Vara", "Asukoht", "Kasutaja", "Tarkvara"};
    const QDate first(2016, 1, 4);
    const int days = 3650;
    std::vector<db::LogRow> batch;
    for (int i = have; i < total;) {
        batch.clear();
        for (int n = 0; n < 50000 && i < total; ++n, ++i) {
            // Ascending IDs follow the days, as rows written over the years would.
            const qint64 kuup = db::TeisendaKuup2(first.addDays(qint64(i) * days / total));
            const int kell = 80000 + (i * 7919) % 100000 / 1000 * 100 + i % 60;
            const QString kind = QLatin1String(kinds[i % 7]);
            const qint64 record = 1 + (qint64(i) * 104729) % std::max<qint64>(assets, 1);
            batch.push_back({0, kuup, kell, QLatin1String(users[i % 12]), QString(),
                             QStringLiteral("TOOJAAM-%1").arg(i % 4 + 1), kind, record,
                             QStringLiteral("%1 %2: Asukoht 'Tallinn > Ruum %3' → 'Tartu > Ladu'")
                                 .arg(kind)
                                 .arg(record)
                                 .arg(i % 300)});
        }
        db::Transaction tx(db);
        db::appendLogRows(db, batch);
        tx.commit();
    }
}

// The log page's list with every column shown, newest first as it starts, under `where2`.
registers::ListQuery logQuery(const QString& where2) {
    const int tag = registers::kTagLogi;
    const std::vector<bool> visible(registers::catalogue(tag).size(), true);
    const registers::QueryHead head = registers::queryHead(tag, visible, kDateFormat, kKommPikk);
    std::vector<registers::GridColumn> grid;
    const registers::Catalogue cat = registers::catalogue(tag);
    for (int c = 0; c < cat.size(); ++c)
        grid.push_back({c + 1, cat.fields[c], true});
    registers::SortKeys keys;
    keys.column[0] = 1;
    keys.direction[0] = 0;
    keys.column[1] = 2;
    keys.direction[1] = 0;
    registers::ListQuery q;
    q.tag = tag;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    q.parWhere2 = where2;
    q.parSort = registers::buildSortOrder(tag, keys, grid).parSort;
    return q;
}

QString logCondition(const char* input, int comparison, const QString& text) {
    return formCondition(*registers::conditionForm(registers::kTagLogi), input, comparison, text);
}

} // namespace

void runChangeLog(const QString& registerPath, int runs,
                  const std::function<void(const Figure&)>& report) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("log.kvx"));
    if (!QFile::copy(registerPath, copy))
        throw db::DbError(QStringLiteral("cannot copy ") + registerPath);
    db::Connection conn;
    if (!conn.Yhenda(copy))
        throw db::DbError(QStringLiteral("cannot open ") + copy);
    db::Database& db = conn.database();
    if (conn.structureVersion() < 2)
        throw db::DbError(QStringLiteral("the register keeps no change log"));
    db::prepareOpenedRegister(db);
    QElapsedTimer grow;
    grow.start();
    growLog(db, kLogRows);
    std::fprintf(stderr, "change log: %d rows (grown in %.1f s)\n",
                 db.value(QStringLiteral("SELECT Count(*) FROM PV_Log")).toInt(),
                 grow.elapsed() / 1000.0);

    sqlite3* raw = nullptr;
    const QByteArray name = copy.toUtf8();
    if (sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlfn::registerAll(raw) != SQLITE_OK) {
        sqlite3_close(raw);
        throw db::DbError(QStringLiteral("cannot open ") + copy);
    }
    const auto guarded = [&report](const QString& figure, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(figure), e.what());
        }
    };
    registers::ListModel model(db, registers::kTagLogi);
    model.setVisibleColumns(std::vector<bool>(registers::catalogue(registers::kTagLogi).size(), true));
    const auto firstScreen = [&](const QString& figure, const QString& where2) {
        guarded(figure, [&] {
            const registers::ListQuery q = logQuery(where2);
            Figure f{figure};
            f.programMs = measure(runs, [&] {
                model.run(q, kDateFormat, kKommPikk);
                readRows(model, 0, kScreenRows);
            });
            const QByteArray sql = jetToRaw(q.text());
            f.rawMs = measure(runs, [&] { rawStep(raw, sql, kScreenRows, true); });
            return f;
        });
    };
    firstScreen(QStringLiteral("log-list-first-screen"), QString());
    guarded(QStringLiteral("log-list-row-count"), [&] {
        const registers::ListQuery q = logQuery(QString());
        Figure f{QStringLiteral("log-list-row-count")};
        f.programMs = measure(runs, [&] {
            model.run(q, kDateFormat, kKommPikk);
            model.fetchAll();
            g_sink = g_sink + std::size_t(model.rowCount());
        });
        const QByteArray sql = jetToRaw(q.text());
        f.rawMs = measure(runs, [&] { rawStep(raw, sql, -1, false); });
        return f;
    });
    firstScreen(QStringLiteral("log-list-condition-user"),
                logCondition("txtKasutaja", 3, QStringLiteral("kadri")));
    firstScreen(QStringLiteral("log-list-condition-text"),
                logCondition("txtTegevus", 0, QStringLiteral("Ruum 299'")));

    // The asset with the most rows: the longest "Muudatused" there is.
    const qint64 asset =
        db.value(QStringLiteral("SELECT KirjeID FROM PV_Log WHERE Liik='Vara' GROUP BY KirjeID "
                                "ORDER BY Count(*) DESC, KirjeID LIMIT 1"))
            .toLongLong();
    guarded(QStringLiteral("record-changes"), [&] {
        Figure f{QStringLiteral("record-changes")};
        std::size_t shown = 0;
        f.programMs = measure(runs * 4, [&] {
            shown = registers::recordChanges(db, QStringLiteral("Vara"), asset, kDateFormat).size();
        });
        std::fprintf(stderr, "record-changes: asset %lld, %zu rows\n", static_cast<long long>(asset),
                     shown);
        QString sql = db::recordLogSql();
        sql.replace(sql.indexOf(u'?'), 1, QStringLiteral("'Vara'"));
        sql.replace(sql.indexOf(u'?'), 1, QString::number(asset));
        const QByteArray text = jetToRaw(sql);
        f.rawMs = measure(runs * 4, [&] { rawStep(raw, text, -1, true); });
        return f;
    });
    sqlite3_close(raw);
}

} // namespace palvik::bench
