#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace rates {

enum class Direction { EekToCurrency = 0, CurrencyToEek = 1 };

struct Conversion {
    QString eek;
    QString currency;
};

// Converts in the given direction; nullopt when the rate or the source amount is not a number
// or the result is not finite, so that the caller leaves both fields as they are.
std::optional<Conversion> convert(Direction direction, const QString& rate, const QString& eek,
                                  const QString& currency);

enum class KeyAction { Accept, Refuse, NextControl };

struct KeyDecision {
    KeyAction action = KeyAction::Refuse;
    QChar character; // what to insert when accepted: a point becomes a comma
};

// The amount fields' key filter: digits, backspace and at most one comma with two decimals.
KeyDecision amountKey(const QString& text, int caret, QChar key);

// A field holding only a comma reads "0," with the caret after it.
inline bool isLoneComma(const QString& text) {
    return text == u",";
}

} // namespace rates
