/*
 * Takes one import from opening the file to its report. The file's head is read for telling its
 * dialect, readFile fills a CsvFile, and mappingIssue says what stands in the way of a check.
 * check and apply then pass the Session's parts to the asset or the master-list import, by its
 * target; check fills in the plan and the master records that apply needs, so it has to come
 * first. The report functions turn a plan into rows of four cells.
 */
#include "import_run.h"

#include "asset_import.h"
#include "csv_export.h"
#include "file_copy.h"
#include "import_values.h"
#include "master_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace palvik::import {

// The run's problems and its report, in the interface's language.
class ImportRun {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::ImportRun)
};

namespace {

// A cell that holds a value rather than a column's title: a number, a date or an amount.
bool looksLikeValue(const QString& cell) {
    const QString t = cell.trimmed();
    // A blank cell has to be ruled out first: storedDate and amount both take it as a good value,
    // and a header with an empty cell would look like data.
    if (t.isEmpty())
        return false;
    QString ignored;
    // All three date formats are tried, whichever the user has set: "1.5.2024" passes in the first
    // and "1/5/2024" in the second. The optional is tested, not the date in it, so a stored 0
    // would count too.
    for (int format = 1; format <= 3; ++format)
        if (storedDate(t, format, &ignored))
            return true;
    return amount(t, &ignored).has_value();
}

QString keyTitle(Target target, KeyField key) {
    if (target == Target::Vara)
        return keyCaption(key);
    // The index is used unchecked, so listKeyName has to give a name that is among the target's
    // fields.
    const int i = fieldIndex(target, listKeyName(target));
    return fieldCaption(fields(target)[size_t(i)]);
}

} // namespace

QByteArray fileHead(const QString& path, bool* complete) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::FileError(QStringLiteral("%1: %2").arg(path, f.errorString()));
    const QByteArray head = f.read(kSniffBytes);
    *complete = f.atEnd();
    return head;
}

std::optional<ReadProblem> readFile(const QString& path, const Dialect& dialect, CsvFile* out,
                                    int preview, const ReadProgress& progress) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ReadProblem{0, ImportRun::tr("Faili „%1“ ei saa avada: %2")
                                  .arg(QFileInfo(path).fileName(), f.errorString())};
    // peek() leaves the 16 bytes in the device, so readCsv still starts at the beginning of the
    // file.
    if (auto problem = spreadsheetProblem(f.peek(16), path))
        return problem;
    return readCsv(f, dialect, out, preview, progress);
}

// The first problem found is the one returned, so the checks go from the wrong kind of file,
// through a missing header row, to the choice of columns. A later message would mislead if an
// earlier cause were there.
std::optional<ReadProblem> mappingIssue(const CsvFile& file, Target target, const Mapping& mapping,
                                        const ImportOptions& options) {
    const int line = file.headerLine;
    if (isStocktakingHeader(file.header))
        return ReadProblem{
            line, ImportRun::tr("See on inventuuri vara nimekirja CSV-fail (veerud „Jrk“, "
                                "„Olemas“, „Klass“, …), mitte varade nimekiri: seda importida ei "
                                "saa. Impordi vara nimekirja CSV-fail („Registrid“ › „Vara“ › "
                                "„CSV fail“).")};
    // Worked out from the header itself, as the mapping given may differ from it. One known
    // caption is enough to accept the row, even beside a cell such as "2024"; a row of unknown
    // words without values passes too and is left to the checks below.
    const Mapping automatic = automaticMapping(target, file.header);
    const bool anyCaption =
        std::any_of(automatic.begin(), automatic.end(), [](const auto& m) { return m.mapped(); });
    if (!anyCaption && std::any_of(file.header.begin(), file.header.end(), looksLikeValue))
        return ReadProblem{line, ImportRun::tr("Real %1 ei ole päiserida: selles on väärtused, "
                                               "mitte veergude nimed. Lisa failile esimeseks "
                                               "reaks veergude nimed (näiteks „Klass“, "
                                               "„Tootja“, „Inventari number“).")
                                     .arg(line)};
    // A Derived field does not count as something to import, so a mapping with nothing else is
    // refused here.
    const bool anyMapped = std::any_of(mapping.begin(), mapping.end(), [&](const auto& m) {
        return m.mapped() && fields(target)[size_t(m.field)].kind != FieldKind::Derived;
    });
    if (!anyMapped)
        return ReadProblem{line, ImportRun::tr("Real %1 ükski veerg ei ole välja nimi, mida "
                                               "importida (näiteks „%2“): vali veergudele "
                                               "väljad.")
                                     .arg(line)
                                     .arg(fieldCaption(fields(target).front()))};
    if (const auto problem = mappingProblem(target, file.header, mapping))
        return ReadProblem{line, *problem};
    const QString keyName =
        target == Target::Vara ? keyFieldName(options.key) : listKeyName(target);
    const bool keyMapped = std::any_of(mapping.begin(), mapping.end(), [&](const auto& m) {
        return m.mapped() && fields(target)[size_t(m.field)].name == keyName;
    });
    // Assets can do without a key column when rows with blank keys may be added as new; a master
    // list cannot, whatever the option says.
    if (!keyMapped && (target != Target::Vara || !options.blankKeysAsNew))
        return ReadProblem{
            line, target == Target::Vara
                      ? ImportRun::tr("Võtmeks on valitud „%1“, aga ükski veerg ei ole see "
                                      "väli. Vali veerg või luba tühja võtmega read lisada "
                                      "uute varadena.")
                            .arg(keyCaption(options.key))
                      : ImportRun::tr("Ükski veerg ei ole „%1“: nimekirja igal real peab see "
                                      "olema.")
                            .arg(keyTitle(target, options.key))};
    return std::nullopt;
}

void check(db::Connection& conn, Session& s, const Progress& progress) {
    // The master records are loaded before the rows are checked, since both checks work against
    // them. The new plan replaces that of an earlier check.
    s.masters.load(conn);
    s.plan = s.target == Target::Vara
                 ? checkAssets(conn, s.file, s.mapping, s.options, s.masters, progress)
                 : checkMasters(conn, s.target, s.file, s.mapping, s.options, s.masters, progress);
}

// Uses the masters and the plan as check left them and loads nothing anew, so the file, target,
// mapping and options must be the same as at the check.
Outcome apply(db::Connection& conn, Session& s, const Progress& progress) {
    return s.target == Target::Vara
               ? applyAssets(conn, s.file, s.mapping, s.options, s.masters, s.plan, progress)
               : applyMasters(conn, s.target, s.file, s.mapping, s.options, s.masters, s.plan,
                              progress);
}

// The same four columns in the same order as reportRow and the master records' rows in
// writeReport.
QStringList reportTitles(Target target, KeyField key) {
    return {ImportRun::tr("Rida"), ImportRun::tr("Tulemus"), keyTitle(target, key),
            ImportRun::tr("Selgitus")};
}

QStringList reportRow(const RowOutcome& row, bool done) {
    return {QString::number(row.line), actionText(row.action, done), row.key, row.message};
}

void writeReport(registers::csv::Writer& out, const Plan& plan, KeyField key, bool done) {
    out.row(reportTitles(plan.target, key));
    for (const RowOutcome& r : plan.rows)
        out.row(reportRow(r, done));
    const Missing& m = plan.missing;
    const std::pair<const QStringList*, const char*> created[] = {
        {&m.departments, QT_TRANSLATE_NOOP("palvik::import::ImportRun", "Osakond")},
        {&m.classes, QT_TRANSLATE_NOOP("palvik::import::ImportRun", "Klass")},
        {&m.locations, QT_TRANSLATE_NOOP("palvik::import::ImportRun", "Asukoht")},
        {&m.users, QT_TRANSLATE_NOOP("palvik::import::ImportRun", "Kasutaja")},
        {&m.titles, QT_TRANSLATE_NOOP("palvik::import::ImportRun", "Tarkvara")},
    };
    const QString action = done ? ImportRun::tr("loodud") : ImportRun::tr("luuakse");
    // These records come from no single row, so the line cell is empty and the last cell tells the
    // kind: a planned class gives "", "luuakse", its name, "Klass".
    for (const auto& [names, label] : created)
        for (const QString& name : *names)
            out.row({QString(), action, name, ImportRun::tr(label)});
}

} // namespace palvik::import
