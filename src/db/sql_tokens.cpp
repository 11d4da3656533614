#include "sql_tokens.h"

#include "database.h"

namespace palvik::db::sqltok {
namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c) {
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// SQLite's identifier characters: every character beyond ASCII counts, as do '_' and '$'.
bool isIdentStart(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x80 || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
}

// SQLite's white space only: a vertical tab or a no-break space is not a separator to it.
bool isSqlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// Text that one of the engines would read otherwise than the other, or otherwise than the
// translator does, is refused: the program writes none of it.
[[noreturn]] void refuse(const QString& sql, qsizetype pos, qsizetype len, const char* what) {
    throw DbError(QStringLiteral("SQL text with %1 (\"%2\" at character %3) is refused; the "
                                 "program writes none: %4")
                      .arg(QLatin1String(what), sql.mid(pos, len))
                      .arg(pos + 1)
                      .arg(sql));
}

// SQLite numbers parameters up to this; "?NNN" beyond it, or ?0, is no parameter.
constexpr int kMaxParameter = 32766;

// Index after a run quoted with s[i], a doubled quote standing for itself; -1 when unclosed.
qsizetype quotedEnd(const QString& s, qsizetype i) {
    const QChar q = s[i];
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] != q)
            continue;
        if (j + 1 < s.size() && s[j + 1] == q) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return -1;
}

qsizetype numberEnd(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    const auto at = [&](qsizetype k) { return k < n ? s[k] : QChar(); };
    qsizetype j = i;
    if (s[i] == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X') && isHexDigit(at(i + 2))) {
        j = i + 2;
        while (j < n && isHexDigit(s[j]))
            ++j;
    } else {
        while (j < n && isAsciiDigit(s[j]))
            ++j;
        if (at(j) == u'.') {
            ++j;
            while (j < n && isAsciiDigit(s[j]))
                ++j;
        }
        if ((at(j) == u'e' || at(j) == u'E') &&
            (isAsciiDigit(at(j + 1)) ||
             ((at(j + 1) == u'+' || at(j + 1) == u'-') && isAsciiDigit(at(j + 2))))) {
            j += 2;
            while (j < n && isAsciiDigit(s[j]))
                ++j;
        }
    }
    // SQLite reads "12abc" as one (bad) token; so do we.
    while (j < n && isIdentChar(s[j]))
        ++j;
    return j;
}

} // namespace

bool isIdentChar(QChar c) {
    return isIdentStart(c) || isAsciiDigit(c) || c == u'$';
}

// Splits the text into tokens the way SQLite's tokenizer does, except that "..." is a Jet
// literal. Comments are refused here.
std::vector<Token> lex(const QString& s) {
    std::vector<Token> tokens;
    const qsizetype n = s.size();
    const auto at = [&](qsizetype k) { return k < n ? s[k] : QChar(); };
    // Both engines end the statement at a NUL, also inside a literal, whatever follows it.
    if (const qsizetype nul = s.indexOf(QChar()); nul >= 0)
        refuse(s, nul, 1, "a NUL character");
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        Kind kind = Kind::Other;
        if (isSqlSpace(c)) {
            while (j < n && isSqlSpace(s[j]))
                ++j;
            kind = Kind::Space;
        } else if ((c == u'-' && at(i + 1) == u'-') || (c == u'/' && at(i + 1) == u'*')) {
            refuse(s, i, 2, "a comment");
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // Unclosed, the rest would be read as anything: by the server a backtick is an
            // operator, and a "--" after it a comment.
            const qsizetype end = c == u'[' ? s.indexOf(u']', i) + 1 : quotedEnd(s, i);
            if (end <= 0)
                refuse(s, i, 1, "an unclosed quote");
            j = end;
            kind = c == u'\'' ? Kind::Text : c == u'"' ? Kind::JetText : Kind::Name;
        } else if ((c == u'x' || c == u'X') && at(i + 1) == u'\'') {
            const qsizetype end = quotedEnd(s, i + 1);
            if (end < 0)
                refuse(s, i, 2, "an unclosed quote");
            j = end;
            kind = Kind::Blob;
        } else if (isAsciiDigit(c) || (c == u'.' && isAsciiDigit(at(i + 1)))) {
            j = numberEnd(s, i);
            kind = Kind::Number;
        } else if (isIdentStart(c)) {
            while (j < n && isIdentChar(s[j]))
                ++j;
            kind = Kind::Word;
        } else if (c == u'?' || c == u'$' || c == u'@' || c == u':' || c == u'#') {
            while (j < n && isIdentChar(s[j]))
                ++j;
            kind = Kind::Variable;
            if (c == u'?' && j > i + 1) {
                // ?NNN as SQLite numbers it; "?abc" is no parameter to either engine.
                bool number = true;
                for (qsizetype k = i + 1; k < j; ++k)
                    number = number && isAsciiDigit(s[k]);
                const int value = number ? QStringView(s).mid(i + 1, j - i - 1).toInt() : 0;
                if (value < 1 || value > kMaxParameter)
                    refuse(s, i, j - i, "a parameter that is neither ? nor ?1 to ?32766");
            }
        } else {
            const QChar next = at(i + 1);
            switch (c.unicode()) {
            case u'(':
                kind = Kind::Open;
                break;
            case u')':
                kind = Kind::Close;
                break;
            case u',':
                kind = Kind::Comma;
                break;
            case u';':
                kind = Kind::Semicolon;
                break;
            case u'&':
                kind = Kind::Concat;
                break;
            case u'=':
                j += next == u'=' ? 1 : 0;
                kind = Kind::Comparison;
                break;
            case u'<':
            case u'>':
                if (next == u'=' || (c == u'<' && next == u'>')) {
                    ++j;
                    kind = Kind::Comparison;
                } else if (next == c) {
                    ++j; // a shift: not Jet
                } else {
                    kind = Kind::Comparison;
                }
                break;
            case u'!':
                if (next == u'=') {
                    ++j;
                    kind = Kind::Comparison;
                }
                break;
            case u'|':
                j += next == u'|' ? 1 : 0;
                break;
            case u'+':
            case u'-':
            case u'*':
            case u'/':
            case u'%':
            case u'\\':
            case u'^':
            case u'.':
                kind = Kind::Operator;
                break;
            default:
                break;
            }
        }
        // The server reads "$" as the start of a dollar-quoted literal ($$…$$, $tag$…$tag$) or a
        // parameter; outside a literal or a quoted name it has no meaning the program needs.
        if (kind != Kind::Text && kind != Kind::JetText && kind != Kind::Name &&
            kind != Kind::Blob) {
            const qsizetype dollar = s.indexOf(u'$', i);
            if (dollar >= 0 && dollar < j)
                refuse(s, dollar, 1, "a dollar sign");
        }
        tokens.push_back({kind, i, j - i});
        i = j;
    }
    return tokens;
}

} // namespace palvik::db::sqltok
