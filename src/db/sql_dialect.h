#pragma once

#include <QString>

namespace palvik::db {

// Rewrites a statement of the program's Jet dialect into SQLite's: `&` joins text, `/` divides in floating point, double-quoted
// literals, `DELETE * FROM`, a `;` closing a sub-query, text columns of CREATE TABLE declared with
// the ET collation. Text inside literals is never changed.
QString translateJet(const QString& sql);

// Single-quoted SQL literal: inner quotes doubled. Every text value that goes into SQL passes here.
QString quoted(const QString& text);

} // namespace palvik::db
