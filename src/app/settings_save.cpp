#include "settings_save.h"

#include "change_log.h"
#include "connection.h"
#include "sql_dialect.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace palvik::app {
namespace {

std::optional<QByteArray> fileContents(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

void restoreFile(const QString& path, const std::optional<QByteArray>& contents) {
    if (!contents) {
        QFile::remove(path);
        return;
    }
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(*contents) == contents->size())
        f.commit();
}

} // namespace

QString saveSettings(db::Connection& conn, const IniStore& store, const SettingsChange& change) {
    const QString name = change.organisation.trimmed();
    if (name.size() < 4)
        return QStringLiteral("Ettevõtte nimi on liiga lühike!");
    QString error;
    const auto failed = [&error] {
        return QStringLiteral("Seadeid ei õnnestunud salvestada.\n\n") + error;
    };
    // An unchanged name is not written: a read-only register still takes its settings.
    if (name == change.loadedOrganisation.trimmed())
        return store.setValues(change.values, &error) ? QString() : failed();

    QList<IniValue> values = change.values;
    // The name the opening question shows next time.
    values.push_back({QStringLiteral("Andmebaas"), QStringLiteral("Ettevote"), name});
    db::Transaction tx(conn.database());
    const QString stored = conn.Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1"));
    conn.Kasklus(QStringLiteral("UPDATE PV_Ettevote SET Ettevote=") + db::quoted(name) +
                 QStringLiteral(" WHERE Rida=1"));
    db::writeLog(conn.database(), {db::registerKind(), 0,
                                   QStringLiteral("Asutuse nimi '%1' → '%2'").arg(stored, name)});
    // The file is written before the commit so that a file that cannot be written leaves the
    // register as it was; a commit that fails after it puts the file's old contents back.
    const std::optional<QByteArray> before = fileContents(store.path());
    if (!store.setValues(values, &error))
        return failed(); // the transaction rolls back
    try {
        tx.commit();
    } catch (...) {
        restoreFile(store.path(), before);
        throw;
    }
    return QString();
}

} // namespace palvik::app
