#include "maintenance_bench.h"

#include "TframeSeade.h"
#include "TfrmMain.h"
#include "app_environment.h"
#include "bench_timing.h"
#include "connection.h"
#include "file_copy.h"
#include "maintenance.h"
#include "page_registry.h"
#include "schema.h"
#include "settings_keys.h"
#include "settings_save.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace palvik::bench {
namespace {

QString quickCheck(const QString& path) {
    db::Database d;
    if (!d.open(path, db::Database::OpenMode::ReadOnly))
        throw db::DbError(QStringLiteral("cannot open ") + path);
    return d.value(QStringLiteral("PRAGMA quick_check")).toString();
}

void plainCopy(const QString& from, const QString& to) {
    QFile::remove(to);
    if (db::copyFile(from, to).status != db::CopyStatus::Ok)
        throw db::DbError(QStringLiteral("copy failed"));
}

void onlineBackup(const QString& from, const QString& to) {
    QFile::remove(to);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open_v2(to.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    sqlfn::registerAll(src);
    sqlfn::registerAll(dst);
    sqlfn::setPageCache(src);
    sqlfn::setPageCache(dst);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
    sqlite3_backup_finish(b);
    sqlite3_close(dst);
    sqlite3_close(src);
    if (rc != SQLITE_DONE)
        throw db::DbError(QStringLiteral("sqlite3_backup failed"));
}

std::vector<Figure> backups(const QString& source, const QString& dir, int runs) {
    const QString target = dir + QStringLiteral("/koopia.kvx");
    const auto checked = [](const QString& path) {
        if (quickCheck(path) != u"ok")
            throw db::DbError(QStringLiteral("the copy fails its check"));
    };
    const auto clear = [&] { QFile::remove(target); };
    const double plain = measure(
        runs, [&] { plainCopy(source, target); }, clear);
    const double plainChecked = measure(
        runs,
        [&] {
            plainCopy(source, target);
            checked(target);
        },
        clear);
    const double locked = measure(
        runs,
        [&] {
            if (db::backupRegister(source, target).status != db::CopyStatus::Ok)
                throw db::DbError(QStringLiteral("backup failed"));
        },
        clear);
    const double online = measure(
        runs,
        [&] {
            onlineBackup(source, target);
            checked(target);
        },
        clear);
    std::fprintf(stderr, "backup: %.1f MB\n", double(QFileInfo(source).size()) / 1e6);
    return {{QStringLiteral("backup-locked-copy-and-check"), locked, plainChecked},
            {QStringLiteral("backup-sqlite3_backup-and-check"), online, plainChecked},
            {QStringLiteral("backup-plain-copy"), plain, plain}};
}

// From the program's start on a register to the asset list's first screen.
Figure reopen(const QString& path, int runs) {
    QTemporaryDir program, data;
    app::AppEnvironment env(program.path(), data.path(), QStringLiteral("bench"));
    int rows = 0;
    const double ms = measure(runs, [&] {
        app::TfrmMain w(env, {path});
        w.prompts().setScripted(true);
        app::registerPages(w);
        w.start();
        auto* list = qobject_cast<registers::TframeSeade*>(w.activePage());
        if (!list)
            throw db::DbError(QStringLiteral("the asset list did not open"));
        for (int c = 0; c < list->model()->columnCount(); ++c)
            list->model()->index(0, c).data();
        rows = list->model()->rowCount();
    });
    sqlite3* raw = nullptr;
    const double rawMs = measure(runs, [&] {
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sqlfn::registerAll(raw);
        sqlfn::setPageCache(raw);
        rawStep(raw, "SELECT * FROM PV_Vara WHERE Maha=0 LIMIT 64", -1, true);
        sqlite3_close(raw);
    });
    std::fprintf(stderr, "reopen: %d rows known at the first screen\n", rows);
    return {QStringLiteral("reopen-to-asset-list"), ms, rawMs};
}

// A new register from the template; raw: the same statements on an empty file in one
// transaction through the C API.
Figure fromTemplate(int runs) {
    QTemporaryDir program, files;
    for (int n : {3, 4, 5})
        db::writeTemplate(db::templatePath(program.path(), n), n);
    const QString target = files.filePath(QStringLiteral("uus.kvx"));
    const auto clear = [&] {
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
    };
    const auto copy = [](const QString& s, const QString& t) {
        return db::copyFile(s, t).status == db::CopyStatus::Ok;
    };
    Figure f{QStringLiteral("register-from-template")};
    f.programMs = measure(
        runs,
        [&] {
            if (!db::createFromTemplates(program.path(), target, QStringLiteral("Firma OÜ"), copy)
                     .created)
                throw db::DbError(QStringLiteral("no register"));
        },
        clear);
    QByteArray script = "BEGIN;";
    for (const QString& s : db::creationStatements(QStringLiteral("Firma OÜ")))
        script += db::translateJet(s).toUtf8() + ';';
    script += "COMMIT;";
    f.rawMs = measure(
        runs,
        [&] {
            sqlite3* raw = nullptr;
            sqlite3_open_v2(target.toUtf8().constData(), &raw,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            sqlfn::registerAll(raw);
            sqlfn::setPageCache(raw);
            sqlite3_exec(raw, script.constData(), nullptr, nullptr, nullptr);
            sqlite3_close(raw);
        },
        clear);
    return f;
}

// Every key of the settings page written, the name unchanged and changed; raw: the same
// file's bytes replaced once.
std::vector<Figure> settingsSave(const QString& path, int runs) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("s.kvx"));
    plainCopy(path, copy);
    db::Connection conn;
    if (!conn.Yhenda(copy))
        throw db::DbError(QStringLiteral("cannot open the copy"));
    const app::IniStore store(dir.filePath(QStringLiteral("Seaded-bench.ini")));
    app::SettingsChange change;
    change.loadedOrganisation =
        conn.Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1"));
    for (const app::settings::Key& k : app::settings::keys())
        if (!k.control.isEmpty())
            change.values.push_back({k.section, k.name, k.defaultValue + QStringLiteral("1")});
    // A settings file as a user has it: lists of many columns besides.
    QList<app::IniValue> lists;
    for (int tag = 10; tag <= 22; tag += 2)
        for (int c = 1; c <= 30; ++c)
            lists.push_back(
                {QStringLiteral("Nimekiri%1").arg(tag), QStringLiteral("l%1").arg(c), "120"});
    store.setValues(lists);

    change.organisation = change.loadedOrganisation;
    Figure same{QStringLiteral("settings-save")};
    same.programMs = measure(runs, [&] {
        if (!app::saveSettings(conn, store, change).isEmpty())
            throw db::DbError(QStringLiteral("not saved"));
    });
    Figure renamed{QStringLiteral("settings-save-new-name")};
    int n = 0;
    renamed.programMs = measure(runs, [&] {
        change.organisation = QStringLiteral("Firma %1").arg(++n);
        if (!app::saveSettings(conn, store, change).isEmpty())
            throw db::DbError(QStringLiteral("not saved"));
    });
    QFile f(store.path());
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    same.rawMs = renamed.rawMs = measure(runs, [&] {
        QSaveFile out(store.path());
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    });
    return {same, renamed};
}

} // namespace

void runMaintenance(const QString& path, int runs,
                    const std::function<void(const Figure&)>& report) {
    const auto guarded = [](const QString& name, const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    QTemporaryDir dir;
    // On a copy: the bench leaves the register as it found it.
    const QString source = dir.filePath(QStringLiteral("lahe.kvx"));
    guarded(QStringLiteral("backup"), [&] {
        plainCopy(path, source);
        for (const Figure& f : backups(source, dir.path(), runs))
            report(f);
    });
    guarded(QStringLiteral("reopen"), [&] { report(reopen(source, runs)); });
    guarded(QStringLiteral("register-from-template"), [&] { report(fromTemplate(runs)); });
    guarded(QStringLiteral("settings-save"), [&] {
        for (const Figure& f : settingsSave(source, runs))
            report(f);
    });
}

} // namespace palvik::bench
