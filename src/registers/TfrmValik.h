#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class QCalendarWidget;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QStringListModel;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

struct ValuePicker;
struct DatePicker;

// "Vali": the distinct values of one column, with a search field; the chosen value goes to the
// control named by the picker number on the page that opened it.
class TfrmValik : public QDialog {
    Q_OBJECT
public:
    TfrmValik(app::TfrmMain& main, QWidget* page, int number, QWidget* parent = nullptr);

    QStringList values() const;
    QString selected() const;
    // "OK": writes the selected value into its control and closes; nothing when disabled.
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void moveSelection(int step);

    app::TfrmMain& m_main;
    QPointer<QWidget> m_page;
    const ValuePicker* m_picker;
    QLineEdit* m_search;
    QListView* m_list;
    QStringListModel* m_model;
    QPushButton* m_ok;
};

// "Vali": today, yesterday and, for condition forms, weeks, months and years, or a day of the
// calendar; the choice goes to the pair of date pickers (or one editor picker) of the number.
class TfrmValik2 : public QDialog {
    Q_OBJECT
public:
    TfrmValik2(app::TfrmMain& main, QWidget* page, int number,
               const QDate& today = QDate::currentDate(), QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QCalendarWidget* calendar() const { return m_calendar; }
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    app::TfrmMain& m_main;
    QPointer<QWidget> m_page;
    const DatePicker* m_picker;
    QDate m_today;
    QListWidget* m_list;
    QCalendarWidget* m_calendar;
};

// The main window's Valikuaken and Valikuaken2.
void openValuePicker(app::TfrmMain& main, QWidget* page, int number);
void openDatePicker(app::TfrmMain& main, QWidget* page, int number);

} // namespace palvik::registers
