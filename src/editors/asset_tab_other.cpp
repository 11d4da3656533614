// The asset editor's software, notes, write-off and stocktaking tabs.
#include "TframeSeade2.h"

#include "TfrmMain.h"
#include "asset_grid_cells.h"
#include "asset_load.h"
#include "asset_widgets.h"
#include "checked_date_edit.h"
#include "encodings.h"
#include "schema.h"
#include "software_sets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::editors {
namespace {

// Page number used both to decide whether the view button is enabled and to open the chosen
// stocktaking, so the two places must agree on it.
constexpr int kStocktakingEditor = 23;
// Settings section with two kinds of keys: "l1" to "l5" give the width of a column by its own
// number, while "j1" to "j5" give the caption found at a position on screen.
const char* const kInvSection = "Nimekiri10_9";

// The settings keep the column order by these Estonian captions, whatever the language shown.
const QStringList& stocktakingHeaders() {
    // Built once, on first use. The place of a caption in this list is the column number that
    // LisaInventuurid fills, so reordering or adding captions means changing the cell numbers
    // there too. The text stays Estonian here and is translated when the header is shown.
    static const QStringList headers = [] {
        QStringList h;
        for (const char* caption :
             {QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Jrk"),
              QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Alguskuupäev"),
              QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Lõppkuupäev"),
              QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Nimetus"),
              QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Teostaja"),
              QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Olemas")})
            h << QString::fromUtf8(caption);
        return h;
    }();
    return headers;
}

} // namespace

QWidget* TframeSeade2::buildTarkvaraTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    CheckListBox1 = new QListWidget(tab);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setItemDelegate(new InstallStateDelegate(CheckListBox1));
    // Two columns: every entry gets half of the width.
    CheckListBox1->setFlow(QListView::LeftToRight);
    CheckListBox1->setWrapping(true);
    CheckListBox1->setResizeMode(QListView::Adjust);
    // The filter sits on the viewport because that widget's size is the room the entries really
    // have, without the frame and scroll bar.
    CheckListBox1->viewport()->installEventFilter(this);
    layout->addWidget(CheckListBox1, 1);
    layout->addWidget(new QLabel(tr("Legend:"), tab));
    CheckListBox2 = new QListWidget(tab);
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    CheckListBox2->setFlow(QListView::LeftToRight);
    // Room for two lines of text in the current font plus 6 pixels.
    CheckListBox2->setFixedHeight(CheckListBox2->fontMetrics().height() * 2 + 6);
    CheckListBox2->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(CheckListBox2);
    m_firstInput[static_cast<int>(AssetTab::Tarkvara)] = CheckListBox1;
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { Muutus(CheckListBox1); });
    // The legend entries are checkable so that they look like the real ones. When a click changes
    // one, the legend is filled again and shows its fixed states.
    connect(CheckListBox2, &QListWidget::itemChanged, this, &TframeSeade2::fillLegend);
    return tab;
}

void TframeSeade2::fillLegend() {
    // Setting a check state below emits itemChanged, which is connected to this very method.
    // Without the blocker, filling the legend would start itself again without end.
    const QSignalBlocker block(CheckListBox2);
    CheckListBox2->clear();
    const struct {
        const char* caption;
        Qt::CheckState state;
    } legend[] = {
        {QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Kasutusel, OEM"),
         Qt::PartiallyChecked},
        {QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Kasutusel"), Qt::Checked},
        {QT_TRANSLATE_NOOP("palvik::editors::TframeSeade2", "Ei ole kasutusel"), Qt::Unchecked}};
    for (const auto& l : legend) {
        auto* item = new QListWidgetItem(tr(l.caption), CheckListBox2);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setCheckState(l.state);
    }
}

void TframeSeade2::TabTarkvaraShow() {
    loading([this] {
        fillLegend();
        const qint64 nr = recordNr();
        const SoftwareList titles = loadSoftware(m_main.connection(), nr);
        CheckListBox1->clear();
        // The check state carries the kind of installation: partly checked is OEM, checked is
        // installed, unchecked is merely offered. readOtherTabs turns the states back into records
        // by the same rule, so both must change together.
        const auto add = [this](const SoftwareRow& t, Qt::CheckState state) {
            auto* item = new QListWidgetItem(t.nimi, CheckListBox1);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                           Qt::ItemIsUserTristate);
            // The title's ID travels with the entry. readOtherTabs saves this ID, so the order of
            // the entries in the list does not matter.
            item->setData(Qt::UserRole, t.id);
            item->setCheckState(state);
        };
        // Installed titles are added before the offered ones, so what the asset has stands at the
        // top of the list.
        for (const SoftwareRow& t : titles.installed)
            add(t, t.oem ? Qt::PartiallyChecked : Qt::Checked);
        for (const SoftwareRow& t : titles.offered)
            add(t, Qt::Unchecked);
        // Space works on the current entry: without one, the first key would do nothing.
        if (CheckListBox1->count() > 0)
            CheckListBox1->setCurrentRow(0);
        // With a number of zero or below, the tab counts as changed at once, although nobody has
        // touched it. A positive number starts as merely loaded.
        setTabState(AssetTab::Tarkvara, nr <= 0 ? TabState::Changed : TabState::Loaded);
    });
}

void TframeSeade2::MuudaTarkvaraTab() {
    const int index = static_cast<int>(AssetTab::Tarkvara);
    const qint64 klass = m_klass->currentId();
    // The class is looked up only when one is selected. No class counts as a class without
    // software, so the tab is hidden then as well.
    const bool software = klass > 0 && classHasSoftware(m_main.connection(), klass);
    if (software) {
        m_pages->setTabVisible(index, true);
        return;
    }
    // A tab that is already hidden, or a frame that is not ready yet, skips the removal. In those
    // cases the titles are left alone and there is no message.
    if (m_pages->isTabVisible(index) && m_ready) {
        // The installations go with the next save: the tab is written with no titles.
        m_pages->setCurrentIndex(index);
        // readOtherTabs passes over a tab that is NotLoaded. Marking it Changed makes the saving
        // code look at the list, where it then finds no checked title.
        setTabState(AssetTab::Tarkvara, TabState::Changed);
        m_pages->setCurrentIndex(static_cast<int>(AssetTab::Yld));
        bool removed = false;
        {
            // Unchecking entries would otherwise call Muutus through itemChanged for every entry
            // that changes. The tab has been marked as changed already, so nothing is lost by
            // keeping quiet.
            const QSignalBlocker block(CheckListBox1);
            for (int i = 0; i < CheckListBox1->count(); ++i) {
                QListWidgetItem* item = CheckListBox1->item(i);
                // The old state has to be read before the entry is unchecked. The user gets the
                // message only if at least one title was really taken away, so a list of merely
                // offered titles is cleared silently.
                removed = removed || item->checkState() != Qt::Unchecked;
                item->setCheckState(Qt::Unchecked);
            }
        }
        if (removed)
            m_main.Teade(tr("Kuna vara klass muutus, siis valitud tarkvara eemaldati!"));
    }
    m_pages->setTabVisible(index, false);
}

QWidget* TframeSeade2::buildMarkmedTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    Memo1 = new QPlainTextEdit(tab);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(Memo1);
    m_firstInput[static_cast<int>(AssetTab::Markmed)] = Memo1;
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Muutus(Memo1); });
    return tab;
}

void TframeSeade2::TabMarkmedShow() {
    loading([this] {
        const qint64 nr = recordNr();
        // Zero means there is no record to read from, so the memo is emptied. A negative number
        // still loads a text, but the next line marks the tab as changed, unlike for a positive
        // number.
        Memo1->setPlainText(nr != 0 ? loadNotes(m_main.connection(), nr) : QString());
        setTabState(AssetTab::Markmed, nr <= 0 ? TabState::Changed : TabState::Loaded);
    });
}

QWidget* TframeSeade2::buildMahaTab() {
    auto* tab = new QWidget;
    auto* outer = new QVBoxLayout(tab);
    auto* grid = new QGridLayout;
    // These conditions read the check boxes when they are called, not here. That is why they can
    // be written before the boxes exist, and why a picker follows the current state of its box.
    const auto whileMaha = [this] { return checkMaha->isChecked(); };
    const auto whileUtil = [this] { return CheckUtil->isChecked(); };

    checkMaha = new QCheckBox(tr("Maha kantud"), tab);
    checkMaha->setObjectName(QStringLiteral("checkMaha"));
    grid->addWidget(checkMaha, 0, 0, 1, 2);
    grid->addWidget(picker(tab, tr("Kuupäev"), tr("Vali kuupäev"), 29, whileMaha), 1, 0);
    txtMahaKuup = datePicker(tab, "txtMahaKuup");
    grid->addWidget(txtMahaKuup, 1, 1, Qt::AlignLeft);
    grid->addWidget(picker(tab, tr("Põhjus"), tr("Vali põhjus nimekirjast"), 47, whileMaha), 2, 0);
    comboMahaPohjus = textCombo(tab, "comboMahaPohjus", "PV_Vara", "Maha_pohjus");
    grid->addWidget(comboMahaPohjus, 2, 1);
    grid->addWidget(picker(tab, tr("Dokument"), tr("Vali dokument nimekirjast"), 48, whileMaha), 3,
                    0);
    txtMahaDok = textEdit(tab, "txtMahaDok", "PV_Vara", "Maha_dok");
    grid->addWidget(txtMahaDok, 3, 1);

    CheckUtil = new QCheckBox(tr("Utiliseeritud"), tab);
    CheckUtil->setObjectName(QStringLiteral("CheckUtil"));
    grid->addWidget(CheckUtil, 4, 0, 1, 2);
    grid->addWidget(picker(tab, tr("Kuupäev"), tr("Vali kuupäev"), 30, whileUtil), 5, 0);
    txtUtilKuup = datePicker(tab, "txtUtilKuup");
    grid->addWidget(txtUtilKuup, 5, 1, Qt::AlignLeft);
    grid->addWidget(picker(tab, tr("Dokument"), tr("Vali dokument nimekirjast"), 49, whileUtil), 6,
                    0);
    txtUtilDok = textEdit(tab, "txtUtilDok", "PV_Vara", "Havit_dok");
    grid->addWidget(txtUtilDok, 6, 1);
    grid->setColumnMinimumWidth(1, 360);
    // The empty third column takes the spare width, so the inputs keep their place at the left
    // when the window grows.
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    m_firstInput[static_cast<int>(AssetTab::Maha)] = checkMaha;
    for (QWidget* w :
         std::initializer_list<QWidget*>{checkMaha, txtMahaKuup, comboMahaPohjus, txtMahaDok,
                                         CheckUtil, txtUtilKuup, txtUtilDok})
        watchEnter(w);

    // Both boxes share one handler. It reports the change first and then brings the dependent
    // fields into line, so the box itself is what Muutus is told about, not the fields that follow
    // from it.
    for (QCheckBox* box : {checkMaha, CheckUtil})
        connect(box, &QCheckBox::toggled, this, [this, box] {
            Muutus(box);
            checkMahaClick();
        });
    for (auto* d : {txtMahaKuup, txtUtilKuup})
        connect(d, &registers::CheckedDateEdit::changed, this, [this, d] { datePickerChanged(d); });
    connect(comboMahaPohjus, &QComboBox::currentTextChanged, this,
            [this] { Muutus(comboMahaPohjus); });
    for (QLineEdit* e : {txtMahaDok, txtUtilDok})
        connect(e, &QLineEdit::textChanged, this, [this, e] { Muutus(e); });
    return tab;
}

void TframeSeade2::TabMahaShow() {
    loading([this] {
        // The reasons are filled in before the stored one is set below, because filling an
        // editable combo box can change the text in it.
        TaidaCombo(ListKind::MahaPohjus);
        const WriteOff w = loadWriteOff(m_main.connection(), recordNr());
        checkMaha->setChecked(w.maha);
        if (w.maha) {
            SeaKuup2(w.kuupMaha, txtMahaKuup);
            comboMahaPohjus->setEditText(w.pohjus);
            txtMahaDok->setText(w.dokument);
        }
        CheckUtil->setChecked(w.havit);
        if (w.havit) {
            SeaKuup2(w.kuupHavit, txtUtilKuup);
            txtUtilDok->setText(w.havitDokument);
        }
        // The toggled signal comes only when a box really changes. For an asset that is not
        // written off, an unticked box stays unticked and emits nothing, so the fields have to be
        // disabled by this direct call.
        checkMahaClick();
        // Also for a copy: its write-off is written only after a change here.
        setTabState(AssetTab::Maha, TabState::Loaded);
    });
}

void TframeSeade2::checkMahaClick() {
    // Unticking CheckUtil below would emit toggled and run this method again from inside itself.
    // The blocked dates likewise do not report the clearing as a change made by the user.
    const QSignalBlocker b1(CheckUtil), b2(txtMahaKuup), b3(txtUtilKuup);
    const bool maha = checkMaha->isChecked();
    txtMahaKuup->setEnabled(maha);
    if (!maha)
        SeaKuup2(0, txtMahaKuup);
    // The reason and the document are just disabled, while the date above is cleared. Their text
    // stays, so ticking the box again brings it back.
    comboMahaPohjus->setEnabled(maha);
    txtMahaDok->setEnabled(maha);
    CheckUtil->setEnabled(maha);
    if (!maha)
        CheckUtil->setChecked(false);
    // Read after the box may have been unticked above. If both boxes were ticked and the write-off
    // is then unticked, this gives false, and the disposal date is cleared and its fields disabled
    // in the same call.
    const bool util = CheckUtil->isChecked();
    txtUtilKuup->setEnabled(util);
    if (!util)
        SeaKuup2(0, txtUtilKuup);
    txtUtilDok->setEnabled(util);
}

QWidget* TframeSeade2::buildInventuuridTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* buttons = new QHBoxLayout;
    SpeedButton20 = new QPushButton(tr("Vaata inventuuri"), tab);
    SpeedButton20->setObjectName(QStringLiteral("SpeedButton20"));
    btnInvLisa = new QPushButton(tr("Saada inventuuri"), tab);
    btnInvLisa->setObjectName(QStringLiteral("btnInvLisa"));
    for (QPushButton* b : {SpeedButton20, btnInvLisa}) {
        // Without a focus policy the buttons do not take the keyboard away from the grid when they
        // are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    sgInv = new QTableWidget(tab);
    sgInv->setObjectName(QStringLiteral("sgInv"));
    setUpRowGrid(sgInv);
    sgInv->horizontalHeader()->setSectionsMovable(true);
    layout->addWidget(sgInv, 1);
    ComboBox1 = new QComboBox(tab);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Never shown: it holds the stocktaking IDs as texts, and entry number n belongs to grid row
    // n.
    ComboBox1->hide();
    m_firstInput[static_cast<int>(AssetTab::Inventuurid)] = sgInv;
    SpeedButton20->setEnabled(m_main.hasPage(kStocktakingEditor));
    // The send command may be unset, so it is tested like a flag before the handler below may call
    // it. A read-only program cannot send either.
    btnInvLisa->setEnabled(m_main.stocktakingCommands().sendAsset && !m_main.isReadOnly());
    connect(SpeedButton20, &QPushButton::clicked, this, &TframeSeade2::SpeedButton20Click);
    connect(btnInvLisa, &QPushButton::clicked, this, [this] {
        m_main.guarded([this] {
            // The grid is read again after sending, so the new stocktaking appears at once. If
            // sending throws, the refresh is skipped and the rows stay as they were.
            m_main.stocktakingCommands().sendAsset(recordNr());
            LisaInventuurid();
        });
    });
    // A double click does the same as the button, but it reaches the grid even while the button is
    // disabled, so the button's state is checked here.
    connect(sgInv, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SpeedButton20->isEnabled())
            SpeedButton20Click();
    });
    QHeaderView* header = sgInv->horizontalHeader();
    connect(header, &QHeaderView::sectionMoved, this, [this, header] {
        // The row labels stay first.
        if (header->visualIndex(0) != 0) {
            // Moving the column back emits sectionMoved again, which the blocker holds off. For
            // example, dropping column 3 at the front gives 3, 0, 1, 2, and the move back makes it
            // 0, 3, 1, 2.
            const QSignalBlocker block(header);
            header->moveSection(header->visualIndex(0), 0);
        }
        // Moves during loading, or before the tab has been loaded, are not the user's choice and
        // must not overwrite the stored order.
        if (m_loading == 0 && tabState(AssetTab::Inventuurid) != TabState::NotLoaded)
            storeStocktakingColumns();
    });
    watchGrid(sgInv, AssetTab::Inventuurid, kInvSection, nullptr);
    return tab;
}

void TframeSeade2::TabInventuuridShow() {
    loading([this] {
        const QStringList& headers = stocktakingHeaders();
        sgInv->setColumnCount(static_cast<int>(headers.size()));
        QStringList shown;
        for (const QString& caption : headers)
            shown << tr(caption.toUtf8().constData());
        // The titles have to be in place before the widths are set, because the default width is
        // measured from them.
        sgInv->setHorizontalHeaderLabels(shown);
        sgInv->setColumnWidth(0, 45);
        const auto& store = m_main.env().store();
        // Upper limit for a column, so that one stored on a wider screen does not fill the grid. A
        // grid 900 wide allows 800, and one 400 wide is counted as 600 and allows 500.
        const int widest = std::max(sgInv->width(), 600) - 100;
        // Without a stored width a column shows its whole title, in any language.
        for (int c = 1; c < headers.size(); ++c)
            sgInv->setColumnWidth(
                c, std::min(store.IniGetIntegerValue(
                                QLatin1String(kInvSection), QStringLiteral("l%1").arg(c),
                                std::max(100, sgInv->horizontalHeader()->sectionSizeHint(c))),
                            widest));
        // A stocktaking can be sent only for an asset that has a positive number.
        btnInvLisa->setVisible(recordNr() >= 1);
        LisaInventuurid();
        restoreStocktakingColumns();
        setTabState(AssetTab::Inventuurid, TabState::Loaded);
    });
}

void TframeSeade2::LisaInventuurid() {
    // The IDs are emptied together with the grid and refilled in the loop below, one for each row.
    // Filling one without the other would make the view button open the wrong stocktaking.
    ComboBox1->clear();
    const auto rows = loadStocktakings(m_main.connection(), recordNr());
    sgInv->clearContents();
    // At least one row remains, so an empty result shows one blank line. That line has no ID
    // behind it, which SpeedButton20Click has to allow for.
    sgInv->setRowCount(std::max<int>(static_cast<int>(rows.size()), 1));
    const int format = m_main.KuupNr();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StocktakingRow& s = rows[r];
        setCell(sgInv, r, 0, QString::number(r + 1) + u'.');
        setDateCell(sgInv, r, 1, s.algus, format);
        setDateCell(sgInv, r, 2, s.lopp, format);
        setCell(sgInv, r, 3, s.nimi);
        setCell(sgInv, r, 4, s.teostaja);
        setCell(sgInv, r, 5, yesNo(s.olemas));
        ComboBox1->addItem(QString::number(s.id));
    }
    if (!rows.empty())
        sgInv->setCurrentCell(0, 1);
}

void TframeSeade2::restoreStocktakingColumns() {
    QHeaderView* header = sgInv->horizontalHeader();
    const QStringList& headers = stocktakingHeaders();
    // Keeps the moves below from reaching the sectionMoved handler, which reacts to moves by the
    // user.
    const QSignalBlocker block(header);
    // Works from the last position down, because a later move to a lower position leaves the
    // columns already placed to its right untouched. Position 1 needs no step of its own: it gets
    // the column that is left over.
    for (int p = static_cast<int>(headers.size()) - 1; p >= 2; --p) {
        const QString caption = setting(kInvSection, QStringLiteral("j%1").arg(p));
        // A caption not in the list gives -1 and the row label gives 0. Both are skipped, so an
        // outdated setting leaves that position as it is and column 0 stays in front.
        const int logical = static_cast<int>(headers.indexOf(caption));
        if (!caption.isEmpty() && logical >= 1)
            header->moveSection(header->visualIndex(logical), p);
    }
}

void TframeSeade2::storeStocktakingColumns() {
    QHeaderView* header = sgInv->horizontalHeader();
    // Position 0 is left out because the row labels are fixed there. The Estonian caption is
    // written, not the translated title, so the order survives a change of language.
    for (int p = 1; p < header->count(); ++p)
        m_main.env().store().IniSetStringValue(QLatin1String(kInvSection),
                                               QStringLiteral("j%1").arg(p),
                                               stocktakingHeaders().value(header->logicalIndex(p)));
}

void TframeSeade2::SpeedButton20Click() {
    const int row = sgInv->currentRow();
    // The row is compared with the number of IDs, not of grid rows. With no stocktakings the grid
    // still has its blank row 0, and without this check a click there would look up a missing ID.
    if (ComboBox1->count() == 0 || row < 0 || row >= ComboBox1->count())
        return;
    const int id = ComboBox1->itemText(row).toInt();
    m_main.guarded([&] { m_main.UusLeht(kStocktakingEditor, id); });
}

void TframeSeade2::readOtherTabs(AssetRecord& r) {
    // A tab that was not loaded has empty inputs that say nothing about the asset. Its part of the
    // record is left as the caller passed it, and the same holds for the notes and the write-off
    // below.
    if (tabState(AssetTab::Tarkvara) != TabState::NotLoaded) {
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            const QListWidgetItem* item = CheckListBox1->item(i);
            if (item->checkState() != Qt::Unchecked)
                r.software.push_back({item->data(Qt::UserRole).toLongLong(), item->text(),
                                      item->checkState() == Qt::PartiallyChecked});
        }
    }
    if (tabState(AssetTab::Markmed) != TabState::NotLoaded)
        r.notes = Memo1->toPlainText();
    if (tabState(AssetTab::Maha) != TabState::NotLoaded) {
        // An unticked date is stored as 0, the same value that checkMahaClick uses to clear a
        // date.
        const auto stored = [](registers::CheckedDateEdit* d) {
            return d->isChecked() ? db::TeisendaKuup2(d->date()) : 0;
        };
        // The values are assigned by position: the write-off with its date, reason and document,
        // then the disposal with its date and document. The order must follow the fields of the
        // structure.
        r.writeOff = {
            checkMaha->isChecked(), stored(txtMahaKuup),    comboMahaPohjus->currentText(),
            txtMahaDok->text(),     CheckUtil->isChecked(), stored(txtUtilKuup),
            txtUtilDok->text()};
    }
}

} // namespace palvik::editors
