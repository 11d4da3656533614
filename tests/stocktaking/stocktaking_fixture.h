#pragma once

#include <QString>

namespace palvik::db {
class Database;
}

namespace palvik::test {

// Assets of a stocktaking register:
//   ID class    maker  model      inventory  serial
//   1  Arvuti   HP     EliteBook  INV-1      SN-1
//   2  Monitor  Dell   P2419      INV-2      SN-2
//   3  Arvuti   Apple  iMac       INV-3      SN-3
//   4  Arvuti   Dell   Latitude   (blank)    (blank)
//   5  Printer  HP     LaserJet   X5         X5
//   6  Monitor  LG     24"        K'7        SN-6
//   7  Arvuti   Lenovo T450       INV-7      SN-7     (written off; in no stocktaking)
//   8  Arvuti   abc    Mini       INV-1      SN-8     (in no stocktaking)
// Stocktakings: 1 "Aasta 2012" (closed; 1, 2, 3; 1 present), 2 "Tartu kontroll" (open, started
// 14.01.2013; 1, 3, 4, 5, 6; 3 and 5 present), 3 "Lao inventuur" and 4 "Arhiiv" (open, empty,
// both started 28.01.2013). Every asset's stocktaking count and latest start agree with these.
void fillStocktakingRegister(db::Database& db);
void fillStocktakingRegister(const QString& path);

} // namespace palvik::test
