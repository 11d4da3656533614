#include "change_log.h"

#include "database.h"
#include "encodings.h"
#include "schema.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace palvik::db {
namespace {

const QStringList& logColumns() {
    static const QStringList columns = {
        QStringLiteral("ID"),      QStringLiteral("Kuup"),     QStringLiteral("Kell"),
        QStringLiteral("Tegevus"), QStringLiteral("Kasutaja"), QStringLiteral("Roll"),
        QStringLiteral("Arvuti"),  QStringLiteral("Liik"),     QStringLiteral("KirjeID")};
    return columns;
}

// A stored text (a blank for none) cut to its column's declared width, which a server enforces.
// The rows of one command share their author and mostly their kind: the last value is kept.
class Fitted {
public:
    explicit Fitted(const char* column)
        : m_width(textLength(QStringLiteral("PV_Log"), QLatin1String(column))) {}
    const QString& operator()(const QString& value) {
        if (!m_used || value != m_value) {
            m_value = value;
            m_fitted = storedText(value.left(m_width));
            m_used = true;
        }
        return m_fitted;
    }

private:
    int m_width;
    bool m_used = false;
    QString m_value;
    QString m_fitted;
};

qint64 nextLogId(Database& db) {
    // Inside the writer's transaction: no other program numbers a row meanwhile.
    const QVariant last = db.value(QStringLiteral("SELECT Max(ID) FROM PV_Log"));
    return (last.isNull() ? 0 : last.toLongLong()) + 1;
}

void insert(Database& db, const std::vector<LogRow>& rows) {
    if (rows.empty())
        return;
    qint64 id = nextLogId(db);
    size_t next = 0;
    Fitted user("Kasutaja"), role("Roll"), computer("Arvuti"), kind("Liik");
    db.insertRows(QStringLiteral("PV_Log"), logColumns(), [&](QVariantList& row) {
        if (next == rows.size())
            return false;
        const LogRow& r = rows[next++];
        row = {id++,
               r.kuup,
               r.kell,
               r.text,
               user(r.user),
               role(r.role),
               computer(r.computer),
               kind(r.kind),
               r.recordId};
        return true;
    });
}

} // namespace

QString osUserName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

LogAuthor logAuthor(Database& db) {
    if (const auto& set = db.logAuthor())
        return *set;
    LogAuthor author{osUserName(), QString(), QSysInfo::machineHostName()};
    if (db.engine() == Engine::Postgres)
        author.role = db.value(QStringLiteral("SELECT current_user")).toString();
    db.setLogAuthor(author); // asked once per connection
    return author;
}

int logTime(const QTime& time) {
    return time.hour() * 10000 + time.minute() * 100 + time.second();
}

QString logTimeText(int kell) {
    const QTime t(kell / 10000, kell / 100 % 100, kell % 100);
    return kell < 0 || !t.isValid() ? QString() : t.toString(QStringLiteral("HH:mm:ss"));
}

QString registerKind() {
    return QStringLiteral("Andmebaas");
}

void writeLog(Database& db, const std::vector<LogEntry>& entries) {
    if (entries.empty())
        return;
    const LogAuthor author = logAuthor(db);
    const QDateTime now = db.now();
    const qint64 kuup = TeisendaKuup2(now.date());
    const int kell = logTime(now.time());
    std::vector<LogRow> rows;
    rows.reserve(entries.size());
    for (const LogEntry& e : entries)
        rows.push_back(
            {0, kuup, kell, author.user, author.role, author.computer, e.kind, e.recordId, e.text});
    insert(db, rows);
}

void writeLog(Database& db, const LogEntry& entry) {
    writeLog(db, std::vector<LogEntry>{entry});
}

void appendLogRows(Database& db, const std::vector<LogRow>& rows) {
    insert(db, rows);
}

QString recordLogSql() {
    return QStringLiteral("SELECT ID, Kuup, Kell, Kasutaja, Roll, Arvuti, Liik, KirjeID, Tegevus "
                          "FROM PV_Log WHERE Liik=? AND KirjeID=? ORDER BY ID DESC");
}

std::vector<LogRow> recordLog(Database& db, const QString& kind, qint64 recordId) {
    std::vector<LogRow> out;
    Statement& st = db.cached(recordLogSql());
    st.bind(1, kind);
    st.bind(2, recordId);
    const auto integer = [&st](int c) { return st.isNull(c) ? 0 : st.integer(c); };
    try {
        while (st.step())
            out.push_back({st.integer(0), integer(1), int(integer(2)), st.text(3).trimmed(),
                           st.text(4).trimmed(), st.text(5).trimmed(), st.text(6).trimmed(),
                           integer(7), st.text(8)});
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
    return out;
}

} // namespace palvik::db
