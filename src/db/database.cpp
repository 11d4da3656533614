#include "database.h"

#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QUrl>

#include <sqlite3.h>

namespace palvik::db {
namespace {

// Long enough for another program's save to end, short enough not to look hung.
constexpr int kBusyTimeoutMs = 10000;

QString errorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool isBusyCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

bool DbError::isBusy() const {
    return isBusyCode(m_code);
}

BusyCancelled::BusyCancelled() : DbError(busyMessage(), SQLITE_BUSY) {}

QString busyMessage() {
    return QStringLiteral("Andmebaas on hõivatud: seda kasutab praegu teine programm.");
}

QString readOnlyMessage() {
    return QStringLiteral("Andmebaas on avatud ainult lugemiseks: muudatusi salvestada ei saa.");
}

Statement::Statement(sqlite3* db, const QString& jetSql, const BusyRetry* retry)
    : m_db(db), m_retry(retry) {
    const QByteArray sql = translateJet(jetSql).toUtf8();
    const char* tail = nullptr;
    // Preparing reads the schema, so it too can find the register held by another program.
    while (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &m_stmt, &tail) !=
           SQLITE_OK) {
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

Statement::~Statement() {
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_retry(other.m_retry), m_stepped(other.m_stepped) {
    other.m_stmt = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_retry = other.m_retry;
        m_stepped = other.m_stepped;
        other.m_stmt = nullptr;
    }
    return *this;
}

void Statement::bind(int index, const QVariant& value) {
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

bool Statement::step() {
    for (;;) {
        const int rc = sqlite3_step(m_stmt);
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

void Statement::waitOrGiveUp(int code) const {
    if (!sqlite3_get_autocommit(m_db) || !m_retry || !*m_retry)
        throw DbError(busyMessage(), code);
    if (!(*m_retry)())
        throw BusyCancelled();
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_stepped = false;
}

bool Statement::isReadOnly() const {
    // BEGIN IMMEDIATE takes the write lock, so it counts as writing.
    return sqlite3_stmt_readonly(m_stmt) != 0;
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

bool Statement::isNull(int i) const {
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

qint64 Statement::integer(int i) const {
    return sqlite3_column_int64(m_stmt, i);
}

QString Statement::text(int i) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, i)) : QString();
}

QVariant Statement::value(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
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

Database::Database() : m_busyTimeoutMs(kBusyTimeoutMs) {}

Database::~Database() {
    close();
}

bool Database::isReadOnly() const {
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Database::setBusyTimeout(int ms) {
    m_busyTimeoutMs = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

bool Database::open(const QString& path, OpenMode mode, QString* error) {
    close();
    QByteArray name = path.toUtf8();
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::ReadWriteUri:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
        name = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8();
        break;
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK)
        rc = palvik::sqlfn::registerAll(db);
    if (rc != SQLITE_OK) {
        m_lastError = db ? errorText(db) : QString::fromUtf8(sqlite3_errstr(rc));
        if (error)
            *error = m_lastError;
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, m_busyTimeoutMs);
    sqlite3_extended_result_codes(db, 0);
    m_db = db;
    m_path = path;
    m_lastError.clear();
    return true;
}

void Database::close() {
    m_cache.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_path.clear();
}

Statement Database::prepare(const QString& jetSql) {
    if (!m_db)
        throw DbError(QStringLiteral("no database is open"));
    try {
        Statement st(m_db, jetSql, &m_retry);
        if (isReadOnly() && !st.isReadOnly())
            throw DbError(readOnlyMessage(), SQLITE_READONLY);
        return st;
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

Statement& Database::cached(const QString& jetSql) {
    auto it = m_cache.find(jetSql);
    if (it == m_cache.end())
        it = m_cache.emplace(jetSql, std::make_unique<Statement>(prepare(jetSql))).first;
    it->second->reset();
    return *it->second;
}

void Database::execute(const QString& jetSql) {
    Statement st = prepare(jetSql);
    try {
        while (st.step()) {
        }
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

ResultSet Database::query(const QString& jetSql) {
    Statement st = prepare(jetSql);
    ResultSet rs;
    const int n = st.columnCount();
    for (int i = 0; i < n; ++i)
        rs.columns << st.columnName(i);
    try {
        while (st.step()) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << st.value(i);
            rs.rows.push_back(std::move(row));
        }
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
    return rs;
}

QVariant Database::value(const QString& jetSql) {
    Statement st = prepare(jetSql);
    try {
        if (!st.step())
            return QVariant();
        QVariant v = st.value(0);
        return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString)); // Null, not "no row"
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

int Database::rowCount(const QString& jetSql) {
    Statement st = prepare(jetSql);
    int n = 0;
    try {
        while (st.step())
            ++n;
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
    return n;
}

void Database::begin() {
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void Database::commit() {
    // A COMMIT that finds readers still busy may be run again; the transaction stays open.
    for (;;) {
        try {
            execute(QStringLiteral("COMMIT"));
            return;
        } catch (const DbError& e) {
            if (!e.isBusy() || !m_retry)
                throw;
            if (!m_retry()) {
                rollback();
                throw BusyCancelled();
            }
        }
    }
}

void Database::rollback() {
    if (inTransaction())
        execute(QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const {
    return m_db && !sqlite3_get_autocommit(m_db);
}

Transaction::~Transaction() {
    if (!m_done) {
        try {
            m_db.rollback();
        } catch (const DbError&) {
            // The connection already rolled back on its own.
        }
    }
}

void Transaction::commit() {
    m_db.commit();
    m_done = true;
}

} // namespace palvik::db
