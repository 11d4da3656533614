#pragma once

#include <QString>

namespace palvik::db {

// Rewrites a statement of the program's Jet dialect into SQLite's: `&` joins text as Jet does
// (JetConcat), `/` divides in floating point, double-quoted literals, `DELETE * FROM`, a `;`
// closing a sub-query, text columns of CREATE TABLE declared with the ET collation. The text is
// read with SQLite's own token rules, so nothing inside a literal or a quoted name is changed
// and no rewrite joins two tokens into a comment, a blob or one literal. Text that SQLite would
// read as a comment ("--", "/*") is refused with a DbError: the program writes none.
QString translateJet(const QString& sql);

// Single-quoted SQL literal: inner quotes doubled. Every text value that goes into SQL passes here.
QString quoted(const QString& text);

// A whole number as SQL text; a negative one in parentheses, so that "a-" followed by it never
// reads as "--", a comment to SQLite.
QString sqlNumber(qint64 n);

} // namespace palvik::db
