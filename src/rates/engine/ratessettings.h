#pragma once

#include <QString>

namespace rates {

// Where the program writes: its own folder when that is writable (a portable install), else
// the user's application data folder. A folder that a package installed (it holds the marker
// "package-name") is never written, even where root could.
QString dataFolder(const QString& programFolder);

// The rates service address from the INI file, written there with the default on first use so
// that a user can find and change it.
QString serviceAddressSetting(const QString& iniPath);

} // namespace rates
