#pragma once

#include "temp_register.h"

#include <QString>

namespace palvik::test {

// A register for the asset editor: classes (one inactive, one with the parameter names RAM and
// CPU, one without software accounting), locations and users (one of each inactive), titles 1 to
// 3 and 12 (title 3 inactive), asset 1 with rows on every tab, asset 2 with one movement and
// asset 3 written off and disposed.
class AssetRegister : public TempRegister {
public:
    AssetRegister();
    void sql(const QString& statement);
    QString value(const QString& expression);
    int count(const QString& table, const QString& where = QString());
    // Every row of every table, as text: compares a register before and after.
    QString snapshot();
};

// The same rows for a register file made elsewhere (a main window test).
void fillAssetRegister(const QString& path);
// Every row of every table, as text.
QString registerSnapshot(db::Database& db);

} // namespace palvik::test
