// The SQLite engine: a register file.
#include "backend.h"
#include "sqlite_functions.h"

#include <QElapsedTimer>
#include <QUrl>

#include <utility>

#include <sqlite3.h>

// Runs SQL on a SQLite file behind the engine-neutral backend interfaces. openSqlite opens and
// configures a connection and hands it to a SqliteBackend, which owns it; prepare gives out
// SqliteStatement objects that translate the Jet text, compile it and step through the rows.
// Failures surface as DbError, while a busy database can first be put to the caller's BusyRetry
// callback. Statements ask it themselves only outside a transaction; inside one, commit has its
// own retry loop.
static_assert(palvik::db::detail::kCodeBusy == SQLITE_BUSY);
static_assert(palvik::db::detail::kCodeReadOnly == SQLITE_READONLY);

namespace palvik::db::detail {
namespace {

QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool isBusyCode(int code) {
    // Extended result codes keep the primary code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff gives 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How long SQLite sleeps between two looks at another program's lock.
constexpr int kLockPollMs = 20;

// Another program's lock is waited out in short steps instead of one long sleep, so that the
// program can keep its windows painted and the user may give up.
struct LockWait {
    const BusyWait* hook = nullptr;
    int timeoutMs = 0;
    QElapsedTimer since;
    bool underWay = false;
    bool gaveUp = false; // the user stopped the last wait

    // SQLite's busy handler: non-zero to look at the lock again.
    static int handler(void* self, int count) {
        auto* w = static_cast<LockWait*>(self);
        if (count == 0) {
            w->since.start();
            w->underWay = true;
        }
        const int waited = int(w->since.elapsed());
        if (waited >= w->timeoutMs)
            return 0;
        if (w->hook && w->hook->waiting && !w->hook->waiting(waited, w->timeoutMs)) {
            w->gaveUp = true;
            return 0;
        }
        sqlite3_sleep(kLockPollMs);
        return 1;
    }
    // After each call into SQLite: a wait it made is over.
    void finish() {
        if (std::exchange(underWay, false) && hook && hook->ended)
            hook->ended();
    }
};

// A statement that runs long: SQLite's progress handler looks at the clock every few thousand
// steps of its machine and, past kLongStatementMs, lets the hook keep the program answering.
struct LongRun {
    // Virtual machine steps between two looks: a look costs a clock read, a million steps about
    // a hundredth of a second.
    static constexpr int kSteps = 4000;
    static constexpr int kEveryMs = 30;

    const LongStatementWait* hook = nullptr;
    QElapsedTimer since; // running while a call into SQLite is under way
    qint64 lastCall = 0;
    bool gaveUp = false;

    static int handler(void* self) {
        auto* r = static_cast<LongRun*>(self);
        if (!r->hook || !r->hook->running || !r->since.isValid())
            return 0;
        const qint64 ms = r->since.elapsed();
        if (ms < kLongStatementMs || ms - r->lastCall < kEveryMs)
            return 0;
        r->lastCall = ms;
        if (r->hook->running(int(ms)))
            return 0;
        r->gaveUp = true;
        return 1; // SQLite stops the statement: SQLITE_INTERRUPT
    }
};

// Times one call into SQLite for LongRun.
class RunClock {
public:
    explicit RunClock(LongRun* run) : m_run(run) {
        m_run->since.start();
        m_run->lastCall = 0;
        m_run->gaveUp = false;
    }
    ~RunClock() { m_run->since.invalidate(); }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;

private:
    LongRun* m_run;
};

class SqliteStatement : public StatementBackend {
public:
    SqliteStatement(Backend& owner, sqlite3* db, const QString& jetSql, const BusyRetry* retry,
                    LockWait* wait, LongRun* run)
        : StatementBackend(owner), m_db(db), m_retry(retry), m_wait(wait), m_run(run) {
        const QByteArray sql = translateJet(jetSql).toUtf8();
        const char* tail = nullptr;
        // Preparing reads the schema, so it too can find the register held by another program.
        for (;;) {
            m_wait->gaveUp = false;
            const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()),
                                              &m_stmt, &tail);
            m_wait->finish();
            if (rc == SQLITE_OK)
                break;
            const int code = sqlite3_errcode(db);
            if (!isBusyCode(code))
                throw DbError(errorText(db), code);
            waitOrGiveUp(code);
        }
        if (!m_stmt)
            throw DbError(QStringLiteral("empty statement"));
        // One statement per call: nothing may ride along after the first one.
        for (; tail && *tail; ++tail) {
            if (*tail != ';' && !QChar::isSpace(static_cast<unsigned char>(*tail))) {
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                throw DbError(QStringLiteral("only one statement may be sent at a time"));
            }
        }
    }

    ~SqliteStatement() override { sqlite3_finalize(m_stmt); }

    void bind(int index, const QVariant& value) override {
        checkAttached();
        int rc;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
                break;
            default: {
                const QByteArray t = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, index, t.constData(), static_cast<int>(t.size()),
                                       SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            throw DbError(errorText(m_db), rc);
    }

    bool step() override {
        checkAttached();
        for (;;) {
            m_wait->gaveUp = false;
            int rc;
            {
                const RunClock clock(m_run);
                rc = sqlite3_step(m_stmt);
            }
            m_wait->finish();
            if (rc == SQLITE_INTERRUPT && m_run->gaveUp) {
                sqlite3_reset(m_stmt);
                throw BusyCancelled();
            }
            if (rc == SQLITE_ROW) {
                m_stepped = true;
                return true;
            }
            if (rc == SQLITE_DONE)
                return false;
            const QString message = errorText(m_db);
            sqlite3_reset(m_stmt);
            if (!isBusyCode(rc))
                throw DbError(message, rc);
            // Running the statement again is safe only where it has neither delivered a row nor
            // written inside a transaction: outside one (the BEGIN that opens one included).
            if (m_stepped)
                throw DbError(busyMessage(), rc);
            waitOrGiveUp(rc);
        }
    }

    void reset() override {
        if (!isAttached())
            return;
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_stepped = false;
    }

    // BEGIN IMMEDIATE takes the write lock, so it counts as writing.
    bool isReadOnly() const override { return !m_stmt || sqlite3_stmt_readonly(m_stmt) != 0; }
    int columnCount() const override { return sqlite3_column_count(live()); }
    QString columnName(int i) const override {
        return QString::fromUtf8(sqlite3_column_name(live(), i));
    }
    bool isNull(int i) const override { return sqlite3_column_type(live(), i) == SQLITE_NULL; }
    qint64 integer(int i) const override { return sqlite3_column_int64(live(), i); }

    QString text(int i) const override {
        checkAttached();
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, i)) : QString();
    }

    bool isText(int i) const override { return sqlite3_column_type(live(), i) == SQLITE_TEXT; }

    QByteArrayView utf8(int i) const override {
        checkAttached();
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return t ? QByteArrayView(t, sqlite3_column_bytes(m_stmt, i)) : QByteArrayView();
    }

    QVariant value(int i) const override {
        switch (sqlite3_column_type(live(), i)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_stmt, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, i));
        case SQLITE_TEXT:
            return QVariant(text(i));
        case SQLITE_BLOB: {
            const auto* b = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
            return QVariant(QByteArray(b, sqlite3_column_bytes(m_stmt, i)));
        }
        default:
            return QVariant();
        }
    }

private:
    void letGo() noexcept override {
        sqlite3_finalize(std::exchange(m_stmt, nullptr));
        m_db = nullptr;
        m_wait = nullptr;
        m_run = nullptr;
    }

    sqlite3_stmt* live() const {
        checkAttached();
        return m_stmt;
    }

    // The register stayed busy: returns when the user wants to wait again, else throws.
    void waitOrGiveUp(int code) const {
        if (m_wait->gaveUp)
            throw BusyCancelled();
        if (!sqlite3_get_autocommit(m_db) || !m_retry || !*m_retry)
            throw DbError(busyMessage(), code);
        if (!(*m_retry)())
            throw BusyCancelled();
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    const BusyRetry* m_retry = nullptr;
    LockWait* m_wait = nullptr;
    LongRun* m_run = nullptr;
    bool m_stepped = false; // a row has been delivered since the last reset
};

class SqliteBackend : public Backend {
public:
    SqliteBackend(sqlite3* db, int busyTimeoutMs) : m_db(db) {
        m_wait.timeoutMs = busyTimeoutMs;
        sqlite3_busy_handler(m_db, &LockWait::handler, &m_wait);
        sqlite3_progress_handler(m_db, LongRun::kSteps, &LongRun::handler, &m_run);
    }
    ~SqliteBackend() override {
        detachStatements();
        sqlite3_close_v2(m_db);
    }

    Engine engine() const override { return Engine::Sqlite; }
    sqlite3* handle() const override { return m_db; }

    // SQLite always hands rows over as it finds them.
    std::unique_ptr<StatementBackend> prepare(const QString& jetSql, const BusyRetry* retry,
                                              bool) override {
        return std::make_unique<SqliteStatement>(*this, m_db, jetSql, retry, &m_wait, &m_run);
    }

    void executeNative(const QString& sql) override {
        char* error = nullptr;
        m_wait.gaveUp = false;
        int rc;
        {
            const RunClock clock(&m_run);
            rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        }
        m_wait.finish();
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(error ? error : "");
            sqlite3_free(error);
            if (m_wait.gaveUp || (rc == SQLITE_INTERRUPT && m_run.gaveUp))
                throw BusyCancelled();
            throw DbError(message, sqlite3_errcode(m_db));
        }
    }

    bool isReadOnly() const override { return sqlite3_db_readonly(m_db, "main") == 1; }
    void setBusyTimeout(int ms) override { m_wait.timeoutMs = ms; }
    void setBusyWait(const BusyWait* wait) override { m_wait.hook = wait; }
    void setLongStatementWait(const LongStatementWait* wait) override { m_run.hook = wait; }

    // Taking the write lock at once makes a competing writer show up here, where nothing has been
    // written and the wait can be repeated, not at a later statement.
    void begin(const BusyRetry* retry) override { run(QStringLiteral("BEGIN IMMEDIATE"), retry); }

    void commit(const BusyRetry* retry) override {
        // A COMMIT that finds readers still busy may be run again; the transaction stays open.
        for (;;) {
            try {
                run(QStringLiteral("COMMIT"), retry);
                return;
            } catch (const BusyCancelled&) {
                rollback();
                throw;
            } catch (const DbError& e) {
                if (!e.isBusy() || !retry || !*retry)
                    throw;
                if (!(*retry)()) {
                    rollback();
                    throw BusyCancelled();
                }
            }
        }
    }

    void rollback() override {
        // SQLite may already have rolled back by itself after a serious error, and a ROLLBACK
        // without a transaction is an error.
        if (inTransaction())
            run(QStringLiteral("ROLLBACK"), nullptr);
    }

    bool inTransaction() const override { return !sqlite3_get_autocommit(m_db); }

private:
    void run(const QString& sql, const BusyRetry* retry) {
        SqliteStatement st(*this, m_db, sql, retry, &m_wait, &m_run);
        while (st.step()) {
        }
    }

    sqlite3* m_db;
    LockWait m_wait;
    LongRun m_run;
};

} // namespace

Opened openSqlite(const QString& path, Database::OpenMode mode, int busyTimeoutMs) {
    QByteArray name = path.toUtf8();
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Database::OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Database::OpenMode::ReadWriteUri:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
        name = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8();
        break;
    case Database::OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Database::OpenMode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK)
        rc = palvik::sqlfn::registerAll(db);
    Opened out;
    if (rc != SQLITE_OK) {
        out.error = db ? errorText(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return out;
    }
    sqlite3_extended_result_codes(db, 0);
    palvik::sqlfn::setPageCache(db);
    out.backend = std::make_unique<SqliteBackend>(db, busyTimeoutMs);
    return out;
}

} // namespace palvik::db::detail
