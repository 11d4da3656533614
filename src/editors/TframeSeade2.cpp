// The asset editor page: its frame, opening, tab states, change tracking, keys and the save.
#include "TframeSeade2.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"
#include "asset_load.h"
#include "asset_widgets.h"
#include "checked_date_edit.h"
#include "encodings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::editors {
namespace {

constexpr int kTag = 11;

QLineEdit* hiddenEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->hide();
    return e;
}

} // namespace

TframeSeade2::TframeSeade2(app::TfrmMain& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("frameSeade2"));
    buildPage();
}

// Defined here because m_klass, m_asu and m_kasutaja are unique_ptrs to IdCombo, which the header
// only forward declares; their deletion needs the complete type.
TframeSeade2::~TframeSeade2() = default;

void TframeSeade2::buildPage() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_strip = new registers::TframeNupud2(m_main, this);
    m_strip->offerChanges();
    layout->addWidget(m_strip);
    // The hidden edits serve as storage: txtKirje carries the record number as text, and
    // recordNr() parses it back, giving 0 while it is empty.
    txtKirje = hiddenEdit(this, "txtKirje");
    txtValmis = hiddenEdit(this, "txtValmis");
    txtRidaHooldus = hiddenEdit(this, "txtRidaHooldus");
    txtRidaAsu = hiddenEdit(this, "txtRidaAsu");
    txtRidaFailid = hiddenEdit(this, "txtRidaFailid");

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl2"));
    layout->addWidget(m_pages, 1);
    // The order of this table fixes the tab indexes, and tabPage, loadTab and tabState convert
    // between index and AssetTab by a plain cast, so it must match the enum's order. The captions
    // are only marked for translation here; tr() in the loop looks them up at run time.
    const struct {
        const char* name;
        const char* caption;
        QWidget* (TframeSeade2::*build)();
    } tabs[] = {
        {"TabYld", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Üldandmed"),
         &TframeSeade2::buildGeneralTab},
        {"TabPara", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Parameetrid"),
         &TframeSeade2::buildParaTab},
        {"TabTarkvara", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Tarkvara"),
         &TframeSeade2::buildTarkvaraTab},
        {"TabHooldus", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Hooldus/remont"),
         &TframeSeade2::buildHooldusTab},
        {"TabAsukoht", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Asukoht"),
         &TframeSeade2::buildAsukohtTab},
        {"TabFailid", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Failid"),
         &TframeSeade2::buildFailidTab},
        {"TabMarkmed", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Märkmed"),
         &TframeSeade2::buildMarkmedTab},
        {"TabMaha", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Mahakandmine"),
         &TframeSeade2::buildMahaTab},
        {"TabInventuurid", QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Inventuurid"),
         &TframeSeade2::buildInventuuridTab},
    };
    for (const auto& t : tabs) {
        QWidget* page = (this->*t.build)();
        page->setObjectName(QLatin1String(t.name));
        m_pages->addTab(page, tr(t.caption));
    }
    // Connected after the loop, since adding the first tab makes it current and would call loadTab
    // before Algus has set a record.
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this](int index) { m_main.guarded([&] { loadTab(index); }); });

    connect(m_strip->btnSalvesta(), &QPushButton::clicked, this, &TframeSeade2::btnSalvestaClick);
    const auto shortcut = [this](QKeySequence keys, int step) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, step] { switchTab(step); });
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    // Qt reports Tab with Shift held as Key_Backtab, so going back is bound to that key, both with
    // and without the Shift modifier.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1);
}

QWidget* TframeSeade2::tabPage(AssetTab tab) const {
    return m_pages->widget(static_cast<int>(tab));
}

qint64 TframeSeade2::recordNr() const {
    return txtKirje->text().toLongLong();
}

int TframeSeade2::listLength() {
    return m_main.env().nimekirjapikkus();
}

QString TframeSeade2::setting(const char* section, const QString& key,
                              const QString& fallback) const {
    return m_main.env().store().IniGetStringValue(QLatin1String(section), key, fallback);
}

// Prepares the page for a record; the sign selects the mode, so -42 opens a copy of asset 42.
// m_ready goes down first and is raised only as the last step: until then Muutus ignores what the
// loaders put into the controls, and btnSalvestaClick does nothing. If the asset is gone or a
// loader throws, it stays false.
void TframeSeade2::Algus(qint64 recordNr) {
    m_ready = false;
    txtKirje->setText(QString::number(recordNr));
    const QDate today = QDate::currentDate();
    for (auto* picker : {txtOstukuup, txtGarantii, txtAsuKuup, txtHAlates, txtHKuni, txtHTahtaeg,
                         txtMahaKuup, txtUtilKuup}) {
        picker->setDate(today);
        picker->setChecked(false);
    }
    for (auto* box :
         {comboKlass, comboTootja, comboMudel, comboMyyja, comboHTyyp, comboHPohjus, comboHTegevus,
          comboHTeostaja, comboAsuAsu, comboAsuKasutaja, comboAsuAlus, comboMahaPohjus})
        box->setMaxVisibleItems(m_main.env().nimekirjapikkus2());
    m_strip->btnSalvesta()->setEnabled(!m_main.isReadOnly());
    m_strip->btnPrindi()->setEnabled(m_main.hasPage(app::tags::Aruanne));
    m_main.guarded([&] {
        if (recordNr != 0 &&
            !assetExists(m_main.connection(), recordNr < 0 ? -recordNr : recordNr)) {
            m_main.closeGoneEditor(this);
            return;
        }
        // TabYldShow has to come first: loadCopyData takes the class ID from m_klass, and the
        // software tab is shown or hidden by that class.
        TabYldShow();
        if (recordNr < 0)
            loadCopyData(m_main.connection(), recordNr, m_klass->currentId(), &m_copy);
        MuudaTarkvaraTab();
        setUpScanner();
        m_strip->btnPrindi()->setVisible(recordNr > 0);
        m_ready = true;
    });
}

// m_loading is a counter rather than a flag, so that nested calls keep Muutus silent until the
// outermost one ends. The catch branch undoes the same state before passing the exception on;
// otherwise the page would ignore every later edit.
void TframeSeade2::loading(const std::function<void()>& load) {
    // isHidden() tells whether the button itself was hidden; isVisible() would also be false while
    // the page is not on screen.
    const bool report = !m_strip->btnPrindi()->isHidden();
    ++m_loading;
    try {
        load();
    } catch (...) {
        --m_loading;
        m_strip->btnPrindi()->setVisible(report);
        throw;
    }
    --m_loading;
    m_strip->btnPrindi()->setVisible(report);
}

// Only a tab still in state NotLoaded is loaded, so returning to a changed tab does not overwrite
// what was typed there.
void TframeSeade2::loadTab(int index) {
    if (index < 0 || index >= kAssetTabCount || m_tabs[index] != TabState::NotLoaded)
        return;
    switch (static_cast<AssetTab>(index)) {
    case AssetTab::Yld:
        TabYldShow();
        break;
    case AssetTab::Para:
        TabParaShow();
        break;
    case AssetTab::Tarkvara:
        TabTarkvaraShow();
        break;
    case AssetTab::Hooldus:
        TabHooldusShow();
        break;
    case AssetTab::Asukoht:
        TabAsukohtShow();
        break;
    case AssetTab::Failid:
        TabFailidShow();
        break;
    case AssetTab::Markmed:
        TabMarkmedShow();
        break;
    case AssetTab::Maha:
        TabMahaShow();
        break;
    case AssetTab::Inventuurid:
        TabInventuuridShow();
        break;
    }
}

// Records a user's change: marks the tab that holds the sender as Changed and hides the report
// button. The walk goes up the parents until one is a page of m_pages; a null sender, or one
// outside the tabs, falls back to the current tab.
void TframeSeade2::Muutus(QObject* sender) {
    if (!m_ready || m_loading > 0)
        return;
    // The tab that holds the control; the shown one for page-wide changes.
    int tab = m_pages->currentIndex();
    for (auto* w = qobject_cast<QWidget*>(sender); w && w != this; w = w->parentWidget()) {
        const int i = m_pages->indexOf(w);
        if (i >= 0) {
            tab = i;
            break;
        }
    }
    if (tab >= 0)
        m_tabs[tab] = TabState::Changed;
    m_strip->btnPrindi()->hide(); // a report only of a saved, unchanged asset
    // The model list is filled for the current class, so a new class refills it, but only while no
    // model has been entered. TaidaCombo blocks the combo's signals, so this refill does not come
    // back here.
    if (sender == comboKlass) {
        MuudaTarkvaraTab();
        if (comboMudel->currentText().isEmpty())
            TaidaCombo(ListKind::Mudel);
    }
}

// Refills one list from the database in one of two ways. ID-backed lists go through an IdCombo and
// ask for `wanted`, or else the record selected before; text lists get new entries while the text
// in the edit line is kept, even if it matches no entry.
void TframeSeade2::TaidaCombo(ListKind kind, qint64 wanted) {
    auto& conn = m_main.connection();
    if (isIdList(kind)) {
        IdCombo* list = kind == ListKind::Klass    ? m_klass.get()
                        : kind == ListKind::AsuAsu ? m_asu.get()
                                                   : m_kasutaja.get();
        const qint64 before = list->currentId();
        // A refreshed list keeps the record, not the position.
        ListContent content = fillList(conn, kind, wanted > 0 ? wanted : before);
        {
            const QSignalBlocker block(list->combo());
            list->set(content);
        }
        if (list->currentId() != before)
            Muutus(list->combo());
        return;
    }
    auto* box = findChild<QComboBox*>(QLatin1String(listControl(kind)));
    const qint64 classId = kind == ListKind::Mudel ? m_klass->currentId() : 0;
    const ListContent content = fillList(conn, kind, 0, classId);
    const QString text = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(content.names);
    // Adding items to an emptied combo selects the first entry; clearing the index and restoring
    // the text keeps what the user had.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void TframeSeade2::setCaption() {
    if (recordNr() <= 0)
        return;
    m_main.setPageCaption(this, comboTootja->currentText() + u' ' + comboMudel->currentText());
}

void TframeSeade2::switchTab(int step) {
    const int count = m_pages->count();
    int i = m_pages->currentIndex();
    for (int pass = 0; pass < count; ++pass) {
        // Adding count keeps the sum from going negative: with nine tabs, stepping back from index
        // 0 gives (0 - 1 + 9) % 9 = 8. Hidden and disabled tabs are skipped, and after a full
        // round the search is back at the current tab.
        i = (i + step + count) % count;
        if (m_pages->isTabVisible(i) && m_pages->isTabEnabled(i))
            break;
    }
    m_pages->setCurrentIndex(i);
    focusFirstInput(i);
}

void TframeSeade2::focusFirstInput(int index) {
    if (QWidget* w = m_firstInput[index]; w && w->isEnabled())
        w->setFocus(Qt::TabFocusReason);
    else
        m_pages->widget(index)->setFocus();
}

// Key presses go to the inner QDateEdit, so the filter has to sit there and not on the picker
// around it.
void TframeSeade2::watchEnter(QWidget* w) {
    if (auto* picker = qobject_cast<registers::CheckedDateEdit*>(w))
        w = picker->dateEdit();
    w->installEventFilter(this);
}

bool TframeSeade2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (auto* box = qobject_cast<QComboBox*>(watched); box && box->view()->isVisible())
                return false; // Enter picks the entry of the open list
            focusNextChild();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtMaksumus)
            txtMaksumusExit();
        else if (watched == txtInventar)
            scanExit(txtInventar, CheckScan1, 1);
        else if (watched == txtSeerianr)
            scanExit(txtSeerianr, CheckScan2, 2);
    }
    if (event->type() == QEvent::FocusIn && watched == comboValuuta)
        comboValuutaEnter();
    // Room for a vertical scroll bar, so that two entries always fit side by side.
    if (event->type() == QEvent::Resize && CheckListBox1 && watched == CheckListBox1->viewport())
        CheckListBox1->setGridSize(QSize((CheckListBox1->viewport()->width() - 24) / 2,
                                         CheckListBox1->fontMetrics().height() + 6));
    return QWidget::eventFilter(watched, event);
}

// Builds a fresh snapshot without touching m_tabs. The states set to Changed below belong to r
// alone, so a tab filled from m_copy still loads when it is shown after a refused save.
AssetRecord TframeSeade2::record() {
    AssetRecord r;
    r.recordNr = recordNr();
    r.tabs = m_tabs;
    readGeneral(r);
    readGrids(r);
    readOtherTabs(r);
    if (r.recordNr < 0) {
        // A copy always takes these from its source, also when their tabs were never shown.
        if (r.state(AssetTab::Para) == TabState::NotLoaded) {
            r.ip = m_copy.ip;
            r.nimi = m_copy.nimi;
            r.parameters = m_copy.parameters;
            r.setState(AssetTab::Para, TabState::Changed);
        }
        if (r.state(AssetTab::Tarkvara) == TabState::NotLoaded) {
            // A class without software accounting takes none.
            if (m_pages->isTabVisible(static_cast<int>(AssetTab::Tarkvara)))
                r.software = m_copy.software;
            r.setState(AssetTab::Tarkvara, TabState::Changed);
        }
        if (r.state(AssetTab::Markmed) == TabState::NotLoaded) {
            r.notes = m_copy.notes;
            r.setState(AssetTab::Markmed, TabState::Changed);
        }
    }
    return r;
}

void TframeSeade2::showStop(const SaveStop& stop) {
    m_main.saveRefused(this, stop.message);
    // The tab is switched first, which loads it if needed, so the named control is on the shown
    // page when it takes the focus.
    m_pages->setCurrentIndex(static_cast<int>(stop.tab));
    if (QWidget* w = stop.focus.isEmpty() ? nullptr : findChild<QWidget*>(stop.focus))
        w->setFocus(Qt::OtherFocusReason);
}

void TframeSeade2::btnSalvestaClick() {
    if (!m_ready || m_main.isReadOnly())
        return;
    m_pages->setCurrentIndex(static_cast<int>(AssetTab::Yld));
    txtMaksumusExit(); // the leave handling of the field being edited
    comboMyyja->setFocus(Qt::OtherFocusReason);
    // The newest movement is shown in the movement fields.
    if (tabState(AssetTab::Asukoht) == TabState::Changed) {
        // The result of lastUsedRow is taken as one-based, with 0 for no used row: a result of 3
        // selects row index 2.
        const int last = lastUsedRow(sgAsukoht);
        if (last > 0)
            sgAsukoht->setCurrentCell(last - 1, 1);
    }
    const AssetRecord r = record();
    m_main.guarded([&] {
        const qint64 today = db::TeisendaKuup2(QDate::currentDate());
        const SaveOutcome out = saveAsset(m_main.connection(), r, today);
        // A refused save leaves the page open with the input intact; the refresh notices, the
        // saved ID and the closing follow only a successful one.
        if (!out.saved) {
            showStop(out.stop);
            return;
        }
        for (int tag : out.refreshTags)
            m_main.TeataMuutusest(tag);
        m_main.setSavedId(static_cast<int>(out.assetId));
        m_main.closePage(this);
    });
}

// One callback creates the page, the other hands its number to Algus, where 0 means a new asset
// and a negative value a copy.
void registerAssetEditor(app::TfrmMain& main) {
    main.registerPage(
        kTag, [](app::TfrmMain& m, int) -> QWidget* { return new TframeSeade2(m); },
        [](QWidget* page, int id) { static_cast<TframeSeade2*>(page)->Algus(id); });
}

} // namespace palvik::editors
