#include "database.h"

#include "backend.h"

#include <QUrl>
#include <QUrlQuery>

#include <utility>

namespace palvik::db {
namespace {

// Long enough for another program's save to end, short enough not to look hung.
constexpr int kBusyTimeoutMs = 10000;

} // namespace

bool DbError::isBusy() const {
    const int primary = m_code & 0xff;
    return primary == detail::kCodeBusy || primary == 6; // SQLITE_LOCKED
}

bool DbError::isConnectionLost() const {
    return m_code == detail::kCodeIoError;
}

BusyCancelled::BusyCancelled() : DbError(busyMessage(), detail::kCodeBusy) {}

InUse::InUse() : DbError(busyMessage(), detail::kCodeBusy) {}

QString busyMessage() {
    return QStringLiteral("Andmebaas on hõivatud: seda kasutab praegu teine programm.");
}

QString readOnlyMessage() {
    return QStringLiteral("Andmebaas on avatud ainult lugemiseks: muudatusi salvestada ei saa.");
}

QString connectionLostMessage() {
    return QStringLiteral("Ühendus andmebaasiserveriga katkes. Pooleliolevat muudatust ei "
                          "salvestatud; järgmine käsk ühendub uuesti.");
}

bool isServerUri(const QString& name) {
    return name.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

namespace {

bool isPasswordKey(const QString& pair) {
    const QString key = QUrl::fromPercentEncoding(pair.section(u'=', 0, 0).toUtf8());
    return key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString withoutPassword(const QString& uri) {
    if (!isServerUri(uri))
        return uri;
    // The URI read as libpq reads it. The user part ends at the first "@" met before any "/" (a
    // "?" or ":" on the way belongs to it), its password at the first ":" in it. An "@" that
    // follows before the host ends can only be the password's own, left unencoded: it goes too.
    QString kept = uri;
    const qsizetype start = kept.indexOf(QLatin1String("://")) + 3;
    qsizetype p = start;
    const auto stopsAt = [&](QLatin1StringView stops) {
        while (p < kept.size() && !stops.contains(kept[p]))
            ++p;
    };
    stopsAt(QLatin1StringView("@/"));
    if (p < kept.size() && kept[p] == u'@') {
        const qsizetype at = p;
        stopsAt(QLatin1StringView("/?"));
        const qsizetype last = kept.lastIndexOf(u'@', p - 1);
        const qsizetype colon = kept.indexOf(u':', start);
        p = at + 1;
        if (colon >= 0 && colon < at) {
            kept.remove(colon, last - colon);
            p = colon + 1;
        }
    } else {
        p = start;
    }
    // Hosts and ports, separated by ","; an IPv6 address in [ ] may hold any of ":/?,".
    for (;;) {
        if (p < kept.size() && kept[p] == u'[') {
            // Left open, libpq refuses the URI; its parameters are still looked through.
            const qsizetype close = kept.indexOf(u']', p);
            const qsizetype query = kept.indexOf(u'?', p);
            p = close >= 0 ? close + 1 : query >= 0 ? query : kept.size();
        }
        stopsAt(QLatin1StringView(":/?,"));
        if (p < kept.size() && kept[p] == u':')
            stopsAt(QLatin1StringView("/?,"));
        if (p >= kept.size() || kept[p] != u',')
            break;
        ++p;
    }
    // The database name, then the parameters: a "password" parameter goes, its name possibly
    // percent-encoded. One written where libpq reads a user or host name goes as well: it was
    // meant as a password.
    if (p < kept.size() && kept[p] == u'/')
        stopsAt(QLatin1StringView("?"));
    QString head = kept.left(p);
    for (qsizetype q = head.indexOf(u'?', start); q >= 0; q = head.indexOf(u'&', q + 1)) {
        if (isPasswordKey(head.mid(q + 1))) {
            head.truncate(q);
            break;
        }
    }
    QStringList pairs;
    for (const QString& pair : kept.mid(p + 1).split(u'&', Qt::SkipEmptyParts))
        if (!isPasswordKey(pair))
            pairs << pair;
    return head + (pairs.isEmpty() ? QString() : u'?' + pairs.join(u'&'));
}

namespace detail {

StatementBackend::StatementBackend(Backend& owner) : m_owner(&owner) {
    owner.m_statements.insert(this);
}

StatementBackend::~StatementBackend() {
    if (m_owner)
        m_owner->m_statements.erase(this);
}

void StatementBackend::detach() noexcept {
    letGo();
    m_owner = nullptr;
}

void StatementBackend::checkAttached() const {
    if (!m_owner)
        throw DbError(QStringLiteral("the statement's register has been closed"));
}

Backend::~Backend() {
    detachStatements();
}

void Backend::detachStatements() noexcept {
    for (StatementBackend* st : std::exchange(m_statements, {}))
        st->detach();
}

} // namespace detail

Statement::Statement() = default;
Statement::~Statement() = default;
Statement::Statement(Statement&& other) noexcept = default;
Statement& Statement::operator=(Statement&& other) noexcept = default;
Statement::Statement(std::unique_ptr<detail::StatementBackend> impl) : m_impl(std::move(impl)) {}

void Statement::bind(int index, const QVariant& value) {
    m_impl->bind(index, value);
}

bool Statement::step() {
    return m_impl->step();
}

void Statement::reset() {
    m_impl->reset();
}

bool Statement::isReadOnly() const {
    return m_impl->isReadOnly();
}

int Statement::columnCount() const {
    return m_impl->columnCount();
}

QString Statement::columnName(int i) const {
    return m_impl->columnName(i);
}

QVariant Statement::value(int i) const {
    return m_impl->value(i);
}

bool Statement::isNull(int i) const {
    return m_impl->isNull(i);
}

qint64 Statement::integer(int i) const {
    return m_impl->integer(i);
}

QString Statement::text(int i) const {
    return m_impl->text(i);
}

bool Statement::isText(int i) const {
    return m_impl->isText(i);
}

QByteArrayView Statement::utf8(int i) const {
    return m_impl->utf8(i);
}

Database::Database() : m_busyTimeoutMs(kBusyTimeoutMs) {
    m_guardedWait.waiting = [this](int waitedMs, int timeoutMs) {
        if (!m_wait.waiting)
            return true;
        m_inWait = true;
        const bool goOn = m_wait.waiting(waitedMs, timeoutMs);
        m_inWait = false;
        return goOn;
    };
    m_guardedWait.ended = [this] {
        if (m_wait.ended)
            m_wait.ended();
    };
    m_guardedLong.running = [this](int runMs) {
        if (!m_long.running || m_inWait)
            return true;
        m_inWait = true;
        const bool goOn = m_long.running(runMs);
        m_inWait = false;
        return goOn;
    };
}

void Database::refuseDuringWait() const {
    if (m_inWait)
        throw InUse();
}

Database::~Database() {
    close();
}

Engine Database::engine() const {
    return m_backend ? m_backend->engine() : Engine::Sqlite;
}

bool Database::isReadOnly() const {
    return m_backend && m_backend->isReadOnly();
}

sqlite3* Database::handle() const {
    return m_backend ? m_backend->handle() : nullptr;
}

void Database::setBusyTimeout(int ms) {
    m_busyTimeoutMs = ms;
    if (m_backend)
        m_backend->setBusyTimeout(ms);
}

bool Database::open(const QString& path, OpenMode mode, QString* error, const QString& password) {
    close();
    detail::Opened opened = isServerUri(path)
                                ? detail::openServer(path, mode, m_busyTimeoutMs, password)
                                : detail::openSqlite(path, mode, m_busyTimeoutMs);
    m_needsPassword = opened.needsPassword;
    if (!opened.backend) {
        m_lastError = opened.error;
        if (error)
            *error = m_lastError;
        return false;
    }
    m_backend = std::move(opened.backend);
    m_backend->setBusyWait(&m_guardedWait);
    m_backend->setLongStatementWait(&m_guardedLong);
    m_path = path;
    m_lastError.clear();
    return true;
}

void Database::close() {
    m_cache.clear();
    m_logAuthor.reset();
    m_backend.reset();
    m_path.clear();
}

Statement Database::prepare(const QString& jetSql) {
    return prepareStatement(jetSql, false);
}

Statement Database::prepareStepwise(const QString& jetSql) {
    return prepareStatement(jetSql, true);
}

Statement Database::prepareStatement(const QString& jetSql, bool stepwise) {
    if (!m_backend)
        throw DbError(QStringLiteral("no database is open"));
    refuseDuringWait();
    try {
        Statement st(m_backend->prepare(jetSql, &m_retry, stepwise));
        if (isReadOnly() && !st.isReadOnly())
            throw DbError(readOnlyMessage(), detail::kCodeReadOnly);
        return st;
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

void Database::executeNative(const QString& sql) {
    if (!m_backend)
        throw DbError(QStringLiteral("no database is open"));
    refuseDuringWait();
    try {
        m_backend->executeNative(sql);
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

void Database::insertRows(const QString& table, const QStringList& columns,
                          const std::function<bool(QVariantList&)>& next) {
    if (!m_backend)
        throw DbError(QStringLiteral("no database is open"));
    refuseDuringWait();
    if (isReadOnly())
        throw DbError(readOnlyMessage(), detail::kCodeReadOnly);
    try {
        if (m_backend->copyIn(table, columns, next))
            return;
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    Statement insert = prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(table, columns.join(u','), marks.join(u',')));
    QVariantList row;
    try {
        while (next(row)) {
            insert.reset();
            for (qsizetype i = 0; i < columns.size(); ++i)
                insert.bind(int(i + 1), i < row.size() ? row[i] : QVariant());
            insert.step();
        }
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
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
    try {
        bool more = st.step();
        const int n = st.columnCount();
        for (int i = 0; i < n; ++i)
            rs.columns << st.columnName(i);
        for (; more; more = st.step()) {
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
    if (!m_backend)
        throw DbError(QStringLiteral("no database is open"));
    refuseDuringWait();
    try {
        if (isReadOnly())
            throw DbError(readOnlyMessage(), detail::kCodeReadOnly);
        m_backend->begin(&m_retry);
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

void Database::commit() {
    if (!m_backend)
        throw DbError(QStringLiteral("no database is open"));
    refuseDuringWait();
    try {
        m_backend->commit(&m_retry);
    } catch (const DbError& e) {
        m_lastError = e.message();
        throw;
    }
}

void Database::rollback() {
    if (m_backend)
        m_backend->rollback();
}

bool Database::inTransaction() const {
    return m_backend && m_backend->inTransaction();
}

bool openForReading(Database& db, const QString& path, QString* error, const QString& password) {
    if (!isServerUri(path) && db.open(path, Database::OpenMode::ReadWrite, error))
        return true;
    return db.open(path, Database::OpenMode::ReadOnly, error, password);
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
