/*
 * Converts between what is stored and what the user types or sees: dates as eight-digit integers,
 * money as hundredths in a double, and text with a single space in place of nothing. The date
 * functions meet in two places: joinDateParts lays out every displayed date, and typed text
 * becomes a QDate before it is encoded, so it passes both the calendar check and the year check.
 * Input that is refused ends in a ConversionError with a translated message. No state is kept
 * between calls, so their order does not matter.
 */
#include "encodings.h"

#include <QCoreApplication>

#include <cmath>

namespace palvik::db {
namespace {

// A stored date keeps eight digits: the list's SQL cuts it apart by position.
constexpr int kMinYear = 1000;
constexpr int kMaxYear = 9999;
// Money is stored in hundredths in a DOUBLE, exact up to 2^53; this bound leaves ample room.
constexpr qint64 kMaxHundredths = 99999999999999; // 999 999 999 999,99

ConversionError badDate(const QString& original) {
    return ConversionError(
        QCoreApplication::translate("palvik::db::Encodings", "'%1' ei ole korrektne kuupäev")
            .arg(original));
}

ConversionError yearOutOfRange(const QString& shown) {
    return ConversionError(
        QCoreApplication::translate(
            "palvik::db::Encodings",
            "'%1' ei ole korrektne kuupäev: aasta peab olema vahemikus 1000 kuni 9999")
            .arg(shown));
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number written by the ASCII digits text[from, from + count); -1 if any is not a digit.
int digitsAt(const QString& text, qsizetype from, qsizetype count) {
    int n = 0;
    // The range must lie inside the text; TeisendaKuup4 ensures this by checking the length first.
    // It asks for at most four digits, so n cannot overflow.
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text[i]))
            return -1;
        n = n * 10 + (text[i].unicode() - u'0');
    }
    return n;
}

QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

int validDateFormat(int formatNr) {
    return formatNr >= 1 && formatNr <= 3 ? formatNr : 1;
}

QString datePicture(int formatNr) {
    // The default branch takes 1 and every unknown number, which keeps this in step with
    // validDateFormat without calling it.
    switch (formatNr) {
    case 2:
        return QStringLiteral("dd/MM/yyyy");
    case 3:
        return QStringLiteral("yyyy-MM-dd");
    default:
        return QStringLiteral("dd.MM.yyyy");
    }
}

QString joinDateParts(int formatNr, const QString& year, const QString& month, const QString& day) {
    // The parts are placed as given, so the caller has to pad them to four and two digits
    // beforehand.
    switch (validDateFormat(formatNr)) {
    case 2:
        return day + u'/' + month + u'/' + year;
    case 3:
        return year + u'-' + month + u'-' + day;
    default:
        return day + u'.' + month + u'.' + year;
    }
}

QDate TeisendaKuup1(qint64 stored) {
    // Read arithmetically, so that a value of fewer than eight digits is read as written.
    const qint64 year = stored / 10000;
    // The year is tested while still 64 bits wide, because a huge value cut down to int could pass
    // for a real year. Year 0 does not exist for QDate, so passing 0 makes the date invalid.
    // Example: 20130415 splits into 2013, 4 and 15.
    const QDate d(year > 0 && year <= kMaxYear ? static_cast<int>(year) : 0,
                  static_cast<int>(stored / 100 % 100), static_cast<int>(stored % 100));
    if (stored <= 0 || !d.isValid())
        throw badDate(QString::number(stored));
    return d;
}

qint64 TeisendaKuup2(const QDate& date) {
    if (!date.isValid())
        throw ConversionError(
            QCoreApplication::translate("palvik::db::Encodings", "Vigane kuupäev"));
    // No format number is known here, so the message shows the date as year-month-day.
    if (date.year() < kMinYear || date.year() > kMaxYear)
        throw yearOutOfRange(QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' +
                             twoDigits(date.day()));
    // 15 April 2013 becomes 20130000 + 400 + 15 = 20130415. With the year always four digits long,
    // comparing two stored numbers compares the dates.
    return qint64(date.year()) * 10000 + date.month() * 100 + date.day();
}

// Never refuses a value, so that a wrong one can still be shown: in format 1, 20130431 gives
// "31.04.2013" and 0 gives "00.00.0000".
QString TeisendaKuup3(qint64 stored, int formatNr) {
    // Not validated; the parts are taken arithmetically, like TeisendaKuup1.
    return joinDateParts(formatNr, QString::number(stored / 10000).rightJustified(4, u'0'),
                         twoDigits(static_cast<int>(stored / 100 % 100)),
                         twoDigits(static_cast<int>(stored % 100)));
}

QDate TeisendaKuup4(const QString& display, int formatNr) {
    // Only the whole text in the chosen format counts: ten characters, its own separators.
    const int format = validDateFormat(formatNr);
    // Every fixed position used below is inside the text only because of this length check.
    if (display.size() != 10)
        throw badDate(display);
    const bool yearFirst = format == 3;
    const QChar sep = format == 3 ? u'-' : format == 2 ? u'/' : u'.';
    // "15.04.2013" has its day at 0, month at 3, year at 6 and separators at 2 and 5; "2013-04-15"
    // has its year at 0, month at 5, day at 8 and separators at 4 and 7. In both layouts the
    // second separator stands three places after the first.
    const qsizetype yearAt = yearFirst ? 0 : 6;
    const qsizetype monthAt = yearFirst ? 5 : 3;
    const qsizetype dayAt = yearFirst ? 8 : 0;
    const qsizetype sep1 = yearFirst ? 4 : 2;
    if (display[sep1] != sep || display[sep1 + 3] != sep)
        throw badDate(display);
    const int year = digitsAt(display, yearAt, 4);
    const int month = digitsAt(display, monthAt, 2);
    const int day = digitsAt(display, dayAt, 2);
    // Must come before the year check, or the -1 for a non-digit would be reported as a year out
    // of range.
    if (year < 0 || month < 0 || day < 0)
        throw badDate(display);
    // No upper check is needed, since four digits cannot exceed 9999.
    if (year < kMinYear)
        throw yearOutOfRange(display);
    const QDate d(year, month, day);
    if (!d.isValid())
        throw badDate(display);
    return d;
}

QString TeisendaKuup5(const QDate& date, int formatNr) {
    if (!date.isValid())
        throw ConversionError(
            QCoreApplication::translate("palvik::db::Encodings", "Vigane kuupäev"));
    return joinDateParts(formatNr, QString::number(date.year()).rightJustified(4, u'0'),
                         twoDigits(date.month()), twoDigits(date.day()));
}

// An empty field is refused like any malformed date, so a caller that allows "no date" has to
// handle it before calling.
qint64 TeisendaKuup6(const QString& display, int formatNr) {
    // Validated as a date too: a stored 20130431 would be unreadable later.
    return TeisendaKuup2(TeisendaKuup4(display, formatNr));
}

QString Koma(const QString& text) {
    return text.isEmpty() ? QString() : text + QStringLiteral(", ");
}

// Works on the digits themselves, never through a floating-point parse. Example: "-12,345" gives
// 12 from the whole part, then 1200 + 30 + 4 + 1 = 1235, and returns -1235.
double moneyFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    const auto bad = [&t] {
        return ConversionError(
            QCoreApplication::translate("palvik::db::Encodings", "'%1' ei ole korrektne summa")
                .arg(t));
    };
    // Digits with at most one decimal comma: no exponent, no "inf", no grouping.
    const bool negative = t[0] == u'-';
    qsizetype i = t[0] == u'+' || negative ? 1 : 0;
    const qsizetype comma = t.indexOf(u',');
    const qsizetype wholeEnd = comma < 0 ? t.size() : comma;
    // Refuses a sign or comma with no digit beside it, such as "-" or "+,". Both ",5" and "5,"
    // pass, as 50 and 500 hundredths.
    if (t.size() - i - (comma < 0 ? 0 : 1) == 0)
        throw bad();
    // Only the first comma is exempt, so a second comma, a second sign or an inner blank is
    // refused here.
    for (qsizetype k = i; k < t.size(); ++k)
        if (k != comma && !isAsciiDigit(t[k]))
            throw bad();
    // Leading zeros must not count towards the twelve-digit limit.
    while (i < wholeEnd && t[i] == u'0')
        ++i;
    const auto tooLarge = [&t] {
        return ConversionError(
            QCoreApplication::translate(
                "palvik::db::Encodings",
                "'%1' ei ole korrektne summa: suurim lubatud summa on 999 999 999 999,99")
                .arg(t));
    };
    // Has to precede the loop below: twelve digits times 100 fit easily in 64 bits, an unlimited
    // number would not.
    if (wholeEnd - i > 12)
        throw tooLarge();
    // Exact decimal arithmetic, rounded half away from zero to hundredths.
    qint64 hundredths = 0;
    for (; i < wholeEnd; ++i)
        hundredths = hundredths * 10 + (t[i].unicode() - u'0');
    // Gives the nth digit after the comma, or 0 where there is none, so "5,5" reads as 550. Digits
    // after the third cannot change the rounding and are ignored.
    const auto fractionDigit = [&](qsizetype n) {
        const qsizetype at = comma + n;
        return comma >= 0 && at < t.size() ? t[at].unicode() - u'0' : 0;
    };
    hundredths = hundredths * 100 + fractionDigit(1) * 10 + fractionDigit(2) +
                 (fractionDigit(3) >= 5 ? 1 : 0);
    // Rounding can still pass the limit: 999999999999,995 becomes 100000000000000.
    if (hundredths > kMaxHundredths)
        throw tooLarge();
    // Avoids a negative zero for input such as "-0,001".
    if (hundredths == 0)
        return 0;
    return negative ? -double(hundredths) : double(hundredths);
}

QString moneyText(double stored) {
    // Infinity or NaN is no amount a register can hold.
    if (stored == 0 || !std::isfinite(stored))
        return QString();
    return QString::number(stored / 100, 'f', 2).replace(u'.', u',');
}

QString storedText(const QString& input) {
    const QString t = input.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString replaceAll(const QString& from, const QString& to, const QString& text) {
    // An empty pattern would match at the same position for ever and the loop would not end.
    if (from.isEmpty())
        return text;
    QString result;
    qsizetype pos = 0;
    for (;;) {
        // The search runs over the original text, never the result, so a replacement that contains
        // the pattern is not replaced again: "a" to "aa" turns "aba" into "aabaa".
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
