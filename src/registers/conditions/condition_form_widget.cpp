#include "condition_form_widget.h"

#include "checked_date_edit.h"
#include "condition_target.h"
#include "encodings.h"
#include "link_style.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace palvik::registers {
namespace {

constexpr int kPanelWidth = 201;
constexpr int kComboWidth = 42;
constexpr int kCollapsedHeight = 23;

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

Qt::CheckState checkState(TriState s) {
    switch (s) {
    case TriState::Unticked:
        return Qt::Unchecked;
    case TriState::Ticked:
        return Qt::Checked;
    default:
        return Qt::PartiallyChecked;
    }
}

// "kordub": a click that would untick the box grays it instead, so it alternates between no
// condition and numbers that repeat.
class RepeatBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::PartiallyChecked : Qt::Checked);
    }
};

} // namespace

ConditionFormWidget::ConditionFormWidget(const ConditionForm& form, ConditionTarget& target,
                                         int dateFormatNr, QWidget* parent)
    : QWidget(parent), m_form(form), m_target(target), m_dateFormatNr(dateFormatNr) {
    // The instance name other pages look for ("TingRiistvara"), not the class name.
    setObjectName(QLatin1String(form.className + 1));
    m_rows.resize(form.rows.size());
    if (form.groups.empty()) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(3, 3, 3, 3);
        grid->setHorizontalSpacing(2);
        grid->setVerticalSpacing(3);
        grid->setColumnStretch(2, 1);
        for (size_t i = 0; i < form.rows.size(); ++i)
            addRow(static_cast<int>(i), grid, static_cast<int>(i));
        grid->setRowStretch(static_cast<int>(form.rows.size()), 1);
    } else {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(buildGroups());
    }
    // At least the panel's width; wider when a row needs it (a whole date with its calendar).
    // A form with groups scrolls, so it takes the panel's whole height.
    setMinimumWidth(kPanelWidth);
    setSizePolicy(QSizePolicy::Fixed,
                  form.groups.empty() ? QSizePolicy::Preferred : QSizePolicy::Expanding);
    start();
}

QWidget* ConditionFormWidget::buildGroups() {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    int first = 0;
    for (const ConditionGroup& g : m_form.groups) {
        auto* frame = new QFrame(content);
        frame->setObjectName(QLatin1String(g.name));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setProperty("Tag", g.expandedHeight);
        frame->setToolTip(formText(g.hint));
        auto* box = new QVBoxLayout(frame);
        box->setContentsMargins(1, 1, 1, 1);
        box->setSpacing(0);
        auto* title = new QToolButton(frame);
        title->setObjectName(QLatin1String(g.name) + QStringLiteral("Title"));
        title->setText(formText(g.title));
        title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        title->setAutoRaise(true);
        title->setFocusPolicy(Qt::NoFocus);
        title->setFixedHeight(kCollapsedHeight - 2);
        title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        title->setToolTip(formText(g.hint));
        box->addWidget(title);
        auto* body = new QWidget(frame);
        body->setObjectName(QLatin1String(g.name) + QStringLiteral("Body"));
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setHorizontalSpacing(2);
        grid->setVerticalSpacing(3);
        grid->setColumnStretch(2, 1);
        // Lines in screen order: headings above their rows, "shown last" rows at the end.
        std::vector<int> order;
        for (int i = first; i < first + g.rowCount; ++i)
            if (!m_form.rows[i].shownLast)
                order.push_back(i);
        for (int i = first; i < first + g.rowCount; ++i)
            if (m_form.rows[i].shownLast)
                order.push_back(i);
        int line = 0;
        for (int i : order) {
            if (*m_form.rows[i].heading) {
                auto* heading = new QLabel(formText(m_form.rows[i].heading), body);
                QFont f = heading->font();
                f.setBold(true);
                heading->setFont(f);
                grid->addWidget(heading, line++, 0, 1, 3);
            }
            addRow(i, grid, line++);
        }
        box->addWidget(body);
        column->addWidget(frame);
        connect(title, &QToolButton::clicked, this, [this, name = QString::fromLatin1(g.name)] {
            setGroupExpanded(name, !isGroupExpanded(name));
        });
        setGroupExpanded(QLatin1String(g.name), g.expanded);
        first += g.rowCount;
    }

    auto* clearBox = new QFrame(content);
    clearBox->setObjectName(QStringLiteral("Panel2"));
    auto* clearRow = new QHBoxLayout(clearBox);
    clearRow->setContentsMargins(2, 4, 2, 4);
    m_clearButton = new QPushButton(tr("Tühjenda"), clearBox);
    m_clearButton->setObjectName(QStringLiteral("btnTyhjenda"));
    m_clearButton->setToolTip(tr("Tühjenda päringutingimused"));
    m_clearButton->setProperty("Tag", 0);
    clearRow->addWidget(m_clearButton);
    clearRow->addStretch();
    connect(m_clearButton, &QPushButton::clicked, this, &ConditionFormWidget::clear);
    column->addWidget(clearBox);
    column->addStretch();

    scroll->setWidget(content);
    // Wide enough for every row without a horizontal scroll bar.
    for (const ConditionGroup& g : m_form.groups)
        content->findChild<QWidget*>(QLatin1String(g.name) + QStringLiteral("Body"))->show();
    const int width = content->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    for (const ConditionGroup& g : m_form.groups)
        setGroupExpanded(QLatin1String(g.name), g.expanded);
    scroll->setMinimumWidth(width);
    return scroll;
}

void ConditionFormWidget::setGroupExpanded(const QString& name, bool expanded) {
    auto* frame = findChild<QFrame*>(name);
    if (!frame)
        return;
    frame->findChild<QWidget*>(name + QStringLiteral("Body"))->setVisible(expanded);
    auto* title = frame->findChild<QToolButton*>(name + QStringLiteral("Title"));
    title->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
}

bool ConditionFormWidget::isGroupExpanded(const QString& name) const {
    const auto* body = findChild<QWidget*>(name + QStringLiteral("Body"));
    return body && !body->isHidden();
}

void ConditionFormWidget::addRow(int index, QGridLayout* grid, int line) {
    const ConditionRow& row = m_form.rows[index];
    RowControls& c = m_rows[index];
    QWidget* owner = grid->parentWidget();
    const QString name = QLatin1String(row.inputName);
    const InputKind kind = inputKind(row.member);
    if (kind == InputKind::Box) {
        c.box = row.member == Member::VastusKordub ? new RepeatBox(formText(row.label), owner)
                                                   : new QCheckBox(formText(row.label), owner);
        c.box->setObjectName(name);
        c.box->setTristate(true);
        c.box->setCheckState(checkState(row.start));
        c.box->setToolTip(formText(row.hint));
        c.box->installEventFilter(this);
        // Qt's tri-state order is the wanted one: unticked, grayed, ticked.
        connect(c.box, &QCheckBox::stateChanged, this, &ConditionFormWidget::rebuild);
        // "kordub" belongs to the number above it.
        if (row.member == Member::VastusKordub)
            grid->addWidget(c.box, line, 2);
        else
            grid->addWidget(c.box, line, 0, 1, 3);
        return;
    }
    if (*row.label) {
        c.label = new QLabel(formText(row.label), owner);
        if (row.picker) {
            c.label->setProperty("picker", row.picker);
            c.label->setToolTip(formText(row.hint));
            c.label->setCursor(Qt::PointingHandCursor);
            c.label->installEventFilter(this);
        }
        grid->addWidget(c.label, line, 0);
    }
    c.combo = new QComboBox(owner);
    c.combo->setObjectName(QLatin1String(row.comboName));
    c.combo->addItems(kind == InputKind::Text ? textComparisons() : numberComparisons());
    c.combo->setCurrentIndex(row.firstComparison);
    c.combo->setFixedWidth(kComboWidth);
    c.combo->view()->setMinimumWidth(kComboWidth + 20);
    c.combo->installEventFilter(this);
    connect(c.combo, &QComboBox::currentIndexChanged, this, [this, index] {
        if (!m_settingRow && index == m_subtreeRow)
            m_subtreeRow = -1; // the user's own comparison from now on
        rebuild();
    });
    grid->addWidget(c.combo, line, 1);
    QWidget* input = nullptr;
    if (kind == InputKind::Date) {
        c.date = new CheckedDateEdit(m_dateFormatNr, owner);
        c.date->dateEdit()->installEventFilter(this);
        c.date->checkBox()->installEventFilter(this);
        connect(c.date, &CheckedDateEdit::changed, this, &ConditionFormWidget::rebuild);
        input = c.date;
    } else {
        c.edit = new QLineEdit(owner);
        c.edit->installEventFilter(this);
        connect(c.edit, &QLineEdit::textChanged, this, [this, index] {
            if (!m_settingRow && index == m_subtreeRow)
                m_subtreeRow = -1;
            rebuild();
        });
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
        v.subtree = static_cast<int>(i) == m_subtreeRow;
    }
    return values;
}

void ConditionFormWidget::rebuild() {
    if (m_quiet || m_suspended)
        return;
    try {
        const ConditionText text = buildCondition(m_form, values(), m_dateFormatNr);
        m_target.setCondition(text.sql, text.description);
    } catch (const db::ConversionError& e) {
        // The list keeps its previous condition.
        m_target.conditionRefused(e.message());
    }
}

bool ConditionFormWidget::setRow(const QString& inputName, int comparison, const QString& text) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (QLatin1String(m_form.rows[i].inputName) != inputName)
            continue;
        const RowControls& c = m_rows[i];
        if (!c.edit)
            return false;
        m_settingRow = true;
        if (m_subtreeRow == static_cast<int>(i))
            m_subtreeRow = -1;
        if (c.combo)
            c.combo->setCurrentIndex(comparison);
        c.edit->setText(text);
        m_settingRow = false;
        return true;
    }
    return false;
}

bool ConditionFormWidget::setSubtreeRow(const QString& inputName, const QString& path) {
    const bool wasSuspended = m_suspended;
    setSuspended(true);
    const bool found = setRow(inputName, 1, path);
    if (found) {
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (QLatin1String(m_form.rows[i].inputName) == inputName)
                m_subtreeRow = static_cast<int>(i);
    }
    setSuspended(wasSuspended);
    if (found)
        rebuild();
    return found;
}

void ConditionFormWidget::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (m_clearButton)
        m_clearButton->setProperty("Tag", suspended ? 1 : 0);
}

void ConditionFormWidget::clear() {
    m_subtreeRow = -1;
    const bool wasSuspended = m_suspended;
    setSuspended(true);
    const std::vector<RowValue> start = initialValues(m_form);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const RowControls& c = m_rows[i];
        if (c.date)
            c.date->setChecked(false); // its date stays
        if (c.edit)
            c.edit->clear();
        if (c.box)
            c.box->setCheckState(checkState(start[i].state));
        if (c.combo)
            c.combo->setCurrentIndex(0); // the upper rows of ranges too
    }
    setSuspended(wasSuspended);
    rebuild();
}

bool ConditionFormWidget::keyRule(const RowControls& c, const ConditionRow& row, QKeyEvent* key) {
    const InputKind kind = inputKind(row.member);
    if (kind != InputKind::Number && kind != InputKind::Money)
        return false;
    const auto shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString t = key->text();
    // Editing and moving keys, and shortcuts, pass; printable characters follow the row's rule.
    if (t.isEmpty() || !t.at(0).isPrint() || (key->modifiers() & shortcut))
        return false;
    const QChar ch = t.at(0);
    if (ch.isDigit() && ch.unicode() < 128)
        return false;
    if (kind == InputKind::Money && (ch == u',' || ch == u'.')) {
        // One decimal comma; a point becomes one.
        if (!c.edit->text().contains(u',') || c.edit->selectedText().contains(u','))
            c.edit->insert(QStringLiteral(","));
        return true;
    }
    if (row.minusKey && ch == u'-')
        return false;
    return true; // dropped without a message
}

bool ConditionFormWidget::eventFilter(QObject* watched, QEvent* event) {
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        const int picker = label->property("picker").toInt();
        switch (event->type()) {
        case QEvent::Enter:
            app::setLinkStyle(label, true);
            break;
        case QEvent::Leave:
            app::setLinkStyle(label, false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                             [label](const RowControls& c) { return c.label == label; });
                const bool date = it != m_rows.end() && it->date;
                emit pickerRequested(picker, date);
                // The pointer may have left while the picker was open.
                app::setLinkStyle(label, label->underMouse());
                return true;
            }
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [watched](const RowControls& c) { return c.edit == watched; });
    const ConditionRow* row = it == m_rows.end() ? nullptr : &m_form.rows[it - m_rows.begin()];
    const bool number = row && inputKind(row->member) == InputKind::Number;
    if (isEnter(key)) {
        // The class form's number inputs take no Enter at all.
        if (!(number && m_form.numberKeys == NumberKeys::NoEnter))
            focusNextChild();
        return true;
    }
    if (row && keyRule(*it, *row, key))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::registers
