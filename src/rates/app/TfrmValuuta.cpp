#include "TfrmValuuta.h"

#include "TfrmAbout.h"
#include "amountvalidator.h"
#include "ratesformat.h"
#include "ratesprinter.h"
#include "ratesupdater.h"
#include "teated.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kFirstYear = 1992;

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QComboBox* makeChooser(QWidget* parent, const QString& name, const QString& hint) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setStatusTip(hint);
    combo->setMaxVisibleItems(16);
    return combo;
}

// Focus that only follows the window being activated or a popup is not the user entering or
// leaving a field.
bool movedByUser(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

TfrmValuuta::TfrmValuuta(Options options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("frmValuuta"));
    setWindowTitle(Teated::kAppTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    m_updater = new rates::RatesUpdater(this);
    m_updater->setServiceBase(m_options.serviceBase);
    m_updater->setToday(m_options.today);
    if (!m_options.tempFolder.isEmpty())
        m_updater->setTempFolder(m_options.tempFolder);
    connect(m_updater, &rates::RatesUpdater::cleared, this, [this] {
        m_lv->clear();
        m_currencyLabel->hide();
        m_currency->hide();
    });
    connect(m_updater, &rates::RatesUpdater::busyChanged, this, &TfrmValuuta::setBusy);
    connect(m_updater, &rates::RatesUpdater::dateSelected, this, [this](int d, int m, int y) {
        setChoosers(d, m, y);
        // The choosers only return to a day that exists.
        if (rates::dateFromParts(d, m, y).isValid())
            rememberChoosers();
    });
    connect(m_updater, &rates::RatesUpdater::ratesReady, this, &TfrmValuuta::showRates);
    connect(m_updater, &rates::RatesUpdater::failed, this, &TfrmValuuta::updateFailed);

    m_printDialogRunner = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        return dialog.exec() == QDialog::Accepted;
    };

    buildUi();
    fillYears();
    m_about = new TfrmAbout(this);
}

TfrmValuuta::~TfrmValuuta() = default;

void TfrmValuuta::buildUi() {
    auto* info = menuBar()->addAction(tr("Info"));
    info->setObjectName(QStringLiteral("mnuInfo"));
    connect(info, &QAction::triggered, this, &TfrmValuuta::InfoClick);
    auto* about = menuBar()->addAction(tr("Programmist"));
    about->setObjectName(QStringLiteral("mnuProgrammist"));
    connect(about, &QAction::triggered, this, &TfrmValuuta::ProgrammistClick);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* dates = new QHBoxLayout;
    m_day = makeChooser(central, QStringLiteral("ComboBox1"), tr(" Kuupäev"));
    m_month = makeChooser(central, QStringLiteral("ComboBox2"), tr(" Kuu"));
    m_year = makeChooser(central, QStringLiteral("ComboBox3"), tr(" Aasta"));
    for (int d = 1; d <= 31; ++d)
        m_day->addItem(twoDigits(d));
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(twoDigits(m));
    m_print = new QPushButton(tr(" Prindi"), central);
    m_print->setObjectName(QStringLiteral("btnPrindi"));
    m_print->setStatusTip(tr(" Prindi"));
    dates->addWidget(m_day);
    dates->addWidget(m_month);
    dates->addWidget(m_year);
    dates->addStretch();
    dates->addWidget(m_print);
    layout->addLayout(dates);

    m_currencies = new QGroupBox(tr(" Valuutad "), central);
    m_currencies->setObjectName(QStringLiteral("GroupBox2"));
    auto* currencyLayout = new QVBoxLayout(m_currencies);
    m_lv = new QTreeWidget(m_currencies);
    m_lv->setObjectName(QStringLiteral("LV"));
    m_lv->setColumnCount(3);
    m_lv->setHeaderLabels({tr("Sümbol"), tr("Nimi"), tr("Kurss")});
    m_lv->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_lv->setRootIsDecorated(false);
    m_lv->setItemsExpandable(false);
    m_lv->setUniformRowHeights(true);
    m_lv->setSortingEnabled(false);
    m_lv->header()->setSectionsClickable(false);
    m_lv->header()->setSectionsMovable(false);
    m_lv->header()->setStretchLastSection(false);
    m_lv->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lv->setColumnWidth(0, 48);
    m_lv->setColumnWidth(1, 130);
    m_lv->setColumnWidth(2, 110);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_lv->setFixedSize(48 + 130 + 110 + scrollBar + 2 * m_lv->frameWidth(), 260);
    currencyLayout->addWidget(m_lv);
    layout->addWidget(m_currencies);

    m_converter = new QGroupBox(tr(" Konverdi "), central);
    m_converter->setObjectName(QStringLiteral("GroupBox3"));
    auto* converterLayout = new QGridLayout(m_converter);
    auto* eekLabel = new QLabel(QStringLiteral("EEK:"), m_converter);
    eekLabel->setObjectName(QStringLiteral("Label1"));
    m_eek = new QLineEdit(QStringLiteral("1"), m_converter);
    m_eek->setObjectName(QStringLiteral("Edit1"));
    m_eek->setStatusTip(QStringLiteral(" EEK"));
    m_currencyLabel = new QLabel(m_converter);
    m_currencyLabel->setObjectName(QStringLiteral("Label3"));
    m_currency = new QLineEdit(m_converter);
    m_currency->setObjectName(QStringLiteral("Edit2"));
    m_currencyLabel->hide();
    m_currency->hide();
    converterLayout->addWidget(eekLabel, 0, 0);
    converterLayout->addWidget(m_eek, 0, 1);
    converterLayout->addWidget(m_currencyLabel, 1, 0);
    converterLayout->addWidget(m_currency, 1, 1);
    // Keep the group's size when the currency row is hidden.
    auto policy = m_currency->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_currency->setSizePolicy(policy);
    m_currencyLabel->setSizePolicy(policy);
    layout->addWidget(m_converter);

    setCentralWidget(central);
    statusBar()->setSizeGripEnabled(false);

    for (QWidget* w : {static_cast<QWidget*>(m_day), static_cast<QWidget*>(m_month),
                       static_cast<QWidget*>(m_year), static_cast<QWidget*>(m_lv),
                       static_cast<QWidget*>(m_eek), static_cast<QWidget*>(m_currency)})
        w->installEventFilter(this);
    setTabOrder(m_day, m_month);
    setTabOrder(m_month, m_year);
    setTabOrder(m_year, m_print);
    setTabOrder(m_print, m_lv);
    setTabOrder(m_lv, m_eek);
    setTabOrder(m_eek, m_currency);

    for (QComboBox* c : {m_day, m_month, m_year})
        connect(c, &QComboBox::currentIndexChanged, this, &TfrmValuuta::ComboChange);
    connect(m_lv, &QTreeWidget::currentItemChanged, this, &TfrmValuuta::Konverdi);
    m_eekRules = new AmountValidator(m_eek);
    m_currencyRules = new AmountValidator(m_currency);
    // The field the user changed last, by keys, paste or drop, is the one converted from.
    connect(m_eek, &QLineEdit::textEdited, this,
            [this] { m_direction = rates::Direction::EekToCurrency; });
    connect(m_currency, &QLineEdit::textEdited, this,
            [this] { m_direction = rates::Direction::CurrencyToEek; });
    connect(m_eek, &QLineEdit::textChanged, this, &TfrmValuuta::Konverdi);
    connect(m_currency, &QLineEdit::textChanged, this, &TfrmValuuta::Konverdi);
    connect(m_print, &QPushButton::clicked, this, &TfrmValuuta::btnPrindiClick);
}

void TfrmValuuta::fillYears() {
    // Filling the list is no choice of the user's.
    const QSignalBlocker block(m_year);
    m_year->clear();
    const int current = m_options.today().year();
    for (int y = kFirstYear; y <= current; ++y)
        m_year->addItem(QString::number(y));
}

void TfrmValuuta::start() {
    m_reportErrors = true;
    selectToday();
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    m_lv->setFocus();
    Muuda();
}

void TfrmValuuta::selectToday() {
    const QDate today = m_options.today();
    setChoosers(today.day(), today.month(), today.year());
    rememberChoosers();
}

void TfrmValuuta::setChoosers(int day, int month, int year) {
    const QSignalBlocker blockDay(m_day), blockMonth(m_month), blockYear(m_year);
    m_day->setCurrentIndex(day - 1);
    m_month->setCurrentIndex(month - 1);
    const int yearIndex = m_year->findText(QString::number(year));
    if (yearIndex >= 0)
        m_year->setCurrentIndex(yearIndex);
}

void TfrmValuuta::rememberChoosers() {
    m_lastDay = m_day->currentIndex();
    m_lastMonth = m_month->currentIndex();
    m_lastYear = m_year->currentIndex();
}

QString TfrmValuuta::printTitle() const {
    return tr("Valuutakursid %1")
        .arg(m_day->currentText() + u'.' + m_month->currentText() + u'.' + m_year->currentText());
}

void TfrmValuuta::Muuda() {
    m_updater->update(m_day->currentText().toInt(), m_month->currentText().toInt(),
                      m_year->currentText().toInt());
}

void TfrmValuuta::ComboChange() {
    const QDate chosen = rates::parseDisplayDate(
        m_day->currentText() + u'.' + m_month->currentText() + u'.' + m_year->currentText());
    if (!chosen.isValid()) {
        const QSignalBlocker blockDay(m_day), blockMonth(m_month), blockYear(m_year);
        m_day->setCurrentIndex(m_lastDay);
        m_month->setCurrentIndex(m_lastMonth);
        m_year->setCurrentIndex(m_lastYear);
        return;
    }
    rememberChoosers();
    // Errors of an update the user asked for by choosing a date are not shown.
    m_reportErrors = false;
    Muuda();
}

void TfrmValuuta::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmValuuta::showRates(const QList<rates::Currency>& currencies) {
    m_lv->clear();
    for (const rates::Currency& c : currencies) {
        auto* item = new QTreeWidgetItem(m_lv, {c.code, c.name, c.rate});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (m_lv->isVisible() && m_lv->topLevelItemCount() > 0)
        m_lv->setCurrentItem(m_lv->topLevelItem(0));
}

void TfrmValuuta::updateFailed(const QString& message) {
    if (m_reportErrors)
        Teated::error(this, message);
}

void TfrmValuuta::Konverdi() {
    if (m_converting || m_lv->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* row = m_lv->currentItem();
    if (!row || !row->isSelected())
        return;
    m_converting = true;
    const QString code = row->text(0);
    m_currencyLabel->setText(code + u':');
    m_currencyLabel->show();
    m_currency->show();
    m_currency->setStatusTip(u' ' + code);
    if (const auto result =
            rates::convert(m_direction, row->text(2), m_eek->text(), m_currency->text())) {
        if (m_direction == rates::Direction::EekToCurrency)
            m_currencyRules->setProgramText(result->currency);
        else
            m_eekRules->setProgramText(result->eek);
    }
    m_converting = false;
}

bool TfrmValuuta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_eek || watched == m_currency)
        return amountFieldEvent(static_cast<QLineEdit*>(watched), event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmValuuta::amountFieldEvent(QLineEdit* field, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (movedByUser(event)) {
            m_direction =
                field == m_eek ? rates::Direction::EekToCurrency : rates::Direction::CurrencyToEek;
            field->clear();
        }
        break;
    case QEvent::FocusOut:
        if (movedByUser(event)) {
            const std::pair<QLineEdit*, AmountValidator*> fields[] = {
                {m_eek, m_eekRules}, {m_currency, m_currencyRules}};
            for (const auto& [f, rules] : fields) {
                if (f->text().isEmpty())
                    rules->setProgramText(QStringLiteral("1"));
            }
            Konverdi();
        }
        break;
    case QEvent::KeyPress: {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // Focus moves and shortcuts are not typing; the amount rules must not swallow them.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
            (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        QChar typed;
        if (key == Qt::Key_Backspace)
            typed = u'\b';
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            typed = u'\r';
        else if (key == Qt::Key_Delete || keyEvent->text().isEmpty())
            return false; // moving the caret and deleting are the field's own
        else
            typed = keyEvent->text().front();
        // Typing replaces a selection, so the rules look at the text without it.
        QString kept = field->text();
        int caret = field->cursorPosition();
        if (field->hasSelectedText()) {
            caret = field->selectionStart();
            kept.remove(caret, field->selectionLength());
        }
        const rates::KeyDecision decision = rates::amountKey(kept, caret, typed);
        switch (decision.action) {
        case rates::KeyAction::NextControl:
            focusNextChild();
            return true;
        case rates::KeyAction::Refuse:
            return true;
        case rates::KeyAction::Accept:
            if (decision.character == u'\b')
                return false;
            // The field's rules turn a lone comma into "0,".
            field->insert(QString(decision.character));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TfrmValuuta::closeEvent(QCloseEvent* event) {
    hide();
    if (!m_options.startedFromWeb &&
        Teated::question(nullptr, tr("WEB"), tr("Kas soovid külastada programmi kodulehte?")))
        Teated::openUrl(Tegija::homePageUrl(Teated::kAppTitle));
    event->accept();
}

void TfrmValuuta::btnPrindiClick() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_printer;
    printer.setDocName(printJobName());
    printer.setPageOrientation(QPageLayout::Portrait);
    // The pages chosen belong to one printout; every printout starts with all of them.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    if (!m_printDialogRunner(printer))
        return;
    if (!printTable(printer, printTableFromView(m_lv), printTitle()))
        Teated::error(this, tr("Printimine ebaõnnestus!"));
}

void TfrmValuuta::InfoClick() {
    Teated::info(this, tr("Info"), tr("Andmed:\nEesti Panga veebileht"));
}

void TfrmValuuta::ProgrammistClick() {
    m_about->exec();
}
