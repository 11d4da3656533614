/*
 * Shows grouped counts as a table beside a bar chart, with a row of grouping lists that decide the
 * levels. The constructor only wires the widgets; start() must follow, as it takes the source
 * page's query, restores the saved lists and triggers the first build. After that, a change in a
 * grouping list goes through grChange() to buildTable(), which saves the positions, builds the
 * table inside guarded() and hands it to the model, the column widths and the chart. The
 * m_restoring flag separates index changes made by code from those made by the user. CSV export
 * reads the table already held by the model and counts nothing again.
 */
#include "TframeStatistika.h"

#include "TframeNupud2.h"
#include "TframeSeade.h"
#include "TfrmMain.h"
#include "csv_save.h"
#include "long_work.h"
#include "read_only_grid.h"
#include "statistics_chart.h"
#include "statistics_model.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace palvik::registers {
namespace {

const QString kSection = QStringLiteral("Statistika");
const QString kWidths = QStringLiteral("Nimekiri94");
constexpr int kRowHeight = 17;
// A release this close to the grid's top is one in the title row.
constexpr int kTitleRowHeight = 19;

} // namespace

TframeStatistika::TframeStatistika(app::TfrmMain& main, QWidget* parent)
    : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("frameStatistika"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new TframeNupud2(main, this);
    layout->addWidget(m_strip);

    auto* lists = new QWidget(this);
    lists->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(lists);
    row->setContentsMargins(4, 4, 4, 4);
    auto* label = new QLabel(tr("Grupeerimine"), lists);
    label->setObjectName(QStringLiteral("Label1"));
    row->addWidget(label);
    const QStringList captions = stats::groupingCaptions();
    const int dropDown = main.env().nimekirjapikkus2();
    for (int i = 1; i <= stats::kMaxLevels; ++i) {
        auto* combo = new QComboBox(lists);
        combo->setObjectName(QStringLiteral("gr%1").arg(i));
        combo->setToolTip(tr("Grupeerimine"));
        combo->setStatusTip(tr("Grupeerimine"));
        combo->setMaxVisibleItems(dropDown);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (i > 1)
            combo->addItem(QStringLiteral("-"));
        combo->addItems(captions);
        // Connected after the items are added, because filling an empty combo moves its index to 0
        // and would call grChange() while later entries of m_gr are still null.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i] {
            if (!m_restoring)
                grChange(i);
        });
        m_gr[size_t(i - 1)] = combo;
        row->addWidget(combo);
    }
    row->addStretch();
    layout->addWidget(lists);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_model = new StatisticsModel(this);
    m_sg = new QTableView(splitter);
    m_sg->setObjectName(QStringLiteral("sg"));
    m_sg->setModel(m_model);
    setUpReadOnlyGrid(m_sg, m_sg->verticalHeader(), m_sg->horizontalHeader(),
                      std::max(kRowHeight, fontMetrics().height() + 2));
    m_sg->setWordWrap(false);
    m_sg->horizontalHeader()->setStretchLastSection(false);
    // Matches the lower bound of 10 in applyWidths(); a larger style minimum would override narrow
    // stored widths.
    m_sg->horizontalHeader()->setMinimumSectionSize(10);
    // Mouse events of a header arrive at its viewport, so a filter on the header itself would not
    // see the release.
    m_sg->horizontalHeader()->viewport()->installEventFilter(this);
    m_sg->setContextMenuPolicy(Qt::CustomContextMenu);
    m_chart = new StatisticsChart(splitter);
    m_chart->setMinimumWidth(200);
    splitter->addWidget(m_sg);
    splitter->addWidget(m_chart);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({600, 400});
    layout->addWidget(splitter, 1);

    m_strip->btnSalvesta()->hide();
    m_strip->btnPrindi()->show();
    // Must be settled before the menu is made below: each action copies its button's enabled state
    // once and does not follow later changes.
    m_strip->btnPrindi()->setEnabled(main.hasPage(app::tags::Aruanne));
    m_strip->btnCSV()->show();
    connect(m_strip->btnCSV(), &QPushButton::clicked, this, &TframeStatistika::btnCSVClick);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        QString caption;
        QKeySequence key;
        QPushButton* button;
    } items[] = {
        {"Aruanne2", tr("Aruanne"), QKeySequence(Qt::CTRL | Qt::Key_P), m_strip->btnPrindi()},
        {"CSVfail2", tr("CSV fail"), QKeySequence(), m_strip->btnCSV()},
    };
    for (const auto& item : items) {
        QAction* a = m_menu->addAction(item.caption);
        a->setObjectName(QLatin1String(item.name));
        a->setShortcut(item.key);
        // The shortcut fires only while the grid has focus, and only because the action is also
        // added to the grid; being in the menu is not enough.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(item.button->isEnabled());
        m_sg->addAction(a);
        connect(a, &QAction::triggered, item.button, &QPushButton::click);
    }
    connect(m_sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_sg->viewport()->mapToGlobal(p)); });
}

void TframeStatistika::start() {
    // The statistics stay as they were made, whatever the list does afterwards.
    const QPointer<QWidget> source = m_main.takeSourcePage();
    // With no source page, or one of another type, the cast gives null and m_paring keeps its
    // value, which is empty on a new page.
    if (const auto* list = qobject_cast<const TframeSeade*>(source.data()))
        m_paring = list->txtParing();

    const auto& store = m_main.env().store();
    stats::Positions saved{};
    for (int i = 0; i < stats::kMaxLevels; ++i)
        saved[size_t(i)] = store.IniGetIntegerValue(kSection, QStringLiteral("gr%1").arg(i + 1),
                                                    stats::kDefaultPositions[size_t(i)]);
    const stats::Positions restored = stats::normalised(saved);
    // Without the flag each setCurrentIndex() that changes a list would build the table and save
    // half-restored positions. The single grChange(0) below does it once; 0 names no list, so
    // nothing is cleared.
    m_restoring = true;
    for (int i = 1; i <= stats::kMaxLevels; ++i)
        gr(i)->setCurrentIndex(restored[size_t(i - 1)]);
    m_restoring = false;
    grChange(0);
}

stats::Positions TframeStatistika::positions() const {
    stats::Positions p{};
    for (int i = 1; i <= stats::kMaxLevels; ++i)
        p[size_t(i - 1)] = gr(i)->currentIndex();
    return p;
}

void TframeStatistika::grChange(int list) {
    // A "-" empties the lists after it; gr3 … gr5 are open only after a chosen level.
    if (list >= 2 && list < stats::kMaxLevels && gr(list)->currentIndex() == 0) {
        // Resetting the later lists would otherwise re-enter grChange() and rebuild for each one.
        m_restoring = true;
        for (int j = list + 1; j <= stats::kMaxLevels; ++j)
            gr(j)->setCurrentIndex(0);
        m_restoring = false;
    }
    // Runs left to right because each list depends on the state just given to the one before it.
    // With gr2 at "-", gr3 closes, and gr4 and gr5 close because their predecessor is disabled.
    for (int j = 3; j <= stats::kMaxLevels; ++j)
        gr(j)->setEnabled(gr(j - 1)->isEnabled() && gr(j - 1)->currentIndex() != 0);
    buildTable();
}

void TframeStatistika::savePositions() {
    const auto& store = m_main.env().store();
    const stats::Positions p = positions();
    // The first two lists are saved on every call. Positions {3, 0, 0, 0, 0} write gr1=3 and gr2=0
    // and stop at gr3; {1, 2, 0, 0, 0} also write gr3=0 and stop at gr4.
    for (int i = 0; i < stats::kMaxLevels; ++i) {
        if (i >= 2 && p[size_t(i - 1)] == 0)
            break; // a list after a "-" keeps what was saved for it
        store.IniSetIntegerValue(kSection, QStringLiteral("gr%1").arg(i + 1), p[size_t(i)]);
    }
}

void TframeStatistika::buildTable() {
    m_model->showBuilding();
    // Paints at once; an ordinary update() would wait for the event loop, which the build below
    // keeps busy.
    m_sg->repaint();
    savePositions();
    const std::vector<int> codes = stats::levelCodes(positions());
    stats::Table table;
    // Set as the last step inside the guarded call, so it stays false if the build throws and the
    // table is then still empty.
    bool built = false;
    m_main.guarded([&] {
        app::LongWork wait(&m_main, m_main.connection().database(), tr("Statistika koostamine..."));
        table = stats::build(m_main.connection().database(), codes, m_main.KuupNr(), m_paring);
        built = true;
    });
    if (!built) {
        // The error is shown; the grid keeps its titles and no rows.
        const QStringList captions = stats::groupingCaptions();
        // Level codes count from 1 while the captions count from 0, so code 1 takes captions[0].
        for (int code : codes)
            table.titles << captions[code - 1];
        table.titles << stats::totalTitle();
    }
    // Copied before the table is moved into the model; afterwards the local table must not be
    // read, which is why the chart takes its bars from the model.
    const QString firstTitle = table.titles.first();
    m_model->setTable(std::move(table));
    // Comes after setTable(), since the header's sections are the columns of the new table.
    applyWidths();
    m_chart->showBars(firstTitle, stats::chartBars(m_model->table(), StatisticsChart::kMaxBars));
}

// A grid 800 wide allows columns up to 750. Past the 100 limit the result is at least 51, so it
// can serve as the upper bound of std::clamp with 10 as the lower one.
int TframeStatistika::maxColumnWidth() const {
    // Before the page has been laid out the grid has no real width yet: no upper limit then.
    return m_sg->width() <= 100 ? 1 << 16 : std::max(10, m_sg->width() - 50);
}

void TframeStatistika::applyWidths() {
    const auto& store = m_main.env().store();
    QHeaderView* header = m_sg->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        // Widths are stored by position on screen, not by grouping: l0 belongs to whichever column
        // stands first, so it is kept when another grouping is chosen.
        const int c = header->logicalIndex(i);
        // Without a stored width a column shows its whole title, in any language.
        const int w = store.IniGetIntegerValue(kWidths, QStringLiteral("l%1").arg(i),
                                               std::max(100, header->sectionSizeHint(c)));
        header->resizeSection(c, std::clamp(w, 10, maxColumnWidth()));
    }
}

void TframeStatistika::saveWidths() {
    const auto& store = m_main.env().store();
    QHeaderView* header = m_sg->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        const int c = header->logicalIndex(i);
        // A column dragged wider than the limit is pulled back on screen too, so the stored and
        // the visible width agree.
        const int w = std::min(header->sectionSize(c), maxColumnWidth());
        if (w != header->sectionSize(c))
            header->resizeSection(c, w);
        store.IniSetIntegerValue(kWidths, QStringLiteral("l%1").arg(i), w);
    }
}

bool TframeStatistika::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sg->horizontalHeader()->viewport() &&
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && mouse->position().y() <= kTitleRowHeight)
            saveWidths();
    }
    // The release is passed on even after saving, so the header can finish its own drag handling.
    return QWidget::eventFilter(watched, event);
}

void TframeStatistika::btnCSVClick() {
    saveCsv(m_main, [this](csv::Writer& out) {
        app::LongWork wait(&m_main, m_main.connection().database(), tr("CSV faili kirjutamine..."),
                           m_model->table().rowCount());
        csv::writeStatistics(out, m_model->table(), [&wait](int row) { wait.step(row); });
    });
}

void registerStatisticsPage(app::TfrmMain& main) {
    // The cast in the second callback relies on the first one making the pages for this same tag.
    main.registerPage(
        app::tags::Statistika, [](app::TfrmMain& m, int) { return new TframeStatistika(m); },
        [](QWidget* page, int) { static_cast<TframeStatistika*>(page)->start(); });
}

} // namespace palvik::registers
