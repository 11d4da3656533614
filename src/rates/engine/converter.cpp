#include "converter.h"

#include "ratesformat.h"

#include <algorithm>
#include <cmath>

namespace rates {

std::optional<Conversion> convert(Direction direction, const QString& rate, const QString& eek,
                                  const QString& currency) {
    const auto r = parseNumber(rate);
    if (!r)
        return std::nullopt;
    Conversion result{eek, currency};
    if (direction == Direction::EekToCurrency) {
        const auto amount = parseNumber(QStringLiteral("0") + eek);
        if (!amount || *r == 0)
            return std::nullopt;
        const double value = *amount / *r;
        if (!std::isfinite(value))
            return std::nullopt;
        result.currency = formatNumber(value);
    } else {
        const auto amount = parseNumber(QStringLiteral("0") + currency);
        if (!amount)
            return std::nullopt;
        const double value = *r * *amount;
        if (!std::isfinite(value))
            return std::nullopt;
        result.eek = formatNumber(value);
    }
    return result;
}

KeyDecision amountKey(const QString& text, int caret, QChar key) {
    if (key == u'\r' || key == u'\n')
        return {KeyAction::NextControl, {}};
    if (key == u'\b')
        return {KeyAction::Accept, key};
    if (key == u'.')
        key = u',';
    const bool digit = key >= u'0' && key <= u'9';
    if (!digit && key != u',')
        return {KeyAction::Refuse, {}};

    const int comma = text.indexOf(u',');
    if (key == u',' && (comma >= 0 || text.size() - caret > 2))
        return {KeyAction::Refuse, {}};
    // Two decimals are the most: nothing more goes in after the comma. A caret at the comma
    // itself puts the digit before it, into the whole part.
    if (comma >= 0 && text.size() - comma - 1 == 2 && caret > comma)
        return {KeyAction::Refuse, {}};
    return {KeyAction::Accept, key};
}

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The characters of pasted text that typing would have let in, a point taken as a comma.
QString typedPart(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (c == u'.')
            c = u',';
        if (isDigit(c) || c == u',')
            kept.append(c);
    }
    return kept;
}

} // namespace

bool isAmountText(const QString& text) {
    int comma = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u',') {
            if (comma >= 0)
                return false;
            comma = i;
        } else if (!isDigit(text[i])) {
            return false;
        }
    }
    return comma < 0 || text.size() - comma - 1 <= 2;
}

std::optional<AmountEdit> amountEdit(const QString& before, const QString& after, int caret) {
    AmountEdit edit{after, caret};
    if (!isAmountText(after)) {
        // The part put in lies between what the edit left alone at both ends.
        const qsizetype shorter = std::min(before.size(), after.size());
        qsizetype head = 0;
        while (head < shorter && before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const QString put = typedPart(after.mid(head, after.size() - head - tail));
        edit.text = before.left(head) + put + before.right(tail);
        edit.caret = int(head + put.size());
        if (!isAmountText(edit.text))
            return std::nullopt;
    }
    if (edit.text == u",") {
        edit.text = QStringLiteral("0,");
        edit.caret = 2;
    }
    return edit;
}

} // namespace rates
