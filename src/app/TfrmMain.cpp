#include "TfrmMain.h"

#include "TfrmOota.h"
#include "encodings.h"
#include "file_copy.h"
#include "interface_language.h"
#include "launcher.h"
#include "link_style.h"
#include "settings_keys.h"
#include "software_sets.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace palvik::app {
namespace {

const QString kTitle = QStringLiteral("Tormiko Palvik");
// Progress shown this often: repainting for each of 100,000 assets would cost more than the work.
constexpr qint64 kProgressIntervalMs = 100;

struct ItemDef {
    const char* menu;    // objectName of the menu that holds the item
    const char* name;    // objectName of the item
    const char* caption;
    int tag;             // register tag or forwarded button number; 0 none
    const char* shortcut;
};

// The main menu, in order. Separators are left out.
const ItemDef kItems[] = {
    {"Fail1", "Avaandmebaas1", "Ava andmebaas", 0, "Ctrl+O"},
    {"Fail1", "Avaserverist1", "Ava andmebaas serverist", 0, ""},
    {"Fail1", "ImpordiCSV1", "Impordi CSV fail...", 0, ""},
    {"Fail1", "Vlju1", "Välju programmist", 0, "F10"},
    {"Tegevused1", "Vaata1", "Vaata", 1, ""},
    {"Tegevused1", "Kopeeri1", "Kopeeri", 2, ""},
    {"Tegevused1", "Lisa1", "Lisa", 3, ""},
    {"Tegevused1", "Kustuta1", "Kustuta", 4, ""},
    {"Tegevused1", "Aruanne1", "Aruanne", 5, ""},
    {"Tegevused1", "CSVfail1", "CSV fail", 6, ""},
    {"Tegevused1", "Impordi1", "Impordi", 15, ""},
    {"Tegevused1", "Kleebised1", "Kleebised", 0, ""},
    {"Tegevused1", "Reastamine1", "Reastamine", 0, ""}, // submenu, filled below
    {"Tegevused1", "Veerud1", "Veerud", 7, ""},
    {"Tegevused1", "Statistika1", "Statistika", 8, ""},
    {"Tegevused1", "Saadainventuuri1", "Saada inventuuri", 9, ""},
    {"Tegevused1", "Ttakasiskanneriga1", "Tööta käsiskänneriga", 10, ""},
    {"Tegevused1", "Vrskenda1", "Värskenda", 0, ""},
    {"Tegevused1", "Salvesta1", "Salvesta", 11, "Ctrl+S"},
    {"Tegevused1", "Aruanne2", "Aruanne", 12, ""},
    {"Tegevused1", "CSVfail2", "CSV fail", 13, ""},
    {"Tegevused1", "Aruanne3", "Aruanne", 14, ""},
    {"Registrid1", "Vara1", "Vara", 10, ""},
    {"Registrid1", "Varaklassid1", "Vara klassid", 14, ""},
    {"Registrid1", "Inventuurid1", "Inventuurid", 22, ""},
    {"Registrid1", "Tarkvara1", "Tarkvara", 16, ""},
    {"Registrid1", "Asukohad1", "Asukohad", 12, ""},
    {"Registrid1", "Kasutajad1", "Kasutajad", 18, ""},
    {"Registrid1", "Osakonnad1", "Osakonnad", 20, ""},
    {"Registrid1", "Muudatusteloki1", "Muudatuste logi", 24, ""},
    {"Seaded1", "Programmiseaded1", "Programmi seaded", 91, ""},
    {"Andmebaasiseaded1", "Vahetaandmebaasiparooli1", "Vaheta andmebaasi parooli", 0, ""},
    {"Andmebaasiseaded1", "Uusandmebaas1", "Uus andmebaas", 0, ""},
    {"Andmebaasiseaded1", "Andmebaasivarukoopia1", "Andmebaasi varukoopia", 0, ""},
    {"Andmebaasiseaded1", "Taastavarukoopialt1", "Taasta varukoopialt", 0, ""},
    {"Seaded1", "Kontrolliuuendusi1", "Kontrolli uuendusi", 0, ""},
    {"Seaded1", "Eemaldaprogrammarvutist1", "Eemalda programm arvutist", 0, ""},
    {"Triistad1", "Kalkulaator1", "Kalkulaator", 0, ""},
    {"Triistad1", "Valuutakursid1", "Valuutakursid", 0, ""},
    {"Triistad1", "Testiksiskannerit1", "Testi käsiskännerit", 0, ""},
    {"Abi1", "Abi2", "Abi", 90, "F1"},
    {"Abi1", "Programmist1", "Programmist", 92, "F12"},
};

} // namespace

TfrmMain::TfrmMain(AppEnvironment& env, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_env(env), m_arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    m_prompts.setParent(this);
    // A register that another program holds waits, then asks; it is never reported as damaged.
    // The window stays painted meanwhile, and the user may stop waiting.
    m_conn.database().setBusyRetry([this] { return askBusyRetry(); });
    // The change log's stamps follow the program's clock.
    m_conn.database().setClock([this] { return m_env.now(); });
    m_conn.database().setBusyWait(
        {[this](int waitedMs, int timeoutMs) { return m_busyWait.waiting(waitedMs, timeoutMs); },
         [this] { m_busyWait.ended(); }});
    buildMenus();
    buildWorkspace();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    kuva(false);
}

TfrmMain::~TfrmMain()
{
    // Pages and their panels refer back to this window (its prompts, its connection): they go
    // while it is still whole, not in QWidget's destructor after its members.
    while (m_pages && m_pages->count() > 0) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeTab(0);
        delete page;
    }
}

bool TfrmMain::askBusyRetry()
{
    hideBusy();
    // Still inside the command that waits: the question alone takes input.
    const EventFence fence;
    return m_prompts.busyRetry(db::busyMessage() + QStringLiteral("\n\nKas proovida uuesti?"));
}

QString TfrmMain::txtVersioon()
{
    return QStringLiteral(PALVIK_VERSION);
}

void TfrmMain::buildMenus()
{
    auto addMenu = [this](QWidget* owner, const char* name, const QString& title) {
        QMenu* m = owner == menuBar() ? menuBar()->addMenu(title)
                                      : static_cast<QMenu*>(owner)->addMenu(title);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
        m->menuAction()->setStatusTip(title);
        return m;
    };
    QMenu* fail = addMenu(menuBar(), "Fail1", QStringLiteral("Fail"));
    QMenu* tegevused = addMenu(menuBar(), "Tegevused1", QStringLiteral("Tegevused"));
    addMenu(menuBar(), "Registrid1", QStringLiteral("Registrid"));
    QMenu* seaded = addMenu(menuBar(), "Seaded1", QStringLiteral("Seaded"));
    addMenu(menuBar(), "Triistad1", QStringLiteral("Tööriistad"));
    addMenu(menuBar(), "Abi1", QStringLiteral("Abi"));
    Q_UNUSED(fail);

    for (const ItemDef& d : kItems) {
        QMenu* owner = menu(QLatin1String(d.menu));
        if (!owner && QLatin1String(d.menu) == QLatin1String("Andmebaasiseaded1"))
            owner = addMenu(seaded, "Andmebaasiseaded1", QStringLiteral("Andmebaasi seaded"));
        const QString caption = QString::fromUtf8(d.caption);
        if (QLatin1String(d.name) == QLatin1String("Reastamine1")) {
            QMenu* sort = addMenu(owner, "Reastamine1", caption);
            for (int n = 1; n <= 28; ++n) {
                QAction* a = sort->addAction(QString::number(n));
                a->setObjectName(QStringLiteral("N%1").arg(n * 10 + 1)); // N11 ... N281
                a->setProperty("Tag", n - 1); // the grid index it stands for, set by the page
                connect(a, &QAction::triggered, this,
                        [this, a] { N11Click(a->property("Tag").toInt()); });
            }
            connect(sort, &QMenu::aboutToShow, this, &TfrmMain::Reastamine1Click);
            continue;
        }
        QAction* a = owner->addAction(caption);
        a->setObjectName(QLatin1String(d.name));
        a->setStatusTip(caption);
        a->setProperty("Tag", d.tag);
        if (*d.shortcut)
            a->setShortcut(QKeySequence(QLatin1String(d.shortcut)));
    }
    action(QStringLiteral("Valuutakursid1"))->setStatusTip(QStringLiteral("Eesti Panga valuutakursid"));
    action(QStringLiteral("Kleebised1"))->setStatusTip(QStringLiteral("Prindi varade kleebised"));
    for (const char* before : {"ImpordiCSV1", "Vlju1", "Aruanne1", "Vrskenda1", "Salvesta1", "Kontrolliuuendusi1",
                               "Testiksiskannerit1", "Programmist1", "Muudatusteloki1"})
        if (QAction* a = action(QLatin1String(before)))
            static_cast<QMenu*>(a->parent())->insertSeparator(a);

    // Hidden: no menu path or shortcut reaches it; enabled with a writable register.
    auto* kala = new QAction(QStringLiteral("Kala"), this);
    kala->setObjectName(QStringLiteral("Kala1"));
    kala->setVisible(false);
    kala->setEnabled(false);
    connect(kala, &QAction::triggered, this, &TfrmMain::Kala1Click);

    connect(action(QStringLiteral("Avaandmebaas1")), &QAction::triggered, this,
            &TfrmMain::Avaandmebaas1Click);
    connect(action(QStringLiteral("Avaserverist1")), &QAction::triggered, this,
            &TfrmMain::Avaserverist1Click);
    connect(action(QStringLiteral("ImpordiCSV1")), &QAction::triggered, this, [this] { Impordi(0); });
    connect(action(QStringLiteral("Vlju1")), &QAction::triggered, this, [this] { Vlju1Click(); });
    connect(tegevused, &QMenu::aboutToShow, this, &TfrmMain::Tegevused1Click);
    for (QAction* a : tegevused->actions()) {
        const int t = a->property("Tag").toInt();
        if (t > 0 && !a->menu())
            connect(a, &QAction::triggered, this, [this, t] { forwardCommand(t); });
    }
    connect(action(QStringLiteral("Vrskenda1")), &QAction::triggered, this, &TfrmMain::Vrskenda1Click);
    connect(action(QStringLiteral("Kleebised1")), &QAction::triggered, this,
            [this] { Kleebised(activePage()); });
    // Shown (and its Ctrl+S live) while a page that saves is active.
    action(QStringLiteral("Salvesta1"))->setVisible(false);
    for (const char* name : {"Vara1", "Varaklassid1", "Inventuurid1", "Tarkvara1", "Asukohad1",
                             "Kasutajad1", "Osakonnad1", "Muudatusteloki1", "Programmiseaded1",
                             "Programmist1"}) {
        QAction* a = action(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, a] { Riistvara2Click(a->property("Tag").toInt()); });
    }
    // The side programs speak the language Palvik speaks.
    connect(action(QStringLiteral("Kalkulaator1")), &QAction::triggered, this, [this] {
        Alusta(PrKataloog() + QStringLiteral("Calc"), {},
               sideProgramEnvironment(interfaceLanguage()));
    });
    connect(action(QStringLiteral("Valuutakursid1")), &QAction::triggered, this, [this] {
        Alusta(PrKataloog() + QStringLiteral("Valuuta"), {QStringLiteral("web")},
               sideProgramEnvironment(interfaceLanguage()));
    });
    connect(action(QStringLiteral("Testiksiskannerit1")), &QAction::triggered, this, [this] {
        if (m_stocktaking.testScanner)
            guarded(m_stocktaking.testScanner);
    });
    connect(action(QStringLiteral("Abi2")), &QAction::triggered, this, [this] {
        Alusta(homePage() + QStringLiteral("?leht=abi"));
    });
    const std::pair<const char*, void (TfrmMain::*)()> maintenance[] = {
        {"Uusandmebaas1", &TfrmMain::Uusandmebaas1Click},
        {"Andmebaasivarukoopia1", &TfrmMain::Andmebaasivarukoopia1Click},
        {"Taastavarukoopialt1", &TfrmMain::aastavarukoopialt1Click},
        {"Vahetaandmebaasiparooli1", &TfrmMain::Vahetaandmebaasiparooli1Click},
        {"Kontrolliuuendusi1", &TfrmMain::Kontrolliuuendusi1Click},
        {"Eemaldaprogrammarvutist1", &TfrmMain::Eemaldaprogrammarvutist1Click},
    };
    for (const auto& [name, command] : maintenance)
        connect(action(QLatin1String(name)), &QAction::triggered, this,
                [this, command] { guarded([this, command] { (this->*command)(); }); });
}

void TfrmMain::buildWorkspace()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setTabPosition(QTabWidget::South);
    m_pages->setDocumentMode(true);
    m_pages->tabBar()->setMovable(true); // drag a tab to reorder
    m_pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_pages->tabBar()->setExpanding(false);
    m_pages->tabBar()->setUsesScrollButtons(true);
    layout->addWidget(m_pages);
    setCentralWidget(central);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    m_busyPanel = new QWidget(central);
    m_busyPanel->setObjectName(QStringLiteral("Panel1"));
    m_busyPanel->setAutoFillBackground(true);
    m_busyLabel = new QLabel(m_busyPanel);
    m_busyLabel->setObjectName(QStringLiteral("Label1"));
    m_busyLabel->setAlignment(Qt::AlignCenter);
    QFont f = m_busyLabel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    m_busyLabel->setFont(f);
    QPalette pal = m_busyLabel->palette();
    pal.setColor(QPalette::WindowText, QColor(150, 150, 150));
    m_busyLabel->setPalette(pal);
    m_busyPanel->hide();
}

void TfrmMain::showHint(const QString& hint)
{
    statusBar()->showMessage(hint.isEmpty() ? QString() : u' ' + hint);
}

bool TfrmMain::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        showHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) {
        if (m_busyPanel && m_busyPanel->isVisible()) {
            m_busyPanel->setGeometry(centralWidget()->rect());
            const int h = m_busyLabel->fontMetrics().height() * 2 + 8;
            m_busyLabel->setGeometry(0, qRound(m_busyPanel->height() / 3.0) - h / 2,
                                     m_busyPanel->width(), h);
        }
    }
    return QMainWindow::event(e);
}

void TfrmMain::showBusy(const QString& text)
{
    m_busyLabel->setText(text);
    m_busyPanel->show();
    m_busyPanel->raise();
    QResizeEvent re(size(), size());
    event(&re);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMain::hideBusy()
{
    m_busyPanel->hide();
}

// Only the window's own menus: pages carry items of the same names.
QAction* TfrmMain::action(const QString& name) const
{
    if (auto* a = menuBar()->findChild<QAction*>(name))
        return a;
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QMenu* TfrmMain::menu(const QString& name) const
{
    return menuBar()->findChild<QMenu*>(name);
}

QString TfrmMain::homePage() const
{
    return settings::text(m_env.store(), u"Other", u"Koduleht");
}

QString TfrmMain::KuupFormat() const
{
    return db::datePicture(KuupNr());
}

void TfrmMain::guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const db::BusyCancelled&) {
        // The user has just chosen to stop waiting for the register.
    } catch (const db::DbError& e) {
        m_prompts.error(e.message());
    } catch (const db::FileError& e) {
        m_prompts.error(e.message());
    } catch (const std::exception& e) {
        m_prompts.error(QString::fromUtf8(e.what()));
    }
}

bool TfrmMain::Kopeeri(const QString& source, const QString& target, db::WriteFunction write)
{
    return copySucceeded(db::copyFile(source, target, write)); // FileError reaches the caller
}

bool TfrmMain::copySucceeded(const db::CopyOutcome& r)
{
    switch (r.status) {
    case db::CopyStatus::Ok:
        return true;
    case db::CopyStatus::DiskFull:
        Teade(QStringLiteral("Andmekandjal pole piisavalt ruumi!\n\nViga: #112"));
        return false;
    case db::CopyStatus::Failed:
        Teade(QStringLiteral("Faili kirjutamine katkes vea tõttu!\n\nViga: #%1").arg(r.systemError));
        return false;
    }
    return false;
}

bool TfrmMain::Alusta(const QString& file, const QStringList& parameters,
                      const QProcessEnvironment& environment)
{
    if (openWithDesktop(file, parameters, environment))
        return true;
    Teade(QStringLiteral("Avamine ebaõnnestus!"));
    return false;
}

bool TfrmMain::openDocument(const QString& path) {
    if (app::openDocument(path))
        return true;
    Teade(QStringLiteral("Avamine ebaõnnestus!"));
    return false;
}

void TfrmMain::LoeScanSeaded()
{
    const auto& store = m_env.store();
    m_scan = editors::scannerSettings(
        [&](const QString& key) { return settings::text(store, u"Yldine", key); },
        [&](const QString& key) { return settings::integer(store, u"Yldine", key); });
}

void TfrmMain::setStocktakingCommands(StocktakingCommands commands)
{
    m_stocktaking = std::move(commands);
    updateMenus(isConnected());
}

void TfrmMain::setPickers(Picker values, Picker dates)
{
    m_valuePicker = std::move(values);
    m_datePicker = std::move(dates);
}

void TfrmMain::setLabels(PageTest offered, PageCommand open) {
    m_labelsOffered = std::move(offered);
    m_labelsOpen = std::move(open);
}

void TfrmMain::setImport(ImportCommand open) {
    m_import = std::move(open);
    updateMenus(isConnected());
}

void TfrmMain::Impordi(int tag) {
    if (m_import && isConnected() && !isReadOnly())
        guarded([&] { m_import(tag); });
}

void TfrmMain::Kleebised(QWidget* page) {
    if (m_labelsOpen && labelsOffered(page))
        guarded([&] { m_labelsOpen(page); });
}

void TfrmMain::Valikuaken(int number)
{
    if (m_valuePicker)
        guarded([&] { m_valuePicker(*this, activePage(), number); });
}

void TfrmMain::Valikuaken2(int number)
{
    if (m_datePicker)
        guarded([&] { m_datePicker(*this, activePage(), number); });
}

QString TfrmMain::CSVfail() {
    const auto& store = m_env.store();
    QString folder = store.IniGetStringValue(QStringLiteral("Yldine"), QStringLiteral("CSV"), {});
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = AppEnvironment::documentsFolder();
    QString name = m_prompts.saveFile(QStringLiteral("Salvesta CSV fail"), folder,
                                      QStringLiteral("CSV (*.csv)"));
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv"); // the default extension
    const QFileInfo chosen(name);
    if (chosen.exists() && !TeadeKys(QStringLiteral("Fail ") + chosen.fileName() +
                                         QStringLiteral(" eksisteerib!\nKas kirjutada fail üle?"),
                                     QStringLiteral("CSV"), false, UiPrompts::Default::No))
        return {};
    store.IniSetStringValue(QStringLiteral("Yldine"), QStringLiteral("CSV"),
                            chosen.absolutePath() + u'/');
    return chosen.absoluteFilePath();
}

void TfrmMain::SinineLink(bool on, QLabel* label)
{
    setLinkStyle(label, on);
}

void TfrmMain::Kala1Click()
{
    QAction* kala = action(QStringLiteral("Kala1"));
    guarded([&] {
        // Destroyed before the error box when the rebuild throws.
        std::unique_ptr<TfrmOota> wait;
        QElapsedTimer sinceShown;
        int last = -1;
        editors::RebuildProgress progress;
        progress.started = [&](int count) {
            wait = std::make_unique<TfrmOota>(
                this, QStringLiteral("Tarkvara indeksi uuendamine..."), count);
            sinceShown.start();
        };
        progress.progress = [&](int index) {
            last = index;
            if (index > 0 && sinceShown.elapsed() < kProgressIntervalMs)
                return;
            sinceShown.restart();
            kala->setText(QString::number(index));
            wait->uuenda(index);
        };
        editors::rebuildSoftwareSets(m_conn, progress);
        if (last >= 0)
            kala->setText(QString::number(last));
        wait.reset();
        TeataMuutusest(tags::Vara);
    });
}

bool TfrmMain::Vlju1Click()
{
    if (m_pages->count() > 0 &&
        !TeadeKys(QStringLiteral("Alamaknaid on avatud.\nKas sulgeda programm?"),
                  QStringLiteral("Programmist väljumine"), true, UiPrompts::Default::No))
        return false;
    close();
    return true;
}

} // namespace palvik::app
