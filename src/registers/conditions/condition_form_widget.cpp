#include "condition_form_widget.h"

#include "checked_date_edit.h"
#include "condition_target.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace palvik::registers {
namespace {

constexpr int kPanelWidth = 201;
constexpr int kComboWidth = 42;

bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

TriState triState(Qt::CheckState s) {
    switch (s) {
    case Qt::Unchecked:
        return TriState::Unticked;
    case Qt::Checked:
        return TriState::Ticked;
    default:
        return TriState::Grayed;
    }
}

} // namespace

ConditionFormWidget::ConditionFormWidget(const ConditionForm& form, ConditionTarget& target,
                                         int dateFormatNr, QWidget* parent)
    : QWidget(parent), m_form(form), m_target(target), m_dateFormatNr(dateFormatNr) {
    setObjectName(QLatin1String(form.className));
    // At least the panel's width; wider when a row needs it (a whole date with its calendar).
    setMinimumWidth(kPanelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(2, 1);
    m_rows.resize(form.rows.size());
    for (size_t i = 0; i < form.rows.size(); ++i)
        addRow(form.rows[i], grid, static_cast<int>(i));
    grid->setRowStretch(static_cast<int>(form.rows.size()), 1);
    start();
}

void ConditionFormWidget::addRow(const ConditionRow& row, QGridLayout* grid, int line) {
    RowControls& c = m_rows[line];
    const QString name = QLatin1String(row.inputName);
    if (row.kind == RowKind::TriState) {
        c.box = new QCheckBox(QString::fromUtf8(row.label), this);
        c.box->setObjectName(name);
        c.box->setTristate(true);
        c.box->setCheckState(Qt::PartiallyChecked);
        c.box->setToolTip(QString::fromUtf8(row.hint));
        c.box->installEventFilter(this);
        // Qt's tri-state order is the wanted one: unticked, grayed, ticked.
        connect(c.box, &QCheckBox::stateChanged, this, &ConditionFormWidget::rebuild);
        grid->addWidget(c.box, line, 0, 1, 3);
        return;
    }
    if (*row.label) {
        // Becomes a link to the value picker (picker number kept as a property) in a later step.
        c.label = new QLabel(QString::fromUtf8(row.label), this);
        if (row.picker)
            c.label->setProperty("picker", row.picker);
        grid->addWidget(c.label, line, 0);
    }
    c.combo = new QComboBox(this);
    c.combo->setObjectName(QLatin1String(row.comboName));
    c.combo->addItems(row.kind == RowKind::Text ? textComparisons() : numberComparisons());
    c.combo->setCurrentIndex(row.firstComparison);
    c.combo->setFixedWidth(kComboWidth);
    c.combo->view()->setMinimumWidth(kComboWidth + 20);
    c.combo->installEventFilter(this);
    connect(c.combo, &QComboBox::currentIndexChanged, this, &ConditionFormWidget::rebuild);
    grid->addWidget(c.combo, line, 1);
    QWidget* input = nullptr;
    if (row.kind == RowKind::Date) {
        c.date = new CheckedDateEdit(m_dateFormatNr, this);
        c.date->dateEdit()->installEventFilter(this);
        c.date->checkBox()->installEventFilter(this);
        connect(c.date, &CheckedDateEdit::changed, this, &ConditionFormWidget::rebuild);
        input = c.date;
    } else {
        c.edit = new QLineEdit(this);
        c.edit->installEventFilter(this);
        if (row.kind == RowKind::Number)
            m_numberEdits.push_back(c.edit);
        connect(c.edit, &QLineEdit::textChanged, this, &ConditionFormWidget::rebuild);
        input = c.edit;
    }
    input->setObjectName(name);
    grid->addWidget(input, line, 2);
    if (c.label)
        c.label->setBuddy(input);
}

void ConditionFormWidget::start() {
    m_quiet = true;
    for (const RowControls& c : m_rows) {
        if (c.date) {
            c.date->setDate(QDate::currentDate());
            c.date->setChecked(false);
        }
    }
    m_quiet = false;
}

std::vector<RowValue> ConditionFormWidget::values() const {
    std::vector<RowValue> values(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const RowControls& c = m_rows[i];
        RowValue& v = values[i];
        if (c.combo)
            v.comparison = c.combo->currentIndex();
        if (c.edit)
            v.text = c.edit->text();
        if (c.box)
            v.state = triState(c.box->checkState());
        if (c.date) {
            v.ticked = c.date->isChecked();
            v.date = c.date->date();
        }
    }
    return values;
}

void ConditionFormWidget::rebuild() {
    if (m_quiet)
        return;
    const ConditionText text = buildCondition(m_form, values(), m_dateFormatNr);
    m_target.setCondition(text.sql, text.description);
}

bool ConditionFormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool number =
        std::find(m_numberEdits.begin(), m_numberEdits.end(), watched) != m_numberEdits.end();
    if (isEnter(key)) {
        // The class form's number inputs take no Enter at all.
        if (!(number && m_form.numberKeys == NumberKeys::NoEnter))
            focusNextChild();
        return true;
    }
    const auto shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (number && !(key->modifiers() & shortcut)) {
        const QString t = key->text();
        // Printable characters other than digits are dropped; editing and moving keys pass.
        const bool digit = !t.isEmpty() && t.at(0) >= u'0' && t.at(0) <= u'9';
        if (!t.isEmpty() && t.at(0).isPrint() && !digit)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::registers
