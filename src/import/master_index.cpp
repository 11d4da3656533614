/*
 * Keeps the register's master data in memory and lets an import plan new records beside it. load()
 * fills one list for each kind; the planning calls then return the record a name finds or append a
 * planned one, numbered from kPlannedIds up. mark() and rollback() drop what a refused row
 * planned, and create() writes what is left and swaps in the real IDs. In each list the first
 * `existing` entries come from the register and the rest are planned; both lookup tables hold
 * positions in that list.
 */
#include "master_index.h"

#include "class_editor.h"
#include "connection.h"
#include "import_values.h"
#include "location_editor.h"
#include "schema.h"
#include "software_title_editor.h"
#include "user_editor.h"

#include <limits>

namespace palvik::import {
namespace {

// A path with its levels trimmed and joined by the separator.
QString tidyPath(const QString& path) {
    QStringList levels;
    for (const QString& level : path.split(u'>'))
        levels << level.trimmed();
    return levels.join(editors::pathSeparator());
}

// "x>y" and " X > Y " give the same key, since the levels are trimmed and rejoined before the
// names are compared without case.
QString locationKey(const QString& path) {
    return nameKey(tidyPath(path));
}

template <typename Fill> void read(db::Connection& conn, const QString& sql, Fill fill) {
    db::Statement st = conn.database().prepare(sql);
    while (st.step())
        fill(st);
}

// Callers that plan a record pass ID 0, which plan() replaces.
MasterIndex::Entry entry(qint64 id, const QString& name, qint64 departmentId = 0,
                         bool software = false) {
    MasterIndex::Entry e;
    e.id = id;
    e.name = name;
    e.departmentId = departmentId;
    e.software = software;
    return e;
}

// `what` names the record ("%1") and tells the editor's refusal ("%2").
[[noreturn]] void refusedBy(const QString& what, const QString& name,
                            const editors::SaveResult& r) {
    // The two-argument arg() fills both places at once, so a "%2" inside the name is left as it
    // is.
    throw ImportFailed(what.arg(name, r.message));
}

} // namespace

// The pointer goes into `entries` and must not be kept past a plan() or rollback() of this list.
const MasterIndex::Entry* MasterIndex::Records::find(const QString& key) const {
    const auto it = byKey.constFind(key);
    return it == byKey.cend() ? nullptr : &entries[it.value()];
}

const MasterIndex::Entry* MasterIndex::Records::findId(qint64 id) const {
    const auto it = byId.constFind(id);
    return it == byId.cend() ? nullptr : &entries[it.value()];
}

// With 10 existing entries and 12 in all, the next ID is kPlannedIds + 2. The key must be new to
// the list: insert() would otherwise redirect it, and a later rollback() would remove it
// altogether. The callers therefore look it up first.
qint64 MasterIndex::Records::plan(const QString& key, Entry e) {
    e.id = kPlannedIds + qint64(entries.size() - existing);
    e.key = key;
    byKey.insert(key, entries.size());
    byId.insert(e.id, entries.size());
    entries.push_back(e);
    return e.id;
}

// Removes from the end, so the positions the tables hold for the remaining entries stay right. The
// floor at `existing` keeps the register's own entries whatever size is asked for.
void MasterIndex::Records::rollback(size_t size) {
    while (entries.size() > std::max(size, existing)) {
        byId.remove(entries.back().id);
        byKey.remove(entries.back().key);
        entries.pop_back();
    }
}

// Position and key stay the same, so a lookup by name now gives the real ID, while the planned ID
// is no longer found.
void MasterIndex::Records::adopt(size_t index, qint64 id) {
    byId.remove(entries[index].id);
    entries[index].id = id;
    byId.insert(id, index);
}

// Begins from an empty index, so earlier plans are dropped. The queries sort by ID because the
// order decides which record a repeated name finds.
void MasterIndex::load(db::Connection& conn) {
    *this = MasterIndex();
    const auto add = [](Records& kind, const QString& key, Entry e) {
        e.key = key;
        kind.byId.insert(e.id, kind.entries.size());
        // When two records share a key the name finds the first, the one with the lower ID; the
        // other can still be found by its ID.
        if (!kind.byKey.contains(key))
            kind.byKey.insert(key, kind.entries.size());
        kind.entries.push_back(std::move(e));
        kind.existing = kind.entries.size();
    };
    read(conn, QStringLiteral("SELECT ID, Osakonna_nimi FROM PV_Osakond ORDER BY ID;"),
         [&](db::Statement& st) {
             const QString name = st.text(1).trimmed();
             add(m_departments, nameKey(name), entry(st.integer(0), name));
         });
    read(conn, QStringLiteral("SELECT ID, Nimetus, Tarkvara FROM PV_Klass ORDER BY ID;"),
         [&](db::Statement& st) {
             const QString name = st.text(1).trimmed();
             add(m_classes, nameKey(name), entry(st.integer(0), name, 0, st.text(2) == u"1"));
         });
    read(conn, QStringLiteral("SELECT ID, Asukoht FROM PV_Asukoht ORDER BY ID;"),
         [&](db::Statement& st) {
             const QString path = st.text(1).trimmed();
             add(m_locations, locationKey(path), entry(st.integer(0), path));
         });
    read(conn, QStringLiteral("SELECT ID, Kasutaja_Nimi, OsakondID FROM PV_Kasutaja ORDER BY ID;"),
         [&](db::Statement& st) {
             const QString name = st.text(1).trimmed();
             // A user without a department gets 0 here.
             add(m_users, nameKey(name),
                 entry(st.integer(0), name, st.isNull(2) ? 0 : st.integer(2)));
         });
    read(conn, QStringLiteral("SELECT ID, Nimi FROM PV_Tarkvara ORDER BY ID;"),
         [&](db::Statement& st) {
             const QString name = st.text(1).trimmed();
             add(m_titles, nameKey(name), entry(st.integer(0), name));
         });
}

MasterIndex::ClassInfo MasterIndex::klass(const QString& name) {
    const QString key = nameKey(name);
    if (const Entry* e = m_classes.find(key))
        return {e->id, e->name, e->software};
    Entry planned = entry(0, name);
    // The mark is kept twice: the entry's own is what lookups report, the one in `details` is what
    // create() writes and what a list file's column may change.
    planned.software = m_softwareClasses.contains(key);
    planned.details.software = planned.software;
    return {m_classes.plan(key, planned), name, planned.software};
}

// Walks the path from the top and plans each level that isn't there yet, so parents come before
// their children in the list. An error can come after upper levels were planned; they stay until
// the caller rolls back.
std::optional<qint64> MasterIndex::location(const QString& path, QString* error) {
    const int limit = db::textLength(QStringLiteral("PV_Asukoht"), QStringLiteral("Asukoht"));
    QString stored;
    qint64 id = 0;
    for (const QString& raw : path.split(u'>')) {
        const QString level = raw.trimmed();
        // An empty path splits into one empty level, so it is refused here too.
        if (level.isEmpty()) {
            *error = tr("asukohas „%1“ on tühi tase").arg(path.trimmed());
            return std::nullopt;
        }
        stored = editors::locationPath(stored, level);
        const QString key = locationKey(stored);
        if (const Entry* e = m_locations.find(key)) {
            stored = e->name; // the register's own spelling of the levels above
            id = e->id;
            continue;
        }
        // The limit applies to the whole path, which is stored in one column, and is tested only
        // for a level about to be planned.
        if (characters(stored) > limit) {
            *error = tr("asukoht „%1“ on liiga pikk (lubatud on %2 märki)").arg(stored).arg(limit);
            return std::nullopt;
        }
        id = m_locations.plan(key, entry(0, stored));
    }
    return id;
}

QString MasterIndex::locationPath(qint64 id) const {
    const Entry* e = m_locations.findId(id);
    return e ? e->name : QString();
}

// Only the key is normalised; a planned name is kept as given, so it should come in trimmed.
qint64 MasterIndex::department(const QString& name) {
    const QString key = nameKey(name);
    if (const Entry* e = m_departments.find(key))
        return e->id;
    return m_departments.plan(key, entry(0, name));
}

// A known user comes back with the department already held for them; `department` counts only for
// a new one.
MasterIndex::UserInfo MasterIndex::user(const QString& name, const QString& department) {
    const QString key = nameKey(name);
    if (const Entry* e = m_users.find(key))
        return *existingUser(e->id);
    const QString dept = department.isEmpty() ? QStringLiteral("-") : department;
    // Comes before the user is planned, as the user's entry carries this ID and existingUser()
    // looks up the name by it.
    const qint64 deptId = this->department(dept);
    return *existingUser(m_users.plan(key, entry(0, name, deptId)));
}

std::optional<MasterIndex::UserInfo> MasterIndex::existingUser(qint64 id) const {
    const Entry* e = m_users.findId(id);
    if (!e)
        return std::nullopt;
    // Without a matching department, as for ID 0, the name is left empty.
    const Entry* d = m_departments.findId(e->departmentId);
    return UserInfo{e->id, e->name, e->departmentId, d ? d->name : QString()};
}

qint64 MasterIndex::title(const QString& name) {
    const QString key = nameKey(name);
    if (const Entry* e = m_titles.find(key))
        return e->id;
    return m_titles.plan(key, entry(0, name));
}

std::optional<MasterIndex::ClassInfo> MasterIndex::classById(qint64 id) const {
    const Entry* e = m_classes.findId(id);
    if (!e)
        return std::nullopt;
    return ClassInfo{e->id, e->name, e->software};
}

bool MasterIndex::hasTitle(const QString& name) const {
    return m_titles.find(nameKey(name)) != nullptr;
}

// Splits a comma-separated list into titles whose own names may hold commas. best[j] describes the
// best reading of the first j pieces: its unknown names, its number of titles and the position
// where its last title starts. An empty text gives an empty list, not an error.
std::optional<std::vector<editors::SoftwareRow>> MasterIndex::software(const QString& text,
                                                                       QString* error) {
    QStringList pieces;
    for (const QString& p : text.split(u','))
        if (!p.trimmed().isEmpty())
            pieces << p.trimmed();
    const int n = int(pieces.size());
    const QString oemMark = QStringLiteral(" OEM");
    struct Step {
        int unknown = std::numeric_limits<int>::max();
        int segments = 0;
        int from = -1;
        QString name;
        bool oem = false;
    };
    // Fewest unknown names first, then fewest titles: "Office, Pro" is one title when the
    // register has it.
    std::vector<Step> best(size_t(n) + 1);
    best[0].unknown = 0;
    for (int i = 0; i < n; ++i) {
        if (best[size_t(i)].unknown == std::numeric_limits<int>::max())
            continue;
        // Tries pieces i to j-1 as one title. Take "Office, Pro, Zip OEM" with "Office, Pro" and
        // "Zip" known: best[2] becomes 0 unknown and 1 title from position 0, which "Office" plus
        // "Pro" with 2 unknown can't beat, and best[3] adds "Zip" with the OEM mark.
        for (int j = i + 1; j <= n; ++j) {
            const QString whole = pieces.mid(i, j - i).join(QStringLiteral(", "));
            const bool marked = whole.endsWith(oemMark);
            const QString bare = marked ? whole.chopped(oemMark.size()).trimmed() : whole;
            QString name;
            bool oem = false;
            int unknown = best[size_t(i)].unknown;
            // The full text is looked up before the mark is taken off, so a title whose own name
            // ends in " OEM" is kept whole. The lookup covers planned titles too.
            if (hasTitle(whole)) {
                name = whole;
            } else if (marked && hasTitle(bare)) {
                name = bare;
                oem = true;
            } else if (j == i + 1) {
                // A single piece may be unknown and is planned as a new title later. Joined pieces
                // count only when they match a title, so a new name gets no comma from here.
                name = bare;
                oem = marked;
                ++unknown;
            } else {
                continue;
            }
            const int segments = best[size_t(i)].segments + 1;
            Step& to = best[size_t(j)];
            // If "Office", "Pro" and "Office, Pro" are all known, both readings have 0 unknown and
            // the one with fewer titles wins. On a full tie the reading found first stays.
            if (unknown < to.unknown || (unknown == to.unknown && segments < to.segments))
                to = {unknown, segments, i, name, oem};
        }
    }
    std::vector<std::pair<QString, bool>> chosen;
    // Follows `from` back from the last piece to position 0, inserting at the front to restore the
    // order of the text.
    for (int at = n; at > 0; at = best[size_t(at)].from)
        chosen.insert(chosen.begin(), {best[size_t(at)].name, best[size_t(at)].oem});

    const int limit = db::textLength(QStringLiteral("PV_Tarkvara"), QStringLiteral("Nimi"));
    std::vector<editors::SoftwareRow> rows;
    QSet<qint64> seen;
    for (const auto& [name, oem] : chosen) {
        if (characters(name) > limit) {
            *error =
                tr("tarkvara nimi „%1“ on liiga pikk (lubatud on %2 märki)").arg(name).arg(limit);
            return std::nullopt;
        }
        // May plan the title, so an error further on leaves earlier ones planned until the caller
        // rolls back.
        const qint64 id = title(name);
        // "Zip, Zip OEM" ends here when "Zip OEM" is no title of its own, as both come to the same
        // ID.
        if (seen.contains(id)) {
            *error = tr("tarkvara „%1“ on loendis kaks korda").arg(name);
            return std::nullopt;
        }
        seen.insert(id);
        // Takes the name from the index, so a known title appears in the register's spelling, not
        // the file's.
        rows.push_back({id, m_titles.findId(id)->name, oem});
    }
    return rows;
}

MasterIndex::Records& MasterIndex::records(Kind kind) {
    switch (kind) {
    case Kind::Department:
        return m_departments;
    case Kind::Class:
        return m_classes;
    case Kind::Location:
        return m_locations;
    case Kind::User:
        return m_users;
    case Kind::Title:
        break;
    }
    return m_titles;
}

const MasterIndex::Records& MasterIndex::records(Kind kind) const {
    // The other overload changes nothing itself, and its result is handed out as const again.
    return const_cast<MasterIndex*>(this)->records(kind);
}

std::optional<qint64> MasterIndex::find(Kind kind, const QString& name) const {
    const Entry* e = records(kind).find(kind == Kind::Location ? locationKey(name) : nameKey(name));
    if (!e)
        return std::nullopt;
    return e->id;
}

MasterIndex::Details* MasterIndex::planned(Kind kind, qint64 id) {
    Records& r = records(kind);
    const auto it = r.byId.constFind(id);
    // Positions below `existing` are the register's records, whose details aren't loaded here.
    if (it == r.byId.cend() || it.value() < r.existing)
        return nullptr;
    return &r.entries[it.value()].details;
}

// Sizes are enough to return to, because planning only appends.
MasterIndex::Mark MasterIndex::mark() const {
    return {m_departments.entries.size(), m_classes.entries.size(), m_locations.entries.size(),
            m_users.entries.size(), m_titles.entries.size()};
}

// Drops the entries added since the mark; details changed on entries that stay are kept.
void MasterIndex::rollback(const Mark& mark) {
    m_departments.rollback(mark.departments);
    m_classes.rollback(mark.classes);
    m_locations.rollback(mark.locations);
    m_users.rollback(mark.users);
    m_titles.rollback(mark.titles);
}

Missing MasterIndex::missing() const {
    Missing m;
    const auto planned = [](const Records& kind, QStringList& out) {
        for (size_t i = kind.existing; i < kind.entries.size(); ++i)
            out << kind.entries[i].name;
    };
    planned(m_departments, m.departments);
    planned(m_classes, m.classes);
    planned(m_locations, m.locations);
    for (size_t i = m_users.existing; i < m_users.entries.size(); ++i) {
        const Entry* d = m_departments.findId(m_users.entries[i].departmentId);
        m.users << QStringLiteral("%1 (%2)").arg(m_users.entries[i].name, d ? d->name : QString());
    }
    planned(m_titles, m.titles);
    return m;
}

bool MasterIndex::plansAnything() const {
    return !missing().empty();
}

// Opens no transaction itself, so the caller must hold one: a refusal throws after earlier records
// may have been written. Departments go before users, who need their IDs, and locations follow
// planning order, which puts a parent before its children.
void MasterIndex::create(db::Connection& conn, Outcome* outcome) {
    // Read first, because nothing counts as planned once `existing` is moved further down.
    const Missing planned = missing();
    QHash<qint64, qint64> departmentIds; // planned -> created
    for (size_t i = m_departments.existing; i < m_departments.entries.size(); ++i) {
        const Entry& e = m_departments.entries[i];
        const editors::SaveResult r = editors::writeDepartment(conn, {0, e.name});
        if (!r.saved())
            refusedBy(tr("Osakond „%1“: %2"), e.name, r);
        // Noted before adopt() overwrites e.id, which is still the planned ID here.
        departmentIds.insert(e.id, r.id);
        m_departments.adopt(i, r.id);
    }
    for (size_t i = m_classes.existing; i < m_classes.entries.size(); ++i) {
        const Entry& e = m_classes.entries[i];
        editors::ClassRecord record;
        record.name = e.name;
        record.software = e.details.software;
        record.active = e.details.active;
        record.parametersChanged = true;
        const editors::SaveResult r = editors::writeClass(conn, record);
        if (!r.saved())
            refusedBy(tr("Klass „%1“: %2"), e.name, r);
        m_classes.adopt(i, r.id);
    }
    for (size_t i = m_locations.existing; i < m_locations.entries.size(); ++i) {
        const Entry& e = m_locations.entries[i];
        editors::LocationRecord record;
        record.parentPath = editors::parentPathOf(e.name);
        record.ownName = editors::ownNameOf(e.name);
        record.active = e.details.active;
        const editors::SaveResult r = editors::writeLocation(conn, record);
        if (!r.saved())
            refusedBy(tr("Asukoht „%1“: %2"), e.name, r);
        m_locations.adopt(i, r.id);
    }
    for (size_t i = m_users.existing; i < m_users.entries.size(); ++i) {
        Entry& e = m_users.entries[i];
        // If planned ID kPlannedIds was created as 42, the user gets 42; an ID not in the map is a
        // register department's and stays. The entry itself is changed too, since adopt() has
        // removed the planned department ID from the lookup.
        e.departmentId = departmentIds.value(e.departmentId, e.departmentId);
        editors::UserRecord record;
        record.name = e.name;
        record.departmentId = e.departmentId;
        record.personalCode = e.details.personalCode;
        record.job = e.details.job;
        record.active = e.details.active;
        const editors::SaveResult r = editors::writeUser(conn, record);
        if (!r.saved())
            refusedBy(tr("Kasutaja „%1“: %2"), e.name, r);
        m_users.adopt(i, r.id);
    }
    for (size_t i = m_titles.existing; i < m_titles.entries.size(); ++i) {
        const Entry& e = m_titles.entries[i];
        editors::TitleRecord record;
        record.name = e.name;
        record.comment = e.details.comment;
        record.active = e.details.active;
        // A total of 0 gets no acquisition, while -1 for unlimited is written as one like any
        // count.
        if (e.details.licences != 0) {
            record.acquisitions = {{QStringLiteral("Import"), QString::number(e.details.licences)}};
            record.acquisitionsChanged = true;
        }
        const editors::SaveResult r = editors::writeTitle(conn, record);
        if (!r.saved())
            refusedBy(tr("Tarkvara „%1“: %2"), e.name, r);
        m_titles.adopt(i, r.id);
    }
    // Moved only after the loops, which start from it. The new entries now count as the register's
    // own, and rollback() can no longer remove them.
    for (Records* kind : {&m_departments, &m_classes, &m_locations, &m_users, &m_titles})
        kind->existing = kind->entries.size();
    if (!outcome)
        return;
    outcome->created = planned;
    const std::pair<const QStringList*, int> tags[] = {{&planned.departments, 20},
                                                       {&planned.classes, 14},
                                                       {&planned.locations, 12},
                                                       {&planned.users, 18},
                                                       {&planned.titles, 16}};
    // Only kinds with something created add their tag, and a tag already in the outcome isn't
    // repeated.
    for (const auto& [names, tag] : tags)
        if (!names->isEmpty() && !outcome->refreshTags.contains(tag))
            outcome->refreshTags << tag;
}

} // namespace palvik::import
