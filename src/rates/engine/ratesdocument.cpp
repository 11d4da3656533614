#include "ratesdocument.h"

#include "ratesformat.h"

#include <QDomDocument>
#include <QDomElement>

namespace rates {

QString cleanRate(const QString& rate) {
    QString clean;
    clean.reserve(rate.size());
    for (QChar c : rate) {
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'.' || c == u'/')
            clean.append(c);
    }
    return clean;
}

RatesDocument parseRatesDocument(const QByteArray& xml) {
    RatesDocument doc;
    QDomDocument dom;
    QString message;
    int line = 0;
    if (!dom.setContent(xml, &message, &line)) {
        doc.error = QStringLiteral("not XML: %1 (line %2)").arg(message).arg(line);
        return doc;
    }
    const QDomElement body = dom.documentElement().firstChildElement(QStringLiteral("Body"));
    if (body.isNull()) {
        doc.error = QStringLiteral("no Body element");
        return doc;
    }
    const QDomElement fixings = body.firstChildElement(QStringLiteral("FixingsDate"));
    const QDomElement currencies = body.firstChildElement(QStringLiteral("Currencies"));
    if (fixings.isNull() || currencies.isNull()) {
        doc.error = QStringLiteral("no FixingsDate or Currencies element");
        return doc;
    }
    doc.fixingsDateText = fixings.text();
    doc.fixingsDate = parseDisplayDate(doc.fixingsDateText);

    // The first Currency and every element after it, whatever its name, as the service's
    // document has nothing else there.
    for (QDomElement e = currencies.firstChildElement(QStringLiteral("Currency")); !e.isNull();
         e = e.nextSiblingElement()) {
        doc.currencies.append({e.attribute(QStringLiteral("name")),
                               e.attribute(QStringLiteral("text")),
                               cleanRate(e.attribute(QStringLiteral("rate")))});
    }
    doc.ok = true;
    return doc;
}

} // namespace rates
