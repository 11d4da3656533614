#pragma once

#include "condition_forms.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace palvik::registers {

class CheckedDateEdit;
class ConditionTarget;

// A condition form laid out from its row table. Every change rebuilds the whole condition text
// and hands it to the target. Forms with groups (the asset form) scroll, collapse their groups
// and carry "Tühjenda".
class ConditionFormWidget : public QWidget {
    Q_OBJECT
public:
    ConditionFormWidget(const ConditionForm& form, ConditionTarget& target, int dateFormatNr,
                        QWidget* parent = nullptr);

    // Today's date in every date picker, all unticked. Hands nothing over.
    void start();

    const ConditionForm& form() const { return m_form; }
    std::vector<RowValue> values() const;

    // Other pages show "the assets of this record" through these, never through the controls:
    // sets a row's comparison and then its input text, which rebuilds the condition.
    bool setRow(const QString& inputName, int comparison, const QString& text);
    // The same for a location path that means the location or one below it ("x..." shown): the
    // row keeps that meaning until the user changes it.
    bool setSubtreeRow(const QString& inputName, const QString& path);
    // "Tühjenda": every row back to its start, then one rebuild.
    void clear();
    // While suspended, changes rebuild nothing (the "Tühjenda" button's Tag is 1 meanwhile).
    void setSuspended(bool suspended);
    bool isSuspended() const { return m_suspended; }
    // Rebuilds the condition text and hands it over, as any change does.
    void rebuild();

    // Groups: expanded shows the rows, collapsed only the title.
    void setGroupExpanded(const QString& name, bool expanded);
    bool isGroupExpanded(const QString& name) const;

signals:
    // A row label with a picker number was clicked: the value picker (or, for a date row, the
    // date picker) with that number is wanted.
    void pickerRequested(int number, bool datePicker);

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

    void addRow(int index, QGridLayout* grid, int line);
    QWidget* buildGroups();
    bool keyRule(const RowControls& c, const ConditionRow& row, QKeyEvent* key);

    const ConditionForm& m_form;
    ConditionTarget& m_target;
    int m_dateFormatNr;
    std::vector<RowControls> m_rows;
    QPushButton* m_clearButton = nullptr;
    bool m_quiet = false; // while start() sets the pickers
    bool m_suspended = false;
    int m_subtreeRow = -1;      // the row another page set to a location's subtree
    bool m_settingRow = false;  // while setRow writes a row
};

} // namespace palvik::registers
