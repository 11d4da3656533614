#pragma once

#include <QString>

namespace palvik::registers {

// The list page as its condition form sees it: the form hands over its whole condition text
// (SQL fragment for `parWhere2`, HTML description for `Memo1`) after every change.
class ConditionTarget {
public:
    virtual ~ConditionTarget() = default;
    virtual void setCondition(const QString& where2, const QString& memo) = 0;
    // An input cannot be read (a money amount that is not a number): the list keeps its
    // condition and the user is told why.
    virtual void conditionRefused(const QString& message) = 0;
};

} // namespace palvik::registers
