#include "ratesrequest.h"

#include <QRandomGenerator>

namespace rates {

QUrl serviceBaseUrl(const QString& address) {
    const QUrl given(address.trimmed(), QUrl::StrictMode);
    const QString scheme = given.scheme().toLower();
    if (!given.isValid() || (scheme != u"http" && scheme != u"https") || given.host().isEmpty())
        return {};
    QUrl base;
    base.setScheme(scheme);
    base.setHost(given.host());
    base.setPort(given.port());
    return base;
}

QUrl ratesRequestUrl(const QUrl& base, int day, int month, int year, quint32 random) {
    QUrl url = base;
    url.setPath(kRatesPath);
    const QString query = QStringLiteral("day=%1&month=%2&year=%3&type=4&lang=et&%4")
                              .arg(day, 2, 10, QLatin1Char('0'))
                              .arg(month, 2, 10, QLatin1Char('0'))
                              .arg(year, 4, 10, QLatin1Char('0'))
                              .arg(random);
    url.setQuery(query);
    return url;
}

quint32 freshRequestNumber() {
    return QRandomGenerator::global()->bounded(999999999u);
}

} // namespace rates
