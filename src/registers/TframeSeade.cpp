#include "TframeSeade.h"

#include "TfrmMain.h"
#include "TfrmVeeruConf.h"
#include "column_catalogue.h"
#include "csv_save.h"
#include "eliding_header.h"
#include "kustuta.h"
#include "long_work.h"
#include "master_data.h"
#include "read_only_grid.h"
#include "settings_keys.h"
#include "strip_button.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace palvik::registers {
namespace {

const int kMinWidth = 10;

} // namespace

TframeSeade::TframeSeade(app::TfrmMain& main, int tag, QWidget* parent)
    : QWidget(parent), m_main(main), m_tag(tag)
{
    setObjectName(QStringLiteral("frameSeade"));
    m_query.tag = tag;
    m_model = new ListModel(main.connection().database(), tag, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildStrip();
    layout->addWidget(findChild<QWidget*>(QStringLiteral("Panel4")));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    m_panel1 = new QWidget(splitter);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setMinimumWidth(201);
    new QVBoxLayout(m_panel1);
    m_panel1->layout()->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableView(splitter);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeader(new ElidingHeader(m_grid));
    m_grid->setModel(m_model);
    setUpReadOnlyGrid(m_grid, m_grid->verticalHeader(), m_grid->horizontalHeader(),
                      m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setMinimumSectionSize(kMinWidth);
    m_grid->setWordWrap(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    splitter->addWidget(m_panel1);
    splitter->addWidget(m_grid);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({201, 800});
    layout->addWidget(splitter, 1);

    buildMenu();
    connect(m_grid, &QTableView::doubleClicked, this, [this] { btnVaataClick(); });
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_grid->viewport()->mapToGlobal(p)); });
    QHeaderView* header = m_grid->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &TframeSeade::titleClick);
    connect(m_model, &ListModel::complete, this, [this] {
        updateRowCount();
        // The record waited for is now read; go there unless the user has moved meanwhile.
        const qint64 id = std::exchange(m_selectWhenRead, 0);
        const QModelIndex current = m_grid->currentIndex();
        if (id > 0 && current.isValid() && current.row() == m_autoRow) {
            const int row = m_model->loadedRowOfId(id);
            if (row >= 0)
                selectRow(row);
        }
    });
    // The rest of a long list is read in slices from the event loop; a slice that runs long
    // shows the wait, and typing a new condition meanwhile stops it.
    m_model->setReadWrapper([this](const std::function<void()>& read) {
        bool interrupted = false;
        {
            app::LongWork wait(&m_main, m_main.connection().database(),
                               tr("Nimekirja lugemine..."));
            wait.setInterruptedBy([this](QObject*, QEvent* e) { return isConditionInput(e); });
            read();
            interrupted = wait.interrupted();
        }
        if (interrupted)
            runAgainLater();
    });
    connect(m_model, &ListModel::readFailed, this, [this](const QString& message) {
        m_grid->setProperty("Tag", 1); // incomplete: read again on the next focus
        m_main.prompts().error(message);
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] { columnMoved(); });
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
}

void TframeSeade::dockConditionForm(QWidget* form)
{
    auto* layout = static_cast<QVBoxLayout*>(m_panel1->layout());
    const bool fills = form->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
    layout->addWidget(form, fills ? 1 : 0);
    if (!fills)
        layout->addStretch();
    const int width = std::max(m_panel1->minimumWidth(), form->sizeHint().width());
    m_panel1->setMinimumWidth(width);
    findChild<QSplitter*>(QStringLiteral("Splitter1"))->setSizes({width, 800});
}

void TframeSeade::buildStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel4"));
    strip->setFixedHeight(28);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    struct Def {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Def defs[] = {
        {"btnVaata", QT_TR_NOOP("Vaata"), QT_TR_NOOP("Vaata")},
        {"btnKopeeri", QT_TR_NOOP("Kopeeri"), QT_TR_NOOP("Kopeeri")},
        {"btnLisa", QT_TR_NOOP("Lisa"), QT_TR_NOOP("Lisa uus")},
        {"btnKustuta", QT_TR_NOOP("Kustuta"), QT_TR_NOOP("Kustuta rida")},
        {"btnPrindi", QT_TR_NOOP("Aruanne"), QT_TR_NOOP("Koosta nimekirjast aruanne")},
        {"btnCSV", QT_TR_NOOP("CSV fail"), QT_TR_NOOP("Salvesta nimekiri CSV faili")},
        {"btnImpordi", QT_TR_NOOP("Impordi"), QT_TR_NOOP("Impordi nimekirja CSV failist")},
        {"btnVeerud", QT_TR_NOOP("Veerud"), QT_TR_NOOP("Vali nimekirjas kuvatavad veerud")},
        {"btnStatistika", QT_TR_NOOP("Statistika"), QT_TR_NOOP("Nimekirja statistika")},
        {"btnInventuur", QT_TR_NOOP("Inventuur"), QT_TR_NOOP("Saada inventuuri")},
        {"btnScan", QT_TR_NOOP("Käsiskän."), QT_TR_NOOP("Tööta käsiskänneriga")},
    };
    for (const Def& d : defs)
        row->addWidget(stripButton(strip, d.name, tr(d.caption), tr(d.hint)));
    row->addStretch();
    auto* sulge = stripButton(strip, "btnSulge", tr("Sulge"), tr("Sulge"));
    row->addWidget(sulge);

    auto button = [this](const char* name) { return findChild<QPushButton*>(QLatin1String(name)); };
    const bool assets = m_tag == kTagVara;
    for (const char* name : {"btnStatistika", "btnInventuur", "btnScan"})
        button(name)->setVisible(assets);
    const bool editor = m_main.hasPage(m_tag + 1);
    const bool writable = !m_main.isReadOnly();
    button("btnVaata")->setEnabled(editor);
    button("btnKopeeri")->setEnabled(editor && writable);
    button("btnLisa")->setEnabled(editor && writable);
    button("btnKustuta")->setEnabled(writable);
    // Reports, statistics and stocktaking commands arrive with their own pages.
    button("btnPrindi")->setEnabled(m_main.hasPage(app::tags::Aruanne));
    button("btnStatistika")->setEnabled(m_main.hasPage(app::tags::Statistika));
    const auto& stocktaking = m_main.stocktakingCommands();
    button("btnInventuur")->setEnabled(assets && stocktaking.sendList && writable);
    button("btnScan")->setEnabled(assets && stocktaking.scanList);
    // Every list but the stocktakings takes rows from a file.
    button("btnImpordi")->setVisible(m_tag != kTagInventuur);
    button("btnImpordi")->setEnabled(writable && m_main.importOffered());
    // The change log is only read: "Vaata" opens the record of a row.
    if (m_tag == kTagLogi) {
        for (const char* name : {"btnKopeeri", "btnLisa", "btnKustuta", "btnImpordi"}) {
            button(name)->setEnabled(false);
            button(name)->hide();
        }
        button("btnVaata")->setEnabled(true);
    }

    connect(button("btnVaata"), &QPushButton::clicked, this, &TframeSeade::btnVaataClick);
    connect(button("btnKopeeri"), &QPushButton::clicked, this, &TframeSeade::btnKopeeriClick);
    connect(button("btnLisa"), &QPushButton::clicked, this, &TframeSeade::btnLisaClick);
    connect(button("btnKustuta"), &QPushButton::clicked, this, &TframeSeade::btnKustutaClick);
    connect(button("btnVeerud"), &QPushButton::clicked, this, &TframeSeade::btnVeerudClick);
    connect(button("btnPrindi"), &QPushButton::clicked, this, &TframeSeade::btnPrindiClick);
    connect(button("btnStatistika"), &QPushButton::clicked, this, &TframeSeade::btnStatistikaClick);
    connect(button("btnCSV"), &QPushButton::clicked, this, &TframeSeade::btnCSVClick);
    connect(button("btnImpordi"), &QPushButton::clicked, this, [this] { m_main.Impordi(m_tag); });
    connect(button("btnInventuur"), &QPushButton::clicked, this,
            [this] { m_main.stocktakingCommands().sendList(this); });
    connect(button("btnScan"), &QPushButton::clicked, this,
            [this] { m_main.stocktakingCommands().scanList(this); });
    strip->installEventFilter(this); // a click on the strip's free area writes the CSV file
    connect(sulge, &QPushButton::clicked, this, [this] { m_main.closePage(this); });
}

void TframeSeade::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    auto add = [this](const char* name, const QString& caption, const QKeySequence& key,
                      const char* button) {
        QAction* a = m_menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut); // only while the grid has the focus
        m_grid->addAction(a);
        if (button) {
            auto* b = findChild<QPushButton*>(QLatin1String(button));
            a->setEnabled(b->isEnabled());
            a->setVisible(!b->isHidden());
            connect(a, &QAction::triggered, b, &QPushButton::click);
        }
        return a;
    };
    add("Vaata2", tr("Vaata"), QKeySequence(Qt::Key_Return), "btnVaata");
    add("Kopeeri2", tr("Kopeeri"), QKeySequence(Qt::CTRL | Qt::Key_C), "btnKopeeri");
    add("Lisa2", tr("Lisa"), QKeySequence(Qt::Key_Minus), "btnLisa");
    add("Kustuta2", tr("Kustuta"), QKeySequence(Qt::Key_Delete), "btnKustuta");
    add("Aruanne2", tr("Aruanne"), QKeySequence(Qt::CTRL | Qt::Key_P), "btnPrindi");
    add("CSVfail2", tr("CSV fail"), QKeySequence(), "btnCSV");
    QAction* labels = add("Kleebised2", tr("Kleebised"), QKeySequence(), nullptr);
    labels->setStatusTip(tr("Prindi varade kleebised"));
    labels->setVisible(m_tag == kTagVara && m_main.labelsOffered(this));
    connect(labels, &QAction::triggered, this, [this] { m_main.Kleebised(this); });

    m_sortMenu = m_menu->addMenu(tr("Reastamine"));
    m_sortMenu->setObjectName(QStringLiteral("Reastamine1Menu"));
    QAction* reastamine = m_sortMenu->menuAction();
    reastamine->setObjectName(QStringLiteral("Reastamine1"));
    reastamine->setProperty("Tag", 1);
    for (int k = 1; k <= 28; ++k) {
        QAction* item = m_sortMenu->addAction(QString::number(k));
        item->setObjectName(QStringLiteral("N%1").arg(k * 10 + 1));
        item->setProperty("Tag", k - 1);
        connect(item, &QAction::triggered, this,
                [this, item] { sortByGridIndex(item->property("Tag").toInt()); });
        m_sortItems.push_back(item);
    }
    connect(m_sortMenu, &QMenu::aboutToShow, this, [this] { fillSortItems(false); });
    // The main window's "Reastamine" asks this page to fill its items (Tag 2).
    connect(reastamine, &QAction::triggered, this,
            [this, reastamine] { fillSortItems(reastamine->property("Tag").toInt() == 2); });

    add("Veerud2", tr("Veerud"), QKeySequence(), "btnVeerud");
    add("Statistika2", tr("Statistika"), QKeySequence(), "btnStatistika");
    add("Saadainventuuri2", tr("Saada inventuuri"), QKeySequence(Qt::CTRL | Qt::Key_I),
        "btnInventuur");
    add("Ttakasiskanneriga2", tr("Tööta käsiskänneriga"), QKeySequence(Qt::CTRL | Qt::Key_K),
        "btnScan");
    QAction* refresh = add("Vrskenda1", tr("Värskenda"), QKeySequence(Qt::Key_F5), nullptr);
    connect(refresh, &QAction::triggered, this, &TframeSeade::Vrskenda1Click);
}

int TframeSeade::maxColumnWidth() const
{
    // Before the page has been laid out the grid has no real width yet: no upper limit then.
    if (m_grid->width() <= 100)
        return 1 << 16;
    return std::max(kMinWidth, m_grid->width() - 50);
}

QString TframeSeade::section() const
{
    return QStringLiteral("Nimekiri%1").arg(m_tag);
}

void TframeSeade::start()
{
    m_valmis = false;
    m_grid->setUpdatesEnabled(false);
    buildColumns();
    m_grid->setUpdatesEnabled(true);
    m_grid->setFocus();
    m_valmis = true;
}

void TframeSeade::buildColumns()
{
    const auto& store = m_main.env().store();
    const Catalogue cat = catalogue(m_tag);
    const int n = cat.size();
    m_visible.assign(n, false);
    for (int c = 0; c < n; ++c)
        m_visible[c] =
            app::settings::text(store, section(), QStringLiteral("v%1").arg(c + 1)) == u"1";
    m_model->setVisibleColumns(m_visible);

    m_layingOut = true;
    QHeaderView* header = m_grid->horizontalHeader();
    for (int c = 0; c < n; ++c) // back to catalogue order before the saved order applies
        header->moveSection(header->visualIndex(c), c);
    const int maxWidth = maxColumnWidth();
    for (int c = 0; c < n; ++c) {
        header->setSectionHidden(c, !m_visible[c]);
        if (m_visible[c]) {
            const QString key = QStringLiteral("l%1").arg(c + 1);
            int w = app::settings::integer(store, section(), key);
            // Without a stored width a column shows its whole title, in any language.
            if (store.IniGetIntegerValue(section(), key, -1) == -1)
                w = std::max(w, header->sectionSizeHint(c));
            header->resizeSection(c, std::clamp(w, kMinWidth, maxWidth));
        }
    }
    for (int k = n; k >= 1; --k) {
        const int nr = app::settings::integer(store, section(), QStringLiteral("j%1").arg(k));
        if (nr > 0 && nr <= n && m_visible[nr - 1])
            header->moveSection(header->visualIndex(nr - 1), k - 1);
    }
    m_layingOut = false;

    const QueryHead head = queryHead(m_tag, m_visible, m_main.KuupNr(), m_main.env().nimekirjapikkus3());
    m_query.parSelect = head.selectFrom;
    m_query.parWhere1 = head.joins;
    readSortAndRun();
}

SortKeys TframeSeade::readKeys() const
{
    const auto& store = m_main.env().store();
    SortKeys keys;
    for (int k = 0; k < 3; ++k) {
        keys.column[k] =
            app::settings::integer(store, section(), QStringLiteral("r%1_1").arg(k + 1));
        keys.direction[k] =
            app::settings::integer(store, section(), QStringLiteral("r%1_2").arg(k + 1));
    }
    return keys;
}

void TframeSeade::writeKeys(const SortKeys& keys)
{
    const auto& store = m_main.env().store();
    for (int k = 0; k < 3; ++k) {
        store.IniSetIntegerValue(section(), QStringLiteral("r%1_1").arg(k + 1), keys.column[k]);
        store.IniSetIntegerValue(section(), QStringLiteral("r%1_2").arg(k + 1), keys.direction[k]);
    }
}

void TframeSeade::readSortAndRun()
{
    const Catalogue cat = catalogue(m_tag);
    QHeaderView* header = m_grid->horizontalHeader();
    std::vector<GridColumn> grid;
    for (int v = 0; v < cat.size(); ++v) {
        const int c = header->logicalIndex(v);
        grid.push_back({c + 1, cat.fields[c], m_visible[c]});
    }
    if (m_tag == kTagVara && !m_valmis) {
        m_query.parWhere2 = QStringLiteral(" Maha=0");
        m_memo = tr("Maha kantud: 0") + QStringLiteral("<br>");
    }
    const SortOrder order = buildSortOrder(m_tag, readKeys(), grid);
    m_query.parSort = order.parSort;
    m_model->setMarkedColumn(order.markedGridIndex < 0 ? -1 : header->logicalIndex(order.markedGridIndex));
    runQuery();
}

bool TframeSeade::isConditionInput(QEvent* event) const
{
    QWidget* target = nullptr;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        target = QApplication::focusWidget();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        target = QApplication::widgetAt(
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    default:
        return false;
    }
    return target && m_panel1->isAncestorOf(target);
}

void TframeSeade::runAgainLater()
{
    // Queued behind the input that stopped the run, which may run the list itself.
    const int run = m_runs;
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (m_runs == run)
                runQuery();
        },
        Qt::QueuedConnection);
}

void TframeSeade::runQuery()
{
    ++m_runs;
    const qint64 previous = currentId();
    // The rows the grid shows at once; a grid not laid out yet takes a chunk.
    const int rowHeight = std::max(1, m_grid->verticalHeader()->defaultSectionSize());
    m_model->setFirstRows(m_grid->isVisible() ? m_grid->viewport()->height() / rowHeight + 1
                                              : ListModel::kChunk);
    bool interrupted = false;
    try {
        app::LongWork wait(&m_main, m_main.connection().database(), tr("Nimekirja koostamine..."));
        wait.setInterruptedBy([this](QObject*, QEvent* e) { return isConditionInput(e); });
        try {
            m_model->run(m_query, m_main.KuupNr(), m_main.env().nimekirjapikkus3());
        } catch (const db::BusyCancelled&) {
            interrupted = wait.interrupted();
            throw;
        }
    } catch (const db::BusyCancelled&) {
        updateRowCount();
    } catch (const db::DbError& e) {
        m_main.prompts().error(e.message());
        updateRowCount();
    }
    if (interrupted) {
        runAgainLater();
        return;
    }
    selectId(previous);
}

void TframeSeade::updateRowCount()
{
    const QString hint = tr("Ridade arv: %1").arg(m_model->rowCount());
    m_grid->setToolTip(hint);
    m_grid->setStatusTip(hint);
    // The grid's hint reaches the status bar only as the pointer enters it: each run of the
    // list in view tells its new count at once.
    QWidget* active = m_main.activePage();
    if (active && (active == this || active->isAncestorOf(this)))
        m_main.showHint(hint);
}

void TframeSeade::setCondition(const QString& where2, const QString& memo)
{
    const bool changed = where2 != m_query.parWhere2;
    m_query.parWhere2 = where2;
    m_memo = memo;
    if (changed && m_valmis)
        runQuery();
}

void TframeSeade::conditionRefused(const QString& message)
{
    m_main.Teade(message);
}

qint64 TframeSeade::currentId() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? m_model->idAt(i.row()) : 0;
}

void TframeSeade::selectRow(int row)
{
    if (row >= m_model->rowCount())
        m_model->fetchAll();
    if (row < 0 || row >= m_model->rowCount())
        return;
    int column = m_grid->horizontalHeader()->logicalIndexAt(0);
    if (column < 0)
        column = 0;
    m_grid->setCurrentIndex(m_model->index(row, column));
    m_grid->scrollTo(m_model->index(row, column));
    m_autoRow = row;
}

void TframeSeade::selectId(qint64 id)
{
    // The record's row when it is read already; otherwise the first row for now, and the record
    // as soon as the rest of the IDs are in, so the first rows never wait for the whole list.
    m_selectWhenRead = 0;
    if (m_model->rowCount() == 0)
        return;
    const int row = id > 0 ? m_model->loadedRowOfId(id) : -1;
    selectRow(row >= 0 ? row : 0);
    if (row < 0 && id > 0 && !m_model->isComplete())
        m_selectWhenRead = id;
}

void TframeSeade::btnVaataClick()
{
    if (currentId() <= 0) {
        m_main.Teade(tr("Vali eelnevalt rida, mida avada!"));
        return;
    }
    if (m_tag == kTagLogi) {
        m_main.guarded([this] { openLoggedRecord(); });
        return;
    }
    m_main.guarded([this] { m_main.UusLeht(m_tag + 1, static_cast<int>(currentId())); });
}

void TframeSeade::openLoggedRecord()
{
    const db::ResultSet row = m_main.connection().database().query(
        QStringLiteral("SELECT Liik, KirjeID FROM PV_Log WHERE ID=%1").arg(currentId()));
    const QString kind = row.rows.empty() ? QString() : db::fieldText(row.rows[0][0]).trimmed();
    const qint64 record = row.rows.empty() ? 0 : row.rows[0][1].toLongLong();
    const int tag = registerTag(kind);
    if (tag == 0 || tag == kTagLogi || record <= 0 || !m_main.hasPage(tag + 1)) {
        m_main.Teade(tr("Selle rea kirjet avada ei saa."));
        return;
    }
    if (m_main.Ridu(QStringLiteral("ID FROM PV_") + kind + QStringLiteral(" WHERE ID=%1").arg(record)) == 0) {
        m_main.Teade(editors::recordGoneMessage());
        return;
    }
    m_main.UusLeht(tag + 1, static_cast<int>(record));
}

void TframeSeade::btnKopeeriClick()
{
    if (currentId() <= 0) {
        m_main.Teade(tr("Vali eelnevalt rida, mida kopeerida!"));
        return;
    }
    m_main.guarded([this] { m_main.UusLeht(m_tag + 1, -static_cast<int>(currentId())); });
}

void TframeSeade::btnLisaClick()
{
    m_main.guarded([this] { m_main.UusLeht(m_tag + 1, 0); });
}

void TframeSeade::btnKustutaClick()
{
    const qint64 id = currentId();
    const int row = id > 0 ? m_grid->currentIndex().row() : 0;
    editors::deleteFromList(m_main, m_tag, id, id > 0 ? m_model->rowCount() : 0, [&] {
        runQuery();
        m_grid->setProperty("Tag", 0); // read just now: the change notice is served
        selectRow(std::min(row, m_model->rowCount() - 1));
    });
}

void TframeSeade::btnPrindiClick()
{
    if (m_model->rowCount() == 0) {
        m_main.Teade(tr("Aruannet tühjast päringust koostada ei saa!"));
        return;
    }
    m_main.setSourcePage(this); // the report is made from this list
    m_main.guarded([this] { m_main.UusLeht(app::tags::Aruanne, m_tag); });
}

void TframeSeade::btnStatistikaClick()
{
    if (m_model->rowCount() == 0) {
        m_main.Teade(tr("Statistikat tühjast päringust koostada ei saa!"));
        return;
    }
    m_main.setSourcePage(this);
    m_main.guarded([this] { m_main.UusLeht(app::tags::Statistika, 0); });
}

void TframeSeade::btnCSVClick() {
    if (m_model->rowCount() == 0) {
        m_main.Teade(tr("CSV faili tühjast päringust koostada ei saa!"));
        return;
    }
    // One pass over the list query, not through the grid: the current row stays where it is.
    const auto columns = visibleListColumns(*m_grid, *m_model);
    const QString query = m_model->query().text();
    const int rows = m_model->isComplete() ? m_model->rowCount() : 0;
    saveCsv(m_main, [&](csv::Writer& out) {
        app::LongWork wait(&m_main, m_main.connection().database(), tr("CSV faili kirjutamine..."),
                           rows);
        csv::writeList(out, m_main.connection().database(), query, columns,
                       [&wait](int row) { wait.step(row); });
    });
}

void TframeSeade::btnVeerudClick()
{
    TfrmVeeruConf dialog(this, m_main.env().store(), m_tag);
    const qint64 id = currentId();
    if (m_main.prompts().exec(dialog) != QDialog::Accepted)
        return;
    // Rebuilt also when the list is empty: the chosen columns show at once.
    buildColumns();
    if (id > 0)
        selectId(id);
}

void TframeSeade::Vrskenda1Click()
{
    m_grid->setProperty("Tag", 1);
    refreshIfOutOfDate();
}

void TframeSeade::refreshIfOutOfDate()
{
    if (!m_valmis || m_grid->property("Tag").toInt() != 1)
        return;
    const qint64 id = currentId();
    const int row = id > 0 ? m_grid->currentIndex().row() : -1;
    runQuery();
    const int saved = m_main.takeSavedId();
    if (saved > 0)
        selectId(saved);
    else if (row >= 0 && currentId() != id && m_selectWhenRead == 0)
        selectRow(std::min(row, m_model->rowCount() - 1)); // the record is gone: same place
    m_grid->setProperty("Tag", 0);
}

void TframeSeade::titleClick(int column)
{
    const Catalogue cat = catalogue(m_tag);
    if (column < 0 || column >= cat.size())
        return;
    if (isUnsortableField(cat.fields[column])) {
        m_main.Teade(tr("Selle veeru järgi resatada ei saa!"));
        return;
    }
    writeKeys(registers::titleClick(readKeys(), column + 1));
    readSortAndRun(); // the current record stays current
}

void TframeSeade::sortByGridIndex(int gridIndex)
{
    const int column = m_grid->horizontalHeader()->logicalIndex(gridIndex);
    if (column >= 0)
        titleClick(column);
}

void TframeSeade::fillSortItems(bool mainMenu)
{
    const Catalogue cat = catalogue(m_tag);
    QHeaderView* header = m_grid->horizontalHeader();
    for (int k = 0; k < 28; ++k) {
        QAction* item = mainMenu ? m_main.action(QStringLiteral("N%1").arg((k + 1) * 10 + 1)) : m_sortItems[k];
        if (!item)
            continue;
        if (k < cat.size()) {
            const int c = header->logicalIndex(k);
            item->setText(cat.captions[c]);
            item->setVisible(m_visible[c]);
            item->setProperty("Tag", k);
        } else {
            item->setVisible(false);
        }
    }
}

void TframeSeade::columnMoved()
{
    if (m_layingOut || !m_valmis)
        return;
    const auto& store = m_main.env().store();
    QHeaderView* header = m_grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (m_visible[c])
            store.IniSetIntegerValue(section(), QStringLiteral("j%1").arg(v + 1), c + 1);
    }
}

void TframeSeade::columnResized(int column, int width)
{
    if (m_layingOut || !m_valmis || column < 0 || column >= static_cast<int>(m_visible.size()) ||
        !m_visible[column])
        return;
    const int limited = std::clamp(width, kMinWidth, maxColumnWidth());
    if (limited != width) {
        m_layingOut = true;
        m_grid->horizontalHeader()->resizeSection(column, limited);
        m_layingOut = false;
    }
    m_main.env().store().IniSetIntegerValue(section(), QStringLiteral("l%1").arg(column + 1), limited);
}

bool TframeSeade::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() == u"Panel4" && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            btnCSVClick();
        return true;
    }
    if (watched == m_grid) {
        if (event->type() == QEvent::FocusIn) {
            refreshIfOutOfDate();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The grid never deletes by itself.
            if (key->key() == Qt::Key_Delete && key->modifiers() & Qt::ControlModifier)
                return true;
            if (key->key() == Qt::Key_Plus && key->modifiers() & Qt::KeypadModifier) {
                if (findChild<QPushButton*>(QStringLiteral("btnLisa"))->isEnabled())
                    btnLisaClick();
                return true;
            }
            if (key->key() == Qt::Key_Enter) {
                if (findChild<QPushButton*>(QStringLiteral("btnVaata"))->isEnabled())
                    btnVaataClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::registers
