#pragma once

#include <QString>
#include <QStringList>

namespace palvik::db {
class Database;
}

namespace palvik::test {

// Assets for labels, IDs 1 to 7 (asset 5 written off, so the default list holds the others):
//   1 "INV-1/2" serial "SN-1"  HP EliteBook, Arvuti, a long location path, Jüri Õunapuu
//   2 no inventory number, serial "SN/2"
//   3 "inv-7a", no serial
//   4 "Kõrv-3" serial "SN-4"
//   5 "INV-5" written off
//   6 "ŠŠ-6" (outside Latin-1: no Code 128)
//   7 "ABCDEFGHIJKLMNOPQRSTUV" (a Code 128 too wide for small labels)
void fillLabelFixture(db::Database& db);

// The codes zbarimg reads from an image file, one per symbol found.
QStringList zbarCodes(const QString& imagePath);

} // namespace palvik::test
