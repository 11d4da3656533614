#include "TframeAruanne.h"

#include "TframeNupud2.h"
#include "TfrmAruanne.h"
#include "TfrmMain.h"
#include "checked_date_edit.h"
#include "encodings.h"
#include "link_style.h"
#include "report_builder.h"
#include "long_work.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

namespace palvik::reports {
namespace {

const QString kSection = QStringLiteral("Aruanne");
constexpr int kDatePicker = 22;

// The asset report's sections: control, caption, hint, key; all start ticked.
struct Section {
    const char* caption;
    const char* detail; // the option beside it; nullptr for none
    const char* detailCaption;
    const char* detailHint;
};
constexpr Section kSections[9] = {
    {"Üldandmed", nullptr, nullptr, nullptr},
    {"Parameetrid", "c21", "lühidalt", "Parameetrid lühidalt"},
    {"Tarkvara", "c31", "erista OEM", "Erista OEM tarkvara"},
    {"Hooldus / remont", "c41", "ainult viimane", "Ainult viimane hooldus/remont"},
    {"Asukoht / kasutaja", "c51", "ainult kehtiv", "Ainult kehtiv asukoht/kasutaja"},
    {"Failid", nullptr, nullptr, nullptr},
    {"Märkmed", nullptr, nullptr, nullptr},
    {"Mahakandmine", nullptr, nullptr, nullptr},
    {"Inventuurid", "c91", "ainult viimane", "Ainult viimane inventuur"},
};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TframeAruanne::TframeAruanne(app::TfrmMain& main, ReportInputs inputs, QWidget* parent)
    : QWidget(parent), m_main(main), m_inputs(std::move(inputs)) {
    setObjectName(QStringLiteral("frameAruanne"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_strip = new registers::TframeNupud2(main, this);
    layout->addWidget(m_strip);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* panel = new QWidget(scroll);
    panel->setObjectName(QStringLiteral("Panel1"));
    buildOptions(panel);
    scroll->setWidget(panel);
    layout->addWidget(scroll, 1);

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, m_speedButton1, &QPushButton::click);
    connect(m_speedButton1, &QPushButton::clicked, this, &TframeAruanne::SpeedButton1Click);
}

QCheckBox* TframeAruanne::box(QWidget* parent, const char* name, const QString& caption,
                              const QString& hint) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setStatusTip(hint);
    }
    b->installEventFilter(this);
    return b;
}

void TframeAruanne::buildOptions(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 8, 8, 8);
    m_speedButton1 = new QPushButton(QStringLiteral("Aruanne"), panel);
    m_speedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    m_speedButton1->setToolTip(QStringLiteral("Kuva aruanne"));
    m_speedButton1->setStatusTip(QStringLiteral("Kuva aruanne"));
    m_speedButton1->setIcon(m_strip->btnPrindi()->icon()); // the strip's report image
    auto* top = new QHBoxLayout;
    top->addWidget(m_speedButton1);
    top->addStretch();
    column->addLayout(top);

    auto* grid = new QGridLayout;
    const auto edit = [&](int row, const char* name, const QString& label, const QString& hint) {
        auto* l = new QLabel(label, panel);
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setToolTip(hint);
        e->setStatusTip(hint);
        e->installEventFilter(this);
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        return e;
    };
    m_txtNimi = edit(0, "txtNimi", QStringLiteral("Aruanne"), QStringLiteral("Aruande nimi"));
    m_txtSelgitus =
        edit(1, "txtSelgitus", QStringLiteral("Selgitus"), QStringLiteral("Aruande selgitus"));
    m_txtKoostaja =
        edit(2, "txtKoostaja", QStringLiteral("Koostaja"), QStringLiteral("Aruande koostaja nimi"));
    m_lblKuup = new QLabel(QStringLiteral("Kuupäev"), panel);
    m_lblKuup->setObjectName(QStringLiteral("Label4"));
    m_lblKuup->installEventFilter(this); // a click opens the date picker
    m_txtKuup = new registers::CheckedDateEdit(m_main.KuupNr(), panel);
    m_txtKuup->setObjectName(QStringLiteral("txtKuup"));
    m_txtKuup->setToolTip(QStringLiteral("Aruande kuupäev"));
    m_txtKuup->setStatusTip(QStringLiteral("Aruande kuupäev"));
    m_txtKuup->dateEdit()->installEventFilter(this);
    m_txtKuup->checkBox()->installEventFilter(this);
    grid->addWidget(m_lblKuup, 3, 0);
    grid->addWidget(m_txtKuup, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    auto* layoutBoxes = new QHBoxLayout;
    m_checkTing = box(panel, "CheckTing", text("Päringutingimused"),
                      QStringLiteral("Näita päringutingimusi"));
    m_checkRaam =
        box(panel, "CheckRaam", QStringLiteral("Tabeli raam"), QStringLiteral("Näita raami"));
    m_checkNummerda = box(panel, "CheckNummerda", QStringLiteral("Nummerda read"));
    m_checkLk = box(panel, "CheckLk", text("Lehekülje number"), text("Näita lehekülje numbrit"));
    for (QCheckBox* b : {m_checkTing, m_checkRaam, m_checkNummerda, m_checkLk})
        layoutBoxes->addWidget(b);
    layoutBoxes->addStretch();
    column->addLayout(layoutBoxes);

    m_groupBox1 = new QGroupBox(QStringLiteral(" Andmeväljad "), panel);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* sections = new QGridLayout(m_groupBox1);
    for (int i = 0; i < 9; ++i) {
        const Section& s = kSections[i];
        m_c[size_t(i)] = box(m_groupBox1, QStringLiteral("c%1").arg(i + 1).toLatin1().constData(),
                             text(s.caption));
        sections->addWidget(m_c[size_t(i)], i, 0);
        if (!s.detail)
            continue;
        QCheckBox* detail = box(m_groupBox1, s.detail, text(s.detailCaption), text(s.detailHint));
        sections->addWidget(detail, i, 1);
        const QString name = QLatin1String(s.detail);
        (name == u"c21"   ? m_c21
         : name == u"c31" ? m_c31
         : name == u"c41" ? m_c41
         : name == u"c51" ? m_c51
                          : m_c91) = detail;
    }
    sections->setColumnStretch(2, 1);
    m_groupBox1->hide();
    column->addWidget(m_groupBox1);

    m_groupBox2 = new QGroupBox(QStringLiteral(" Andmeväljad "), panel);
    m_groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* columns = new QGridLayout(m_groupBox2);
    for (int i = 0; i < 9; ++i) {
        m_cb[size_t(i)] =
            box(m_groupBox2, QStringLiteral("cb%1").arg(i + 1).toLatin1().constData(), QString());
        columns->addWidget(m_cb[size_t(i)], i % 5, i / 5);
    }
    columns->setColumnStretch(2, 1);
    m_groupBox2->hide();
    column->addWidget(m_groupBox2);
    column->addStretch();
}

QString TframeAruanne::registerName() const {
    return app::TfrmMain::millineRegister(m_kind);
}

void TframeAruanne::Algus(int kind) {
    m_kind = kind;
    const app::IniStore& store = m_main.env().store();
    const auto key = [&](const QString& name, int fallback) {
        return store.IniGetIntegerValue(kSection, name, fallback);
    };
    m_strip->btnSalvesta()->hide();
    m_strip->btnPrindi()->hide();
    m_groupBox1->setProperty("Tag", kind);
    m_txtNimi->setProperty("Tag", kind);

    const bool list = isListKind(kind);
    if (!list) {
        // Conditions and row numbers belong to list reports.
        m_checkTing->setEnabled(false);
        m_checkNummerda->setEnabled(false);
    }
    if (kind == kKindAsset) {
        m_groupBox1->show();
        for (int i = 0; i < 9; ++i)
            m_c[size_t(i)]->setChecked(key(QStringLiteral("C%1").arg(i + 1), 1) != 0);
        m_c21->setChecked(key(QStringLiteral("C21"), 0) == 1);
        m_c31->setChecked(key(QStringLiteral("C31"), 0) == 1);
        m_c41->setChecked(key(QStringLiteral("C41"), 0) == 1);
        m_c51->setChecked(key(QStringLiteral("C51"), 0) == 1);
        m_c91->setChecked(key(QStringLiteral("C91"), 1) == 1);
    }
    if (kind == kKindStocktaking && !m_inputs.present.isEmpty()) {
        m_groupBox2->show();
        const QStringList titles = m_inputs.grid.empty() ? QStringList() : m_inputs.grid.front();
        for (int i = 0; i < 9; ++i) {
            QCheckBox* b = m_cb[size_t(i)];
            b->setChecked(key(QStringLiteral("CB%1").arg(i + 1), 1) != 0);
            b->setText(titles.value(i + 2));
            b->setToolTip(titles.value(i + 2));
            b->setStatusTip(titles.value(i + 2));
        }
    }

    m_txtKuup->setDate(QDate::currentDate());
    m_txtKoostaja->setText(
        store.IniGetStringValue(kSection, QStringLiteral("Koostaja"), QString()));
    m_checkTing->setChecked(key(QStringLiteral("ParTing"), 1) != 0);
    m_checkRaam->setChecked(key(QStringLiteral("ParRaam"), 1) != 0);
    m_checkNummerda->setChecked(key(QStringLiteral("ParNum"), 1) != 0);
    m_checkLk->setChecked(key(QStringLiteral("ParLk"), 1) != 0);
    m_txtKuup->setChecked(key(QStringLiteral("ParKuup"), 1) == 1);

    const QString title =
        store.IniGetStringValue(kSection, QStringLiteral("Nimi%1").arg(kind), QString()).trimmed();
    m_txtNimi->setText(title.isEmpty() ? registerName() : title);
    m_txtNimi->setFocus();
}

ReportOptions TframeAruanne::options() const {
    ReportOptions o;
    o.title = m_txtNimi->text().trimmed().isEmpty() ? registerName() : m_txtNimi->text().trimmed();
    o.description = m_txtSelgitus->text();
    o.author = m_txtKoostaja->text();
    o.dated = m_txtKuup->isChecked();
    o.dateText = db::TeisendaKuup5(m_txtKuup->date(), m_main.KuupNr());
    o.conditions = m_checkTing->isEnabled() && m_checkTing->isChecked();
    o.border = m_checkRaam->isChecked();
    o.numbered = m_checkNummerda->isEnabled() && m_checkNummerda->isChecked();
    o.pageNumbers = m_checkLk->isChecked();
    for (int i = 0; i < 9; ++i)
        o.sections[size_t(i)] = m_c[size_t(i)]->isChecked();
    o.shortParameters = m_c21->isChecked();
    o.markOem = m_c31->isChecked();
    o.lastMaintenance = m_c41->isChecked();
    o.currentPlace = m_c51->isChecked();
    o.lastStocktaking = m_c91->isChecked();
    for (int i = 0; i < 9; ++i)
        o.stocktakingColumns[size_t(i)] = m_cb[size_t(i)]->isChecked();
    return o;
}

void TframeAruanne::storeOptions() {
    const app::IniStore& store = m_main.env().store();
    const auto flag = [&](const QString& key, const QCheckBox* b) {
        store.IniSetIntegerValue(kSection, key, b->isChecked() ? 1 : 0);
    };
    store.IniSetStringValue(kSection, QStringLiteral("Koostaja"), m_txtKoostaja->text());
    if (!m_groupBox1->isHidden()) {
        const std::pair<const char*, const QCheckBox*> keys[] = {
            {"C1", m_c[0]}, {"C2", m_c[1]}, {"C21", m_c21}, {"C3", m_c[2]}, {"C31", m_c31},
            {"C4", m_c[3]}, {"C41", m_c41}, {"C5", m_c[4]}, {"C51", m_c51}, {"C6", m_c[5]},
            {"C7", m_c[6]}, {"C8", m_c[7]}, {"C9", m_c[8]}, {"C91", m_c91},
        };
        for (const auto& [key, b] : keys)
            flag(QLatin1String(key), b);
    }
    if (!m_groupBox2->isHidden())
        for (int i = 0; i < 9; ++i)
            flag(QStringLiteral("CB%1").arg(i + 1), m_cb[size_t(i)]);
    const QString title = options().title;
    store.IniSetStringValue(kSection, QStringLiteral("Nimi%1").arg(m_kind), title);
    m_txtNimi->setText(title);
    flag(QStringLiteral("ParTing"), m_checkTing);
    flag(QStringLiteral("ParRaam"), m_checkRaam);
    flag(QStringLiteral("ParNum"), m_checkNummerda);
    flag(QStringLiteral("ParLk"), m_checkLk);
    store.IniSetIntegerValue(kSection, QStringLiteral("ParKuup"), m_txtKuup->isChecked() ? 1 : 0);
}

void TframeAruanne::SpeedButton1Click() {
    storeOptions();
    const ReportOptions o = options();
    ReportStyle style;
    const app::IniStore& store = m_main.env().store();
    style.font = store.IniGetStringValue(kSection, QStringLiteral("Font"), QStringLiteral("Arial"));
    style.size = store.IniGetIntegerValue(kSection, QStringLiteral("FontSuurus"), 12);
    style.dateFormatNr = m_main.KuupNr();
    std::optional<ReportDocument> doc;
    m_main.guarded([&] {
        app::LongWork wait(&m_main, m_main.connection().database(),
                           QStringLiteral("Aruande koostamine..."), std::max(1, m_inputs.rowCountHint));
        try {
            doc = buildReport(m_main.connection().database(), m_inputs, o, style,
                              [&](int done) { wait.step(done); });
        } catch (const RecordGone&) {
            m_main.Teade(QStringLiteral("Kirje on juba kustutatud!"));
        }
    });
    if (!doc)
        return;
    TfrmAruanne viewer(m_main, std::move(*doc), o.pageNumbers, this);
    m_main.prompts().exec(viewer);
}

bool TframeAruanne::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lblKuup) {
        switch (event->type()) {
        case QEvent::Enter:
            app::setLinkStyle(m_lblKuup, true);
            break;
        case QEvent::Leave:
            app::setLinkStyle(m_lblKuup, false);
            break;
        case QEvent::MouseButtonRelease:
            m_main.Valikuaken2(kDatePicker);
            app::setLinkStyle(m_lblKuup, m_lblKuup->underMouse());
            return true;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild(); // Enter moves on
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace palvik::reports
