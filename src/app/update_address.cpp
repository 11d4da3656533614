#include "update_address.h"

namespace palvik::app {

QUrl updateAddress(const QString& server, const QString& version, const QString& organisation,
                   const QDateTime& now) {
    // Every value encoded: "&", "#" and "+" in a name would otherwise cut or change the query.
    const auto value = [](const QString& text) { return QUrl::toPercentEncoding(text); };
    QString base = server.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QByteArray query = "ver=" + value(version) + "&nimi=" + value(organisation) +
                             "&aeg=" + value(now.toString(QStringLiteral("yyyy-MM-dd_HH:mm:ss")));
    return QUrl::fromEncoded(base.toUtf8() + "/update/kelmo.php?" + query, QUrl::StrictMode);
}

} // namespace palvik::app
