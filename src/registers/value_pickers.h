#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace palvik::registers {

// How a chosen value reaches its control.
enum class PickTarget {
    ConditionEdit, // an input of the page's condition form: its text
    EditorText,    // an editor field or editable drop-down list: its text
    EditorSelect,  // an editor drop-down list: the entry equal to the value is selected
};

// A distinct-value picker number: the listed column and the control that receives the value.
// Numbers whose controls arrive with later pages are here already; those pages only add
// controls of these names.
struct ValuePicker {
    int number;
    const char* column;
    const char* tableWord; // the table is "PV_" + this
    bool activeOnly;       // only rows whose Aktiivne is 1
    const char* target;    // objectName on the page that opened the picker
    PickTarget kind;
};

// nullptr for a number that is not in the table.
const ValuePicker* valuePicker(int number);
const std::vector<ValuePicker>& valuePickers();

// The distinct, non-empty values of the picker's column, narrowed by `search` (contained, case
// ignored), in the column's order.
QString valuePickerQuery(const ValuePicker& picker, const QString& search);

// A date picker number: 1 to 11 a pair of date pickers with their comparison lists on a condition
// form, 20 to 30 one date picker of an editor (only `fromPicker` is set).
struct DatePicker {
    int number;
    const char* fromPicker;
    const char* fromCombo;
    const char* toPicker;
    const char* toCombo;
    bool isRange() const { return *toPicker != '\0'; }
};

const DatePicker* datePicker(int number);
const std::vector<DatePicker>& datePickers();

// One entry of the date dialog: a day (from == to) or a range.
struct DateChoice {
    QString label; // in the interface's language
    QDate from;
    QDate to;
    int width = 18; // of the label's column, in characters
};

// Today and yesterday; with `ranges` (condition forms) also the current and previous week (Monday
// to Sunday), month and year.
std::vector<DateChoice> dateChoices(const QDate& today, bool ranges);

// The entry as the dialog lists it: the label padded to a column, then the date or the range in
// the user's date format.
QString dateChoiceText(const DateChoice& choice, int dateFormatNr);

} // namespace palvik::registers
