/*
 * Imports asset rows in two passes that share one way of reading. checkAssets matches the file's
 * keys with the register and gives each row an action; applyAssets then takes the rows to add or
 * update, reads them again and saves them in one transaction. In both, AssetRows puts the mapped
 * cells into an asset record and marks the tabs that change, and those marks decide whether a row
 * counts as unchanged. Both passes use a MasterIndex, which resolves names of classes, places,
 * users and software and gathers those the register lacks. The check has to come first, because
 * the second pass follows its plan row by row.
 */
#include "asset_import.h"

#include "asset_load.h"
#include "asset_save.h"
#include "column_catalogue.h"
#include "connection.h"
#include "encodings.h"
#include "import_values.h"
#include "mapped_row.h"
#include "master_data.h"
#include "schema.h"

#include <QHash>

#include <algorithm>

namespace palvik::import {
namespace {

using editors::AssetRecord;
using editors::AssetTab;
using editors::TabState;

// The register's first user ("Reserv" in a new register) holds an asset whose user is empty.
constexpr qint64 kReserveUser = 1;
// Lines named in a message about a repeated key.
constexpr int kLinesNamed = 10;

// Decides whether the write-off tab counts as changed. A field added to WriteOff must be compared
// here too, or a change in that field alone would go unnoticed and not be saved.
bool sameWriteOff(const editors::WriteOff& a, const editors::WriteOff& b) {
    return a.maha == b.maha && a.kuupMaha == b.kuupMaha && a.pohjus == b.pohjus &&
           a.dokument == b.dokument && a.havit == b.havit && a.kuupHavit == b.kuupHavit &&
           a.havitDokument == b.havitDokument;
}

// Compares the lists without regard to order, so titles 7, 3 equal 3, 7. The parameters are copies
// because they are sorted here. Only the id and the OEM mark count, and lists of different length
// are unequal.
bool sameSoftware(std::vector<editors::SoftwareRow> a, std::vector<editors::SoftwareRow> b) {
    const auto byId = [](const editors::SoftwareRow& x, const editors::SoftwareRow& y) {
        return x.id < y.id;
    };
    std::sort(a.begin(), a.end(), byId);
    std::sort(b.begin(), b.end(), byId);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const editors::SoftwareRow& x, const editors::SoftwareRow& y) {
                          return x.id == y.id && x.oem == y.oem;
                      });
}

// Tells a row that alters something from one that repeats what the register holds. It decides both
// the Unchanged action and whether a saved asset is validated.
bool anyChanged(const AssetRecord& r) {
    return std::any_of(r.tabs.begin(), r.tabs.end(),
                       [](TabState s) { return s == TabState::Changed; });
}

// Every tab starts as loaded, so the empty ones are taken as known and not as still to be read.
// The general and place tabs are marked as changed at once, since a new asset needs both even
// where the file leaves them empty.
AssetRecord newAsset() {
    AssetRecord r;
    r.tabs.fill(TabState::Loaded);
    r.setState(AssetTab::Yld, TabState::Changed);
    r.setState(AssetTab::Asukoht, TabState::Changed);
    return r;
}

// Reads rows of a file into asset records, as the asset editor would hold them.
class AssetRows : public RowReader {
public:
    AssetRows(const CsvFile& file, const Mapping& mapping, const ImportOptions& options,
              MasterIndex& masters)
        : RowReader(Target::Vara, file, mapping, options, masters) {}

    // What the asset's save needs read of a saved asset to change the mapped fields.
    editors::SavedParts parts() const {
        editors::SavedParts p;
        // Reading each part costs work per asset, so a part is asked for when a mapped column can
        // touch it.
        p.parameters = !m_cells.parameters().empty();
        p.movements = m_cells.has(names::asukoht) || m_cells.has(names::kasutaja);
        // The class column needs the software too: software() refuses a class that keeps no
        // account of software while the asset still has some, and can tell that only if the titles
        // were loaded.
        p.software = m_cells.has(names::tarkvara) || m_cells.has(names::klass);
        return p;
    }

    // Puts the row's mapped values into `r` (a new asset, or a saved one as loadSaved gives it),
    // marking each tab whose values change. Returns the first message that applies when the row
    // cannot be taken.
    QString read(int row, AssetRecord& r) {
        // The cell readers work on the row set here and the helpers on the record set next, so
        // both come before the first helper.
        setRow(row);
        m_record = &r;
        // The order matters: general() settles the class that software() tests. After the first
        // message the remaining helpers are skipped and the record may be half filled, so a caller
        // must not save it.
        QString message = general();
        if (message.isEmpty())
            message = parameters();
        if (message.isEmpty())
            message = place();
        if (message.isEmpty())
            message = software();
        if (message.isEmpty())
            message = notesAndWriteOff();
        // A saved asset that the row does not alter is not validated. An old record that breaks
        // one of the editor's rules thus counts as unchanged instead of being refused for
        // something the file did not bring.
        if (message.isEmpty() && (r.isNew() || anyChanged(r)))
            message = editors::validateAsset(r, m_options.today).message;
        return message;
    }

private:
    // Assigns and marks the tab when the value differs. Fields written past this function need
    // their own setState, or the change is not seen as one.
    template <typename T> void put(AssetTab tab, T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        m_record->setState(tab, TabState::Changed);
    }

    // Reads the fields of the general tab. textCell can return no value for two reasons, told
    // apart by ok: with ok still true the field keeps its value, with ok false the row is refused.
    QString general() {
        editors::AssetGeneral& g = m_record->general;
        bool ok = true;
        if (const auto name = textCell(names::klass, &ok)) {
            // An empty class cell gives id 0, which clears the class. The name is copied straight
            // into the record, while the change is judged by the id, so a mere difference in the
            // name's spelling marks nothing.
            qint64 id = 0;
            if (!name->isEmpty()) {
                const MasterIndex::ClassInfo k = m_masters.klass(*name);
                id = k.id;
                g.klass = k.name;
            }
            put(AssetTab::Yld, g.klassId, id);
        } else if (!ok) {
            return failed(names::klass);
        }
        const std::pair<const QString&, QString editors::AssetGeneral::*> texts[] = {
            {names::tootja, &editors::AssetGeneral::tootja},
            {names::mudel, &editors::AssetGeneral::mudel},
            {names::inventNr, &editors::AssetGeneral::inventNr},
            {names::seeriaNr, &editors::AssetGeneral::seeriaNr},
            {names::ostudokument, &editors::AssetGeneral::ostudokument},
            {names::muuja, &editors::AssetGeneral::muuja},
            {names::valuuta, &editors::AssetGeneral::valuuta},
        };
        for (const auto& [name, member] : texts) {
            const std::optional<QString> v = textCell(name, &ok);
            if (!ok)
                return failed(name);
            if (v)
                put(AssetTab::Yld, g.*member, *v);
        }
        // The amount is parsed before it is compared, so a cell that is no amount refuses the row.
        if (const auto c = cell(names::maksumus)) {
            const std::optional<QString> v = amount(*c, &m_error);
            if (!v)
                return failed(names::maksumus);
            // Compared as stored: "12,5" is the "12,50" the register holds.
            if (db::moneyFromText(g.maksumus) != db::moneyFromText(*v))
                put(AssetTab::Yld, g.maksumus, *v);
        }
        const std::pair<const QString&, qint64 editors::AssetGeneral::*> dates[] = {
            {names::kuupOst, &editors::AssetGeneral::kuupOst},
            {names::kuupGarantii, &editors::AssetGeneral::kuupGarantii},
        };
        for (const auto& [name, member] : dates) {
            if (const auto c = cell(name)) {
                const std::optional<qint64> d = storedDate(*c, m_options.dateFormat, &m_error);
                if (!d)
                    return failed(name);
                put(AssetTab::Yld, g.*member, *d);
            }
        }
        return {};
    }

    // Handles two kinds of data on one tab: the fixed fields ip and nimi, and the free parameters,
    // each of which has a column of its own in the file.
    QString parameters() {
        AssetRecord& r = *m_record;
        bool ok = true;
        for (const auto& [name, member] :
             {std::pair{names::ip, &AssetRecord::ip}, std::pair{names::nimi, &AssetRecord::nimi}}) {
            const std::optional<QString> v = textCell(name, &ok);
            if (!ok)
                return failed(name);
            if (v)
                put(AssetTab::Para, r.*member, *v);
        }
        // The name and the value have separate limits, taken from the schema and the column
        // catalogue. The name comes from the header, so a header that is too long refuses the rows
        // whichever value they hold.
        const int nameLimit =
            db::textLength(QStringLiteral("PV_Vara_Omadus"), QStringLiteral("Nimetus"));
        const int valueLimit =
            fieldLength(fields(Target::Vara)[size_t(fieldIndex(Target::Vara, names::parameeter))]);
        for (const auto& [parameter, column] : m_cells.parameters()) {
            const QString what = parameterPrefix() + parameter;
            if (characters(parameter) > nameLimit)
                return QStringLiteral("%1: nimi on liiga pikk (lubatud on %2 märki)")
                    .arg(what)
                    .arg(nameLimit);
            const std::optional<QString> value =
                text(m_rows.field(m_row, column), valueLimit, &m_error);
            if (!value)
                return what + QStringLiteral(": ") + m_error;
            // An empty cell leaves the parameter as it is: one row per value.
            if (value->isEmpty())
                continue;
            // Names are compared through nameKey and not letter by letter, so a header spelt
            // differently but with the same key changes the saved parameter instead of adding a
            // second one.
            auto same = std::find_if(r.parameters.begin(), r.parameters.end(),
                                     [&](const editors::ParameterRow& p) {
                                         return nameKey(p.nimetus) == nameKey(parameter);
                                     });
            if (same != r.parameters.end()) {
                put(AssetTab::Para, same->vaartus, *value);
                continue;
            }
            // A new parameter goes after the highest number in use and does not fill gaps: with 1,
            // 2 and 5 present it gets 6, and a second new one in the same row gets 7. The first
            // parameter of an asset gets 1.
            int last = 0;
            for (const editors::ParameterRow& p : r.parameters)
                last = std::max(last, p.jrk);
            r.parameters.push_back({last + 1, parameter, *value});
            r.setState(AssetTab::Para, TabState::Changed);
        }
        return {};
    }

    // Works out where the asset should be and who should hold it, taking what the file leaves out
    // from the current movement, and adds a movement if either differs from that one. Earlier
    // movements are not altered.
    QString place() {
        AssetRecord& r = *m_record;
        bool ok = true;
        const std::optional<QString> location = textCell(names::asukoht, &ok);
        if (!ok)
            return failed(names::asukoht);
        const std::optional<QString> user = textCell(names::kasutaja, &ok);
        if (!ok)
            return failed(names::kasutaja);
        const std::optional<QString> department = textCell(names::osakond, &ok);
        if (!ok)
            return failed(names::osakond);
        const std::optional<QString> alus = textCell(names::alus, &ok);
        if (!ok)
            return failed(names::alus);

        // 0 stands for no place given by the file.
        qint64 locationId = 0;
        if (location && !location->isEmpty()) {
            const std::optional<qint64> id = m_masters.location(*location, &m_error);
            if (!id)
                return failed(names::asukoht);
            locationId = *id;
        }
        std::optional<MasterIndex::UserInfo> holder;
        if (user && !user->isEmpty()) {
            // The department helps to find the user but does not move anyone: if the user found
            // belongs to another department than the file says, the row is refused.
            holder = m_masters.user(*user, department.value_or(QString()));
            if (department && !department->isEmpty() &&
                nameKey(holder->department) != nameKey(*department))
                return QStringLiteral("Kasutaja „%1“ on osakonnas „%2“, failis on osakond „%3“")
                    .arg(holder->name, holder->department, *department);
        }
        // The current movement is the one with the highest jrk, whatever the order of the list:
        // with 1, 3, 2 it is 3.
        const editors::MovementRow* current = nullptr;
        for (const editors::MovementRow& m : r.movements)
            if (!current || m.jrk > current->jrk)
                current = &m;
        // A file with users but no places keeps the asset where it is, and the next step does the
        // same for the holder when the file has places alone.
        if (locationId == 0 && current)
            locationId = current->asukohtId;
        if (!holder && current)
            holder = m_masters.existingUser(current->kasutajaId);
        // Also reached for a saved asset when neither place nor user is mapped: its movements are
        // then not loaded, so there is no current one, and a department or basis column alone
        // changes nothing.
        if (locationId == 0)
            return {}; // a new asset without a place: the editor's own message follows
        // Reached when neither the file nor a current movement yields a holder. The row is refused
        // if the register has no user with that id either.
        if (!holder) {
            holder = m_masters.existingUser(kReserveUser);
            if (!holder)
                return QStringLiteral("Sisesta kasutaja!");
        }
        // The same place and holder add no movement, even when the file gives another basis.
        // Importing the same file again therefore does not lengthen the history.
        if (current && current->asukohtId == locationId && current->kasutajaId == holder->id)
            return {};
        // A new place is a movement, as the editor adds one: today, with the file's basis.
        const QString basis = alus && !alus->isEmpty() ? *alus : QStringLiteral("Import");
        // The current pointer refers into this vector, and push_back may move its rows, so it must
        // not be used after this statement. The number goes on from the current movement: after 3
        // comes 4, and an asset without movements starts at 1.
        r.movements.push_back({current ? current->jrk + 1 : 1, m_options.today, locationId,
                               holder->id, m_masters.locationPath(locationId), holder->name,
                               holder->department, basis});
        r.setState(AssetTab::Asukoht, TabState::Changed);
        return {};
    }

    // Runs after general(), so the class tested is the one the asset will have after the import.
    QString software() {
        AssetRecord& r = *m_record;
        const std::optional<QString> c = cell(names::tarkvara);
        if (c) {
            const auto titles = m_masters.software(*c, &m_error);
            if (!titles)
                return failed(names::tarkvara);
            // The list from the file replaces the whole saved list, so titles that the cell does
            // not name are dropped.
            if (!sameSoftware(r.software, *titles)) {
                r.software = *titles;
                r.setState(AssetTab::Tarkvara, TabState::Changed);
            }
        }
        // Without software, or without the id of an existing class, there is no conflict to look
        // for.
        if (r.software.empty() || r.general.klassId <= 0)
            return {};
        const std::optional<MasterIndex::ClassInfo> k = m_masters.classById(r.general.klassId);
        if (!k || k->software)
            return {};
        // The wording depends on the source of the software: with a software cell the file tried
        // to add it, without one the asset already has it and the new class is the obstacle.
        return c ? QStringLiteral("Klassi „%1“ varal tarkvara ei arvestata: tarkvara ei saa "
                                  "lisada")
                       .arg(k->name)
                 : QStringLiteral("Klassi „%1“ varal tarkvara ei arvestata, aga sellel varal on "
                                  "tarkvara: eemalda see enne klassi muutmist")
                       .arg(k->name);
    }

    QString notesAndWriteOff() {
        AssetRecord& r = *m_record;
        if (const auto c = cell(names::kommentaar)) {
            const QString v = c->trimmed();
            // The list shows notes cut short; a cell that is their shown start changes nothing.
            if (!shownStart(r.notes, v))
                put(AssetTab::Markmed, r.notes, v);
        }
        // The cells are put into a copy, so the rules below judge the saved and the new values
        // together, and the record keeps its own until they hold.
        editors::WriteOff w = r.writeOff;
        bool ok = true;
        for (const auto& [name, member] : {std::pair{names::maha, &editors::WriteOff::maha},
                                           std::pair{names::havit, &editors::WriteOff::havit}}) {
            // The member goes in with its saved value, so a file with no column for the flag
            // leaves it as the register has it.
            const QString message = flagCell(name, &(w.*member));
            if (!message.isEmpty())
                return message;
        }
        for (const auto& [name, member] :
             {std::pair{names::kuupMaha, &editors::WriteOff::kuupMaha},
              std::pair{names::kuupHavit, &editors::WriteOff::kuupHavit}}) {
            if (const auto c = cell(name)) {
                const std::optional<qint64> d = storedDate(*c, m_options.dateFormat, &m_error);
                if (!d)
                    return failed(name);
                w.*member = *d;
            }
        }
        for (const auto& [name, member] :
             {std::pair{names::mahaPohjus, &editors::WriteOff::pohjus},
              std::pair{names::mahaDok, &editors::WriteOff::dokument},
              std::pair{names::havitDok, &editors::WriteOff::havitDokument}}) {
            const std::optional<QString> v = textCell(name, &ok);
            if (!ok)
                return failed(name);
            if (v)
                w.*member = *v;
        }
        // The editor's rules: disposal only after a write-off; no details without the flag.
        if (!w.maha) {
            if (cell(names::havit) && w.havit)
                return QStringLiteral("Utiliseerida saab ainult maha kantud vara");
            // Refuses details that come from the file itself. Details left in the register are not
            // an error: when the file clears the flag of a written-off asset and has no reason
            // column, the saved reason is simply wiped below.
            if ((cell(names::kuupMaha) && w.kuupMaha != 0) ||
                (cell(names::mahaPohjus) && !w.pohjus.isEmpty()) ||
                (cell(names::mahaDok) && !w.dokument.isEmpty()))
                return QStringLiteral("Mahakandmise andmed on antud, aga vara ei ole maha "
                                      "kantud");
            // Clears the disposal along with the write-off, since the one cannot stand without the
            // other.
            w = {};
        } else if (!w.havit) {
            // The same rule one level down: disposal details from the file need the disposal flag,
            // and leftovers from the register are cleared while the write-off itself stays.
            if ((cell(names::kuupHavit) && w.kuupHavit != 0) ||
                (cell(names::havitDok) && !w.havitDokument.isEmpty()))
                return QStringLiteral("Utiliseerimise andmed on antud, aga vara ei ole "
                                      "utiliseeritud");
            w.kuupHavit = 0;
            w.havitDokument.clear();
        }
        // Compared as a whole after the clean-up, so the tab is marked by the final result and not
        // by steps that cancel out.
        if (!sameWriteOff(w, r.writeOff)) {
            r.writeOff = w;
            r.setState(AssetTab::Maha, TabState::Changed);
        }
        return {};
    }

    // The caller's record, set anew by each read(). The helpers use it without a test, so they may
    // be called from read() alone.
    AssetRecord* m_record = nullptr;
};

QString keyIssue(const QString& caption, const QString& key, const std::vector<int>& lines) {
    QStringList named;
    // Lists at most ten lines: for a key found on 12 lines the message names the first ten and
    // ends with "…", while exactly ten are named without it.
    for (size_t i = 0; i < lines.size() && i < size_t(kLinesNamed); ++i)
        named << QString::number(lines[i]);
    if (lines.size() > size_t(kLinesNamed))
        named << QStringLiteral("…");
    return QStringLiteral("%1 „%2“ kordub failis (read %3): kumba neist võtta, ei tea")
        .arg(caption, key, named.join(QStringLiteral(", ")));
}

} // namespace

// Gathers the file's keys, finds the register's assets with those keys, and then settles the rows
// one by one. Two full passes over the file are needed, since a repeated key or a class with
// software may show up in a later row.
Plan checkAssets(db::Connection& conn, const CsvFile& file, const Mapping& mapping,
                 const ImportOptions& options, MasterIndex& masters, const Progress& progress) {
    AssetRows reader(file, mapping, options, masters);
    const MappedCells& cells = reader.cells();
    const QString keyName = keyFieldName(options.key);
    const QString keyTitle = keyCaption(options.key);
    const int n = file.rows.size();

    // Keys of the file, and the classes whose new record keeps account of software.
    std::vector<QString> keys(static_cast<size_t>(n));
    // Maps each normalised key to the file lines that carry it. More than one line refuses all of
    // them, the first included, because nothing tells which is meant.
    QHash<QString, std::vector<int>> lines;
    QSet<QString> softwareClasses;
    for (int row = 0; row < n; ++row) {
        keys[size_t(row)] = cells.cell(file.rows, row, keyName).value_or(QString()).trimmed();
        if (!keys[size_t(row)].isEmpty())
            lines[nameKey(keys[size_t(row)])].push_back(file.rows.line(row));
        // A class that has software in some row has to be known before any row is read. Otherwise
        // a class that is new to the register could be judged by software() without regard to the
        // software that the file gives it.
        if (!cells.cell(file.rows, row, names::tarkvara).value_or(QString()).trimmed().isEmpty())
            softwareClasses.insert(
                nameKey(cells.cell(file.rows, row, names::klass).value_or(QString())));
    }
    masters.setSoftwareClasses(softwareClasses);

    // The register's assets of those keys.
    QHash<QString, std::vector<qint64>> existing;
    {
        // Reads the keys of all assets and matches them here, because keys are equal when their
        // nameKey is equal, which a plain comparison in SQL would not tell.
        db::Statement st = conn.database().prepare(QStringLiteral("SELECT ID, ") + keyName +
                                                   QStringLiteral(" FROM PV_Vara ORDER BY ID;"));
        while (st.step()) {
            const QString key = nameKey(st.text(1));
            // Blank keys in the register are passed over. A row with a blank key, when allowed,
            // therefore finds no match and is added as new.
            if (!key.isEmpty() && lines.contains(key))
                existing[key].push_back(st.integer(0));
        }
    }

    Plan plan;
    plan.target = Target::Vara;
    plan.blankRows = file.blankRows;
    plan.rows.reserve(size_t(n));
    // Depends on the mapping alone, so it is worked out once for all rows.
    const editors::SavedParts parts = reader.parts();
    for (int row = 0; row < n; ++row) {
        if (progress)
            progress(row, n);
        RowOutcome o;
        o.line = file.rows.line(row);
        o.key = keys[size_t(row)];
        const QString key = nameKey(o.key);
        // The row is taken as new until one of the cases below says otherwise.
        AssetRecord r = newAsset();
        o.action = RowAction::Add;
        // The order of the cases counts: a blank key is settled before keys are compared, and a
        // key repeated in the file is refused before the register is consulted, so it cannot
        // update one asset twice.
        if (o.key.isEmpty() && !options.blankKeysAsNew) {
            o.action = RowAction::Refuse;
            o.message = QStringLiteral("%1 on tühi. Tühja võtmega read lisatakse uute varadena "
                                       "ainult siis, kui see on lubatud.")
                            .arg(keyTitle);
        } else if (!o.key.isEmpty() && lines.value(key).size() > 1) {
            o.action = RowAction::Refuse;
            o.message = keyIssue(keyTitle, o.key, lines.value(key));
        } else if (const auto found = existing.constFind(key); found != existing.cend()) {
            // One key may belong to several assets in the register, and the row is then refused
            // rather than given to the first.
            if (found->size() > 1) {
                o.action = RowAction::Refuse;
                o.message = QStringLiteral("Registris on %1 vara, mille %2 on „%3“: millist "
                                           "neist muuta, ei tea")
                                .arg(found->size())
                                .arg(keyTitle.toLower(), o.key);
            } else if (!options.update) {
                o.action = RowAction::Skip;
                o.id = found->front();
                o.message = QStringLiteral("on registris juba olemas (lisatakse ainult uusi)");
            } else {
                o.action = RowAction::Update;
                o.id = found->front();
                editors::loadSaved(conn, o.id, parts, &r);
            }
        }
        if (o.action == RowAction::Add || o.action == RowAction::Update) {
            // Reading a row may note names that the register lacks. If the row is then refused,
            // going back to the mark drops them, so the import does not create a class or user
            // that no accepted row needs.
            const MasterIndex::Mark mark = masters.mark();
            o.message = reader.read(row, r);
            if (!o.message.isEmpty()) {
                masters.rollback(mark);
                o.action = RowAction::Refuse;
            } else if (o.action == RowAction::Update && !anyChanged(r)) {
                // The row matched an asset but altered no tab, so applyAssets will pass it by.
                o.action = RowAction::Unchanged;
            }
        }
        // Refused and skipped rows are added as well, so row i of the plan is row i of the file.
        // applyAssets relies on that.
        plan.rows.push_back(std::move(o));
    }
    if (progress)
        progress(n, n);
    // Taken after the last row, when the names of refused rows have been rolled back.
    plan.missing = masters.missing();
    return plan;
}

// Expects the plan that checkAssets made from the same file, mapping and options. Any failure
// throws, so either all planned rows are written or none are, and the plan's rows receive the new
// ids as they are saved.
Outcome applyAssets(db::Connection& conn, const CsvFile& file, const Mapping& mapping,
                    const ImportOptions& options, MasterIndex& masters, Plan& plan,
                    const Progress& progress) {
    AssetRows reader(file, mapping, options, masters);
    const editors::SavedParts parts = reader.parts();
    Outcome outcome;
    // Opened before the missing master records are created, so that those belong to the same
    // transaction as the assets. An exception leaves the function before commit is reached.
    db::Transaction tx(conn.database());
    // Must precede the reading of rows, which looks these names up again and needs the ids of
    // their new records.
    masters.create(conn, &outcome);
    // One batch serves all rows and is closed by finish() after the loop, still within the
    // transaction.
    editors::AssetSaveBatch batch(conn, options.today);
    const int n = int(plan.rows.size());
    for (int row = 0; row < n; ++row) {
        if (progress)
            progress(row, n);
        RowOutcome& o = plan.rows[size_t(row)];
        // Rows that the check refused, skipped or found unchanged are not read again.
        if (o.action != RowAction::Add && o.action != RowAction::Update)
            continue;
        // Builds the exception with the row's line number in the file; the callers do the
        // throwing.
        const auto stop = [&o](const QString& message) {
            return ImportFailed(QStringLiteral("Real %1: %2 Midagi ei imporditud; kontrolli "
                                               "faili uuesti.")
                                    .arg(o.line)
                                    .arg(message));
        };
        // The plan keeps an action and an id but no record, so the asset is loaded and the row
        // read once more. This also takes in what has changed in the register since the check.
        AssetRecord r = newAsset();
        // An asset deleted since the check stops the whole import, not just its row.
        if (o.action == RowAction::Update && !editors::loadSaved(conn, o.id, parts, &r))
            throw stop(editors::recordGoneMessage());
        const QString message = reader.read(row, r);
        if (!message.isEmpty())
            throw stop(message);
        // The register may have received the same values since the check. The row is then reported
        // as unchanged and not counted.
        if (o.action == RowAction::Update && !anyChanged(r)) {
            o.action = RowAction::Unchanged;
            continue;
        }
        const editors::SaveOutcome saved = batch.save(r);
        if (!saved.saved)
            throw stop(saved.stop.message);
        // Gives an added row the id of its new asset; for an updated one the id was known already.
        o.id = saved.assetId;
        // The conditional yields one of the two counters itself, so exactly one of them goes up by
        // one.
        ++(o.action == RowAction::Add ? outcome.added : outcome.changed);
        // Each tag is kept once, so btnImpordiClick announces a list once, however many rows
        // touched it.
        for (int tag : saved.refreshTags)
            if (!outcome.refreshTags.contains(tag))
                outcome.refreshTags << tag;
    }
    batch.finish();
    // The entry is made before the commit, so it is stored together with the data it describes. An
    // import that wrote nothing leaves no entry.
    if (outcome.wrote())
        db::writeLog(conn.database(), importLogEntry(plan, options));
    tx.commit();
    if (progress)
        progress(n, n);
    return outcome;
}

} // namespace palvik::import
