// The tab workspace: opening, identifying, reordering and closing pages; the "Tegevused" menu.
#include "TfrmMain.h"

#include "master_data.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace palvik::app {
namespace {

const char* kTagProperty = "registerTag";
// About this many characters of a record's name fit on its tab.
constexpr int kCaptionChars = 40;

// The buttons that the items of "Tegevused" click, by the items' tags.
const struct {
    int tag;
    const char* button;
    bool inStrip; // in the page's button strip FrameNupud21
} kForwards[] = {
    {1, "btnVaata", false},   {2, "btnKopeeri", false},    {3, "btnLisa", false},
    {4, "btnKustuta", false}, {5, "btnPrindi", false},     {6, "btnCSV", false},
    {7, "btnVeerud", false},  {8, "btnStatistika", false}, {9, "btnInventuur", false},
    {10, "btnScan", false},   {11, "btnSalvesta", true},   {12, "btnPrindi", true},
    {13, "btnCSV", true},     {14, "SpeedButton1", false},  {15, "btnImpordi", false},
};

QString newRecordCaption(int tag)
{
    switch (tag) {
    case 11: return QStringLiteral("Uus vara");
    case 13: return QStringLiteral("Uus asukoht");
    case 15: return QStringLiteral("Uus klass");
    case 17: return QStringLiteral("Uus tarkvara");
    case 19: return QStringLiteral("Uus kasutaja");
    case 21: return QStringLiteral("Uus osakond");
    case 23: return QStringLiteral("Uus inventuur");
    default: return QString();
    }
}

} // namespace

QString TfrmMain::millineRegister(int tag, const QString& text)
{
    switch (tag) {
    case 10: return QStringLiteral("Vara");
    case 11: return QStringLiteral("Seadme andmed");
    case 12: return QStringLiteral("Asukohad");
    case 14: return QStringLiteral("Klassid");
    case 16: return QStringLiteral("Tarkvara");
    case 18: return QStringLiteral("Kasutajad");
    case 20: return QStringLiteral("Osakonnad");
    case 22: return QStringLiteral("Inventuurid");
    case tags::Logi: return QStringLiteral("Muudatuste logi");
    case 23: return QStringLiteral("Inventuur");
    case 94: return QStringLiteral("Statistika");
    default: return text;
    }
}

void TfrmMain::registerPage(int tag, PageFactory factory, PageStarter starter)
{
    m_factories[tag] = std::move(factory);
    if (starter)
        m_starters[tag] = std::move(starter);
    updateMenus(isConnected());
}

QWidget* TfrmMain::activePage() const
{
    return m_pages->currentWidget();
}

int TfrmMain::pageTag(QWidget* page) const
{
    return page ? page->property(kTagProperty).toInt() : 0;
}

QWidget* TfrmMain::UusLeht(int tag, int id)
{
    if (tag == tags::Seaded || tag == tags::Programmist) {
        for (int i = 0; i < m_pages->count(); ++i) {
            if (pageTag(m_pages->widget(i)) == tag) {
                m_pages->tabBar()->moveTab(i, 0);
                m_pages->setCurrentIndex(0);
                return m_pages->widget(0);
            }
        }
    }
    const auto factory = m_factories.find(tag);
    if (factory == m_factories.end())
        return nullptr;
    QString caption;
    if (tags::isList(tag))
        caption = millineRegister(tag);
    else if (tags::isEditor(tag))
        caption = id <= 0 ? newRecordCaption(tag) : QString();
    else if (tag == tags::Seaded)
        caption = QStringLiteral("Seaded");
    else if (tag == tags::Programmist)
        caption = QStringLiteral("Programmist");
    else if (tag == tags::Aruanne)
        caption = QStringLiteral("Aruanne");
    else if (tag == tags::Statistika)
        caption = QStringLiteral("Statistika");

    QPointer<QWidget> opener = activePage();
    QWidget* page = factory->second(*this, id);
    if (!page)
        return nullptr;
    page->setProperty(kTagProperty, tag);
    m_openers[page] = opener; // a new page at a freed page's address replaces its entry
    m_pages->insertTab(0, page, caption);
    m_pages->setCurrentIndex(0);
    if (const auto starter = m_starters.find(tag); starter != m_starters.end()) {
        if (page->isVisible())
            centralWidget()->layout()->activate();
        starter->second(page, id);
        // The page sets its buttons as it starts; the menu's items follow them.
        if (activePage() == page)
            Tegevused1Click();
    }
    return page;
}

void TfrmMain::TeataMuutusest(int tag)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget* page = m_pages->widget(i);
        if (pageTag(page) != tag)
            continue;
        if (QObject* grid = page->findChild<QObject*>(QStringLiteral("DBGrid1")))
            grid->setProperty("Tag", 1);
    }
}

void TfrmMain::closePage(QWidget* page)
{
    const int i = m_pages->indexOf(page);
    if (i < 0)
        return;
    m_pages->removeTab(i);
    m_openers.erase(page);
    page->deleteLater();
    PageControl1Change();
}

void TfrmMain::recordGone(QWidget* editor)
{
    Teade(editors::recordGoneMessage());
    const int tag = pageTag(editor);
    if (tags::isEditor(tag))
        TeataMuutusest(tag - 1);
}

void TfrmMain::closeGoneEditor(QWidget* editor)
{
    recordGone(editor);
    const auto opener = m_openers.find(editor);
    QWidget* back = opener == m_openers.end() ? nullptr : opener->second.data();
    // Going back first lets that page take the focus, and a list re-read, before the editor goes.
    if (back && activePage() == editor && m_pages->indexOf(back) >= 0)
        m_pages->setCurrentWidget(back);
    closePage(editor);
}

void TfrmMain::saveRefused(QWidget* editor, const QString& message)
{
    if (message == editors::recordGoneMessage())
        recordGone(editor);
    else
        Teade(message);
}

void TfrmMain::setPageCaption(QWidget* page, const QString& caption)
{
    const int i = m_pages->indexOf(page);
    if (i < 0)
        return;
    // A long name would push the other tabs out of sight: it is cut short and shown whole in
    // the hint. "&" is doubled, or the tab would take it for a shortcut mark.
    const QFontMetrics metrics(m_pages->tabBar()->font());
    const QString shown =
        metrics.elidedText(caption, Qt::ElideRight, metrics.averageCharWidth() * kCaptionChars);
    m_pages->setTabText(i, QString(shown).replace(u'&', QStringLiteral("&&")));
    m_pages->setTabToolTip(i, shown == caption ? QString() : caption);
}

void TfrmMain::moveActivePageTo(int index)
{
    const int from = m_pages->currentIndex();
    if (from < 0 || index < 0 || index >= m_pages->count() || index == from)
        return;
    m_pages->tabBar()->moveTab(from, index);
}

int TfrmMain::takeSavedId()
{
    const int id = m_savedId;
    m_savedId = 0;
    return id;
}

void TfrmMain::PageControl1Change()
{
    if (m_pages->count() == 0) {
        action(QStringLiteral("Salvesta1"))->setVisible(false);
        menu(QStringLiteral("Tegevused1"))->setEnabled(false);
        menu(QStringLiteral("Tegevused1"))->menuAction()->setEnabled(false);
        return;
    }
    // Any open page has its commands, however it was opened; the items' shortcuts (Ctrl+S)
    // follow the page as the menu does.
    menu(QStringLiteral("Tegevused1"))->setEnabled(true);
    menu(QStringLiteral("Tegevused1"))->menuAction()->setEnabled(true);
    Tegevused1Click();
    QWidget* page = activePage();
    if (tags::isList(pageTag(page)))
        if (auto* grid = page->findChild<QWidget*>(QStringLiteral("DBGrid1")))
            grid->setFocus();
}

void TfrmMain::Riistvara2Click(int tag)
{
    guarded([&] {
        if (UusLeht(tag, 0)) {
            menu(QStringLiteral("Tegevused1"))->setEnabled(true);
            menu(QStringLiteral("Tegevused1"))->menuAction()->setEnabled(true);
        }
    });
}

QObject* TfrmMain::findOnPage(const QString& name, bool inButtonStrip) const
{
    QWidget* page = activePage();
    if (!page)
        return nullptr;
    QObject* scope = page;
    if (inButtonStrip) {
        scope = page->findChild<QObject*>(QStringLiteral("FrameNupud21"));
        if (!scope)
            return nullptr;
    }
    return scope->findChild<QObject*>(name);
}

void TfrmMain::Tegevused1Click()
{
    const int tag = pageTag(activePage());
    const bool list = tags::isList(tag);
    const bool assets = tag == tags::Vara;
    const bool editorLike = tags::isEditor(tag) || tag == tags::Statistika;
    auto stripShows = [this](const char* button) {
        auto* b = qobject_cast<QWidget*>(findOnPage(QLatin1String(button), true));
        return b && !b->isHidden();
    };
    for (const char* name : {"Vaata1", "Kopeeri1", "Lisa1", "Kustuta1", "Aruanne1", "CSVfail1",
                             "Veerud1", "Vrskenda1"})
        action(QLatin1String(name))->setVisible(list);
    menu(QStringLiteral("Reastamine1"))->menuAction()->setVisible(list);
    for (const char* name : {"Statistika1", "Saadainventuuri1", "Ttakasiskanneriga1"})
        action(QLatin1String(name))->setVisible(assets);
    action(QStringLiteral("Salvesta1"))
        ->setVisible(tags::isEditor(tag) || tag == tags::Seaded);
    action(QStringLiteral("Aruanne2"))->setVisible(editorLike && stripShows("btnPrindi"));
    action(QStringLiteral("CSVfail2"))->setVisible(editorLike && stripShows("btnCSV"));
    action(QStringLiteral("Aruanne3"))->setVisible(tag == tags::Aruanne);
    auto* importButton = qobject_cast<QWidget*>(findOnPage(QStringLiteral("btnImpordi"), false));
    action(QStringLiteral("Impordi1"))->setVisible(list && importButton && !importButton->isHidden());
    // An item is as usable as its button: on a register opened read-only Kopeeri, Lisa, Kustuta
    // and "Saada inventuuri" are off. A page without the button keeps the item, which says so.
    for (QAction* a : menu(QStringLiteral("Tegevused1"))->actions()) {
        const int itemTag = a->property("Tag").toInt();
        for (const auto& f : kForwards) {
            if (f.tag != itemTag || a->menu())
                continue;
            auto* button =
                qobject_cast<QAbstractButton*>(findOnPage(QLatin1String(f.button), f.inStrip));
            a->setEnabled(!button || button->isEnabled());
        }
    }
    QAction* labels = action(QStringLiteral("Kleebised1")); // the asset list and its editor
    labels->setVisible(m_labelsOpen && (tag == tags::Vara || tag == tags::Vara + 1));
    labels->setEnabled(labelsOffered(activePage()));
}

void TfrmMain::forwardCommand(int itemTag)
{
    for (const auto& f : kForwards) {
        if (f.tag != itemTag)
            continue;
        auto* button = qobject_cast<QAbstractButton*>(findOnPage(QLatin1String(f.button), f.inStrip));
        if (!button) {
            m_prompts.error(QStringLiteral("Komponenti %1 ei leitud.").arg(QLatin1String(f.button)));
            return;
        }
        if (button->isEnabled())
            guarded([button] { button->click(); });
        return;
    }
}

void TfrmMain::Vrskenda1Click()
{
    auto* item = qobject_cast<QAction*>(findOnPage(QStringLiteral("Vrskenda1"), false));
    if (!item) {
        m_prompts.error(QStringLiteral("Komponenti Vrskenda1 ei leitud."));
        return;
    }
    guarded([item] { item->trigger(); });
}

void TfrmMain::Reastamine1Click()
{
    auto* item = qobject_cast<QAction*>(findOnPage(QStringLiteral("Reastamine1"), false));
    if (!item)
        return; // the sort menu stays as it is
    // Tag 2 asks the page to fill the main menu's numbered items from its grid.
    item->setProperty("Tag", 2);
    guarded([item] { item->trigger(); });
    item->setProperty("Tag", 1);
}

void TfrmMain::N11Click(int sortTag)
{
    auto* item = qobject_cast<QAction*>(findOnPage(QStringLiteral("N11"), false));
    if (!item) {
        m_prompts.error(QStringLiteral("Komponenti N11 ei leitud."));
        return;
    }
    item->setProperty("Tag", sortTag);
    guarded([item] { item->trigger(); });
}

} // namespace palvik::app
