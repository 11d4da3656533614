#pragma once

#include "asset_lists.h"

#include <QHash>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace palvik::editors {

// The hint of a control, shown as its tooltip and in the status bar.
void setHint(QWidget* w, const QString& hint);

// Inputs that write a text column of `table` take at most the column's length.
QLineEdit* textEdit(QWidget* parent, const char* name, const char* table, const char* column);
// A drop-down list of free text (the values already used are offered).
QComboBox* textCombo(QWidget* parent, const char* name, const char* table, const char* column);

// A label drawn as a link while the pointer is over it; a click runs `open` when `allowed`
// (empty: always) says so.
QLabel* linkLabel(QWidget* parent, const QString& caption, const QString& hint,
                  std::function<void()> open, std::function<bool()> allowed = {});

// A drop-down list whose names stand for records: the visible list and the hidden lists of IDs
// (and, for users, departments) at the same positions. Large lists (tens of thousands of users)
// are held in string models, and a record's position is found without a scan.
class IdCombo {
public:
    IdCombo(QComboBox* names, QComboBox* ids, QComboBox* departments = nullptr);
    QComboBox* combo() const { return m_names; }

    // Replaces the entries; selects content.selected (none for -1).
    void set(const ListContent& content);
    // Adds one record at the end.
    void append(qint64 id, const QString& name, const QString& department = QString());
    // The record at the selected position; 0 when none is selected.
    qint64 currentId() const;
    QString currentName() const;
    QString currentDepartment() const;
    int indexOf(qint64 id) const;
    // Selects the record; false when the list does not hold it (the selection stays).
    bool select(qint64 id);
    int count() const { return static_cast<int>(m_idList.size()); }

private:
    QComboBox* m_names;
    QComboBox* m_ids;
    QComboBox* m_departments;
    QStringListModel* m_nameModel;
    QStringListModel* m_idModel;
    QStringListModel* m_departmentModel = nullptr;
    QList<qint64> m_idList;
    QStringList m_departmentList;
    QHash<qint64, int> m_positions;
};

// The parameters grid: cells are edited in place, and Enter moves from the name to the value and
// from the value to the name of the next row (from the last row to the first).
class ParameterGrid : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    void moveOnEnter();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

// A click on a three-state entry goes from "not installed" to "installed" to "installed, OEM"
// and back.
class InstallStateDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

} // namespace palvik::editors
