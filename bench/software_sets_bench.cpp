#include "software_sets_bench.h"

#include "bench_timing.h"
#include "connection.h"
#include "database.h"
#include "finder.h"
#include "software_sets.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

namespace palvik::bench {
namespace {

// Results are summed here so that the reads cannot be optimised away.
volatile std::size_t g_sink = 0;

[[noreturn]] void fail(sqlite3* db) {
    throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db);
}

// A statement of the raw runs: translated and prepared once, then bound and stepped directly.
class Raw {
public:
    Raw(sqlite3* db, const QString& jetSql) : m_db(db) {
        const QByteArray sql = db::translateJet(jetSql).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_st, nullptr) != SQLITE_OK)
            fail(db);
    }
    ~Raw() { sqlite3_finalize(m_st); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    Raw& bind(int i, qint64 v) {
        sqlite3_bind_int64(m_st, i, v);
        return *this;
    }
    Raw& bind(int i, const std::string& text) {
        sqlite3_bind_text(m_st, i, text.data(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool row() {
        const int rc = sqlite3_step(m_st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail(m_db);
        return rc == SQLITE_ROW;
    }
    void run() {
        while (row()) {
        }
        reset();
    }
    void reset() {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    qint64 integer(int c) const { return sqlite3_column_int64(m_st, c); }
    bool isNull(int c) const { return sqlite3_column_type(m_st, c) == SQLITE_NULL; }
    std::string text(int c) const {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_st, c));
        return t ? std::string(t, size_t(sqlite3_column_bytes(m_st, c))) : std::string();
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

// The full rebuild's statements, in its order, straight through the C API: the program's layers
// (QString, the Statement wrapper, the statement cache) are what the program's figure adds.
int rawRebuild(sqlite3* db) {
    const editors::SoftwareSetSql& sql = editors::softwareSetSql();
    exec(db, "BEGIN IMMEDIATE");
    std::vector<qint64> assets;
    std::unordered_map<qint64, qint64> setOf;
    std::unordered_map<qint64, int> members;
    {
        Raw ids(db, QStringLiteral("SELECT ID FROM PV_Vara ORDER BY ID"));
        while (ids.row())
            assets.push_back(ids.integer(0));
        Raw sets(db, QStringLiteral("SELECT ID, TarkvaraKomplektID FROM PV_Vara"));
        while (sets.row()) {
            if (!sets.isNull(1)) {
                setOf[sets.integer(0)] = sets.integer(1);
                ++members[sets.integer(1)];
            }
        }
    }
    // The stocktaking summary as Connection::InventuurMuuda runs it.
    Raw latest(db, QStringLiteral("SELECT Max(PV_Inventuur.KuupAlgus) AS Expr1 FROM PV_Inventuur "
                                  "INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID = "
                                  "PV_Inventuur_Abi.InventuurID WHERE PV_Inventuur_Abi.VaraID=?"));
    Raw count(db, QStringLiteral("SELECT Count(VaraID) FROM PV_Inventuur_Abi WHERE VaraID=?"));
    Raw summary(db,
                QStringLiteral("UPDATE PV_Vara SET InventuurArv=?, Kuup_Inventuur=? WHERE ID=?"));
    Raw orphans(db, sql.deleteOrphans);
    Raw titles(db, sql.assetTitles);
    Raw find(db, sql.findSet);
    Raw maxId(db, QStringLiteral("SELECT MAX(ID) AS Kala FROM PV_TarkvaraKomplekt"));
    Raw insert(db, sql.insertSet);
    Raw assign(db, sql.assignAsset);
    Raw setTitles(db, sql.setTitles);
    Raw writeText(db, sql.writeSetText);
    Raw deleteSet(db, sql.deleteSet);

    if (!assets.empty())
        orphans.run();
    std::vector<editors::InstalledTitle> installed;
    for (qint64 id : assets) {
        latest.bind(1, id);
        const qint64 start = latest.row() && !latest.isNull(0) ? latest.integer(0) : 0;
        latest.reset();
        count.bind(1, id);
        const qint64 n = count.row() ? count.integer(0) : 0;
        count.reset();
        summary.bind(1, n).bind(2, start).bind(3, id).run();

        installed.clear();
        titles.bind(1, id);
        while (titles.row())
            installed.push_back({titles.integer(0), titles.integer(1) == 1});
        titles.reset();
        const std::string key =
            editors::softwareSetKey(installed, editors::KeyOrder::TitleId).toStdString();

        find.bind(1, key);
        const bool found = find.row();
        qint64 setId = found ? find.integer(0) : 0;
        find.reset();
        if (!found) {
            setId = (maxId.row() ? maxId.integer(0) : 0) + 1;
            maxId.reset();
            insert.bind(1, setId).bind(2, key).run();
        }
        assign.bind(1, qint64(installed.size())).bind(2, setId).bind(3, id).run();
        if (!found) {
            std::string list;
            setTitles.bind(1, setId);
            while (setTitles.row())
                list += (list.empty() ? "" : ", ") + setTitles.text(0) +
                        (setTitles.integer(1) == 1 ? " OEM" : "");
            setTitles.reset();
            writeText.bind(1, list).bind(2, setId).run();
        }
        const auto old = setOf.find(id);
        if (old != setOf.end() && old->second == setId)
            continue;
        ++members[setId];
        if (old != setOf.end()) {
            const qint64 left = old->second;
            old->second = setId;
            if (--members[left] == 0)
                deleteSet.bind(1, left).run();
        }
    }
    orphans.run();
    exec(db, "COMMIT");
    return int(assets.size());
}

int setCount(db::Database& db) {
    return db.value(QStringLiteral("SELECT Count(*) FROM PV_TarkvaraKomplekt")).toInt();
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw db::DbError(QStringLiteral("cannot copy ") + from);
}

// Rewrites every key as the asset editor writes it (tokens in text order). The rebuild then
// finds none of the sets of two or more titles and makes each again.
void toEditorKeys(const QString& path) {
    db::Database db;
    if (!db.open(path, db::Database::OpenMode::ReadWrite))
        throw db::DbError(QStringLiteral("cannot open ") + path);
    db::Transaction tx(db);
    db::Statement update =
        db.prepare(QStringLiteral("UPDATE PV_TarkvaraKomplekt SET Programmid=? WHERE ID=?"));
    for (const auto& row :
         db.query(QStringLiteral("SELECT ID, Programmid FROM PV_TarkvaraKomplekt")).rows) {
        std::vector<editors::InstalledTitle> titles;
        for (const QString& token : row.value(1).toString().split(u'<', Qt::SkipEmptyParts))
            titles.push_back({token.left(token.indexOf(u'>')).toLongLong(), token.endsWith(u'O')});
        update.bind(1, editors::softwareSetKey(titles, editors::KeyOrder::Editor));
        update.bind(2, row.value(0));
        update.step();
        update.reset();
    }
    tx.commit();
}

// The rebuild on a fresh copy of the register for every run, since it writes.
Figure rebuild(const QString& path, int runs, const QString& name, bool editorKeys) {
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start.kvx"));
    const QString copy = dir.filePath(QStringLiteral("rebuild.kvx"));
    copyFile(path, start);
    if (editorKeys)
        toEditorKeys(start);
    int before = 0;
    {
        db::Database db;
        db.open(start, db::Database::OpenMode::ReadOnly);
        before = setCount(db);
    }
    Figure f{name};
    auto conn = std::make_unique<db::Connection>();
    f.programMs = measure(
        runs, [&] { editors::rebuildSoftwareSets(*conn); },
        [&] {
            conn = std::make_unique<db::Connection>();
            copyFile(start, copy);
            if (!conn->Yhenda(copy))
                throw db::DbError(QStringLiteral("cannot open ") + copy);
        });
    const int after = setCount(conn->database());
    conn.reset();

    sqlite3* raw = nullptr;
    const auto closeRaw = [&] {
        sqlite3_close(raw);
        raw = nullptr;
    };
    f.rawMs = measure(
        runs, [&] { rawRebuild(raw); },
        [&] {
            closeRaw();
            copyFile(start, copy);
            const QByteArray file = copy.toUtf8();
            if (sqlite3_open_v2(file.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) !=
                    SQLITE_OK ||
                sqlfn::registerAll(raw) != SQLITE_OK || sqlfn::setPageCache(raw) != SQLITE_OK)
                fail(raw);
        });
    closeRaw();
    db::Database check;
    check.open(copy, db::Database::OpenMode::ReadOnly);
    std::fprintf(stderr, "%s: %d sets before, %d after (raw run: %d)\n", qPrintable(name), before,
                 after, setCount(check));
    return f;
}

// The deletion of the sets without assets: each run in a transaction of its own, with 100 sets
// made orphans before it and everything rolled back after it.
Figure orphanDeletion(const QString& name, db::Connection& conn, sqlite3* raw, int runs,
                      const QString& jetSql, const std::function<void()>& program) {
    const QString orphans = QStringLiteral(
        "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) SELECT ID + 1000000, Programmid, Pr "
        "FROM PV_TarkvaraKomplekt WHERE ID <= 100");
    Figure f{name};
    db::Database& db = conn.database();
    f.programMs = measure(runs, program, [&] {
        db.rollback();
        db.begin();
        db.execute(orphans);
    });
    db.rollback();

    const QByteArray sql = db::translateJet(jetSql).toUtf8();
    const QByteArray made = db::translateJet(orphans).toUtf8();
    const auto rollbackRaw = [raw] {
        if (!sqlite3_get_autocommit(raw))
            exec(raw, "ROLLBACK");
    };
    f.rawMs = measure(
        runs, [&] { rawStep(raw, sql, -1, false); },
        [&] {
            rollbackRaw();
            exec(raw, "BEGIN IMMEDIATE");
            exec(raw, made.constData());
        });
    rollbackRaw();
    return f;
}

Figure finder(db::Database& db, sqlite3* raw, int runs, const QString& name, const QString& user,
              const QString& location) {
    Figure f{name};
    size_t rows = 0;
    f.programMs = measure(runs, [&] {
        rows = editors::findUserLocations(db, user, location).size();
        g_sink = g_sink + rows;
    });
    const QByteArray sql = rawSql(editors::finderQuery(user, location));
    f.rawMs = measure(runs, [&] { rawStep(raw, sql, -1, true); });
    std::fprintf(stderr, "%s: %zu pairs\n", qPrintable(name), rows);
    return f;
}

} // namespace

void runSoftwareSetsAndFinder(const QString& registerPath, db::Connection& conn, sqlite3* raw,
                              int runs, const std::function<void(const Figure&)>& report) {
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    db::Database& db = conn.database();
    guarded(QStringLiteral("finder-search-all"),
            [&] { return finder(db, raw, runs, QStringLiteral("finder-search-all"), {}, {}); });
    guarded(QStringLiteral("finder-search-user"), [&] {
        return finder(db, raw, runs, QStringLiteral("finder-search-user"), QStringLiteral("mar"),
                      {});
    });
    guarded(QStringLiteral("finder-search-both"), [&] {
        return finder(db, raw, runs, QStringLiteral("finder-search-both"), QStringLiteral("mar"),
                      QStringLiteral("tallinn"));
    });
    if (rawOnServer()) {
        std::fputs("software-set-orphans, software-set-rebuild: timed on register files only "
                   "(their raw runs write to a scratch copy of the file)\n",
                   stderr);
        return;
    }
    guarded(QStringLiteral("software-set-orphans"), [&] {
        return orphanDeletion(QStringLiteral("software-set-orphans"), conn, raw, runs,
                              editors::softwareSetSql().deleteOrphans,
                              [&] { editors::deleteOrphanSets(conn); });
    });
    // The original grouped statement, its join turned round since SQLite 3.40 has no RIGHT JOIN.
    guarded(QStringLiteral("software-set-orphans-grouped"), [&] {
        const QString grouped = QStringLiteral(
            "DELETE * FROM PV_TarkvaraKomplekt WHERE ID IN ( SELECT PV_TarkvaraKomplekt.ID FROM "
            "PV_TarkvaraKomplekt LEFT JOIN PV_Vara ON PV_Vara.TarkvaraKomplektID = "
            "PV_TarkvaraKomplekt.ID GROUP BY PV_TarkvaraKomplekt.ID HAVING "
            "(Count(PV_Vara.TarkvaraKomplektID))=0)");
        return orphanDeletion(QStringLiteral("software-set-orphans-grouped"), conn, raw, runs,
                              grouped, [&] { conn.database().execute(grouped); });
    });
    // The demo's keys are in title ID order already; an editor's are not.
    guarded(QStringLiteral("software-set-rebuild"), [&] {
        return rebuild(registerPath, runs, QStringLiteral("software-set-rebuild"), false);
    });
    guarded(QStringLiteral("software-set-rebuild-editor-keys"), [&] {
        return rebuild(registerPath, runs, QStringLiteral("software-set-rebuild-editor-keys"),
                       true);
    });
}

} // namespace palvik::bench
