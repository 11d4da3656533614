#include "converter.h"

#include "ratesformat.h"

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

} // namespace rates
