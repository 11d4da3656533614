#pragma once

#include "stocktaking_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::stocktaking {

// The editor's page as a save reads it.
struct StocktakingEdit {
    qint64 recordNr = 0; // above 0 existing, 0 new, below 0 a copy of that stocktaking
    bool startTicked = false;
    qint64 start = 0;       // stored date of the start picker (0 when unticked)
    qint64 loadedStart = 0; // the start date as opened (today's when none was stored)
    qint64 end = 0;         // 0 when unticked
    QString name;
    QString executor;
    QString comment;
    std::vector<PresenceChange> presence; // rows whose presence differs from the one read
    QList<qint64> removed;                // assets taken out since opening
    bool startChanged() const { return start != loadedStart; }
};

// The first warning that stops a save, with the objectName of the control it concerns; empty
// when the save may go on.
struct SaveStop {
    QString message;
    QString focus;
    bool stops() const { return !message.isEmpty(); }
};
SaveStop validateStocktaking(const StocktakingEdit& edit);

// The header statement of one save, without the closing ";" (marks and removals are bound
// statements). `id` is the stocktaking's ID (the new one for a new stocktaking or a copy).
struct SavePlan {
    QString header; // INSERT or UPDATE of PV_Inventuur
};
SavePlan savePlan(const StocktakingEdit& edit, qint64 id);

// Work over many assets: `started` gets their number before the first, `progress` the index of
// each before its summary is recomputed.
struct SaveProgress {
    std::function<void(int)> started;
    std::function<void(int)> progress;
};

struct SaveOutcome {
    bool saved = false;
    SaveStop stop;
    qint64 id = 0;
    QList<int> refreshTags;
};

// Validates and writes the plan, with its change-log rows, in one transaction. Under the write lock
// an existing stocktaking must still be there ("Kirje on juba kustutatud!", nothing written).
// Removed assets and, after a change of the start date, every asset the stocktaking holds at that
// moment get their stocktaking summary recomputed. A database error (also a busy register that the
// user stopped waiting for) throws db::DbError after everything is rolled back.
SaveOutcome saveStocktaking(db::Connection& conn, const StocktakingEdit& edit,
                            const SaveProgress& progress = {});

} // namespace palvik::stocktaking
