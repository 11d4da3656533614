#pragma once

#include "ini_store.h"

#include <QList>
#include <QString>

namespace palvik::db {
class Connection;
}

namespace palvik::app {

// What the settings page saves: the organisation name (kept in the register) and the values of
// its controls (kept in the settings file).
struct SettingsChange {
    QString organisation;
    QString loadedOrganisation; // as the page showed it when it opened
    QList<IniValue> values;
};

// Saves the change: the name only when it has changed, every value in one write of the file.
// Returns the message to show when nothing was saved ("" when saved). The name's update runs in
// a transaction that a failing file write rolls back; its engine errors reach the caller.
QString saveSettings(db::Connection& conn, const IniStore& store, const SettingsChange& change);

} // namespace palvik::app
