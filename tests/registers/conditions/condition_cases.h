#pragma once

#include "condition_forms.h"

#include <QDate>
#include <QString>

#include <vector>

namespace palvik::registers::test {

// One control the user sets, found by its objectName; the row kind says which fields count.
struct Setting {
    const char* input;
    int comparison = 0;
    QString text;
    TriState state = TriState::Grayed;
    QDate date; // a valid date ticks a date row
};

inline Setting set(const char* input, int comparison, const QString& text) {
    return {input, comparison, text, TriState::Grayed, QDate()};
}
inline Setting box(const char* input, TriState state) {
    return {input, 0, {}, state, QDate()};
}
inline Setting day(const char* input, int comparison, const QDate& date) {
    return {input, comparison, {}, TriState::Grayed, date};
}

struct FormCase {
    const char* name;
    int tag;
    std::vector<Setting> settings;
    int dateFormat;
    QString sql;
    QString description;
};

// Forms with the given settings and the condition text they must hand over.
const std::vector<FormCase>& formCases();

// The form's start values with `settings` applied; fails the test on an unknown name.
std::vector<RowValue> valuesFor(const ConditionForm& form, const std::vector<Setting>& settings);

// Index of the row whose input is `input`; -1 when none.
int rowOf(const ConditionForm& form, const char* input);

} // namespace palvik::registers::test
