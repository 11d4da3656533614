// The asset editor's movement and file tabs, and reading the four grids into the record.
#include "TframeSeade2.h"

#include "TfrmMain.h"
#include "TfrmOtsiKasutajat.h"
#include "asset_grid_cells.h"
#include "asset_inputs.h"
#include "asset_load.h"
#include "asset_widgets.h"
#include "assets_of.h"
#include "checked_date_edit.h"
#include "encodings.h"
#include "schema.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace palvik::editors {
namespace {

// These page numbers are used twice: hasPage decides whether the add buttons are enabled, and
// UusLeht opens the page. Both uses must name the same page.
constexpr int kUserEditor = 19;
constexpr int kLocationEditor = 13;

// Makes a flat icon button that leaves the keyboard focus where it was. Unlike the row buttons it
// carries no grid number, since its click is connected to one fixed action.
QToolButton* tool(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                  const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    setHint(b, hint);
    return b;
}

} // namespace

// Builds the movements tab, where date, location, user and basis edit the current row of the grid.
// Location and user are chosen as records with ids through m_asu and m_kasutaja, while the basis
// is plain text. The combo boxes belong to the tab; the two IdCombo helpers belong to this object.
QWidget* TframeSeade2::buildAsukohtTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* fields = new QGridLayout;
    fields->addWidget(picker(tab, tr("Kuupäev"), tr("Vali kuupäev"), 28), 0, 0);
    txtAsuKuup = datePicker(tab, "txtAsuKuup");
    setHint(txtAsuKuup, tr("Muutmise kuupäev"));
    fields->addWidget(txtAsuKuup, 0, 1, Qt::AlignLeft);

    // Creates the visible list and a companion whose name ends in 2, such as comboAsuAsu2. Only
    // the visible one is placed in the layout; the companion is returned so that IdCombo can be
    // given both.
    const auto idList = [&](int row, const QString& caption, const QString& hint, int code,
                            QComboBox*& box, const char* name) {
        fields->addWidget(picker(tab, caption, hint, code), row, 0);
        box = new QComboBox(tab);
        box->setObjectName(QLatin1String(name));
        fields->addWidget(box, row, 1);
        auto* ids = new QComboBox(tab);
        ids->setObjectName(QLatin1String(name) + u'2');
        return ids;
    };
    QComboBox* places =
        idList(1, tr("Asukoht"), tr("Vali asukoht nimekirjast"), 40, comboAsuAsu, "comboAsuAsu");
    m_asu = std::make_unique<IdCombo>(comboAsuAsu, places);
    QComboBox* users = idList(2, tr("Kasutaja"), tr("Vali kasutaja nimekirjast"), 41,
                              comboAsuKasutaja, "comboAsuKasutaja");
    // Only the user list has this third companion. It goes with currentDepartment(), from which
    // txtAsuKuupChange fills the department column.
    auto* departments = new QComboBox(tab);
    departments->setObjectName(QStringLiteral("comboAsuKasutaja3"));
    m_kasutaja = std::make_unique<IdCombo>(comboAsuKasutaja, users, departments);

    auto* placeTools = new QHBoxLayout;
    auto* userTools = new QHBoxLayout;
    auto* b5 =
        tool(tab, "SpeedButton5", QStyle::SP_BrowserReload, tr("Värskenda asukohtade nimekirja"));
    auto* b21 = tool(tab, "SpeedButton21", QStyle::SP_FileDialogNewFolder, tr("Lisa uus asukoht"));
    auto* b22 = tool(tab, "SpeedButton22", QStyle::SP_FileDialogContentsView,
                     tr("Otsi kasutajat ja asukohta"));
    auto* b24 = tool(tab, "SpeedButton24", QStyle::SP_FileDialogDetailedView,
                     tr("Näita vara, mis asub selles asukohas"));
    auto* b6 =
        tool(tab, "SpeedButton6", QStyle::SP_BrowserReload, tr("Värskenda kasutajate nimekirja"));
    auto* b19 = tool(tab, "SpeedButton19", QStyle::SP_FileDialogNewFolder, tr("Lisa uus kasutaja"));
    auto* b23 = tool(tab, "SpeedButton23", QStyle::SP_FileDialogContentsView,
                     tr("Otsi kasutajat ja asukohta"));
    auto* b25 = tool(tab, "SpeedButton25", QStyle::SP_FileDialogDetailedView,
                     tr("Näita kasutaja valduses olevat riistvara"));
    for (QToolButton* b : {b5, b21, b22, b24})
        placeTools->addWidget(b);
    for (QToolButton* b : {b6, b19, b23, b25})
        userTools->addWidget(b);
    placeTools->addStretch();
    userTools->addStretch();
    fields->addLayout(placeTools, 1, 2);
    fields->addLayout(userTools, 2, 2);

    fields->addWidget(picker(tab, tr("Alus"), tr("Vali alus nimekirjast"), 42), 3, 0);
    comboAsuAlus = textCombo(tab, "comboAsuAlus", "PV_Kasutus", "Alus");
    setHint(comboAsuAlus, tr("Asukoha muutmise alus"));
    fields->addWidget(comboAsuAlus, 3, 1);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);
    sgAsukoht = new QTableWidget(tab);
    sgAsukoht->setObjectName(QStringLiteral("sgAsukoht"));
    setUpRowGrid(sgAsukoht);
    layout->addWidget(
        rowButtons(tab, 2, "SpeedButton15", "SpeedButton16", "SpeedButton10", "SpeedButton9"));
    layout->addWidget(sgAsukoht, 1);
    m_firstInput[static_cast<int>(AssetTab::Asukoht)] = txtAsuKuup;
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtAsuKuup, comboAsuAsu, comboAsuKasutaja, comboAsuAlus})
        watchEnter(w);

    // Checked once, when the tab is built: a button stays disabled if the main window has no page
    // for it to open.
    b21->setEnabled(m_main.hasPage(kLocationEditor));
    b19->setEnabled(m_main.hasPage(kUserEditor));
    b24->setEnabled(m_main.hasPage(app::tags::Vara));
    b25->setEnabled(m_main.hasPage(app::tags::Vara));
    for (QToolButton* b : {b22, b23})
        connect(b, &QToolButton::clicked, this, &TframeSeade2::SpeedButton22Click);
    connect(b5, &QToolButton::clicked, this, [this] { refreshPlaces(ListKind::AsuAsu); });
    connect(b6, &QToolButton::clicked, this, [this] { refreshPlaces(ListKind::AsuKasutaja); });
    connect(b21, &QToolButton::clicked, this,
            [this] { m_main.guarded([this] { m_main.UusLeht(kLocationEditor, 0); }); });
    connect(b19, &QToolButton::clicked, this,
            [this] { m_main.guarded([this] { m_main.UusLeht(kUserEditor, 0); }); });
    // The name is read at the moment of the click, so the list opened belongs to the location
    // selected then.
    connect(b24, &QToolButton::clicked, this, [this] {
        m_main.guarded([this] {
            registers::showAssetsOf(m_main, registers::AssetsOf::Asukoht, m_asu->currentName());
        });
    });
    connect(b25, &QToolButton::clicked, this, [this] {
        m_main.guarded([this] {
            registers::showAssetsOf(m_main, registers::AssetsOf::Kasutaja,
                                    m_kasutaja->currentName());
        });
    });
    connect(txtAsuKuup, &registers::CheckedDateEdit::changed, this, [this] {
        datePickerChanged(txtAsuKuup);
        txtAsuKuupChange();
    });
    // A location or user counts when another entry is selected. The basis is followed by its text
    // instead, so that a typed value reaches the grid as well.
    for (QComboBox* box : {comboAsuAsu, comboAsuKasutaja})
        connect(box, &QComboBox::currentIndexChanged, this, &TframeSeade2::txtAsuKuupChange);
    connect(comboAsuAlus, &QComboBox::currentTextChanged, this, &TframeSeade2::txtAsuKuupChange);
    // The section name must match the one in TabAsukohtShow, because the column widths are stored
    // and read under it.
    watchGrid(sgAsukoht, AssetTab::Asukoht, "Nimekiri10_5", txtRidaAsu,
              [this](int row) { showMovementRow(row); });
    return tab;
}

// Loads the movements into the grid and shows the last filled row. The lists have to be filled
// before that row is shown, since showMovementRow selects the location and user in them by id.
void TframeSeade2::TabAsukohtShow() {
    loading([this] {
        txtValmis->clear();
        const auto rows = loadMovements(m_main.connection(), recordNr());
        prepareGrid(sgAsukoht, "Nimekiri10_5",
                    {tr("Kuupäev"), tr("Asukoht"), tr("Kasutaja"), tr("Osakond"), tr("Alus")},
                    static_cast<int>(rows.size()));
        TaidaCombo(ListKind::AsuAlus);
        // Filled once: a row shown later only selects its records.
        TaidaCombo(ListKind::AsuAsu);
        TaidaCombo(ListKind::AsuKasutaja);
        const int format = m_main.KuupNr();
        for (const MovementRow& m : rows) {
            const int r = m.jrk - 1;
            setDateCell(sgAsukoht, r, 1, m.kuup, format);
            // The cell takes the record's id along with the visible name. showMovementRow and
            // readGrids work from the id, so a cell given only a name would not count as a
            // location; the same holds for the user in the next column.
            setCell(sgAsukoht, r, 2, m.asukoht, m.asukohtId);
            setCell(sgAsukoht, r, 3, m.kasutaja, m.kasutajaId);
            setCell(sgAsukoht, r, 4, m.osakond);
            setCell(sgAsukoht, r, 5, m.alus);
        }
        showLastUsedRow(sgAsukoht, txtRidaAsu, [this](int row) { showMovementRow(row); });
        setTabState(AssetTab::Asukoht, TabState::Loaded);
    });
}

// Copies a grid row into the fields. Location and user are looked up by the ids kept in columns 2
// and 3, not by the names shown there.
void TframeSeade2::showMovementRow(int row) {
    // Showing a row is no change: the fields take its values without writing back.
    const QSignalBlocker b1(comboAsuAsu), b2(comboAsuKasutaja), b3(comboAsuAlus);
    SeaKuup1(cellDate(sgAsukoht, row, 1), txtAsuKuup);
    // An empty row keeps the location and user shown before, for the next movement.
    const struct {
        IdCombo* list;
        ListKind kind;
        int column;
    } lists[] = {{m_asu.get(), ListKind::AsuAsu, 2}, {m_kasutaja.get(), ListKind::AsuKasutaja, 3}};
    for (const auto& l : lists) {
        // An empty cell converts to 0, and the test then ends before select is called, which
        // leaves the earlier choice standing. With a real id, select does the work, and the code
        // below is reached only when the list lacks that record.
        const qint64 id = cellValue(sgAsukoht, row, l.column).toLongLong();
        if (id <= 0 || l.list->select(id))
            continue;
        // An inactive record of an old movement is still shown.
        QString name, department;
        if (readWanted(m_main.connection(), l.kind, id, &name, &department)) {
            // The record joins the list for good, until the next refill, so a later row with the
            // same id finds it without another query.
            l.list->append(id, name, department);
            l.list->select(id);
        }
    }
    comboAsuAlus->setEditText(cellText(sgAsukoht, row, 5));
    // While showLastUsedRow is running, txtValmis is still empty, so during a load it is the
    // m_loading test that lets the marker be set.
    if (txtValmis->text() == QLatin1String("1") || m_loading > 0)
        txtRidaAsu->setText(QString::number(row + 1));
}

// Writes the fields back to the current row whenever one of them changes. A movement needs both a
// location and a user: with only one of them chosen, the five data columns are written as empty
// text, and so is a date already entered there. Nothing is written during a load or without a
// current row.
void TframeSeade2::txtAsuKuupChange() {
    if (txtValmis->text() != QLatin1String("1") || m_loading > 0)
        return;
    const int row = sgAsukoht->currentRow();
    if (row < 0)
        return;
    const qint64 place = m_asu->currentId();
    const qint64 user = m_kasutaja->currentId();
    if (place > 0 && user > 0) {
        // An unticked date goes into the grid as 0, as on the maintenance tab.
        setDateCell(sgAsukoht, row, 1,
                    txtAsuKuup->isChecked() ? db::TeisendaKuup2(txtAsuKuup->date()) : 0,
                    m_main.KuupNr());
        setCell(sgAsukoht, row, 2, m_asu->currentName(), place);
        setCell(sgAsukoht, row, 3, m_kasutaja->currentName(), user);
        setCell(sgAsukoht, row, 4, m_kasutaja->currentDepartment());
        setCell(sgAsukoht, row, 5, comboAsuAlus->currentText());
    } else {
        for (int c = 1; c <= 5; ++c)
            setCell(sgAsukoht, row, c, QString());
    }
    txtRidaAsu->setText(QString::number(row + 1));
    Muutus(sgAsukoht);
}

// Opens the search for a user and location, shared by the two search buttons. The ids are noted
// beforehand, so that comparing them afterwards shows whether the search has changed a selection.
void TframeSeade2::SpeedButton22Click() {
    const qint64 place = m_asu->currentId();
    const qint64 user = m_kasutaja->currentId();
    m_main.guarded([this] {
        // A pair missing from the lists (added since they were filled) is read in, never lost.
        openUserLocationFinder(m_main, this, [this](const QString&, const QString&) {
            // The two names passed in are not used: both lists are refilled as a whole.
            TaidaCombo(ListKind::AsuAsu);
            TaidaCombo(ListKind::AsuKasutaja);
        });
    });
    // The selections have written the row back; the basis is typed next.
    if (m_asu->currentId() != place || m_kasutaja->currentId() != user)
        comboAsuAlus->setFocus();
}

// Refills one list and opens it for choosing. A kind other than AsuAsu opens the user list, so the
// method is meant for AsuAsu and AsuKasutaja alone.
void TframeSeade2::refreshPlaces(ListKind kind) {
    m_main.guarded([&] { TaidaCombo(kind); });
    QComboBox* box = kind == ListKind::AsuAsu ? comboAsuAsu : comboAsuKasutaja;
    box->setFocus();
    box->showPopup();
}

// Builds the files tab: a read-only name field with choose and open buttons above the grid of
// attached files. The name cannot be typed into the field; it arrives from the grid through
// showFileRow.
QWidget* TframeSeade2::buildFailidTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Faili nimi"), tab));
    txtFail = new QLineEdit(tab);
    txtFail->setObjectName(QStringLiteral("txtFail"));
    txtFail->setReadOnly(true);
    setHint(txtFail, tr("Faili asukoht"));
    row->addWidget(txtFail, 1);
    btnValiFail = new QPushButton(tr("Vali"), tab);
    btnValiFail->setObjectName(QStringLiteral("btnValiFail"));
    setHint(btnValiFail, tr("Vali faili asukoht"));
    btnAvaFail = new QPushButton(tr("Ava"), tab);
    btnAvaFail->setObjectName(QStringLiteral("btnAvaFail"));
    setHint(btnAvaFail, tr("Ava fail"));
    for (QPushButton* b : {btnValiFail, btnAvaFail}) {
        // Both buttons start hidden, and showFileRow then decides which of the two fits the
        // current row.
        b->hide();
        row->addWidget(b);
    }
    row->addStretch(1);
    layout->addLayout(row);
    sgFailid = new QTableWidget(tab);
    sgFailid->setObjectName(QStringLiteral("sgFailid"));
    setUpRowGrid(sgFailid);
    layout->addWidget(
        rowButtons(tab, 4, "SpeedButton17", "SpeedButton18", "SpeedButton12", "SpeedButton11"));
    layout->addWidget(sgFailid, 1);
    m_firstInput[static_cast<int>(AssetTab::Failid)] = sgFailid;
    connect(btnValiFail, &QPushButton::clicked, this,
            [this] { m_main.guarded([this] { btnValiFailClick(); }); });
    connect(btnAvaFail, &QPushButton::clicked, this, &TframeSeade2::btnAvaFailClick);
    watchGrid(sgFailid, AssetTab::Failid, "Nimekiri10_6", txtRidaFailid,
              [this](int row) { showFileRow(row); });
    return tab;
}

// Loads the file names into the single data column, whose default width is 200 pixels or the
// title's own width if that is larger. The last filled row is then shown.
void TframeSeade2::TabFailidShow() {
    loading([this] {
        txtValmis->clear();
        const auto rows = loadFiles(m_main.connection(), recordNr());
        prepareGrid(sgFailid, "Nimekiri10_6", {tr("Nimi")}, static_cast<int>(rows.size()), 200);
        for (const FileRow& f : rows)
            setCell(sgFailid, f.jrk - 1, 1, f.nimi);
        showLastUsedRow(sgFailid, txtRidaFailid, [this](int row) { showFileRow(row); });
        setTabState(AssetTab::Failid, TabState::Loaded);
    });
}

// Shows the row's file name and exactly one button: choose for an empty row, open for a row that
// has a file.
void TframeSeade2::showFileRow(int row) {
    const QString name = cellText(sgFailid, row, 1);
    txtFail->setText(name);
    btnValiFail->setVisible(name.isEmpty());
    btnAvaFail->setVisible(!name.isEmpty());
    txtRidaFailid->setText(QString::number(row + 1));
}

// The namespace is needed in the call: inside the class the plain name finds this method, which
// takes no arguments, and hides the free function.
QString TframeSeade2::attachmentFolder() const {
    return editors::attachmentFolder(setting("Yldine", QStringLiteral("Failid")),
                                     m_main.env().dataDir());
}

// Lets the user pick a file, copies it into the attachment folder and enters its name in the
// current row. The grid is changed only after the copy has succeeded, so a cancelled choice, a
// missing folder or a failed copy leaves the row as it was.
void TframeSeade2::btnValiFailClick() {
    const int row = sgFailid->currentRow();
    if (row < 0)
        return;
    const QString chosen =
        m_main.prompts().openFile(tr("Vali fail"), m_main.env().dataDir(), QStringLiteral("(*)"));
    if (chosen.isEmpty())
        return;
    const QString folder = attachmentFolder();
    // The result of mkpath is not used, because the isDir test below settles the matter for a
    // folder that existed before, for a new one, and for a plain file that occupies the path.
    QDir().mkpath(folder);
    if (!QFileInfo(folder).isDir()) {
        m_main.Teade(tr("Kataloogi ei õnnestu luua!\n%1").arg(folder));
        return;
    }
    // The name in the folder may differ from that of the chosen file. The copy and the grid cell
    // must both use this one, as the open button later looks for the file by the cell's text.
    const QString name = freeAttachmentName(folder, QFileInfo(chosen).fileName());
    if (!m_main.Kopeeri(chosen, QDir(folder).filePath(name)))
        return;
    setCell(sgFailid, row, 1, name);
    txtRidaFailid->setText(QStringLiteral("0"));
    showFileRow(row);
    Muutus(sgFailid);
}

// Opens the file of the current row. The folder is not stored with the name but worked out again
// on each click, so a changed folder setting applies to files attached earlier too.
void TframeSeade2::btnAvaFailClick() {
    const std::optional<QString> path = attachmentPath(attachmentFolder(), txtFail->text());
    // Three outcomes are kept apart: a name that gives no path inside the attachment folder is
    // refused with both shown, an existing file is opened, and the rest is reported as not found.
    // An empty name, a missing file and a name that leads to a folder all end in that last
    // message.
    if (!path && !txtFail->text().isEmpty())
        m_main.Teade(tr("Faili \"%1\" ei avata: see ei ole manuste kaustas (%2).")
                         .arg(txtFail->text(), attachmentFolder()));
    else if (path && QFileInfo(*path).isFile())
        m_main.openDocument(*path);
    else
        m_main.Teade(tr("Ei leia faili!"));
}

// Collects the four tabs into the record. A tab that was not loaded adds nothing, because its grid
// does not hold the stored rows and reading it would look as if they had been deleted. Rows are
// appended, so the caller must pass a record whose lists are still empty.
void TframeSeade2::readGrids(AssetRecord& r) {
    if (tabState(AssetTab::Para) != TabState::NotLoaded) {
        r.ip = txtIP->text();
        r.nimi = txtNimi->text();
        // The number stored is the grid position counted from 1, not a running count. With indexes
        // 0 and 2 filled, the rows get 1 and 3, and the gap returns when the tab is loaded again.
        for (int row = 0; row < sgPara->rowCount(); ++row)
            if (!rowIsEmpty(sgPara, row))
                r.parameters.push_back(
                    {row + 1, cellText(sgPara, row, 1), cellText(sgPara, row, 2)});
    }
    if (tabState(AssetTab::Hooldus) != TabState::NotLoaded) {
        for (int row = 0; row < sgHooldus->rowCount(); ++row) {
            if (rowIsEmpty(sgHooldus, row))
                continue;
            // The values follow the grid's columns 1 to 8 in order, so a column added or moved in
            // TabHooldusShow has to be changed here, in showMaintenanceRow and in txtHAlatesChange
            // as well.
            r.maintenance.push_back({row + 1, cellDate(sgHooldus, row, 1),
                                     cellDate(sgHooldus, row, 2), cellDate(sgHooldus, row, 3),
                                     cellText(sgHooldus, row, 4), cellText(sgHooldus, row, 5),
                                     cellText(sgHooldus, row, 6), cellText(sgHooldus, row, 7),
                                     cellText(sgHooldus, row, 8) == yesNo(true)});
        }
    }
    if (tabState(AssetTab::Asukoht) != TabState::NotLoaded) {
        for (int row = 0; row < sgAsukoht->rowCount(); ++row) {
            // The ids decide here, not whether the row is empty: a row with a date or a basis but
            // without both ids is left out, by the same rule that txtAsuKuupChange applies while
            // editing.
            const qint64 place = cellValue(sgAsukoht, row, 2).toLongLong();
            const qint64 user = cellValue(sgAsukoht, row, 3).toLongLong();
            if (place > 0 && user > 0)
                r.movements.push_back({row + 1, cellDate(sgAsukoht, row, 1), place, user,
                                       cellText(sgAsukoht, row, 2), cellText(sgAsukoht, row, 3),
                                       cellText(sgAsukoht, row, 4), cellText(sgAsukoht, row, 5)});
        }
    }
    // Only the name is passed on, without a folder, in the form in which btnValiFailClick entered
    // it.
    if (tabState(AssetTab::Failid) != TabState::NotLoaded) {
        for (int row = 0; row < sgFailid->rowCount(); ++row)
            if (!rowIsEmpty(sgFailid, row))
                r.files.push_back({row + 1, cellText(sgFailid, row, 1)});
    }
}

} // namespace palvik::editors
