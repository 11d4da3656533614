#include "ratesformat.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace rates {

QDate parseDisplayDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    return dateFromParts(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QString formatDisplayDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate dateFromParts(int day, int month, int year) {
    // QDate accepts year 0 and negative years; the program's dates do not.
    if (year < 1)
        return {};
    return QDate(year, month, day);
}

std::optional<double> parseNumber(const QString& text) {
    if (text.contains(u'.'))
        return std::nullopt;
    QString c = text.trimmed();
    c.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatNumber(double value) {
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Round to 15 significant digits first so that the exponent is that of the printed value.
    QString sci = QString::number(value, 'e', 14);
    const int ePos = sci.indexOf(u'e');
    const int exponent = sci.mid(ePos + 1).toInt();
    QString result;
    if (exponent >= 15 || std::fabs(value) < 0.00001) {
        QString mantissa = sci.left(ePos);
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        result = mantissa + u'E' + QString::number(exponent);
    } else {
        result = QString::number(value, 'f', std::max(0, 14 - exponent));
        if (result.contains(u'.')) {
            while (result.endsWith(u'0'))
                result.chop(1);
            if (result.endsWith(u'.'))
                result.chop(1);
        }
    }
    result.replace(u'.', u',');
    return result;
}

} // namespace rates
