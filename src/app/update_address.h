#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace palvik::app {

// The update page of this version for this organisation: server + "/update/kelmo.php" with
// ver, nimi and aeg ("yyyy-MM-dd_HH:mm:ss"), each value percent-encoded as UTF-8.
QUrl updateAddress(const QString& server, const QString& version, const QString& organisation,
                   const QDateTime& now);

} // namespace palvik::app
