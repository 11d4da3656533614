#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// Holds an amount field to the key rules also for text that arrives in one piece: a paste (keys,
// context menu, middle button) or a drop. Text the program writes itself passes unchecked.
class AmountValidator : public QValidator {
    Q_OBJECT
public:
    // Installs itself on the field, which owns it.
    explicit AmountValidator(QLineEdit* field);

    State validate(QString& input, int& pos) const override;

    // Writes the field's text as the program's own, e.g. a conversion result.
    void setProgramText(const QString& text);

private:
    QLineEdit* m_field;
    QString m_before; // the field's text before the edit being judged
    bool m_programText = false;
};
