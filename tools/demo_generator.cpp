/*
 * Fills a new register with an invented organisation: departments, rooms, users, classes,
 * software, stocktakings and the assets that refer to them. writeDemoRegister creates and opens
 * the register, drops its lookup indexes, lets DemoWriter write the rows in one transaction and
 * then prepares the register for use. The base tables come first, because assets pick from them by
 * index or ID. Writing the assets gathers software sets, licence needs and stocktaking counts, so
 * the rows and log entries built from these come afterwards. The rows share one seeded random
 * source, so adding, removing or moving a draw changes what later draws give.
 */
#include "demo_generator.h"

#include "change_texts.h"
#include "database.h"
#include "demo_history.h"
#include "demo_random.h"
#include "demo_vocabulary.h"
#include "encodings.h"
#include "schema.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace palvik::tools {
namespace {

using db::storedText;

// The register's "today": its models, prices and the kroon belong to this time.
const QDate kToday(2013, 1, 31);
// Estonia changed from the kroon to the euro on this day. Assets bought earlier are priced in EEK;
// those bought later or on an unknown date are priced in EUR.
const QDate kEuroDay(2011, 1, 1);
// The fixed conversion rate: 100 EUR are 1564.66 EEK.
constexpr double kEekPerEur = 15.6466;
// Row 1 of locations and users is not inserted here, only named for the log; new rows start at ID
// 2. An asset in reserve refers to both of these rows.
constexpr int kKontor = 1; // first rows of every register
constexpr int kReserv = 1;
constexpr int kUngroupedClass = 1;

// The register stores 0 for "no date", for example the end of a stocktaking that is still open or
// an unknown purchase day.
qint64 stored(const QDate& d) {
    return d.isValid() ? db::TeisendaKuup2(d) : 0;
}

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// padded(42, 4) gives "0042". The width is a minimum, so a longer number keeps all its digits.
QString padded(qint64 n, int width) {
    return QStringLiteral("%1").arg(n, width, 10, QChar(u'0'));
}

// Runs a prepared statement once. Values bind by position from 1, so they must follow the order of
// the placeholders; the reset makes the statement ready for the next row.
void run(db::Statement& st, std::initializer_list<QVariant> values) {
    int i = 1;
    for (const QVariant& v : values)
        st.bind(i++, v);
    st.step();
    st.reset();
}

// Picks an index with a chance proportional to its weight. With weights 5, 3 and 2 the draw is
// below 10; a draw of 6 becomes 1 after the first item and -2 after the second, so index 1 is
// chosen. The list must not be empty, and its weights must add up to more than 0.
template <class T> int weightedIndex(Rng& rng, std::span<const T> items) {
    int total = 0;
    for (const T& item : items)
        total += item.weight;
    int r = rng.below(total);
    for (size_t i = 0; i < items.size(); ++i) {
        r -= items[i].weight;
        if (r < 0)
            return static_cast<int>(i);
    }
    return static_cast<int>(items.size()) - 1;
}

// An Estonian personal identification code with its check digit.
QString personalCode(Rng& rng) {
    // The first digit, 3 or 4, stands for a man or a woman born in the 1900s, which fits the years
    // drawn. Days stop at 28 so that each month has them.
    const int year = rng.between(1950, 1993);
    QString code = QString::number(rng.between(3, 4)) + padded(year % 100, 2) +
                   padded(rng.between(1, 12), 2) + padded(rng.between(1, 28), 2) +
                   padded(rng.between(0, 999), 3);
    // Reads the ten digits put together above: one for sex and century, six for the date and three
    // for the serial. The check digit is appended only afterwards.
    const auto check = [&code](const int* weights) {
        int sum = 0;
        for (int i = 0; i < 10; ++i)
            sum += (code[i].unicode() - u'0') * weights[i];
        return sum % 11;
    };
    static const int first[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    static const int second[] = {3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    // A sum of 31 leaves 9 after division by 11, and 9 is the check digit. A sum of 43 leaves 10,
    // which is not one digit, so the second weights are used; if they leave 10 too, the digit is
    // 0.
    int digit = check(first);
    if (digit == 10)
        digit = check(second) % 10;
    return code + QString::number(digit);
}

struct Room {
    int id;
    // Index into demoCities(), not a location ID.
    int city;
};

struct User {
    int id;
    int department; // index into demoDepartments()
    int room;       // index into the rooms
};

// One stocktaking of the invented history. An invalid end date means that it has not been ended,
// and no ending is logged for it.
struct Stocktaking {
    const char* name;
    QDate start;
    QDate end;
    const char* performer;
    const char* notes;
    int city; // -1: the whole organisation
    // The chance, in percent, that an asset held by the stocktaking is marked as found.
    int presentPercent;
    // When false, the stocktaking gets its own row but no asset rows and no log entry for the
    // filling.
    bool filled;
};

// An entry's database ID is its position plus 1, which writeStocktakings(), stocktakings() and
// write() each work out for themselves. New entries therefore belong at the end if the existing
// IDs are to stay. The city 1 of the Tartu entry depends on the order of demoCities().
const Stocktaking kStocktakings[] = {
    {"Aastainventuur 2009",
     {2009, 12, 1},
     {2009, 12, 18},
     "Inventuurikomisjon",
     "Käskkiri nr 45",
     -1,
     97,
     true},
    {"Aastainventuur 2010", {2010, 12, 1}, {2010, 12, 17}, "Inventuurikomisjon", " ", -1, 96, true},
    {"Aastainventuur 2011", {2011, 12, 1}, {2011, 12, 16}, "Inventuurikomisjon", " ", -1, 97, true},
    {"Aastainventuur 2012",
     {2012, 12, 3},
     {2012, 12, 19},
     "Inventuurikomisjon",
     "Puudujäägid selgitada",
     -1,
     95,
     true},
    {"Tartu kontori kontroll", {2013, 1, 14}, {}, "Kertu Kask", "Pooleli", 1, 55, true},
    {"Lao inventuur", {2013, 1, 28}, {}, "Ülo Männik", "Alustamata", -1, 0, false},
};

struct Move {
    // Invalid for the first move of an asset whose purchase day is unknown.
    QDate date;
    int room;       // location ID
    int user;       // user ID
    int department; // index into demoDepartments(); -1 for the reserve
    // Index into demoCities(). A move to the reserve carries 0, so such an asset takes its host
    // name and address from the first city.
    int city;
    QString basis;
};

// The day the register was started: its first rows were entered then.
const QDate kStarted(2004, 1, 5);

// Writes one register. IDs are counted from fixed starts and the tallies only grow, so an object
// is meant for a single call of write(). It keeps a reference to the database, which must outlive
// it.
class DemoWriter {
public:
    // The history gets the seed and not m_rng, so nothing it draws can shift the draws for the
    // rows.
    DemoWriter(db::Database& db, const DemoOptions& options)
        : m_db(db), m_rng(options.seed), m_options(options), m_history(options.seed) {}

    DemoSummary write();

private:
    void writeDepartments();
    void writeLocations(int rooms);
    void writeUsers(int users);
    void writeClasses();
    void writeSoftwareTitles();
    void writeStocktakings();
    void writeAsset(int id);
    // Each pair is a title ID and whether that copy is OEM, that is, came with the machine and
    // needs no separate licence.
    std::vector<std::pair<int, bool>> chooseSoftware(const ClassDef& cls, const QDate& bought,
                                                     int department);
    // Takes its own copy of the list, since it sorts it and then moves it into m_setTitles.
    int softwareSet(std::vector<std::pair<int, bool>> titles);
    void writeSoftwareSets();
    void writeLicences();

    std::vector<Move> history(int id, const QDate& bought, const QString& document);
    int stocktakings(int id, const QDate& bought, const QDate& writtenOff, int city, QDate* latest);
    void writeMaintenance(int id, const ClassDef& cls, const QDate& bought);

    db::Database& m_db;
    // Prepared once in write(), as writeAsset() and its helpers use them again for asset after
    // asset.
    db::Statement m_asset, m_parameter, m_install, m_move, m_maintenance, m_file, m_stock;
    Rng m_rng;
    DemoOptions m_options;
    DemoSummary m_summary;
    DemoHistory m_history;
    // Paths and names are kept for the log, which records them as text while the rows hold IDs.
    std::map<int, QString> m_places;   // location ID -> path
    std::map<int, QString> m_names;    // user ID -> name
    std::vector<int> m_stocktakingRows; // by stocktaking index
    std::vector<Room> m_rooms;
    std::vector<int> m_cityIds; // location ID of each city's own row
    std::vector<User> m_users;
    // By index into demoClasses().
    std::vector<int> m_classIds;
    std::vector<int> m_titleRank; // by title ID: position in the register's name order
    std::vector<int> m_nonOemUse; // by title ID: installations that need a licence
    // Key text of a software set -> set ID, so assets with equal software share one set.
    std::map<QString, int> m_setIds;
    std::vector<std::vector<std::pair<int, bool>>> m_setTitles; // by set ID - 1
};

DemoSummary DemoWriter::write() {
    const int assets = std::max(0, m_options.assets);
    db::Transaction tx(m_db);
    // The order matters: users draw their rooms from m_rooms, and assets need users, rooms, class
    // IDs and the tallies sized by writeSoftwareTitles() and writeStocktakings().
    writeDepartments();
    // About one room for 25 assets and one user for 3, within limits. 1000 assets give 40 rooms
    // and 333 users; 100 assets would give 4 rooms, which is raised to 8.
    writeLocations(std::clamp(assets / 25, 8, 6000));
    writeUsers(std::clamp(assets / 3, 12, 40000));
    writeClasses();
    writeSoftwareTitles();
    writeStocktakings();
    m_asset = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, "
        "Muuja, Kuup_ost, Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Maha_pohjus, Maha_dok, "
        "Havit, Kuup_havit, Havit_dok, IP, Nimi, Kommentaar, KasutajaID, AsukohtID, Parameetrid, "
        "Valuuta, TarkvaraKomplektID, TarkvaraArv, InventuurArv, Kuup_Inventuur) VALUES (?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    m_parameter = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (?, ?, ?, ?)"));
    m_install = m_db.prepare(
        QStringLiteral("INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (?, ?, ?)"));
    m_move = m_db.prepare(QStringLiteral("INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, "
                                         "KasutajaID, Kuup, Alus) VALUES (?, ?, ?, ?, ?, ?)"));
    m_maintenance = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, "
        "Teostaja, Korraline) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    m_file =
        m_db.prepare(QStringLiteral("INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (?, ?, ?)"));
    m_stock = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (?, ?, ?)"));
    // Assets are numbered from 1 without gaps; inventory numbers, host names and addresses are
    // derived from these IDs.
    for (int id = 1; id <= assets; ++id)
        writeAsset(id);
    // Sets and licences can be written only now, because the assets decide which sets exist and
    // how many licences each title needs.
    writeSoftwareSets();
    writeLicences();
    // The filling is logged with its number of rows, which is known only after the last asset.
    for (size_t s = 0; s < std::size(kStocktakings); ++s) {
        const Stocktaking& st = kStocktakings[s];
        if (st.filled)
            m_history.stocktakingFilled(st.start, int(s) + 1, text(st.name),
                                        m_stocktakingRows[s]);
        if (st.end.isValid())
            m_history.stocktakingEnded(st.end, int(s) + 1, text(st.name));
    }
    // Written after everything has reported to the history, and still before the commit, so rows
    // and log are stored together.
    m_summary.logRows = m_history.write(m_db);
    tx.commit();
    m_summary.assets = assets;
    // One more than the users added here, for the reserve in row 1.
    m_summary.users = static_cast<int>(m_users.size()) + 1;
    m_summary.softwareSets = static_cast<int>(m_setTitles.size());
    return m_summary;
}

void DemoWriter::writeDepartments() {
    db::Statement st =
        m_db.prepare(QStringLiteral("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (?, ?)"));
    // The department at index 0 gets ID 2, index 1 gets ID 3 and so on. writeUsers() relies on
    // this when it stores department + 2.
    int id = 2;
    for (const DepartmentDef& d : demoDepartments()) {
        m_history.added(kStarted, QStringLiteral("Osakond"), id, text(d.name));
        run(st, {id++, text(d.name)});
    }
}

void DemoWriter::writeLocations(int rooms) {
    db::Statement st = m_db.prepare(
        QStringLiteral("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (?, ?, ?)"));
    const auto cities = demoCities();
    QSet<QString> paths;
    int nextId = 2;
    m_places[kKontor] = QStringLiteral("Kontor");
    // Inserts one path, remembers it for the duplicate check and the log, and returns its ID.
    const auto addPath = [&](const QString& path, bool active) {
        paths.insert(path);
        run(st, {nextId, path, active ? 1 : 0});
        m_places[nextId] = path;
        m_history.added(kStarted, QStringLiteral("Asukoht"), nextId, path,
                        editors::changes::described({{QStringLiteral("Aktiivne"),
                                                      editors::changes::yesNo(active)}}));
        return nextId++;
    };
    m_cityIds.assign(cities.size(), 0);
    // A room drawn twice is skipped, so attempts are limited to 20 for each room wanted. For 8
    // rooms the loop ends after at most 160 draws, perhaps with fewer rooms than asked for.
    for (int made = 0, attempts = 0; made < rooms && attempts < rooms * 20; ++attempts) {
        const int city = weightedIndex(m_rng, cities);
        const QString cityName = text(cities[city].name);
        const QString building =
            cityName + QStringLiteral(" > ") + text(m_rng.pick(cities[city].buildings));
        // A building whose name ends in "Ladu" has one floor, others have five. Floor 3 with a
        // draw of 12 gives room 312.
        const int floor = m_rng.between(1, building.endsWith(QStringLiteral("Ladu")) ? 1 : 5);
        const QString room = building + QStringLiteral(" > Ruum ") +
                             QString::number(floor * 100 + m_rng.between(1, 40));
        if (paths.contains(room))
            continue;
        // City and building get rows of their own when a first room needs them, and before that
        // room, so parents have lower IDs than their rooms.
        if (!paths.contains(cityName))
            m_cityIds[city] = addPath(cityName, true);
        if (!paths.contains(building))
            addPath(building, true);
        m_rooms.push_back({addPath(room, !m_rng.percent(3)), city});
        ++made;
    }
    // nextId is one past the last ID, so this counts cities, buildings, rooms and row 1.
    m_summary.locations = nextId - 1;
}

void DemoWriter::writeUsers(int users) {
    db::Statement st = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
        "VALUES (?, ?, ?, ?, ?, ?)"));
    const auto departments = demoDepartments();
    QSet<QString> names;
    m_names[kReserv] = QStringLiteral("Reserv");
    // Takes the next ID from the size of m_users: the first user gets 2, after the reserve in row
    // 1. The ID must be read before the push_back. The room is an index into m_rooms, which has to
    // be filled by then.
    const auto add = [&](const QString& name, int department, const char* job, bool active) {
        names.insert(name);
        const User user{static_cast<int>(m_users.size()) + 2, department,
                        m_rng.below(m_rooms.size())};
        const QString code = personalCode(m_rng);
        run(st, {user.id, name, code, department + 2, text(job), active ? 1 : 0});
        m_users.push_back(user);
        m_names[user.id] = name;
        m_history.added(kStarted, QStringLiteral("Kasutaja"), user.id, name,
                        editors::changes::described(
                            {{QStringLiteral("Isikukood"), code},
                             {QStringLiteral("Osakond"), text(departments[department].name)},
                             {QStringLiteral("Amet"), text(job)},
                             {QStringLiteral("Aktiivne"), editors::changes::yesNo(active)}}));
    };
    // Key staff come first and are all active. Their names go into the set, so no random user
    // repeats one.
    for (const StaffDef& s : keyStaff())
        add(text(s.name), s.department, s.job, true);
    // Key staff count towards the wanted number. If they already reach it, no others are added; as
    // with rooms, repeated names use up a limited number of attempts.
    for (int made = m_users.size(), attempts = 0; made < users && attempts < users * 20;
         ++attempts) {
        QString first = text(m_rng.pick(firstNames()));
        // Double first names keep large staffs free of namesakes.
        if (m_rng.percent(made > 3000 ? 70 : 10))
            first += u'-' + text(m_rng.pick(firstNames()));
        const QString name = first + u' ' + text(m_rng.pick(surnames()));
        if (names.contains(name))
            continue;
        const int department = weightedIndex(m_rng, departments);
        add(name, department, m_rng.pick(departments[department].jobs), m_rng.percent(96));
        ++made;
    }
}

void DemoWriter::writeClasses() {
    db::Statement cls = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (?, ?, ?, ?)"));
    db::Statement param = m_db.prepare(
        QStringLiteral("INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (?, ?, ?)"));
    int nextId = kUngroupedClass + 1;
    for (const ClassDef& c : demoClasses()) {
        // The first class is the register's own row 1.
        const int id = m_classIds.empty() ? kUngroupedClass : nextId++;
        // Pushed in the order of demoClasses(), so writeAsset() can turn a class index into the
        // ID.
        m_classIds.push_back(id);
        // Row 1 is in the register already, so the first class gets only its parameters here, no
        // row and no log entry.
        if (id != kUngroupedClass) {
            const bool software = c.plan != SoftwarePlan::None;
            run(cls, {id, text(c.name), software ? 1 : 0, c.active ? 1 : 0});
            m_history.added(kStarted, QStringLiteral("Klass"), id, text(c.name),
                            editors::changes::described(
                                {{QStringLiteral("Tarkvara arvestus"),
                                  editors::changes::yesNo(software)},
                                 {QStringLiteral("Aktiivne"), editors::changes::yesNo(c.active)}}));
        }
        // Parameter numbers start again at 1 for each class.
        int jrk = 1;
        for (const char* p : c.parameters)
            run(param, {id, jrk++, text(p)});
    }
}

void DemoWriter::writeSoftwareTitles() {
    db::Statement st = m_db.prepare(QStringLiteral("INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, "
                                                   "Kommentaar, Aktiivne) VALUES (?, ?, 0, ?, ?)"));
    // Titles are numbered in the order of demoSoftware(). The title constants and the lookups by
    // software[id - 1] depend on that order. Litsentse is inserted as 0 and set later by
    // writeLicences().
    int id = 1;
    for (const SoftwareDef& s : demoSoftware()) {
        m_history.added(kStarted, QStringLiteral("Tarkvara"), id, text(s.name),
                        editors::changes::described(
                            {{QStringLiteral("Kommentaar"), text(s.comment).trimmed()},
                             {QStringLiteral("Aktiivne"), editors::changes::yesNo(s.active)}}));
        run(st, {id++, text(s.name), storedText(text(s.comment)), s.active ? 1 : 0});
    }
    // Software-set texts list titles in the register's own name order.
    m_titleRank.assign(id, 0);
    m_nonOemUse.assign(id, 0);
    // The database does the sorting, so the ranks follow its own rules for comparing names and not
    // those of C++.
    const auto order = m_db.query(QStringLiteral("SELECT ID FROM PV_Tarkvara ORDER BY Nimi"));
    int rank = 0;
    for (const QVariantList& row : order.rows)
        m_titleRank[row[0].toInt()] = rank++;
}

void DemoWriter::writeStocktakings() {
    db::Statement st = m_db.prepare(
        QStringLiteral("INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, "
                       "Markmed) VALUES (?, ?, ?, ?, ?, ?)"));
    int id = 1;
    for (const Stocktaking& s : kStocktakings) {
        m_history.added(s.start, QStringLiteral("Inventuur"), id, text(s.name),
                        editors::changes::described(
                            {{QStringLiteral("Alguskuupäev"),
                              editors::changes::dateText(stored(s.start))},
                             {QStringLiteral("Teostaja"), text(s.performer)},
                             {QStringLiteral("Kommentaar"), text(s.notes).trimmed()}}));
        run(st,
            {id++, text(s.name), stored(s.start), stored(s.end), text(s.performer), text(s.notes)});
    }
    // Sized before any asset is written, because stocktakings() counts into it by index.
    m_stocktakingRows.assign(std::size(kStocktakings), 0);
}

std::vector<std::pair<int, bool>> DemoWriter::chooseSoftware(const ClassDef& cls,
                                                             const QDate& bought, int department) {
    std::vector<std::pair<int, bool>> titles;
    const auto add = [&titles](int id, bool oem) { titles.emplace_back(id, oem); };
    // Without a purchase date the asset is treated as one from 2008, which gives a workstation
    // Windows XP and, if it has Microsoft Office, the 2007 one.
    const int year = bought.isValid() ? bought.year() : 2008;
    if (cls.plan == SoftwarePlan::Server) {
        const bool windows = m_rng.percent(70);
        // Only a Windows server can have an OEM system; for Ubuntu the second chance is not drawn
        // at all.
        add(windows ? title::WindowsServer : title::UbuntuServer, windows && m_rng.percent(30));
        if (windows && m_rng.percent(35))
            add(title::SqlServer, false);
        if (m_rng.percent(30))
            add(title::VSphere, false);
        if (windows && m_rng.percent(60))
            add(title::FileSecurity, false);
        if (m_rng.percent(20))
            add(title::SevenZip, false);
        return titles;
    }
    // Classes of other plans have no software, and the empty list still goes on to softwareSet().
    if (cls.plan != SoftwarePlan::Workstation)
        return titles;
    // The day Windows 8 went on sale. Purchases from 2009 up to the day before get Windows 7,
    // earlier ones Windows XP.
    const bool lateModel = bought.isValid() && bought >= QDate(2012, 10, 26);
    add(year < 2009 ? title::WindowsXp : (lateModel ? title::Windows8 : title::Windows7),
        m_rng.percent(80));
    // One draw shared by three outcomes: 75 percent have Microsoft Office, 15 percent LibreOffice
    // and 10 percent neither.
    const int office = m_rng.below(100);
    if (office < 75)
        add(year < 2010 ? title::Office2007 : title::Office2010, m_rng.percent(10));
    else if (office < 90)
        add(title::LibreOffice, false);
    // Each title of a list is installed with its own chance, in percent.
    using Shares = std::initializer_list<std::pair<int, int>>;
    const auto some = [&](Shares shares) {
        for (const auto& [id, share] : shares)
            if (m_rng.percent(share))
                add(id, false);
    };
    // Antivirus, reader, ID card, browsers, archiver, Skype: title IDs 7 to 13.
    some({{title::Nod32, 85}, {8, 90}, {9, 85}, {10, 40}, {11, 35}, {12, 30}, {13, 25}});
    // An asset in reserve has department -1, which must not be used as an index below; it has no
    // programs for a special role.
    if (department < 0)
        return titles;
    switch (demoDepartments()[department].extra) {
    case SoftwareRole::Accounting:
        some({{title::Directo, 70}, {title::MeritPalk, 30}, {title::Archive, 20}});
        break;
    case SoftwareRole::Design:
        some({{title::Photoshop, 40}, {title::AutoCad, 40}});
        break;
    case SoftwareRole::Admin:
        some({{title::Visio, 50}, {title::TeamViewer, 60}, {title::Project, 30}});
        break;
    default:
        break;
    }
    return titles;
}

// The set of the asset's titles; keys list the titles by ascending ID, as the full rebuild does.
int DemoWriter::softwareSet(std::vector<std::pair<int, bool>> titles) {
    // Sorting first makes the key independent of the order in which titles were chosen. Title 8
    // and an OEM copy of title 3 give "<3>O<8>" either way. OEM is part of the key, so the same
    // titles with and without it are different sets.
    std::sort(titles.begin(), titles.end());
    QString key;
    for (const auto& [id, oem] : titles)
        key += u'<' + QString::number(id) + u'>' + (oem ? QStringLiteral("O") : QString());
    const auto it = m_setIds.find(key);
    if (it != m_setIds.end())
        return it->second;
    // A new set's ID is the size after the push, so set 1 lies at index 0. An asset without
    // software gets a set as well, the one with the empty key.
    m_setTitles.push_back(std::move(titles));
    const int id = static_cast<int>(m_setTitles.size());
    m_setIds.emplace(key, id);
    return id;
}

void DemoWriter::writeSoftwareSets() {
    db::Statement st = m_db.prepare(
        QStringLiteral("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (?, ?, ?)"));
    const auto software = demoSoftware();
    // Turns the map from key to ID round, so that each key is found by its set's index.
    std::vector<QString> keys(m_setTitles.size());
    for (const auto& [key, id] : m_setIds)
        keys[id - 1] = key;
    for (size_t i = 0; i < m_setTitles.size(); ++i) {
        auto titles = m_setTitles[i];
        // The readable list follows the name order while the key keeps the order by ID, so a copy
        // is sorted and m_setTitles stays unchanged.
        std::sort(titles.begin(), titles.end(), [this](const auto& a, const auto& b) {
            return m_titleRank[a.first] < m_titleRank[b.first];
        });
        QString list;
        for (const auto& [id, oem] : titles)
            list = db::Koma(list) + text(software[id - 1].name) +
                   (oem ? QStringLiteral(" OEM") : QString());
        run(st, {static_cast<int>(i) + 1, keys[i], list});
    }
}

void DemoWriter::writeLicences() {
    db::Statement row = m_db.prepare(QStringLiteral(
        "INSERT INTO PV_Tarkvara_Abi (TarkvaraID, Jrk, Omandamine, Arv) VALUES (?, ?, ?, ?)"));
    db::Statement total =
        m_db.prepare(QStringLiteral("UPDATE PV_Tarkvara SET Litsentse=? WHERE ID=?"));
    const auto software = demoSoftware();
    for (int id = 1; id <= static_cast<int>(software.size()); ++id) {
        // -1 stands for unlimited, both in the single licence row and in the title's total.
        if (software[id - 1].unlimited) {
            run(row, {id, 1, QStringLiteral("Vabavara, piiramata"), -1});
            run(total, {-1, id});
            continue;
        }
        // Counts installations that are not OEM, on assets not written off. A need of 40 with a
        // draw of 110 gives 40 * 110 / 100 + 1 = 45 licences, while a draw of 90 gives 37, three
        // too few. A title nobody needs gets 0, 5 or 10.
        const int need = m_nonOemUse[id];
        // Most titles have spare licences, some run short.
        int licences = need == 0 ? 5 * m_rng.below(3) : need * m_rng.between(90, 125) / 100 + 1;
        // There are never more purchases than licences, so each row has at least one. With 0
        // licences no row is written and the total is 0.
        const int parts = std::min(licences, m_rng.between(1, 4));
        int year = m_rng.between(2005, 2009);
        int left = licences;
        for (int jrk = 1; jrk <= parts; ++jrk) {
            // Each purchase takes an even share of what is left, and the last takes the rest, so
            // the rows add up to the total. 45 licences in 4 parts become 11, 11, 11 and 12.
            const int count = jrk == parts ? left : std::max(1, left / (parts - jrk + 1));
            left -= count;
            run(row, {id, jrk,
                      QStringLiteral("Hange %1, arve nr %1/%2")
                          .arg(year)
                          .arg(padded(m_rng.between(1, 999), 4)),
                      count});
            // Later purchases get later years, except that 2012 is the last and may repeat.
            year = std::min(2012, year + m_rng.between(1, 2));
        }
        run(total, {licences, id});
    }
}

std::vector<Move> DemoWriter::history(int id, const QDate& bought, const QString& document) {
    const int r = m_rng.below(100);
    // Of 100 assets about 55 have one row, 30 two, 10 three and 5 four, before moves after kToday
    // are cut off.
    const int moves = r < 55 ? 1 : (r < 85 ? 2 : (r < 95 ? 3 : 4));
    std::vector<Move> result;
    QDate date = bought;
    for (int k = 0; k < moves; ++k) {
        if (k > 0) {
            // If the first row has no date, the second one starts from a day drawn within 2000
            // days from the beginning of 2006.
            const QDate from = date.isValid() ? date : QDate(2006, 1, 2).addDays(m_rng.below(2000));
            date = from.addDays(m_rng.between(20, 700));
            // Only later moves can end the loop, so the result has at least one element.
            // writeAsset() relies on that when it takes front() and back().
            if (date > kToday)
                break;
        }
        // Starts as a place in the reserve and is replaced below unless the asset stays there.
        Move m{date, kKontor, kReserv, -1, 0, QString()};
        // Only the last planned move can leave the asset in reserve, with a chance of 4 percent.
        // Earlier ones go to a user, in 85 percent of cases to that user's own room.
        if (k < moves - 1 || !m_rng.percent(4)) {
            const User& u = m_users[m_rng.below(m_users.size())];
            const Room& room = m_rooms[m_rng.percent(85) ? u.room : m_rng.below(m_rooms.size())];
            m = {date, room.id, u.id, u.department, room.city, QString()};
        }
        // The first row is the acquisition itself: it names the purchase document, or a plain word
        // when the purchase day is unknown. Later rows get a reason for the move.
        m.basis = k > 0 ? text(m_rng.pick(movementReasons()))
                        : (bought.isValid() ? document : QStringLiteral("Soetamine"));
        run(m_move, {id, k + 1, m.room, m.user, stored(m.date), m.basis});
        result.push_back(m);
    }
    return result;
}

// Rows of the stocktakings that held the asset; their count, and the latest start in `latest`.
int DemoWriter::stocktakings(int id, const QDate& bought, const QDate& writtenOff, int city,
                             QDate* latest) {
    int count = 0;
    for (size_t s = 0; s < std::size(kStocktakings); ++s) {
        const Stocktaking& st = kStocktakings[s];
        // An asset counts if it was bought by the start and not written off by then; an unknown
        // purchase day counts as early enough. One bought on 10 December 2010 misses that year's
        // stocktaking, which began on the 1st, and first appears in 2011. A stocktaking of one
        // city goes by the asset's present city.
        if (!st.filled || (bought.isValid() && bought > st.start) ||
            (writtenOff.isValid() && writtenOff <= st.start) || (st.city >= 0 && st.city != city))
            continue;
        run(m_stock, {static_cast<int>(s) + 1, id, m_rng.percent(st.presentPercent) ? 1 : 0});
        ++m_stocktakingRows[s];
        ++count;
        // The caller passes an invalid date, and it stays invalid if no stocktaking held the
        // asset.
        if (!latest->isValid() || st.start > *latest)
            *latest = st.start;
    }
    m_summary.stocktakingRows += count;
    return count;
}

void DemoWriter::writeMaintenance(int id, const ClassDef& cls, const QDate& bought) {
    if (!m_rng.percent(cls.maintenancePercent))
        return;
    const int rows = m_rng.between(1, 3);
    for (int jrk = 1; jrk <= rows; ++jrk) {
        const MaintenanceDef& kind = m_rng.pick(maintenanceKinds());
        QDate from;
        // In 5 percent of the rows the start is unknown. The due date and the end are then left
        // out too, as both are counted from it.
        if (!m_rng.percent(5)) {
            const QDate base = bought.isValid() ? bought : QDate(2008, 1, 7);
            // The start lies between the purchase and kToday. The range is kept at one day or
            // more, so the draw has something to choose from.
            from = base.addDays(m_rng.below(std::max<qint64>(1, base.daysTo(kToday))));
        }
        const QDate due = from.isValid() && m_rng.percent(60) ? from.addDays(14) : QDate();
        QDate until =
            from.isValid() && m_rng.percent(85) ? from.addDays(m_rng.between(0, 20)) : QDate();
        if (until > kToday)
            until = QDate(); // still going on
        run(m_maintenance,
            {id, jrk, stored(from), stored(due), stored(until), text(kind.type), text(kind.reason),
             text(kind.action), text(m_rng.pick(serviceCompanies())), kind.scheduled ? 1 : 0});
    }
}

void DemoWriter::writeAsset(int id) {
    const auto classes = demoClasses();
    const int classIndex = weightedIndex(m_rng, classes);
    const ClassDef& cls = classes[classIndex];
    const ModelDef& model = m_rng.pick(cls.models);

    const QDate first(2004, 1, 5);
    // Two percent have no purchase date. The others lie between the first day and the day before
    // kToday, because the draw stays below the number of days.
    const QDate bought =
        m_rng.percent(2) ? QDate() : first.addDays(m_rng.below(first.daysTo(kToday)));
    const QDate warranty =
        bought.isValid() && m_rng.percent(90) ? bought.addYears(cls.warrantyYears) : QDate();
    const bool kroon = bought.isValid() && bought < kEuroDay;
    double price = 0;
    if (!m_rng.percent(4)) {
        // The price is a whole number of cents: a draw in euros times 100 plus 0 to 99 cents. For
        // a kroon purchase 500 EUR, or 50000 cents, become 782330, that is 7823.30 EEK.
        const double cents = m_rng.between(cls.priceMin, cls.priceMax) * 100.0 + m_rng.below(100);
        price = kroon ? std::round(cents * kEekPerEur) : cents;
    }
    const QString document = bought.isValid() ? QStringLiteral("Arve nr %1/%2")
                                                    .arg(bought.year())
                                                    .arg(padded(m_rng.between(1, 2999), 4))
                                              : QStringLiteral(" ");
    // A few inventory numbers were given twice by mistake.
    const int number =
        id > 1 && m_rng.below(1000) < 3 ? id - 1 - m_rng.below(std::min(id - 1, 50)) : id;
    static const char serialChars[] = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    // The serial number is the first two letters of the maker in capitals, then eight characters
    // from the list above. The draw leaves out the zero that ends the array.
    QString serial = QString::fromLatin1(model.maker, 2).toUpper();
    for (int i = 0; i < 8; ++i)
        serial += QLatin1Char(serialChars[m_rng.below(sizeof serialChars - 1)]);

    // Writes the moves and returns them. The last one tells where the asset is now and who has it,
    // which decides its software, city and host name below.
    const std::vector<Move> moves = history(id, bought, document);
    const Move& current = moves.back();

    QDate writtenOff, disposed;
    // Only assets bought before June 2012 can be written off, 8 percent of them. The date must be
    // known before software and stocktakings are handled, as both depend on it.
    if (bought.isValid() && bought < QDate(2012, 6, 1) && m_rng.percent(8)) {
        const QDate from = std::max(bought, current.date);
        QDate d = from.addDays(m_rng.between(60, 1500));
        // A day that is not before kToday is moved back to 1 to 30 days before it. That can put it
        // ahead of the last move; the test below then keeps the asset in use. With a move on 20
        // January and a day moved back to the 10th nothing is written off.
        if (d >= kToday)
            d = kToday.addDays(-m_rng.between(1, 30));
        if (d > from) {
            writtenOff = d;
            if (m_rng.percent(55))
                disposed = std::min(kToday, d.addDays(m_rng.between(0, 120)));
        }
    }

    const auto titles = chooseSoftware(cls, bought, current.department);
    for (const auto& [title, oem] : titles) {
        run(m_install, {id, title, oem ? 1 : 0});
        // A written-off asset keeps its installation rows but no longer needs a licence, so it
        // does not count here.
        if (!oem && !writtenOff.isValid())
            ++m_nonOemUse[title];
    }
    const int setId = softwareSet(titles);

    // Collects the values for the Parameetrid column of the asset's row, where the text is cut to
    // 250 characters.
    QString summary;
    int jrk = 1;
    for (const char* p : cls.parameters) {
        const QString value =
            m_rng.percent(12) ? QStringLiteral(" ") : text(m_rng.pick(parameterValues(p)));
        run(m_parameter, {id, jrk++, text(p), value});
        // A single blank stands for a value not filled in. It gets its own row but stays out of
        // the summary.
        if (value != QLatin1String(" "))
            summary = db::Koma(summary) + value;
    }

    writeMaintenance(id, cls, bought);
    if (m_rng.percent(8)) {
        const auto names = attachmentNames();
        // Takes neighbouring names from a random start and wraps round at the end, so the names
        // differ as long as the list has three or more. With 5 names and start 4 the rows use 0, 1
        // and 2.
        const int start = m_rng.below(names.size());
        for (int row = 1, rows = m_rng.between(1, 3); row <= rows; ++row)
            run(m_file, {id, row, text(names[(start + row) % names.size()])});
    }
    QDate latest;
    const int held = stocktakings(id, bought, writtenOff, current.city, &latest);

    QString ip = QStringLiteral(" ");
    QString host = QStringLiteral(" ");
    // Classes without a prefix are not on the network and keep a blank name and address.
    if (cls.hostPrefix) {
        host = QStringLiteral("%1-%2-%3")
                   .arg(text(demoCities()[current.city].code), text(cls.hostPrefix), padded(id, 6));
        // The second part tells the city, the others come from the ID: asset 1000 gets 4 as the
        // third part and 1 as the last. The last part is from 1 to 250, so it is never 0 or 255.
        ip = QStringLiteral("10.%1.%2.%3")
                 .arg(current.city + 1)
                 .arg((id / 250) % 250)
                 .arg(id % 250 + 1);
    }
    const bool off = writtenOff.isValid();
    // Drawn in the order the row lists them, so that a seed gives the register it always gave.
    const QString seller = text(m_rng.pick(cls.sellers));
    const QString reason = off ? text(m_rng.pick(writeOffReasons())) : QStringLiteral(" ");
    const QString offDocument = off ? QStringLiteral("Mahakandmise akt nr %1/%2")
                                          .arg(m_rng.between(1, 40))
                                          .arg(writtenOff.year())
                                    : QStringLiteral(" ");
    const QString disposalDocument =
        disposed.isValid()
            ? QStringLiteral("Jäätmete üleandmise akt nr %1").arg(m_rng.between(100, 999))
            : QStringLiteral(" ");
    const QString notes =
        m_rng.percent(8) ? text(m_rng.pick(assetNotes())) : QStringLiteral(" ");
    // The number is the asset's ID, except that about 3 in 1000 repeat an earlier one, at most 50
    // back: asset 100 could get any of 50 to 99. Asset 123 otherwise gives "INV-000123".
    const QString inventoryNumber = QStringLiteral("INV-") + padded(number, 6);
    const QString currency = kroon ? QStringLiteral("EEK") : QStringLiteral("EUR");
    // The values must stay in the order of the columns in the INSERT of write(). This row comes
    // after the asset's other rows because it holds their results: the last user and room, the
    // set, the number of titles and the stocktakings.
    run(m_asset, {id,
                  text(model.maker),
                  text(model.model),
                  inventoryNumber,
                  serial,
                  m_classIds[classIndex],
                  document,
                  seller,
                  stored(bought),
                  stored(warranty),
                  price,
                  off ? 1 : 0,
                  stored(writtenOff),
                  reason,
                  offDocument,
                  disposed.isValid() ? 1 : 0,
                  stored(disposed),
                  disposalDocument,
                  ip,
                  host,
                  notes,
                  current.user,
                  current.room,
                  summary.left(250),
                  currency,
                  setId,
                  static_cast<int>(titles.size()),
                  held,
                  stored(latest)});

    // As the asset editor's saves would have logged it: added, moved, written off, disposed.
    using editors::changes::dateText;
    // The first entry names the place and user of the first move, not the present ones; the
    // entries for later moves lead from there to today's.
    m_history.assetAdded(
        bought, id, inventoryNumber,
        editors::changes::described({{QStringLiteral("Klass"), text(cls.name)},
                                     {QStringLiteral("Tootja"), text(model.maker)},
                                     {QStringLiteral("Mudel"), text(model.model)},
                                     {QStringLiteral("Seerianumber"), serial},
                                     {QStringLiteral("Ostudokument"), document.trimmed()},
                                     {QStringLiteral("Müüja"), seller},
                                     {QStringLiteral("Soetusmaksumus"), db::moneyText(price)},
                                     {QStringLiteral("Valuuta"), currency},
                                     {QStringLiteral("Ostukuupäev"), dateText(stored(bought))},
                                     {QStringLiteral("Garantiiaeg"), dateText(stored(warranty))},
                                     {QStringLiteral("Asukoht"), m_places[moves.front().room]},
                                     {QStringLiteral("Kasutaja"), m_names[moves.front().user]}}));
    // Starts at 1, because the first move is part of the entry above. Each entry takes its old
    // place and user from the move before.
    for (size_t k = 1; k < moves.size(); ++k)
        m_history.assetMoved(moves[k].date, id, inventoryNumber, m_places[moves[k - 1].room],
                             m_names[moves[k - 1].user], m_places[moves[k].room],
                             m_names[moves[k].user], moves[k].basis);
    if (off)
        m_history.assetWrittenOff(writtenOff, id, inventoryNumber, reason);
    // A disposal is drawn only for an asset already written off and is never dated earlier, so
    // this entry follows that one.
    if (disposed.isValid())
        m_history.assetDisposed(disposed, id, inventoryNumber);
}

} // namespace

DemoSummary writeDemoRegister(const QString& path, const DemoOptions& options) {
    db::createRegister(path, options.organisation);
    db::Database db;
    QString error;
    // A register that cannot be opened ends the work with an exception carrying the database's own
    // message.
    if (!db.open(path, db::Database::OpenMode::ReadWrite, &error))
        throw db::DbError(error);
    // The cache setting and the way to list indexes differ between the engines. For SQLite a
    // negative cache_size is in KiB, so -524288 allows 512 MiB.
    const bool server = db.engine() == db::Engine::Postgres;
    // The whole register is one transaction: keep it in memory instead of spilling to the file.
    if (!server)
        db.execute(QStringLiteral("PRAGMA cache_size=-524288"));
    // Filling tables without their lookup indexes and building the indexes afterwards, as
    // opening a register does, is several times faster than updating them row by row.
    const auto indexes = db.query(
        server ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = "
                                "current_schema() AND left(indexname, 3) = 'ix_'")
               : QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE "
                                "'ix!_%' ESCAPE '!'"));
    // The names were all read before the first drop, so the catalogue is not changed while it is
    // being queried. Only names beginning with "ix_" are taken; the escape is needed because a
    // plain underscore in LIKE matches any character.
    for (const QVariantList& row : indexes.rows)
        db.execute(QStringLiteral("DROP INDEX ") + row[0].toString());
    DemoWriter writer(db, options);
    const DemoSummary summary = writer.write();
    // Comes after write() has committed, so that the dropped indexes are built once over full
    // tables.
    db::prepareOpenedRegister(db);
    return summary;
}

} // namespace palvik::tools
