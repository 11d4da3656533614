#pragma once

#include <QDate>
#include <QString>

#include <stdexcept>

namespace palvik::db {

// Text that cannot be read as a number or a calendar date; the message is for the user.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Date format numbers: 1 "dd.MM.yyyy", 2 "dd/MM/yyyy", 3 "yyyy-MM-dd"; anything else counts as 1.
int validDateFormat(int formatNr);
QString datePicture(int formatNr);
QString joinDateParts(int formatNr, const QString& year, const QString& month, const QString& day);

// Stored dates are year*10000 + month*100 + day; 0 means no date and is never converted.
// Only years 1000 to 9999 are stored, so that every stored date has eight digits. A display date
// is read only when the whole text is a date in the chosen format with a four-digit year.
QDate TeisendaKuup1(qint64 stored);
qint64 TeisendaKuup2(const QDate& date);
QString TeisendaKuup3(qint64 stored, int formatNr);
QDate TeisendaKuup4(const QString& display, int formatNr);
QString TeisendaKuup5(const QDate& date, int formatNr);
qint64 TeisendaKuup6(const QString& display, int formatNr);

// "a" -> "a, "; "" -> "": builds ", "-joined lists one item at a time.
QString Koma(const QString& text);

// Money is stored in hundredths; typed and shown with a decimal comma; 0 shows as empty.
// Typed amounts are digits with one optional comma, at most 999 999 999 999,99 either way.
double moneyFromText(const QString& text);
QString moneyText(double stored);

// Trimmed input, or a single space when nothing is left.
QString storedText(const QString& input);

// Every occurrence of `from` replaced, continuing after each inserted replacement.
QString replaceAll(const QString& from, const QString& to, const QString& text);

} // namespace palvik::db
