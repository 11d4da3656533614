#include "test_engine.h"

#include "connection.h"
#include "database.h"
#include "schema.h"
#include "sql_dialect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <atomic>
#include <memory>

namespace palvik::test {

bool onServer() {
    return qEnvironmentVariable("PALVIK_TEST_ENGINE") == QLatin1String("postgres");
}

QString serverBaseUri(const QString& role) {
    const QString host = qEnvironmentVariable("PALVIK_TEST_PGHOST");
    return QStringLiteral("postgresql://%1@/palvik?host=%2")
        .arg(role, QString::fromUtf8(QUrl::toPercentEncoding(host, "/")));
}

bool serverAvailable() {
    if (qEnvironmentVariableIsEmpty("PALVIK_TEST_PGHOST"))
        return false;
    db::Database d;
    return d.open(serverBaseUri(), db::Database::OpenMode::ReadWrite);
}

QString freshServerLocation() {
    // One connection of the test program makes the schemas; each is named after the process so
    // that test programs running side by side never meet.
    static std::unique_ptr<db::Database> admin;
    static int made = 0;
    if (!admin) {
        admin = std::make_unique<db::Database>();
        QString error;
        if (!admin->open(serverBaseUri(), db::Database::OpenMode::ReadWrite, &error))
            throw db::DbError(QStringLiteral("test server: ") + error);
    }
    const QString schema =
        QStringLiteral("r%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    admin->executeNative(QStringLiteral("CREATE SCHEMA %1").arg(schema));
    return serverBaseUri() + QStringLiteral("&options=-csearch_path%3D") + schema;
}

QString asRole(const QString& uri, const QString& role) {
    QString out = uri;
    const qsizetype start = out.indexOf(QLatin1String("://")) + 3;
    const qsizetype at = out.indexOf(u'@', start);
    return out.replace(start, at - start, role);
}

QString readingRole(const QString& uri) {
    db::Database d;
    QString error;
    if (!d.open(uri, db::Database::OpenMode::ReadWrite, &error))
        throw db::DbError(error);
    const QString schema = schemaOf(uri);
    d.executeNative(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO palvik_lukk; GRANT SELECT ON ALL "
                                   "TABLES IN SCHEMA %1 TO palvik_lukk")
                        .arg(schema));
    return asRole(uri, QStringLiteral("palvik_lukk"));
}

QString readOnlyRegister(const QString& path) {
    if (onServer())
        return readingRole(path);
    QFile::setPermissions(path, QFile::ReadOwner);
    return path;
}

QString schemaOf(const QString& uri) {
    const QString key = QStringLiteral("search_path%3D");
    const qsizetype at = uri.indexOf(key);
    return at < 0 ? QString() : uri.mid(at + key.size()).section(u'&', 0, 0);
}

QString registerLocation(const QString& dir, const QString& name) {
    return onServer() ? freshServerLocation() : QDir(dir).filePath(name);
}

void holdForReaders(db::Database& other, const QString& table) {
    if (onServer()) {
        other.begin();
        other.execute(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(table));
    } else {
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    }
}

void addFault(db::Database& d, const QString& table, const QString& event, const QString& message,
              const QString& when) {
    const QString name = QStringLiteral("fault_") + table.toLower();
    if (onServer()) {
        d.executeNative(
            QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                           "RAISE EXCEPTION %2; END$$; CREATE TRIGGER %1 %3 ON %4 FOR EACH ROW "
                           "%5 EXECUTE FUNCTION %1()")
                .arg(name, db::quoted(message), event, table,
                     when.isEmpty() ? QString()
                                    : QStringLiteral("WHEN (%1)")
                                          .arg(db::translateJet(when, db::Engine::Postgres))));
    } else {
        d.executeNative(QStringLiteral("CREATE TRIGGER %1 %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, "
                                       "%5); END")
                            .arg(name, event, table,
                                 when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when,
                                 db::quoted(message)));
    }
}

void dropFault(db::Database& d, const QString& table) {
    const QString name = QStringLiteral("fault_") + table.toLower();
    if (onServer())
        d.executeNative(
            QStringLiteral("DROP TRIGGER %1 ON %2; DROP FUNCTION %1()").arg(name, table));
    else
        d.executeNative(QStringLiteral("DROP TRIGGER %1").arg(name));
}

QByteArray registerDigest(const QString& path) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!db::isServerUri(path)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
        return hash.result();
    }
    db::Database d;
    QString error;
    if (!d.open(path, db::Database::OpenMode::ReadOnly, &error))
        throw db::DbError(QStringLiteral("test server: ") + error);
    QStringList tables;
    for (const db::TableDef& t : db::schemaTables())
        tables << QLatin1String(t.name);
    for (const QString& table : tables << QStringLiteral("PV_Meta")) {
        QStringList rows;
        for (const QVariantList& row : d.query(QStringLiteral("SELECT * FROM ") + table).rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            rows << cells.join(u'|');
        }
        rows.sort();
        hash.addData((table + u'\n' + rows.join(u'\n') + u'\n').toUtf8());
    }
    return hash.result();
}

void stripToVersion1(const QString& path) {
    db::Database d;
    QString error;
    if (!d.open(path, db::Database::OpenMode::ReadWrite, &error))
        throw db::DbError(error);
    db::Transaction tx(d);
    for (const char* index : {"ix_log_kirjeid", "ix_log_aeg"})
        d.executeNative(QStringLiteral("DROP INDEX IF EXISTS ") + QLatin1String(index));
    for (const char* column : {"Kasutaja", "Roll", "Arvuti", "Liik", "KirjeID"})
        d.executeNative(QStringLiteral("ALTER TABLE PV_Log DROP COLUMN ") + QLatin1String(column));
    d.execute(QStringLiteral("UPDATE PV_Ettevote SET Versioon=1 WHERE Rida=1"));
    db::setStructureMarker(d, 1);
    tx.commit();
}

QStringList declaredColumns(db::Database& d) {
    QStringList out;
    for (const db::TableDef& t : db::schemaTables()) {
        const QString table = QLatin1String(t.name);
        const db::ResultSet rs =
            onServer() ? d.query(QStringLiteral(
                             "SELECT column_name, data_type, character_maximum_length, "
                             "collation_name FROM information_schema.columns WHERE table_schema = "
                             "current_schema() AND table_name = '%1' ORDER BY ordinal_position")
                                     .arg(table.toLower()))
                       : d.query(QStringLiteral("SELECT name, type FROM pragma_table_info('%1') "
                                                "ORDER BY cid")
                                     .arg(table));
        for (const QVariantList& row : rs.rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << db::fieldText(v);
            out << table + u'.' + cells.join(u' ');
        }
    }
    return out;
}

QString joined(db::Database& d, const QString& select, const QString& separator) {
    QStringList parts;
    for (const auto& row : d.query(select).rows)
        parts << db::fieldText(row.value(0));
    return parts.join(separator);
}

} // namespace palvik::test
