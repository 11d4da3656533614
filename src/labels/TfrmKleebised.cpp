#include "TfrmKleebised.h"

#include "TfrmAruanne.h"
#include "TfrmMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace palvik::labels {
namespace {

QLabel* labelFor(QWidget* parent, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    return l;
}

// The sheets' and the text lines' captions are kept in Estonian and shown translated.
QString sheetCaption(const SheetPreset& preset) {
    return QCoreApplication::translate("palvik::labels::LabelSheet",
                                       preset.caption.toUtf8().constData());
}

QString textFieldCaption(const QString& caption) {
    return QCoreApplication::translate("palvik::labels::LabelContent",
                                       caption.toUtf8().constData());
}

void hint(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setStatusTip(text);
}

// Millimetres: a typed point is the decimal separator as well, as in the money fields; the
// program's locale would otherwise drop it and read "63.5" as 635.
class MillimetreBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QValidator::State validate(QString& text, int& pos) const override {
        text.replace(u'.', locale().decimalPoint());
        return QDoubleSpinBox::validate(text, pos);
    }
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(QString(text).replace(u'.', locale().decimalPoint()));
    }
};

} // namespace

TfrmKleebised::TfrmKleebised(app::TfrmMain& main, LabelJob job, QWidget* parent)
    : QDialog(parent), m_main(main), m_job(std::move(job)) {
    setObjectName(QStringLiteral("frmKleebised"));
    setWindowTitle(tr("Kleebised"));
    buildControls();
    const app::IniStore& store = m_main.env().store();
    const LabelChoices c = readChoices(
        [&](const QString& key) { return store.IniGetStringValue(kLabelSection, key, QString()); });
    m_custom = c.custom;
    showChoices(c);
    refresh();
}

void TfrmKleebised::buildControls() {
    auto* column = new QVBoxLayout(this);

    auto* sheetBox = new QGroupBox(tr(" Kleebiseleht "), this);
    sheetBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* sheet = new QGridLayout(sheetBox);
    comboLeht = new QComboBox(sheetBox);
    comboLeht->setObjectName(QStringLiteral("comboLeht"));
    for (const SheetPreset& p : sheetPresets())
        comboLeht->addItem(sheetCaption(p));
    comboLeht->addItem(tr("Kohandatud"));
    hint(comboLeht, tr("Kleebiselehe või kleebiseprinteri rulli mõõdud"));
    sheet->addWidget(labelFor(sheetBox, tr("Leht"), comboLeht), 0, 0);
    sheet->addWidget(comboLeht, 0, 1, 1, 3);

    const auto mm = [&](const char* name, double low) {
        auto* e = new MillimetreBox(sheetBox);
        e->setObjectName(QLatin1String(name));
        e->setDecimals(2);
        e->setRange(low, 1000);
        e->setSingleStep(0.5);
        return e;
    };
    const auto count = [&](const char* name, int high) {
        auto* e = new QSpinBox(sheetBox);
        e->setObjectName(QLatin1String(name));
        e->setRange(1, high);
        return e;
    };
    txtLaius = mm("txtLaius", 1);
    txtKorgus = mm("txtKorgus", 1);
    txtVeerge = count("txtVeerge", 50);
    txtRidu = count("txtRidu", 100);
    txtVasak = mm("txtVasak", 0);
    txtYlal = mm("txtYlal", 0);
    txtVaheX = mm("txtVaheX", 0);
    txtVaheY = mm("txtVaheY", 0);
    const std::tuple<QWidget*, const char*, QWidget*, const char*> rows[] = {
        {txtLaius, QT_TR_NOOP("Kleebise laius, mm"), txtKorgus, QT_TR_NOOP("Kleebise kõrgus, mm")},
        {txtVeerge, QT_TR_NOOP("Veerge"), txtRidu, QT_TR_NOOP("Ridu")},
        {txtVasak, QT_TR_NOOP("Vasak veeris, mm"), txtYlal, QT_TR_NOOP("Ülemine veeris, mm")},
        {txtVaheX, QT_TR_NOOP("Vahe veergude vahel, mm"), txtVaheY,
         QT_TR_NOOP("Vahe ridade vahel, mm")},
    };
    int row = 1;
    for (const auto& [left, leftCaption, right, rightCaption] : rows) {
        sheet->addWidget(labelFor(sheetBox, tr(leftCaption), left), row, 0);
        sheet->addWidget(left, row, 1);
        sheet->addWidget(labelFor(sheetBox, tr(rightCaption), right), row, 2);
        sheet->addWidget(right, row, 3);
        ++row;
    }
    txtAlgus = count("txtAlgus", 1);
    hint(txtAlgus, tr("Esimese lehe esimene vaba kleebis, loetuna ridade kaupa"));
    sheet->addWidget(labelFor(sheetBox, tr("Alusta kleebisest"), txtAlgus), row, 0);
    sheet->addWidget(txtAlgus, row, 1);
    column->addWidget(sheetBox);

    auto* contentBox = new QGroupBox(tr(" Sisu "), this);
    contentBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* content = new QGridLayout(contentBox);
    const auto combo = [&](const char* name, const QStringList& items) {
        auto* c = new QComboBox(contentBox);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        return c;
    };
    comboKood = combo("comboKood", {tr("Inventari number"), tr("Seerianumber")});
    hint(comboKood, tr("Number, mis kantakse vöötkoodi"));
    comboTyyp = combo("comboTyyp",
                      {QStringLiteral("Code 128"), tr("QR-kood"), QStringLiteral("Data Matrix")});
    hint(comboTyyp, tr("Käsiskännerid loevad Code 128 koodi"));
    QStringList lines;
    for (const QString& caption : textFieldCaptions())
        lines << textFieldCaption(caption);
    comboRida1 = combo("comboRida1", lines);
    comboRida2 = combo("comboRida2", lines);
    const std::pair<const char*, QWidget*> fields[] = {{QT_TR_NOOP("Kood"), comboKood},
                                                       {QT_TR_NOOP("Vöötkood"), comboTyyp},
                                                       {QT_TR_NOOP("1. rida"), comboRida1},
                                                       {QT_TR_NOOP("2. rida"), comboRida2}};
    row = 0;
    for (const auto& [caption, w] : fields) {
        content->addWidget(labelFor(contentBox, tr(caption), w), row, 0);
        content->addWidget(w, row++, 1);
    }
    content->setColumnStretch(1, 1);
    column->addWidget(contentBox);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    column->addWidget(lblInfo);
    lblSkanner = new QLabel(this);
    lblSkanner->setObjectName(QStringLiteral("lblSkanner"));
    lblSkanner->setWordWrap(true);
    QPalette warning = lblSkanner->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    lblSkanner->setPalette(warning);
    column->addWidget(lblSkanner);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    btnEelvaade = new QPushButton(tr("Eelvaade"), this);
    btnEelvaade->setObjectName(QStringLiteral("btnEelvaade"));
    hint(btnEelvaade, tr("Kleebiste eelvaade ja printimine (Ctrl+P)"));
    auto* sulge = new QPushButton(tr("Sulge"), this);
    sulge->setObjectName(QStringLiteral("btnSulge"));
    buttons->addStretch();
    buttons->addWidget(btnEelvaade);
    buttons->addWidget(sulge);
    column->addLayout(buttons);
    // Enter moves on; it must not press a button.
    btnEelvaade->setAutoDefault(false);
    sulge->setAutoDefault(false);

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(shortcut, &QShortcut::activated, btnEelvaade, &QPushButton::click);
    connect(btnEelvaade, &QPushButton::clicked, this, &TfrmKleebised::btnEelvaadeClick);
    connect(sulge, &QPushButton::clicked, this, &QDialog::reject);

    connect(comboLeht, &QComboBox::currentIndexChanged, this, &TfrmKleebised::presetChosen);
    for (QDoubleSpinBox* e : {txtLaius, txtKorgus, txtVasak, txtYlal, txtVaheX, txtVaheY}) {
        connect(e, &QDoubleSpinBox::valueChanged, this, &TfrmKleebised::refresh);
        e->installEventFilter(this);
    }
    for (QSpinBox* e : {txtVeerge, txtRidu, txtAlgus}) {
        connect(e, &QSpinBox::valueChanged, this, &TfrmKleebised::refresh);
        e->installEventFilter(this);
    }
    for (QComboBox* c : {comboLeht, comboKood, comboTyyp, comboRida1, comboRida2}) {
        if (c != comboLeht)
            connect(c, &QComboBox::currentIndexChanged, this, &TfrmKleebised::refresh);
        c->installEventFilter(this);
    }
}

void TfrmKleebised::showChoices(const LabelChoices& c) {
    m_showing = true;
    comboLeht->setCurrentIndex(c.preset);
    const LabelSheet s = c.sheet();
    txtLaius->setValue(s.label.width());
    txtKorgus->setValue(s.label.height());
    txtVeerge->setValue(s.columns);
    txtRidu->setValue(s.rows);
    txtVasak->setValue(s.marginLeft);
    txtYlal->setValue(s.marginTop);
    txtVaheX->setValue(s.gapX);
    txtVaheY->setValue(s.gapY);
    const bool custom = c.preset == customPresetIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{txtLaius, txtKorgus, txtVeerge, txtRidu,
                                                      txtVasak, txtYlal, txtVaheX, txtVaheY})
        w->setEnabled(custom);
    comboKood->setCurrentIndex(c.options.code == CodeKind::Serial ? 1 : 0);
    comboTyyp->setCurrentIndex(int(c.options.symbology));
    comboRida1->setCurrentIndex(int(c.options.lines[0]));
    comboRida2->setCurrentIndex(int(c.options.lines[1]));
    m_showing = false;
}

LabelChoices TfrmKleebised::choices() const {
    LabelChoices c;
    c.preset = comboLeht->currentIndex();
    if (c.preset == customPresetIndex()) {
        LabelSheet& s = c.custom;
        s.label = QSizeF(txtLaius->value(), txtKorgus->value());
        s.columns = txtVeerge->value();
        s.rows = txtRidu->value();
        s.marginLeft = txtVasak->value();
        s.marginTop = txtYlal->value();
        s.gapX = txtVaheX->value();
        s.gapY = txtVaheY->value();
    } else {
        c.custom = m_custom;
    }
    c.options.code = comboKood->currentIndex() == 1 ? CodeKind::Serial : CodeKind::Inventory;
    c.options.symbology = Symbology(comboTyyp->currentIndex());
    c.options.lines = {TextField(comboRida1->currentIndex()),
                       TextField(comboRida2->currentIndex())};
    return c;
}

int TfrmKleebised::start() const {
    return txtAlgus->value();
}

void TfrmKleebised::presetChosen() {
    if (m_showing)
        return;
    LabelChoices c = choices();
    c.custom = m_custom;
    showChoices(c); // a preset's own measures, or the custom layout as last typed
    refresh();
}

const editors::ScanSet& TfrmKleebised::scanSet(CodeKind code) const {
    return m_main.scanSeaded().set(code == CodeKind::Serial ? 2 : 1);
}

void TfrmKleebised::refresh() {
    if (m_showing)
        return;
    const LabelChoices c = choices();
    if (c.preset == customPresetIndex())
        m_custom = c.custom;
    const LabelSheet sheet = c.sheet();
    {
        const QSignalBlocker block(txtAlgus);
        txtAlgus->setMaximum(std::max(1, sheet.perPage()));
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // a long list's codes are encoded once
    m_summary = m_job.check(sheet, start(), c.options, scanSet(c.options.code));
    QGuiApplication::restoreOverrideCursor();
    lblInfo->setText(summaryLines(m_summary, c.options.code).join(u'\n'));
    const QString warning = scannerWarning(m_summary);
    lblSkanner->setText(warning);
    lblSkanner->setVisible(!warning.isEmpty());
    btnEelvaade->setEnabled(m_summary.labels > 0);
}

void TfrmKleebised::btnEelvaadeClick() {
    if (!btnEelvaade->isEnabled())
        return;
    const LabelChoices c = choices();
    const app::IniStore& store = m_main.env().store();
    writeChoices(c, [&](const QString& key, const QString& value) {
        store.IniSetStringValue(kLabelSection, key, value);
    });
    const LabelSheet sheet = c.sheet();
    const int first = start();
    reports::TfrmAruanne viewer(
        m_main, tr("Kleebised"), tr("Kleebiste koostamine..."), pageLayoutOf(sheet),
        [this, sheet, first, options = c.options](QPrinter& printer,
                                                  const std::function<void(int, int)>& progress) {
            return m_job.render(printer, sheet, first, options, progress);
        },
        this);
    m_main.prompts().exec(viewer);
}

bool TfrmKleebised::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild(); // Enter moves on
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace palvik::labels
