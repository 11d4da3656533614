#include "app_environment.h"

#include "change_log.h"
#include "settings_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace palvik::app {
namespace {

QString withSlash(const QString& dir)
{
    if (dir.isEmpty())
        return dir;
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

} // namespace

AppEnvironment::AppEnvironment(const QString& programDir, const QString& dataDir,
                               const QString& userName)
    : m_programDir(withSlash(programDir)),
      m_dataDir(withSlash(dataDir.isEmpty() ? defaultDataDir(programDir) : dataDir)),
      m_packageName(packageOf(programDir))
{
    QDir().mkpath(m_dataDir);
    const QString user = userName.isNull() ? currentUserName() : userName;
    m_store.setPath(m_dataDir + QStringLiteral("Seaded-") + user + QStringLiteral(".ini"));
}

QString AppEnvironment::currentUserName()
{
    return db::osUserName();
}

QString AppEnvironment::defaultDataDir(const QString& programDir)
{
    // A package's folder may be writable (to root) and is still not the user's.
    const QFileInfo info(programDir);
    if (info.isDir() && info.isWritable() && packageOf(programDir).isEmpty())
        return programDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString AppEnvironment::packageOf(const QString& programDir)
{
    QFile marker(QDir(programDir).filePath(QLatin1String(kPackageMarker)));
    if (!marker.open(QIODevice::ReadOnly))
        return QString();
    // A package name: lower-case letters, digits and + - . (Debian's rule); anything else
    // would end up in the command the user is told to run.
    const QString name = QString::fromUtf8(marker.readLine(256)).trimmed();
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9][a-z0-9+.-]+$"));
    return valid.match(name).hasMatch() ? name : QStringLiteral("palvik");
}

int AppEnvironment::KuupNr() const
{
    if (m_kuupNr >= 1 && m_kuupNr <= 3)
        return m_kuupNr;
    return settings::integer(m_store, u"Yldine", u"KuupFormat");
}

int AppEnvironment::nimekirjapikkus()
{
    if (m_listid == 0)
        m_listid = settings::integer(m_store, u"Yldine", u"Listid");
    static const int rows[] = {51, 101, 251, 501, 1001};
    return rows[m_listid - 1];
}

int AppEnvironment::nimekirjapikkus2()
{
    if (m_valik == 0)
        m_valik = settings::integer(m_store, u"Yldine", u"Valik");
    return 2 * m_valik + 6;
}

int AppEnvironment::nimekirjapikkus3()
{
    if (m_kommPikk == 0)
        m_kommPikk = settings::integer(m_store, u"Yldine", u"KommPikk");
    return m_kommPikk;
}

void AppEnvironment::refreshCache(int kuupNr)
{
    m_kuupNr = kuupNr;
    m_listid = m_valik = m_kommPikk = 0;
}

QString AppEnvironment::FolderLoc(int folderNumber)
{
    // The shell's folder numbers that the program asks for, mapped to this desktop's folders.
    QString path;
    switch (folderNumber) {
    case 0x00: // desktop
    case 0x10:
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case 0x02: // program menu
    case 0x0b: // start menu
        path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    case 0x05: // documents
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case 0x07: // autostart
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/autostart");
        break;
    case 0x1a: // application data
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 0x28: // home
        path = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        break;
    default:
        break;
    }
    return withSlash(path);
}

QString AppEnvironment::documentsFolder()
{
    const QString documents = FolderLoc(0x05);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return FolderLoc(0x28);
}

} // namespace palvik::app
