// The import wizard: the columns, the key and mode, the check, the import and its report.
#include "TfrmImport.h"

#include "TframeSeade.h"
#include "TfrmMain.h"
#include "csv_export.h"
#include "csv_save.h"
#include "encodings.h"
#include "file_copy.h"
#include "master_import.h"
#include "plan_rows_model.h"
#include "settings_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace palvik::import {
namespace {

// Column of sgVeerud that holds the field boxes. fillColumns puts them there and chosenMapping
// reads them back, so it must stay in step with the third header label set in buildColumnsPage.
constexpr int kFieldColumn = 2;

// Returns the widget it was given, so that creating and naming it fit in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// QTableView does not take ownership of its model. The callers make the model a child of the
// dialog and keep a pointer to it, because showRows replaces it later.
QTableView* planView(QWidget* parent, const char* name, PlanRowsModel* model) {
    auto* v = named(new QTableView(parent), name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    // A hidden vertical header still sets the row height, so the size is given here although the
    // header does not show.
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

// Column widths belong to the sections of the model in place, so showRows calls this after each
// change of model.
void widen(QTableView* v) {
    v->setColumnWidth(0, 60);
    v->setColumnWidth(1, 120);
    v->setColumnWidth(2, 180);
}

// The height is capped at about thirteen lines of text, which leaves the rest of the page to the
// table below. Longer summaries scroll.
QPlainTextEdit* summaryBox(QWidget* parent, const char* name) {
    auto* t = named(new QPlainTextEdit(parent), name);
    t->setReadOnly(true);
    t->setMaximumHeight(t->fontMetrics().height() * 13);
    return t;
}

// The name a header gives a parameter: after "Parameeter:", else the header itself.
QString parameterName(const QString& header) {
    // The asset target is asked whatever the import's own target is. A header that carries no
    // parameter name of its own serves as the name without its outer spaces, so " RAM " gives
    // "RAM".
    const ColumnMapping own = headerMapping(Target::Vara, header);
    return own.parameter.isEmpty() ? header.trimmed() : own.parameter;
}

} // namespace

// Builds the page with an empty table. The rows depend on the file and the target, so fillColumns
// adds them once both are known.
QWidget* TfrmImport::buildColumnsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Vali iga veeru jaoks väli, kuhu see imporditakse. "
                                                "Nimekirja veerupealkirjad leiavad oma välja ise "
                                                "(suur- ja väiketähed ning tühikud ei loe)."),
                                 page));
    sgVeerud = named(new QTableWidget(page), "sgVeerud");
    sgVeerud->setColumnCount(3);
    sgVeerud->setHorizontalHeaderLabels(
        {QStringLiteral("Faili veerg"), QStringLiteral("Esimene väärtus"), QStringLiteral("Väli")});
    // The cells themselves are not edited: the choice is made in the combo box that fillColumns
    // sets into each row.
    sgVeerud->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgVeerud->horizontalHeader()->setStretchLastSection(true);
    sgVeerud->setColumnWidth(0, 220);
    sgVeerud->setColumnWidth(1, 260);
    layout->addWidget(sgVeerud, 1);
    lblVeerudInfo = named(new QLabel(page), "lblVeerudInfo");
    lblVeerudInfo->setWordWrap(true);
    layout->addWidget(lblVeerudInfo);
    lblVeerudViga = named(new QLabel(page), "lblVeerudViga");
    lblVeerudViga->setWordWrap(true);
    lblVeerudViga->setStyleSheet(QStringLiteral("color: #a00000;"));
    lblVeerudViga->hide();
    layout->addWidget(lblVeerudViga);
    return page;
}

// Builds the page for both kinds of target. fillKey later hides the parts that apply to assets
// alone.
QWidget* TfrmImport::buildKeyPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    comboVoti = named(new QComboBox(page), "comboVoti");
    // Each entry carries its KeyField as data and chosenOptions reads that data, not the index, so
    // the entries may be reordered freely.
    comboVoti->addItem(keyCaption(KeyField::InventoryNumber), int(KeyField::InventoryNumber));
    comboVoti->addItem(keyCaption(KeyField::SerialNumber), int(KeyField::SerialNumber));
    comboVoti->setToolTip(QStringLiteral("Väli, mille järgi faili rida registri varaga kokku "
                                         "viiakse"));
    lblVoti = named(new QLabel(page), "lblVoti");
    form->addRow(QStringLiteral("Võti"), comboVoti);
    form->addRow(QString(), lblVoti);
    layout->addLayout(form);
    // Both radio buttons have the page as parent, which is what makes them exclude each other.
    // Giving one of them another parent would let both be checked.
    radioLisa = named(new QRadioButton(QStringLiteral("Lisa ainult uued (registris olemasolevad "
                                                      "jäetakse vahele)"),
                                       page),
                      "radioLisa");
    radioUuenda = named(new QRadioButton(QStringLiteral("Lisa uued ja muuda olemasolevaid "
                                                        "(muutuvad ainult faili veergude "
                                                        "väljad)"),
                                         page),
                        "radioUuenda");
    // Adding new assets is the starting choice, so existing ones are changed after an explicit
    // choice of the other mode.
    radioLisa->setChecked(true);
    checkTyhjad =
        named(new QCheckBox(QStringLiteral("Lisa tühja võtmega read uute varadena"), page),
              "checkTyhjad");
    checkTyhjad->setToolTip(QStringLiteral("Ilma selleta lükatakse tühja võtmega read tagasi; "
                                           "neid ei liideta kunagi ühte"));
    layout->addWidget(radioLisa);
    layout->addWidget(radioUuenda);
    layout->addWidget(checkTyhjad);
    lblVotiViga = named(new QLabel(page), "lblVotiViga");
    lblVotiViga->setWordWrap(true);
    lblVotiViga->setStyleSheet(QStringLiteral("color: #a00000;"));
    lblVotiViga->hide();
    layout->addWidget(lblVotiViga);
    layout->addStretch();
    return page;
}

QWidget* TfrmImport::buildCheckPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Kontrolli tulemus (registrisse pole veel midagi "
                                                "kirjutatud):"),
                                 page));
    txtKokkuvote = summaryBox(page, "txtKokkuvote");
    layout->addWidget(txtKokkuvote);
    lblVead = named(new QLabel(page), "lblVead");
    layout->addWidget(lblVead);
    // An empty stand-by model without titles: the titles need the target and the key, so showRows
    // puts a new model in its place when there is a plan to show.
    m_refused = new PlanRowsModel({}, this);
    sgVead = planView(page, "sgVead", m_refused);
    layout->addWidget(sgVead, 1);
    return page;
}

// Laid out like the check page but with its own model, so the result of the check and that of the
// import are shown apart.
QWidget* TfrmImport::buildReportPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    txtAruanne = summaryBox(page, "txtAruanne");
    layout->addWidget(txtAruanne);
    m_report = new PlanRowsModel({}, this);
    sgAruanne = planView(page, "sgAruanne", m_report);
    layout->addWidget(sgAruanne, 1);
    return page;
}

void TfrmImport::fillColumns() {
    const Target target = m_session.target;
    const QStringList& header = m_session.file.header;
    // The stored mapping is looked up by target and header together, so a file with other columns
    // does not pick up a choice made for this one. An empty answer means nothing is remembered,
    // and the fields are then guessed from the headers.
    const QString remembered = m_main.env().store().IniGetStringValue(
        QStringLiteral("Import"), mappingKey(target, header), QString());
    const Mapping mapping = remembered.isEmpty()
                                ? automaticMapping(target, header)
                                : decodeMapping(target, remembered, int(header.size()));
    sgVeerud->setRowCount(int(header.size()));
    const std::vector<Field>& all = fields(target);
    for (int c = 0; c < header.size(); ++c) {
        sgVeerud->setItem(c, 0, new QTableWidgetItem(header[c]));
        // A file may have a header and no rows; the sample cell is then left empty instead of
        // reading row 0.
        const QString first =
            m_session.file.rows.size() > 0 ? m_session.file.rows.field(0, c) : QString();
        sgVeerud->setItem(c, 1, new QTableWidgetItem(first));
        auto* box = new QComboBox(sgVeerud);
        box->setObjectName(QStringLiteral("comboVali%1").arg(c + 1));
        // This entry must come first: it is the one that index 0 falls back to below. Its data,
        // -1, stands for a column that is left out.
        box->addItem(QStringLiteral("— jäta välja —"), -1);
        for (size_t f = 0; f < all.size(); ++f) {
            // The parameter entry is worded for each column, since it names the parameter that
            // this very header would give.
            if (all[f].kind == FieldKind::Parameter)
                box->addItem(parameterPrefix() + parameterName(header[c]), int(f));
            else
                box->addItem(fieldLabel(all[f]), int(f));
        }
        // findData gives -1 for a field that is not in the box, and max turns that into 0, the
        // entry for leaving the column out. A field with number 4 is found at index 5, because
        // that entry stands before the fields.
        box->setCurrentIndex(std::max(0, box->findData(mapping[size_t(c)].field)));
        sgVeerud->setCellWidget(c, kFieldColumn, box);
    }
    QString info = QStringLiteral("Tuletatud veerud loetakse, kuid neid ei kirjutata: need "
                                  "arvutab programm ise.");
    // The name shown is that of the user with ID 1, the same one that place() in asset_import.cpp
    // falls back to as kReserveUser. The two must change together.
    if (target == Target::Vara)
        info += QStringLiteral(" Uus vara saab liikumise tänase kuupäevaga, alusega „Import“ "
                               "(kui veerg „Alus“ ei anna muud), ja tühja kasutajaga vara "
                               "antakse kasutajale „%1“. Parameetri veeru tühi lahter jätab "
                               "parameetri, nagu see on.")
                    .arg(m_main.Lahter(QStringLiteral("Kasutaja_Nimi FROM PV_Kasutaja WHERE ID=1"))
                             .trimmed());
    lblVeerudInfo->setText(info);
    lblVeerudViga->hide();
}

// Gives one entry for each column of the file, in the file's order, with left-out columns
// included, so that an index in the mapping is also a column number.
Mapping TfrmImport::chosenMapping() const {
    Mapping m;
    for (int c = 0; c < sgVeerud->rowCount(); ++c) {
        const auto* box = qobject_cast<QComboBox*>(sgVeerud->cellWidget(c, kFieldColumn));
        ColumnMapping column;
        column.field = box->currentData().toInt();
        // mapped() is tested before the field is looked up: the -1 of a left-out column, cast to
        // size_t, would index far outside the list.
        if (column.mapped() &&
            fields(m_session.target)[size_t(column.field)].kind == FieldKind::Parameter)
            column.parameter = parameterName(m_session.file.header[c]);
        m.push_back(column);
    }
    return m;
}

// Assets let the user choose the key, while the other targets have one fixed by listKeyName, so
// for them the choice gives way to a sentence naming that field.
void TfrmImport::fillKey() {
    const bool assets = m_session.target == Target::Vara;
    comboVoti->setVisible(assets);
    checkTyhjad->setVisible(assets);
    const int key = fieldIndex(m_session.target, listKeyName(m_session.target));
    lblVoti->setText(assets ? QStringLiteral("Võti seob faili rea registri varaga; kui see "
                                             "kordub failis, lükatakse kõik selle read tagasi.")
                            : QStringLiteral("Võti on „%1“: sama nimega kirje on registris sama "
                                             "kirje.")
                                  .arg(fields(m_session.target)[size_t(key)].caption));
    lblVotiViga->hide();
}

ImportOptions TfrmImport::chosenOptions() const {
    ImportOptions o;
    o.key = KeyField(comboVoti->currentData().toInt());
    o.update = radioUuenda->isChecked();
    // The target is tested as well as the box: a hidden check box keeps its state, and one ticked
    // for assets must not count for another target.
    o.blankKeysAsNew = m_session.target == Target::Vara && checkTyhjad->isChecked();
    o.dateFormat = m_main.KuupNr();
    o.kommPikk = app::settings::integer(m_main.env().store(), u"Yldine", u"KommPikk");
    // The day is read here and kept with the session's options, not read again when the import
    // starts.
    o.today = db::TeisendaKuup2(m_main.env().now().date());
    o.source = QFileInfo(m_path).fileName();
    return o;
}

// The options are stored first because both the test of the mapping and the check of the rows use
// them. The rows are not read at all while the mapping or key has a problem.
bool TfrmImport::runCheck() {
    m_session.options = chosenOptions();
    const auto problem =
        mappingIssue(m_session.file, m_session.target, m_session.mapping, m_session.options);
    // Called with an empty text too, so that a message from an earlier try does not outlast its
    // cause.
    showProblem(lblVotiViga, problem ? problem->message : QString());
    if (problem)
        return false;
    return checkRows();
}

// Fills the session's plan and shows it. The flag is set as the last step inside guarded, so a
// check that ends in an exception leaves it false and the page is not refreshed from a plan that
// was not completed.
bool TfrmImport::checkRows() {
    bool done = false;
    m_main.guarded([&] {
        withProgress(QStringLiteral("Ridade kontroll..."), [&](const Progress& progress) {
            check(m_main.connection(), m_session, progress);
        });
        done = true;
    });
    if (done)
        showCheck();
    return done;
}

// Replaces the model instead of refilling it, because the titles depend on the target and key. The
// model pointer is taken by reference so that the member itself moves on to the new model and does
// not keep the deleted one.
void TfrmImport::showRows(QTableView* view, PlanRowsModel*& model, bool leftOutOnly, bool done) {
    delete model;
    model = new PlanRowsModel(reportTitles(m_session.plan.target, m_session.options.key), this);
    model->show(&m_session.plan, leftOutOnly, done);
    view->setModel(model);
    widen(view);
}

void TfrmImport::showCheck() {
    const Plan& plan = m_session.plan;
    txtKokkuvote->setPlainText(summaryLines(plan, false).join(u'\n'));
    // Rows found unchanged are not counted as left out: 2 refused, 3 skipped and 4 unchanged rows
    // give 5.
    const int leftOut = plan.count(RowAction::Refuse) + plan.count(RowAction::Skip);
    lblVead->setText(leftOut == 0 ? QStringLiteral("Kõik read saab võtta.")
                                  : QStringLiteral("Read, mida ei võeta (%1):").arg(leftOut));
    showRows(sgVead, m_refused, true, false);
}

void TfrmImport::btnImpordiClick() {
    if (step() != CheckStep)
        return;
    const Plan& plan = m_session.plan;
    if (!m_main.TeadeKys(QStringLiteral("Kas importida?\n\n") + questionLines(plan).join(u'\n') +
                             QStringLiteral("\n\nKõik kirjutatakse korraga: viga jätab registri "
                                            "muutmata."),
                         QStringLiteral("Import"), true))
        return;
    // Stays empty when apply throws, and is therefore the sign of success tested after the
    // handlers.
    std::optional<Outcome> outcome;
    try {
        withProgress(QStringLiteral("Import..."), [&](const Progress& progress) {
            outcome = apply(m_main.connection(), m_session, progress);
        });
    } catch (const ImportFailed& e) {
        m_main.Teade(e.message());
    } catch (const db::BusyCancelled&) {
        // The user chose not to wait for the register any longer; nothing was written.
    } catch (const db::DbError& e) {
        m_main.prompts().error(e.message());
    }
    if (!outcome) {
        // The register may have changed under the plan: the file is checked again.
        checkRows();
        go(CheckStep);
        return;
    }
    // Set after a successful import and not before: the CSV report and the refresh in
    // registerImport depend on it.
    m_imported = true;
    for (int tag : outcome->refreshTags)
        m_main.TeataMuutusest(tag);
    txtAruanne->setPlainText(summaryLines(m_session.plan, true).join(u'\n'));
    showRows(sgAruanne, m_report, false, true);
    go(ReportStep);
}

void TfrmImport::btnSalvestaCSVClick() {
    // The same button serves both pages: before the import it saves what the check found,
    // afterwards what was done.
    const bool done = m_imported;
    registers::saveCsv(m_main, [&](registers::csv::Writer& out) {
        writeReport(out, m_session.plan, m_session.options.key, done);
    });
}

// Installs the handler that opens the wizard. It captures main by reference, so main must outlive
// the handler.
void registerImport(app::TfrmMain& main) {
    main.setImport([&main](int tag) {
        // Stays empty when the tag matches no target, and the dialog is then opened without a
        // preset one.
        std::optional<Target> target;
        for (Target t : targets())
            if (int(t) == tag)
                target = t;
        // The dialog lives on the stack, so it can still be asked for its result after exec
        // returns, and is destroyed when the handler ends.
        TfrmImport dialog(main, target, &main);
        main.prompts().exec(dialog);
        // The list in view re-runs now; the others when they are next shown.
        if (dialog.imported())
            if (auto* list = qobject_cast<registers::TframeSeade*>(main.activePage()))
                list->refreshIfOutOfDate();
    });
}

} // namespace palvik::import
