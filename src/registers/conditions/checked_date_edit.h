#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace palvik::registers {

// A date picker with a tick box: the date counts only while ticked and is shown only then.
// setDate() leaves the tick alone; a date the user changes ticks the box.
class CheckedDateEdit : public QWidget {
    Q_OBJECT
public:
    CheckedDateEdit(int dateFormatNr, QWidget* parent = nullptr);

    bool isChecked() const;
    void setChecked(bool checked);
    QDate date() const;
    void setDate(const QDate& date);
    QCheckBox* checkBox() const { return m_check; }
    QDateEdit* dateEdit() const { return m_edit; }

signals:
    // The tick or the date changed.
    void changed();

private:
    void showState();

    QCheckBox* m_check;
    QDateEdit* m_edit;
    bool m_settingDate = false;
};

} // namespace palvik::registers
