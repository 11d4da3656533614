#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace calc {

namespace {

constexpr int kPrecision = 15;

// Fixed notation would need more than the available digits, or would bury the value behind
// a run of leading zeros: both read better as mantissa and exponent.
bool needsExponent(int exponent) {
    return exponent >= kPrecision || exponent < -5;
}

QString trimFraction(std::string digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return QString::fromStdString(digits);
}

} // namespace

QString formatNumber(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Scientific form with 15 significant digits gives the rounded digits and the exponent
    // in one step, independent of the C locale.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, kPrecision - 1);
    if (ec != std::errc())
        return QStringLiteral("NAN");
    const std::string text(buffer, end);
    const bool negative = text.front() == '-';
    const auto ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }

    QString result = negative ? QStringLiteral("-") : QString();
    if (needsExponent(exponent)) {
        result += QChar(digits.front());
        const QString fraction = trimFraction(digits.substr(1));
        if (!fraction.isEmpty())
            result += QLatin1Char(',') + fraction;
        result += QLatin1Char('E') + QString::number(exponent);
        return result;
    }
    if (exponent < 0) {
        result +=
            QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + trimFraction(digits);
        return result;
    }
    result += QString::fromStdString(digits.substr(0, exponent + 1));
    const QString fraction = trimFraction(digits.substr(exponent + 1));
    if (!fraction.isEmpty())
        result += QLatin1Char(',') + fraction;
    return result;
}

std::optional<double> parseNumber(const QString& text) {
    // Grammar: [-] digits [, digits] [E [+|-] digits], with at least one digit in the
    // mantissa. Checked by hand because from_chars would also take "inf" and "nan".
    std::string ascii;
    int i = 0;
    const int n = text.size();
    auto digitsFrom = [&](int& pos) {
        const int start = pos;
        while (pos < n && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9'))
            ascii += char(text[pos++].unicode());
        return pos - start;
    };
    if (i < n && text[i] == QLatin1Char('-'))
        ascii += text[i++].toLatin1();
    int mantissaDigits = digitsFrom(i);
    if (i < n && text[i] == QLatin1Char(',')) {
        ascii += '.';
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            ascii += text[i++].toLatin1();
        if (digitsFrom(i) == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    // "5." is valid input for us but not for from_chars.
    if (ascii.back() == '.')
        ascii.pop_back();
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range)
        return std::nullopt;
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

} // namespace calc
