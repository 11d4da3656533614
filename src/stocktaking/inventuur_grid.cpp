// The stocktaking editor's grid: marking, removing, opening an asset, sorting, column memory and
// the search.
#include "TframeInventuur.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"
#include "TfrmOtsiInventuurist.h"
#include "read_only_grid.h"
#include "scanner_panels.h"
#include "stocktaking_rows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

namespace palvik::stocktaking {
namespace {

constexpr int kAssetEditor = 11;
const QString kOrder = QStringLiteral("Nimekiri23_1");
const QString kWidths = QStringLiteral("Nimekiri22_1");
// Half the width of the presence box's zone around the middle of column 1.
constexpr int kCheckHalfWidth = 7;

// Column 1 is a check box centred in its cell; the row's selection shows around it.
class PresenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() != 1) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        background.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        QStyleOptionButton box;
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view);
        box.rect = QRect(option.rect.center().x() - w / 2, option.rect.center().y() - h / 2, w, h);
        box.state = QStyle::State_Enabled |
                    (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                           : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
    }
};

QComboBox* rowFieldList(QWidget* parent, const char* name, StocktakingModel* rows,
                        RowFieldModel::Field field) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setModel(new RowFieldModel(rows, field, box));
    box->hide();
    return box;
}

} // namespace

void TframeInventuur::buildGrid() {
    m_rows = new StocktakingModel(this);
    m_sg = new QTableView(this);
    m_sg->setObjectName(QStringLiteral("sg"));
    m_sg->setModel(m_rows);
    registers::setUpReadOnlyGrid(m_sg, m_sg->verticalHeader(), m_sg->horizontalHeader(),
                                 std::max(18, m_sg->fontMetrics().height() + 4));
    m_sg->setItemDelegate(new PresenceDelegate(m_sg));
    m_sg->setWordWrap(false);
    m_sg->setTabKeyNavigation(false);
    m_sg->setContextMenuPolicy(Qt::CustomContextMenu);
    m_sg->horizontalHeader()->setMinimumSectionSize(10);
    m_sg->installEventFilter(this);
    m_sg->viewport()->installEventFilter(this);
    m_sg->horizontalHeader()->viewport()->installEventFilter(this);
    rowFieldList(this, "ComboID", m_rows, RowFieldModel::Field::AssetId);
    rowFieldList(this, "ComboOlemas", m_rows, RowFieldModel::Field::Present);
    rowFieldList(this, "ComboAlgus", m_rows, RowFieldModel::Field::Loaded);

    connect(m_sg, &QTableView::doubleClicked, this, [this] {
        if (!m_checkTitleClick)
            btnVaraClick();
    });
    QHeaderView* header = m_sg->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (logical >= 1)
            Reasta(logical);
    });
    connect(header, &QHeaderView::sectionMoved, this, &TframeInventuur::columnMoved);
}

void TframeInventuur::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    const auto add = [this](const char* name, const char* caption, const QKeySequence& key,
                            void (TframeInventuur::*run)()) {
        QAction* a = m_menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut); // while the grid has the focus
        m_sg->addAction(a);
        if (run)
            connect(a, &QAction::triggered, this, run);
        return a;
    };
    add("Mrgi1", "Märgi", QKeySequence(Qt::Key_Space), &TframeInventuur::btnCheckClick);
    add("Vaataandmeid1", "Vaata andmeid", QKeySequence(Qt::Key_Return),
        &TframeInventuur::btnVaraClick)
        ->setEnabled(btnVara->isEnabled());
    add("Kustutainventuurist1", "Kustuta inventuurist", QKeySequence(Qt::Key_Delete),
        &TframeInventuur::btnKustutaClick);
    add("Mrgikik1", "Märgi kõik", {}, &TframeInventuur::btnCheckKoikClick);
    m_sortMenu = m_menu->addMenu(QStringLiteral("Reastamine"));
    m_sortMenu->setObjectName(QStringLiteral("Reastamine1Menu"));
    m_sortMenu->menuAction()->setObjectName(QStringLiteral("Reastamine1"));
    for (int k = 1; k <= 10; ++k) {
        QAction* item = m_sortMenu->addAction(QString::number(k));
        item->setObjectName(QStringLiteral("N%1").arg(k * 10 + 1));
        connect(item, &QAction::triggered, this, [this, k] { Reasta(columnAt(k)); });
    }
    connect(m_sortMenu, &QMenu::aboutToShow, this, &TframeInventuur::fillSortMenu);
    add("Inventeerikasiskanneriga1", "Inventeeri käsiskänneriga", {},
        &TframeInventuur::btnScannerClick);
    add("CSVfail1", "CSV fail", {}, &TframeInventuur::btnCSVClick);
    add("Otsi1", "Otsi...", QKeySequence(Qt::CTRL | Qt::Key_F), &TframeInventuur::btnOtsiClick);
    m_findNext = add("Otsiedaspidi1", "Otsi edaspidi", QKeySequence(Qt::Key_F3), nullptr);
    m_findPrevious =
        add("Otsitagurpidi1", "Otsi tagurpidi", QKeySequence(Qt::CTRL | Qt::Key_F3), nullptr);
    connect(m_findNext, &QAction::triggered, this, [this] { searchAgain(1); });
    connect(m_findPrevious, &QAction::triggered, this, [this] { searchAgain(2); });
    setLastHit(-1);
    connect(m_sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_sg->viewport()->mapToGlobal(p)); });
}

int TframeInventuur::columnAt(int position) const {
    return m_sg->horizontalHeader()->logicalIndex(position);
}

QStringList TframeInventuur::shownTitles() const {
    QStringList titles;
    for (int p = kFirstText; p < kColumns; ++p)
        titles << m_rows->headerData(columnAt(p), Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

int TframeInventuur::currentRow() const {
    const QModelIndex i = m_sg->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TframeInventuur::selectRow(int row) {
    if (row < 0 || row >= m_rows->size())
        return;
    const int column = std::max(0, columnAt(0));
    m_sg->setCurrentIndex(m_rows->index(row, column));
    m_sg->scrollTo(m_rows->index(row, column));
}

bool TframeInventuur::inCheckZone(const QPoint& pos) const {
    const QHeaderView* header = m_sg->horizontalHeader();
    if (header->isSectionHidden(1))
        return false;
    const int middle = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    return std::abs(pos.x() - middle) <= kCheckHalfWidth;
}

void TframeInventuur::gridMouseRelease(const QPoint& pos) {
    m_checkTitleClick = inCheckZone(pos);
    const QModelIndex at = m_sg->indexAt(pos);
    if (m_checkTitleClick && at.isValid()) {
        m_rows->toggle(at.row());
        Uuenda();
    }
}

void TframeInventuur::titleMouseRelease() {
    m_checkTitleClick = true;
    if (m_sortTag < 0)
        return; // the page is opening
    const int limit = m_sg->width() - 140;
    QHeaderView* header = m_sg->horizontalHeader();
    auto& store = m_main.env().store();
    for (int p = kFirstText; p < kColumns; ++p) {
        const int column = columnAt(p);
        if (limit > 0 && header->sectionSize(column) > limit)
            header->resizeSection(column, limit);
        store.IniSetIntegerValue(kWidths, QStringLiteral("l%1").arg(p),
                                 header->sectionSize(column));
    }
}

void TframeInventuur::btnCheckClick() {
    const int row = currentRow();
    if (row < 0)
        return;
    m_rows->toggle(row);
    Uuenda();
}

void TframeInventuur::btnCheckKoikClick() {
    m_rows->markAll();
    Uuenda();
}

void TframeInventuur::btnKustutaClick() {
    const int row = currentRow();
    if (row < 0)
        return;
    if (!m_main.TeadeKys(QStringLiteral("Kas eemaldada valitud vara inventuurist?"),
                         QStringLiteral("Inventuur"), false, app::UiPrompts::Default::No))
        return;
    ComboKustuta->addItem(QString::number(m_rows->takeRow(row)));
    if (m_rows->size() == 0)
        showGrid(false);
    else
        selectRow(std::min(row, m_rows->size() - 1));
    Uuenda();
}

void TframeInventuur::btnVaraClick() {
    const int row = currentRow();
    if (!btnVara->isEnabled() || row < 0)
        return;
    m_sg->setFocus();
    const qint64 asset = m_rows->assetId(row);
    m_main.guarded([&] { m_main.UusLeht(kAssetEditor, static_cast<int>(asset)); });
}

void TframeInventuur::btnScannerClick() {
    if (!m_scanner)
        m_scanner = new StocktakingScanPanel(m_main, *this);
    m_scanner->open();
}

void TframeInventuur::Reasta(int column) {
    if (column < 1 || column >= kColumns)
        return;
    const bool descending = m_sortTag == column;
    m_rows->sortBy(column, descending);
    m_sortTag = descending ? 0 : column;
    selectRow(0);
    setLastHit(-1);
}

void TframeInventuur::fillSortMenu() {
    const QList<QAction*> items = m_sortMenu->actions();
    for (int k = 1; k <= items.size() && k < kColumns; ++k)
        items[k - 1]->setText(
            m_rows->headerData(columnAt(k), Qt::Horizontal, Qt::DisplayRole).toString());
}

void TframeInventuur::restoreColumnOrder() {
    QHeaderView* header = m_sg->horizontalHeader();
    const auto& store = m_main.env().store();
    for (int p = kColumns - 1; p >= kFirstText; --p) {
        const QString title = store.IniGetStringValue(kOrder, QStringLiteral("j%1").arg(p), {});
        const int column = title.isEmpty() ? -1 : m_rows->textColumn(title);
        if (column >= 0)
            header->moveSection(header->visualIndex(column), p);
    }
}

void TframeInventuur::columnMoved(int logical, int from, int to) {
    QHeaderView* header = m_sg->horizontalHeader();
    // The running number and the presence box stay in front.
    if (logical < kFirstText || to < kFirstText) {
        const QSignalBlocker block(header);
        header->moveSection(to, from);
        return;
    }
    if (m_sortTag < 0)
        return; // the saved order is being restored
    auto& store = m_main.env().store();
    const QStringList titles = shownTitles();
    for (int p = kFirstText; p < kColumns; ++p)
        store.IniSetStringValue(kOrder, QStringLiteral("j%1").arg(p), titles[p - kFirstText]);
}

void TframeInventuur::setLastHit(int row) {
    m_lastHit = row;
    m_findNext->setVisible(row >= 0);
    m_findPrevious->setVisible(row >= 0);
}

void TframeInventuur::btnOtsiClick() {
    TfrmOtsiInventuurist dialog(this, shownTitles(), txtOtsing->text(), m_scope, m_lastHit >= 0);
    m_main.prompts().exec(dialog);
    txtOtsing->setText(dialog.word());
    if (dialog.choice() != TfrmOtsiInventuurist::Choice::Cancel) {
        m_scope = dialog.scope();
        m_direction = dialog.direction();
        txtOtsing->setProperty("Tag", m_scope);
        Panel3->setProperty("Tag", m_direction);
    }
    if (!txtOtsing->text().isEmpty())
        Otsi();
}

void TframeInventuur::searchAgain(int direction) {
    m_direction = direction;
    Panel3->setProperty("Tag", m_direction);
    Otsi();
}

void TframeInventuur::Otsi() {
    m_sg->setFocus();
    std::vector<int> columns;
    if (m_scope == 0)
        for (int p = kFirstText; p < kColumns; ++p)
            columns.push_back(columnAt(p));
    else
        columns.push_back(columnAt(m_scope + 1));
    if (m_lastHit >= 0)
        selectRow(m_lastHit);
    const int hit = findRow(*m_rows, columns, txtOtsing->text(), m_direction, m_lastHit);
    if (hit < 0)
        return;
    selectRow(hit);
    setLastHit(hit);
}

} // namespace palvik::stocktaking
