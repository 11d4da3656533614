#include "register_copy.h"

#include "database.h"
#include "schema.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace palvik::db {
namespace {

constexpr qint64 kProgressStep = 5000;

QStringList columnsOf(const TableDef& t) {
    QStringList out;
    for (const ColumnDef& c : t.columns)
        out << QLatin1String(c.name);
    return out;
}

[[noreturn]] void cannotOpen(const QString& name, const QString& error) {
    throw DbError(
        QStringLiteral("Andmebaasi ei saa avada: %1\n%2").arg(withoutPassword(name), error));
}

void openOrThrow(Database& db, const QString& name, Database::OpenMode mode,
                 const QString& password) {
    QString error;
    if (!db.open(name, mode, &error, password))
        cannotOpen(name, error);
}

// The columns of `columns` that the source's table has: a register of an older structure lacks
// the later ones, which the copy leaves Null.
QStringList presentColumns(Database& from, const QString& table, const QStringList& columns) {
    const QStringList have = registerColumns(from, table);
    QStringList out;
    for (const QString& c : columns)
        if (have.contains(c, Qt::CaseInsensitive))
            out << c;
    return out;
}

// Copies the rows of every table inside the target's open transaction.
std::vector<TableRows> copyRows(Database& from, Database& to, const CopyProgress& progress) {
    std::vector<TableRows> counts;
    for (const TableDef& t : schemaTables()) {
        const QString table = QLatin1String(t.name);
        const QStringList columns = columnsOf(t);
        const QStringList read = presentColumns(from, table, columns);
        const qint64 total =
            from.value(QStringLiteral("SELECT Count(*) FROM ") + table).toLongLong();
        // The first rows that the structure brings are the source's to give.
        to.execute(QStringLiteral("DELETE FROM ") + table);
        Statement rows =
            from.prepare(QStringLiteral("SELECT %1 FROM %2").arg(read.join(u','), table));
        qint64 done = 0;
        if (progress)
            progress(table, 0, total);
        to.insertRows(table, read, [&](QVariantList& row) {
            if (!rows.step())
                return false;
            row.clear();
            for (int i = 0; i < read.size(); ++i)
                row << rows.value(i);
            if (++done % kProgressStep == 0 && progress)
                progress(table, done, total);
            return true;
        });
        if (progress)
            progress(table, done, total);
        const qint64 written =
            to.value(QStringLiteral("SELECT Count(*) FROM ") + table).toLongLong();
        if (written != total || done != total)
            throw DbError(QStringLiteral("Tabeli %1 ridade arv ei klapi: allikas %2, koopia %3.")
                              .arg(table)
                              .arg(total)
                              .arg(written));
        counts.push_back({table, written});
    }
    return counts;
}

// A copy that failed goes with its journal: a full disk may have kept SQLite from rolling back,
// which leaves the journal behind.
void discard(const QString& file) {
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
}

} // namespace

std::vector<TableRows> copyRegister(const QString& source, const QString& target, bool replace,
                                    const CopyProgress& progress, const QString& password,
                                    const std::function<void(Database&)>& beforeCommit) {
    Database from;
    if (QString error; !openForReading(from, source, &error, password))
        cannotOpen(source, error);
    // One snapshot of the whole source: an asset saved meanwhile is copied with all its rows or
    // not at all, and the row counts hold.
    from.executeNative(from.engine() == Engine::Postgres
                           ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                           : QStringLiteral("BEGIN"));
    const int version = structureMarker(from);
    if (version <= 0)
        throw DbError(
            QStringLiteral("Allikas ei ole Palviku andmebaas: %1").arg(withoutPassword(source)));
    if (version > kStructureVersion)
        throw DbError(QStringLiteral("Andmebaas on loodud programmi uuema versiooniga!"));
    // A value beyond its column's width (a server register whose column was widened) is not
    // copied, and no such value is read in the first place.
    if (const QStringList overlong = overlongColumns(from); !overlong.isEmpty())
        throw DbError(QStringLiteral("Allikas on väärtusi, mis on pikemad kui veerule lubatud: %1")
                          .arg(overlong.join(QStringLiteral(", "))));
    const QString organisation =
        from.value(QStringLiteral("SELECT Ettevote FROM PV_Ettevote WHERE Rida=1")).toString();

    const bool server = isServerUri(target);
    if (!server && QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        throw DbError(QStringLiteral("Allikas ja sihtkoht on sama fail."));
    if (!server && QFileInfo::exists(target) && !replace)
        throw DbError(QStringLiteral("Fail on juba olemas: %1").arg(target));
    // A file is written beside its target and renamed when complete.
    const QString written = server ? target : target + QStringLiteral(".palvik-copy~");
    if (!server)
        discard(written);

    std::vector<TableRows> counts;
    {
        Database to;
        openOrThrow(to, written,
                    server ? Database::OpenMode::ReadWrite : Database::OpenMode::Create, password);
        if (to.isReadOnly())
            throw DbError(readOnlyMessage());
        try {
            Transaction tx(to);
            if (server && holdsRegisterTables(to)) {
                if (!replace)
                    throw DbError(QStringLiteral("Sihtkohas on juba andmebaas: %1")
                                      .arg(withoutPassword(target)));
                dropServerRegister(to);
            }
            writeStructure(to, organisation);
            counts = copyRows(from, to, progress);
            if (beforeCommit)
                beforeCommit(to);
            tx.commit();
            prepareOpenedRegister(to);
        } catch (...) {
            to.close();
            if (!server)
                discard(written);
            throw;
        }
    }
    if (!server && std::rename(QFile::encodeName(written).constData(),
                               QFile::encodeName(target).constData()) != 0) {
        discard(written);
        throw DbError(QStringLiteral("Faili ei saa kirjutada: %1").arg(target));
    }
    return counts;
}

} // namespace palvik::db
