#include "sql_rewrite.h"

#include "schema.h"
#include "sql_tokens.h"

#include <optional>
#include <vector>

namespace palvik::db {
namespace {

using namespace sqltok;

// The tokens that are not blanks, with the partner of each parenthesis.
class Tokens {
public:
    explicit Tokens(const QString& sql) : m_sql(sql) {
        for (const Token& t : lex(sql))
            if (t.kind != Kind::Space)
                m_tokens.push_back(t);
        m_match.assign(m_tokens.size(), -1);
        std::vector<qsizetype> open;
        for (qsizetype k = 0; k < size(); ++k) {
            if (m_tokens[size_t(k)].kind == Kind::Open) {
                open.push_back(k);
            } else if (m_tokens[size_t(k)].kind == Kind::Close && !open.empty()) {
                m_match[size_t(k)] = open.back();
                m_match[size_t(open.back())] = k;
                open.pop_back();
            }
        }
    }

    qsizetype size() const { return qsizetype(m_tokens.size()); }
    const Token& at(qsizetype k) const { return m_tokens[size_t(k)]; }
    qsizetype partner(qsizetype k) const { return m_match[size_t(k)]; }
    QStringView text(qsizetype k) const { return QStringView(m_sql).mid(at(k).pos, at(k).len); }
    qsizetype end(qsizetype k) const { return at(k).pos + at(k).len; }

    bool is(qsizetype k, Kind kind) const { return k >= 0 && k < size() && at(k).kind == kind; }
    bool isWord(qsizetype k, const char* word) const {
        return is(k, Kind::Word) &&
               text(k).compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
    }
    bool isAnyWord(qsizetype k, std::initializer_list<const char*> words) const {
        for (const char* w : words)
            if (isWord(k, w))
                return true;
        return false;
    }
    bool isDot(qsizetype k) const { return is(k, Kind::Operator) && text(k) == u"."; }
    // "T.ID" at k, T being the word `table` (any word when empty).
    bool isIdOf(qsizetype k, QStringView table) const {
        return is(k, Kind::Word) && (table.isEmpty() || sameWord(text(k), table)) && isDot(k + 1) &&
               isWord(k + 2, "ID");
    }
    static bool sameWord(QStringView a, QStringView b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    static bool sameWord(QLatin1StringView a, QStringView b) {
        return b.compare(a, Qt::CaseInsensitive) == 0;
    }

private:
    const QString& m_sql;
    std::vector<Token> m_tokens;
    std::vector<qsizetype> m_match;
};

// The term at k stands in a WHERE clause of its own parenthesis level, after WHERE, AND or OR.
// Only AND and OR join it to the rest there, so a false in place of a Null (the IN of a row
// whose ID is Null) selects the same rows; a NOT or a comparison around it would not.
bool isWhereTerm(const Tokens& t, qsizetype k) {
    if (!t.isAnyWord(k - 1, {"WHERE", "AND", "OR"}))
        return false;
    for (qsizetype j = k - 1; j >= 0; --j) {
        if (t.is(j, Kind::Close) && t.partner(j) >= 0) {
            j = t.partner(j);
            continue;
        }
        if (t.is(j, Kind::Open))
            return false; // the level starts without a WHERE: an argument, a value
        if (t.isWord(j, "WHERE"))
            return true;
        if (t.isWord(j, "BETWEEN") ||
            t.isAnyWord(j, {"SELECT", "FROM", "ON", "JOIN", "CASE", "WHEN", "THEN", "ELSE",
                            "HAVING", "BY", "SET", "VALUES", "LIMIT"}))
            return false;
    }
    return false;
}

bool endsTerm(const Tokens& t, qsizetype k) {
    return k >= t.size() || t.is(k, Kind::Semicolon) || t.is(k, Kind::Close) ||
           t.isAnyWord(k, {"AND", "OR", "ORDER", "GROUP", "LIMIT"});
}

const TableDef* tableDef(QStringView name) {
    for (const TableDef& t : schemaTables())
        if (Tokens::sameWord(QLatin1StringView(t.name), name))
            return &t;
    return nullptr;
}

bool hasColumn(const TableDef& table, QStringView column) {
    for (const ColumnDef& c : table.columns)
        if (Tokens::sameWord(QLatin1StringView(c.name), column))
            return true;
    return false;
}

// The names in the test (open, close) that "FROM T" gave their meaning: columns of T that no
// table of the test's own FROM has. Without that FROM they would be looked for among the list's
// tables, so they are qualified with T. Nothing when the test is not one SELECT over a plain list
// of the register's tables.
std::optional<std::vector<qsizetype>> namesOfTable(const Tokens& t, qsizetype open, qsizetype close,
                                                   QStringView table) {
    const TableDef* outer = tableDef(table);
    if (!outer || !t.isWord(open + 1, "SELECT"))
        return std::nullopt;
    qsizetype from = -1;
    for (qsizetype k = open + 2; k < close && from < 0; ++k)
        if (t.isWord(k, "FROM"))
            from = k;
    if (from < 0)
        return std::nullopt;
    std::vector<const TableDef*> own;
    qsizetype k = from + 1;
    for (;; k += 2) {
        const TableDef* def = t.is(k, Kind::Word) ? tableDef(t.text(k)) : nullptr;
        if (!def)
            return std::nullopt;
        own.push_back(def);
        if (!t.is(k + 1, Kind::Comma))
            break;
    }
    if (k + 1 != close && !t.isWord(k + 1, "WHERE"))
        return std::nullopt; // an alias, a join
    std::vector<qsizetype> names;
    for (qsizetype j = open + 2; j < close; ++j) {
        if (t.isWord(j, "SELECT"))
            return std::nullopt; // a sub-query of its own
        if (!t.is(j, Kind::Word) || t.isDot(j - 1) || t.isDot(j + 1) || t.is(j + 1, Kind::Open) ||
            t.isWord(j - 1, "AS") || !hasColumn(*outer, t.text(j)))
            continue;
        bool local = false;
        for (const TableDef* def : own)
            local = local || hasColumn(*def, t.text(j));
        if (!local)
            names.push_back(j);
    }
    return names;
}

struct Match {
    qsizetype first;                // T of "T.ID IN"
    qsizetype exists;               // NOT or EXISTS
    qsizetype inner;                // the closing parenthesis of EXISTS (...)
    qsizetype last;                 // the closing parenthesis of IN (...)
    std::vector<qsizetype> qualify; // names of T in the test
};

// "T.ID IN (SELECT DISTINCT T.ID FROM T WHERE [NOT] EXISTS (...) [;])" at k.
std::optional<Match> matchAt(const Tokens& t, qsizetype k) {
    if (!t.isIdOf(k, {}) || !t.isWord(k + 3, "IN") || !t.is(k + 4, Kind::Open))
        return std::nullopt;
    const QStringView table = t.text(k);
    const qsizetype last = t.partner(k + 4);
    if (last < 0 || !t.isWord(k + 5, "SELECT") || !t.isWord(k + 6, "DISTINCT") ||
        !t.isIdOf(k + 7, table) || !t.isWord(k + 10, "FROM") || !t.is(k + 11, Kind::Word) ||
        !Tokens::sameWord(t.text(k + 11), table) || !t.isWord(k + 12, "WHERE"))
        return std::nullopt;
    const qsizetype exists = k + 13;
    const qsizetype open = t.isWord(exists, "NOT") ? exists + 2 : exists + 1;
    if (!t.isWord(open - 1, "EXISTS") || !t.is(open, Kind::Open))
        return std::nullopt;
    const qsizetype inner = t.partner(open);
    if (inner < 0)
        return std::nullopt;
    const qsizetype after = t.is(inner + 1, Kind::Semicolon) ? inner + 2 : inner + 1;
    if (after != last || !isWhereTerm(t, k) || !endsTerm(t, last + 1))
        return std::nullopt;
    std::optional<std::vector<qsizetype>> names = namesOfTable(t, open, inner, table);
    if (!names)
        return std::nullopt;
    return Match{k, exists, inner, last, std::move(*names)};
}

} // namespace

QString rewriteSubqueryConditions(const QString& jetSql) {
    if (!jetSql.contains(QStringLiteral("EXISTS"), Qt::CaseInsensitive))
        return jetSql;
    QString sql = jetSql;
    // One at a time: each rewrite moves the tokens after it.
    for (bool again = true; again;) {
        again = false;
        const Tokens t(sql);
        for (qsizetype k = 0; k < t.size(); ++k) {
            const std::optional<Match> m = matchAt(t, k);
            if (!m)
                continue;
            const QString table = t.text(m->first).toString();
            QString test;
            qsizetype from = t.at(m->exists).pos;
            for (qsizetype name : m->qualify) {
                test += sql.mid(from, t.at(name).pos - from) + table + u'.';
                from = t.at(name).pos;
            }
            test += sql.mid(from, t.end(m->inner) - from);
            sql = sql.left(t.at(m->first).pos) + u'(' + table +
                  QStringLiteral(".ID IS NOT NULL AND ") + test + u')' + sql.mid(t.end(m->last));
            again = true;
            break;
        }
    }
    return sql;
}

} // namespace palvik::db
