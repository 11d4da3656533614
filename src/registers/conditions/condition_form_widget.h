#pragma once

#include "condition_forms.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace palvik::registers {

class CheckedDateEdit;
class ConditionTarget;

// A condition form laid out from its row table. Every change rebuilds the whole condition text
// and hands it to the target.
class ConditionFormWidget : public QWidget {
    Q_OBJECT
public:
    ConditionFormWidget(const ConditionForm& form, ConditionTarget& target, int dateFormatNr,
                        QWidget* parent = nullptr);

    // Today's date in every date picker, all unticked. Hands nothing over.
    void start();

    const ConditionForm& form() const { return m_form; }
    std::vector<RowValue> values() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowControls {
        QLabel* label = nullptr;
        QComboBox* combo = nullptr;
        QLineEdit* edit = nullptr;
        QCheckBox* box = nullptr;
        CheckedDateEdit* date = nullptr;
    };

    void addRow(const ConditionRow& row, QGridLayout* grid, int line);
    void rebuild();

    const ConditionForm& m_form;
    ConditionTarget& m_target;
    int m_dateFormatNr;
    std::vector<RowControls> m_rows;
    std::vector<QLineEdit*> m_numberEdits;
    bool m_quiet = false; // while start() sets the pickers
};

} // namespace palvik::registers
