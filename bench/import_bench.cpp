#include "import_bench.h"

#include "bench_timing.h"
#include "column_catalogue.h"
#include "connection.h"
#include "csv_export.h"
#include "database.h"
#include "encodings.h"
#include "import_run.h"
#include "list_query.h"
#include "schema.h"
#include "sqlite_functions.h"
#include "stats_csv_bench.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace palvik::bench {
namespace {

constexpr int kDateFormat = 1;
constexpr int kKommPikk = 2;

import::ImportOptions options(bool update){import::ImportOptions o;
o.dateFormat = kDateFormat;
o.kommPikk = kKommPikk;
o.today = db::TeisendaKuup2(QDate::currentDate());
o.update = update;
o.blankKeysAsNew = !update;
return o;
} // namespace

// The file read as the wizard reads it, mapped by its headers.
import::Session readSession(const QString& csv, bool update){import::Session s;
bool complete = false;
const import::Dialect d = import::sniffDialect(import::fileHead(csv, &complete), complete);
if (auto problem = import::readFile(csv, d, &s.file))
    throw db::DbError(problem->message);
s.target = import::Target::Vara;
s.mapping = import::automaticMapping(s.target, s.file.header);
s.options = options(update);
return s;
} // namespace palvik::bench

void sqliteExec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        throw db::DbError(message);
    }
}

// The floor of the import's writes: as many asset rows as the file has, one prepared INSERT.
double rawInserts(const QString& emptyRegister, int rows) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(emptyRegister.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlfn::registerAll(db);
    sqlite3_stmt* st = nullptr;
    const char* sql = "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, KlassID, AsukohtID, "
                      "KasutajaID) VALUES (?, 'Dell', 'E6420', ?, 1, 1, 1)";
    const double ms = once([&] {
        sqliteExec(db, "BEGIN IMMEDIATE");
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        for (int i = 1; i <= rows; ++i) {
            const QByteArray key = QByteArray::number(i);
            sqlite3_bind_int(st, 1, i);
            sqlite3_bind_text(st, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqliteExec(db, "COMMIT");
    });
    sqlite3_close(db);
    return ms;
}

} // namespace

void runImport(db::Database& source, sqlite3* raw,
               const std::function<void(const Figure&)>& report) {
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("vara.csv"));
    const registers::ListQuery list = everyColumnAssetList(QString());
    std::vector<registers::csv::ListColumn> columns;
    const auto entries = registers::catalogueEntries(registers::kTagVara);
    for (size_t c = 0; c < entries.size(); ++c)
        columns.push_back({QString::fromUtf8(entries[c].caption), int(c) + 1, entries[c].kind});
    Figure exported{QStringLiteral("import-export-csv-every-asset")};
    exported.programMs = once([&] {
        registers::csv::writeFile(csv, [&](registers::csv::Writer& out) {
            registers::csv::writeList(out, source, list.text(), columns);
        });
    });
    exported.rawMs = once([&] { rawStep(raw, rawSql(list.text()), -1, true); });
    report(exported);

    const QString target = dir.filePath(QStringLiteral("tyhi.kvx"));
    const QString floor = dir.filePath(QStringLiteral("tyhi-c.kvx"));
    db::createRegister(target, QStringLiteral("Import OÜ"));
    db::createRegister(floor, QStringLiteral("Import OÜ"));
    db::Connection conn;
    if (!conn.Yhenda(target))
        throw db::DbError(QStringLiteral("cannot open ") + target);
    db::prepareOpenedRegister(conn.database());

    import::Session s;
    Figure checked{QStringLiteral("import-check-100k")};
    checked.programMs = once([&] {
        s = readSession(csv, false);
        import::check(conn, s);
    });
    checked.rawMs = once([&] {
        QFile f(csv);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        if (bytes.count('\n') < s.file.rows.size())
            throw db::DbError(QStringLiteral("short file"));
    });
    report(checked);
    std::fprintf(stderr,
                 "import: %d rows, %d to add, %d refused; %lld classes, %lld locations, "
                 "%lld users, %lld titles to make\n",
                 s.file.rows.size(), s.plan.count(import::RowAction::Add),
                 s.plan.count(import::RowAction::Refuse),
                 static_cast<long long>(s.plan.missing.classes.size()),
                 static_cast<long long>(s.plan.missing.locations.size()),
                 static_cast<long long>(s.plan.missing.users.size()),
                 static_cast<long long>(s.plan.missing.titles.size()));

    Figure imported{QStringLiteral("import-write-100k")};
    imported.programMs = once([&] { import::apply(conn, s); });
    imported.rawMs = rawInserts(floor, s.file.rows.size());
    report(imported);

    Figure again{QStringLiteral("import-again-update-100k")};
    import::Session update;
    again.programMs = once([&] {
        update = readSession(csv, true);
        import::check(conn, update);
        import::apply(conn, update);
    });
    again.rawMs = once([&] {
        db::Statement st =
            conn.database().prepare(QStringLiteral("SELECT ID, Invent_nr FROM PV_Vara;"));
        while (st.step()) {
        }
    });
    report(again);
    std::fprintf(stderr, "import again: %d unchanged, %d changed, %d refused\n",
                 update.plan.count(import::RowAction::Unchanged),
                 update.plan.count(import::RowAction::Update),
                 update.plan.count(import::RowAction::Refuse));
}

} // namespace palvik::bench
