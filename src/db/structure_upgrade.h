#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace palvik::db {

class Database;

// One step of the register's structure: the statements (the program's dialect, both engines)
// that take a register of version `from` to version from + 1, and what the step brings, for the
// change log. Every later structure change adds its step here; none is ever edited.
struct UpgradeStep {
    int from;
    QStringList statements;
    QString brings;
};
const std::vector<UpgradeStep>& upgradeSteps();

// The structure version of an open register: its marker, or, where there is none yet, the
// version that PV_Ettevote names; 0 when neither reads as one.
int registerVersion(Database& db);

// Brings an open register of an older structure version up to kStructureVersion in one
// transaction: every step from its version on, the new version in its marker and in PV_Ettevote,
// and a change-log row. The version is read again under the write lock, so a register another
// program has upgraded meanwhile is left alone. Returns the version it started from. Throws
// DbError (also for a newer version) with the register left as it was.
int upgradeStructure(Database& db);

// Where the copy of a register file kept before its upgrade goes: beside it, named after it, the
// version it had and the day ("Firma.kvx" → "Firma, versioon 1, koopia 2024-05-01.kvx"), with
// " (2)", " (3)", … before the extension when that name is taken.
QString upgradeCopyPath(const QString& registerPath, int version, const QDate& today);

} // namespace palvik::db
