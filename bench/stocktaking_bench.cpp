#include "stocktaking_bench.h"

#include "TframeInventuur.h"
#include "TframeSeade.h"
#include "TfrmMain.h"
#include "app_environment.h"
#include "checked_date_edit.h"
#include "list_pages.h"
#include "long_work.h"
#include "scanner_panels.h"
#include "send_assets.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"
#include "stocktaking_load.h"
#include "stocktaking_pages.h"
#include "stocktaking_rows.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <malloc.h>

namespace palvik::bench {
namespace {

sqlite3_stmt* prepared(sqlite3* db, const QByteArray& text) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    return st;
}

class StocktakingBench {
public:
    StocktakingBench(const QString& copy, int runs)
        : m_env(m_program.path(), m_data.path(), QStringLiteral("bench")), m_runs(runs) {
        m_env.store().IniSetIntegerValue(QStringLiteral("Yldine"), QStringLiteral("Riistvara"), 0);
        m_main = std::make_unique<app::TfrmMain>(m_env, QStringList{copy});
        m_main->prompts().setScripted(true);
        stocktaking::registerStocktakingPages(*m_main);
        registers::registerListPages(*m_main);
        m_main->start();
        m_main->resize(1280, 800);
        if (!m_main->isConnected())
            throw db::DbError(QStringLiteral("cannot open ") + copy);
        const QByteArray name = copy.toUtf8();
        if (sqlite3_open_v2(name.constData(), &m_raw, SQLITE_OPEN_READWRITE, nullptr) !=
                SQLITE_OK ||
            sqlfn::registerAll(m_raw) != SQLITE_OK || sqlfn::setPageCache(m_raw) != SQLITE_OK)
            throw db::DbError(QStringLiteral("cannot open ") + copy);
        m_annual =
            m_main
                ->Lahter(QStringLiteral("ID FROM PV_Inventuur WHERE InvNimi='Aastainventuur 2012'"))
                .toLongLong();
        m_store =
            m_main->Lahter(QStringLiteral("ID FROM PV_Inventuur WHERE InvNimi='Lao inventuur'"))
                .toLongLong();
    }
    ~StocktakingBench() {
        closePage();
        m_main.reset();
        sqlite3_close(m_raw);
    }

    Figure open() {
        Figure f{QStringLiteral("stocktaking-open-2012")};
        f.programMs = measure(
            m_runs, [&] { openPage(); }, [&] { closePage(); });
        std::fprintf(stderr, "stocktaking: %d rows in the 2012 annual stocktaking\n",
                     m_page->rows()->size());
        closePage();
        const std::size_t before = heapInUse();
        openPage();
        const double rows = std::max(1, m_page->rows()->size());
        m_rowBytes = {QStringLiteral("stocktaking-bytes-per-row"),
                      double(heapInUse() - before) / rows, double(m_page->rows()->bytes()) / rows};
        const QByteArray sql =
            jetToRaw(stocktaking::assetQueryHead() + QString::number(m_annual) + u';');
        f.rawMs = measure(m_runs, [&] { rawStep(m_raw, sql, -1, true); });
        return f;
    }

    Figure resort() {
        Figure f{QStringLiteral("stocktaking-resort")};
        ensurePage();
        int n = 0;
        // Another column each time: a first, ascending sort.
        f.programMs = measure(m_runs, [&] { m_page->Reasta(++n % 2 ? 4 : 9); });
        const QByteArray sql = jetToRaw(stocktaking::assetQueryHead() + QString::number(m_annual) +
                                        QStringLiteral(" ORDER BY PV_Vara.Mudel;"));
        f.rawMs = measure(m_runs, [&] { rawStep(m_raw, sql, -1, true); });
        return f;
    }

    Figure scan() {
        Figure f{QStringLiteral("stocktaking-scan")};
        ensurePage();
        m_page->findChild<QPushButton*>(QStringLiteral("btnScanner"))->click();
        auto* panel = m_page->findChild<stocktaking::StocktakingScanPanel*>();
        stocktaking::StocktakingModel& rows = *m_page->rows();
        const int row = rows.size() / 2;
        const QString code = rows.cell(row, 5);
        f.programMs = measure(
            m_runs * 4, [&] { panel->scan(code); },
            [&] { rows.setPresent(row, QStringLiteral("0")); });
        const QByteArray sql = jetToRaw(
            QStringLiteral("SELECT PV_Vara.ID, PV_Inventuur_Abi.Olemas FROM PV_Vara INNER JOIN "
                           "PV_Inventuur_Abi ON PV_Vara.ID = PV_Inventuur_Abi.VaraID WHERE "
                           "PV_Inventuur_Abi.InventuurID=%1 AND PV_Vara.Invent_nr=%2;")
                .arg(m_annual)
                .arg(db::quoted(code)));
        f.rawMs = measure(m_runs * 4, [&] { rawStep(m_raw, sql, -1, true); });
        return f;
    }

    Figure save() {
        Figure f{QStringLiteral("stocktaking-save-start-change")};
        int n = 0;
        f.programMs = measure(
            m_runs,
            [&] {
                m_page->findChild<QPushButton*>(QStringLiteral("btnSalvesta"))->click();
                m_page = nullptr; // the page closes once saved
            },
            [&] {
                settleEvents(); // the saved page goes
                ensurePage();
                // Another start date each time: every run recounts.
                m_page->findChild<registers::CheckedDateEdit*>(QStringLiteral("txtKuup1"))
                    ->setDate(QDate(2012, 12, ++n % 2 ? 4 : 3));
            });
        QApplication::processEvents();
        sqlite3_stmt* latest =
            prepared(m_raw, jetToRaw(QStringLiteral(
                                "SELECT Max(PV_Inventuur.KuupAlgus) AS Expr1 FROM PV_Inventuur "
                                "INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID = "
                                "PV_Inventuur_Abi.InventuurID WHERE PV_Inventuur_Abi.VaraID=?")));
        sqlite3_stmt* count = prepared(
            m_raw,
            jetToRaw(QStringLiteral("SELECT Count(VaraID) FROM PV_Inventuur_Abi WHERE VaraID=?")));
        sqlite3_stmt* update =
            prepared(m_raw, jetToRaw(QStringLiteral(
                                "UPDATE PV_Vara SET InventuurArv=?, Kuup_Inventuur=? WHERE ID=?")));
        const QByteArray held =
            jetToRaw(QStringLiteral("SELECT VaraID FROM PV_Inventuur_Abi WHERE InventuurID=%1;")
                         .arg(m_annual));
        f.rawMs = measure(m_runs, [&] {
            rawExec(m_raw, "BEGIN IMMEDIATE");
            rawExec(m_raw,
                    jetToRaw(QStringLiteral("UPDATE PV_Inventuur SET KuupAlgus=%1 WHERE ID=%2")
                                 .arg(++n % 2 ? 20121204 : 20121203)
                                 .arg(m_annual)));
            sqlite3_stmt* ids = prepared(m_raw, held);
            while (sqlite3_step(ids) == SQLITE_ROW) {
                const sqlite3_int64 id = sqlite3_column_int64(ids, 0);
                sqlite3_bind_int64(latest, 1, id);
                sqlite3_step(latest);
                const sqlite3_int64 start = sqlite3_column_int64(latest, 0);
                sqlite3_reset(latest);
                sqlite3_bind_int64(count, 1, id);
                sqlite3_step(count);
                const sqlite3_int64 stocktakings = sqlite3_column_int64(count, 0);
                sqlite3_reset(count);
                sqlite3_bind_int64(update, 1, stocktakings);
                sqlite3_bind_int64(update, 2, start);
                sqlite3_bind_int64(update, 3, id);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_finalize(ids);
            rawExec(m_raw, "COMMIT");
        });
        for (sqlite3_stmt* st : {latest, count, update})
            sqlite3_finalize(st);
        return f;
    }

    Figure send() {
        Figure f{QStringLiteral("stocktaking-send-all-lao")};
        closePage();
        auto* list = static_cast<registers::TframeSeade*>(m_main->UusLeht(10, 0));
        const QString ids = list->txtParing();
        list->model()->fetchAll();
        const int listed = list->model()->rowCount();
        m_main->closePage(list);
        settleEvents();
        const QByteArray empty = jetToRaw(
            QStringLiteral("DELETE FROM PV_Inventuur_Abi WHERE InventuurID=%1").arg(m_store));
        int added = 0;
        f.programMs = measure(
            m_runs,
            [&] {
                app::LongWork wait(m_main.get(), m_main->connection().database(),
                                   QStringLiteral("Vara lisamine inventuuri..."));
                stocktaking::SendProgress progress{[&](int n) { wait.setCount(n); },
                                                   [&](int i) { wait.step(i); }};
                added = stocktaking::sendToStocktaking(m_main->connection(), m_store, {0, ids},
                                                       progress)
                            .added;
            },
            [&] { rawExec(m_raw, empty); });
        std::fprintf(stderr, "stocktaking: %d of %d listed assets sent\n", added, listed);
        QString select = ids.trimmed();
        select.chop(1); // ";"
        const QByteArray insert = jetToRaw(
            QStringLiteral("INSERT INTO PV_Inventuur_Abi (VaraID, InventuurID, Olemas) SELECT ID, "
                           "%1, 0 FROM (%2) WHERE ID NOT IN (SELECT VaraID FROM PV_Inventuur_Abi "
                           "WHERE InventuurID=%1)")
                .arg(m_store)
                .arg(select));
        const QByteArray recount = jetToRaw(
            QStringLiteral("UPDATE PV_Vara SET InventuurArv=(SELECT Count(*) FROM PV_Inventuur_Abi "
                           "WHERE VaraID=PV_Vara.ID), Kuup_Inventuur=IFNULL((SELECT "
                           "Max(PV_Inventuur.KuupAlgus) FROM PV_Inventuur INNER JOIN "
                           "PV_Inventuur_Abi ON PV_Inventuur.ID = PV_Inventuur_Abi.InventuurID "
                           "WHERE PV_Inventuur_Abi.VaraID=PV_Vara.ID), 0) WHERE ID IN (SELECT "
                           "VaraID FROM PV_Inventuur_Abi WHERE InventuurID=%1)")
                .arg(m_store));
        f.rawMs = measure(
            m_runs,
            [&] {
                rawExec(m_raw, "BEGIN IMMEDIATE");
                rawExec(m_raw, insert);
                rawExec(m_raw, recount);
                rawExec(m_raw, "COMMIT");
            },
            [&] { rawExec(m_raw, empty); });
        return f;
    }

    Figure csv() {
        Figure f{QStringLiteral("stocktaking-csv")};
        ensurePage();
        const QString path = m_data.filePath(QStringLiteral("inventuur.csv"));
        auto* button = m_page->findChild<QWidget*>(QStringLiteral("Panel3"))
                           ->findChild<QPushButton*>(QStringLiteral("btnCSV"));
        f.programMs = measure(
            m_runs, [&] { button->click(); },
            [&] {
                QFile::remove(path);
                m_main->prompts().fileNext(path);
                m_main->prompts().answerNext(false); // do not open it
            });
        if (!QFile::exists(path))
            throw db::DbError(QStringLiteral("no CSV file"));
        const QByteArray sql =
            jetToRaw(stocktaking::assetQueryHead() + QString::number(m_annual) + u';');
        f.rawMs = measure(m_runs, [&] { rawStep(m_raw, sql, -1, true); });
        return f;
    }

    // What the open page holds per row: the heap it takes (program column) and what its rows
    // count as their own (raw column), in bytes.
    Figure rowBytes() const { return m_rowBytes; }

private:
    static std::size_t heapInUse() {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    }
    void openPage() {
        m_page = static_cast<stocktaking::TframeInventuur*>(m_main->UusLeht(23, int(m_annual)));
        QApplication::processEvents();
    }
    void ensurePage() {
        if (!m_page)
            openPage();
    }
    void closePage() {
        if (m_page)
            m_main->closePage(m_page);
        m_page = nullptr;
        settleEvents();
    }

    QTemporaryDir m_program, m_data;
    app::AppEnvironment m_env;
    int m_runs;
    std::unique_ptr<app::TfrmMain> m_main;
    sqlite3* m_raw = nullptr;
    qint64 m_annual = 0;
    qint64 m_store = 0;
    stocktaking::TframeInventuur* m_page = nullptr;
    Figure m_rowBytes;
};

} // namespace

void runStocktaking(const QString& registerPath, int runs,
                    const std::function<void(const Figure&)>& report) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("inventuur.kvx"));
    if (!QFile::copy(registerPath, copy))
        throw db::DbError(QStringLiteral("cannot copy ") + registerPath);
    StocktakingBench bench(copy, runs);
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    guarded(QStringLiteral("stocktaking-open-2012"), [&] { return bench.open(); });
    guarded(QStringLiteral("stocktaking-bytes-per-row"), [&] { return bench.rowBytes(); });
    guarded(QStringLiteral("stocktaking-resort"), [&] { return bench.resort(); });
    guarded(QStringLiteral("stocktaking-scan"), [&] { return bench.scan(); });
    guarded(QStringLiteral("stocktaking-csv"), [&] { return bench.csv(); });
    guarded(QStringLiteral("stocktaking-save-start-change"), [&] { return bench.save(); });
    guarded(QStringLiteral("stocktaking-send-all-lao"), [&] { return bench.send(); });
}

} // namespace palvik::bench
