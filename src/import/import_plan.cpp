#include "import_plan.h"

#include <algorithm>
#include <tuple>

namespace palvik::import {
namespace {

// Names listed in a summary line before "…".
constexpr int kNamesShown = 20;

QString listed(const QStringList& names) {
    QStringList shown = names.mid(0, kNamesShown);
    if (names.size() > kNamesShown)
        shown << QStringLiteral("…");
    return shown.join(QStringLiteral(", "));
}

// A count as Estonian writes it: the word's nominative after 1, its partitive after others.
QString counted(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

} // namespace

QString keyFieldName(KeyField key) {
    return key == KeyField::SerialNumber ? names::seeriaNr : names::inventNr;
}

QString keyCaption(KeyField key) {
    return key == KeyField::SerialNumber ? QStringLiteral("Seerianumber")
                                         : QStringLiteral("Inventari number");
}

QString actionText(RowAction action, bool done) {
    switch (action) {
    case RowAction::Add:
        return done ? QStringLiteral("lisatud") : QStringLiteral("lisatakse");
    case RowAction::Update:
        return done ? QStringLiteral("muudetud") : QStringLiteral("muudetakse");
    case RowAction::Unchanged:
        return QStringLiteral("muutmata");
    case RowAction::Skip:
        return QStringLiteral("vahele jäetud");
    case RowAction::Refuse:
        break;
    }
    return QStringLiteral("tagasi lükatud");
}

bool Missing::empty() const {
    return departments.isEmpty() && classes.isEmpty() && locations.isEmpty() && users.isEmpty() &&
           titles.isEmpty();
}

int Plan::count(RowAction action) const {
    return int(std::count_if(rows.begin(), rows.end(),
                             [action](const RowOutcome& o) { return o.action == action; }));
}

QStringList questionLines(const Plan& plan) {
    Plan rowsOnly = plan;
    rowsOnly.missing = {};
    QStringList out = summaryLines(rowsOnly, false);
    out.removeAll(QStringLiteral("Registrisse ei kirjutata midagi."));
    const Missing& m = plan.missing;
    const std::tuple<const QStringList*, const char*, const char*> news[] = {
        {&m.classes, "klass", "klassi"},         {&m.locations, "asukoht", "asukohta"},
        {&m.departments, "osakond", "osakonda"}, {&m.users, "kasutaja", "kasutajat"},
        {&m.titles, "tarkvara", "tarkvara"},
    };
    QStringList made;
    for (const auto& [names, one, many] : news)
        if (!names->isEmpty())
            made << counted(int(names->size()), one, many);
    if (!made.isEmpty())
        out << QStringLiteral("Luuakse uusi: ") + made.join(QStringLiteral(", ")) + u'.';
    return out;
}

db::LogEntry importLogEntry(const Plan& plan, const ImportOptions& options) {
    return {db::registerKind(), 0,
            QStringLiteral("Import failist '") + options.source + QStringLiteral("' (") +
                targetName(plan.target) + QStringLiteral("): ") +
                summaryLines(plan, true).join(u' ')};
}

QStringList summaryLines(const Plan& plan, bool done) {
    QStringList out;
    const bool assets = plan.target == Target::Vara;
    const auto line = [&](RowAction action, const QString& future, const QString& past) {
        const int n = plan.count(action);
        if (n == 0)
            return;
        QString text = done ? past : future;
        if (text.contains(QStringLiteral("%2")))
            out << text.replace(QStringLiteral("%1 %2"), assets ? counted(n, "vara", "vara")
                                                                : counted(n, "kirje", "kirjet"));
        else
            out << text.arg(n); // "rida" is the same after every number
    };
    line(RowAction::Add, QStringLiteral("Lisatakse %1 %2."), QStringLiteral("Lisati %1 %2."));
    line(RowAction::Update, QStringLiteral("Muudetakse %1 %2 (ainult valitud väljad)."),
         QStringLiteral("Muudeti %1 %2."));
    line(RowAction::Unchanged, QStringLiteral("Muutmata jääb %1 %2: failis on need samad."),
         QStringLiteral("Muutmata jäi %1 %2."));
    line(RowAction::Skip, QStringLiteral("Vahele jäetakse %1 rida: need on registris juba olemas."),
         QStringLiteral("Vahele jäeti %1 rida: need olid registris juba olemas."));
    const int refused = plan.count(RowAction::Refuse);
    if (refused > 0)
        out << (done ? QStringLiteral("Välja jäeti %1 rida, mida ei saanud võtta (põhjus on "
                                      "tabelis).")
                     : QStringLiteral("%1 rida ei saa võtta (põhjus on tabelis): need jäävad "
                                      "välja."))
                   .arg(refused);
    if (plan.blankRows > 0)
        out << QStringLiteral("Tühje ridu: %1 (neid ei loeta).").arg(plan.blankRows);
    if (plan.rows.empty() || plan.writes() == 0)
        out << QStringLiteral("Registrisse ei kirjutata midagi.");
    const Missing& m = plan.missing;
    const std::pair<const QStringList*, const char*> news[] = {
        {&m.classes, "klassid"}, {&m.locations, "asukohad"}, {&m.departments, "osakonnad"},
        {&m.users, "kasutajad"}, {&m.titles, "tarkvarad"},
    };
    for (const auto& [names, label] : news)
        if (!names->isEmpty())
            out << (done ? QStringLiteral("Loodi %1 (%2): %3") : QStringLiteral("Uued %1 (%2): %3"))
                       .arg(QString::fromUtf8(label))
                       .arg(names->size())
                       .arg(listed(*names));
    return out;
}

} // namespace palvik::import
