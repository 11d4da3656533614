#include "ratessettings.h"

#include "ratesrequest.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace rates {

namespace {
const QString kAddressKey = QStringLiteral("Valuuta/Aadress");
// Put into the program folder by the install rules of the package.
const QString kPackageMarker = QStringLiteral("package-name");
} // namespace

QString dataFolder(const QString& programFolder) {
    const QFileInfo info(programFolder);
    const bool packaged = QFileInfo::exists(QDir(programFolder).filePath(kPackageMarker));
    if (info.isDir() && info.isWritable() && !packaged)
        return programFolder;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString serviceAddressSetting(const QString& iniPath) {
    QSettings ini(iniPath, QSettings::IniFormat);
    if (!ini.contains(kAddressKey)) {
        ini.setValue(kAddressKey, kDefaultServiceAddress);
        ini.sync();
        return kDefaultServiceAddress;
    }
    return ini.value(kAddressKey).toString();
}

} // namespace rates
