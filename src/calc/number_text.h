#pragma once

#include <QString>

#include <optional>

namespace calc {

// Writes a number the way the display shows it: decimal comma, general format with up to
// 15 significant digits, exponent form for very large or very small values.
QString formatNumber(double value);

// Reads a display text ("-12,5", "0,", "1,5E-7"); empty when the text is not a number.
std::optional<double> parseNumber(const QString& text);

} // namespace calc
