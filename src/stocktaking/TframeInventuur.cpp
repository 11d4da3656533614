// The stocktaking editor: its page, opening, counting, header, save and CSV file.
#include "TframeInventuur.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"
#include "asset_widgets.h"
#include "checked_date_edit.h"
#include "csv_save.h"
#include "encodings.h"
#include "stocktaking_load.h"
#include "stocktaking_rows.h"
#include "strip_button.h"
#include "long_work.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace palvik::stocktaking {
namespace {

constexpr int kAssetEditor = 11;
const QString kWidths = QStringLiteral("Nimekiri22_1");

QLineEdit* hiddenEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->hide();
    return e;
}

} // namespace

TframeInventuur::TframeInventuur(app::TfrmMain& main, QWidget* parent)
    : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("frameInventuur"));
    buildPage();
}

TframeInventuur::~TframeInventuur() = default;

qint64 TframeInventuur::recordNr() const {
    return txtKirje->text().toLongLong();
}

QWidget* TframeInventuur::strip() const {
    return m_strip;
}

void TframeInventuur::buildPage() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_strip = new registers::TframeNupud2(m_main, this);
    m_strip->offerChanges();
    m_strip->putSalvestaFirst();
    layout->addWidget(m_strip);
    txtKirje = hiddenEdit(this, "txtKirje");
    txtOtsing = hiddenEdit(this, "txtOtsing");
    layout->addWidget(buildHeader());
    buildGrid();
    layout->addWidget(buildButtons());
    layout->addWidget(m_sg, 1);
    // The room the grid leaves while it is hidden, so that the header keeps its height.
    layout->addStretch();
    buildMenu();

    ComboKustuta = new QComboBox(this);
    ComboKustuta->setObjectName(QStringLiteral("ComboKustuta"));
    ComboKustuta->hide();
    connect(m_strip->btnSalvesta(), &QPushButton::clicked, this,
            &TframeInventuur::btnSalvestaClick);

    // One stop per field; Enter moves on as Tab does.
    setTabOrder(txtNimetus, txtKuup1);
    setTabOrder(txtKuup1, txtKuup2);
    setTabOrder(txtKuup2, comboTeostaja);
    setTabOrder(comboTeostaja, txtKommentaar);
    setTabOrder(txtKommentaar, m_sg);
    for (QWidget* w :
         {static_cast<QWidget*>(txtNimetus), static_cast<QWidget*>(txtKuup1->dateEdit()),
          static_cast<QWidget*>(txtKuup2->dateEdit()), static_cast<QWidget*>(comboTeostaja),
          static_cast<QWidget*>(txtKommentaar)})
        w->installEventFilter(this);
}

QLabel* TframeInventuur::pickerLabel(QWidget* parent, const QString& caption, const QString& hint,
                                     int number, bool date) {
    std::function<bool()> allowed;
    if (number == 21)
        allowed = [this] { return txtKuup2->isEnabled(); };
    QLabel* label = editors::linkLabel(
        parent, caption, hint,
        [this, number, date] {
            if (date)
                m_main.Valikuaken2(number);
            else
                m_main.Valikuaken(number);
        },
        std::move(allowed));
    label->setProperty("Tag", number);
    return label;
}

QWidget* TframeInventuur::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(3);

    txtNimetus = editors::textEdit(panel, "txtNimetus", "PV_Inventuur", "InvNimi");
    editors::setHint(txtNimetus, QStringLiteral("Inventuuri nimetus"));
    txtKuup1 = new registers::CheckedDateEdit(m_main.KuupNr(), panel);
    txtKuup1->setObjectName(QStringLiteral("txtKuup1"));
    txtKuup2 = new registers::CheckedDateEdit(m_main.KuupNr(), panel);
    txtKuup2->setObjectName(QStringLiteral("txtKuup2"));
    for (auto* picker : {txtKuup1, txtKuup2})
        picker->checkBox()->setFocusPolicy(Qt::NoFocus);
    comboTeostaja = editors::textCombo(panel, "comboTeostaja", "PV_Inventuur", "Teostaja");
    txtKommentaar = editors::textEdit(panel, "txtKommentaar", "PV_Inventuur", "Markmed");

    fields->addWidget(new QLabel(QStringLiteral("Nimetus"), panel), 0, 0);
    fields->addWidget(txtNimetus, 0, 1, 1, 3);
    fields->addWidget(pickerLabel(panel, QStringLiteral("Alguskuupäev"), {}, 20, true), 1, 0);
    fields->addWidget(txtKuup1, 1, 1);
    m_kuup2Label = pickerLabel(panel, QStringLiteral("Lõppkuupäev"), {}, 21, true);
    fields->addWidget(m_kuup2Label, 1, 2);
    fields->addWidget(txtKuup2, 1, 3);
    fields->addWidget(pickerLabel(panel, QStringLiteral("Teostaja"), {}, 50, false), 2, 0);
    fields->addWidget(comboTeostaja, 2, 1, 1, 3);
    fields->addWidget(pickerLabel(panel, QStringLiteral("Kommentaar"), {}, 51, false), 3, 0);
    fields->addWidget(txtKommentaar, 3, 1, 1, 3);
    fields->setColumnMinimumWidth(1, 130);
    fields->setColumnMinimumWidth(3, 130);
    txtNimetus->setMinimumWidth(380);
    row->addLayout(fields);

    m_summary = new QGroupBox(QStringLiteral(" Kokkuvõte "), panel);
    m_summary->setObjectName(QStringLiteral("GroupBox1"));
    editors::setHint(m_summary, QStringLiteral("Inventuuri kokkuvõte"));
    auto* counts = new QGridLayout(m_summary);
    const char* captions[] = {"Olemas", "Puudu", "Kokku"};
    for (int i = 0; i < 3; ++i) {
        lblOlemas[i] = new QLabel(QStringLiteral("0"), m_summary);
        lblOlemas[i]->setObjectName(QStringLiteral("lblOlemas%1").arg(i + 1));
        lblOlemas[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblOlemas[i]->setMinimumWidth(60);
        counts->addWidget(new QLabel(QLatin1String(captions[i]), m_summary), i, 0);
        counts->addWidget(lblOlemas[i], i, 1);
    }
    row->addSpacing(16);
    row->addWidget(m_summary, 0, Qt::AlignTop);
    row->addStretch(1);

    connect(txtNimetus, &QLineEdit::textChanged, this, &TframeInventuur::headerChanged);
    connect(comboTeostaja, &QComboBox::editTextChanged, this, &TframeInventuur::headerChanged);
    connect(txtKommentaar, &QLineEdit::textChanged, this, &TframeInventuur::headerChanged);
    connect(txtKuup1, &registers::CheckedDateEdit::changed, this, &TframeInventuur::headerChanged);
    connect(txtKuup2, &registers::CheckedDateEdit::changed, this, &TframeInventuur::headerChanged);
    return panel;
}

QWidget* TframeInventuur::buildButtons() {
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(2, 1, 2, 1);
    const auto button = [this, row](const char* name, const char* caption, const char* hint,
                                    void (TframeInventuur::*click)()) {
        QPushButton* b = registers::stripButton(Panel3, name, QString::fromUtf8(caption),
                                                QString::fromUtf8(hint));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    button("btnCheck", "Olemas", "Olemas / ei ole olemas", &TframeInventuur::btnCheckClick);
    btnVara =
        button("btnVara", "Vaata", "Vaata/muuda riistvara andmeid", &TframeInventuur::btnVaraClick);
    btnVara->setEnabled(m_main.hasPage(kAssetEditor));
    button("btnKustuta", "Eemalda", "Eemalda valitud vara inventuurist",
           &TframeInventuur::btnKustutaClick);
    row->addSpacing(20);
    button("btnCheckKoik", "Märgi kõik", "Märgi kõik varad olemas / mitteolemasolevaks",
           &TframeInventuur::btnCheckKoikClick);
    button("btnScanner", "Käsiskänner", "Inventeeri käsiskänneriga",
           &TframeInventuur::btnScannerClick);
    button("btnOtsi", "Otsi...", "Otsi nimekirjast...", &TframeInventuur::btnOtsiClick);
    button("btnCSV", "CSV fail", "CSV fail", &TframeInventuur::btnCSVClick);
    row->addStretch(1);
    btnUuenda = button("btnUuenda", "Uuenda", "", &TframeInventuur::Uuenda);
    btnUuenda->hide();
    return Panel3;
}

void TframeInventuur::Algus(qint64 id) {
    m_opening = true;
    m_sortTag = -1;
    txtKirje->setText(QString::number(id));
    const QDate today = QDate::currentDate();
    for (auto* picker : {txtKuup1, txtKuup2}) {
        picker->setDate(today);
        picker->setChecked(false);
    }
    m_strip->btnPrindi()->hide();
    m_strip->btnSalvesta()->setEnabled(!m_main.isReadOnly());
    txtKuup2->setEnabled(false);
    m_kuup2Label->setEnabled(false);
    m_summary->hide();
    showGrid(false);
    comboTeostaja->setMaxVisibleItems(m_main.env().nimekirjapikkus2());
    bool opened = false;
    bool gone = false;
    m_main.guarded([&] {
        comboTeostaja->addItems(executors(m_main.connection()));
        comboTeostaja->setCurrentIndex(-1);
        m_loadedStart = db::TeisendaKuup2(today);
        txtKuup1->setProperty("Tag", m_loadedStart);
        if (id != 0) {
            const auto header = loadHeader(m_main.connection(), id);
            if (!header) {
                gone = true;
                return;
            }
            if (header->start != 0) {
                txtKuup1->setDate(db::TeisendaKuup1(header->start));
                txtKuup1->setChecked(true);
            }
            m_loadedStart = db::TeisendaKuup2(txtKuup1->date());
            txtKuup1->setProperty("Tag", m_loadedStart);
            if (id > 0 && header->end != 0) {
                txtKuup2->setDate(db::TeisendaKuup1(header->end));
                txtKuup2->setChecked(true);
            }
            txtNimetus->setText(header->name);
            comboTeostaja->setEditText(header->executor);
            txtKommentaar->setText(header->comment);
            app::LongWork wait(&m_main, m_main.connection().database(),
                               QStringLiteral("Inventuuri avamine..."));
            m_rows->setRows(loadRows(m_main.connection().database(), id,
                                     [&wait](int row, int rows) {
                                         wait.setCount(rows);
                                         wait.step(row);
                                     }));
        }
        showGrid(m_rows->size() > 0);
        Uuenda();
        if (id > 0) {
            m_summary->show();
            m_strip->btnPrindi()->setVisible(m_main.hasPage(app::tags::Aruanne));
            txtKuup2->setEnabled(true);
            m_kuup2Label->setEnabled(true);
            m_main.setPageCaption(this, txtNimetus->text());
        }
        if (m_rows->size() > 0) {
            restoreColumnOrder();
            applyWidths();
            Reasta(columnAt(3));
            Reasta(columnAt(2));
        }
        opened = true;
    });
    m_opening = false;
    if (gone) {
        m_main.closeGoneEditor(this);
        return;
    }
    if (!opened) {
        m_main.closePage(this);
        return;
    }
    txtNimetus->setFocus(Qt::OtherFocusReason);
}

void TframeInventuur::showGrid(bool shown) {
    m_sg->setVisible(shown);
    Panel3->setVisible(shown);
}

void TframeInventuur::applyWidths() {
    if (layout())
        layout()->activate();
    const int limit = m_sg->width() > 140 ? m_sg->width() - 140 : 1 << 16;
    QHeaderView* header = m_sg->horizontalHeader();
    header->resizeSection(0, 45);
    // the presence title must stay readable whatever the font
    header->resizeSection(1, std::max(45, header->sectionSizeHint(1)));
    const auto& store = m_main.env().store();
    for (int p = kFirstText; p < kColumns; ++p)
        header->resizeSection(
            columnAt(p),
            std::min(store.IniGetIntegerValue(kWidths, QStringLiteral("l%1").arg(p), 100), limit));
}

void TframeInventuur::Uuenda() {
    const bool shown = !m_sg->isHidden();
    const int total = shown ? m_rows->size() : 0;
    const int present = shown ? m_rows->presentCount() : 0;
    const int values[3] = {present, total - present, total};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::number(values[i]);
        if (lblOlemas[i]->text() != text) {
            lblOlemas[i]->setText(text);
            m_strip->btnPrindi()->hide(); // a report only of the stocktaking as stored
        }
    }
}

void TframeInventuur::headerChanged() {
    if (m_opening)
        return;
    m_strip->btnPrindi()->hide();
    if (recordNr() > 0) {
        m_main.setPageCaption(this, txtNimetus->text());
    }
}

bool TframeInventuur::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == m_sg) {
            // The keypad's Enter opens the asset as Enter does.
            if (key->key() == Qt::Key_Enter) {
                btnVaraClick();
                return true;
            }
        } else if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                   (watched == txtKuup1->dateEdit() || watched == txtKuup2->dateEdit())) {
            // A date is one stop: Tab leaves it rather than moving to its next part.
            if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier))
                focusNextChild();
            else
                focusPreviousChild();
            return true;
        } else if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (auto* box = qobject_cast<QComboBox*>(watched); box && box->view()->isVisible())
                return false; // Enter picks the entry of the open list
            focusNextChild();
            return true;
        }
    }
    if (watched == m_sg->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                gridMouseRelease(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex at = m_sg->indexAt(mouse->position().toPoint());
            if (mouse->button() == Qt::RightButton && at.isValid())
                selectRow(at.row()); // the context menu acts on this row
        }
    }
    if (watched == m_sg->horizontalHeader()->viewport() &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        titleMouseRelease();
    return QWidget::eventFilter(watched, event);
}

StocktakingEdit TframeInventuur::edit() const {
    StocktakingEdit e;
    e.recordNr = recordNr();
    e.startTicked = txtKuup1->isChecked();
    e.start = e.startTicked ? db::TeisendaKuup2(txtKuup1->date()) : 0;
    e.loadedStart = m_loadedStart;
    e.end = txtKuup2->isChecked() ? db::TeisendaKuup2(txtKuup2->date()) : 0;
    e.name = txtNimetus->text();
    e.executor = comboTeostaja->currentText();
    e.comment = txtKommentaar->text();
    e.presence = m_rows->changes();
    for (int i = 0; i < ComboKustuta->count(); ++i)
        e.removed << ComboKustuta->itemText(i).toLongLong();
    return e;
}

void TframeInventuur::btnSalvestaClick() {
    if (m_opening || m_main.isReadOnly())
        return;
    const StocktakingEdit e = edit();
    const SaveStop stop = validateStocktaking(e);
    if (stop.stops()) {
        m_main.Teade(stop.message);
        if (auto* w = findChild<QWidget*>(stop.focus))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_main.guarded([&] {
        app::LongWork wait(&m_main, m_main.connection().database(),
                           QStringLiteral("Inventuuri uuendamine..."));
        SaveProgress progress;
        progress.started = [&](int count) { wait.setCount(count); };
        progress.progress = [&](int index) { wait.step(index); };
        const SaveOutcome out = saveStocktaking(m_main.connection(), e, progress);
        wait.close();
        if (!out.saved) {
            m_main.saveRefused(this, out.stop.message);
            return;
        }
        for (int tag : out.refreshTags)
            m_main.TeataMuutusest(tag);
        m_main.setSavedId(static_cast<int>(out.id));
        m_main.closePage(this);
    });
}

void TframeInventuur::btnCSVClick() {
    registers::saveCsv(m_main, [this](registers::csv::Writer& out) {
        std::vector<int> order;
        QStringList titles;
        for (int p = 0; p < kColumns; ++p) {
            order.push_back(columnAt(p));
            titles << m_rows->headerData(order.back(), Qt::Horizontal, Qt::DisplayRole).toString();
        }
        const registers::csv::StocktakingRows rows{
            m_rows->size(),
            [&](int r, int position, QString& scratch) -> QStringView {
                const int c = order[size_t(position)];
                if (c >= kFirstText)
                    return m_rows->text(r, c);
                scratch = c == 1 ? QString() : m_rows->cell(r, c);
                return scratch;
            },
            [&](int r) { return m_rows->isPresent(r); }};
        registers::csv::writeStocktakingRows(out, rows, titles);
    });
}

} // namespace palvik::stocktaking
