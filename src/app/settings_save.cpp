#include "settings_save.h"

#include "connection.h"
#include "sql_dialect.h"

namespace palvik::app {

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
    conn.Kasklus(QStringLiteral("UPDATE PV_Ettevote SET Ettevote=") + db::quoted(name) +
                 QStringLiteral(" WHERE Rida=1"));
    if (!store.setValues(values, &error))
        return failed(); // the transaction rolls back
    tx.commit();
    return QString();
}

} // namespace palvik::app
