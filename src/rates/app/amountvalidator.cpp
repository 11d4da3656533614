#include "amountvalidator.h"

#include "converter.h"

#include <QLineEdit>

AmountValidator::AmountValidator(QLineEdit* field)
    : QValidator(field), m_field(field), m_before(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    field->setValidator(this);
}

QValidator::State AmountValidator::validate(QString& input, int& pos) const {
    if (m_programText)
        return Acceptable;
    const auto edit = rates::amountEdit(m_before, input, pos);
    if (!edit)
        return Invalid;
    input = edit->text;
    pos = edit->caret;
    return Acceptable;
}

void AmountValidator::setProgramText(const QString& text) {
    m_programText = true;
    m_field->setText(text);
    m_programText = false;
}
