/*
 * Imports master-data lists in two passes over the same rows. checkMasters() decides an action for
 * each row, planning new records in the MasterIndex and comparing existing ones with what their
 * editor loads. applyMasters() then has the index create the planned records and runs the same
 * update() again, this time writing. Both passes need the same file, mapping and index, because
 * plan rows are matched to file rows by position and the planned records live in the index.
 */
#include "master_import.h"

#include "class_editor.h"
#include "column_catalogue.h"
#include "connection.h"
#include "import_values.h"
#include "location_editor.h"
#include "mapped_row.h"
#include "software_title_editor.h"
#include "user_editor.h"

#include <QHash>

namespace palvik::import {
namespace {

using Kind = MasterIndex::Kind;

Kind kindOf(Target target) {
    switch (target) {
    case Target::Asukohad:
        return Kind::Location;
    case Target::Klassid:
        return Kind::Class;
    case Target::Tarkvara:
        return Kind::Title;
    case Target::Kasutajad:
        return Kind::User;
    default:
        return Kind::Department;
    }
}

// The editor's own message for a record without a name.
QString noName(Target target) {
    switch (target) {
    case Target::Asukohad:
        return QStringLiteral("Sisesta asukoht!");
    case Target::Klassid:
        return QStringLiteral("Sisesta nimetus!");
    default:
        return QStringLiteral("Sisesta nimi!");
    }
}

// Has to give equal keys to names that MasterIndex::find() treats as equal, or two rows naming one
// record would get past the duplicate check. For locations "x>y" and " X > Y " therefore share a
// key.
QString keyOf(Target target, const QString& name) {
    QString key = nameKey(name);
    if (target == Target::Asukohad) {
        QStringList levels;
        for (const QString& level : key.split(u'>'))
            levels << level.trimmed();
        key = levels.join(editors::pathSeparator());
    }
    return key;
}

QString written(const editors::SaveResult& r) {
    return r.saved() ? QString() : r.message;
}

// Reads rows of a list file into its editor's record.
class ListRows : public RowReader {
public:
    ListRows(Target target, const CsvFile& file, const Mapping& mapping,
             const ImportOptions& options, MasterIndex& masters)
        : RowReader(target, file, mapping, options, masters) {}

    // Plans the row's new record; its ID, or a message.
    std::optional<qint64> plan(const QString& name, QString* message) {
        switch (m_target) {
        case Target::Asukohad: {
            // Plans the missing levels above as well. On an error some of them may already be
            // planned; checkMasters() takes them back through its mark.
            const std::optional<qint64> id = m_masters.location(name, &m_error);
            if (!id)
                *message = failed(names::asukoht);
            return id;
        }
        case Target::Klassid:
            return m_masters.klass(name).id;
        case Target::Tarkvara:
            return m_masters.title(name);
        case Target::Kasutajad: {
            bool ok = true;
            // An unmapped and an empty department both reach user() as an empty string, which it
            // replaces by the department "-". Only a refused cell stops the row.
            const QString department = textCell(names::osakond, &ok).value_or(QString());
            if (!ok) {
                *message = failed(names::osakond);
                return std::nullopt;
            }
            return m_masters.user(name, department).id;
        }
        default:
            return m_masters.department(name);
        }
    }

    // The row's other fields on the planned record `id`.
    QString fillNew(qint64 id) {
        // Points into the index's entries, so it holds only while nothing more is planned for that
        // kind; nothing below plans anything. It is null for a record that is already in the
        // register.
        MasterIndex::Details* d = m_masters.planned(kindOf(m_target), id);
        if (!d)
            return {};
        QString message = flagCell(names::aktiivne, &d->active);
        if (!message.isEmpty())
            return message;
        switch (m_target) {
        case Target::Klassid:
            // Overrides the software mark that klass() gave the planned class, but only when the
            // column is mapped.
            return flagCell(names::klassTarkvara, &d->software);
        case Target::Tarkvara: {
            bool ok = true;
            if (const auto c = textCell(names::kommentaar, &ok))
                d->comment = *c;
            if (!ok)
                return failed(names::kommentaar);
            return licences(&d->licences);
        }
        case Target::Kasutajad:
            return userTexts(&d->personalCode, &d->job);
        default:
            return {};
        }
    }

    // The row's fields on the existing record `id` as its editor holds it; `changed` says
    // whether any differs. With `write` the record is then written through its editor's logic.
    QString update(db::Connection& conn, qint64 id, bool write, bool* changed,
                   QList<int>* refreshTags) {
        *changed = false;
        editors::SaveResult saved;
        // Assigns only on a difference, so `changed` stays false when the row repeats what is
        // stored, and such a record isn't written.
        const auto take = [&](auto& field, const auto& value) {
            if (!(field == value)) {
                field = value;
                *changed = true;
            }
        };
        const QString gone = editors::recordGoneMessage();
        QString message;
        switch (m_target) {
        case Target::Asukohad: {
            std::optional<editors::LocationRecord> r = editors::loadLocation(conn, id);
            if (!r)
                return gone;
            // Starts from the stored value, which flagCell() leaves alone when the column isn't
            // mapped, so a file without the column changes nothing. The other cases treat their
            // fields the same way.
            bool active = r->active;
            if (!(message = flagCell(names::aktiivne, &active)).isEmpty())
                return message;
            take(r->active, active);
            if (write && *changed)
                saved = editors::writeLocation(conn, *r);
            break;
        }
        case Target::Klassid: {
            std::optional<editors::ClassRecord> r = editors::loadClass(conn, id);
            if (!r)
                return gone;
            bool active = r->active;
            bool software = r->software;
            if (!(message = flagCell(names::aktiivne, &active)).isEmpty() ||
                !(message = flagCell(names::klassTarkvara, &software)).isEmpty())
                return message;
            // Only taking the mark away is checked against use; setting it, or leaving it as it
            // was, needs no query.
            if (r->software && !software && editors::classSoftwareInUse(conn, id))
                return QStringLiteral("Selle klassi juures on tarkvara juba kasutatud!");
            take(r->active, active);
            take(r->software, software);
            if (write && *changed)
                saved = editors::writeClass(conn, *r);
            break;
        }
        case Target::Tarkvara: {
            std::optional<editors::LoadedTitle> t = editors::loadTitle(conn, id);
            if (!t)
                return gone;
            editors::TitleRecord& r = t->record;
            bool active = r.active;
            if (!(message = flagCell(names::aktiivne, &active)).isEmpty())
                return message;
            take(r.active, active);
            bool ok = true;
            if (const auto c = textCell(names::kommentaar, &ok)) {
                // The list shows comments cut short; their shown start changes nothing.
                if (!shownStart(r.comment, *c))
                    take(r.comment, *c);
            }
            if (!ok)
                return failed(names::kommentaar);
            if (!(message = moreLicences(r, changed)).isEmpty())
                return message;
            if (write && *changed)
                saved = editors::writeTitle(conn, r);
            break;
        }
        case Target::Kasutajad: {
            std::optional<editors::UserRecord> r = editors::loadUser(conn, id);
            if (!r)
                return gone;
            QString code = r->personalCode;
            QString job = r->job;
            bool active = r->active;
            if (!(message = userTexts(&code, &job)).isEmpty() ||
                !(message = flagCell(names::aktiivne, &active)).isEmpty())
                return message;
            bool ok = true;
            if (const auto department = textCell(names::osakond, &ok)) {
                // A mapped but empty cell is refused for an existing user, unlike for a new one,
                // who gets the department "-".
                if (department->isEmpty())
                    return QStringLiteral("Vali osakond!");
                // May plan a department the register lacks. Its planned ID differs from the stored
                // one, so the row counts as changed; on the writing pass the department has been
                // created and the same call returns its real ID.
                take(r->departmentId, m_masters.department(*department));
            }
            if (!ok)
                return failed(names::osakond);
            take(r->personalCode, code);
            take(r->job, job);
            take(r->active, active);
            if (write && *changed)
                saved = editors::writeUser(conn, *r);
            break;
        }
        default:
            break; // a department has nothing but its name
        }
        // applyMasters() passes one list for all its rows, so a tag is added only when it isn't
        // there yet.
        for (int tag : saved.refreshTags)
            if (!refreshTags->contains(tag))
                *refreshTags << tag;
        return written(saved);
    }

private:
    // Sets each target as soon as its own cell passes, so a refused job can leave the code already
    // set. update() passes local copies and drops them on a message; for a new user the refused
    // row is rolled back.
    QString userTexts(QString* code, QString* job) {
        bool ok = true;
        if (const auto c = textCell(names::isikukood, &ok))
            *code = *c;
        if (!ok)
            return failed(names::isikukood);
        if (const auto c = textCell(names::amet, &ok))
            *job = *c;
        if (!ok)
            return failed(names::amet);
        return {};
    }

    // The licence total of a new title: -1 for unlimited, else a count.
    QString licences(qint64* total) {
        // An unmapped column leaves `total` as the caller set it, while a mapped empty cell reads
        // as 0.
        if (const auto c = cell(names::litsentse)) {
            const std::optional<qint64> n = wholeNumber(*c, &m_error);
            if (!n)
                return failed(names::litsentse);
            // -1 is the only negative number let through; "-2" is refused.
            if (*n < -1) {
                m_error = QStringLiteral("„%1“: litsentse on 0 või rohkem, piiramata on -1")
                              .arg(c->trimmed());
                return failed(names::litsentse);
            }
            *total = *n;
        }
        return {};
    }

    // A title's total is the sum of its acquisitions: a higher total is one more acquisition.
    QString moreLicences(editors::TitleRecord& r, bool* changed) {
        // Seeded with the stored total, so an unmapped column comes out equal and returns without
        // a change.
        qint64 wanted = r.licences;
        const QString message = licences(&wanted);
        if (!message.isEmpty() || wanted == r.licences)
            return message;
        const qint64 sum = editors::licenceTotal(r.acquisitions);
        // A negative sum stands for unlimited licences, so there is no count to work a difference
        // from.
        if (sum < 0)
            return QStringLiteral("Litsentse: tarkvaral on piiramata litsentsid; nende arvu "
                                  "muuda tarkvara lehel");
        if (wanted >= 0 && wanted < sum)
            return QStringLiteral("Litsentse: import saab litsentse ainult lisada (praegu %1, "
                                  "failis %2); vähenda nende arvu tarkvara lehel")
                .arg(sum)
                .arg(wanted);
        // With a sum of 5 and 8 in the file the new acquisition is "3"; with -1 in the file it is
        // "-1", for unlimited. Earlier acquisitions are left as they are, which is why a lower
        // count was refused above.
        r.acquisitions.push_back(
            {QStringLiteral("Import"), QString::number(wanted < 0 ? -1 : wanted - sum)});
        r.acquisitionsChanged = true;
        *changed = true;
        return {};
    }
};

} // namespace

QString listKeyName(Target target) {
    switch (target) {
    case Target::Asukohad:
        return names::asukoht;
    case Target::Klassid:
        return names::klass;
    case Target::Tarkvara:
        return names::nimi;
    case Target::Kasutajad:
        return names::kasutaja;
    default:
        return names::osakond;
    }
}

Plan checkMasters(db::Connection& conn, Target target, const CsvFile& file, const Mapping& mapping,
                  const ImportOptions& options, MasterIndex& masters, const Progress& progress) {
    ListRows reader(target, file, mapping, options, masters);
    const QString keyName = listKeyName(target);
    const int n = file.rows.size();
    // Line numbers by key, gathered before any row is judged, so that the first of two rows naming
    // one record is refused as well as the second. Rows without a name are left out; they get
    // their own message below.
    QHash<QString, std::vector<int>> lines;
    for (int row = 0; row < n; ++row) {
        const QString name = reader.cells().cell(file.rows, row, keyName).value_or(QString());
        if (!name.trimmed().isEmpty())
            lines[keyOf(target, name)].push_back(file.rows.line(row));
    }
    Plan plan;
    plan.target = target;
    plan.blankRows = file.blankRows;
    for (int row = 0; row < n; ++row) {
        if (progress)
            progress(row, n);
        reader.setRow(row);
        RowOutcome o;
        o.line = file.rows.line(row);
        bool ok = true;
        o.key = reader.textCell(keyName, &ok).value_or(QString());
        // Refusal is the starting point: a row has to reach one of the other actions below to keep
        // what it planned.
        o.action = RowAction::Refuse;
        const std::vector<int>& same = lines[keyOf(target, o.key)];
        const std::optional<qint64> known = masters.find(kindOf(target), o.key);
        // Taken before the row can plan anything, so that a refused row takes back all it added,
        // such as the levels above a location or a user's new department.
        const MasterIndex::Mark mark = masters.mark();
        if (!ok) {
            o.message = reader.failed(keyName);
        } else if (o.key.isEmpty()) {
            o.message = noName(target);
        } else if (same.size() > 1) {
            QStringList named;
            for (int line : same)
                named << QString::number(line);
            o.message = QStringLiteral("„%1“ kordub failis (read %2): kumba neist võtta, ei tea")
                            .arg(o.key, named.join(QStringLiteral(", ")));
        } else if (known && *known < kPlannedIds) {
            // IDs below kPlannedIds belong to the register. A name already planned by an earlier
            // row goes to the last branch instead: after a row "A > B" the row "A" finds its
            // record planned as the level above, plan() returns it and fillNew() sets its fields.
            o.id = *known;
            if (!options.update) {
                o.action = RowAction::Skip;
                o.message = QStringLiteral("on registris juba olemas (lisatakse ainult uusi)");
            } else {
                bool changed = false;
                QList<int> tags;
                // Compares without writing, though it can plan a new department for a user.
                o.message = reader.update(conn, o.id, false, &changed, &tags);
                if (o.message.isEmpty())
                    o.action = changed ? RowAction::Update : RowAction::Unchanged;
            }
        } else {
            const std::optional<qint64> id = reader.plan(o.key, &o.message);
            if (id)
                o.message = reader.fillNew(*id);
            if (id && o.message.isEmpty())
                o.action = RowAction::Add;
        }
        if (o.action == RowAction::Refuse)
            masters.rollback(mark);
        // One outcome for each row, refused ones included, keeps plan.rows in step with file.rows;
        // applyMasters() uses the same index for both.
        plan.rows.push_back(std::move(o));
    }
    if (progress)
        progress(n, n);
    // Read after the last row, when the plans of refused rows are gone, so it names what create()
    // will write.
    plan.missing = masters.missing();
    return plan;
}

Outcome applyMasters(db::Connection& conn, Target target, const CsvFile& file,
                     const Mapping& mapping, const ImportOptions& options, MasterIndex& masters,
                     Plan& plan, const Progress& progress) {
    ListRows reader(target, file, mapping, options, masters);
    Outcome outcome;
    db::Transaction tx(conn.database());
    // Has to come before the rows: an updated user may move to a planned department, whose real ID
    // exists only from here on.
    masters.create(conn, &outcome);
    const int n = int(plan.rows.size());
    for (int row = 0; row < n; ++row) {
        if (progress)
            progress(row, n);
        RowOutcome& o = plan.rows[size_t(row)];
        reader.setRow(row);
        if (o.action == RowAction::Add) {
            // For a new record the check knew only a planned ID; now that create() has run, the
            // name finds the real one.
            o.id = masters.find(kindOf(target), o.key).value_or(0);
            ++outcome.added;
        } else if (o.action == RowAction::Update) {
            bool changed = false;
            // Loads the record afresh, so changes made since the check are seen. A refusal now
            // throws before the commit, and a row whose values have been stored in the meantime
            // becomes Unchanged.
            const QString message = reader.update(conn, o.id, true, &changed, &outcome.refreshTags);
            if (!message.isEmpty())
                throw ImportFailed(QStringLiteral("Real %1: %2 Midagi ei imporditud; kontrolli "
                                                  "faili uuesti.")
                                       .arg(o.line)
                                       .arg(message));
            if (changed)
                ++outcome.changed;
            else
                o.action = RowAction::Unchanged;
        }
    }
    // Logged inside the transaction, so the log entry is committed together with the records it
    // tells of.
    if (outcome.wrote())
        db::writeLog(conn.database(), importLogEntry(plan, options));
    tx.commit();
    if (progress)
        progress(n, n);
    return outcome;
}

} // namespace palvik::import
