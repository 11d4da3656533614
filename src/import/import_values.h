#pragma once

#include <QString>

#include <optional>

namespace palvik::import {

// Cells turned into the values the editors hold. Each returns nullopt and sets `error` (for the
// user, naming the cell's text) when the cell is no such value; an empty cell is no value (0,
// false or "").

// A stored date from a date in the user's date format (day and month may have one digit) or in
// ISO form (yyyy-mm-dd).
std::optional<qint64> storedDate(const QString& cell, int dateFormat, QString* error);

// An amount as the purchase value box holds it ("1234,50"): digits with a decimal comma or
// point; blanks between the digits group thousands.
std::optional<QString> amount(const QString& cell, QString* error);

// "jah", "ei", "1", "0", "x" (yes), any case; empty is no.
std::optional<bool> flag(const QString& cell, QString* error);

// A whole number, "-1" included.
std::optional<qint64> wholeNumber(const QString& cell, QString* error);

// The cell trimmed, when it fits `limit` characters (0: no limit).
std::optional<QString> text(const QString& cell, int limit, QString* error);

// Characters as the database counts them (a letter outside the basic plane is one).
int characters(const QString& text);
// The first `n` characters, counted so.
QString leftCharacters(const QString& text, int n);

// The key a name is found by: trimmed, case not counting (as the register compares names).
QString nameKey(const QString& name);

} // namespace palvik::import
