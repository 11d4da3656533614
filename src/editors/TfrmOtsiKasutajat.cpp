#include "TfrmOtsiKasutajat.h"

#include "TfrmMain.h"
#include "finder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace palvik::editors {
namespace {

const QString kSection = QStringLiteral("KasutajaOtsing");
constexpr int kMaxText = 50;
constexpr int kDefaultWidth = 200;
constexpr int kMinWidth = 10;
constexpr int kRowHeight = 17;
// Long enough that typing a name runs one search, short enough to feel immediate.
constexpr int kSearchDelayMs = 150;

bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Space, digits, letters (the national ones included) and the numeric pad's keys, without a
// command modifier.
bool startsUserSearch(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (e->text().size() != 1)
        return false;
    const QChar c = e->text().at(0);
    return c == u' ' || c.isLetterOrNumber() ||
           ((e->modifiers() & Qt::KeypadModifier) && c.isPrint());
}

QPushButton* speedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Like the speed buttons they stand for, they never take the focus or Enter.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TfrmOtsiKasutajat::TfrmOtsiKasutajat(app::TfrmMain& main, QWidget* page, RefillLists refill,
                                     QWidget* parent)
    : QDialog(parent), m_main(main), m_page(page), m_refill(std::move(refill)) {
    setObjectName(QStringLiteral("frmOtsiKasutajat"));
    setWindowTitle(tr("Kasutaja / asukoha otsing"));
    resize(480, 400);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    const auto addField = [&](int row, const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(kMaxText);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TfrmOtsiKasutajat::scheduleSearch);
        return edit;
    };
    m_user = addField(0, tr("Kasutaja"), QStringLiteral("txtKasutaja"));
    m_location = addField(1, tr("Asukoht"), QStringLiteral("txtAsukoht"));
    layout->addLayout(fields);

    layout->addWidget(new QLabel(tr("Tulemus"), this));
    m_model = new UserLocationModel(this);
    m_sg = new QTableView(this);
    m_sg->setObjectName(QStringLiteral("sg"));
    m_sg->setModel(m_model);
    m_sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sg->setWordWrap(false);
    m_sg->verticalHeader()->hide();
    m_sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_sg->verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, fontMetrics().height() + 2));
    m_sg->horizontalHeader()->setMinimumSectionSize(kMinWidth);
    m_sg->horizontalHeader()->setStretchLastSection(false);
    m_sg->horizontalHeader()->setHighlightSections(false);
    m_sg->installEventFilter(this);
    m_sg->viewport()->installEventFilter(this);
    m_sg->horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_sg, &QTableView::doubleClicked, this, [this] {
        // A double click that ends a column resize in the title row is no choice.
        if (!m_titleClick->isChecked())
            SpeedButton1Click();
    });
    layout->addWidget(m_sg, 1);

    m_titleClick = new QCheckBox(this);
    m_titleClick->setObjectName(QStringLiteral("CheckTitleClick"));
    m_titleClick->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = speedButton(QStringLiteral("SpeedButton1"), tr("OK"), this);
    auto* cancel = speedButton(QStringLiteral("SpeedButton2"), tr("Loobu"), this);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TfrmOtsiKasutajat::SpeedButton1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok->setEnabled(false);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    connect(m_searchTimer, &QTimer::timeout, this, &TfrmOtsiKasutajat::search);

    setTabOrder(m_user, m_location);
    setTabOrder(m_location, m_sg);
}

void TfrmOtsiKasutajat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TfrmOtsiKasutajat::FormActivate() {
    const auto& store = m_main.env().store();
    m_user->setText(store.IniGetStringValue(kSection, QStringLiteral("Kasutaja"), QString()));
    m_location->setText(store.IniGetStringValue(kSection, QStringLiteral("Asukoht"), QString()));
    m_ready = true;
    search();
    // The stored widths, but never narrower than the names and paths first listed.
    QHeaderView* header = m_sg->horizontalHeader();
    int widths[2];
    for (int c = 0; c < 2; ++c) {
        m_sg->resizeColumnToContents(c);
        widths[c] = std::max(
            {kMinWidth, header->sectionSize(c),
             store.IniGetIntegerValue(kSection, QStringLiteral("l%1").arg(c), kDefaultWidth)});
    }
    widenFor(widths[0] + widths[1]);
    for (int c = 0; c < 2; ++c)
        header->resizeSection(c, std::min(widths[c], maxColumnWidth()));
    m_sg->setFocus();
}

void TfrmOtsiKasutajat::scheduleSearch() {
    // Fast typing on a big register restarts the wait instead of queueing searches.
    if (m_ready)
        m_searchTimer->start();
}

void TfrmOtsiKasutajat::searchNow() {
    if (m_searchTimer->isActive()) {
        m_searchTimer->stop();
        search();
    }
}

bool TfrmOtsiKasutajat::searchPending() const {
    return m_searchTimer->isActive();
}

void TfrmOtsiKasutajat::search() {
    m_searchTimer->stop();
    std::vector<UserLocation> pairs;
    m_main.guarded([&] {
        pairs =
            findUserLocations(m_main.connection().database(), m_user->text(), m_location->text());
    });
    const bool found = !pairs.empty();
    m_ok->setEnabled(found);
    m_model->setPairs(std::move(pairs));
    // The empty row shown for no pair is not a choice.
    m_sg->setCurrentIndex(found ? m_model->index(0, 0) : QModelIndex());
}

void TfrmOtsiKasutajat::moveRow(int step) {
    if (m_model->pairs().empty())
        return;
    const int row = std::clamp(m_sg->currentIndex().row() + step, 0, m_model->rowCount() - 1);
    m_sg->setCurrentIndex(m_model->index(row, std::max(0, m_sg->currentIndex().column())));
}

void TfrmOtsiKasutajat::SpeedButton1Click() {
    if (!m_ok->isEnabled())
        return;
    m_searchTimer->stop(); // the pair chosen is the one shown
    const int row = std::max(0, m_sg->currentIndex().row());
    if (row >= static_cast<int>(m_model->pairs().size()))
        return;
    const UserLocation chosen = m_model->pairs()[size_t(row)];
    selectOnPage(chosen.location, chosen.user);
    const auto& store = m_main.env().store();
    store.IniSetStringValue(kSection, QStringLiteral("Kasutaja"), m_user->text());
    store.IniSetStringValue(kSection, QStringLiteral("Asukoht"), m_location->text());
    accept();
}

// The original cleared a list's selection when its entry was missing, so an inactive user's
// asset lost its user in the movement row. A missing entry now leaves the selection as it was,
// after the page has had the chance to refill its lists.
void TfrmOtsiKasutajat::selectOnPage(const QString& location, const QString& user) {
    QComboBox* locations =
        m_page ? m_page->findChild<QComboBox*>(QStringLiteral("comboAsuAsu")) : nullptr;
    QComboBox* users =
        m_page ? m_page->findChild<QComboBox*>(QStringLiteral("comboAsuKasutaja")) : nullptr;
    const auto select = [](QComboBox* combo, const QString& text) {
        const int i = combo ? combo->findText(text, Qt::MatchFixedString) : -1;
        if (i >= 0)
            combo->setCurrentIndex(i);
        return i >= 0;
    };
    const bool hasLocation = select(locations, location);
    const bool hasUser = select(users, user);
    if ((hasLocation && hasUser) || !m_refill)
        return;
    m_refill(location, user);
    if (!hasLocation)
        select(locations, location);
    if (!hasUser)
        select(users, user);
}

int TfrmOtsiKasutajat::maxColumnWidth() const {
    // Before the dialog has been laid out the grid has no real width yet: no upper limit then.
    return m_sg->width() <= 100 ? 1 << 16 : std::max(kMinWidth, m_sg->width() - 100);
}

void TfrmOtsiKasutajat::widenFor(int columns) {
    // Both columns side by side with room for the scroll bar, or the location paths are cut: the
    // dialog grows to them, about its centre, never past the screen.
    const int needed =
        columns + m_sg->verticalScrollBar()->sizeHint().width() + 2 * m_sg->frameWidth();
    int grow = needed - m_sg->width();
    if (const QScreen* s = screen())
        grow = std::min(grow, s->availableGeometry().width() - frameGeometry().width());
    if (grow <= 0)
        return;
    setGeometry(x() - grow / 2, y(), width() + grow, height());
    layout()->activate();
}

void TfrmOtsiKasutajat::storeWidths() {
    const auto& store = m_main.env().store();
    QHeaderView* header = m_sg->horizontalHeader();
    for (int c = 0; c < 2; ++c) {
        const int w = std::min(header->sectionSize(c), maxColumnWidth());
        if (w != header->sectionSize(c))
            header->resizeSection(c, w);
        store.IniSetIntegerValue(kSection, QStringLiteral("l%1").arg(c), w);
    }
}

bool TfrmOtsiKasutajat::gridKey(QKeyEvent* key) {
    if (isEnter(key)) {
        SpeedButton1Click();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (!startsUserSearch(key))
        return false;
    // A new user search with the character as typed.
    m_user->setText(key->text());
    m_user->setFocus();
    m_user->setCursorPosition(m_user->text().size());
    return true;
}

bool TfrmOtsiKasutajat::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_sg)
            return gridKey(key) || QDialog::eventFilter(watched, event);
        if (watched == m_user || watched == m_location) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                moveRow(key->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
            if (isEnter(key)) {
                focusNextChild();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
        }
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QHeaderView* header = m_sg->horizontalHeader();
        if (watched == m_sg->viewport()) {
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
                const QModelIndex at = m_sg->indexAt(mouse->position().toPoint());
                if (at.isValid())
                    m_sg->setCurrentIndex(at);
                return true;
            }
            if (type == QEvent::MouseButtonRelease)
                m_titleClick->setChecked(false);
        } else if (watched == header->viewport() && type == QEvent::MouseButtonRelease) {
            m_titleClick->setChecked(true);
            // A release that ends a column resize inside the title row keeps the widths.
            if (mouse->button() == Qt::LeftButton && mouse->position().y() < header->height())
                storeWidths();
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool openUserLocationFinder(app::TfrmMain& main, QWidget* page, RefillLists refill) {
    TfrmOtsiKasutajat dialog(main, page, std::move(refill), &main);
    return main.prompts().exec(dialog) == QDialog::Accepted;
}

} // namespace palvik::editors
