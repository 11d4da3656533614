// The asset editor's grid tabs: what the four grids share, the parameters and maintenance tabs.
#include "TframeSeade2.h"

#include "TfrmMain.h"
#include "asset_grid_cells.h"
#include "asset_inputs.h"
#include "asset_load.h"
#include "asset_widgets.h"
#include "checked_date_edit.h"
#include "encodings.h"
#include "row_keys.h"
#include "schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace palvik::editors {
namespace {

// The number column starts at this width. storeWidths begins at column 1, so a width dragged here
// is not stored and the next prepareGrid sets it back.
constexpr int kJrkWidth = 45;

// Makes one flat icon button for the bar above a grid. It takes no focus, so a click leaves the
// keyboard in the field or cell where the user was working.
QToolButton* rowButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                       const QString& hint, int grid) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty("Tag", grid);
    setHint(b, hint);
    return b;
}

// Gives the widest a column may be, which leaves 100 pixels for the rest of the grid. A grid 900
// pixels wide allows 800; one 300 wide counts as 600 and allows 500. prepareGrid and storeWidths
// share this limit, so a width is cut by the same rule on reading and on writing.
int maxWidth(const QTableWidget* grid) {
    // A grid not laid out yet has no width of its own; the tab's is close enough.
    const int width = std::max(grid->width(), 600);
    return width - 100;
}

} // namespace

// Builds the bar of add, delete, up and down buttons for one grid. The click handlers keep the
// grid's number, not a pointer, and look the table up through maaraSG when they run. bindRowKeys
// needs the table itself, so the caller must have created the grid and set its member before
// calling this.
QWidget* TframeSeade2::rowButtons(QWidget* parent, int grid, const char* add, const char* remove,
                                  const char* up, const char* down) {
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto* a = rowButton(bar, add, QStyle::SP_FileDialogNewFolder, tr("Lisa juurde"), grid);
    auto* k = rowButton(bar, remove, QStyle::SP_DialogDiscardButton, tr("Kustuta rida"), grid);
    auto* y = rowButton(bar, up, QStyle::SP_ArrowUp, tr("Liiguta ülespoole"), grid);
    auto* d = rowButton(bar, down, QStyle::SP_ArrowDown, tr("Liiguta allapoole"), grid);
    for (QToolButton* b : {a, k, y, d})
        row->addWidget(b);
    row->addStretch();
    connect(a, &QToolButton::clicked, this, [this, grid] { btnLisaClick(grid); });
    connect(k, &QToolButton::clicked, this, [this, grid] { btnKustutaClick(grid); });
    connect(y, &QToolButton::clicked, this, [this, grid] { moveRow(grid, -1); });
    connect(d, &QToolButton::clicked, this, [this, grid] { moveRow(grid, 1); });
    bindRowKeys(maaraSG(grid), {a, k, y, d});
    return bar;
}

// Turns the grid number carried by the row buttons into its table. The callers use the result
// without testing it, so they must pass 1 to 4; another number gives a null pointer.
QTableWidget* TframeSeade2::maaraSG(int grid) const {
    switch (grid) {
    case 1:
        return sgPara;
    case 2:
        return sgAsukoht;
    case 3:
        return sgHooldus;
    case 4:
        return sgFailid;
    default:
        return nullptr;
    }
}

// Empties the grid and gives it headers, numbered rows and column widths before a tab's Show
// method fills in the stored data. There is one column more than there are headers, because column
// 0 holds the row number; data column c therefore stands under headers[c - 1].
void TframeSeade2::prepareGrid(QTableWidget* grid, const char* section, const QStringList& headers,
                               int loadedRows, int defaultWidth) {
    grid->clearContents();
    grid->setColumnCount(static_cast<int>(headers.size()) + 1);
    grid->setHorizontalHeaderLabels(QStringList{tr("Jrk")} + headers);
    // Room for every stored row and one more, however short the list setting.
    const int rows = std::max(listLength() - 1, loadedRows + 1);
    // With a list length of 20, three stored rows give max(19, 4) = 19 grid rows, and 25 stored
    // rows give max(19, 26) = 26.
    grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* label = new QTableWidgetItem(QString::number(r + 1) + u'.');
        // The label can be neither selected nor edited. Deleting and moving rows leave column 0
        // alone, so the number belongs to the position and not to the content.
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(grid->palette().button());
        grid->setItem(r, 0, label);
    }
    grid->setColumnWidth(0, kJrkWidth);
    const auto& store = m_main.env().store();
    // The keys are l1, l2 and so on within the section, so a column is known by its position. A
    // column inserted in the middle would make the later ones take over their neighbours' stored
    // widths.
    for (int c = 1; c <= headers.size(); ++c) {
        // Without a stored width a column shows its whole title, in any language.
        const int width = store.IniGetIntegerValue(
            QLatin1String(section), QStringLiteral("l%1").arg(c),
            std::max(defaultWidth, grid->horizontalHeader()->sectionSizeHint(c)));
        // The limit applies to stored widths as well: 1200 read for a grid 900 pixels wide becomes
        // 800.
        grid->setColumnWidth(c, std::min(width, maxWidth(grid)));
    }
}

// Writes the widths of the data columns together, whichever one was resized, under the same keys
// that prepareGrid reads.
void TframeSeade2::storeWidths(QTableWidget* grid, const char* section) {
    const auto& store = m_main.env().store();
    for (int c = 1; c < grid->columnCount(); ++c)
        store.IniSetIntegerValue(QLatin1String(section), QStringLiteral("l%1").arg(c),
                                 std::min(grid->columnWidth(c), maxWidth(grid)));
}

// The word is both what the user sees and how the grid keeps the state. showMaintenanceRow and
// readGrids compare the cell with yesNo(true), so cells must be filled through this method too, or
// a set flag would be read as cleared.
QString TframeSeade2::yesNo(bool on) {
    return on ? tr("jah") : tr("ei");
}

// Searches from the bottom and returns the number of the last filled row, counted from 1, or 0 for
// an empty grid. Gaps do not matter: with only indexes 0 and 4 filled the result is 5, which is
// also the index of the row that follows.
int TframeSeade2::lastUsedRow(QTableWidget* grid) const {
    for (int r = grid->rowCount() - 1; r >= 0; --r)
        if (!rowIsEmpty(grid, r))
            return r + 1;
    return 0;
}

// Connects a grid to the input fields above it and to its stored column widths. The marker holds
// the number, from 1, of the row now in the fields, and show copies a row into them. Without a
// marker there are no such fields, and only the widths are watched.
void TframeSeade2::watchGrid(QTableWidget* grid, AssetTab tab, const char* section,
                             QLineEdit* marker, std::function<void(int)> show) {
    if (marker)
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, marker, show = std::move(show)](int row, int, int previous) {
                    // Moving sideways within a row does not reload the fields, nor does arriving
                    // at the row they already show: index 4 is skipped while the marker says 5. An
                    // empty marker reads as 0, which matches no row. The row is -1 when no cell is
                    // current.
                    if (row != previous && row >= 0 && row + 1 != marker->text().toInt())
                        m_main.guarded([&] { show(row); });
                });
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this, grid, tab, section] {
                // prepareGrid sets widths too, and on a first load the tab is still NotLoaded at
                // that point, so those settings are not written back as if the user had dragged
                // the columns.
                if (m_loading == 0 && tabState(tab) != TabState::NotLoaded)
                    storeWidths(grid, section);
            });
}

// Ends the loading of a tab that has input fields: makes the last filled row current, or the first
// row if the grid is empty, and puts it into the fields. show is called directly because
// setCurrentCell gives no signal when that cell is already current. Only then does "1" in
// txtValmis allow edits in the fields to reach the grid.
void TframeSeade2::showLastUsedRow(QTableWidget* grid, QLineEdit* marker,
                                   const std::function<void(int)>& show) {
    const int row = std::max(lastUsedRow(grid), 1) - 1;
    marker->clear();
    grid->setCurrentCell(row, 1);
    show(row);
    txtValmis->setText(QStringLiteral("1"));
}

// Adds no row to the table, but moves to the first one below the last filled row, ready for
// typing. Gaps higher up are not reused. When the very last row is filled, the index equals
// rowCount() and the user gets a message instead.
void TframeSeade2::btnLisaClick(int gridNr) {
    QTableWidget* grid = maaraSG(gridNr);
    const int next = lastUsedRow(grid); // the 0-based index of the row after it
    if (next >= grid->rowCount()) {
        m_main.Teade(tr("Tabelis pole rohkem vabu ridu!"));
        return;
    }
    grid->setCurrentCell(next, 1);
    grid->setFocus();
}

// Empties the current row but leaves it in place, so the rows below keep their numbers and the
// table keeps its length.
void TframeSeade2::btnKustutaClick(int gridNr) {
    QTableWidget* grid = maaraSG(gridNr);
    const int row = grid->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here. A cell without an
    // item gives null, which delete accepts.
    for (int c = 1; c < grid->columnCount(); ++c)
        delete grid->takeItem(row, c);
    Muutus(grid);
}

// Swaps the contents of the current row with the one above (step -1) or below (step 1). At the top
// or bottom edge, or with no current row, nothing happens and the record is not marked as changed.
void TframeSeade2::moveRow(int gridNr, int step) {
    QTableWidget* grid = maaraSG(gridNr);
    const int row = grid->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= grid->rowCount())
        return;
    // Both items must be taken out before either is put back: setItem deletes an item that still
    // occupies the cell, and a table does not accept an item that is still owned by one. A missing
    // item leaves its new cell empty.
    for (int c = 1; c < grid->columnCount(); ++c) {
        QTableWidgetItem* a = grid->takeItem(row, c);
        QTableWidgetItem* b = grid->takeItem(target, c);
        if (a)
            grid->setItem(target, c, a);
        if (b)
            grid->setItem(row, c, b);
    }
    // The selection follows the moved content, so repeated clicks carry the same row further. The
    // column is at least 1 to keep the cursor out of the number column.
    grid->setCurrentCell(target, std::max(grid->currentColumn(), 1));
    Muutus(grid);
}

// Builds the parameters tab: two network rows with ping and open buttons above a grid that is
// edited directly in its cells. As there are no input fields for a current row, the grid is
// watched without a marker.
QWidget* TframeSeade2::buildParaTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QGridLayout;
    const auto networkRow = [&](int row, const QString& caption, QLineEdit*& edit, const char* name,
                                int tag, const QString& hint, QPushButton*& ping,
                                const char* pingName, QPushButton*& open, const char* openName,
                                QLabel*& kordub, const char* kordubName) {
        top->addWidget(new QLabel(caption, tab), row, 0);
        edit = new QLineEdit(tab);
        edit->setObjectName(QLatin1String(name));
        edit->setProperty("Tag", tag);
        // Skipping the three letters "txt" of the object name leaves the column name, so "txtNimi"
        // takes its length limit from Nimi in PV_Vara. Renaming the field would break this lookup.
        edit->setMaxLength(db::textLength(QStringLiteral("PV_Vara"), QLatin1String(name + 3)));
        setHint(edit, hint);
        top->addWidget(edit, row, 1);
        ping = new QPushButton(tr("Ping"), tab);
        ping->setObjectName(QLatin1String(pingName));
        open = new QPushButton(tr("Ava"), tab);
        open->setObjectName(QLatin1String(openName));
        for (QPushButton* b : {ping, open}) {
            b->setEnabled(false);
            b->setFocusPolicy(Qt::NoFocus);
        }
        // These numbers select the command in btnPingClick: the IP row (tag 5) gets 1 and 2, the
        // name row gets 3 and 4.
        ping->setProperty("Tag", tag == 5 ? 1 : 3);
        open->setProperty("Tag", tag == 5 ? 2 : 4);
        top->addWidget(ping, row, 2);
        top->addWidget(open, row, 3);
        kordub = new QLabel(tr("KORDUB!"), tab);
        kordub->setObjectName(QLatin1String(kordubName));
        QFont f = kordub->font();
        f.setBold(true);
        kordub->setFont(f);
        kordub->setStyleSheet(QStringLiteral("color: red"));
        kordub->hide();
        top->addWidget(kordub, row, 4);
        watchEnter(edit);
    };
    networkRow(0, tr("IP"), txtIP, "txtIP", 5, tr("Seadme IP aadress"), btnPing, "btnPing", btnAva,
               "btnAva", lblIP, "lblIP");
    networkRow(1, tr("Nimi võrgus"), txtNimi, "txtNimi", 6, tr("Seadme nimi võrgus"), btnPing2,
               "btnPing2", btnAva2, "btnAva2", lblNimi, "lblNimi");
    top->setColumnStretch(1, 1);
    top->setColumnStretch(5, 2);
    layout->addLayout(top);
    // The grid has to exist before rowButtons below, which fetches it by its number.
    sgPara = new ParameterGrid(tab);
    sgPara->setObjectName(QStringLiteral("sgPara"));
    layout->addWidget(rowButtons(tab, 1, "btnLisa", "btnKustuta", "btnYles", "btnAlla"));
    sgPara->verticalHeader()->hide();
    sgPara->verticalHeader()->setDefaultSectionSize(sgPara->fontMetrics().height() + 6);
    sgPara->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPara->horizontalHeader()->setHighlightSections(false);
    sgPara->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    layout->addWidget(sgPara, 1);
    m_firstInput[static_cast<int>(AssetTab::Para)] = txtIP;

    for (QPushButton* b : {btnPing, btnAva, btnPing2, btnAva2})
        connect(b, &QPushButton::clicked, this,
                [this, b] { btnPingClick(b->property("Tag").toInt()); });
    // textChanged also fires when code sets the text, so filling the fields in TabParaShow passes
    // through here as well.
    for (QLineEdit* e : {txtIP, txtNimi})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            Muutus(e);
            networkChanged();
        });
    connect(sgPara, &QTableWidget::cellChanged, this, [this] { Muutus(sgPara); });
    watchGrid(sgPara, AssetTab::Para, "Nimekiri10_2", nullptr);
    return tab;
}

// Fills the tab from the database. The parameters depend on the record number and also on the
// class selected at that moment, so the class list must be set before this runs.
void TframeSeade2::TabParaShow() {
    loading([this] {
        const qint64 nr = recordNr();
        const NetworkNames net = loadNetwork(m_main.connection(), nr);
        txtIP->setText(net.ip);
        txtNimi->setText(net.nimi);
        const auto rows = loadParameters(m_main.connection(), nr, m_klass->currentId());
        prepareGrid(sgPara, "Nimekiri10_2", {tr("Parameeter"), tr("Omadus")},
                    static_cast<int>(rows.size()));
        for (const ParameterRow& p : rows) {
            // Stored row numbers count from 1 and grid rows from 0: jrk 3 goes to index 2, and a
            // gap in the numbers stays a gap on the screen.
            setCell(sgPara, p.jrk - 1, 1, p.nimetus);
            setCell(sgPara, p.jrk - 1, 2, p.vaartus);
        }
        sgPara->setCurrentCell(0, 1);
        // A record number of 0 or below makes the tab count as changed at once, before anything is
        // typed.
        setTabState(AssetTab::Para, nr <= 0 ? TabState::Changed : TabState::Loaded);
    });
    // Called once more here because setText gives no signal when the text stays the same, and the
    // buttons and warnings must still match the record just loaded.
    networkChanged();
}

// Brings the four buttons, their hints and the two duplicate warnings into line with the text of
// the network fields.
void TframeSeade2::networkChanged() {
    const QString ip = txtIP->text();
    const QString name = txtNimi->text();
    // Only the length is checked, not the form of the address: "10.1" leaves the buttons off,
    // while "1.1.1" with its five characters turns them on.
    btnPing->setEnabled(ip.size() >= 5);
    btnAva->setEnabled(ip.size() >= 5);
    btnPing2->setEnabled(!name.isEmpty());
    btnAva2->setEnabled(!name.isEmpty());
    setHint(btnPing, tr("ping %1").arg(ip));
    setHint(btnAva, tr("ava %1").arg(ip));
    setHint(btnPing2, tr("ping %1").arg(name));
    setHint(btnAva2, tr("ava %1").arg(name));
    // Each label changes only after its own query has returned, so an exception in the first query
    // leaves both as they were.
    m_main.guarded([&] {
        auto& conn = m_main.connection();
        lblIP->setVisible(hasDuplicate(conn, QStringLiteral("IP"), ip, recordNr()));
        lblNimi->setVisible(hasDuplicate(conn, QStringLiteral("Nimi"), name, recordNr()));
    });
}

// Runs the configured program for one of the four network buttons. The tag picks a base name, and
// the settings base + "Rak" and base + "Par" supply the command: tag 3 reads NimiPingRak and
// NimiPingPar and uses the text of txtNimi.
void TframeSeade2::btnPingClick(int tag) {
    static const char* const bases[] = {"IPPing", "IPAva", "NimiPing", "NimiAva"};
    if (tag < 1 || tag > 4)
        return;
    const QString base = QLatin1String(bases[tag - 1]);
    const QString value = tag <= 2 ? txtIP->text() : txtNimi->text();
    std::optional<ExternalCommand> c =
        networkCommand(setting("Yldine", base + QStringLiteral("Rak")),
                       setting("Yldine", base + QStringLiteral("Par")), value);
    // As the message tells the user, a value starting with "-" would be read by the program as an
    // option, so nothing is started.
    if (!c) {
        m_main.Teade(tr("Programmi ei käivitatud: väärtus \"%1\" algab märgiga \"-\" ja programm "
                        "loeks selle oma lülitiks.")
                         .arg(value));
        return;
    }
    // A bare program name is looked up as the shell would.
    if (!c->program.isEmpty() && !c->program.contains(u'/'))
        if (const QString found = QStandardPaths::findExecutable(c->program); !found.isEmpty())
            c->program = found;
    m_main.Alusta(c->program, c->arguments);
}

// Builds the maintenance tab: three dates, four text lists and a check box that edit the current
// row of the grid below. Changes in them go through txtHAlatesChange into the grid, and a change
// of row comes back through showMaintenanceRow.
QWidget* TframeSeade2::buildHooldusTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* dates = new QHBoxLayout;
    auto* fields = new QGridLayout;
    const auto date = [&](registers::CheckedDateEdit*& d, const char* name, const QString& caption,
                          int code) {
        dates->addWidget(picker(tab, caption, tr("Vali kuupäev"), code));
        d = datePicker(tab, name);
        dates->addWidget(d);
        dates->addSpacing(12);
    };
    date(txtHAlates, "txtHAlates", tr("Alates"), 25);
    date(txtHTahtaeg, "txtHTahtaeg", tr("Tähtaeg"), 26);
    date(txtHKuni, "txtHKuni", tr("Kuni"), 27);
    dates->addStretch(1);
    const auto text = [&](QComboBox*& box, const char* name, const QString& caption, int code,
                          const QString& choose, const QString& hint, const char* dbColumn, int row,
                          int column) {
        // A caption and its box take two layout columns: column 0 uses 0 and 1, column 1 uses 2
        // and 3. That is why the stretch below is set on 1 and 3.
        fields->addWidget(picker(tab, caption, choose, code), row, column * 2);
        box = textCombo(tab, name, "PV_Hooldus", dbColumn);
        if (!hint.isEmpty())
            setHint(box, hint);
        fields->addWidget(box, row, column * 2 + 1);
    };
    text(comboHTyyp, "comboHTyyp", tr("Tüüp"), 43, tr("Vali tüüp nimekirjast"),
         tr("Hoolduse/remondi tüüp"), "Tyyp", 0, 0);
    text(comboHPohjus, "comboHPohjus", tr("Põhjus"), 44, tr("Vali põhjus nimekirjast"), {},
         "Pohjus", 0, 1);
    text(comboHTegevus, "comboHTegevus", tr("Tegevus"), 45, tr("Vali tegevus nimekirjast"), {},
         "Tegevus", 1, 0);
    text(comboHTeostaja, "comboHTeostaja", tr("Teostaja"), 46, tr("Vali teostaja nimekirjast"), {},
         "Teostaja", 1, 1);
    checkHKorraline = new QCheckBox(tr("Korraline"), tab);
    checkHKorraline->setObjectName(QStringLiteral("checkHKorraline"));
    setHint(checkHKorraline, tr("Korraline hooldus"));
    fields->addWidget(checkHKorraline, 2, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    layout->addLayout(dates);
    layout->addLayout(fields);
    sgHooldus = new QTableWidget(tab);
    sgHooldus->setObjectName(QStringLiteral("sgHooldus"));
    setUpRowGrid(sgHooldus);
    layout->addWidget(
        rowButtons(tab, 3, "SpeedButton13", "SpeedButton14", "SpeedButton8", "SpeedButton7"));
    layout->addWidget(sgHooldus, 1);
    m_firstInput[static_cast<int>(AssetTab::Hooldus)] = txtHAlates;

    for (QWidget* w : std::initializer_list<QWidget*>{txtHAlates, txtHTahtaeg, txtHKuni, comboHTyyp,
                                                      comboHPohjus, comboHTegevus, comboHTeostaja,
                                                      checkHKorraline})
        watchEnter(w);
    for (auto* d : {txtHAlates, txtHTahtaeg, txtHKuni})
        connect(d, &registers::CheckedDateEdit::changed, this, [this, d] {
            datePickerChanged(d);
            txtHAlatesChange();
        });
    for (QComboBox* box : {comboHTyyp, comboHPohjus, comboHTegevus, comboHTeostaja})
        connect(box, &QComboBox::currentTextChanged, this, &TframeSeade2::txtHAlatesChange);
    connect(checkHKorraline, &QCheckBox::toggled, this, &TframeSeade2::txtHAlatesChange);
    // The section name must be the one TabHooldusShow gives to prepareGrid, otherwise widths would
    // be saved under one name and read under another.
    watchGrid(sgHooldus, AssetTab::Hooldus, "Nimekiri10_4", txtRidaHooldus,
              [this](int row) { showMaintenanceRow(row); });
    return tab;
}

// Loads the maintenance rows into the grid and then shows the last filled one in the fields.
// txtValmis is emptied first, so that refilling the lists cannot write their passing values into a
// row.
void TframeSeade2::TabHooldusShow() {
    loading([this] {
        txtValmis->clear();
        const auto rows = loadMaintenance(m_main.connection(), recordNr());
        prepareGrid(sgHooldus, "Nimekiri10_4",
                    {tr("Alates"), tr("Tähtaeg"), tr("Kuni"), tr("Tüüp"), tr("Põhjus"),
                     tr("Tegevus"), tr("Teostaja"), tr("Korraline")},
                    static_cast<int>(rows.size()));
        for (ListKind k :
             {ListKind::HTyyp, ListKind::HPohjus, ListKind::HTegevus, ListKind::HTeostaja})
            TaidaCombo(k);
        const int format = m_main.KuupNr();
        for (const MaintenanceRow& m : rows) {
            const int r = m.jrk - 1;
            setDateCell(sgHooldus, r, 1, m.alates, format);
            setDateCell(sgHooldus, r, 2, m.tahtaeg, format);
            setDateCell(sgHooldus, r, 3, m.kuni, format);
            setCell(sgHooldus, r, 4, m.tyyp);
            setCell(sgHooldus, r, 5, m.pohjus);
            setCell(sgHooldus, r, 6, m.tegevus);
            setCell(sgHooldus, r, 7, m.teostaja);
            setCell(sgHooldus, r, 8, yesNo(m.korraline));
        }
        showLastUsedRow(sgHooldus, txtRidaHooldus, [this](int row) { showMaintenanceRow(row); });
        setTabState(AssetTab::Hooldus, TabState::Loaded);
    });
}

// Copies a grid row into the input fields. Write-back is switched off meanwhile: the grid already
// stands on the new row, so the first field set would otherwise make txtHAlatesChange write the
// remaining fields, still holding the previous row's values, over it.
void TframeSeade2::showMaintenanceRow(int row) {
    txtValmis->clear();
    SeaKuup1(cellDate(sgHooldus, row, 1), txtHAlates);
    SeaKuup1(cellDate(sgHooldus, row, 2), txtHTahtaeg);
    SeaKuup1(cellDate(sgHooldus, row, 3), txtHKuni);
    comboHTyyp->setEditText(cellText(sgHooldus, row, 4));
    comboHPohjus->setEditText(cellText(sgHooldus, row, 5));
    comboHTegevus->setEditText(cellText(sgHooldus, row, 6));
    comboHTeostaja->setEditText(cellText(sgHooldus, row, 7));
    checkHKorraline->setChecked(cellText(sgHooldus, row, 8) == yesNo(true));
    txtRidaHooldus->setText(QString::number(row + 1));
    txtValmis->setText(QStringLiteral("1"));
}

// Writes the fields back to the current row. Whichever field changed, all eight columns are
// written, so the fields must show that same row; the test of txtValmis keeps out changes made
// while a row is being loaded into them.
void TframeSeade2::txtHAlatesChange() {
    if (txtValmis->text() != QLatin1String("1") || m_loading > 0)
        return;
    const int row = sgHooldus->currentRow();
    if (row < 0)
        return;
    const int format = m_main.KuupNr();
    const auto stored = [](registers::CheckedDateEdit* d) {
        // A date whose box is not ticked is stored as 0, whatever day the field holds.
        return d->isChecked() ? db::TeisendaKuup2(d->date()) : 0;
    };
    setDateCell(sgHooldus, row, 1, stored(txtHAlates), format);
    setDateCell(sgHooldus, row, 2, stored(txtHTahtaeg), format);
    setDateCell(sgHooldus, row, 3, stored(txtHKuni), format);
    setCell(sgHooldus, row, 4, comboHTyyp->currentText());
    setCell(sgHooldus, row, 5, comboHPohjus->currentText());
    setCell(sgHooldus, row, 6, comboHTegevus->currentText());
    setCell(sgHooldus, row, 7, comboHTeostaja->currentText());
    setCell(sgHooldus, row, 8, yesNo(checkHKorraline->isChecked()));
    txtRidaHooldus->setText(QString::number(row + 1));
    Muutus(sgHooldus);
}

} // namespace palvik::editors
