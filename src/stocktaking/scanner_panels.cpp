// The scanner panels' floating frame and the stocktaking editor's panel.
#include "scanner_panels.h"

#include "TframeInventuur.h"
#include "TfrmMain.h"
#include "error_sound.h"
#include "file_copy.h"
#include "stocktaking_rows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace palvik::stocktaking {
namespace {

const QString kScan = QStringLiteral("Scan");
const QString kInventuur = QStringLiteral("Inventuur");
const QString kLogName = QStringLiteral("Log.txt");

} // namespace

ScanPanel::ScanPanel(app::TfrmMain& main, QWidget* page, QWidget* pageStrip, const QString& caption,
                     const QSize& size)
    : QFrame(page), m_main(main), m_pageStrip(pageStrip) {
    setObjectName(QStringLiteral("PanelScan"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);

    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("PanelTitle"));
    title->setAutoFillBackground(true);
    QPalette p = title->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    title->setPalette(p);
    auto* strip = new QHBoxLayout(title);
    strip->setContentsMargins(3, 1, 3, 1);
    auto* image = new QLabel(title);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(main.windowIcon().pixmap(16, 16));
    auto* text = new QLabel(caption, title);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    strip->addWidget(image);
    strip->addWidget(text, 1);
    for (QWidget* w :
         {static_cast<QWidget*>(title), static_cast<QWidget*>(image), static_cast<QWidget*>(text)})
        w->installEventFilter(this);
    layout->addWidget(title);
    m_body = new QWidget(this);
    layout->addWidget(m_body, 1);
    hide();
}

void ScanPanel::place(const QString& keyX, const QString& keyY) {
    const auto& store = m_main.env().store();
    int x = store.IniGetIntegerValue(kScan, keyX, 0);
    int y = store.IniGetIntegerValue(kScan, keyY, 0);
    if (x <= 0 || x > m_main.width() - width() - 8)
        x = m_main.width() - width() - 20;
    if (y < 0 || y > m_main.height() - 200)
        y = 0;
    move(x, std::max(y, top()));
    show();
    raise();
}

int ScanPanel::top() const {
    if (!m_pageStrip || m_pageStrip->isHidden())
        return 0;
    return m_pageStrip->mapTo(parentWidget(), QPoint(0, m_pageStrip->height())).y();
}

void ScanPanel::storePosition(const QString& keyX, const QString& keyY) {
    const auto& store = m_main.env().store();
    store.IniSetIntegerValue(kScan, keyX, x());
    store.IniSetIntegerValue(kScan, keyY, y());
}

QCheckBox* ScanPanel::option(const char* name, const QString& caption, const QString& section,
                             const QString& key, int fallback) {
    auto* box = new QCheckBox(caption, m_body);
    box->setObjectName(QLatin1String(name));
    box->setChecked(m_main.env().store().IniGetIntegerValue(section, key, fallback) == 1);
    connect(box, &QCheckBox::clicked, this, [this, box, section, key] {
        m_main.env().store().IniSetIntegerValue(section, key, box->isChecked() ? 1 : 0);
        focusCode();
    });
    takeTypingFrom(box);
    return box;
}

QLineEdit* ScanPanel::codeField(const char* name) {
    m_code = new QLineEdit(m_body);
    m_code->setObjectName(QLatin1String(name));
    m_code->installEventFilter(this);
    return m_code;
}

void ScanPanel::enableCode(bool enabled) {
    m_code->setEnabled(enabled);
    // Disabled it takes the panel's face, enabled the history box's colour.
    QPalette p = m_code->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Window));
    m_code->setPalette(p);
    focusCode();
}

void ScanPanel::focusCode() {
    if (m_code && m_code->isEnabled() && isVisible())
        m_code->setFocus(Qt::OtherFocusReason);
}

void ScanPanel::takeTypingFrom(QWidget* w) {
    w->installEventFilter(this);
    m_typingFrom << w;
}

bool ScanPanel::forwardTyping(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_typingFrom.contains(watched) || !isVisible() ||
        !m_code || !m_code->isEnabled())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Only a printable character begins a code: Space, Enter and the shortcuts keep their
    // meaning where they are typed.
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    m_code->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_code, key);
    return true;
}

void ScanPanel::addHistory(QListWidget* history, const QString& line) {
    history->addItem(line);
    history->scrollToBottom();
}

void ScanPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_grab = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

void ScanPanel::mouseMoveEvent(QMouseEvent* event) {
    if (m_grab.x() >= 0 && (event->buttons() & Qt::LeftButton) && parentWidget()) {
        const QPoint to = mapToParent(event->position().toPoint()) - m_grab;
        const QRect room = parentWidget()->rect();
        move(std::clamp(to.x(), 0, std::max(0, room.width() - width())),
             std::clamp(to.y(), top(), std::max(top(), room.height() - height())));
    }
    QFrame::mouseMoveEvent(event);
}

void ScanPanel::mouseReleaseEvent(QMouseEvent* event) {
    m_grab = {-1, -1};
    QFrame::mouseReleaseEvent(event);
}

bool ScanPanel::eventFilter(QObject* watched, QEvent* event) {
    if (forwardTyping(watched, event))
        return true;
    // The title strip drags the panel as its background does.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w != this && isAncestorOf(w) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease) &&
        (w->objectName() == u"PanelTitle" || w->parentWidget()->objectName() == u"PanelTitle")) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent moved(mouse->type(), w->mapTo(this, mouse->position().toPoint()),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers());
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(&moved);
        else if (event->type() == QEvent::MouseMove)
            mouseMoveEvent(&moved);
        else
            mouseReleaseEvent(&moved);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

StocktakingScanPanel::StocktakingScanPanel(app::TfrmMain& main, TframeInventuur& page)
    : ScanPanel(main, &page, page.strip(), tr("Inventeeri käsiskänneriga"), QSize(458, 178)),
      m_page(page) {
    auto* grid = new QGridLayout(m_body);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(1);
    m_inventory = option("CheckInvNr", tr("Inventari nr"), kInventuur, QStringLiteral("InvNr"), 1);
    m_serial =
        option("CheckSeeriaNr", tr("Seerianumber"), kInventuur, QStringLiteral("SeeriaNr"), 0);
    m_mark =
        option("CheckOlemas", tr("Märgi olemasolevaks"), kInventuur, QStringLiteral("Olemas"), 1);
    m_report = option("CheckViga", tr("Teata kohe"), kInventuur, QStringLiteral("Viga"), 1);
    m_file =
        option("CheckFail", tr("Salvesta faili Log.txt"), kInventuur, QStringLiteral("Fail"), 1);
    int row = 0;
    for (QCheckBox* box : {m_inventory, m_serial, m_mark, m_report, m_file})
        grid->addWidget(box, row++, 0);
    for (QCheckBox* box : {m_inventory, m_serial})
        connect(box, &QCheckBox::clicked, this, &StocktakingScanPanel::optionsChanged);

    auto* kood = new QLabel(tr("Kood"), m_body);
    kood->setBuddy(codeField("txtKood"));
    takeTypingFrom(page.sg());
    auto* ajalugu = new QLabel(tr("Ajalugu"), m_body);
    m_logMenu = new QToolButton(m_body);
    m_logMenu->setObjectName(QStringLiteral("btnAjalugu"));
    m_logMenu->setArrowType(Qt::DownArrow);
    m_logMenu->setFixedSize(16, 14);
    m_logMenu->setFocusPolicy(Qt::NoFocus);
    m_logMenu->installEventFilter(this);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu2"));
    const auto item = [this](const char* name, const QString& caption,
                             void (StocktakingScanPanel::*run)()) {
        QAction* a = m_menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, run);
    };
    item("Ava1", tr("Ava"), &StocktakingScanPanel::openLog);
    item("Arhiveeri1", tr("Arhiveeri"), &StocktakingScanPanel::archiveLog);
    item("Tuhjenda1", tr("Tühjenda"), &StocktakingScanPanel::clearLog);
    m_history = new QListWidget(m_body);
    m_history->setObjectName(QStringLiteral("ListAjalugu"));
    m_history->setFocusPolicy(Qt::NoFocus);
    auto* sulge = new QPushButton(tr("Sulge"), m_body);
    sulge->setObjectName(QStringLiteral("btnSulge"));
    sulge->setFocusPolicy(Qt::NoFocus);
    connect(sulge, &QPushButton::clicked, this, &StocktakingScanPanel::closePanel);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(kood);
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(sulge);
    auto* historyRow = new QHBoxLayout;
    historyRow->addWidget(ajalugu);
    historyRow->addWidget(m_logMenu);
    historyRow->addStretch(1);
    grid->addLayout(codeRow, 0, 1);
    grid->addLayout(historyRow, 1, 1);
    grid->addWidget(m_history, 2, 1, 3, 1);
    grid->setColumnStretch(1, 1);
    optionsChanged();
}

QString StocktakingScanPanel::logPath() const {
    return QDir(m_main.env().dataDir()).filePath(kLogName);
}

void StocktakingScanPanel::open() {
    place(QStringLiteral("X2"), QStringLiteral("Y2"));
    optionsChanged();
}

void StocktakingScanPanel::optionsChanged() {
    enableCode(m_inventory->isChecked() || m_serial->isChecked());
}

void StocktakingScanPanel::hideEvent(QHideEvent* event) {
    // A warning of a scan belongs with the panel it came from.
    m_main.prompts().closeNotices();
    ScanPanel::hideEvent(event);
}

void StocktakingScanPanel::closePanel() {
    storePosition(QStringLiteral("X2"), QStringLiteral("Y2"));
    hide();
    m_page.sg()->setFocus();
}

bool StocktakingScanPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QString code = m_code->text();
            m_code->clear();
            scan(code);
            return true;
        }
        if (key == Qt::Key_Escape) {
            closePanel();
            return true;
        }
    }
    if (watched == m_logMenu && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showLogMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return ScanPanel::eventFilter(watched, event);
}

void StocktakingScanPanel::scan(const QString& code) {
    StocktakingModel& rows = *m_page.rows();
    ScanOptions options;
    options.inventory = m_inventory->isChecked();
    options.serial = m_serial->isChecked();
    options.markPresent = m_mark->isChecked();
    // The columns are found by their titles, wherever the user has moved them.
    const ScanOutcome out = scanStocktaking(rows, rows.textColumn(QStringLiteral("Inventari nr")),
                                            rows.textColumn(QStringLiteral("Seerianumber")), code,
                                            m_main.scanSeaded(), options);
    if (!out.scanned)
        return;
    if (out.row >= 0) {
        QTableView* sg = m_page.sg();
        const QModelIndex at = rows.index(out.row, std::max(0, m_page.columnAt(0)));
        sg->setCurrentIndex(at);
        sg->scrollTo(at);
    }
    if (out.marked)
        m_page.findChild<QPushButton*>(QStringLiteral("btnUuenda"))->click();
    const QString line = logLine(QDateTime::currentDateTime(), out.message);
    addHistory(m_history, historyText(line));
    // The boxes leave the keyboard in the code field: the scanner may already be typing the next
    // code, which a modal box would take.
    if (m_file->isChecked()) {
        try {
            appendLogLine(logPath(), line);
        } catch (const db::FileError& e) {
            m_main.prompts().notice(app::UiPrompts::Kind::Error, e.message());
        }
    }
    if (out.error && m_report->isChecked()) {
        playErrorSound(m_main.PrKataloog() + QStringLiteral("Error.wav"));
        m_main.prompts().notice(app::UiPrompts::Kind::Warning, out.message);
    }
    m_code->setFocus(Qt::OtherFocusReason);
}

void StocktakingScanPanel::showLogMenu(const QPoint& globalPos) {
    m_menu->popup(globalPos + QPoint(0, 4)); // just below the pointer
}

bool StocktakingScanPanel::logExists() {
    if (QFile::exists(logPath()))
        return true;
    m_main.Teade(tr("Ei leia faili Log.txt!"));
    return false;
}

void StocktakingScanPanel::openLog() {
    if (logExists())
        m_main.Alusta(logPath());
}

void StocktakingScanPanel::archiveLog() {
    if (!logExists() ||
        !m_main.TeadeKys(tr("Kas arhiveerida fail Log.txt?"), tr("Arhiveerimine"), false))
        return;
    const QString target =
        QDir(m_main.env().dataDir()).filePath(archiveName(QDateTime::currentDateTime()));
    if (!QFile::exists(target) && QFile::rename(logPath(), target))
        m_main.TeadeInfo(tr("Arhiveerimine õnnestus!"));
    else
        m_main.Teade(tr("Arhiveerimisel tekkis viga!"));
}

void StocktakingScanPanel::clearLog() {
    if (!logExists() || !m_main.TeadeKys(tr("Kas tühjendada fail Log.txt?"), tr("Kustutamine"),
                                         false, app::UiPrompts::Default::No))
        return;
    QFile file(logPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_main.prompts().error(logPath() + QStringLiteral(": ") + file.errorString());
        return;
    }
    file.close();
    m_main.TeadeInfo(tr("Fail Log.txt tühjendatud!"));
}

} // namespace palvik::stocktaking
