// The PostgreSQL engine: a register in a server database, reached through libpq.
#include "backend.h"
#include "schema.h"

#include <QHash>
#include <QSet>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace palvik::db::detail {
namespace {

// Type OIDs of the values the register's statements give.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700;

// Statement names are dropped on the server in batches, not one round trip each.
constexpr size_t kDeallocateBatch = 64;
// A stepwise statement's first FETCH; each later one takes twice as many rows, up to the last.
constexpr int kFirstFetch = 64;
constexpr int kLastFetch = 16384;
// Deadlocks and serialisation failures of a statement outside a transaction are run again this
// many times before the user is told.
constexpr int kAutomaticRetries = 3;

void quiet(void*, const char*) {}

QString serverText(const char* text) {
    QString s = QString::fromUtf8(text ? text : "");
    return s.trimmed();
}

bool isBusyState(const QByteArray& state) {
    return state == "55P03" || state == "40001" || state == "40P01";
}

bool isRetriedState(const QByteArray& state) {
    return state == "40001" || state == "40P01";
}

// One value in COPY's text format: \N for Null, backslash escapes in text.
void appendCopyValue(QByteArray& out, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        out += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        out += v.toBool() ? '1' : '0';
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        out += QByteArray::number(v.toLongLong());
        return;
    case QMetaType::Double:
        out += QByteArray::number(v.toDouble(), 'g', 17);
        return;
    default:
        break;
    }
    for (const char c : v.toString().toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

struct Failure {
    DbError error;
    QByteArray state;
};

class ServerBackend;

class ServerStatement : public StatementBackend {
public:
    ServerStatement(ServerBackend& db, const QString& jetSql, const BusyRetry* retry,
                    bool stepwise);
    ~ServerStatement() override;

    // Takes the rest of the cursor's rows at once and closes it (before the main connection
    // writes, so that the reading connection holds no snapshot or lock meanwhile).
    void drain();

    void bind(int index, const QVariant& value) override;
    bool step() override;
    void reset() override;
    bool isReadOnly() const override { return m_readOnly; }
    int columnCount() const override;
    QString columnName(int i) const override;
    QVariant value(int i) const override;
    bool isNull(int i) const override { return PQgetisnull(m_result, m_row, i) != 0; }
    qint64 integer(int i) const override;
    QString text(int i) const override;

private:
    void prepareOnServer();
    void execute();
    void openCursor(const std::vector<const char*>& values);
    void fetch();
    void closeCursor();
    const PGresult* described() const;

    ServerBackend& m_db;
    QByteArray m_sql;
    QStringList m_aliases;
    QByteArray m_name;
    quint64 m_generation = 0;
    bool m_readOnly = false;
    const BusyRetry* m_retry;
    std::vector<std::optional<QByteArray>> m_params;
    PGresult* m_result = nullptr;
    mutable PGresult* m_description = nullptr;
    int m_row = -1;
    int m_rows = 0;
    bool m_stepwise;
    QByteArray m_cursor; // open on the reading connection while rows remain there
    quint64 m_readerGeneration = 0;
    int m_fetch = kFirstFetch;
    PGresult* m_rest = nullptr; // the rows a drain took, handed over after m_result's
};

class ServerBackend : public Backend {
public:
    ServerBackend(PGconn* conn, QByteArray uri, QByteArray password, bool readOnly,
                  int busyTimeoutMs)
        : m_conn(conn), m_uri(std::move(uri)), m_password(std::move(password)),
          m_readOnly(readOnly), m_busyTimeoutMs(busyTimeoutMs) {}
    ~ServerBackend() override {
        PQfinish(m_reader);
        PQfinish(m_conn);
    }

    Engine engine() const override { return Engine::Postgres; }

    std::unique_ptr<StatementBackend> prepare(const QString& jetSql, const BusyRetry* retry,
                                              bool stepwise) override {
        return std::make_unique<ServerStatement>(*this, jetSql, retry, stepwise);
    }

    void executeNative(const QString& sql) override {
        drainCursors();
        PGresult* res = PQexec(connection(), sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(res);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw failure(res).error;
        PQclear(res);
    }

    bool isReadOnly() const override { return m_readOnly; }

    void makeReadOnly() {
        m_readOnly = true;
        simple("SET default_transaction_read_only = on");
    }

    void setBusyTimeout(int ms) override {
        m_busyTimeoutMs = ms;
        if (PQstatus(m_conn) == CONNECTION_OK)
            setLockTimeout();
    }

    // BEGIN and the register's write lock: writers (and their ID allocation) take turns, as
    // SQLite's BEGIN IMMEDIATE makes them; readers never wait for it.
    void begin(const BusyRetry* retry) override {
        drainCursors();
        for (;;) {
            simple("BEGIN");
            PGresult* res = PQexec(m_conn, "SELECT pg_advisory_xact_lock(1347832664, "
                                           "hashtext(coalesce(current_schema(), '')))");
            if (PQresultStatus(res) == PGRES_TUPLES_OK) {
                PQclear(res);
                m_inTx = true;
                return;
            }
            Failure f = failure(res);
            rollback();
            if (!f.error.isBusy())
                throw f.error;
            if (!retry || !*retry)
                throw DbError(busyMessage(), kCodeBusy);
            if (!(*retry)())
                throw BusyCancelled();
        }
    }

    void commit(const BusyRetry*) override {
        PGresult* res = PQexec(connection(), "COMMIT");
        m_inTx = false;
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            throw failure(res).error;
        // COMMIT of a transaction that failed rolls it back instead.
        const bool rolledBack = std::strcmp(PQcmdStatus(res), "ROLLBACK") == 0;
        PQclear(res);
        if (rolledBack)
            throw DbError(QStringLiteral("the transaction failed and was rolled back"));
    }

    void rollback() override {
        m_inTx = false;
        if (inTransaction())
            PQclear(PQexec(m_conn, "ROLLBACK"));
    }

    bool copyIn(const QString& table, const QStringList& columns,
                const std::function<bool(QVariantList&)>& next) override {
        drainCursors();
        PGconn* conn = connection();
        const QByteArray sql = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                   .arg(table.toLower(), columns.join(u',').toLower())
                                   .toUtf8();
        PGresult* res = PQexec(conn, sql.constData());
        if (PQresultStatus(res) != PGRES_COPY_IN)
            throw failure(res).error;
        PQclear(res);
        QByteArray buffer;
        QVariantList row;
        bool ok = true;
        while (ok && next(row)) {
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (i > 0)
                    buffer += '\t';
                appendCopyValue(buffer, i < row.size() ? row[i] : QVariant());
            }
            buffer += '\n';
            if (buffer.size() >= (1 << 16)) {
                ok = PQputCopyData(conn, buffer.constData(), int(buffer.size())) == 1;
                buffer.clear();
            }
        }
        if (ok && !buffer.isEmpty())
            ok = PQputCopyData(conn, buffer.constData(), int(buffer.size())) == 1;
        PQputCopyEnd(conn, ok ? nullptr : "client failed");
        std::optional<DbError> error;
        while (PGresult* r = PQgetResult(conn)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK && !error)
                error = failure(r).error;
            else
                PQclear(r);
        }
        if (error)
            throw *error;
        if (!ok)
            throw DbError(serverText(PQerrorMessage(conn)), kCodeError);
        return true;
    }

    bool inTransaction() const override {
        if (PQstatus(m_conn) != CONNECTION_OK)
            return false;
        const PGTransactionStatusType t = PQtransactionStatus(m_conn);
        return t == PQTRANS_INTRANS || t == PQTRANS_INERROR || t == PQTRANS_ACTIVE;
    }

    // The live connection; one that broke is opened again here, at the start of the next
    // command (whatever ran on the broken one was rolled back by the server).
    PGconn* connection() {
        if (PQstatus(m_conn) != CONNECTION_OK) {
            // Inside a transaction its first part is gone with the connection: the rest must not
            // run (and commit) on a new one. The caller's rollback ends it; then we reconnect.
            if (m_inTx)
                throw DbError(connectionLostMessage(), kCodeIoError);
            PQreset(m_conn);
            if (PQstatus(m_conn) != CONNECTION_OK)
                throw DbError(connectionLostMessage() + QStringLiteral("\n\n") +
                                  serverText(PQerrorMessage(m_conn)),
                              kCodeIoError);
            ++m_generation;
            m_deallocate.clear();
            setUpSession();
        }
        return m_conn;
    }

    // Session settings every command relies on.
    void setUpSession() {
        PQsetNoticeProcessor(m_conn, quiet, nullptr);
        PQsetClientEncoding(m_conn, "UTF8");
        simple("SET standard_conforming_strings = on");
        simple("SET extra_float_digits = 1");
        setLockTimeout();
        if (m_readOnly)
            simple("SET default_transaction_read_only = on");
    }

    // The connection that holds the cursors of stepwise statements, in one read transaction
    // while any is open; the main connection stays free for the statements run in between.
    // Opened at the first need and again after it broke.
    PGconn* reader() {
        if (m_reader && PQstatus(m_reader) == CONNECTION_OK)
            return m_reader;
        ++m_readerGeneration;
        m_cursors.clear();
        if (m_reader) {
            PQreset(m_reader);
        } else {
            std::vector<const char*> keys{"dbname", "fallback_application_name"};
            std::vector<const char*> values{m_uri.constData(), "Palvik"};
            if (!m_password.isEmpty()) {
                keys.push_back("password");
                values.push_back(m_password.constData());
            }
            keys.push_back(nullptr);
            values.push_back(nullptr);
            m_reader = PQconnectdbParams(keys.data(), values.data(), 1);
        }
        if (!m_reader || PQstatus(m_reader) != CONNECTION_OK)
            throw DbError(connectionLostMessage() + QStringLiteral("\n\n") +
                              serverText(m_reader ? PQerrorMessage(m_reader) : "out of memory"),
                          kCodeIoError);
        PQsetNoticeProcessor(m_reader, quiet, nullptr);
        PQsetClientEncoding(m_reader, "UTF8");
        const QByteArray settings = "SET standard_conforming_strings = on; "
                                    "SET extra_float_digits = 1; "
                                    "SET default_transaction_read_only = on; "
                                    "SET lock_timeout = " +
                                    QByteArray::number(std::max(1, m_busyTimeoutMs));
        PQclear(PQexec(m_reader, settings.constData()));
        return m_reader;
    }

    quint64 readerGeneration() const { return m_readerGeneration; }

    // A failed result on the reading connection: its transaction, and every cursor in it, is
    // gone.
    DbError readerFailure(PGresult* res) {
        const QByteArray state = QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        QString message = serverText(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        if (message.isEmpty())
            message = serverText(PQerrorMessage(m_reader));
        PQclear(res);
        ++m_readerGeneration;
        m_cursors.clear();
        if (PQstatus(m_reader) != CONNECTION_OK)
            return DbError(connectionLostMessage() + QStringLiteral("\n\n") + message,
                           kCodeIoError);
        PQclear(PQexec(m_reader, "ROLLBACK"));
        if (isBusyState(state))
            return DbError(busyMessage(), kCodeBusy);
        return DbError(message, kCodeError);
    }

    void cursorOpened(ServerStatement* st) { m_cursors.insert(st); }

    // CLOSE, and the end of the read transaction with the last cursor.
    void cursorClosed(ServerStatement* st, const QByteArray& cursor, quint64 generation) {
        if (generation != m_readerGeneration || !m_cursors.remove(st))
            return;
        QByteArray sql = "CLOSE " + cursor;
        if (m_cursors.isEmpty())
            sql += "; COMMIT";
        PGresult* res = PQexec(m_reader, sql.constData());
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            readerFailure(res);
        else
            PQclear(res);
    }

    void drainCursors() {
        while (!m_cursors.isEmpty())
            (*m_cursors.begin())->drain();
    }

    void setLockTimeout() {
        simple(QStringLiteral("SET lock_timeout = %1").arg(std::max(1, m_busyTimeoutMs)).toUtf8());
    }

    void simple(const QByteArray& sql) {
        PGresult* res = PQexec(connection(), sql.constData());
        if (PQresultStatus(res) != PGRES_COMMAND_OK && PQresultStatus(res) != PGRES_TUPLES_OK)
            throw failure(res).error;
        PQclear(res);
    }

    // The error of a failed result (which is cleared).
    Failure failure(PGresult* res) {
        const QByteArray state = QByteArray(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        QString message = serverText(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        if (message.isEmpty())
            message = serverText(PQerrorMessage(m_conn));
        PQclear(res);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            ++m_generation; // the statements prepared on it are gone with it
            return {
                DbError(connectionLostMessage() + QStringLiteral("\n\n") + message, kCodeIoError),
                state};
        }
        if (isBusyState(state))
            return {DbError(busyMessage(), kCodeBusy), state};
        if (state == "25006")
            return {DbError(readOnlyMessage(), kCodeReadOnly), state};
        return {DbError(message, kCodeError), state};
    }

    QByteArray newName() { return "palvik_" + QByteArray::number(++m_names); }
    quint64 generation() const { return m_generation; }

    void release(const QByteArray& name, quint64 generation) {
        if (generation != m_generation)
            return;
        m_deallocate.push_back(name);
        if (m_deallocate.size() < kDeallocateBatch || PQstatus(m_conn) != CONNECTION_OK ||
            PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            return;
        QByteArray sql;
        for (const QByteArray& n : m_deallocate)
            sql += "DEALLOCATE " + n + ';';
        m_deallocate.clear();
        PQclear(PQexec(m_conn, sql.constData()));
    }

private:
    PGconn* m_conn;
    QByteArray m_uri;
    QByteArray m_password;
    PGconn* m_reader = nullptr;
    quint64 m_readerGeneration = 0;
    QSet<ServerStatement*> m_cursors;
    bool m_readOnly;
    int m_busyTimeoutMs;
    quint64 m_generation = 1;
    quint64 m_names = 0;
    bool m_inTx = false; // between our begin() and its commit() or rollback()
    std::vector<QByteArray> m_deallocate;
};

bool isReadingStatement(const QByteArray& sql) {
    qsizetype i = 0;
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '(' || sql[i] == '\n' || sql[i] == '\t'))
        ++i;
    const QByteArray word = sql.mid(i, 7).toUpper();
    return word.startsWith("SELECT") || word.startsWith("VALUES") || word.startsWith("SHOW") ||
           word.startsWith("EXPLAIN");
}

ServerStatement::ServerStatement(ServerBackend& db, const QString& jetSql, const BusyRetry* retry,
                                 bool stepwise)
    : m_db(db), m_retry(retry), m_stepwise(stepwise) {
    int parameters = 0;
    m_sql = translateJet(jetSql, Engine::Postgres, &parameters, &m_aliases).toUtf8();
    m_params.resize(size_t(parameters));
    m_readOnly = isReadingStatement(m_sql);
    prepareOnServer();
}

ServerStatement::~ServerStatement() {
    closeCursor();
    PQclear(m_rest);
    PQclear(m_result);
    PQclear(m_description);
    if (!m_name.isEmpty())
        m_db.release(m_name, m_generation);
}

void ServerStatement::prepareOnServer() {
    for (;;) {
        PGconn* conn = m_db.connection();
        const QByteArray name = m_db.newName();
        PGresult* res = PQprepare(conn, name.constData(), m_sql.constData(), 0, nullptr);
        if (PQresultStatus(res) == PGRES_COMMAND_OK) {
            PQclear(res);
            m_name = name;
            m_generation = m_db.generation();
            return;
        }
        Failure f = m_db.failure(res);
        if (!f.error.isBusy() || m_db.inTransaction())
            throw f.error;
        if (!m_retry || !*m_retry)
            throw f.error;
        if (!(*m_retry)())
            throw BusyCancelled();
    }
}

void ServerStatement::bind(int index, const QVariant& value) {
    if (index < 1 || size_t(index) > m_params.size())
        throw DbError(QStringLiteral("bind index %1 out of range").arg(index));
    auto& p = m_params[size_t(index - 1)];
    if (value.isNull()) {
        p.reset();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        p = QByteArray(value.toBool() ? "1" : "0");
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        p = QByteArray::number(value.toLongLong());
        break;
    case QMetaType::Double:
        p = QByteArray::number(value.toDouble(), 'g', 17);
        break;
    default:
        p = value.toString().toUtf8();
    }
}

void ServerStatement::execute() {
    if (m_generation != m_db.generation()) {
        // The connection was opened anew: its prepared statements are gone.
        m_name.clear();
        prepareOnServer();
    }
    std::vector<const char*> values;
    values.reserve(m_params.size());
    for (const auto& p : m_params)
        values.push_back(p ? p->constData() : nullptr);
    // Inside a write transaction a statement must see its writes: it runs there, whole.
    if (m_stepwise && m_readOnly && !m_db.inTransaction()) {
        openCursor(values);
        return;
    }
    int automatic = 0;
    for (;;) {
        PGconn* conn = m_db.connection();
        if (m_generation != m_db.generation()) {
            m_name.clear();
            prepareOnServer();
        }
        PGresult* res = PQexecPrepared(conn, m_name.constData(), int(values.size()), values.data(),
                                       nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(res);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            m_result = res;
            m_rows = PQntuples(res);
            m_row = -1;
            return;
        }
        Failure f = m_db.failure(res);
        // Inside a transaction the server has already given it up: the caller rolls back.
        if (!f.error.isBusy() || m_db.inTransaction())
            throw f.error;
        if (isRetriedState(f.state) && ++automatic <= kAutomaticRetries)
            continue;
        if (!m_retry || !*m_retry)
            throw f.error;
        if (!(*m_retry)())
            throw BusyCancelled();
    }
}

void ServerStatement::openCursor(const std::vector<const char*>& values) {
    PGconn* conn = m_db.reader();
    if (PQtransactionStatus(conn) == PQTRANS_IDLE) {
        PGresult* res = PQexec(conn, "BEGIN");
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            throw m_db.readerFailure(res);
        PQclear(res);
    }
    const QByteArray cursor = m_db.newName();
    const QByteArray sql = "DECLARE " + cursor + " NO SCROLL CURSOR FOR " + m_sql;
    PGresult* res = PQexecParams(conn, sql.constData(), int(values.size()), nullptr, values.data(),
                                 nullptr, nullptr, 0);
    if (PQresultStatus(res) != PGRES_COMMAND_OK)
        throw m_db.readerFailure(res);
    PQclear(res);
    m_cursor = cursor;
    m_readerGeneration = m_db.readerGeneration();
    m_db.cursorOpened(this);
    m_fetch = kFirstFetch;
    fetch();
}

// The next rows of the cursor into m_result; the cursor is closed after its last row.
void ServerStatement::fetch() {
    if (m_readerGeneration != m_db.readerGeneration()) {
        m_cursor.clear();
        throw DbError(connectionLostMessage(), kCodeIoError);
    }
    const QByteArray sql = "FETCH " + QByteArray::number(m_fetch) + " FROM " + m_cursor;
    PGresult* res = PQexec(m_db.reader(), sql.constData());
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        m_cursor.clear();
        throw m_db.readerFailure(res);
    }
    PQclear(m_result);
    m_result = res;
    m_rows = PQntuples(res);
    m_row = -1;
    if (m_rows < m_fetch)
        closeCursor();
    m_fetch = std::min(m_fetch * 2, kLastFetch);
}

void ServerStatement::closeCursor() {
    if (m_cursor.isEmpty())
        return;
    const QByteArray cursor = m_cursor;
    m_cursor.clear();
    m_db.cursorClosed(this, cursor, m_readerGeneration);
}

void ServerStatement::drain() {
    if (m_readerGeneration != m_db.readerGeneration()) {
        m_cursor.clear();
        return;
    }
    const QByteArray sql = "FETCH ALL FROM " + m_cursor;
    PGresult* res = PQexec(m_db.reader(), sql.constData());
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        m_cursor.clear();
        throw m_db.readerFailure(res);
    }
    m_rest = res;
    closeCursor();
}

bool ServerStatement::step() {
    if (!m_result)
        execute();
    for (;;) {
        if (m_row + 1 < m_rows) {
            ++m_row;
            return true;
        }
        if (m_rest) {
            PQclear(m_result);
            m_result = std::exchange(m_rest, nullptr);
        } else if (!m_cursor.isEmpty()) {
            fetch();
            continue;
        } else {
            m_row = m_rows;
            return false;
        }
        m_rows = PQntuples(m_result);
        m_row = -1;
    }
}

void ServerStatement::reset() {
    closeCursor();
    PQclear(m_rest);
    m_rest = nullptr;
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    m_rows = 0;
    for (auto& p : m_params)
        p.reset();
}

const PGresult* ServerStatement::described() const {
    if (m_result)
        return m_result;
    if (!m_description) {
        PGresult* res = PQdescribePrepared(m_db.connection(), m_name.constData());
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            throw m_db.failure(res).error;
        m_description = res;
    }
    return m_description;
}

int ServerStatement::columnCount() const {
    return PQnfields(described());
}

// The server folds names to lower case; a column is named as SQLite names it: by its alias as
// written, or by the register's declared column name.
QString ServerStatement::columnName(int i) const {
    const QString name = QString::fromUtf8(PQfname(described(), i));
    for (const QString& alias : m_aliases)
        if (alias.compare(name, Qt::CaseInsensitive) == 0)
            return alias;
    static const QHash<QString, QString> declared = [] {
        QHash<QString, QString> names;
        for (const TableDef& t : schemaTables())
            for (const ColumnDef& c : t.columns)
                names.insert(QString::fromLatin1(c.name).toLower(), QString::fromLatin1(c.name));
        names.insert(QStringLiteral("nimi"), QStringLiteral("Nimi"));
        names.insert(QStringLiteral("vaartus"), QStringLiteral("Vaartus"));
        return names;
    }();
    return declared.value(name, name);
}

QVariant ServerStatement::value(int i) const {
    if (PQgetisnull(m_result, m_row, i))
        return QVariant();
    const char* v = PQgetvalue(m_result, m_row, i);
    switch (PQftype(m_result, i)) {
    case kBool:
        return QVariant(qlonglong(v[0] == 't' ? 1 : 0));
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        return QVariant(qlonglong(std::strtoll(v, nullptr, 10)));
    case kFloat4:
    case kFloat8:
        return QVariant(std::strtod(v, nullptr));
    case kNumeric:
        // A sum of whole numbers stays whole, as it does in SQLite.
        if (!std::strpbrk(v, ".eEN")) {
            bool ok = false;
            const qlonglong n = QByteArray(v).toLongLong(&ok);
            if (ok)
                return QVariant(n);
        }
        return QVariant(std::strtod(v, nullptr));
    default:
        return QVariant(QString::fromUtf8(v, PQgetlength(m_result, m_row, i)));
    }
}

qint64 ServerStatement::integer(int i) const {
    if (PQgetisnull(m_result, m_row, i))
        return 0;
    const QVariant v = value(i);
    if (v.typeId() == QMetaType::Double)
        return qint64(v.toDouble());
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    // Text read as a number, as SQLite reads it: its leading digits.
    return std::strtoll(PQgetvalue(m_result, m_row, i), nullptr, 10);
}

QString ServerStatement::text(int i) const {
    if (PQgetisnull(m_result, m_row, i))
        return QString();
    if (PQftype(m_result, i) == kBool)
        return QString(QChar(PQgetvalue(m_result, m_row, i)[0] == 't' ? u'1' : u'0'));
    return QString::fromUtf8(PQgetvalue(m_result, m_row, i), PQgetlength(m_result, m_row, i));
}

} // namespace

Opened openServer(const QString& uri, Database::OpenMode mode, int busyTimeoutMs,
                  const QString& password) {
    const QByteArray dbname = uri.toUtf8();
    const QByteArray pw = password.toUtf8();
    std::vector<const char*> keys{"dbname", "fallback_application_name"};
    std::vector<const char*> values{dbname.constData(), "Palvik"};
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(pw.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    Opened out;
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        out.error = conn ? serverText(PQerrorMessage(conn)) : QStringLiteral("out of memory");
        // libpq's URI errors repeat the URI as given, password and all.
        out.error.replace(uri, withoutPassword(uri));
        if (!password.isEmpty())
            out.error.replace(password, QStringLiteral("***"));
        out.needsPassword = conn && PQconnectionNeedsPassword(conn);
        PQfinish(conn);
        return out;
    }
    auto backend = std::make_unique<ServerBackend>(conn, dbname, pw, false, busyTimeoutMs);
    try {
        backend->setUpSession();
        // A role that may only read the register, a standby or a read-only database opens the
        // register read-only, as a file that cannot be written does.
        bool readOnly = mode == Database::OpenMode::ReadOnly;
        if (!readOnly) {
            PGresult* res = PQexec(
                conn, "SELECT pg_is_in_recovery() OR current_setting('transaction_read_only') = "
                      "'on' OR (to_regclass('pv_vara') IS NOT NULL AND NOT "
                      "has_table_privilege('pv_vara', 'INSERT, UPDATE, DELETE'))");
            if (PQresultStatus(res) != PGRES_TUPLES_OK)
                throw backend->failure(res).error;
            readOnly = PQgetvalue(res, 0, 0)[0] == 't';
            PQclear(res);
        }
        if (readOnly)
            backend->makeReadOnly();
    } catch (const DbError& e) {
        out.error = e.message();
        return out;
    }
    out.backend = std::move(backend);
    return out;
}

} // namespace palvik::db::detail
