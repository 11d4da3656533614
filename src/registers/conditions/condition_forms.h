#pragma once

#include "condition_text.h"

#include <QDate>
#include <QString>

#include <span>
#include <vector>

namespace palvik::registers {

enum class RowKind { Text, Number, Date, TriState };

// Keys a number input accepts besides digits and backspace.
enum class NumberKeys { NoEnter, Enter };

// One condition row of a form: its controls, what it adds to the SQL and to the description.
// The same table lays out the widgets and builds the condition text.
struct ConditionRow {
    RowKind kind;
    const char* label;     // UTF-8; empty for the upper row of a range
    const char* comboName; // comparison list; empty for tri-state boxes
    const char* inputName;
    // Text, number, date rows: SQL before the comparison. Date rows repeat it before ">0".
    const char* sqlHead;
    const char* descHead; // description before the value (text, tri-state) or operator
    int picker = 0;       // value picker number; 0 for none
    bool datePicker = false;
    int firstComparison = 0; // 3 ("<") for the upper row of a range
    // Tri-state boxes: SQL after `sqlHead` and the description word, unticked and ticked.
    const char* offSql = "";
    const char* onSql = "";
    const char* offWord = "";
    const char* onWord = "";
    const char* hint = "";
};

struct ConditionForm {
    int tag;
    const char* className;
    std::span<const ConditionRow> rows;
    NumberKeys numberKeys;
};

// What the user set in one row.
struct RowValue {
    int comparison = 0;
    QString text;        // text and number inputs
    bool ticked = false; // date rows
    QDate date;
    TriState state = TriState::Grayed;
};

// The form of a register tag other than the asset register's; nullptr when there is none.
const ConditionForm* conditionForm(int tag);

// Values of a form as it starts: first comparisons, empty inputs, grayed boxes, unticked dates.
std::vector<RowValue> initialValues(const ConditionForm& form);

// Appends what one row contributes; nothing for an empty or non-integer input, an unticked date or
// a grayed box.
void addRow(ConditionText& text, const ConditionRow& row, const RowValue& value, int dateFormatNr);

// The whole condition text of a form; `values` parallels the form's rows.
ConditionText buildCondition(const ConditionForm& form, std::span<const RowValue> values,
                             int dateFormatNr);

} // namespace palvik::registers
