#pragma once

#include <QString>

namespace palvik::db {

// Rewrites the asset conditions that test related rows into a form that gives the same rows and
// lets the engine stop early: "T.ID IN (SELECT DISTINCT T.ID FROM T WHERE [NOT] EXISTS (...))",
// standing as a term of a WHERE joined by AND or OR, becomes
// "(T.ID IS NOT NULL AND [NOT] EXISTS (...))". Both engines must otherwise evaluate the test for
// every row of T before the first row is known; the rewritten one is tested per row of the list
// as it is read, by the related table's index. The same because T.ID is unique (every main table
// has a unique index on it); names in the test that the dropped "FROM T" gave their meaning are
// qualified with T, and a test that is not one SELECT over a plain list of the register's tables
// is left alone. Text without such a condition is returned as it is; the text is read with the
// translator's tokens, so nothing inside a literal is touched.
QString rewriteSubqueryConditions(const QString& jetSql);

} // namespace palvik::db
