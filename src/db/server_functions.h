#pragma once

#include <QString>

namespace palvik::db {

// The statements, in the server's own dialect, that give a register on PostgreSQL what the
// translated Jet text calls: the collation ET (ICU "et", case ignored), jet_text, jet_concat,
// jet_mid, jet_format, jet_true and the LIKE operators ~~~ and !~~~. Plain SQL functions that an
// ordinary role may create in the register's schema; the server inlines them into the queries.
QString serverFunctionsSql();

} // namespace palvik::db
