#pragma once

#include <QString>

namespace palvik::db {

// The engines a register can live on: a file of the embedded SQLite, or a PostgreSQL server.
enum class Engine { Sqlite, Postgres };

// Rewrites a statement of the program's Jet dialect into SQLite's: `&` joins text as Jet does
// (JetConcat), `/` divides in floating point, double-quoted literals, `DELETE * FROM`, a `;`
// closing a sub-query, text columns of CREATE TABLE declared with the ET collation. The text is
// read with SQLite's own token rules, so nothing inside a literal or a quoted name is changed
// and no rewrite joins two tokens into a comment, a blob or one literal. Text that either engine
// would read otherwise is refused with a DbError (the program writes none of it): a comment ("--",
// "/*"), a "$" outside a literal or quoted name (a dollar quote to the server), a literal or name
// left open, a parameter other than "?" or "?NNN", a NUL.
//
// For PostgreSQL the same text becomes the server's dialect with the same results: the Jet
// functions are called by their server names (jet_mid, jet_format, jet_concat, IIf as CASE over
// jet_true), LIKE is the register's case-insensitive operator without a default escape, `/`
// divides in floating point and gives Null for a zero divisor, ORDER BY puts Nulls where SQLite
// does, `?` becomes `$n`, the Jet column types become the server's, and quoted names are folded
// to lower case as the server folds plain ones.
//
// On both engines the asset conditions that test related rows are first put in a form that gives
// the same rows without reading all of them first (rewriteSubqueryConditions, sql_rewrite.h).
QString translateJet(const QString& sql, Engine engine = Engine::Sqlite);
// The same, also giving the number of `?` parameters of the statement and the names given with
// AS as they are spelt (the server gives them back in lower case).
QString translateJet(const QString& sql, Engine engine, int* parameters, QStringList* aliases);

// Single-quoted SQL literal: inner quotes doubled. Every text value that goes into SQL passes here.
QString quoted(const QString& text);

// A whole number as SQL text; a negative one in parentheses, so that "a-" followed by it never
// reads as "--", a comment to SQLite.
QString sqlNumber(qint64 n);

} // namespace palvik::db
