/*
 * Builds the input widgets shared by the asset editor: length-limited text fields, labels that act
 * as links, combo boxes backed by ids, a grid with its own Enter order, and a three-state check
 * delegate. Length limits come from the database schema. IdCombo keeps names, ids and departments
 * in parallel lists, where one row number means the same entry in all of them. The grid and the
 * delegate let Qt handle the event first where they need its result, and then correct the outcome.
 */
#include "asset_widgets.h"

#include "link_style.h"
#include "schema.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

namespace palvik::editors {
namespace {

// Makes a label behave like a link. Being a child of the label, the filter is deleted together
// with it.
class LinkFilter : public QObject {
public:
    LinkFilter(QLabel* label, std::function<void()> open, std::function<bool()> allowed)
        : QObject(label), m_label(label), m_open(std::move(open)), m_allowed(std::move(allowed)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // An empty condition means the link is always active. It is asked again on every event of
        // the label, so it follows the current state of the form and should be cheap.
        const bool allowed = !m_allowed || m_allowed();
        switch (e->type()) {
        case QEvent::Enter:
            app::setLinkStyle(m_label, allowed);
            break;
        case QEvent::Leave:
            app::setLinkStyle(m_label, false);
            break;
        case QEvent::MouseButtonRelease:
            if (allowed && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                m_open();
                // The pointer may have left while the picker was open.
                app::setLinkStyle(m_label, m_label->underMouse());
            }
            // Every button release is consumed, including those of other buttons and of a link
            // that is not allowed.
            return true;
        default:
            break;
        }
        return false;
    }

private:
    QLabel* m_label;
    std::function<void()> m_open;
    std::function<bool()> m_allowed;
};

} // namespace

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

QLineEdit* textEdit(QWidget* parent, const char* name, const char* table, const char* column) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(db::textLength(QLatin1String(table), QLatin1String(column)));
    return e;
}

// Creates a combo box with free text: the user may type a value outside the list, and it is not
// added to the list.
QComboBox* textCombo(QWidget* parent, const char* name, const char* table, const char* column) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The line edit exists only once the box is editable, so this must follow setEditable.
    box->lineEdit()->setMaxLength(db::textLength(QLatin1String(table), QLatin1String(column)));
    return box;
}

QLabel* linkLabel(QWidget* parent, const QString& caption, const QString& hint,
                  std::function<void()> open, std::function<bool()> allowed) {
    auto* label = new QLabel(caption, parent);
    setHint(label, hint);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(new LinkFilter(label, std::move(open), std::move(allowed)));
    return label;
}

// Attaches string models to the three boxes and hides the id and department boxes, which merely
// follow the names. The departments box may be null, and its model is then left unset.
IdCombo::IdCombo(QComboBox* names, QComboBox* ids, QComboBox* departments)
    : m_names(names), m_ids(ids), m_departments(departments) {
    m_nameModel = new QStringListModel(names);
    names->setModel(m_nameModel);
    // Sizing to the longest of thousands of names would read them all on the first show.
    names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    names->setMinimumContentsLength(20);
    // Lets the popup measure one row instead of every name.
    if (auto* view = qobject_cast<QListView*>(names->view()))
        view->setUniformItemSizes(true);
    m_idModel = new QStringListModel(ids);
    ids->setModel(m_idModel);
    ids->hide();
    if (departments) {
        m_departmentModel = new QStringListModel(departments);
        departments->setModel(m_departmentModel);
        departments->hide();
    }
}

// Replaces the whole content. The id list and the position map are renewed before the models,
// because a model reset can change the current index and make a listener ask for currentId.
void IdCombo::set(const ListContent& content) {
    m_idList = content.ids;
    m_departmentList = content.departments;
    m_positions.clear();
    m_positions.reserve(m_idList.size());
    QStringList idTexts;
    idTexts.reserve(m_idList.size());
    for (int i = 0; i < m_idList.size(); ++i) {
        // If an id occurs twice, the later row wins, and indexOf and select lead there.
        m_positions.insert(m_idList[i], i);
        idTexts << QString::number(m_idList[i]);
    }
    m_nameModel->setStringList(content.names);
    m_idModel->setStringList(idTexts);
    if (m_departmentModel)
        m_departmentModel->setStringList(m_departmentList);
    m_names->setCurrentIndex(content.selected);
    m_ids->setCurrentIndex(content.selected);
    if (m_departments)
        m_departments->setCurrentIndex(content.selected);
}

// Adds one entry at the end without resetting the models. With ids 5 and 8 present, id 12 gets row
// 2 in every list.
void IdCombo::append(qint64 id, const QString& name, const QString& department) {
    const int row = static_cast<int>(m_idList.size());
    m_idList << id;
    m_positions.insert(id, row);
    for (auto [model, text] :
         {std::pair{m_nameModel, name}, std::pair{m_idModel, QString::number(id)},
          std::pair{m_departmentModel, department}}) {
        // There is no department model when the box was built without departments.
        if (!model)
            continue;
        model->insertRows(row, 1);
        model->setData(model->index(row), text);
    }
    if (m_departments)
        m_departmentList << department;
}

// Returns 0 when nothing is chosen, so callers can test for a value above zero.
qint64 IdCombo::currentId() const {
    const int i = m_names->currentIndex();
    return i >= 0 && i < m_idList.size() ? m_idList[i] : 0;
}

// A row whose id is not positive gives an empty name even if it shows text.
QString IdCombo::currentName() const {
    return currentId() > 0 ? m_names->currentText() : QString();
}

QString IdCombo::currentDepartment() const {
    const int i = m_names->currentIndex();
    return i >= 0 && i < m_departmentList.size() ? m_departmentList[i] : QString();
}

int IdCombo::indexOf(qint64 id) const {
    return m_positions.value(id, -1);
}

// Chooses the entry with this id, or returns false and leaves the selection alone if the id is not
// listed.
bool IdCombo::select(qint64 id) {
    const int i = indexOf(id);
    if (i < 0)
        return false;
    m_ids->setCurrentIndex(i);
    if (m_departments)
        m_departments->setCurrentIndex(i);
    // The names come last, so a listener on that box finds the hidden boxes already on the new
    // row.
    m_names->setCurrentIndex(i);
    return true;
}

// Moves from the first two columns to column 2 of the same row, and from there to column 1 of the
// next row. In a grid of three rows, cell (2, 2) wraps round to (0, 1).
void ParameterGrid::moveOnEnter() {
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0)
        return;
    if (column <= 1)
        setCurrentCell(row, 2);
    else
        setCurrentCell(row + 1 < rowCount() ? row + 1 : 0, 1);
}

void ParameterGrid::keyPressEvent(QKeyEvent* e) {
    // Keypad Enter carries the keypad modifier, so that one is ignored; Enter with Ctrl or Shift
    // goes to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // From a cell editor the key comes here too; the closing editor moves on.
        if (state() != EditingState)
            moveOnEnter();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void ParameterGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base class closes the editor first, so the move starts from a grid that is no longer
    // editing.
    QTableWidget::closeEditor(editor, hint);
    // Enter in a cell editor ends the edit with this hint; the move follows the grid's rule.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveOnEnter();
}

// Changes the order in which clicks step through the states. The base class handles the event, and
// its result is then overwritten according to the state before the click.
bool InstallStateDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
    // Must be read before the base class runs, as that may already store a new state.
    const int before = index.data(Qt::CheckStateRole).toInt();
    if (!QStyledItemDelegate::editorEvent(event, model, option, index))
        return false;
    // The base class can also accept an event without changing the state, such as the press before
    // the release; that must not advance it.
    if (index.data(Qt::CheckStateRole).toInt() != before) {
        // The base class goes unticked, greyed, ticked; the register's order is unticked,
        // ticked, greyed.
        static const Qt::CheckState next[] = {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked};
        // The old state is the index, with Qt's values 0 unticked, 1 greyed and 2 ticked. From
        // ticked, the base class stores unticked and this line turns it into greyed, so the model
        // is written twice per click.
        model->setData(index, next[before], Qt::CheckStateRole);
    }
    return true;
}

} // namespace palvik::editors
