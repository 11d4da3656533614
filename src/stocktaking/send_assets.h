#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::stocktaking {

// An open stocktaking (no end date) as the send dialog lists it: "start, name, executor".
struct OpenStocktaking {
    qint64 id = 0;
    QString text;
};
// By start date, then name.
std::vector<OpenStocktaking> openStocktakings(db::Connection& conn, int dateFormatNr);
bool hasOpenStocktaking(db::Connection& conn);

// What is sent: one asset, or every asset of a list's ID query (run under the write lock).
struct AssetsToSend {
    qint64 assetId = 0;
    QString idQuery; // used when not empty
};

struct SendProgress {
    std::function<void(int)> started;  // the number of assets, before the first
    std::function<void(int)> progress; // the index of each asset before it is added
};

struct SendOutcome {
    int considered = 0;
    int added = 0;
    QString stop; // a warning: nothing was added
};

// Adds each asset not yet in the stocktaking as missing and recomputes its stocktaking summary,
// with a change-log row of each asset added and one of the stocktaking, all in one transaction.
// Under the write lock the stocktaking must still be there and open, and a single asset must still
// exist; otherwise nothing is added and `stop` says why. A database error throws db::DbError with
// nothing added.
SendOutcome sendToStocktaking(db::Connection& conn, qint64 stocktakingId, const AssetsToSend& what,
                              const SendProgress& progress = {});

// "Inventuuri lisatud N vara." and, when some were in it already, the line that says so.
QString sendSummary(const SendOutcome& outcome);

} // namespace palvik::stocktaking
