#include "master_data_bench.h"

#include "bench_timing.h"
#include "class_editor.h"
#include "condition_forms.h"
#include "connection.h"
#include "location_editor.h"
#include "master_data.h"
#include "software_sets.h"
#include "software_title_editor.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"
#include "user_editor.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace palvik::bench {
namespace {

constexpr int kDateFormat = 1;
volatile std::size_t g_sink = 0;

[[noreturn]] void fail(sqlite3* db) {
    throw db::DbError(QString::fromUtf8(sqlite3_errmsg(db)));
}

void exec(sqlite3* db, const QString& jetSql) {
    if (sqlite3_exec(db, db::translateJet(jetSql).toUtf8().constData(), nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        fail(db);
}

// Steps every row of each statement, as the editor's own reads do.
void rawRead(sqlite3* raw, const QStringList& jetSql) {
    for (const QString& sql : jetSql)
        rawStep(raw, db::translateJet(sql).toUtf8(), -1, true);
}

qint64 first(db::Connection& conn, const QString& sql) {
    return conn.Lahter(sql).toLongLong();
}

// The asset form's condition with one row set, as "show the assets" leaves it.
QString assetCondition(const char* input, const QString& text, bool subtree) {
    const registers::ConditionForm& form = registers::assetConditionForm();
    auto values = registers::initialValues(form);
    for (size_t i = 0; i < form.rows.size(); ++i) {
        if (qstrcmp(form.rows[i].inputName, input) == 0) {
            values[i].comparison = subtree ? 1 : 3;
            values[i].text = text;
            values[i].subtree = subtree;
        }
    }
    return registers::buildCondition(form, values, kDateFormat).sql;
}

Figure load(const QString& name, int runs, sqlite3* raw, const std::function<void()>& program,
            const QStringList& sql) {
    Figure f{name};
    f.programMs = measure(runs, program);
    f.rawMs = measure(runs, [&] { rawRead(raw, sql); });
    return f;
}

// A register of its own for the figures that write, reached both ways.
struct Copy {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("master.kvx"));
    db::Connection conn;
    sqlite3* raw = nullptr;

    explicit Copy(const QString& from) {
        if (!QFile::copy(from, path) || !conn.Yhenda(path))
            throw db::DbError(QStringLiteral("cannot copy ") + from);
        const QByteArray file = path.toUtf8();
        if (sqlite3_open_v2(file.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlfn::registerAll(raw) != SQLITE_OK || sqlfn::setPageCache(raw) != SQLITE_OK)
            fail(raw);
    }
    ~Copy() { sqlite3_close(raw); }
};

// "Tallinn" and "Tallinn X" in turn, so every run moves the whole subtree.
Figure renameTallinn(Copy& copy, int runs) {
    const qint64 id =
        first(copy.conn, QStringLiteral("ID FROM PV_Asukoht WHERE Asukoht='Tallinn'"));
    if (id <= 0)
        throw db::DbError(QStringLiteral("no location \"Tallinn\""));
    const qint64 below =
        copy.conn.Ridu(QStringLiteral("ID FROM PV_Asukoht WHERE Asukoht LIKE 'Tallinn > %'"));
    const auto other = [](const QString& path) {
        return path == QLatin1String("Tallinn") ? QStringLiteral("Tallinn X")
                                                : QStringLiteral("Tallinn");
    };
    Figure f{QStringLiteral("location-rename-tallinn")};
    editors::LocationRecord record;
    f.programMs = measure(
        runs,
        [&] {
            const editors::SaveResult r = editors::saveLocation(copy.conn, record);
            if (!r.saved())
                throw db::DbError(r.message);
        },
        [&] {
            record = *editors::loadLocation(copy.conn, id);
            record.ownName = other(record.pathAsOpened);
        });
    // Raw: the one prefix UPDATE.
    QString path =
        copy.conn.Lahter(QStringLiteral("Asukoht FROM PV_Asukoht WHERE ID=") + QString::number(id));
    f.rawMs = measure(runs, [&] {
        const QString next = other(path);
        exec(copy.raw, QStringLiteral("BEGIN IMMEDIATE"));
        exec(copy.raw,
             QStringLiteral("UPDATE PV_Asukoht SET Asukoht=") + db::quoted(next) +
                 QStringLiteral(" & Mid(Asukoht, %1) WHERE Asukoht=").arg(path.size() + 1) +
                 db::quoted(path) + QStringLiteral(" OR Asukoht LIKE ") +
                 db::quoted(registers::likeLiteral(path + QStringLiteral(" > ")) + u'%') +
                 QStringLiteral(" ESCAPE '\\'"));
        exec(copy.raw, QStringLiteral("COMMIT"));
        path = next;
    });
    std::fprintf(stderr, "%s: %lld locations below\n", qPrintable(f.name),
                 static_cast<long long>(below));
    return f;
}

// The title as it is, saved again: the row, and the text of every set that holds it.
Figure saveMostInstalled(Copy& copy, qint64 title, int runs) {
    const editors::TitleRecord record = editors::loadTitle(copy.conn, title)->record;
    Figure f{QStringLiteral("title-save-most-installed")};
    int sets = 0;
    f.programMs = measure(runs, [&] {
        const editors::SaveResult r = editors::saveTitle(copy.conn, record);
        if (!r.saved())
            throw db::DbError(r.message);
    });
    const editors::SoftwareSetSql& sql = editors::softwareSetSql();
    const auto prepare = [&](const QString& jet) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = db::translateJet(jet).toUtf8();
        if (sqlite3_prepare_v2(copy.raw, text.constData(), int(text.size()), &st, nullptr) !=
            SQLITE_OK)
            fail(copy.raw);
        return st;
    };
    f.rawMs = measure(runs, [&] {
        exec(copy.raw, QStringLiteral("BEGIN IMMEDIATE"));
        exec(copy.raw, QStringLiteral("UPDATE PV_Tarkvara SET Nimi=") + db::quoted(record.name) +
                           QStringLiteral(" WHERE ID=") + QString::number(title));
        sqlite3_stmt* find = prepare(QStringLiteral("SELECT ID FROM PV_TarkvaraKomplekt WHERE "
                                                    "Programmid Like '%<") +
                                     QString::number(title) + QStringLiteral(">%'"));
        sqlite3_stmt* titles = prepare(sql.setTitles);
        sqlite3_stmt* write = prepare(sql.writeSetText);
        sets = 0;
        while (sqlite3_step(find) == SQLITE_ROW) {
            const qint64 set = sqlite3_column_int64(find, 0);
            std::string list;
            sqlite3_bind_int64(titles, 1, set);
            while (sqlite3_step(titles) == SQLITE_ROW) {
                list += (list.empty() ? "" : ", ") +
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(titles, 0))) +
                        (sqlite3_column_int64(titles, 1) == 1 ? " OEM" : "");
            }
            sqlite3_reset(titles);
            sqlite3_bind_text(write, 1, list.data(), int(list.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(write, 2, set);
            sqlite3_step(write);
            sqlite3_reset(write);
            ++sets;
        }
        sqlite3_finalize(find);
        sqlite3_finalize(titles);
        sqlite3_finalize(write);
        exec(copy.raw, QStringLiteral("COMMIT"));
    });
    std::fprintf(stderr, "%s: title %lld in %d sets\n", qPrintable(f.name),
                 static_cast<long long>(title), sets);
    return f;
}

} // namespace

void runMasterData(const QString& registerPath, db::Connection& conn, sqlite3* raw,
                   ListBench& lists, int runs, const std::function<void(const Figure&)>& report) {
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), e.what());
        }
    };
    // The records with the most to read: the largest class, the most-installed title, the
    // location and the user with the most assets.
    const qint64 klass = first(conn, QStringLiteral("KlassID FROM PV_Vara GROUP BY KlassID ORDER "
                                                    "BY Count(*) DESC LIMIT 1"));
    const qint64 title = first(conn, QStringLiteral("TarkvaraID FROM PV_Vara_Tarkvara GROUP BY "
                                                    "TarkvaraID ORDER BY Count(*) DESC LIMIT 1"));
    const qint64 place = first(conn, QStringLiteral("AsukohtID FROM PV_Vara GROUP BY AsukohtID "
                                                    "ORDER BY Count(*) DESC LIMIT 1"));
    const qint64 user = first(conn, QStringLiteral("KasutajaID FROM PV_Vara GROUP BY KasutajaID "
                                                   "ORDER BY Count(*) DESC LIMIT 1"));
    const qint64 department = first(
        conn, QStringLiteral("PV_Kasutaja.OsakondID FROM PV_Vara INNER JOIN PV_Kasutaja ON "
                             "PV_Vara.KasutajaID = PV_Kasutaja.ID GROUP BY PV_Kasutaja.OsakondID "
                             "ORDER BY Count(*) DESC LIMIT 1"));
    const auto id = [](qint64 n) { return QString::number(n); };

    guarded(QStringLiteral("editor-load-class"), [&] {
        return load(QStringLiteral("editor-load-class"), runs, raw,
                    [&] { g_sink = g_sink + editors::loadClass(conn, klass)->parameters.size(); },
                    {QStringLiteral("SELECT * FROM PV_Klass WHERE ID=") + id(klass),
                     QStringLiteral("SELECT * FROM PV_Klass_Omadus WHERE KlassID=") + id(klass) +
                         QStringLiteral(" ORDER BY Jrk")});
    });
    guarded(QStringLiteral("editor-load-title"), [&] {
        return load(QStringLiteral("editor-load-title"), runs, raw,
                    [&] { g_sink = g_sink + editors::loadTitle(conn, title)->usage.all; },
                    {editors::titleOpeningSql(title),
                     QStringLiteral("SELECT * FROM PV_Tarkvara_Abi WHERE TarkvaraID=") + id(title) +
                         QStringLiteral(" ORDER BY Jrk")});
    });
    guarded(QStringLiteral("editor-load-location"), [&] {
        return load(
            QStringLiteral("editor-load-location"), runs, raw,
            [&] {
                g_sink = g_sink + editors::loadLocation(conn, place)->ownName.size() +
                         editors::locationPaths(conn).size() +
                         editors::locationUsers(conn, place).size();
            },
            {QStringLiteral("SELECT * FROM PV_Asukoht WHERE ID=") + id(place),
             QStringLiteral("SELECT * FROM PV_Asukoht ORDER BY Asukoht"),
             QStringLiteral("SELECT DISTINCT PV_Kasutaja.Kasutaja_Nimi, PV_Vara.KasutajaID FROM "
                            "PV_Vara INNER JOIN PV_Kasutaja ON PV_Vara.KasutajaID = "
                            "PV_Kasutaja.ID WHERE PV_Vara.AsukohtID=") +
                 id(place) +
                 QStringLiteral(" AND PV_Vara.Maha=0 ORDER BY PV_Kasutaja.Kasutaja_Nimi")});
    });
    guarded(QStringLiteral("editor-load-user"), [&] {
        return load(
            QStringLiteral("editor-load-user"), runs, raw,
            [&] {
                g_sink = g_sink + editors::loadUser(conn, user)->name.size() +
                         editors::departmentList(conn).size() +
                         editors::userLocations(conn, user).size();
            },
            {QStringLiteral("SELECT * FROM PV_Kasutaja WHERE ID=") + id(user),
             QStringLiteral("SELECT * FROM PV_Osakond ORDER BY Osakonna_nimi"),
             QStringLiteral("SELECT DISTINCT PV_Asukoht.Asukoht, PV_Vara.AsukohtID FROM PV_Vara "
                            "INNER JOIN PV_Asukoht ON PV_Vara.AsukohtID = PV_Asukoht.ID WHERE "
                            "PV_Vara.KasutajaID=") +
                 id(user) + QStringLiteral(" AND PV_Vara.Maha=0 ORDER BY PV_Asukoht.Asukoht")});
    });
    guarded(QStringLiteral("editor-load-department"), [&] {
        return load(
            QStringLiteral("editor-load-department"), runs, raw,
            [&] { g_sink = g_sink + editors::loadDepartment(conn, department)->name.size(); },
            {QStringLiteral("SELECT Osakonna_nimi FROM PV_Osakond WHERE ID=") + id(department)});
    });
    // A name nobody has: every user is compared.
    guarded(QStringLiteral("user-duplicate-check"), [&] {
        const QString name = QStringLiteral("Keegi Teine");
        return load(QStringLiteral("user-duplicate-check"), runs, raw,
                    [&] {
                        g_sink =
                            g_sink + editors::nameTaken(conn, QStringLiteral("Kasutaja"),
                                                        QStringLiteral("Kasutaja_Nimi"), 0, name);
                    },
                    {QStringLiteral("SELECT ID FROM PV_Kasutaja WHERE ID<>0 AND "
                                    "Trim(Kasutaja_Nimi)=") +
                     db::quoted(name) + QStringLiteral(" COLLATE ET LIMIT 1")});
    });

    try {
        Copy copy(registerPath);
        guarded(QStringLiteral("location-rename-tallinn"),
                [&] { return renameTallinn(copy, runs); });
        guarded(QStringLiteral("title-save-most-installed"),
                [&] { return saveMostInstalled(copy, title, runs); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "master-data copy: %s\n", e.what());
    }

    // The asset list as "show the assets" opens it.
    const auto name = [&](const QString& sql) { return conn.Lahter(sql); };
    const struct {
        const char* figure;
        const char* input;
        QString text;
        bool subtree;
    } shows[] = {
        {"show-assets-class", "Edit35",
         name(QStringLiteral("Nimetus FROM PV_Klass WHERE ID=") + id(klass)), false},
        {"show-assets-tallinn", "Edit37", QStringLiteral("Tallinn"), true},
        {"show-assets-user", "Edit36",
         name(QStringLiteral("Kasutaja_Nimi FROM PV_Kasutaja WHERE ID=") + id(user)), false},
        {"show-assets-department", "Edit6",
         name(QStringLiteral("Osakonna_nimi FROM PV_Osakond WHERE ID=") + id(department)), false},
    };
    for (const auto& s : shows) {
        const QString figure = QLatin1String(s.figure);
        guarded(figure, [&] {
            return lists.assetFirstScreen(figure, assetCondition(s.input, s.text, s.subtree), {});
        });
    }
}

} // namespace palvik::bench
