#include "row_grid.h"

#include "row_keys.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QValidator>

#include <map>

namespace palvik::editors {
namespace {

constexpr int kJrkWidth = 45;

bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Cells are typed into a line edit that holds at most the column's length and, where the
// column has one, only what its validator accepts (a paste included). Enter writes the cell
// and walks on.
class CellDelegate : public QStyledItemDelegate {
public:
    struct Input {
        int maxLength = 32767;
        QValidator* validator = nullptr;
    };

    explicit CellDelegate(RowGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void setInput(int column, const Input& input) { m_inputs[column] = input; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (const auto it = m_inputs.find(index.column()); it != m_inputs.end()) {
            edit->setMaxLength(it->second.maxLength);
            if (it->second.validator)
                edit->setValidator(it->second.validator);
        }
        return edit;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            auto* editor = static_cast<QWidget*>(watched);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_grid->moveToNextCell();
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    RowGrid* m_grid;
    std::map<int, Input> m_inputs;
};

} // namespace

RowGrid::RowGrid(const QString& name, const QStringList& headers, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
    setObjectName(name);
    setHorizontalHeaderLabels(headers);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(kJrkWidth);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->installEventFilter(this);
    // The corner above the row numbers carries the fixed column's caption.
    setCornerButtonEnabled(false);
    m_corner = findChild<QAbstractButton*>();
    if (m_corner)
        m_corner->installEventFilter(this);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            emit edited(item->column());
    });
}

void RowGrid::setColumnInput(int column, int maxLength, QValidator* validator) {
    if (validator)
        validator->setParent(this);
    static_cast<CellDelegate*>(itemDelegate())->setInput(column, {maxLength, validator});
}

void RowGrid::setRows(const std::vector<QStringList>& rows, int minimum) {
    m_filling = true;
    clearContents();
    const int count = std::max(minimum, static_cast<int>(rows.size()) + 1);
    setRowCount(count);
    labelRows(0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setCell(r, c, rows[r].value(c));
    m_filling = false;
}

std::vector<QStringList> RowGrid::rows() const {
    std::vector<QStringList> out;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columnCount(); ++c)
            row << cell(r, c);
        out.push_back(row);
    }
    return out;
}

QString RowGrid::cell(int row, int column) const {
    const QTableWidgetItem* i = item(row, column);
    return i ? i->text() : QString();
}

void RowGrid::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* i = item(row, column))
        i->setText(text);
    else if (!text.isEmpty())
        setItem(row, column, new QTableWidgetItem(text));
}

void RowGrid::labelRows(int from) {
    for (int r = from; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1) + u'.'));
}

int RowGrid::lastUsedRow() const {
    for (int r = rowCount() - 1; r >= 0; --r)
        for (int c = 0; c < columnCount(); ++c)
            if (!cell(r, c).isEmpty())
                return r;
    return -1;
}

void RowGrid::commitEditing() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void RowGrid::addRow() {
    commitEditing();
    const int target = lastUsedRow() + 1;
    if (target >= rowCount()) {
        setRowCount(target + 1);
        labelRows(target);
    }
    setCurrentCell(target, 0);
    scrollToItem(item(target, 0));
    setFocus();
}

void RowGrid::clearRow() {
    commitEditing();
    const int r = currentRow();
    if (r < 0)
        return;
    m_filling = true;
    for (int c = 0; c < columnCount(); ++c)
        setCell(r, c, QString());
    m_filling = false;
    emit edited(-1);
}

void RowGrid::moveRow(int step) {
    commitEditing();
    const int r = currentRow();
    const int to = r + step;
    if (r < 0 || to < 0 || to >= rowCount())
        return;
    m_filling = true;
    for (int c = 0; c < columnCount(); ++c) {
        const QString here = cell(r, c);
        setCell(r, c, cell(to, c));
        setCell(to, c, here);
    }
    m_filling = false;
    setCurrentCell(to, std::max(currentColumn(), 0));
    emit edited(-1);
}

void RowGrid::moveToNextCell() {
    const int r = std::max(currentRow(), 0);
    const int c = currentColumn();
    if (c + 1 < columnCount())
        setCurrentCell(r, c + 1);
    else
        setCurrentCell(r + 1 < rowCount() ? r + 1 : 0, 0);
}

QHBoxLayout* RowGrid::rowButtons(const QString& addCaption) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    const struct {
        const char* name;
        QString caption;
        std::function<void()> run;
    } buttons[] = {
        {"btnLisa", addCaption, [this] { addRow(); }},
        {"btnKustuta", tr("Kustuta rida"), [this] { clearRow(); }},
        {"btnYles", tr("Liiguta ülespoole"), [this] { moveRow(-1); }},
        {"btnAlla", tr("Liiguta allapoole"), [this] { moveRow(1); }},
    };
    RowButtons made{};
    size_t i = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, parentWidget());
        made[i++] = button;
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(b.caption);
        button->setStatusTip(b.caption);
        button->setAutoDefault(false);
        // The grid keeps the focus and its current cell.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, b.run);
        row->addWidget(button);
    }
    bindRowKeys(this, made);
    row->addStretch();
    return row;
}

void RowGrid::keyPressEvent(QKeyEvent* event) {
    // Not passed up to the page, whose Enter would leave the grid.
    if (isEnter(event) && state() != QAbstractItemView::EditingState) {
        moveToNextCell();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool RowGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QStylePainter painter(m_corner);
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        // Drawn as a header, not as the disabled button it is.
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.rect = m_corner->rect();
        option.text = tr("Jrk");
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = Qt::Horizontal;
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit headerReleased();
    return QTableWidget::eventFilter(watched, event);
}

} // namespace palvik::editors
