#pragma once

#include "master_data.h"

#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// One row of the acquisition grid, as typed.
struct Acquisition {
    QString when;
    QString count;
};

// A software title as its editor shows it.
struct TitleRecord {
    qint64 number = 0; // see isExisting()
    QString name;
    QString comment; // whole, however long
    bool active = true;
    // The licence total shown: the stored one until the grid changes.
    qint64 licences = 0;
    // The grid from row 1 on; row r is saved with Jrk r.
    std::vector<Acquisition> acquisitions;
    // The acquisitions are rewritten on save, and the total is their sum.
    bool acquisitionsChanged = false;
};

// Installations on assets that are not written off.
struct TitleUsage {
    qint64 nonOem = 0;
    qint64 oem = 0;
    qint64 all = 0;
};

struct LoadedTitle {
    TitleRecord record;
    TitleUsage usage; // zero for a new title or a copy
};

// The one statement that reads the title and its usage.
QString titleOpeningSql(qint64 id);

// An existing title with its usage; a copy with its name, comment and licence total and an empty
// grid; a new title empty. nullopt when the title is gone.
std::optional<LoadedTitle> loadTitle(db::Connection& conn, qint64 number);

// A count cell's whole number; nullopt for an empty cell or other text.
std::optional<qint64> acquisitionCount(const QString& cell);

// The sum of the counts; any negative count (-1, unlimited) makes the total -1.
qint64 licenceTotal(const std::vector<Acquisition>& rows);

// "N üle" with spare licences, "N puudu" with missing ones, "" when even or unlimited.
QString licenceBalance(qint64 total, qint64 nonOemInstalled);

// Checks and writes the title in one transaction: "Sisesta nimi!", a record gone, "Selline nimi
// on juba kasutusel!"; then the title, its acquisitions when changed, and the texts of every
// software set holding it. A DbError leaves every table as it was.
SaveResult saveTitle(db::Connection& conn, const TitleRecord& record);
// The same checks and writes inside the caller's transaction; a refusal writes nothing.
SaveResult writeTitle(db::Connection& conn, const TitleRecord& record);

} // namespace palvik::editors
