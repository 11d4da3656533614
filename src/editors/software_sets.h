#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// One installation of a title on an asset.
struct InstalledTitle {
    qint64 titleId = 0;
    bool oem = false;
};

// How the tokens of a software-set key are ordered. The asset editor sorts them as text (so the
// token of title 12 comes before that of title 2); the full rebuild by ascending title ID. Keys
// are compared as exact text, so the two orders make different sets of the same titles.
enum class KeyOrder { Editor, TitleId };

// "<" + ID + ">", with "O" after it for an OEM installation.
QString softwareToken(const InstalledTitle& title);

// The asset editor's token order: case-insensitive, and every character that is neither a digit
// nor a letter (so ">") before the digits, the digits before the letters.
bool editorTokenLess(const QString& a, const QString& b);

// The software-set key of the installations; the empty key for none. With KeyOrder::TitleId,
// installations of one title keep their given order.
QString softwareSetKey(const std::vector<InstalledTitle>& titles, KeyOrder order);

// The statements an assignment and the full rebuild run per asset or per set, with `?` for the
// values; shared with the benchmark that runs the same SQL straight through SQLite.
struct SoftwareSetSql {
    QString deleteOrphans; // the sets without assets
    QString findSet;       // key
    QString insertSet;     // ID, key
    QString assignAsset;   // number of titles, set ID, asset ID
    QString setTitles;     // set ID: distinct (title name, OEM flag) in name order
    QString writeSetText;  // text, set ID
    QString assetTitles;   // asset ID: (title ID, OEM flag) in title ID order
    QString deleteSet;     // set ID
};
const SoftwareSetSql& softwareSetSql();

// Deletes every set that no asset points to.
void deleteOrphanSets(db::Connection& conn);

// Assigns the asset to the set of `key` (created when there is none) with `titleCount` titles,
// after deleting the sets without assets; the asset's old set may thus stay empty until the next
// assignment. Runs inside the caller's transaction and opens none. Returns the set's ID.
qint64 UuendaTarkvara(db::Connection& conn, qint64 assetId, int titleCount, const QString& key);
// The same without deleting the sets without assets first, for a batch of assignments that
// deletes them once at its end.
qint64 assignSoftwareSet(db::Connection& conn, qint64 assetId, int titleCount, const QString& key);

// Rebuilds the software-set text of the given set, or of every set whose key holds the token of
// the given title (with or without the OEM mark), or with neither of every set. Returns the
// number of sets rebuilt. Opens no transaction.
int UuendaTarkvaraIndeksit(db::Connection& conn, std::optional<qint64> setId = std::nullopt,
                           std::optional<qint64> titleId = std::nullopt);

// True when the class keeps account of software (`PV_Klass.Tarkvara` is 1); false for a class
// that does not exist.
bool classHasSoftware(db::Connection& conn, qint64 classId);

// Work of the full rebuild: `started` gets the number of assets before the first, `progress` the
// 0-based index of each before it is worked on.
struct RebuildProgress {
    std::function<void(int)> started;
    std::function<void(int)> progress;
};

// The full rebuild, in one transaction: for every asset in the order of "SELECT ID FROM PV_Vara",
// its stocktaking fields are recomputed and it is assigned to the set of its installations in
// title ID order. The sets end as assigning the assets one by one would leave them, followed by
// one deletion of the sets without assets, and a change-log row says so. Returns the number of
// assets.
int rebuildSoftwareSets(db::Connection& conn, const RebuildProgress& progress = {});

} // namespace palvik::editors
