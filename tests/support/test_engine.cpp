#include "test_engine.h"

#include "database.h"

#include <QCoreApplication>
#include <QDir>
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

QString schemaOf(const QString& uri) {
    const QString key = QStringLiteral("search_path%3D");
    const qsizetype at = uri.indexOf(key);
    return at < 0 ? QString() : uri.mid(at + key.size()).section(u'&', 0, 0);
}

QString registerLocation(const QString& dir, const QString& name) {
    return onServer() ? freshServerLocation() : QDir(dir).filePath(name);
}

} // namespace palvik::test
