#include "software_sets.h"

#include "change_log.h"
#include "connection.h"
#include "encodings.h"
#include "sql_dialect.h"

#include <QHash>

#include <algorithm>

namespace palvik::editors {
namespace {

// Runs a statement that returns no rows; prepared once per connection, as the statements here
// run once per asset or per set.
void runCached(db::Database& db, const QString& sql, const QVariantList& values) {
    db::Statement& st = db.cached(sql);
    for (int i = 0; i < values.size(); ++i)
        st.bind(i + 1, values[i]);
    st.step();
    st.reset();
}

bool isOemFlag(const QVariant& value) {
    return db::fieldText(value) == QLatin1String("1");
}

// Ranks of the editor's token order: other characters, then digits, then letters.
int charRank(QChar c) {
    if (c.isDigit())
        return 1;
    if (c.isLetter())
        return 2;
    return 0;
}

// The text of the set: its distinct titles in name order, " OEM" after an OEM installation.
void rebuildSetText(db::Database& db, qint64 setId) {
    db::Statement& titles = db.cached(softwareSetSql().setTitles);
    titles.bind(1, setId);
    QString list;
    while (titles.step())
        list = db::Koma(list) + db::fieldText(titles.value(0)) +
               (isOemFlag(titles.value(1)) ? QStringLiteral(" OEM") : QString());
    titles.reset();
    runCached(db, softwareSetSql().writeSetText, {list, setId});
}

struct Assignment {
    qint64 setId = 0;
    bool created = false;
};

// Steps 2 to 5 of an assignment: everything but the deletion of the sets without assets.
Assignment assign(db::Connection& conn, qint64 assetId, int titleCount, const QString& key) {
    db::Database& db = conn.database();
    Assignment a;
    db::Statement& find = db.cached(softwareSetSql().findSet);
    find.bind(1, key);
    const bool found = find.step();
    if (found)
        a.setId = find.integer(0);
    find.reset();
    if (!found) {
        a.setId = conn.UusNr(QStringLiteral("TarkvaraKomplekt"));
        a.created = true;
        runCached(db, softwareSetSql().insertSet, {a.setId, key});
    }
    runCached(db, softwareSetSql().assignAsset, {titleCount, a.setId, assetId});
    // An existing set's text already describes the same combination. The new set is known to
    // exist, so its text is rebuilt without selecting it first.
    if (a.created)
        rebuildSetText(db, a.setId);
    return a;
}

} // namespace

const SoftwareSetSql& softwareSetSql() {
    static const SoftwareSetSql sql{
        // The program's original statement finds the sets without assets with "PV_Vara RIGHT
        // JOIN PV_TarkvaraKomplekt … GROUP BY PV_TarkvaraKomplekt.ID HAVING
        // Count(PV_Vara.TarkvaraKomplektID)=0" inside "ID IN (…)". SQLite 3.40 has no RIGHT
        // JOIN, and the grouping counts every asset of every set; NOT EXISTS stops at a set's
        // first asset in the index on TarkvaraKomplektID. The rows are the same: a set whose ID
        // is Null never matches "IN (…)".
        QStringLiteral("DELETE FROM PV_TarkvaraKomplekt WHERE ID IS NOT NULL AND NOT EXISTS "
                       "(SELECT * FROM PV_Vara WHERE PV_Vara.TarkvaraKomplektID = "
                       "PV_TarkvaraKomplekt.ID)"),
        QStringLiteral("SELECT ID FROM PV_TarkvaraKomplekt WHERE Programmid=?"),
        QStringLiteral("INSERT INTO PV_TarkvaraKomplekt(ID, Programmid) VALUES(?, ?)"),
        QStringLiteral("UPDATE PV_Vara SET TarkvaraArv=?, TarkvaraKomplektID=? WHERE ID=?"),
        QStringLiteral("SELECT DISTINCT PV_Tarkvara.Nimi, PV_Vara_Tarkvara.OEM FROM PV_Tarkvara "
                       "INNER JOIN (PV_Vara_Tarkvara INNER JOIN PV_Vara ON "
                       "PV_Vara_Tarkvara.VaraID = PV_Vara.ID) ON PV_Tarkvara.ID = "
                       "PV_Vara_Tarkvara.TarkvaraID WHERE PV_Vara.TarkvaraKomplektID=? "
                       "ORDER BY PV_Tarkvara.Nimi"),
        QStringLiteral("UPDATE PV_TarkvaraKomplekt SET Pr=? WHERE ID=?"),
        QStringLiteral("SELECT PV_Tarkvara.ID, PV_Vara_Tarkvara.OEM FROM PV_Tarkvara INNER JOIN "
                       "PV_Vara_Tarkvara ON PV_Tarkvara.ID = PV_Vara_Tarkvara.TarkvaraID WHERE "
                       "PV_Vara_Tarkvara.VaraID=? ORDER BY PV_Tarkvara.ID"),
        QStringLiteral("DELETE FROM PV_TarkvaraKomplekt WHERE ID=?"),
    };
    return sql;
}

QString softwareToken(const InstalledTitle& title) {
    return u'<' + QString::number(title.titleId) + u'>' +
           (title.oem ? QStringLiteral("O") : QString());
}

// An explicit order rather than a locale's: a locale may rank ">" after the digits, and then the
// same titles would get another key than the one every saved asset already carries.
bool editorTokenLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[i].toCaseFolded();
        if (x == y)
            continue;
        const int rx = charRank(x);
        const int ry = charRank(y);
        if (rx != ry)
            return rx < ry;
        return x.unicode() < y.unicode();
    }
    return a.size() < b.size();
}

QString softwareSetKey(const std::vector<InstalledTitle>& titles, KeyOrder order) {
    if (order == KeyOrder::TitleId) {
        std::vector<InstalledTitle> sorted = titles;
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const InstalledTitle& x, const InstalledTitle& y) { return x.titleId < y.titleId; });
        QString key;
        for (const InstalledTitle& t : sorted)
            key += softwareToken(t);
        return key;
    }
    QStringList tokens;
    for (const InstalledTitle& t : titles)
        tokens << softwareToken(t);
    std::stable_sort(tokens.begin(), tokens.end(), editorTokenLess);
    return tokens.join(QString());
}

void deleteOrphanSets(db::Connection& conn) {
    runCached(conn.database(), softwareSetSql().deleteOrphans, {});
}

qint64 UuendaTarkvara(db::Connection& conn, qint64 assetId, int titleCount, const QString& key) {
    // The asset still points to its old set here, so that set outlives this assignment.
    deleteOrphanSets(conn);
    return assign(conn, assetId, titleCount, key).setId;
}

qint64 assignSoftwareSet(db::Connection& conn, qint64 assetId, int titleCount, const QString& key) {
    return assign(conn, assetId, titleCount, key).setId;
}

int UuendaTarkvaraIndeksit(db::Connection& conn, std::optional<qint64> setId,
                           std::optional<qint64> titleId) {
    db::Database& db = conn.database();
    QString sql = QStringLiteral("SELECT ID FROM PV_TarkvaraKomplekt");
    if (setId)
        sql += QStringLiteral(" WHERE ID=") + db::sqlNumber(*setId);
    else if (titleId)
        // "<5>" matches "<5>" and "<5>O" but never "<15>".
        sql += QStringLiteral(" WHERE Programmid Like ") +
               db::quoted(QStringLiteral("%<") + QString::number(*titleId) + QStringLiteral(">%"));
    std::vector<qint64> sets;
    {
        db::Statement st = db.prepare(sql + u';');
        while (st.step())
            if (!st.isNull(0))
                sets.push_back(st.integer(0));
    }
    for (qint64 id : sets)
        rebuildSetText(db, id);
    return static_cast<int>(sets.size());
}

bool classHasSoftware(db::Connection& conn, qint64 classId) {
    return conn.Lahter(QStringLiteral("Tarkvara FROM PV_Klass WHERE ID=") +
                       db::sqlNumber(classId)) == QLatin1String("1");
}

int rebuildSoftwareSets(db::Connection& conn, const RebuildProgress& progress) {
    db::Database& db = conn.database();
    db::Transaction tx(db);

    std::vector<qint64> assets;
    {
        // In ID order: which sets the walk deletes and makes depends on the order, and a table
        // without ORDER BY comes in whatever order the engine stores it.
        db::Statement st = db.prepare(QStringLiteral("SELECT ID FROM PV_Vara ORDER BY ID;"));
        while (st.step())
            assets.push_back(st.integer(0));
    }
    // Assigning one by one deletes, before each assignment, the sets left without assets. Rather
    // than search every set per asset, count the assets of each set and delete a set by its ID
    // the moment its last asset leaves it: the same sets go at the same point, so new sets get
    // the same IDs.
    QHash<qint64, qint64> setOf;
    QHash<qint64, int> members;
    {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT ID, TarkvaraKomplektID FROM PV_Vara;"));
        while (st.step()) {
            if (st.isNull(1))
                continue;
            setOf.insert(st.integer(0), st.integer(1));
            ++members[st.integer(1)];
        }
    }

    if (progress.started)
        progress.started(static_cast<int>(assets.size()));
    if (!assets.empty())
        deleteOrphanSets(conn); // what the first assignment does

    std::vector<InstalledTitle> installed;
    for (size_t i = 0; i < assets.size(); ++i) {
        const qint64 assetId = assets[i];
        if (progress.progress)
            progress.progress(static_cast<int>(i));
        conn.InventuurMuuda(assetId);

        installed.clear();
        db::Statement& titles = db.cached(softwareSetSql().assetTitles);
        titles.bind(1, assetId);
        while (titles.step())
            installed.push_back({titles.integer(0), isOemFlag(titles.value(1))});
        titles.reset();

        const Assignment a = assign(conn, assetId, static_cast<int>(installed.size()),
                                    softwareSetKey(installed, KeyOrder::TitleId));
        const auto old = setOf.constFind(assetId);
        const bool moved = old == setOf.cend() || old.value() != a.setId;
        if (!moved)
            continue;
        ++members[a.setId];
        if (old != setOf.cend()) {
            const qint64 left = old.value();
            setOf[assetId] = a.setId;
            if (--members[left] == 0)
                runCached(db, softwareSetSql().deleteSet, {left});
        }
    }
    deleteOrphanSets(conn);
    db::writeLog(db, {db::registerKind(), 0,
                      QStringLiteral("Tarkvara indeks uuendati: %1 vara tarkvara ja "
                                     "inventuuride andmed arvutati uuesti")
                          .arg(assets.size())});
    tx.commit();
    return static_cast<int>(assets.size());
}

} // namespace palvik::editors
