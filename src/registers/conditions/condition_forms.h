#pragma once

#include "condition_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <span>
#include <vector>

namespace palvik::registers {

// What a condition row adds to the SQL fragment and the description; named as the forms name
// their members. The small forms use the first five.
enum class Member {
    VastusS,          // text column and text comparison
    VastusArv,        // whole number and number comparison
    VastusK,          // ticked date and number comparison; no date never matches
    VastusC,          // tri-state box: the unticked or ticked SQL
    VastusNr,         // money in the typed decimal form
    VastusAbiTabelS2, // some related row matches; negated: none does
    VastusAbiTabelK,  // a maintenance date of the asset, and none without that date
    VastusAbiTabelK2, // a movement date of the asset
    VastusAbiTabelC,  // a maintenance row with the flag
    VastusAbiTabelS,  // the number of attached files
    VastusKordub,     // another asset has the same number
};

// The control a member reads.
enum class InputKind { Text, Number, Money, Date, Box };
InputKind inputKind(Member member);

// Keys a number input accepts besides digits and backspace.
enum class NumberKeys { NoEnter, Enter };

// The forms' tables mark their shown words (labels, hints, headings, group titles, the
// description's words) with QT_TRANSLATE_NOOP in this context; they are translated where shown.
inline constexpr char kConditionFormContext[] = "palvik::registers::ConditionForm";
inline QString formText(const char* text) {
    return QCoreApplication::translate(kConditionFormContext, text);
}

// One condition row of a form: its controls, what it adds to the SQL and to the description.
// The same table lays out the widgets and builds the condition text.
struct ConditionRow {
    Member member;
    const char* label;     // UTF-8; empty for the lower rows of a range or a block
    const char* comboName; // comparison list; empty for boxes
    const char* inputName;
    // The tested field, or the head of the member's sub-query; SQL before the comparison.
    const char* sqlHead;
    const char* descHead; // description before the value or the operator
    int picker = 0;       // value picker number; 0 for none
    bool datePicker = false;
    int firstComparison = 0; // 3 ("<") for the upper row of a range
    // Boxes: SQL after `sqlHead` and the description word, unticked and ticked.
    const char* offSql = "";
    const char* onSql = "";
    const char* offWord = "";
    const char* onWord = "";
    const char* hint = ""; // of the box, or of a label that opens a picker
    const char* sqlTail = "";
    bool minusKey = false;              // number inputs that take a minus sign too
    TriState start = TriState::Grayed;  // boxes
    const char* heading = "";           // a line of text shown above the row
    bool shownLast = false;             // shown below the rest of its group, processed in place
};

// A collapsible group of rows (the asset form); rows follow each other in table order.
struct ConditionGroup {
    const char* name;
    const char* title;
    const char* hint;
    int expandedHeight; // the group's Tag
    int rowCount;
    bool expanded; // at start
};

struct ConditionForm {
    int tag;
    const char* className;
    std::span<const ConditionRow> rows;
    NumberKeys numberKeys;
    std::span<const ConditionGroup> groups = {};
};

// What the user set in one row.
struct RowValue {
    int comparison = 0;
    QString text;        // text, number and money inputs
    bool ticked = false; // date rows
    QDate date;
    TriState state = TriState::Grayed;
    // Set only by another page showing "the assets of this location": the text is a location
    // path, and the row means that location or one below it (never "Ruum 10" for "Ruum 1").
    bool subtree = false;
};

// The form of a register tag; the asset register's (tag 10) included. nullptr for unknown tags.
const ConditionForm* conditionForm(int tag);
// The asset register's form: 74 rows in nine groups.
const ConditionForm& assetConditionForm();

// Values of a form as it starts, and after "Tühjenda": first comparisons, empty inputs, boxes in
// their start state, unticked dates.
std::vector<RowValue> initialValues(const ConditionForm& form);

// Appends what one row contributes; nothing for an empty input, a number input that is not a
// whole number, an unticked date or a grayed box. A money input that is not a decimal number
// throws db::ConversionError.
void addRow(ConditionText& text, const ConditionRow& row, const RowValue& value, int dateFormatNr);

// The whole condition text of a form; `values` parallels the form's rows. Throws
// db::ConversionError for a money input that is not a number: no partial text is returned.
ConditionText buildCondition(const ConditionForm& form, std::span<const RowValue> values,
                             int dateFormatNr);

// `text` as a LIKE pattern that matches only itself: %, _ and the escape character \ escaped.
QString likeLiteral(const QString& text);

// A typed amount ("12,5") as stored money (hundredths) in SQL's decimal form ("1250"); exact for
// any number of decimals, so every comparison holds for the stored whole hundredths. Throws
// db::ConversionError for text that is not a decimal number with a comma.
QString moneyCondition(const QString& typed);

} // namespace palvik::registers
