#pragma once

#include <QString>
#include <QUrl>

namespace rates {

inline const QString kDefaultServiceAddress = QStringLiteral("https://www.eestipank.ee");
inline const QString kRatesPath = QStringLiteral("/dynamic/erp/erp_xml.jsp");

// The service address as scheme, host and port only; an empty URL when the text is not an
// http or https address with a host, so that nothing else (files, other schemes) is ever asked.
QUrl serviceBaseUrl(const QString& address);

// The random part keeps caches from answering; it must be below 999999999.
QUrl ratesRequestUrl(const QUrl& base, int day, int month, int year, quint32 random);

quint32 freshRequestNumber();

} // namespace rates
