#include "ting_forms.h"

#include "column_catalogue.h"

namespace palvik::registers {

TTingRiistvara::TTingRiistvara(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(assetConditionForm(), target, dateFormatNr, parent) {}

TTingAsukoht::TTingAsukoht(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagAsukoht), target, dateFormatNr, parent) {}

TTingKlass::TTingKlass(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagKlass), target, dateFormatNr, parent) {}

TTingTarkvara::TTingTarkvara(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagTarkvara), target, dateFormatNr, parent) {}

TTingKasutaja::TTingKasutaja(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagKasutaja), target, dateFormatNr, parent) {}

TTingOsakond::TTingOsakond(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagOsakond), target, dateFormatNr, parent) {}

TTingInventuur::TTingInventuur(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagInventuur), target, dateFormatNr, parent) {}

TTingLogi::TTingLogi(ConditionTarget& target, int dateFormatNr, QWidget* parent)
    : ConditionFormWidget(*conditionForm(kTagLogi), target, dateFormatNr, parent) {}

QWidget* createConditionForm(int tag, QWidget* parent, ConditionTarget& target, int dateFormatNr) {
    switch (tag) {
    case kTagVara:
        return new TTingRiistvara(target, dateFormatNr, parent);
    case kTagAsukoht:
        return new TTingAsukoht(target, dateFormatNr, parent);
    case kTagKlass:
        return new TTingKlass(target, dateFormatNr, parent);
    case kTagTarkvara:
        return new TTingTarkvara(target, dateFormatNr, parent);
    case kTagKasutaja:
        return new TTingKasutaja(target, dateFormatNr, parent);
    case kTagOsakond:
        return new TTingOsakond(target, dateFormatNr, parent);
    case kTagInventuur:
        return new TTingInventuur(target, dateFormatNr, parent);
    case kTagLogi:
        return new TTingLogi(target, dateFormatNr, parent);
    default:
        return nullptr;
    }
}

void startConditionForm(QWidget* form) {
    if (auto* f = qobject_cast<ConditionFormWidget*>(form))
        f->start();
}

} // namespace palvik::registers
