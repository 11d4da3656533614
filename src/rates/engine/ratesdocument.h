#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace rates {

struct Currency {
    QString code;
    QString name;
    QString rate;

    bool operator==(const Currency&) const = default;
};

struct RatesDocument {
    bool ok = false;
    QString error;     // why the document was refused, for the developer
    QDate fixingsDate; // null when the text is not a date
    QString fixingsDateText;
    QList<Currency> currencies;
};

// Keeps only the characters a rate may consist of: digits and , - . /
QString cleanRate(const QString& rate);

RatesDocument parseRatesDocument(const QByteArray& xml);

} // namespace rates
