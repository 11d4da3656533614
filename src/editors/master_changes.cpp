/*
 * Turns what a master-data editor saves or deletes into rows of the change log. Each of the save
 * functions describes a record through its own fields lambda, as pairs of caption and shown value,
 * and recordLog runs that lambda over the record before and after so that both sides are compared
 * in the same form. Lists inside a record, such as a class's parameters and a title's
 * acquisitions, are compared separately and added to the same log. IDs are turned into names
 * through Names, which reads from the connection, so the log holds readable text. deletionEntry
 * has no second state to compare and reads everything it tells from the register, which therefore
 * still has to hold the record.
 */
#include "master_changes.h"

#include "asset_load.h"
#include "change_texts.h"
#include "connection.h"
#include "encodings.h"
#include "sql_dialect.h"

namespace palvik::editors {
namespace {

using namespace changes;

// Compares the two states of a record as lists of fields. Without `before` a null pointer goes to
// recordChanges in place of the old fields. The name of the copied record is passed on only for a
// copy: number -7 hands over copiedFrom, while 7 (existing) and 0 (new) hand over an empty text,
// whatever the caller looked up.
template <typename Record, typename ToFields>
RecordLog recordLog(const QString& kind, const std::optional<Record>& before, const Record& after,
                    qint64 id, ToFields fields, const QString& copiedFrom) {
    // Held in a local because recordChanges takes the old fields by pointer.
    const std::optional<Fields> old =
        before ? std::optional<Fields>(fields(*before)) : std::nullopt;
    return recordChanges(kind, id, old ? &*old : nullptr, fields(after),
                         after.number < 0 ? copiedFrom : QString());
}

// Blank names drop out and the others keep their order and any repeats: " RAM ", "  ", "CPU" gives
// "RAM", "CPU". Both sides of a comparison go through this, so added spaces or empty rows do not
// count as changes.
QStringList trimmedNames(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        if (!n.trimmed().isEmpty())
            out << n.trimmed();
    return out;
}

// Any negative count means no limit: -1 is told as "piiramatu", 0 as "0".
QString licences(qint64 n) {
    return n < 0 ? QStringLiteral("piiramatu") : QString::number(n);
}

// The acquisition grid in the form compareRows takes. A row is left out only when both its cells
// are blank; one with a date alone stays. A count that acquisitionCount cannot give a value for is
// told as 0.
std::vector<Fields> acquisitionRows(const std::vector<Acquisition>& rows) {
    std::vector<Fields> out;
    for (const Acquisition& a : rows) {
        if (a.when.trimmed().isEmpty() && a.count.trimmed().isEmpty())
            continue; // the save leaves an empty row out
        out.push_back({{QStringLiteral("Omandamine"), a.when.trimmed()},
                       {QStringLiteral("Arv"), licences(acquisitionCount(a.count).value_or(0))}});
    }
    return out;
}

} // namespace

// The name and the two flags are compared on every call, the parameters only when the record is
// marked as having them changed.
std::vector<db::LogEntry> classChanges(db::Connection& conn,
                                       const std::optional<ClassRecord>& before,
                                       const ClassRecord& after, qint64 id) {
    Names names(conn);
    const auto fields = [](const ClassRecord& r) {
        return Fields{{QStringLiteral("Nimetus"), r.name.trimmed()},
                      {QStringLiteral("Tarkvara arvestus"), yesNo(r.software)},
                      {QStringLiteral("Aktiivne"), yesNo(r.active)}};
    };
    // The minus undoes the sign that marks a copy: number -7 looks up class 7, the one copied
    // from. For an existing or new record the looked-up text is dropped in recordLog.
    RecordLog log = recordLog(QStringLiteral("Klass"), before, after, id, fields,
                              names.assetClass(-after.number));
    // Without the mark the list in `after` is not consulted. A new class or a copy has no
    // `before`, so its parameters are compared with an empty list.
    if (after.parametersChanged)
        log.add(nameChanges(QStringLiteral("Omadus"),
                            before ? trimmedNames(before->parameters) : QStringList(),
                            trimmedNames(after.parameters)));
    return std::move(log.entries());
}

// The location is told by its whole path, so moving it under another parent shows as a change of
// "Asukoht" just as a new own name does.
std::vector<db::LogEntry> locationChanges(db::Connection& conn,
                                          const std::optional<LocationRecord>& before,
                                          const LocationRecord& after, qint64 id, int moved) {
    Names names(conn);
    const auto fields = [](const LocationRecord& r) {
        return Fields{{QStringLiteral("Asukoht"), savedPath(r)},
                      {QStringLiteral("Aktiivne"), yesNo(r.active)}};
    };
    RecordLog log = recordLog(QStringLiteral("Asukoht"), before, after, id, fields,
                              names.location(-after.number));
    // One entry stands for all the moved descendants, giving the old and new beginnings of their
    // paths. Renaming "Maja 1" to "Maja 2" with three locations below tells the count 3 and the
    // pair "Maja 1 > …" and "Maja 2 > …". The old beginning comes from pathAsOpened, hence the
    // need for `before`.
    if (moved > 0 && before) {
        const QString below = pathSeparator() + QStringLiteral("…");
        log.add(counted(moved, "alamasukoha tee", "alamasukoha teed") +
                QStringLiteral(" muudetud (") + quotedValue(before->pathAsOpened + below) +
                QStringLiteral(" → ") + quotedValue(savedPath(after) + below) + u')');
    }
    return std::move(log.entries());
}

// The department is compared by name, not by ID, which is why this lambda captures `names`; it
// must not outlive that local.
std::vector<db::LogEntry> userChanges(db::Connection& conn, const std::optional<UserRecord>& before,
                                      const UserRecord& after, qint64 id) {
    Names names(conn);
    const auto fields = [&names](const UserRecord& r) {
        return Fields{{QStringLiteral("Nimi"), r.name.trimmed()},
                      {QStringLiteral("Isikukood"), r.personalCode.trimmed()},
                      {QStringLiteral("Osakond"), names.department(r.departmentId)},
                      {QStringLiteral("Amet"), r.job.trimmed()},
                      {QStringLiteral("Aktiivne"), yesNo(r.active)}};
    };
    return std::move(
        recordLog(QStringLiteral("Kasutaja"), before, after, id, fields, names.user(-after.number))
            .entries());
}

std::vector<db::LogEntry> departmentChanges(db::Connection& conn,
                                            const std::optional<DepartmentRecord>& before,
                                            const DepartmentRecord& after, qint64 id) {
    Names names(conn);
    const auto fields = [](const DepartmentRecord& r) {
        return Fields{{QStringLiteral("Nimi"), r.name.trimmed()}};
    };
    return std::move(recordLog(QStringLiteral("Osakond"), before, after, id, fields,
                               names.department(-after.number))
                         .entries());
}

std::vector<db::LogEntry> titleChanges(db::Connection& conn,
                                       const std::optional<TitleRecord>& before,
                                       const TitleRecord& after, qint64 id) {
    Names names(conn);
    // The total as the save stores it: the grid's sum once the grid has changed.
    const auto fields = [](const TitleRecord& r) {
        // Each record follows its own flag, so the old total can come from the stored number and
        // the new one from the grid. A negative total is shown as unlimited by licences().
        const qint64 total = r.acquisitionsChanged ? licenceTotal(r.acquisitions) : r.licences;
        return Fields{{QStringLiteral("Nimi"), r.name.trimmed()},
                      {QStringLiteral("Kommentaar"), r.comment.trimmed()},
                      {QStringLiteral("Litsentse"), licences(total)},
                      {QStringLiteral("Aktiivne"), yesNo(r.active)}};
    };
    RecordLog log = recordLog(QStringLiteral("Tarkvara"), before, after, id, fields,
                              names.title(-after.number));
    // The rows are told besides the total, since a changed date, or counts shifted between rows,
    // can leave the sum as it was. A record without `before` is compared with no rows.
    if (after.acquisitionsChanged)
        log.add(rowTexts(
            QStringLiteral("Omandamine"),
            compareRows(before ? acquisitionRows(before->acquisitions) : std::vector<Fields>(),
                        acquisitionRows(after.acquisitions))));
    return std::move(log.entries());
}

db::LogEntry deletionEntry(db::Connection& conn, int tag, qint64 id) {
    Names names(conn);
    const QString deleted = QStringLiteral(": kustutatud");
    // Joins the label, ": kustutatud" and the details in brackets. When described() gives an empty
    // text the brackets are left out too, so no "()" appears.
    const auto entry = [&](const QString& kind, const QString& label, const Fields& details) {
        const QString shown = described(details);
        return db::LogEntry{
            kind, id,
            label + deleted + (shown.isEmpty() ? QString() : QStringLiteral(" (") + shown + u')')};
    };
    // The tag decides which table `id` belongs to; the same number under another tag is another
    // record.
    switch (tag) {
    case 10: {
        AssetGeneral g;
        loadGeneral(conn, id, &g);
        return entry(QStringLiteral("Vara"), assetLabel(g.inventNr, id),
                     {{QStringLiteral("Klass"), names.assetClass(g.klassId)},
                      {QStringLiteral("Tootja"), g.tootja},
                      {QStringLiteral("Mudel"), g.mudel},
                      {QStringLiteral("Seerianumber"), g.seeriaNr}});
    }
    case 12:
        return entry(QStringLiteral("Asukoht"),
                     recordLabel(QStringLiteral("Asukoht"), names.location(id)), {});
    case 14:
        return entry(QStringLiteral("Klass"),
                     recordLabel(QStringLiteral("Klass"), names.assetClass(id)), {});
    case 16:
        return entry(QStringLiteral("Tarkvara"),
                     recordLabel(QStringLiteral("Tarkvara"), names.title(id)), {});
    // The name comes from Names; the user record is loaded only for its department. If it cannot
    // be loaded, the department is passed as an empty text.
    case 18: {
        const std::optional<UserRecord> user = loadUser(conn, id);
        return entry(
            QStringLiteral("Kasutaja"), recordLabel(QStringLiteral("Kasutaja"), names.user(id)),
            {{QStringLiteral("Osakond"), user ? names.department(user->departmentId) : QString()}});
    }
    case 20:
        return entry(QStringLiteral("Osakond"),
                     recordLabel(QStringLiteral("Osakond"), names.department(id)), {});
    // Every tag not listed above is treated as an inventory, so a new kind of record needs its own
    // case before this one. A missing row gives an empty name and date, and the entry is still
    // made.
    default: {
        const std::optional<RecordRow> row = readRecord(conn, QStringLiteral("Inventuur"), id);
        const QString name = row ? row->text("InvNimi").trimmed() : QString();
        // Counts the rows of PV_Inventuur_Abi that belong to this inventory. Once those rows are
        // deleted the count would be 0, so it has to be read first.
        const qint64 held = conn.Lahter(QStringLiteral("Count(*) FROM PV_Inventuur_Abi WHERE "
                                                       "InventuurID=") +
                                        db::sqlNumber(id))
                                .toLongLong();
        // The count is appended after the closing bracket, as a remark about the inventory's
        // contents and not one of its identifying fields.
        db::LogEntry e =
            entry(QStringLiteral("Inventuur"), recordLabel(QStringLiteral("Inventuur"), name),
                  {{QStringLiteral("Alguskuupäev"),
                    row ? dateText(row->value("KuupAlgus").toLongLong()) : QString()}});
        e.text += QStringLiteral("; inventuuris oli ") + counted(held, "vara", "vara");
        return e;
    }
    }
}

} // namespace palvik::editors
