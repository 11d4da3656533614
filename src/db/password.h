#pragma once

#include <QString>

namespace palvik::db {

// One-way stored form of a login password, kept in PV_Ettevote.Aken. Case matters.
QString parool(const QString& password);

} // namespace palvik::db
