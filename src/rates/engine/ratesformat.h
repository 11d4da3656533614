#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace rates {

// The program's own formats, whatever the machine's locale: "dd.mm.yyyy" and a decimal comma.

QDate parseDisplayDate(const QString& text);
QString formatDisplayDate(const QDate& date);
QDate dateFromParts(int day, int month, int year);

// A number with a decimal comma; a point is not a decimal separator here.
std::optional<double> parseNumber(const QString& text);

// General format with up to 15 significant digits and a decimal comma.
QString formatNumber(double value);

} // namespace rates
