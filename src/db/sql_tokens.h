#pragma once

// The tokens of a statement as SQLite's tokenizer reads them, "..." being a Jet literal. Shared
// by the dialect translator and the rewrites that run before it; only src/db sees this.
#include <QString>

#include <vector>

namespace palvik::db::sqltok {

enum class Kind {
    Space,
    Word,
    Number,
    Text,    // 'text'
    JetText, // "text": a literal in Jet
    Name,    // [name] or `name`
    Blob,
    Variable,
    Open,
    Close,
    Comma,
    Semicolon,
    Concat,     // &
    Operator,   // + - * / % \ ^ .
    Comparison, // = == <> != < > <= >=
    Other,      // anything else, also an unclosed quote up to the end
};

struct Token {
    Kind kind;
    qsizetype pos;
    qsizetype len;
};

// SQLite's identifier characters: every character beyond ASCII counts, as do '_' and '$'.
bool isIdentChar(QChar c);

// Splits the text into tokens. Text that either engine would read otherwise is refused with a
// DbError: a comment, a "$" outside a literal or quoted name, a literal or name left open, a
// parameter other than "?" or "?NNN", a NUL.
std::vector<Token> lex(const QString& s);

} // namespace palvik::db::sqltok
