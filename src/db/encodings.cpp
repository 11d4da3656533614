#include "encodings.h"

#include <cmath>

namespace palvik::db {
namespace {

qint64 digitsToNumber(const QString& digits, const QString& original)
{
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    if (!ok || digits.isEmpty() || digits.contains(u'+') || digits.contains(u'-'))
        throw ConversionError(QStringLiteral("'%1' ei ole korrektne kuupäev").arg(original));
    return n;
}

QDate dateFromParts(const QString& year, const QString& month, const QString& day,
                    const QString& original)
{
    const QDate d(static_cast<int>(digitsToNumber(year, original)),
                  static_cast<int>(digitsToNumber(month, original)),
                  static_cast<int>(digitsToNumber(day, original)));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' ei ole korrektne kuupäev").arg(original));
    return d;
}

struct Parts {
    QString year, month, day;
};

Parts displayParts(const QString& display, int formatNr)
{
    if (validDateFormat(formatNr) == 3)
        return {display.mid(0, 4), display.mid(5, 2), display.mid(8, 2)};
    return {display.mid(6, 4), display.mid(3, 2), display.mid(0, 2)};
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

int validDateFormat(int formatNr)
{
    return formatNr >= 1 && formatNr <= 3 ? formatNr : 1;
}

QString datePicture(int formatNr)
{
    switch (formatNr) {
    case 2:
        return QStringLiteral("dd/MM/yyyy");
    case 3:
        return QStringLiteral("yyyy-MM-dd");
    default:
        return QStringLiteral("dd.MM.yyyy");
    }
}

QString joinDateParts(int formatNr, const QString& year, const QString& month, const QString& day)
{
    switch (validDateFormat(formatNr)) {
    case 2:
        return day + u'/' + month + u'/' + year;
    case 3:
        return year + u'-' + month + u'-' + day;
    default:
        return day + u'.' + month + u'.' + year;
    }
}

QDate TeisendaKuup1(qint64 stored)
{
    const QString s = QString::number(stored);
    return dateFromParts(s.mid(0, 4), s.mid(4, 2), s.mid(6, 2), s);
}

qint64 TeisendaKuup2(const QDate& date)
{
    if (!date.isValid())
        throw ConversionError(QStringLiteral("Vigane kuupäev"));
    return QString(QString::number(date.year()) + twoDigits(date.month()) + twoDigits(date.day()))
        .toLongLong();
}

QString TeisendaKuup3(qint64 stored, int formatNr)
{
    const QString s = QString::number(stored);
    return joinDateParts(formatNr, s.mid(0, 4), s.mid(4, 2), s.mid(6, 2));
}

QDate TeisendaKuup4(const QString& display, int formatNr)
{
    const Parts p = displayParts(display, formatNr);
    return dateFromParts(p.year, p.month, p.day, display);
}

QString TeisendaKuup5(const QDate& date, int formatNr)
{
    if (!date.isValid())
        throw ConversionError(QStringLiteral("Vigane kuupäev"));
    return joinDateParts(formatNr, QString::number(date.year()).rightJustified(4, u'0'),
                         twoDigits(date.month()), twoDigits(date.day()));
}

qint64 TeisendaKuup6(const QString& display, int formatNr)
{
    // Validated as a date too: a stored 20130431 would be unreadable later.
    return TeisendaKuup2(TeisendaKuup4(display, formatNr));
}

QString Koma(const QString& text)
{
    return text.isEmpty() ? QString() : text + QStringLiteral(", ");
}

double moneyFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    QString normal = t;
    normal.replace(u',', u'.');
    const double v = t.contains(u'.') ? 0 : normal.toDouble(&ok);
    if (!ok || !std::isfinite(v) || t.count(u',') > 1)
        throw ConversionError(QStringLiteral("'%1' ei ole korrektne summa").arg(t));
    return std::round(v * 100);
}

QString moneyText(double stored)
{
    if (stored == 0)
        return QString();
    return QString::number(stored / 100, 'f', 2).replace(u'.', u',');
}

QString storedText(const QString& input)
{
    const QString t = input.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString replaceAll(const QString& from, const QString& to, const QString& text)
{
    if (from.isEmpty())
        return text;
    QString result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(from, pos);
        if (hit < 0)
            break;
        result += QStringView(text).mid(pos, hit - pos);
        result += to;
        pos = hit + from.size();
    }
    result += QStringView(text).mid(pos);
    return result;
}

} // namespace palvik::db
