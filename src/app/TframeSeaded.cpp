#include "TframeSeaded.h"

#include "TframeNupud2.h"
#include "TfrmMain.h"
#include "dialog_parts.h"
#include "schema.h"
#include "settings_keys.h"
#include "settings_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace palvik::app {
namespace {

QLineEdit* edit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox* list(QWidget* parent, const char* name, const QStringList& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

QLabel* label(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// A page of a tab: its controls at the top left.
QWidget* tabPage(QWidget* parent, QGridLayout*& grid) {
    auto* page = new QWidget(parent);
    auto* outer = new QVBoxLayout(page);
    grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    outer->addLayout(grid);
    outer->addStretch();
    return page;
}

} // namespace

TframeSeaded::TframeSeaded(TfrmMain& main) : m_main(main) {
    setObjectName(QStringLiteral("TframeSeaded"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_strip = new registers::TframeNupud2(main, this);
    m_strip->btnPrindi()->hide();
    connect(m_strip->btnSalvesta(), &QPushButton::clicked, this, &TframeSeaded::btnSalvestaClick);
    layout->addWidget(m_strip);
    PageControlSeaded = new QTabWidget(this);
    PageControlSeaded->setObjectName(QStringLiteral("PageControlSeaded"));
    PageControlSeaded->addTab(generalTab(), tr("Üldised seaded"));
    PageControlSeaded->addTab(toolsTab(), tr("Abivahendid"));
    PageControlSeaded->addTab(reportTab(), tr("Aruanne"));
    PageControlSeaded->addTab(scannerTab(), tr("Käsiskänner"));
    layout->addWidget(PageControlSeaded);
    connect(PageControlSeaded, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 2)
            showSample();
    });
    enterMovesOn(this);
}

QWidget* TframeSeaded::generalTab() {
    QGridLayout* g = nullptr;
    QWidget* page = tabPage(this, g);
    txtEttevote = edit(page, QStringLiteral("txtEttevote"));
    txtEttevote->setMaxLength(
        db::textLength(QStringLiteral("PV_Ettevote"), QStringLiteral("Ettevote")));
    txtEttevote->setMinimumWidth(360);
    g->addWidget(label(page, tr("Ettevõtte nimi")), 0, 0);
    g->addWidget(txtEttevote, 0, 1, 1, 3);

    g->addWidget(label(page, tr("Kuupäeva formaat")), 1, 0);
    g->addWidget(
        list(page, "comboKuup", {tr("päev.kuu.aasta"), tr("päev/kuu/aasta"), tr("aasta-kuu-päev")}),
        1, 1);

    lblFailid = label(page, tr("Failide asukoht"));
    lblFailid->setObjectName(QStringLiteral("lblFailid"));
    lblFailid->setCursor(Qt::PointingHandCursor);
    lblFailid->installEventFilter(this);
    txtFailid = edit(page, QStringLiteral("txtFailid"));
    txtFailid->setReadOnly(true);
    auto* vali = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), tr("Vali"), page);
    vali->setObjectName(QStringLiteral("btnVali"));
    connect(vali, &QPushButton::clicked, this, &TframeSeaded::btnValiClick);
    g->addWidget(lblFailid, 2, 0);
    g->addWidget(txtFailid, 2, 1, 1, 2);
    g->addWidget(vali, 2, 3);

    auto* riistvara = new QCheckBox(tr("Ava kohe vara regist."), page);
    riistvara->setObjectName(QStringLiteral("checkRiistvara"));
    riistvara->setToolTip(tr("Programmi käivitamisel ava vara register"));
    riistvara->setStatusTip(riistvara->toolTip());
    g->addWidget(riistvara, 3, 1, 1, 3);

    QStringList choices;
    for (int rows = 8; rows <= 50; rows += 2)
        choices << QString::number(rows);
    const struct {
        const char* caption;
        const char* name;
        QStringList items;
        const char* unit;
    } lengths[] = {
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "Listide pikkus"),
         "ComboBox1",
         {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("250"), QStringLiteral("500"),
          QStringLiteral("1000")},
         QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "rida")},
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "Valiklahtri pikkus"), "ComboBox2", choices,
         QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "rida")},
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "Nimek. komm. pikkus"), "ComboBox3",
         QStringLiteral("10 25 50 100 150 200 250 300 400 500 750 1000 *").split(u' '),
         QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "tähemärki")},
    };
    int row = 4;
    for (const auto& l : lengths) {
        g->addWidget(label(page, tr(l.caption)), row, 0);
        g->addWidget(list(page, l.name, l.items), row, 1);
        g->addWidget(label(page, tr(l.unit)), row, 2);
        ++row;
    }
    g->addWidget(label(page, tr("Põhivaluuta")), row, 0);
    g->addWidget(edit(page, QStringLiteral("txtValuuta")), row, 1);
    ++row;
    // Each language is named in its own words, as desktops name them.
    g->addWidget(label(page, tr("Keel")), row, 0);
    g->addWidget(list(page, "comboKeel",
                      {QStringLiteral("eesti"), QStringLiteral("English"),
                       QStringLiteral("русский"), tr("süsteemi keel")}),
                 row, 1);
    auto* takesEffect = label(page, tr("Muudatus jõustub programmi järgmisel käivitamisel."));
    takesEffect->setObjectName(QStringLiteral("lblKeel"));
    g->addWidget(takesEffect, row, 2, 1, 2);
    g->setColumnStretch(2, 1);
    return page;
}

QWidget* TframeSeaded::toolsTab() {
    QGridLayout* g = nullptr;
    QWidget* page = tabPage(this, g);
    g->addWidget(label(page, tr("Otsing veebist")), 0, 0);
    g->addWidget(edit(page, QStringLiteral("txtGoogle")), 0, 1, 1, 2);
    g->addWidget(label(page, tr("Rakendus ")), 1, 1);
    g->addWidget(label(page, tr("Parameeter ")), 1, 2);
    const std::pair<const char*, const char*> tools[] = {
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "IP, ping"), "IPPing"},
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "IP, ava"), "IPAva"},
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "Nimi võrgus, ping"), "NimiPing"},
        {QT_TRANSLATE_NOOP("palvik::app::TframeSeaded", "Nimi võrgus, ava"), "NimiAva"}};
    int row = 2;
    for (const auto& [caption, key] : tools) {
        g->addWidget(label(page, tr(caption)), row, 0);
        const QString name = QStringLiteral("txt") + QLatin1String(key);
        g->addWidget(edit(page, name + QStringLiteral("Rak")), row, 1);
        g->addWidget(edit(page, name + QStringLiteral("Par")), row, 2);
        ++row;
    }
    g->addWidget(label(page, tr("(x) asendab lahtri väärtuse ")), row, 1, 1, 2);
    g->setColumnMinimumWidth(1, 260);
    g->setColumnMinimumWidth(2, 260);
    return page;
}

QWidget* TframeSeaded::reportTab() {
    QGridLayout* g = nullptr;
    QWidget* page = tabPage(this, g);
    comboFont = list(page, "comboFont", {});
    comboSuurus = list(page, "comboSuurus", {});
    for (int size = 9; size <= 20; ++size)
        comboSuurus->addItem(QString::number(size));
    lblNaidis = label(page, QString());
    lblNaidis->setObjectName(QStringLiteral("lblNaidis"));
    lblNaidis->setMinimumHeight(48);
    g->addWidget(label(page, tr("Kirjastiil")), 0, 0);
    g->addWidget(comboFont, 0, 1);
    g->addWidget(label(page, tr("Kirjastiili suurus")), 1, 0);
    g->addWidget(comboSuurus, 1, 1);
    g->addWidget(label(page, tr("Näidis")), 2, 0);
    g->addWidget(lblNaidis, 2, 1, 1, 2);
    g->setColumnStretch(2, 1);
    connect(comboFont, &QComboBox::currentIndexChanged, this, &TframeSeaded::showSample);
    connect(comboSuurus, &QComboBox::currentIndexChanged, this, &TframeSeaded::showSample);
    return page;
}

QWidget* TframeSeaded::scannerColumn(QWidget* parent, const QString& title, const QString& set,
                                     const char* capsBox) {
    auto* box = new QGroupBox(title, parent);
    auto* g = new QGridLayout(box);
    g->addWidget(label(box, tr("Eesliide")), 0, 0);
    g->addWidget(edit(box, QStringLiteral("txtScanEes") + set), 0, 1);
    g->addWidget(label(box, tr("Järelliide")), 1, 0);
    g->addWidget(edit(box, QStringLiteral("txtScanJarel") + set), 1, 1);
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("txtScanE%1").arg(i) + set;
        g->addWidget(label(box, tr("Asenda sümbol")), 1 + i, 0);
        g->addWidget(edit(box, name), 1 + i, 1);
        g->addWidget(label(box, tr("sümboliga")), 1 + i, 2);
        g->addWidget(edit(box, name + set), 1 + i, 3);
    }
    auto* caps = new QCheckBox(tr("Suurtähelukk (a -> A)"), box);
    caps->setObjectName(QLatin1String(capsBox));
    g->addWidget(caps, 5, 0, 1, 4);
    return box;
}

QWidget* TframeSeaded::scannerTab() {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->addWidget(scannerColumn(page, tr("Inventari number"), QStringLiteral("A"), "CheckBox1"), 0,
                 0);
    g->addWidget(scannerColumn(page, tr("Seerianumber"), QStringLiteral("B"), "CheckBox2"), 0, 1);
    auto* muu = new QGroupBox(tr("Muu"), page);
    auto* m = new QGridLayout(muu);
    m->addWidget(label(muu, tr("Kasuta sisestamisel")), 0, 0);
    auto* use = new QCheckBox(tr("jah"), muu);
    use->setObjectName(QStringLiteral("CheckBox3"));
    m->addWidget(use, 0, 1);
    m->setColumnStretch(2, 1);
    g->addWidget(muu, 1, 0, 1, 2);
    g->setRowStretch(2, 1);
    g->setColumnStretch(2, 1);
    return page;
}

void TframeSeaded::Alusta() {
    const IniStore& store = m_main.env().store();
    // The system's fonts; a stored font that is not installed here stays the choice, so that
    // saving does not change it behind the user's back.
    comboFont->addItems(QFontDatabase::families());
    const QString font = settings::text(store, u"Aruanne", u"Font");
    int at = comboFont->findText(font, Qt::MatchFixedString);
    if (at < 0) {
        comboFont->insertItem(0, font);
        at = 0;
    }
    comboFont->setCurrentIndex(at);

    m_loadedName = m_main.Lahter(QStringLiteral("Ettevote FROM PV_Ettevote WHERE Rida=1"));
    txtEttevote->setText(m_loadedName);
    for (const char* name : {"ComboBox2", "ComboBox3"})
        findChild<QComboBox*>(QLatin1String(name))
            ->setMaxVisibleItems(m_main.env().nimekirjapikkus2());

    for (const settings::Key& k : settings::keys()) {
        if (k.control.isEmpty() || k.control == u"comboFont")
            continue;
        QWidget* w = findChild<QWidget*>(k.control);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (k.maxLength > 0)
                e->setMaxLength(k.maxLength);
            e->setText(settings::text(store, k.section, k.name));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(settings::integer(store, k.section, k.name) - k.min);
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->setChecked(settings::integer(store, k.section, k.name) == 1);
        }
    }
    showSample();
    txtEttevote->setFocus();
}

void TframeSeaded::btnSalvestaClick() {
    SettingsChange change;
    change.organisation = txtEttevote->text();
    change.loadedOrganisation = m_loadedName;
    int kuupNr = 1;
    for (const settings::Key& k : settings::keys()) {
        if (k.control.isEmpty())
            continue;
        QWidget* w = findChild<QWidget*>(k.control);
        QString value;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            value = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            value = k.type == settings::Type::Integer ? QString::number(c->currentIndex() + k.min)
                                                      : c->currentText();
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            value = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        if (k.name == u"KuupFormat")
            kuupNr = value.toInt();
        change.values.push_back({k.section, k.name, value.isNull() ? QStringLiteral("") : value});
    }
    QString message;
    bool saved = false;
    m_main.guarded([&] {
        message = saveSettings(m_main.connection(), m_main.env().store(), change);
        saved = message.isEmpty();
    });
    if (!message.isEmpty())
        m_main.Teade(message);
    if (!saved)
        return; // everything typed stays
    m_main.env().refreshCache(kuupNr);
    m_main.LoeScanSeaded();
    m_main.closePage(this);
}

void TframeSeaded::btnValiClick() {
    const QString chosen = m_main.prompts().chooseFolder(
        tr("Vali kataloog"), QDir::fromNativeSeparators(txtFailid->text()));
    if (!chosen.isEmpty())
        txtFailid->setText(QDir::toNativeSeparators(chosen));
}

void TframeSeaded::showSample() {
    QFont f(comboFont->currentText());
    f.setPointSize(comboSuurus->currentText().toInt());
    lblNaidis->setFont(f);
    lblNaidis->setText(comboFont->currentText());
}

bool TframeSeaded::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblFailid) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            m_main.SinineLink(event->type() == QEvent::Enter, lblFailid);
        else if (event->type() == QEvent::MouseButtonRelease)
            btnValiClick();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::app
