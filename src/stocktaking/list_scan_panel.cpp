// The asset list's scanner panel: a scanned code becomes the list's number condition.
#include "TframeSeade.h"
#include "TfrmMain.h"
#include "condition_form_widget.h"
#include "list_model.h"
#include "scanner_panels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTime>

namespace palvik::stocktaking {
namespace {

const QString kScan = QStringLiteral("Scan");
const QString kInventory = QStringLiteral("Edit32");
const QString kSerial = QStringLiteral("Edit31");

// Sets a number row of the form to `text`, keeping the comparison chosen in that row.
void setNumberRow(registers::ConditionFormWidget& form, const QString& input, const QString& text) {
    const std::vector<registers::RowValue> values = form.values();
    int comparison = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (QLatin1String(form.form().rows[i].inputName) == input)
            comparison = values[i].comparison;
    form.setRow(input, comparison, text);
}

} // namespace

ListScanPanel::ListScanPanel(app::TfrmMain& main, registers::TframeSeade& list)
    : ScanPanel(main, &list, list.findChild<QWidget*>(QStringLiteral("Panel4")),
                tr("Tööta käsiskänneriga"), QSize(330, 170)),
      m_list(list) {
    auto* grid = new QGridLayout(m_body);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    m_inventory = option("CheckInvNr", tr("Inventari nr"), kScan, QStringLiteral("InvNr"), 1);
    m_serial = option("CheckSeeriaNr", tr("Seerianumber"), kScan, QStringLiteral("SeeriaNr"), 0);
    m_clear = option("CheckTyhj", tr("tühjendatakse"), kScan, QStringLiteral("Tyhj"), 1);
    m_clear->setToolTip(tr("Päringutingimused tühjendatakse"));
    codeField("txtOtsi");
    m_code->setToolTip(tr("Otsisõna"));
    m_code->setPlaceholderText(tr("Otsisõna"));
    takeTypingFrom(list.DBGrid1());
    m_history = new QListWidget(m_body);
    m_history->setObjectName(QStringLiteral("ListAjalugu"));
    m_history->setFocusPolicy(Qt::NoFocus);
    auto* sulge = new QPushButton(tr("Sulge"), m_body);
    sulge->setObjectName(QStringLiteral("btnSulge"));
    sulge->setFocusPolicy(Qt::NoFocus);
    connect(sulge, &QPushButton::clicked, this, [this] { hideToGrid(true); });
    for (QCheckBox* box : {m_inventory, m_serial})
        connect(box, &QCheckBox::clicked, this,
                [this] { enableCode(m_inventory->isChecked() || m_serial->isChecked()); });
    grid->addWidget(m_inventory, 0, 0);
    grid->addWidget(m_serial, 1, 0);
    grid->addWidget(m_clear, 2, 0);
    grid->addWidget(sulge, 3, 0, Qt::AlignBottom);
    grid->addWidget(m_code, 0, 1);
    grid->addWidget(m_history, 1, 1, 3, 1);
    grid->setColumnStretch(1, 1);
}

void ListScanPanel::open() {
    place(QStringLiteral("X"), QStringLiteral("Y"));
    enableCode(m_inventory->isChecked() || m_serial->isChecked());
}

void ListScanPanel::hideToGrid(bool store) {
    if (store)
        storePosition(QStringLiteral("X"), QStringLiteral("Y"));
    hide();
    m_list.DBGrid1()->setFocus();
}

bool ListScanPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString code = m_code->text();
            m_code->clear();
            m_main.guarded([&] { scan(code); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            hideToGrid(false);
            return true;
        }
    }
    return ScanPanel::eventFilter(watched, event);
}

void ListScanPanel::scan(const QString& code) {
    if (isBlankCode(code))
        return;
    auto* form = m_list.findChild<registers::ConditionFormWidget*>(QStringLiteral("TingRiistvara"));
    if (!form)
        return;
    form->setSuspended(true);
    if (m_clear->isChecked()) {
        form->clear();
    } else {
        setNumberRow(*form, kInventory, {});
        setNumberRow(*form, kSerial, {});
    }
    form->setSuspended(false);

    // The list reads its IDs in slices: the count is final only once all are in.
    const auto listed = [this] {
        m_list.model()->fetchAll();
        return m_list.model()->rowCount();
    };
    int found = 0;
    QString converted;
    const QString inventory = m_main.ScanMuuda(code, 1);
    if (m_inventory->isChecked() && !isBlankCode(inventory)) {
        converted = inventory;
        setNumberRow(*form, kInventory, inventory);
        found = listed();
    }
    const QString serial = m_main.ScanMuuda(code, 2);
    if (m_serial->isChecked() && found == 0 && !isBlankCode(serial)) {
        if (m_inventory->isChecked()) {
            form->setSuspended(true);
            setNumberRow(*form, kInventory, {});
            form->setSuspended(false);
        }
        converted = serial;
        setNumberRow(*form, kSerial, serial);
        found = listed();
    }
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + u' ';
    if (found > 0) {
        addHistory(m_history, time + tr("%1 OK.").arg(converted));
        return;
    }
    addHistory(m_history, time + tr("%1 ei leitud!").arg(code));
    form->setSuspended(true);
    setNumberRow(*form, kInventory, {});
    setNumberRow(*form, kSerial, {});
    form->setSuspended(false);
    form->rebuild();
}

void openListScanner(app::TfrmMain& main, QWidget* assetList) {
    auto* list = qobject_cast<registers::TframeSeade*>(assetList);
    auto* scan = list ? list->findChild<QPushButton*>(QStringLiteral("btnScan")) : nullptr;
    if (!scan || scan->isHidden())
        return;
    auto* panel = list->findChild<ListScanPanel*>(QStringLiteral("PanelScan"));
    if (!panel)
        panel = new ListScanPanel(main, *list);
    panel->open();
}

} // namespace palvik::stocktaking
