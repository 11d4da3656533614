#include "register_backup.h"

#include "database.h"
#include "register_copy.h"

namespace palvik::db {

CopyOutcome backupRegister(const QString& source, const QString& backup) {
    if (!isServerUri(source))
        return copyFile(source, backup);
    copyRegister(source, backup, false);
    return {};
}

CopyOutcome restoreRegister(const QString& backup, const QString& target) {
    if (!isServerUri(target))
        return copyFile(backup, target);
    if (isServerUri(backup))
        throw DbError(QStringLiteral("Varukoopia peab olema andmebaasi fail (.kvx)."));
    copyRegister(backup, target, true);
    return {};
}

} // namespace palvik::db
