#include "sql_dialect.h"

#include "database.h"
#include "sql_rewrite.h"
#include "sql_tokens.h"

#include <algorithm>
#include <vector>

namespace palvik::db {
namespace {

using namespace sqltok;

// The text join registered by sqlite_functions.cpp.
constexpr QLatin1StringView kConcat("JetConcat");
// SQLite takes at most 127 arguments per call; longer chains are nested.
constexpr qsizetype kMaxConcatArgs = 100;

// Words that end an operand of `&`: Jet's `&` binds more tightly than these.
bool isStopWord(QStringView w) {
    static const char* const words[] = {
        "ALL",    "AND",    "AS",     "ASC",    "BETWEEN",  "BY",          "CASE",   "COLLATE",
        "CREATE", "CROSS",  "DELETE", "DESC",   "DISTINCT", "DISTINCTROW", "ELSE",   "END",
        "EQV",    "ESCAPE", "EXCEPT", "EXISTS", "FROM",     "FULL",        "GLOB",   "GROUP",
        "HAVING", "IMP",    "IN",     "INNER",  "INSERT",   "INTERSECT",   "INTO",   "IS",
        "JOIN",   "LEFT",   "LIKE",   "LIMIT",  "MATCH",    "NATURAL",     "NOT",    "OFFSET",
        "ON",     "OR",     "ORDER",  "OUTER",  "REGEXP",   "RIGHT",       "SELECT", "SET",
        "TABLE",  "THEN",   "TOP",    "UNION",  "UPDATE",   "USING",       "VALUES", "WHEN",
        "WHERE",  "XOR",
    };
    for (const char* word : words)
        if (w.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// How an item takes part in a chain of `&`: a value, an arithmetic operator between values,
// the `&` itself, or something that ends the chain.
enum class Role { Space, Value, Connector, Concat, Stop };

struct Item {
    qsizetype begin; // first token
    qsizetype end;   // after the last token
    Role role;
};

class Writer {
public:
    Writer(const QString& sql, std::vector<Token> tokens, Engine engine)
        : m_sql(sql), m_tokens(std::move(tokens)), m_server(engine == Engine::Postgres) {
        std::vector<qsizetype> open;
        m_match.assign(m_tokens.size(), -1);
        for (qsizetype k = 0; k < qsizetype(m_tokens.size()); ++k) {
            if (m_tokens[k].kind == Kind::Open) {
                open.push_back(k);
            } else if (m_tokens[k].kind == Kind::Close && !open.empty()) {
                m_match[open.back()] = k;
                m_match[k] = open.back();
                open.pop_back();
            }
        }
    }

    QString run() {
        m_out.reserve(m_sql.size() + 64);
        const qsizetype n = m_tokens.size();
        qsizetype first = 0;
        while (first < n && m_tokens[first].kind == Kind::Space)
            ++first;
        qsizetype second = first + 1;
        while (second < n && m_tokens[second].kind == Kind::Space)
            ++second;
        qsizetype begin = 0;
        if (m_server && isWord(first, "BEGIN") &&
            (isWord(second, "IMMEDIATE") || isWord(second, "EXCLUSIVE") ||
             isWord(second, "DEFERRED"))) {
            // SQLite's lock modes; on the server a transaction starts plainly.
            put(u"BEGIN");
            begin = second + 1;
        } else if (isWord(first, "CREATE") && isWord(second, "TABLE")) {
            qsizetype open = second;
            while (open < n && m_tokens[open].kind != Kind::Open)
                ++open;
            if (open < n) {
                for (qsizetype k = 0; k < open; ++k)
                    writeToken(k);
                writeGroup(open, true);
                begin = groupEnd(open);
            }
        } else if (isWord(first, "ALTER") && isWord(second, "TABLE")) {
            // A column added by a structure upgrade is declared as CREATE TABLE declares it.
            qsizetype add = second + 1;
            while (add < n && !isWord(add, "ADD"))
                ++add;
            if (add < n) {
                qsizetype column = skipSpace(add + 1, n);
                if (isWord(column, "COLUMN"))
                    column = skipSpace(column + 1, n);
                for (qsizetype k = 0; k < column; ++k)
                    writeToken(k);
                writeColumnList(column, n);
                begin = n;
            }
        }
        writeLevel(begin, n);
        return m_out;
    }

    // The highest `?` number of the statement (server only).
    int parameters() const { return m_maxParameter; }

private:
    QStringView text(qsizetype k) const {
        return QStringView(m_sql).mid(m_tokens[k].pos, m_tokens[k].len);
    }

    bool isWord(qsizetype k, const char* word) const {
        return k >= 0 && k < qsizetype(m_tokens.size()) && m_tokens[k].kind == Kind::Word &&
               text(k).compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
    }

    bool isOperator(qsizetype k, char16_t op) const {
        return m_tokens[k].kind == Kind::Operator && m_sql[m_tokens[k].pos] == QChar(op);
    }

    qsizetype skipSpace(qsizetype k, qsizetype end) const {
        while (k < end && m_tokens[k].kind == Kind::Space)
            ++k;
        return k;
    }

    // Appends one piece, with a blank where the two sides would otherwise read as one token:
    // "--" or "/*" (a comment), x'..' (a blob), '..''..' (one literal), two words.
    void put(QStringView piece) {
        if (piece.isEmpty())
            return;
        if (!m_out.isEmpty() && wouldJoin(m_out.back(), piece.front()))
            m_out += u' ';
        m_out += piece;
    }

    bool wouldJoin(QChar a, QChar b) const {
        if (isIdentChar(a) && (isIdentChar(b) || b == u'\''))
            return true;
        if (a == u'\'' && b == u'\'')
            return true;
        static const char16_t* const pairs[] = {u"--", u"/*", u"<=", u"<>", u"<<",
                                                u">=", u">>", u"==", u"!=", u"||"};
        for (const char16_t* p : pairs)
            if (a == QChar(p[0]) && b == QChar(p[1]))
                return true;
        // The server reads any run of operator characters as one operator.
        static const QString opChars = QStringLiteral("+-*/<>=~!@#%^&|`?");
        return m_server && opChars.contains(a) && opChars.contains(b) && b != u'-' && b != u'+';
    }

    // The body of a '...' or "..." literal as the value it stands for.
    QString literalValue(qsizetype k) const {
        const Token& t = m_tokens[k];
        QString body = text(k).mid(1, t.len - 2).toString();
        const QString q = t.kind == Kind::JetText ? QStringLiteral("\"") : QStringLiteral("'");
        body.replace(q + q, q);
        return body;
    }

    void writeToken(qsizetype k) {
        const Token& t = m_tokens[k];
        if (t.kind == Kind::JetText) {
            put(quoted(literalValue(k)));
        } else if (t.kind == Kind::Operator && m_sql[t.pos] == u'/') {
            // Jet divides in floating point; SQLite would truncate 12345/100 to 123.
            put(m_server ? u"/" : u"*1.0/");
        } else if (m_server && t.kind == Kind::Name) {
            // [Name] and `Name`: the server folds plain names to lower case, so a quoted one
            // must be folded too to mean the same column.
            QString name = text(k).mid(1, t.len - 2).toString();
            if (m_sql[t.pos] == u'`')
                name.replace(QStringLiteral("``"), QStringLiteral("`"));
            name = name.toLower();
            name.replace(u'"', QStringLiteral("\"\""));
            put(u'"' + name + u'"');
        } else if (m_server && t.kind == Kind::Variable && m_sql[t.pos] == u'?') {
            // A bare "?" is one more than the highest number so far, as SQLite counts.
            const QStringView number = text(k).mid(1);
            const int n = number.isEmpty() ? m_maxParameter + 1 : number.toInt();
            m_maxParameter = std::max(m_maxParameter, n);
            put(u'$' + QString::number(n));
        } else if (m_server && t.kind == Kind::Comparison && text(k) == u"==") {
            put(u"=");
        } else {
            put(text(k));
        }
    }

    // Index after the group that opens at k; a group left open runs to the end.
    qsizetype groupEnd(qsizetype open) const {
        return m_match[open] < 0 ? qsizetype(m_tokens.size()) : m_match[open] + 1;
    }

    void writeGroup(qsizetype open, bool columnList = false) {
        const qsizetype end = groupEnd(open);
        const bool closed = m_match[open] >= 0;
        put(u"(");
        if (columnList)
            writeColumnList(open + 1, closed ? end - 1 : end);
        else
            writeLevel(open + 1, closed ? end - 1 : end);
        if (closed)
            put(u")");
    }

    std::vector<Item> items(qsizetype begin, qsizetype end) const {
        std::vector<Item> out;
        qsizetype k = begin;
        while (k < end) {
            const Token& t = m_tokens[k];
            Item item{k, k + 1, Role::Stop};
            switch (t.kind) {
            case Kind::Space:
                item.role = Role::Space;
                break;
            case Kind::Word:
                if (isStopWord(text(k))) {
                    item.role = Role::Stop;
                } else if (isWord(k, "Mod")) {
                    item.role = Role::Connector;
                } else {
                    item.role = Role::Value;
                    // A function call: the name and its argument list are one value.
                    const qsizetype next = skipSpace(k + 1, end);
                    if (next < end && m_tokens[next].kind == Kind::Open)
                        item.end = std::min(groupEnd(next), end);
                }
                break;
            case Kind::Number:
            case Kind::Text:
            case Kind::JetText:
            case Kind::Name:
            case Kind::Blob:
            case Kind::Variable:
                item.role = Role::Value;
                break;
            case Kind::Open:
                item.role = Role::Value;
                item.end = std::min(groupEnd(k), end);
                break;
            case Kind::Operator:
                item.role = Role::Connector;
                break;
            case Kind::Concat:
                item.role = Role::Concat;
                break;
            default:
                break;
            }
            out.push_back(item);
            k = item.end;
        }
        return out;
    }

    bool isCall(const Item& item) const {
        return item.end > item.begin + 1 && m_tokens[item.begin].kind == Kind::Word;
    }

    void writeItem(const Item& item) {
        qsizetype k = item.begin;
        if (m_server && isCall(item)) {
            // The Jet functions carry their own names on the server, where Format is taken.
            static const struct {
                const char* jet;
                const char16_t* server;
            } renames[] = {{"Mid", u"jet_mid"},
                           {"Format", u"jet_format"},
                           {"JetConcat", u"jet_concat"},
                           {"IFNULL", u"COALESCE"}};
            if (isWord(k, "IIf")) {
                writeIIf(item);
                return;
            }
            for (const auto& r : renames) {
                if (isWord(k, r.jet)) {
                    put(r.server);
                    ++k;
                    break;
                }
            }
        }
        while (k < item.end) {
            if (m_tokens[k].kind == Kind::Open) {
                writeGroup(k);
                k = groupEnd(k);
            } else {
                writeToken(k++);
            }
        }
    }

    // IIf(c, a, b) on the server: Null and zero are false, as SQLite's IIf has it, and only the
    // chosen branch is evaluated.
    void writeIIf(const Item& item) {
        const qsizetype open = skipSpace(item.begin + 1, item.end);
        const qsizetype close = m_match[open];
        std::vector<qsizetype> commas;
        int depth = 0;
        for (qsizetype k = open + 1; k < close; ++k) {
            const Kind kind = m_tokens[k].kind;
            depth += kind == Kind::Open ? 1 : kind == Kind::Close ? -1 : 0;
            if (depth == 0 && kind == Kind::Comma)
                commas.push_back(k);
        }
        if (close < 0 || commas.size() != 2)
            throw DbError(QStringLiteral("IIf takes three arguments: %1").arg(m_sql));
        put(u"(CASE WHEN jet_true(");
        writeLevel(open + 1, commas[0]);
        put(u") THEN ");
        writeLevel(commas[0] + 1, commas[1]);
        put(u" ELSE ");
        writeLevel(commas[1] + 1, close);
        put(u" END)");
    }

    // After a `/` at items [b, e): the end of its divisor, a value with any signs before it
    // (7 / -2) and the names it is qualified by (a / t.b); 0 when no value follows.
    size_t divisorEnd(const std::vector<Item>& all, size_t b, size_t e) const {
        const auto skip = [&](size_t k) {
            while (k < e && all[k].role == Role::Space)
                ++k;
            return k;
        };
        size_t k = skip(b);
        while (k < e && all[k].role == Role::Connector &&
               (isOperator(all[k].begin, u'-') || isOperator(all[k].begin, u'+')))
            k = skip(k + 1);
        if (k >= e || all[k].role != Role::Value)
            return 0;
        ++k;
        while (k + 1 < e && all[k].role == Role::Connector && isOperator(all[k].begin, u'.') &&
               all[k + 1].role == Role::Value)
            k += 2;
        return k;
    }

    // Items [b, e) of a run of values and operators.
    void writeItems(const std::vector<Item>& all, size_t b, size_t e) {
        bool solid = false;
        for (size_t k = b; k < e; ++k) {
            const Item& item = all[k];
            if (m_server && item.role == Role::Connector) {
                if (!solid && isOperator(item.begin, u'+'))
                    continue; // a unary plus, which the server takes for no operator of truth
                const size_t last = isOperator(item.begin, u'/') ? divisorEnd(all, k + 1, e) : 0;
                if (last > 0) {
                    // Floating point, and Null for a zero divisor as SQLite gives.
                    put(u"/ NULLIF(CAST((");
                    for (size_t d = k + 1; d < last; ++d)
                        if (all[d].role != Role::Space)
                            writeItem(all[d]);
                    put(u") AS double precision), 0)");
                    k = last - 1;
                    solid = true;
                    continue;
                }
            }
            if (item.role != Role::Space)
                solid = true;
            writeItem(item);
        }
    }

    // Tokens [begin, end) of one parenthesis level.
    void writeLevel(qsizetype begin, qsizetype end) {
        const std::vector<Item> all = items(begin, end);
        const size_t n = all.size();
        OrderBy order;
        size_t i = 0;
        while (i < n) {
            const Item& item = all[i];
            if (item.role == Role::Stop || item.role == Role::Space) {
                if (m_server)
                    trackOrderBy(order, item);
                i = writeStop(all, i, end);
                continue;
            }
            // A run of values and operators; `&` inside it joins the parts between.
            size_t j = i;
            Role lastSolid = Role::Space;
            bool joins = false;
            while (j < n && all[j].role != Role::Stop) {
                if (all[j].role == Role::Value && lastSolid == Role::Value)
                    break; // two values in a row: a new expression starts
                if (all[j].role != Role::Space)
                    lastSolid = all[j].role;
                joins = joins || all[j].role == Role::Concat;
                ++j;
            }
            while (j > i && all[j - 1].role == Role::Space)
                --j;
            if (joins)
                writeConcat(all, i, j);
            else
                writeItems(all, i, j);
            i = j;
        }
        if (order.active)
            closeOrderItem(order);
    }

    // SQLite sorts Nulls first ascending and last descending; the server the other way round.
    struct OrderBy {
        bool afterOrder = false; // the word ORDER was the last one
        bool active = false;     // inside an ORDER BY list
        bool descending = false;
    };

    void closeOrderItem(OrderBy& order) {
        put(order.descending ? u" NULLS LAST" : u" NULLS FIRST");
        order.descending = false;
    }

    void trackOrderBy(OrderBy& order, const Item& item) {
        const qsizetype k = item.begin;
        if (item.role == Role::Space)
            return;
        if (order.active) {
            if (m_tokens[k].kind == Kind::Comma || m_tokens[k].kind == Kind::Semicolon) {
                closeOrderItem(order);
                order.active = m_tokens[k].kind == Kind::Comma;
            } else if (isWord(k, "DESC")) {
                order.descending = true;
            } else if (isWord(k, "ASC")) {
                order.descending = false;
            } else if (isWord(k, "LIMIT") || isWord(k, "OFFSET") || isWord(k, "UNION")) {
                closeOrderItem(order);
                order.active = false;
            }
            return;
        }
        if (order.afterOrder && isWord(k, "BY"))
            order.active = true;
        order.afterOrder = isWord(k, "ORDER");
    }

    // The run of values after item i: [first, end) item indexes, spaces trimmed.
    std::pair<size_t, size_t> runAfter(const std::vector<Item>& all, size_t i) const {
        size_t b = i + 1;
        while (b < all.size() && all[b].role == Role::Space)
            ++b;
        size_t e = b;
        while (e < all.size() && all[e].role != Role::Stop)
            ++e;
        while (e > b && all[e - 1].role == Role::Space)
            --e;
        return {b, e};
    }

    // `a [NOT] LIKE b [ESCAPE '\']` on the server: the register's operator, which ignores case
    // through all of Unicode. Its pattern escapes with a backslash; SQLite's LIKE has no escape
    // unless one is named, so a pattern without ESCAPE gets its backslashes doubled.
    size_t writeLike(const std::vector<Item>& all, size_t like, bool negated) {
        const auto [b, e] = runAfter(all, like);
        size_t after = e;
        while (after < all.size() && all[after].role == Role::Space)
            ++after;
        bool escaped = false;
        if (after < all.size() && isWord(all[after].begin, "ESCAPE")) {
            size_t lit = after + 1;
            while (lit < all.size() && all[lit].role == Role::Space)
                ++lit;
            const Kind kind = lit < all.size() ? m_tokens[all[lit].begin].kind : Kind::Other;
            if ((kind != Kind::Text && kind != Kind::JetText) ||
                literalValue(all[lit].begin) != u"\\")
                throw DbError(
                    QStringLiteral("only ESCAPE '\\' is known on the server: %1").arg(m_sql));
            escaped = true;
            after = lit + 1;
        } else {
            after = e;
        }
        put(negated ? u" !~~~ " : u" ~~~ ");
        const bool literal = e == b + 1 && (m_tokens[all[b].begin].kind == Kind::Text ||
                                            m_tokens[all[b].begin].kind == Kind::JetText);
        if (escaped) {
            writeItems(all, b, e);
        } else if (literal) {
            put(quoted(literalValue(all[b].begin).replace(u'\\', QStringLiteral("\\\\"))));
        } else {
            put(u"replace((");
            writeRun(all, b, e);
            put(u"), '\\', '\\\\')");
        }
        return after;
    }

    // A run of items, joined where `&` stands between them.
    void writeRun(const std::vector<Item>& all, size_t b, size_t e) {
        bool joins = false;
        for (size_t k = b; k < e; ++k)
            joins = joins || all[k].role == Role::Concat;
        if (joins)
            writeConcat(all, b, e);
        else
            writeItems(all, b, e);
    }

    // Writes the stop or space item at i and returns the index of the next item to write.
    size_t writeStop(const std::vector<Item>& all, size_t i, qsizetype end) {
        const Item& item = all[i];
        const qsizetype k = item.begin;
        if (isWord(k, "DELETE")) {
            const qsizetype star = skipSpace(k + 1, end);
            const qsizetype from = skipSpace(star + 1, end);
            if (star < end && m_tokens[star].kind == Kind::Operator &&
                m_sql[m_tokens[star].pos] == u'*' && isWord(from, "FROM")) {
                put(u"DELETE ");
                size_t next = i;
                while (next < all.size() && all[next].begin != from)
                    ++next;
                return next;
            }
        }
        if (m_tokens[k].kind == Kind::Semicolon) {
            const qsizetype next = skipSpace(k + 1, qsizetype(m_tokens.size()));
            if (next < qsizetype(m_tokens.size()) && m_tokens[next].kind == Kind::Close)
                return i + 1; // a sub-query's closing ";" inside IN(...)
        }
        if (m_server && isWord(k, "LIKE"))
            return writeLike(all, i, false);
        if (m_server && isWord(k, "NOT")) {
            size_t next = i + 1;
            while (next < all.size() && all[next].role == Role::Space)
                ++next;
            if (next < all.size() && isWord(all[next].begin, "LIKE"))
                return writeLike(all, next, true);
        }
        writeItem(item);
        return i + 1;
    }

    // Operands [i, j) of a chain joined by `&`, written as one call of the Jet join.
    void writeConcat(const std::vector<Item>& all, size_t i, size_t j) {
        std::vector<std::pair<size_t, size_t>> operands;
        size_t start = i;
        for (size_t k = i; k <= j; ++k) {
            if (k == j || all[k].role == Role::Concat) {
                size_t b = start, e = k;
                while (b < e && all[b].role == Role::Space)
                    ++b;
                while (e > b && all[e - 1].role == Role::Space)
                    --e;
                operands.emplace_back(b, e);
                start = k + 1;
            }
        }
        if (writeTextJoin(all, operands))
            return;
        writeCall(all, operands, operands.size());
    }

    bool isLiteral(const std::vector<Item>& all, const std::pair<size_t, size_t>& op) const {
        if (op.second != op.first + 1)
            return false;
        const Item& item = all[op.first];
        const Kind kind = m_tokens[item.begin].kind;
        return item.end == item.begin + 1 && (kind == Kind::Text || kind == Kind::JetText);
    }

    // The list's date columns join Mid(...) parts with literals such as ".". Where every operand
    // is a text literal or a call that gives text or Null (Mid, Format), and one is a literal,
    // the join is never Null and IFNULL(part, '') || ... gives Jet's result; SQLite runs that
    // form without a function call per row, and PostgreSQL writes it alike with COALESCE.
    bool writeTextJoin(const std::vector<Item>& all,
                       const std::vector<std::pair<size_t, size_t>>& operands) {
        const auto textCall = [&](const std::pair<size_t, size_t>& op) {
            if (op.second != op.first + 1)
                return false;
            const Item& item = all[op.first];
            return item.end > item.begin + 1 &&
                   (isWord(item.begin, "Mid") || isWord(item.begin, "Format"));
        };
        bool anyLiteral = false;
        for (const auto& op : operands) {
            if (isLiteral(all, op))
                anyLiteral = true;
            else if (!textCall(op))
                return false;
        }
        if (!anyLiteral)
            return false;
        put(u"(");
        for (size_t o = 0; o < operands.size(); ++o) {
            if (o > 0)
                put(u" || ");
            if (isLiteral(all, operands[o])) {
                writeItem(all[operands[o].first]);
            } else {
                put(m_server ? u"COALESCE(" : u"IFNULL(");
                writeItem(all[operands[o].first]);
                put(u", '')");
            }
        }
        put(u")");
        return true;
    }

    void writeCall(const std::vector<Item>& all,
                   const std::vector<std::pair<size_t, size_t>>& operands, size_t count) {
        put(m_server ? QStringLiteral("jet_concat(") : QString(kConcat) + u'(');
        size_t first = 0;
        if (count > size_t(kMaxConcatArgs)) {
            // Jet's join is associative: the leading operands form one inner call.
            first = count - size_t(kMaxConcatArgs) + 1;
            writeCall(all, operands, first);
        }
        for (size_t o = first; o < count; ++o) {
            if (o > 0)
                put(u", ");
            // The server's join takes text: every other operand is first written as Jet shows
            // it (numbers with the decimal comma).
            const bool asText = m_server && !isLiteral(all, operands[o]);
            if (asText)
                put(u"jet_text(");
            writeItems(all, operands[o].first, operands[o].second);
            if (asText)
                put(u")");
        }
        put(u")");
    }

    // The column list of CREATE TABLE: a TEXT or MEMO column, its type being the second word of
    // its definition, gets the ET collation (after its length, if any). On the server the Jet
    // types become the server's own of the same meaning.
    void writeColumnList(qsizetype begin, qsizetype end) {
        int word = 0;
        for (qsizetype k = begin; k < end;) {
            const Kind kind = m_tokens[k].kind;
            if (kind == Kind::Open) {
                writeGroup(k);
                k = groupEnd(k);
                continue;
            }
            const bool isWordLike = kind == Kind::Word || kind == Kind::Name ||
                                    kind == Kind::Text || kind == Kind::JetText;
            if (kind == Kind::Comma)
                word = 0;
            if (!isWordLike || ++word != 2) {
                writeToken(k);
                ++k;
                continue;
            }
            if (m_server) {
                k = writeServerType(k, end);
                continue;
            }
            writeToken(k);
            const bool memo = isWord(k, "MEMO");
            ++k;
            if (!memo && !isWord(k - 1, "TEXT"))
                continue;
            const qsizetype next = skipSpace(k, end);
            if (next < end && m_tokens[next].kind == Kind::Open) {
                for (; k < next; ++k)
                    writeToken(k);
                writeGroup(next);
                k = groupEnd(next);
            }
            // MEMO alone would get numeric affinity and turn "007" into 7.
            put(memo ? u" TEXT COLLATE ET" : u" COLLATE ET");
        }
    }

    // A Jet column type at k as the server's; returns the index after it.
    qsizetype writeServerType(qsizetype k, qsizetype end) {
        if (isWord(k, "LONG") || isWord(k, "INTEGER") || isWord(k, "INT")) {
            put(u"integer");
            return k + 1;
        }
        if (isWord(k, "DOUBLE")) {
            put(u"double precision");
            return k + 1;
        }
        if (isWord(k, "MEMO")) {
            put(u"text COLLATE ET");
            return k + 1;
        }
        if (!isWord(k, "TEXT")) {
            writeToken(k);
            return k + 1;
        }
        const qsizetype next = skipSpace(k + 1, end);
        if (next < end && m_tokens[next].kind == Kind::Open) {
            put(u"varchar");
            writeGroup(next);
            put(u" COLLATE ET");
            return groupEnd(next);
        }
        put(u"text COLLATE ET");
        return k + 1;
    }

    const QString& m_sql;
    const std::vector<Token> m_tokens;
    const bool m_server;
    std::vector<qsizetype> m_match;
    QString m_out;
    int m_maxParameter = 0;
};

} // namespace

QString quoted(const QString& text) {
    QString r = text;
    r.replace(u'\'', QLatin1String("''"));
    return u'\'' + r + u'\'';
}

QString sqlNumber(qint64 n) {
    return n < 0 ? u'(' + QString::number(n) + u')' : QString::number(n);
}

QString translateJet(const QString& jetSql, Engine engine) {
    const QString sql = rewriteSubqueryConditions(jetSql);
    return Writer(sql, lex(sql), engine).run();
}

QString translateJet(const QString& jetSql, Engine engine, int* parameters, QStringList* aliases) {
    const QString sql = rewriteSubqueryConditions(jetSql);
    std::vector<Token> tokens = lex(sql);
    if (aliases) {
        for (size_t k = 0; k < tokens.size(); ++k) {
            const Token& t = tokens[k];
            if (t.kind != Kind::Word ||
                QStringView(sql).mid(t.pos, t.len).compare(u"AS", Qt::CaseInsensitive) != 0)
                continue;
            size_t next = k + 1;
            while (next < tokens.size() && tokens[next].kind == Kind::Space)
                ++next;
            if (next == tokens.size())
                break;
            const Token& a = tokens[next];
            if (a.kind == Kind::Word)
                *aliases << sql.mid(a.pos, a.len);
            else if (a.kind == Kind::Name)
                *aliases << sql.mid(a.pos + 1, a.len - 2);
        }
    }
    Writer writer(sql, std::move(tokens), engine);
    QString out = writer.run();
    if (parameters)
        *parameters = writer.parameters();
    return out;
}

} // namespace palvik::db
