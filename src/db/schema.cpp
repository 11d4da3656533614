#include "schema.h"

#include "database.h"
#include "password.h"
#include "server_functions.h"
#include "sql_dialect.h"
#include "sqlite_functions.h"

#include <QFileInfo>
#include <QSet>

#include <iterator>

namespace palvik::db {

bool TableDef::hasId() const {
    return !columns.empty() && QLatin1String(columns.front().name) == QLatin1String("ID");
}

const std::vector<TableDef>& schemaTables() {
    static const std::vector<TableDef> tables = {
        // Version 2 added the columns after Tegevus (the structure upgrade appends them).
        {"PV_Log",
         {{"ID", "LONG"},
          {"Kuup", "INTEGER"},
          {"Kell", "INTEGER"},
          {"Tegevus", "MEMO"},
          {"Kasutaja", "TEXT(100)"},
          {"Roll", "TEXT(100)"},
          {"Arvuti", "TEXT(250)"},
          {"Liik", "TEXT(50)"},
          {"KirjeID", "LONG"}}},
        {"PV_Asukoht", {{"ID", "LONG"}, {"Asukoht", "TEXT(250)"}, {"Aktiivne", "INTEGER"}}},
        {"PV_Ettevote",
         {{"Rida", "LONG"},
          {"Ettevote", "TEXT(150)"},
          {"Aken", "TEXT(50)"},
          {"Versioon", "INTEGER"}}},
        {"PV_Fail", {{"VaraID", "LONG"}, {"Jrk", "LONG"}, {"Nimi", "TEXT(250)"}}},
        {"PV_Hooldus",
         {{"VaraID", "LONG"},
          {"Jrk", "INTEGER"},
          {"Alates", "INTEGER"},
          {"Tahtaeg", "INTEGER"},
          {"Kuni", "INTEGER"},
          {"Tyyp", "TEXT(250)"},
          {"Pohjus", "TEXT(250)"},
          {"Tegevus", "TEXT(250)"},
          {"Teostaja", "TEXT(250)"},
          {"Korraline", "INTEGER"}}},
        {"PV_Inventuur",
         {{"ID", "LONG"},
          {"InvNimi", "TEXT(250)"},
          {"KuupAlgus", "INTEGER"},
          {"KuupLopp", "INTEGER"},
          {"Teostaja", "TEXT(250)"},
          {"Markmed", "TEXT(250)"}}},
        {"PV_Inventuur_Abi", {{"InventuurID", "LONG"}, {"VaraID", "Long"}, {"Olemas", "INTEGER"}}},
        {"PV_Kasutaja",
         {{"ID", "LONG"},
          {"Kasutaja_Nimi", "TEXT(250)"},
          {"Isikukood", "TEXT(20)"},
          {"OsakondID", "LONG"},
          {"Amet", "TEXT(250)"},
          {"Aktiivne", "INTEGER"}}},
        {"PV_Kasutus",
         {{"VaraID", "LONG"},
          {"Jrk", "INTEGER"},
          {"AsukohtID", "LONG"},
          {"KasutajaID", "LONG"},
          {"Kuup", "INTEGER"},
          {"Alus", "TEXT(250)"}}},
        {"PV_Klass",
         {{"ID", "LONG"},
          {"Nimetus", "TEXT(250)"},
          {"Tarkvara", "INTEGER"},
          {"Aktiivne", "INTEGER"}}},
        {"PV_Klass_Omadus", {{"KlassID", "LONG"}, {"Jrk", "INTEGER"}, {"Nimet", "TEXT(250)"}}},
        {"PV_Osakond", {{"ID", "LONG"}, {"Osakonna_nimi", "TEXT(250)"}}},
        {"PV_Tarkvara",
         {{"ID", "LONG"},
          {"Nimi", "TEXT(250)"},
          {"Litsentse", "LONG"},
          {"Kommentaar", "MEMO"},
          {"Aktiivne", "INTEGER"}}},
        {"PV_TarkvaraKomplekt", {{"ID", "LONG"}, {"Programmid", "MEMO"}, {"Pr", "MEMO"}}},
        {"PV_Tarkvara_Abi",
         {{"TarkvaraID", "LONG"},
          {"Jrk", "INTEGER"},
          {"Omandamine", "TEXT(250)"},
          {"Arv", "INTEGER"}}},
        {"PV_Vara",
         {{"ID", "LONG"},
          {"Tootja", "TEXT(250)"},
          {"Mudel", "TEXT(250)"},
          {"Invent_nr", "TEXT(250)"},
          {"Seeria_nr", "TEXT(250)"},
          {"KlassID", "LONG"},
          {"Ostudokument", "TEXT(250)"},
          {"Muuja", "TEXT(250)"},
          {"Kuup_ost", "INTEGER"},
          {"Kuup_garantii", "INTEGER"},
          {"Raha_soetus", "DOUBLE"},
          {"Maha", "INTEGER"},
          {"Kuup_maha", "INTEGER"},
          {"Maha_pohjus", "TEXT(250)"},
          {"Maha_dok", "TEXT(250)"},
          {"Havit", "INTEGER"},
          {"Kuup_havit", "INTEGER"},
          {"Havit_dok", "TEXT(250)"},
          {"IP", "TEXT(250)"},
          {"Nimi", "TEXT(250)"},
          {"Kommentaar", "MEMO"},
          {"KasutajaID", "LONG"},
          {"AsukohtID", "LONG"},
          {"Parameetrid", "TEXT(250)"},
          {"Valuuta", "TEXT(10)"},
          {"TarkvaraKomplektID", "LONG"},
          {"TarkvaraArv", "INTEGER"},
          {"InventuurArv", "LONG"},
          {"Kuup_Inventuur", "INTEGER"}}},
        {"PV_Vara_Omadus",
         {{"VaraID", "LONG"},
          {"Jrk", "INTEGER"},
          {"Nimetus", "TEXT(250)"},
          {"Vaartus", "TEXT(250)"}}},
        {"PV_Vara_Tarkvara", {{"VaraID", "LONG"}, {"TarkvaraID", "LONG"}, {"OEM", "INTEGER"}}},
    };
    return tables;
}

int textLength(const QString& table, const QString& column) {
    for (const TableDef& t : schemaTables()) {
        if (table.compare(QLatin1String(t.name), Qt::CaseInsensitive) != 0)
            continue;
        for (const ColumnDef& c : t.columns) {
            if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) != 0)
                continue;
            const QString type = QLatin1String(c.type);
            if (!type.startsWith(QLatin1String("TEXT(")))
                return 0;
            return type.mid(5, type.size() - 6).toInt();
        }
    }
    return 0;
}

QStringList creationStatements(const QString& organisation) {
    QStringList out;
    for (const TableDef& t : schemaTables()) {
        QStringList cols;
        for (const ColumnDef& c : t.columns)
            cols << QLatin1String(c.name) + u' ' + QLatin1String(c.type);
        out << QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.name), cols.join(", "));
    }
    out << QStringLiteral("INSERT INTO PV_Ettevote (Rida, Ettevote, Aken, Versioon) VALUES (1, %1, "
                          "%2, %3)")
               .arg(quoted(organisation), quoted(parool(QString())),
                    QString::number(kStructureVersion));
    out << QStringLiteral("INSERT INTO PV_") +
               "Asukoht (ID, Asukoht, Aktiivne) VALUES (1, 'Kontor', 1)";
    out << QStringLiteral("INSERT INTO PV_") +
               "Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) VALUES (1, "
               "'Reserv', ' ', 1, ' ', 1)";
    out << QStringLiteral("INSERT INTO PV_") +
               "Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (1, 'Grupeerimata', 1, 1)";
    out << QStringLiteral("INSERT INTO PV_") + "Osakond (ID, Osakonna_nimi) VALUES (1, '-')";
    return out;
}

namespace {

// The marker row of a register on a server, whose value is the structure version; a file
// carries the same as PRAGMA application_id and user_version.
const QString kMarkerName = QStringLiteral("Struktuur");

// Table names of the register as the server keeps them (folded to lower case).
QStringList serverTableNames() {
    QStringList names;
    for (const TableDef& t : schemaTables())
        names << QString::fromLatin1(t.name).toLower();
    return names << QStringLiteral("pv_meta");
}

// The last guard of ID allocation: two programs can never store one ID twice.
void createIdIndexes(Database& db) {
    for (const TableDef& t : schemaTables()) {
        if (!t.hasId())
            continue;
        const QString table = QLatin1String(t.name);
        db.execute(QStringLiteral("CREATE UNIQUE INDEX ux_%1_id ON %2(ID)")
                       .arg(table.mid(3).toLower(), table));
    }
}

} // namespace

bool holdsRegisterTables(Database& db) {
    if (db.engine() == Engine::Postgres) {
        QStringList names;
        for (const QString& n : serverTableNames())
            names << quoted(n);
        return db.value(QStringLiteral("SELECT Count(*) FROM pg_class WHERE relnamespace = "
                                       "current_schema()::regnamespace AND relkind IN ('r', 'p', "
                                       "'v') AND relname IN (%1)")
                            .arg(names.join(u',')))
                   .toInt() > 0;
    }
    return db.value(QStringLiteral("SELECT Count(*) FROM sqlite_master WHERE type='table' AND "
                                   "name LIKE 'PV!_%' ESCAPE '!'"))
               .toInt() > 0;
}

QStringList registerColumns(Database& db, const QString& table) {
    return db.query(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table)).columns;
}

QStringList overlongColumns(Database& db) {
    const bool server = db.engine() == Engine::Postgres;
    // The server's text columns that enforce a width within the declared one.
    QSet<QString> bounded;
    if (server) {
        const ResultSet columns = db.query(QStringLiteral(
            "SELECT c.relname || '.' || a.attname, a.atttypmod - 4 FROM pg_attribute a JOIN "
            "pg_class c ON c.oid = a.attrelid WHERE c.relnamespace = "
            "current_schema()::regnamespace AND c.relkind IN ('r', 'p') AND a.attnum > 0 AND "
            "NOT a.attisdropped AND a.atttypid IN ('varchar'::regtype, 'bpchar'::regtype) AND "
            "a.atttypmod > 4"));
        for (const QVariantList& row : columns.rows) {
            const QString table = row[0].toString().section(u'.', 0, 0);
            const QString column = row[0].toString().section(u'.', 1);
            const int width = textLength(table, column);
            if (width > 0 && row[1].toInt() <= width)
                bounded.insert(row[0].toString());
        }
    }
    QStringList out;
    for (const TableDef& t : schemaTables()) {
        QStringList names;
        QStringList lengths;
        // A register of an older structure lacks the later columns.
        const QStringList present = registerColumns(db, QLatin1String(t.name));
        for (const ColumnDef& c : t.columns) {
            const int width = textLength(QLatin1String(t.name), QLatin1String(c.name));
            const QString key = QString::fromLatin1(t.name).toLower() + u'.' +
                                QString::fromLatin1(c.name).toLower();
            if (width == 0 || bounded.contains(key) ||
                !present.contains(QLatin1String(c.name), Qt::CaseInsensitive))
                continue;
            names << QLatin1String(c.name);
            lengths << QStringLiteral("Max(length(CAST(%1 AS TEXT)))").arg(QLatin1String(c.name));
        }
        if (names.isEmpty())
            continue;
        const ResultSet longest = db.query(
            QStringLiteral("SELECT %1 FROM %2").arg(lengths.join(u','), QLatin1String(t.name)));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const int width = textLength(QLatin1String(t.name), names[i]);
            if (!longest.rows.empty() && longest.rows[0][i].toLongLong() > width)
                out << QStringLiteral("%1.%2 (%3)").arg(QLatin1String(t.name), names[i]).arg(width);
        }
    }
    return out;
}

int structureMarker(Database& db) {
    if (db.engine() == Engine::Postgres) {
        if (db.value(QStringLiteral("SELECT to_regclass('pv_meta') IS NOT NULL")).toInt() == 0)
            return 0;
        bool ok = false;
        const int version = db.value(QStringLiteral("SELECT Vaartus FROM PV_Meta WHERE Nimi=") +
                                     quoted(kMarkerName))
                                .toString()
                                .toInt(&ok);
        return ok ? version : 0;
    }
    if (db.value(QStringLiteral("PRAGMA application_id")).toInt() != kApplicationId)
        return 0;
    return db.value(QStringLiteral("PRAGMA user_version")).toInt();
}

void writeStructure(Database& db, const QString& organisation) {
    const bool server = db.engine() == Engine::Postgres;
    if (server) {
        if (holdsRegisterTables(db))
            throw DbError(QStringLiteral("Andmebaasis on juba registri tabelid."));
        db.executeNative(serverFunctionsSql());
    }
    for (const QString& sql : creationStatements(organisation))
        db.execute(sql + u';');
    createIdIndexes(db);
    if (server) {
        db.execute(QStringLiteral("CREATE TABLE PV_Meta (Nimi TEXT(50), Vaartus TEXT(250))"));
        db.execute(QStringLiteral("INSERT INTO PV_Meta (Nimi, Vaartus) VALUES (%1, ' ')")
                       .arg(quoted(kMarkerName)));
    } else {
        db.execute(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    }
    setStructureMarker(db, kStructureVersion);
}

void setStructureMarker(Database& db, int version) {
    if (db.engine() == Engine::Postgres)
        db.execute(QStringLiteral("UPDATE PV_Meta SET Vaartus='%1' WHERE Nimi=%2")
                       .arg(version)
                       .arg(quoted(kMarkerName)));
    else
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

bool mayChangeStructure(Database& db) {
    return db.engine() != Engine::Postgres ||
           db.value(QStringLiteral("SELECT pg_has_role(relowner, 'USAGE') FROM pg_class WHERE "
                                   "oid = to_regclass('pv_vara')"))
                   .toInt() == 1;
}

QString registerOwner(Database& db) {
    if (db.engine() != Engine::Postgres)
        return QString();
    return db
        .value(QStringLiteral("SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = "
                              "to_regclass('pv_vara')"))
        .toString();
}

void createStructure(Database& db, const QString& organisation) {
    Transaction tx(db);
    writeStructure(db, organisation);
    tx.commit();
}

namespace {

// The register's objects in the current schema, as (catalog, oid) pairs: its tables (and a view
// put in a table's place) with their row types, its functions, their operators and its collation.
QString registerObjectsSql() {
    QStringList names;
    for (const QString& n : serverTableNames())
        names << quoted(n);
    return QStringLiteral(
               "SELECT 'pg_class'::regclass AS classid, c.oid AS objid FROM pg_class c WHERE "
               "c.relnamespace = current_schema()::regnamespace AND c.relname IN (%1) AND "
               "c.relkind IN ('r', 'p', 'v', 'm', 'f') "
               "UNION ALL SELECT 'pg_type'::regclass, c.reltype FROM pg_class c WHERE "
               "c.relnamespace = current_schema()::regnamespace AND c.relname IN (%1) AND "
               "c.relkind IN ('r', 'p', 'v', 'm', 'f') "
               "UNION ALL SELECT 'pg_proc'::regclass, p.oid FROM pg_proc p WHERE "
               "p.pronamespace = current_schema()::regnamespace AND left(p.proname, 4) = 'jet_' "
               "UNION ALL SELECT 'pg_operator'::regclass, o.oid FROM pg_operator o JOIN pg_proc p "
               "ON p.oid = o.oprcode WHERE o.oprnamespace = current_schema()::regnamespace AND "
               "p.pronamespace = o.oprnamespace AND left(p.proname, 4) = 'jet_' "
               "UNION ALL SELECT 'pg_collation'::regclass, l.oid FROM pg_collation l WHERE "
               "l.collnamespace = current_schema()::regnamespace AND l.collname = 'et'")
        .arg(names.join(u','));
}

// What depends on the register from outside it (another owner's view, a foreign key, a column of
// its collation), which dropping it with CASCADE would take along: the server's descriptions.
QStringList outsideDependents(Database& db) {
    const QString sql = QStringLiteral(
        "WITH reg AS (%1), dep AS (SELECT d.classid, d.objid FROM pg_depend d JOIN reg ON "
        "d.refclassid = reg.classid AND d.refobjid = reg.objid WHERE d.deptype = 'n') "
        "SELECT DISTINCT CASE WHEN dep.classid = 'pg_rewrite'::regclass THEN (SELECT "
        "pg_describe_object('pg_class'::regclass, w.ev_class, 0) FROM pg_rewrite w WHERE w.oid = "
        "dep.objid) ELSE pg_describe_object(dep.classid, dep.objid, 0) END AS kirjeldus FROM dep "
        "WHERE NOT EXISTS (SELECT 1 FROM reg WHERE reg.classid = dep.classid AND reg.objid = "
        "dep.objid) AND NOT EXISTS (SELECT 1 FROM pg_depend o JOIN reg ON o.refclassid = "
        "reg.classid AND o.refobjid = reg.objid WHERE o.classid = dep.classid AND o.objid = "
        "dep.objid AND o.deptype IN ('a', 'i')) ORDER BY 1");
    QStringList out;
    for (const QVariantList& row : db.query(sql.arg(registerObjectsSql())).rows)
        out << row[0].toString();
    return out;
}

// Runs "DROP <kind> a, b, … RESTRICT" over the objects named by `select` (one name a row).
void dropAll(Database& db, const QString& kind, const QString& select) {
    QStringList names;
    for (const QVariantList& row : db.query(select).rows)
        names << row[0].toString();
    if (!names.isEmpty())
        db.executeNative(QStringLiteral("DROP %1 %2 RESTRICT").arg(kind, names.join(u',')));
}

} // namespace

void dropServerRegister(Database& db) {
    // Only what lies in the schema that holdsRegisterTables looked at, each object named with
    // that schema: a plain name would resolve along search_path, into another schema's register.
    const QStringList outside = outsideDependents(db);
    if (!outside.isEmpty())
        throw DbError(QStringLiteral("Registrit ei saa asendada: sellest sõltuvad teised "
                                     "andmebaasi objektid, mis kustuksid koos sellega:\n") +
                      outside.join(u'\n'));
    QStringList names;
    for (const QString& n : serverTableNames())
        names << quoted(n);
    const QString relations =
        QStringLiteral("SELECT quote_ident(current_schema()) || '.' || quote_ident(relname) FROM "
                       "pg_class WHERE relnamespace = current_schema()::regnamespace AND relname "
                       "IN (%1) AND relkind = '%2'")
            .arg(names.join(u','));
    // Views first: one put in a table's place may read the tables.
    dropAll(db, QStringLiteral("VIEW"), relations.arg(QStringLiteral("v")));
    dropAll(db, QStringLiteral("MATERIALIZED VIEW"), relations.arg(QStringLiteral("m")));
    dropAll(db, QStringLiteral("FOREIGN TABLE"), relations.arg(QStringLiteral("f")));
    dropAll(db, QStringLiteral("TABLE"),
            relations.arg(QStringLiteral("r")) + QStringLiteral(" UNION ALL ") +
                relations.arg(QStringLiteral("p")));
    // The functions' operators, the functions and the collation.
    dropAll(db, QStringLiteral("OPERATOR"),
            QStringLiteral("SELECT quote_ident(current_schema()) || '.' || o.oprname || '(' || "
                           "format_type(o.oprleft, NULL) || ', ' || format_type(o.oprright, NULL) "
                           "|| ')' FROM pg_operator o JOIN pg_proc p ON p.oid = o.oprcode WHERE "
                           "o.oprnamespace = current_schema()::regnamespace AND p.pronamespace = "
                           "o.oprnamespace AND left(p.proname, 4) = 'jet_'"));
    dropAll(db, QStringLiteral("FUNCTION"),
            QStringLiteral("SELECT quote_ident(current_schema()) || '.' || quote_ident(proname) || "
                           "'(' || pg_get_function_identity_arguments(oid) || ')' FROM pg_proc "
                           "WHERE pronamespace = current_schema()::regnamespace AND "
                           "left(proname, 4) = 'jet_'"));
    dropAll(db, QStringLiteral("COLLATION"),
            QStringLiteral("SELECT quote_ident(current_schema()) || '.et' FROM pg_collation WHERE "
                           "collnamespace = current_schema()::regnamespace AND collname = 'et'"));
}

void createRegister(const QString& path, const QString& organisation) {
    const bool server = isServerUri(path);
    if (!server && QFileInfo::exists(path))
        throw DbError(QStringLiteral("Fail on juba olemas: %1").arg(path));
    const int longest = textLength(QStringLiteral("PV_Ettevote"), QStringLiteral("Ettevote"));
    if (organisation.size() > longest)
        throw DbError(
            QStringLiteral("Asutuse nimi on liiga pikk (lubatud on %1 märki).").arg(longest));
    Database db;
    QString error;
    if (!db.open(path, Database::OpenMode::Create, &error))
        throw DbError(error);
    try {
        createStructure(db, organisation);
        prepareOpenedRegister(db);
    } catch (...) {
        db.close();
        if (!server)
            QFile::remove(path);
        throw;
    }
}

namespace {

struct LookupIndex {
    const char* name;
    const char* target;
    // A sort key of the lists, whose ORDER BY ends with the ID: on a server the index carries
    // the ID after it, so that a list's first rows need no sort of all that share a key.
    bool listKey = false;
    // The structure version that brought the indexed columns.
    int since = 1;
};

// An index as the server makes it: each key in parentheses (the server takes an expression only
// so) and sorting Null first, as the lists' ORDER BY asks for on every engine; an index in the
// server's own order (Null last) cannot give a list's first rows without sorting all of them.
QString serverIndexTarget(const LookupIndex& index) {
    QString target = QString::fromLatin1(index.target);
    if (index.listKey)
        target.insert(target.size() - 1, QStringLiteral(", ID"));
    const qsizetype open = target.indexOf(u'(');
    QStringList keys;
    int depth = 0;
    qsizetype from = open + 1;
    for (qsizetype i = from; i < target.size(); ++i) {
        const QChar c = target[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if ((c == u',' && depth == 0) || c == u')') {
            // A descending key sorts Null last, as the lists' ORDER BY ... DESC does.
            QString key = target.mid(from, i - from).trimmed();
            const bool descending = key.endsWith(QStringLiteral(" DESC"));
            if (descending)
                key.chop(5);
            keys << u'(' + key +
                        (descending ? QStringLiteral(") DESC NULLS LAST")
                                    : QStringLiteral(") NULLS FIRST"));
            from = i + 1;
        }
    }
    return target.left(open + 1) + keys.join(QStringLiteral(", ")) + u')';
}

// The lookup indexes that are missing or in the server's own Null order, made by the role that
// owns the tables (others leave them to it: creating an index locks the table against writers).
// A newer ICU may order text differently: the text indexes are then rebuilt and the collation's
// version brought up to date.
void prepareServerRegister(Database& db, const LookupIndex* indexes, size_t count) {
    QStringList missing;
    const ResultSet existing = db.query(QStringLiteral(
        "SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema()"));
    QHash<QString, QString> have; // name -> definition
    for (const QVariantList& row : existing.rows)
        have.insert(row[0].toString(), row[1].toString());
    for (size_t i = 0; i < count; ++i) {
        const QString def = have.value(QLatin1String(indexes[i].name));
        const bool current =
            def.contains(QStringLiteral("NULLS FIRST")) &&
            (!indexes[i].listKey || def.endsWith(QStringLiteral(", id NULLS FIRST)")));
        if (!current)
            missing << QString::fromLatin1(indexes[i].name);
    }
    const bool owner = mayChangeStructure(db);
    const QVariant stale = db.value(QStringLiteral(
        "SELECT collversion IS DISTINCT FROM pg_collation_actual_version(oid) FROM pg_collation "
        "WHERE collname = 'et' AND collnamespace = current_schema()::regnamespace"));
    if (!owner || (missing.isEmpty() && stale.toInt() != 1))
        return;
    Transaction tx(db);
    for (size_t i = 0; i < count; ++i) {
        const QString name = QLatin1String(indexes[i].name);
        if (!missing.contains(name))
            continue;
        db.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(name));
        db.execute(
            QStringLiteral("CREATE INDEX %1 ON %2").arg(name, serverIndexTarget(indexes[i])));
    }
    if (stale.toInt() == 1) {
        for (const QString& table : serverTableNames())
            db.executeNative(QStringLiteral("REINDEX TABLE %1").arg(table));
        db.executeNative(QStringLiteral("ALTER COLLATION et REFRESH VERSION"));
    }
    tx.commit();
}

} // namespace

void prepareOpenedRegister(Database& db) {
    // Lookups by ID and by reference, the numbers users search for, the usual sort keys of the
    // asset list, and covering indexes for the licence and stocktaking counts of the lists.
    static const LookupIndex indexes[] = {
        {"ix_asukoht_id", "PV_Asukoht(ID)"},
        {"ix_fail_vara", "PV_Fail(VaraID)"},
        {"ix_hooldus_vara", "PV_Hooldus(VaraID)"},
        {"ix_inventuur_id", "PV_Inventuur(ID)"},
        {"ix_inventuur_abi_inv", "PV_Inventuur_Abi(InventuurID, Olemas)"},
        {"ix_inventuur_abi_vara", "PV_Inventuur_Abi(VaraID)"},
        {"ix_kasutaja_id", "PV_Kasutaja(ID)"},
        {"ix_kasutaja_osakond", "PV_Kasutaja(OsakondID)"},
        {"ix_kasutus_vara", "PV_Kasutus(VaraID)"},
        {"ix_kasutus_asukoht", "PV_Kasutus(AsukohtID)"},
        {"ix_kasutus_kasutaja", "PV_Kasutus(KasutajaID)"},
        {"ix_klass_id", "PV_Klass(ID)"},
        {"ix_klass_omadus_klass", "PV_Klass_Omadus(KlassID)"},
        {"ix_osakond_id", "PV_Osakond(ID)"},
        {"ix_tarkvara_id", "PV_Tarkvara(ID)"},
        {"ix_komplekt_id", "PV_TarkvaraKomplekt(ID)"},
        {"ix_komplekt_programmid", "PV_TarkvaraKomplekt(Programmid)"}, // a set by its key
        {"ix_tarkvara_abi_tarkvara", "PV_Tarkvara_Abi(TarkvaraID)"},
        {"ix_vara_id_maha", "PV_Vara(ID, Maha)"}, // licence counts skip written-off assets
        {"ix_vara_klass", "PV_Vara(KlassID)"},
        {"ix_vara_asukoht", "PV_Vara(AsukohtID)"},
        {"ix_vara_kasutaja", "PV_Vara(KasutajaID)"},
        // Covers the finder's pairs, which then never read the asset rows.
        {"ix_vara_kasutaja_asukoht", "PV_Vara(KasutajaID, AsukohtID)"},
        {"ix_vara_komplekt", "PV_Vara(TarkvaraKomplektID)"},
        {"ix_vara_invent_nr", "PV_Vara(Invent_nr)", true},
        {"ix_vara_seeria_nr", "PV_Vara(Seeria_nr)", true},
        {"ix_vara_tootja", "PV_Vara(Tootja)", true},
        {"ix_vara_mudel", "PV_Vara(Mudel)", true},
        {"ix_vara_ip", "PV_Vara(IP)"}, // the editor's duplicate checks
        {"ix_vara_nimi", "PV_Vara(Nimi)", true},
        {"ix_vara_markmed", "PV_Vara(Mid(Kommentaar,1,100) COLLATE ET)", true},
        {"ix_vara_omadus_vara", "PV_Vara_Omadus(VaraID)"},
        {"ix_vara_tarkvara_vara", "PV_Vara_Tarkvara(VaraID)"},
        {"ix_vara_tarkvara_tarkvara", "PV_Vara_Tarkvara(TarkvaraID, OEM, VaraID)"},
        // The editors' check that a name is not taken yet, as they compare names.
        {"ix_asukoht_nimi", "PV_Asukoht(Trim(Asukoht) COLLATE ET)"},
        {"ix_kasutaja_nimi", "PV_Kasutaja(Trim(Kasutaja_Nimi) COLLATE ET)"},
        {"ix_klass_nimi", "PV_Klass(Trim(Nimetus) COLLATE ET)"},
        {"ix_osakond_nimi", "PV_Osakond(Trim(Osakonna_nimi) COLLATE ET)"},
        {"ix_tarkvara_nimi", "PV_Tarkvara(Trim(Nimi) COLLATE ET)"},
        // The change log: a record's rows and the list newest first. No index on the user: the
        // list's order serves its condition, and each index costs every write that logs. The
        // record's ID leads, so that a write compares the kind's text (collated) only beside
        // rows of the same ID.
        {"ix_log_kirjeid", "PV_Log(KirjeID, Liik, ID)", false, 2},
        {"ix_log_aeg", "PV_Log(Kuup DESC, Kell DESC, ID)", false, 2},
    };
    // A register of an older structure (opened read-only) lacks the later columns.
    const int version = structureMarker(db);
    std::vector<LookupIndex> wanted;
    for (const LookupIndex& ix : indexes)
        if (version >= ix.since)
            wanted.push_back(ix);
    if (db.engine() == Engine::Postgres) {
        prepareServerRegister(db, wanted.data(), wanted.size());
        return;
    }
    Transaction tx(db);
    for (const auto& ix : wanted)
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2")
                       .arg(QLatin1String(ix.name), QLatin1String(ix.target)));
    // The collator version that ordered the text indexes; a newer ICU may order differently.
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS PV_Meta (Nimi TEXT(50), Vaartus TEXT(250))"));
    const QString current = QString::fromLatin1(sqlfn::collatorVersion());
    const QVariant stored =
        db.value(QStringLiteral("SELECT Vaartus FROM PV_Meta WHERE Nimi='ICU'"));
    if (!stored.isValid()) {
        db.execute(QStringLiteral("INSERT INTO PV_Meta (Nimi, Vaartus) VALUES ('ICU', %1)")
                       .arg(quoted(current)));
    } else if (stored.toString() != current) {
        db.execute(QStringLiteral("REINDEX ET"));
        db.execute(
            QStringLiteral("UPDATE PV_Meta SET Vaartus=%1 WHERE Nimi='ICU'").arg(quoted(current)));
    }
    tx.commit();
}

} // namespace palvik::db
