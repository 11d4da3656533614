#include "TfrmValik.h"

#include "TfrmMain.h"
#include "checked_date_edit.h"
#include "condition_form_widget.h"
#include "value_pickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace palvik::registers {
namespace {

std::pair<QPushButton*, QPushButton*> addButtons(QDialog* dialog, QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok =
        new QPushButton(QCoreApplication::translate("palvik::registers::TfrmValik", "OK"), dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setAutoDefault(false); // Enter is handled where it is pressed
    auto* cancel = new QPushButton(
        QCoreApplication::translate("palvik::registers::TfrmValik", "Loobu"), dialog);
    cancel->setObjectName(QStringLiteral("btnLoobu"));
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Runs the target form's rebuild once after several of its controls are set.
class OneRebuild {
public:
    explicit OneRebuild(QWidget* control)
    {
        for (QObject* o = control; o && !m_form; o = o->parent())
            m_form = qobject_cast<ConditionFormWidget*>(o);
        if (m_form) {
            m_wasSuspended = m_form->isSuspended();
            m_form->setSuspended(true);
        }
    }
    ~OneRebuild()
    {
        if (!m_form)
            return;
        m_form->setSuspended(m_wasSuspended);
        m_form->rebuild();
    }
    OneRebuild(const OneRebuild&) = delete;
    OneRebuild& operator=(const OneRebuild&) = delete;

private:
    ConditionFormWidget* m_form = nullptr;
    bool m_wasSuspended = false;
};

// A date picker of a condition form or an editor takes the date; a condition form's is ticked.
void setPickerDate(QWidget* picker, const QDate& date)
{
    if (auto* checked = qobject_cast<CheckedDateEdit*>(picker)) {
        checked->setDate(date);
        checked->setChecked(true);
    } else if (auto* edit = qobject_cast<QDateEdit*>(picker)) {
        edit->setDate(date);
    }
}

} // namespace

TfrmValik::TfrmValik(app::TfrmMain& main, QWidget* page, int number, QWidget* parent)
    : QDialog(parent), m_main(main), m_page(page), m_picker(valuePicker(number))
{
    setObjectName(QStringLiteral("frmValik"));
    setWindowTitle(tr("Vali"));
    resize(320, 420);
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Otsi"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtOtsi"));
    m_search->setToolTip(tr("Otsisõna"));
    m_search->setPlaceholderText(tr("Otsisõna"));
    label->setBuddy(m_search);
    searchRow->addWidget(label);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true); // long lists of values stay quick
    m_model = new QStringListModel(this);
    m_list->setModel(m_model);
    layout->addWidget(m_list, 1);
    m_ok = addButtons(this, layout).first;
    connect(m_ok, &QPushButton::clicked, this, &TfrmValik::btnOKClick);
    connect(m_list, &QListView::doubleClicked, this, &TfrmValik::btnOKClick);
    connect(m_search, &QLineEdit::textChanged, this, &TfrmValik::fill);
    m_list->installEventFilter(this);
    m_search->installEventFilter(this);
    fill();
    m_list->setFocus();
}

void TfrmValik::fill()
{
    QStringList values;
    if (m_picker) {
        db::Statement st = m_main.connection().database().prepare(
            valuePickerQuery(*m_picker, m_search->text()));
        while (st.step())
            values << st.text(0);
    }
    m_model->setStringList(values);
    if (!values.isEmpty())
        m_list->setCurrentIndex(m_model->index(0));
    m_ok->setEnabled(!values.isEmpty());
}

QStringList TfrmValik::values() const
{
    return m_model->stringList();
}

QString TfrmValik::selected() const
{
    const QModelIndex i = m_list->currentIndex();
    return i.isValid() ? i.data().toString() : QString();
}

void TfrmValik::moveSelection(int step)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const int row = std::clamp(m_list->currentIndex().row() + step, 0, rows - 1);
    m_list->setCurrentIndex(m_model->index(row));
}

void TfrmValik::btnOKClick()
{
    if (!m_ok->isEnabled() || !m_picker)
        return;
    const QString value = selected();
    QWidget* target =
        m_page ? m_page->findChild<QWidget*>(QLatin1String(m_picker->target)) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        if (m_picker->kind == PickTarget::EditorSelect) {
            const int i = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (i >= 0)
                combo->setCurrentIndex(i);
        } else {
            combo->setCurrentText(value);
        }
    } else if (target) {
        target->setProperty("text", value);
    }
    if (target)
        target->setFocus();
    accept();
}

bool TfrmValik::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEnter(key)) {
        btnOKClick();
        return true;
    }
    if (watched == m_search && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        moveSelection(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    const auto shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (watched == m_list && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        !(key->modifiers() & shortcut)) {
        // Typing in the list starts a search with the typed character (as typed: a keypad
        // digit stays a digit, a small letter small).
        m_search->setFocus();
        m_search->setText(key->text());
        m_search->setCursorPosition(m_search->text().size());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TfrmValik2::TfrmValik2(app::TfrmMain& main, QWidget* page, int number, const QDate& today,
                       QWidget* parent)
    : QDialog(parent), m_main(main), m_page(page), m_picker(datePicker(number)), m_today(today)
{
    setObjectName(QStringLiteral("frmValik2"));
    setWindowTitle(tr("Vali"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)); // the dates line up
    const bool ranges = m_picker && m_picker->isRange();
    for (const DateChoice& c : dateChoices(today, ranges))
        m_list->addItem(dateChoiceText(c, main.KuupNr()).replace(u'\t', QStringLiteral("  ")));
    m_list->setCurrentRow(0);
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 24);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("MonthCalendar1"));
    m_calendar->setSelectedDate(today);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    row->addWidget(m_list);
    row->addWidget(m_calendar);
    layout->addLayout(row);
    auto* ok = addButtons(this, layout).first;
    connect(ok, &QPushButton::clicked, this, &TfrmValik2::btnOKClick);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TfrmValik2::btnOKClick);
    // A day of the calendar is a choice of its own.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this] { m_list->setCurrentRow(-1); });
    connect(m_calendar, &QCalendarWidget::activated, this, &TfrmValik2::btnOKClick);
    m_list->installEventFilter(this);
    m_calendar->installEventFilter(this);
    m_list->setFocus();
}

void TfrmValik2::btnOKClick()
{
    if (!m_picker || !m_page) {
        reject();
        return;
    }
    const bool ranges = m_picker->isRange();
    const auto choices = dateChoices(m_today, ranges);
    const int row = m_list->currentRow();
    const bool fromList = row >= 0 && row < static_cast<int>(choices.size()) &&
                          !m_list->selectedItems().isEmpty();
    const QDate from = fromList ? choices[row].from : m_calendar->selectedDate();
    const QDate to = fromList ? choices[row].to : from;
    auto find = [this](const char* name) {
        return *name ? m_page->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    };
    QWidget* fromPicker = find(m_picker->fromPicker);
    if (!fromPicker) {
        reject();
        return;
    }
    {
        OneRebuild once(fromPicker);
        if (!ranges) {
            setPickerDate(fromPicker, from);
        } else if (from == to) {
            // One day: "=" on the first row, no second row.
            if (auto* toPicker = qobject_cast<CheckedDateEdit*>(find(m_picker->toPicker)))
                toPicker->setChecked(false);
            if (auto* combo = qobject_cast<QComboBox*>(find(m_picker->fromCombo)))
                combo->setCurrentIndex(2);
            setPickerDate(fromPicker, from);
        } else {
            if (auto* combo = qobject_cast<QComboBox*>(find(m_picker->fromCombo)))
                combo->setCurrentIndex(1);
            if (auto* combo = qobject_cast<QComboBox*>(find(m_picker->toCombo)))
                combo->setCurrentIndex(4);
            setPickerDate(fromPicker, from);
            if (QWidget* toPicker = find(m_picker->toPicker))
                setPickerDate(toPicker, to);
        }
    }
    fromPicker->setFocus();
    accept();
}

bool TfrmValik2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        btnOKClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void openValuePicker(app::TfrmMain& main, QWidget* page, int number)
{
    if (!valuePicker(number))
        return;
    TfrmValik dialog(main, page, number, &main);
    main.prompts().exec(dialog);
}

void openDatePicker(app::TfrmMain& main, QWidget* page, int number)
{
    if (!datePicker(number))
        return;
    TfrmValik2 dialog(main, page, number, QDate::currentDate(), &main);
    main.prompts().exec(dialog);
}

} // namespace palvik::registers
