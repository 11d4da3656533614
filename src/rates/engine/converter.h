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

// Whether the text is an amount as the keys let one be typed: digits and at most one comma
// with at most two digits after it.
bool isAmountText(const QString& text);

struct AmountEdit {
    QString text;
    int caret = 0;
};

// An edit of an amount field turned `before` into `after`, the caret standing at `caret`. Text
// that came in one piece (a paste, a drop) follows the key rules: in the part put in, a point
// becomes a comma and other characters are dropped. A field left with only a comma reads "0,"
// with the caret after it. nullopt when the result is no amount: the edit is refused.
std::optional<AmountEdit> amountEdit(const QString& before, const QString& after, int caret);

} // namespace rates
