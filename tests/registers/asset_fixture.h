#pragma once

#include "list_query.h"

#include <QStringList>

#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::test {

// A small register with assets of every kind the asset list and its conditions show: classes,
// departments, users, locations, titles and software sets, parameters, maintenance, movements,
// files, stocktakings. Assets 1 to 3 are listed; asset 4 refers to a class that does not exist.
// Asset 1 has a 40,000-character comment, stocktaking 1 a note of stocktakingNoteLength().
void fillAssetFixture(db::Database& db);
// The length of stocktaking 1's note: longer than every list cut up to 250 in a file (300),
// the column's whole length (250) on a server, which holds no more.
int stocktakingNoteLength(db::Database& db);

// Four change-log rows, IDs 1 to 4, of three users, two computers and four record kinds; their
// texts hold quotes, ';', '&', '<', a line break and õäöüšž. The days: 2013-01-05, 2013-01-10,
// 2013-02-01, 2014-03-01; the times 09:05:03, 23:59:59, 00:00:00 and 12:00:00.
void fillLogFixture(db::Database& db);

// The list query as the list page assembles it (the given columns shown, `condition` as the
// condition form hands it over), ordered by ID.
registers::ListQuery listQuery(int tag, const std::vector<bool>& shown, int dateFormat,
                               int kommPikk, const QString& condition);
// The IDs of that list with every column shown.
std::vector<int> listedIds(db::Database& db, int tag, const QString& condition);
// That list's rows, each its ID and the text of every cell: as its grid's model shows them (IDs
// read by the ID query, values by the chunk queries), and as the whole list query reads them.
std::vector<QStringList> shownRows(db::Database& db, int tag, const QString& condition);
std::vector<QStringList> queriedRows(db::Database& db, int tag, const QString& condition);

} // namespace palvik::test
