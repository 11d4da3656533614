/*
 * Brings the structure of an open register up to kStructureVersion and names the copy kept from
 * before. upgradeStructure takes the starting version from registerVersion, refuses one that is
 * too new or unreadable, then runs the statements of upgradeSteps in list order. The new version
 * goes into both the marker and PV_Ettevote, with a log row, before the single commit.
 * upgradeCopyPath touches no database and only works out a free file name.
 */
#include "structure_upgrade.h"

#include "change_log.h"
#include "database.h"
#include "schema.h"

#include <QDir>
#include <QFileInfo>

namespace palvik::db {

const std::vector<UpgradeStep>& upgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        {1,
         {QStringLiteral("ALTER TABLE PV_Log ADD COLUMN Kasutaja TEXT(100)"),
          QStringLiteral("ALTER TABLE PV_Log ADD COLUMN Roll TEXT(100)"),
          QStringLiteral("ALTER TABLE PV_Log ADD COLUMN Arvuti TEXT(250)"),
          QStringLiteral("ALTER TABLE PV_Log ADD COLUMN Liik TEXT(50)"),
          QStringLiteral("ALTER TABLE PV_Log ADD COLUMN KirjeID LONG")},
         QStringLiteral("muudatuste logi kasutaja, rolli, arvuti, kirje liigi ja kirje ID-ga")},
    };
    return steps;
}

int registerVersion(Database& db) {
    if (const int marker = structureMarker(db); marker > 0)
        return marker;
    bool ok = false;
    const int version = db.value(QStringLiteral("SELECT Versioon FROM PV_Ettevote WHERE Rida=1"))
                            .toString()
                            .trimmed()
                            .toInt(&ok);
    // Text such as "2" gives 2, while an empty or non-numeric value gives 0, which
    // upgradeStructure refuses as an invalid structure.
    return ok ? version : 0;
}

int upgradeStructure(Database& db) {
    Transaction tx(db);
    const int from = registerVersion(db);
    if (from > kStructureVersion)
        throw DbError(QStringLiteral("Andmebaas on loodud programmi uuema versiooniga!"));
    if (from <= 0)
        throw DbError(QStringLiteral("Vigane andmebaasi struktuur!"));
    if (from == kStructureVersion)
        return from;
    QStringList brought;
    for (const UpgradeStep& step : upgradeSteps()) {
        // A register at version 1 runs the step whose from is 1; one further on skips it. The list
        // has to stay in ascending order, since the steps run as listed.
        if (step.from < from)
            continue;
        for (const QString& statement : step.statements)
            db.execute(statement);
        brought << step.brings;
    }
    setStructureMarker(db, kStructureVersion);
    db.execute(
        QStringLiteral("UPDATE PV_Ettevote SET Versioon=%1 WHERE Rida=1").arg(kStructureVersion));
    writeLog(db, {registerKind(), 0,
                  QStringLiteral("Andmebaasi struktuur uuendati: versioon %1 → %2 (%3)")
                      .arg(from)
                      .arg(kStructureVersion)
                      .arg(brought.join(QStringLiteral("; ")))});
    tx.commit();
    return from;
}

QString upgradeCopyPath(const QString& registerPath, int version, const QDate& today) {
    const QFileInfo info(registerPath);
    // completeBaseName drops only the last suffix, so "Firma.vana.kvx" keeps "Firma.vana" in the
    // copy's name.
    const QString stem = QStringLiteral("%1, versioon %2, koopia %3")
                             .arg(info.completeBaseName())
                             .arg(version)
                             .arg(today.toString(QStringLiteral("yyyy-MM-dd")));
    const QDir dir = info.absoluteDir();
    QString name = stem + QStringLiteral(".kvx");
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = stem + QStringLiteral(" (%1).kvx").arg(n);
    return dir.filePath(name);
}

} // namespace palvik::db
