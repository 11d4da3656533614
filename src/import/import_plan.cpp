/*
 * Puts a plan into words: the state of each row, the summary before and after an import, and the
 * change-log text. summaryLines does the central work from Plan::count and the lists of missing
 * master records, with `done` choosing between what will happen and what has happened.
 * questionLines runs it on a copy of the plan without those records and adds them back as counts,
 * while importLogEntry joins its past form into one text. Nothing here changes the plan it is
 * given or touches the database.
 */
#include "import_plan.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace palvik::import {

// The plan's words and summaries, in the interface's language; counts in its plural forms.
class ImportPlan {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::ImportPlan)
};

namespace {

// Must stay equal to the context in the QT_TRANSLATE macros below: countText gets the source text
// and this context separately, and a text filed under another context would not be found.
constexpr char kContext[] = "palvik::import::ImportPlan";

// Names listed in a summary line before "…".
constexpr int kNamesShown = 20;

// With 21 names the first 20 are joined and "…" follows; with 20 or fewer nothing is cut, as mid()
// stops at the end of the list.
QString listed(const QStringList& names) {
    QStringList shown = names.mid(0, kNamesShown);
    if (names.size() > kNamesShown)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
}

// Kept in one place because questionLines takes this line out of the summary by comparing its
// text.
QString nothingWritten() {
    return ImportPlan::tr("Registrisse ei kirjutata midagi.");
}

} // namespace

QString keyFieldName(KeyField key) {
    return key == KeyField::SerialNumber ? names::seeriaNr : names::inventNr;
}

QString keyCaption(KeyField key) {
    return key == KeyField::SerialNumber ? ImportPlan::tr("Seerianumber")
                                         : ImportPlan::tr("Inventari number");
}

// Only Add and Update differ by `done`. Refuse leaves the switch for the last return, so the
// function has a text to return on each path.
QString actionText(RowAction action, bool done) {
    switch (action) {
    case RowAction::Add:
        return done ? ImportPlan::tr("lisatud") : ImportPlan::tr("lisatakse");
    case RowAction::Update:
        return done ? ImportPlan::tr("muudetud") : ImportPlan::tr("muudetakse");
    case RowAction::Unchanged:
        return ImportPlan::tr("muutmata");
    case RowAction::Skip:
        return ImportPlan::tr("vahele jäetud");
    case RowAction::Refuse:
        break;
    }
    return ImportPlan::tr("tagasi lükatud");
}

bool Missing::empty() const {
    return departments.isEmpty() && classes.isEmpty() && locations.isEmpty() && users.isEmpty() &&
           titles.isEmpty();
}

// Walks the rows anew at each call, so the number follows the rows as they are now and there is no
// counter to keep in step.
int Plan::count(RowAction action) const {
    return int(std::count_if(rows.begin(), rows.end(),
                             [action](const RowOutcome& o) { return o.action == action; }));
}

QStringList questionLines(const Plan& plan) {
    // Clearing the missing records in a copy keeps summaryLines from naming them; the caller's
    // plan still has them for the counts below.
    Plan rowsOnly = plan;
    rowsOnly.missing = {};
    QStringList out = summaryLines(rowsOnly, false);
    out.removeAll(nothingWritten());
    const Missing& m = plan.missing;
    // The pointers lead into the caller's plan, not into rowsOnly, whose lists are empty by now.
    const std::pair<const QStringList*, const char*> news[] = {
        {&m.classes, QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "%n klassi")},
        {&m.locations, QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "%n asukohta")},
        {&m.departments, QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "%n osakonda")},
        {&m.users, QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "%n kasutajat")},
        {&m.titles, QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "%n tarkvara")},
    };
    QStringList made;
    for (const auto& [names, count] : news)
        if (!names->isEmpty())
            made << countText(kContext, count, int(names->size()));
    // Two new classes and one location become one line, "Luuakse uusi: 2 klassi, 1 asukohta.";
    // kinds with no names are left out, and with none at all there is no line.
    if (!made.isEmpty())
        out << ImportPlan::tr("Luuakse uusi: %1.").arg(made.join(QStringLiteral(", ")));
    return out;
}

// The text holds the file's name, the target and the past summary lines with blanks between them,
// so at most 20 names of each kind of master record get into the log.
db::LogEntry importLogEntry(const Plan& plan, const ImportOptions& options) {
    return {db::registerKind(), 0,
            QStringLiteral("Import failist '") + options.source + QStringLiteral("' (") +
                targetName(plan.target) + QStringLiteral("): ") +
                summaryLines(plan, true).join(u' ')};
}

QStringList summaryLines(const Plan& plan, bool done) {
    QStringList out;
    const bool assets = plan.target == Target::Vara;
    // Each line in four forms: before and after the import, of assets and of list records.
    struct Line {
        RowAction action;
        const char* future[2]; // assets, records
        const char* past[2];
    };
    // The table holds untranslated source texts, so it can be static: the translation is looked up
    // at each call. Its order is the order of the summary's lines.
    static const Line lines[] = {
        {RowAction::Add,
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Lisatakse %n vara."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Lisatakse %n kirjet.")},
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Lisati %n vara."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Lisati %n kirjet.")}},
        {RowAction::Update,
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Muudetakse %n vara (ainult valitud väljad)."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Muudetakse %n kirjet (ainult valitud väljad).")},
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Muudeti %n vara."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Muudeti %n kirjet.")}},
        {RowAction::Unchanged,
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Muutmata jääb %n vara: failis on need samad."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Muutmata jääb %n kirjet: failis on need samad.")},
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Muutmata jäi %n vara."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan", "Muutmata jäi %n kirjet.")}},
        // "rida" is the same after every number, in both.
        {RowAction::Skip,
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Vahele jäetakse %n rida: need on registris juba olemas."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Vahele jäetakse %n rida: need on registris juba olemas.")},
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Vahele jäeti %n rida: need olid registris juba olemas."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Vahele jäeti %n rida: need olid registris juba olemas.")}},
        {RowAction::Refuse,
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "%n rida ei saa võtta (põhjus on tabelis): need jäävad välja."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "%n rida ei saa võtta (põhjus on tabelis): need jäävad välja.")},
         {QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis)."),
          QT_TRANSLATE_N_NOOP("palvik::import::ImportPlan",
                              "Välja jäeti %n rida, mida ei saanud võtta (põhjus on tabelis).")}},
    };
    // A plan with 3 rows to add, for assets and before the import, takes future[0] of the first
    // entry with n = 3: "Lisatakse 3 vara." Actions that no row has give no line.
    for (const Line& l : lines)
        if (const int n = plan.count(l.action); n > 0)
            out << countText(kContext, (done ? l.past : l.future)[assets ? 0 : 1], n);
    // Blank rows are counted apart from plan.rows, so they are in none of the counts above.
    if (plan.blankRows > 0)
        out << ImportPlan::tr("Tühje ridu: %1 (neid ei loeta).").arg(plan.blankRows);
    // Skipped, unchanged and refused rows are not writes: a plan of five skipped rows has its line
    // for them and then this one.
    if (plan.rows.empty() || plan.writes() == 0)
        out << nothingWritten();
    const Missing& m = plan.missing;
    // The records made, each kind in a line of its own: "%1" their count, "%2" their names.
    const std::tuple<const QStringList*, const char*, const char*> news[] = {
        {&m.classes, QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Uued klassid (%1): %2"),
         QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Loodi klassid (%1): %2")},
        {&m.locations, QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Uued asukohad (%1): %2"),
         QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Loodi asukohad (%1): %2")},
        {&m.departments, QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Uued osakonnad (%1): %2"),
         QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Loodi osakonnad (%1): %2")},
        {&m.users, QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Uued kasutajad (%1): %2"),
         QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Loodi kasutajad (%1): %2")},
        {&m.titles, QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Uued tarkvarad (%1): %2"),
         QT_TRANSLATE_NOOP("palvik::import::ImportPlan", "Loodi tarkvarad (%1): %2")},
    };
    // The count goes in before the names: arg() fills the lowest marker left, and names put in
    // last are not searched again, so a "%1" within a name stays as it is.
    for (const auto& [names, future, past] : news)
        if (!names->isEmpty())
            out << ImportPlan::tr(done ? past : future).arg(names->size()).arg(listed(*names));
    return out;
}

} // namespace palvik::import
