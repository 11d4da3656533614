#include "password.h"

namespace palvik::db {
namespace {

// Fixed constants of the digest: every stored form in every register depends on them.
constexpr quint64 kDigitMultiple = 7;
constexpr quint64 kFactorBase = 3;
constexpr quint64 kSmallLimit = 1000000000000ULL; // keeps the accumulator within 64 bits
constexpr quint64 kLowerBound = 577;              // three digits: the empty password's form is 6 long
constexpr int kLetterStep = 26;

int decimalDigits(quint64 n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

} // namespace

QString parool(const QString& password)
{
    const qsizetype length = password.size();
    quint64 acc = 0;
    qsizetype pos = 1;
    for (; pos <= length; ++pos) {
        const quint64 code = password[pos - 1].unicode();
        const qint64 step = static_cast<qint64>(code) + length + decimalDigits(acc * kDigitMultiple) -
                            2 * pos;
        acc = step < 0 && static_cast<quint64>(-step) > acc ? 0 : acc + step;
        if (acc < kSmallLimit)
            acc *= kFactorBase + static_cast<quint64>(pos);
    }
    if (acc < kSmallLimit)
        acc *= kFactorBase + static_cast<quint64>(pos);
    if (acc < kLowerBound)
        acc = kLowerBound;

    int digitSum = 0;
    for (quint64 n = acc; n > 0; n /= 10)
        digitSum += static_cast<int>(n % 10);
    int letter = digitSum;
    while (letter > 'Z')
        letter -= kLetterStep;
    while (letter < 'A')
        letter += kLetterStep;

    const QString digits = QString::number(acc);
    return QChar(letter) + digits + QString::number(letter - digits.size());
}

} // namespace palvik::db
