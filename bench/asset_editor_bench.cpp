#include "asset_editor_bench.h"

#include "TframeSeade2.h"
#include "TfrmMain.h"
#include "app_environment.h"
#include "asset_changes.h"
#include "asset_lists.h"
#include "asset_save.h"
#include "bench_timing.h"
#include "connection.h"
#include "software_sets.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace palvik::bench {
namespace {

using editors::AssetTab;
using editors::ListKind;

// The asset with the most movements: the heaviest of the tabs measured.
qint64 busiestAsset(db::Connection& conn) {
    return conn
        .Lahter(QStringLiteral("VaraID FROM PV_Kasutus GROUP BY VaraID ORDER BY "
                               "Count(*) DESC, VaraID LIMIT 1"))
        .toLongLong();
}

QList<qint64> ids(db::Connection& conn, const QString& sql) {
    QList<qint64> out;
    for (const QVariantList& row : conn.database().query(sql).rows)
        out << row.value(0).toLongLong();
    return out;
}

// An existing asset with 20 rows on every grid and 10 titles, every tab changed.
editors::AssetRecord fullAsset(db::Connection& conn, qint64 id) {
    editors::AssetRecord r;
    r.recordNr = id;
    r.tabs.fill(editors::TabState::Changed);
    r.general.klassId =
        conn.Lahter(QStringLiteral("KlassID FROM PV_Vara WHERE ID=%1").arg(id)).toLongLong();
    r.general.tootja = QStringLiteral("Lenovo");
    r.general.mudel = QStringLiteral("ThinkPad T430");
    r.general.maksumus = QStringLiteral("1234,56");
    r.general.kuupOst = 20120115;
    const QList<qint64> places =
        ids(conn, QStringLiteral("SELECT ID FROM PV_Asukoht WHERE Aktiivne=1 LIMIT 20"));
    const QList<qint64> users =
        ids(conn, QStringLiteral("SELECT ID FROM PV_Kasutaja WHERE Aktiivne=1 LIMIT 20"));
    const QList<qint64> titles =
        ids(conn, QStringLiteral("SELECT ID FROM PV_Tarkvara WHERE Aktiivne=1 LIMIT 10"));
    for (int i = 1; i <= 20; ++i) {
        const QString n = QString::number(i);
        r.parameters.push_back(
            {i, QStringLiteral("Parameeter ") + n, QStringLiteral("Väärtus ") + n});
        r.maintenance.push_back({i, 20120101 + i, 0, 20120201 + i, QStringLiteral("Hooldus"),
                                 QStringLiteral("Põhjus ") + n, QStringLiteral("Tegevus"),
                                 QStringLiteral("Firma"), i % 2 == 0});
        r.movements.push_back({i,
                               20120101 + i,
                               places[(i - 1) % places.size()],
                               users[(i - 1) % users.size()],
                               {},
                               {},
                               {},
                               QStringLiteral("Alus")});
        r.files.push_back({i, QStringLiteral("fail%1.pdf").arg(i)});
    }
    for (int i = 0; i < titles.size(); ++i)
        r.software.push_back({titles[i], {}, i % 3 == 0});
    r.notes = QStringLiteral("Märkmed");
    return r;
}

Figure openGeneral(app::TfrmMain& w, sqlite3* rawDb, int runs, qint64 id, QWidget*& page) {
    Figure f{QStringLiteral("asset-open-general")};
    f.programMs = measure(
        runs,
        [&] {
            page = w.UusLeht(11, static_cast<int>(id));
            QApplication::processEvents();
        },
        [&] {
            if (page)
                w.closePage(page);
            page = nullptr;
            settleEvents();
        });
    auto& conn = w.connection();
    const qint64 klass =
        conn.Lahter(QStringLiteral("KlassID FROM PV_Vara WHERE ID=%1").arg(id)).toLongLong();
    const QString number =
        conn.Lahter(QStringLiteral("Invent_nr FROM PV_Vara WHERE ID=%1").arg(id));
    const QString serial =
        conn.Lahter(QStringLiteral("Seeria_nr FROM PV_Vara WHERE ID=%1").arg(id));
    QList<QByteArray> sql = {
        jetToRaw(QStringLiteral("SELECT * FROM PV_Vara WHERE ID=%1").arg(id)),
        jetToRaw(QStringLiteral("SELECT Tarkvara FROM PV_Klass WHERE ID=%1").arg(klass))};
    for (ListKind k : {ListKind::Tootja, ListKind::Myyja, ListKind::Valuuta, ListKind::Klass})
        sql << jetToRaw(editors::listStatement(k));
    sql << jetToRaw(editors::listStatement(ListKind::Mudel, klass));
    sql << jetToRaw(QStringLiteral("SELECT ") +
                    editors::duplicateStatement(QStringLiteral("Invent_nr"), number, id));
    sql << jetToRaw(QStringLiteral("SELECT ") +
                    editors::duplicateStatement(QStringLiteral("Seeria_nr"), serial, id));
    f.rawMs = measure(runs, [&] {
        for (const QByteArray& s : sql)
            rawStep(rawDb, s, -1, true);
    });
    return f;
}

Figure movementTab(app::TfrmMain& w, sqlite3* rawDb, int runs, qint64 id, QWidget*& page) {
    Figure f{QStringLiteral("asset-movement-tab-first")};
    QTabWidget* tabs = nullptr;
    f.programMs = measure(
        runs,
        [&] {
            tabs->setCurrentIndex(static_cast<int>(AssetTab::Asukoht));
            QApplication::processEvents();
        },
        [&] {
            if (page)
                w.closePage(page);
            settleEvents();
            page = w.UusLeht(11, static_cast<int>(id));
            QApplication::processEvents();
            tabs = page->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
        });
    const QList<QByteArray> sql = {
        jetToRaw(
            QStringLiteral(
                "SELECT PV_Kasutus.Kuup, PV_Asukoht.Asukoht, PV_Kasutaja.Kasutaja_Nimi, "
                "PV_Osakond.Osakonna_nimi, PV_Kasutus.Alus, PV_Kasutus.AsukohtID, "
                "PV_Kasutus.KasutajaID FROM PV_Osakond INNER JOIN (PV_Kasutaja INNER JOIN "
                "(PV_Asukoht INNER JOIN PV_Kasutus ON PV_Asukoht.ID = PV_Kasutus.AsukohtID) ON "
                "PV_Kasutaja.ID = PV_Kasutus.KasutajaID) ON PV_Osakond.ID = "
                "PV_Kasutaja.OsakondID WHERE PV_Kasutus.VaraID=%1 ORDER BY PV_Kasutus.Jrk")
                .arg(id)),
        jetToRaw(editors::listStatement(ListKind::AsuAlus)),
        jetToRaw(editors::listStatement(ListKind::AsuAsu)),
        jetToRaw(editors::listStatement(ListKind::AsuKasutaja))};
    f.rawMs = measure(runs, [&] {
        for (const QByteArray& s : sql)
            rawStep(rawDb, s, -1, true);
    });
    return f;
}

// Raw: the user list that selecting a row would refill, if the lists were filled per row.
Figure movementRow(sqlite3* rawDb, int runs, QWidget* page) {
    Figure f{QStringLiteral("asset-movement-row-select")};
    auto* grid = page->findChild<QTableWidget*>(QStringLiteral("sgAsukoht"));
    int row = 0;
    f.programMs = measure(runs, [&] {
        row = row == 0 ? 1 : 0;
        grid->setCurrentCell(row, 1);
        QApplication::processEvents();
    });
    const QByteArray users = jetToRaw(editors::listStatement(ListKind::AsuKasutaja));
    f.rawMs = measure(runs, [&] { rawStep(rawDb, users, -1, true); });
    return f;
}

Figure duplicateCheck(db::Connection& conn, sqlite3* rawDb, int runs, qint64 id) {
    Figure f{QStringLiteral("asset-duplicate-check")};
    const QString number =
        conn.Lahter(QStringLiteral("Invent_nr FROM PV_Vara WHERE ID=%1").arg(id));
    volatile bool found = false;
    f.programMs = measure(runs * 20, [&] {
        found = editors::hasDuplicate(conn, QStringLiteral("Invent_nr"), number, id + 1);
    });
    const QByteArray sql =
        jetToRaw(QStringLiteral("SELECT ") +
                 editors::duplicateStatement(QStringLiteral("Invent_nr"), number, id + 1));
    f.rawMs = measure(runs * 20, [&] { rawStep(rawDb, sql, -1, true); });
    return f;
}

// A model and a parameter that differ from the stored ones in every run, so that each save has
// change-log rows to write, as a user's save has.
void changeForRun(editors::AssetRecord& r, int run) {
    r.general.mudel = QStringLiteral("ThinkPad T430 #%1").arg(run);
    r.parameters.front().vaartus = QStringLiteral("Väärtus %1").arg(run);
}

Figure save(const QString& registerPath, int runs, qint64 id, Figure& logPart) {
    Figure f{QStringLiteral("asset-save-full")};
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("save.kvx"));
    if (!QFile::copy(registerPath, copy))
        throw db::DbError(QStringLiteral("cannot copy ") + registerPath);
    db::Connection conn;
    if (!conn.Yhenda(copy))
        throw db::DbError(QStringLiteral("cannot open ") + copy);
    editors::AssetRecord r = fullAsset(conn, id);
    int run = 0;
    f.programMs = measure(runs, [&] {
        changeForRun(r, ++run);
        if (!editors::saveAsset(conn, r, 20991231).saved)
            throw db::DbError(QStringLiteral("the asset was not saved"));
    });
    // What the change log adds to that save: the stored values read before it, the comparison
    // and the rows written; rolled back.
    logPart.programMs = measure(runs, [&] {
        changeForRun(r, ++run);
        db::Transaction tx(conn.database());
        const auto before = editors::storedBefore(conn, r);
        db::writeLog(conn.database(),
                     editors::assetChanges(conn, before ? &*before : nullptr, r, id));
    });
    sqlite3* rawDb = nullptr;
    const QByteArray name = copy.toUtf8();
    if (sqlite3_open_v2(name.constData(), &rawDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlfn::registerAll(rawDb) != SQLITE_OK || sqlfn::setPageCache(rawDb) != SQLITE_OK) {
        sqlite3_close(rawDb);
        throw db::DbError(QStringLiteral("cannot open ") + copy);
    }
    QList<QByteArray> statements;
    for (const QString& s : editors::savePlan(r, id).all())
        statements << jetToRaw(s);
    // The set assignment: the sets without assets go, the asset joins the set of its key.
    const editors::SoftwareSetSql& sets = editors::softwareSetSql();
    const QByteArray key = editors::softwareKey(r.software).toUtf8();
    const qint64 setId =
        conn.Lahter(QStringLiteral("TarkvaraKomplektID FROM PV_Vara WHERE ID=%1").arg(id))
            .toLongLong();
    const auto prepared = [&](const QString& sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = jetToRaw(sql);
        if (sqlite3_prepare_v2(rawDb, text.constData(), int(text.size()), &st, nullptr) !=
            SQLITE_OK)
            throw db::DbError(QString::fromUtf8(sqlite3_errmsg(rawDb)));
        return st;
    };
    sqlite3_stmt* findSet = nullptr;
    sqlite3_stmt* assign = nullptr;
    try {
        findSet = prepared(sets.findSet);
        assign = prepared(sets.assignAsset);
        f.rawMs = measure(runs, [&] {
            rawExec(rawDb, "BEGIN IMMEDIATE");
            for (const QByteArray& s : statements)
                rawExec(rawDb, s);
            rawExec(rawDb, jetToRaw(sets.deleteOrphans));
            sqlite3_bind_text(findSet, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(findSet) == SQLITE_ROW) {
            }
            sqlite3_reset(findSet);
            sqlite3_bind_int64(assign, 1, qint64(r.software.size()));
            sqlite3_bind_int64(assign, 2, setId);
            sqlite3_bind_int64(assign, 3, id);
            sqlite3_step(assign);
            sqlite3_reset(assign);
            rawExec(rawDb, "COMMIT");
        });
    } catch (...) {
        sqlite3_finalize(findSet);
        sqlite3_finalize(assign);
        sqlite3_close(rawDb);
        throw;
    }
    sqlite3_finalize(findSet);
    sqlite3_finalize(assign);
    sqlite3_close(rawDb);
    return f;
}

} // namespace

void runAssetEditor(const QString& registerPath, sqlite3* rawDb, int runs,
                    const std::function<void(const Figure&)>& report) {
    QTemporaryDir program, data;
    app::AppEnvironment env(program.path(), data.path(), QStringLiteral("bench"));
    env.store().IniSetIntegerValue(QStringLiteral("Yldine"), QStringLiteral("Riistvara"), 0);
    app::TfrmMain w(env, {registerPath});
    w.prompts().setScripted(true);
    editors::registerAssetEditor(w);
    w.start();
    w.resize(1280, 800);
    if (!w.isConnected())
        throw db::DbError(QStringLiteral("cannot open ") + registerPath);
    const qint64 id = busiestAsset(w.connection());
    std::fprintf(
        stderr, "asset editor: asset %lld, %s movements\n", static_cast<long long>(id),
        qPrintable(w.Lahter(QStringLiteral("Count(*) FROM PV_Kasutus WHERE VaraID=%1").arg(id))));
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    QWidget* page = nullptr;
    guarded(QStringLiteral("asset-open-general"),
            [&] { return openGeneral(w, rawDb, runs, id, page); });
    guarded(QStringLiteral("asset-movement-tab-first"),
            [&] { return movementTab(w, rawDb, runs, id, page); });
    guarded(QStringLiteral("asset-movement-row-select"),
            [&] { return movementRow(rawDb, runs * 4, page); });
    guarded(QStringLiteral("asset-duplicate-check"),
            [&] { return duplicateCheck(w.connection(), rawDb, runs, id); });
    Figure logPart{QStringLiteral("asset-save-log-part")};
    guarded(QStringLiteral("asset-save-full"), [&] { return save(registerPath, runs, id, logPart); });
    report(logPart);
    if (logPart.programMs > 0)
        std::fprintf(stderr, "asset-save-full: its change log takes %.1f ms\n", logPart.programMs);
}

} // namespace palvik::bench
