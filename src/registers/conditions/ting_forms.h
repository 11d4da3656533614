#pragma once

#include "condition_form_widget.h"

namespace palvik::registers {

class ConditionTarget;

// The asset register's form: nine collapsible groups, "Tühjenda", and the rows other pages set
// to show "the assets of this record".
class TTingRiistvara : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingRiistvara(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

// The condition forms of the six registers other than assets.
class TTingAsukoht : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingAsukoht(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingKlass : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingKlass(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingTarkvara : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingTarkvara(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingKasutaja : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingKasutaja(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingOsakond : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingOsakond(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingInventuur : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingInventuur(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

class TTingLogi : public ConditionFormWidget {
    Q_OBJECT
public:
    TTingLogi(ConditionTarget& target, int dateFormatNr, QWidget* parent = nullptr);
};

// The condition form of a list page; nullptr for unknown tags. `target` must outlive the form.
QWidget* createConditionForm(int tag, QWidget* parent, ConditionTarget& target, int dateFormatNr);

// Runs a form's start (the stocktaking form's date pickers); harmless for any other widget.
void startConditionForm(QWidget* form);

} // namespace palvik::registers
