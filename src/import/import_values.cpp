/*
 * Turns the text of a cell into a value to store: a date, an amount, a yes or no, a whole number
 * or a limited text. The parsers share one contract: a value on success, also for a blank cell,
 * and otherwise nullopt with a message in `error`, which is written without a test and so must not
 * be null. The helpers at the end count and cut text by characters and make the key by which names
 * are compared.
 */
#include "import_values.h"

#include "asset_inputs.h"
#include "encodings.h"
#include "import_fields.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace palvik::import {

// The values' problems, in the interface's language.
class ImportValues {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::ImportValues)
};

namespace {

constexpr char kContext[] = "palvik::import::ImportValues";

QString pictureWords(int dateFormat) {
    switch (db::validDateFormat(dateFormat)) {
    case 2:
        return ImportValues::tr("pp/kk/aaaa");
    case 3:
        return ImportValues::tr("aaaa-kk-pp");
    default:
        return ImportValues::tr("pp.kk.aaaa");
    }
}

// Day, month and year of `t` in one order with one separator; an invalid date otherwise.
QDate dateIn(const QString& t, QChar separator, bool yearFirst) {
    // "5.3.2024" splits into 5, 3 and 2024. The patterns let only plain digits through, as toInt
    // alone would also take a sign; "31.2.2024" passes them, but QDate makes it invalid.
    const QStringList parts = t.split(separator);
    if (parts.size() != 3)
        return {};
    static const QRegularExpression shortPart(QStringLiteral("^[0-9]{1,2}$"));
    static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
    const QString& y = yearFirst ? parts[0] : parts[2];
    const QString& d = yearFirst ? parts[2] : parts[0];
    if (!year.match(y).hasMatch() || !shortPart.match(parts[1]).hasMatch() ||
        !shortPart.match(d).hasMatch())
        return {};
    return QDate(y.toInt(), parts[1].toInt(), d.toInt());
}

} // namespace

std::optional<qint64> storedDate(const QString& cell, int dateFormat, QString* error) {
    const QString t = cell.trimmed();
    if (t.isEmpty())
        return 0;
    const int format = db::validDateFormat(dateFormat);
    const QChar separator = format == 3 ? u'-' : format == 2 ? u'/' : u'.';
    QDate d = dateIn(t, separator, format == 3);
    // A year-first date with hyphens is read under any format setting, so "2024-03-05" is taken
    // also where 05.03.2024 is expected.
    if (!d.isValid())
        d = dateIn(t, u'-', true);
    if (d.isValid()) {
        // A date that exists in the calendar can still be refused by the conversion; its message
        // then becomes the cell's problem instead of an exception.
        try {
            return db::TeisendaKuup2(d);
        } catch (const db::ConversionError& e) {
            *error = e.message();
            return std::nullopt;
        }
    }
    const QString picture = pictureWords(format);
    *error = format == 3
                 ? ImportValues::tr("„%1“ ei ole kuupäev (oodatud kujul %2)").arg(t, picture)
                 : ImportValues::tr("„%1“ ei ole kuupäev (oodatud kujul %2 või %3)")
                       .arg(t, picture, pictureWords(3));
    return std::nullopt;
}

std::optional<QString> amount(const QString& cell, QString* error) {
    QString t;
    // Blanks are dropped inside the number too, so "1 234,50" is read as "1234,50", also with a
    // no-break space.
    for (const QChar c : cell)
        if (!c.isSpace())
            t += c;
    if (t.isEmpty())
        return QString();
    // Takes "5", "5," and ",5", but no sign and no second separator: "1.234,50" is refused rather
    // than guessed at.
    static const QRegularExpression number(QStringLiteral("^([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    if (number.match(t).hasMatch()) {
        try {
            // The box's own rules: "." is typed as ",", and the amount shows with two decimals.
            return editors::moneyDisplay(editors::moneyKeyFilter(t));
        } catch (const db::ConversionError& e) {
            *error = e.message();
            return std::nullopt;
        }
    }
    *error = ImportValues::tr("„%1“ ei ole summa (oodatud näiteks 1234,50 või 1234.50)")
                 .arg(cell.trimmed());
    return std::nullopt;
}

std::optional<bool> flag(const QString& cell, QString* error) {
    // A file made in any of the interface's languages says yes and no in its own.
    const auto words = [](const char* estonian) {
        QStringList out = everyLanguage(kContext, QString::fromUtf8(estonian));
        for (QString& w : out)
            w = w.toCaseFolded();
        return out;
    };
    // Built once, at the first call; that is enough because the words of all the languages are in
    // the list, whichever is in use.
    static const QStringList no = words(QT_TRANSLATE_NOOP("palvik::import::ImportValues", "ei"));
    static const QStringList yes = words(QT_TRANSLATE_NOOP("palvik::import::ImportValues", "jah"));
    const QString t = cell.trimmed().toCaseFolded();
    if (t.isEmpty() || no.contains(t) || t == u"0")
        return false;
    if (yes.contains(t) || t == u"1" || t == u"x")
        return true;
    *error = ImportValues::tr("„%1“ ei ole jah/ei väärtus (oodatud jah, ei, 1, 0 või x)")
                 .arg(cell.trimmed());
    return std::nullopt;
}

std::optional<qint64> wholeNumber(const QString& cell, QString* error) {
    const QString t = cell.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // 2147483648 fits the qint64 it is parsed into but is refused here, as the value has to fit an
    // int.
    if (ok && n >= INT_MIN && n <= INT_MAX)
        return n;
    *error = ImportValues::tr("„%1“ ei ole täisarv").arg(t);
    return std::nullopt;
}

std::optional<QString> text(const QString& cell, int limit, QString* error) {
    const QString t = cell.trimmed();
    // Counted after trimming, so blanks around the text do not use up the limit; a limit of 0 lets
    // any length through.
    const int n = characters(t);
    if (limit > 0 && n > limit) {
        *error = ImportValues::tr("tekst on liiga pikk: %1 märki, lubatud on %2").arg(n).arg(limit);
        return std::nullopt;
    }
    return t;
}

// A surrogate pair is two QChars but one character here, so an emoji counts as 1 where size()
// gives 2. A surrogate without its other half counts as one.
int characters(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return n;
}

// Steps just as characters() does, so a pair is never cut in half: of "a", a pair and "b", n = 2
// keeps three QChars. A shorter text comes back whole.
QString leftCharacters(const QString& text, int n) {
    qsizetype i = 0;
    for (int taken = 0; i < text.size() && taken < n; ++i, ++taken)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return text.left(i);
}

// For comparing only: names that differ in case or outer blanks get the same key, while blanks
// inside a name still count.
QString nameKey(const QString& name) {
    return name.trimmed().toCaseFolded();
}

} // namespace palvik::import
