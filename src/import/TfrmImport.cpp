// The import wizard: its pages, the way between them and the file page.
#include "TfrmImport.h"

#include "TfrmMain.h"
#include "file_copy.h"
#include "long_work.h"
#include "plan_rows_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::import {
namespace {

// Rows shown on the file page as they will be read.
constexpr int kPreviewRows = 20;

// Indexed by Step, so the order must match the enum. The macro only marks the texts for
// translation; go() translates them when it shows them.
const char* const kStepNames[] = {
    QT_TRANSLATE_NOOP("palvik::import::TfrmImport", "1. Fail"),
    QT_TRANSLATE_NOOP("palvik::import::TfrmImport", "2. Veerud"),
    QT_TRANSLATE_NOOP("palvik::import::TfrmImport", "3. Võti ja viis"),
    QT_TRANSLATE_NOOP("palvik::import::TfrmImport", "4. Kontroll"),
    QT_TRANSLATE_NOOP("palvik::import::TfrmImport", "5. Aruanne")};

// Starts hidden, and that state carries meaning: go() takes a hidden label on the file page as a
// file without problems.
QLabel* problemLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #a00000;"));
    l->hide();
    return l;
}

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmImport::TfrmImport(app::TfrmMain& main, std::optional<Target> target, QWidget* parent)
    : QDialog(parent), m_main(main), m_asked(target) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Impordi CSV fail"));
    resize(960, 640);
    auto* layout = new QVBoxLayout(this);
    lblSamm = named(new QLabel(this), "lblSamm");
    layout->addWidget(lblSamm);
    m_pages = named(new QStackedWidget(this), "PageControl1");
    // The pages must be added in the order of Step, because step() and go() use the enum value as
    // the page index.
    m_pages->addWidget(buildFilePage());
    m_pages->addWidget(buildColumnsPage());
    m_pages->addWidget(buildKeyPage());
    m_pages->addWidget(buildCheckPage());
    m_pages->addWidget(buildReportPage());
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = named(new QPushButton(caption, this), name);
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter in a field
        // would then press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btnSalvestaCSV = button("btnSalvestaCSV", tr("Salvesta CSV..."));
    btnSalvestaCSV->setToolTip(tr("Salvesta impordi aruanne CSV faili"));
    buttons->addStretch();
    btnTagasi = button("btnTagasi", tr("< Tagasi"));
    btnEdasi = button("btnEdasi", tr("Edasi >"));
    btnImpordi = button("btnImpordi", tr("Impordi"));
    btnImpordi->setToolTip(tr("Kirjuta kontrollitud read registrisse"));
    btnSulge = button("btnSulge", tr("Sulge"));
    layout->addLayout(buttons);
    connect(btnTagasi, &QPushButton::clicked, this, &TfrmImport::btnTagasiClick);
    connect(btnEdasi, &QPushButton::clicked, this, &TfrmImport::btnEdasiClick);
    connect(btnImpordi, &QPushButton::clicked, this, &TfrmImport::btnImpordiClick);
    connect(btnSalvestaCSV, &QPushButton::clicked, this, &TfrmImport::btnSalvestaCSVClick);
    connect(btnSulge, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last: go() touches the step label, the buttons and the file page's problem
    // label, which must all exist by now.
    go(FileStep);
}

TfrmImport::~TfrmImport() = default;

QWidget* TfrmImport::buildFilePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    txtFail = named(new QLineEdit(page), "txtFail");
    txtFail->setReadOnly(true);
    txtFail->setPlaceholderText(
        tr("Vali CSV fail: vara nimekirja eksport, LibreOffice või Exceli CSV"));
    btnValiFail = named(new QPushButton(tr("Vali fail..."), page), "btnValiFail");
    btnValiFail->setAutoDefault(false);
    fileRow->addWidget(txtFail, 1);
    fileRow->addWidget(btnValiFail);
    form->addRow(tr("Fail"), fileRow);

    comboRegister = named(new QComboBox(page), "comboRegister");
    // Each entry carries its enum value as data. Selection and reading go by that data, so the
    // order and the captions can change freely.
    for (Target t : targets())
        comboRegister->addItem(targetName(t), int(t));
    form->addRow(tr("Mida importida"), comboRegister);
    comboKodeering = named(new QComboBox(page), "comboKodeering");
    for (Encoding e : {Encoding::Utf8, Encoding::Windows1257, Encoding::Utf16Le, Encoding::Utf16Be})
        comboKodeering->addItem(encodingName(e), int(e));
    form->addRow(tr("Kodeering"), comboKodeering);
    comboEraldaja = named(new QComboBox(page), "comboEraldaja");
    for (QChar sep : separators())
        comboEraldaja->addItem(separatorName(sep), QString(sep));
    form->addRow(tr("Väljade eraldaja"), comboEraldaja);
    layout->addLayout(form);

    lblFailViga = problemLabel(page, "lblFailViga");
    layout->addWidget(lblFailViga);
    layout->addWidget(new QLabel(tr("Faili esimesed read nii, nagu neid loetakse:"), page));
    sgEelvaade = named(new QTableWidget(page), "sgEelvaade");
    sgEelvaade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgEelvaade->verticalHeader()->setDefaultSectionSize(sgEelvaade->fontMetrics().height() + 6);
    layout->addWidget(sgEelvaade, 1);

    connect(btnValiFail, &QPushButton::clicked, this, &TfrmImport::btnValiFailClick);
    // Connected only after the boxes are filled: the first item added changes the index from -1 to
    // 0, and a preview then would reach go() before the buttons exist. comboRegister is left out,
    // as the target does not change how the file is read.
    for (QComboBox* c : {comboKodeering, comboEraldaja})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                preview();
        });
    return page;
}

TfrmImport::Step TfrmImport::step() const {
    return Step(m_pages->currentIndex());
}

// Every change of page goes through here, since the buttons depend on the step. Calling it for the
// current step is useful too: preview() does so to refresh the state of btnEdasi.
void TfrmImport::go(Step step) {
    m_pages->setCurrentIndex(step);
    QStringList names;
    // On ColumnsStep the line reads "1. Fail › 2. Veerud › 3. Võti ja viis" and so on, with "2.
    // Veerud" in bold.
    for (int i = 0; i < int(std::size(kStepNames)); ++i)
        names << (i == step ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1"))
                     .arg(tr(kStepNames[i]));
    lblSamm->setText(names.join(QStringLiteral(" › ")));
    btnTagasi->setVisible(step != FileStep && step != ReportStep);
    btnEdasi->setVisible(step < CheckStep);
    btnImpordi->setVisible(step == CheckStep);
    // A plan that would write no row can still be imported if it has master data to add; with
    // neither, the button stays grey.
    btnImpordi->setEnabled(step == CheckStep &&
                           (m_session.plan.writes() > 0 || m_session.masters.plansAnything()));
    btnSalvestaCSV->setVisible(step == CheckStep || step == ReportStep);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the dialog is not yet shown, and a problem would then go unnoticed.
    btnEdasi->setEnabled(step != FileStep || (!m_path.isEmpty() && lblFailViga->isHidden()));
    if (step == ReportStep)
        btnSulge->setFocus();
}

// An empty message clears the label and hides it, so callers can pass the outcome of a check
// without asking whether it failed.
void TfrmImport::showProblem(QLabel* label, const QString& message) {
    label->setText(message);
    label->setVisible(!message.isEmpty());
}

void TfrmImport::btnValiFailClick() {
    const QString folder = m_main.env().store().IniGetStringValue(
        QStringLiteral("Import"), QStringLiteral("Kaust"), app::AppEnvironment::FolderLoc(0x05));
    const QString path = m_main.prompts().openFile(tr("Vali imporditav fail"), folder,
                                                   tr("CSV failid (*.csv *.txt);;Kõik failid (*)"));
    // Cancelling leaves the file opened earlier, and its preview, as they were.
    if (path.isEmpty())
        return;
    // The folder is remembered before the file is read, so it is kept even when the file turns out
    // to be unreadable.
    m_main.env().store().IniSetStringValue(QStringLiteral("Import"), QStringLiteral("Kaust"),
                                           QFileInfo(path).absolutePath() + u'/');
    openFile(path);
}

void TfrmImport::openFile(const QString& path) {
    m_path = path;
    txtFail->setText(QDir::toNativeSeparators(path));
    Dialect d;
    try {
        bool complete = false;
        d = sniffDialect(fileHead(path, &complete), complete);
    } catch (const db::FileError& e) {
        // No return here: the default dialect is used and preview() reads the file again, so the
        // message left in the label is the one from that reading.
        showProblem(lblFailViga, e.message());
    }
    // Setting the two boxes would otherwise run preview() up to twice more, once with the new
    // encoding and the old separator.
    m_filling = true;
    comboKodeering->setCurrentIndex(comboKodeering->findData(int(d.encoding)));
    comboEraldaja->setCurrentIndex(comboEraldaja->findData(QString(d.separator)));
    m_filling = false;
    preview();
    // The guess needs the header, which preview() has just read. A target given to the constructor
    // wins over it and is set again for each file opened.
    if (!m_asked && !m_session.file.header.isEmpty())
        comboRegister->setCurrentIndex(
            comboRegister->findData(int(guessTarget(m_session.file.header))));
    else if (m_asked)
        comboRegister->setCurrentIndex(comboRegister->findData(int(*m_asked)));
}

Dialect TfrmImport::chosenDialect() const {
    Dialect d;
    d.encoding = Encoding(comboKodeering->currentData().toInt());
    d.separator = comboEraldaja->currentData().toString().front();
    return d;
}

Target TfrmImport::chosenTarget() const {
    return Target(comboRegister->currentData().toInt());
}

void TfrmImport::preview() {
    sgEelvaade->clear();
    sgEelvaade->setRowCount(0);
    sgEelvaade->setColumnCount(0);
    // This puts a shortened reading into m_session.file; readWhole() must replace it before the
    // columns are mapped.
    const auto problem = readFile(m_path, chosenDialect(), &m_session.file, kPreviewRows);
    showProblem(lblFailViga, problem ? problem->message : QString());
    const CsvFile& f = m_session.file;
    sgEelvaade->setColumnCount(int(f.header.size()));
    sgEelvaade->setHorizontalHeaderLabels(f.header);
    sgEelvaade->setRowCount(f.rows.size());
    QStringList lines;
    for (int r = 0; r < f.rows.size(); ++r) {
        // The row label is the line number kept by the reader, not r + 1, so a row can be found
        // again in the file.
        lines << QString::number(f.rows.line(r));
        for (int c = 0; c < f.rows.fieldCount(r); ++c) {
            auto* item = new QTableWidgetItem(f.rows.field(r, c));
            // The column width is capped below, so the tooltip gives the full text of a cell that
            // is cut off.
            item->setToolTip(item->text());
            sgEelvaade->setItem(r, c, item);
        }
    }
    sgEelvaade->setVerticalHeaderLabels(lines);
    // A few rows only: sized to what they show, no column wider than a third of the page.
    sgEelvaade->resizeColumnsToContents();
    // In a dialog 960 pixels wide the cap is 320; narrower columns keep their width.
    for (int c = 0; c < sgEelvaade->columnCount(); ++c)
        sgEelvaade->setColumnWidth(c, std::min(sgEelvaade->columnWidth(c), width() / 3));
    go(FileStep);
}

// Uses the dialect chosen in the boxes, not the one detected, so a correction by the user counts.
// On failure the problem is shown and false keeps the wizard on the file page.
bool TfrmImport::readWhole() {
    std::optional<ReadProblem> problem;
    withProgress(tr("Faili lugemine..."), [&](const Progress& progress) {
        problem =
            readFile(m_path, chosenDialect(), &m_session.file, 0, [&](qint64 done, qint64 total) {
                // The callback takes int, so the counts are divided by 1024: 3221225472 would not
                // fit, 3145728 does. A total below 1024 would become 0 and is raised to 1.
                progress(int(done >> 10), int(std::max<qint64>(total >> 10, 1)));
            });
    });
    showProblem(lblFailViga, problem ? problem->message : QString());
    return !problem;
}

// Each case stores what its page has chosen in m_session, prepares the next page and only then
// moves on; a failed step returns with the page unchanged.
void TfrmImport::btnEdasiClick() {
    switch (step()) {
    case FileStep:
        if (m_path.isEmpty() || !readWhole())
            return;
        m_session.target = chosenTarget();
        fillColumns();
        go(ColumnsStep);
        return;
    case ColumnsStep: {
        m_session.mapping = chosenMapping();
        // The key is chosen next: here only the columns count.
        ImportOptions loose = chosenOptions();
        // Loosened on this local copy only, so the option set on the key page is not affected.
        loose.blankKeysAsNew = true;
        const auto problem =
            mappingIssue(m_session.file, m_session.target, m_session.mapping, loose);
        showProblem(lblVeerudViga, problem ? problem->message : QString());
        if (problem)
            return;
        // Remembered only once the mapping has passed. The key is built from target and header, so
        // files with the same columns share one entry per target.
        m_main.env().store().IniSetStringValue(QStringLiteral("Import"),
                                               mappingKey(m_session.target, m_session.file.header),
                                               encodeMapping(m_session.target, m_session.mapping));
        fillKey();
        go(KeyStep);
        return;
    }
    case KeyStep:
        if (runCheck())
            go(CheckStep);
        return;
    default:
        return;
    }
}

void TfrmImport::btnTagasiClick() {
    // From KeyStep this leads to ColumnsStep. The report has no way back, because the import is
    // done by then; go() hides the button there as well.
    if (step() > FileStep && step() < ReportStep)
        go(Step(step() - 1));
}

void TfrmImport::withProgress(const QString& text,
                              const std::function<void(const Progress&)>& work) {
    // The wait window lasts as long as this call. The callback refers to it, so `work` must not
    // keep the callback after it returns.
    app::LongWork wait(this, m_main.connection().database(), text);
    work([&](int done, int total) {
        wait.setCount(std::max(total, 1));
        wait.step(done);
    });
}

} // namespace palvik::import
