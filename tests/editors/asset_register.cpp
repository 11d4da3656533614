/*
 * Fills a register with a small, fixed set of rows and reads it back for comparison. AssetRegister
 * fills its own temporary register on construction, while fillAssetRegister() opens a register
 * file by path and puts in the same rows, so logic tests and window tests can rely on the same IDs
 * and texts. registerSnapshot() turns the tables of the schema into one text, which a test takes
 * before and after an action to see whether anything was written.
 */
#include "asset_register.h"

#include "database.h"
#include "schema.h"

namespace palvik::test {
namespace {

// IDs of classes, users and locations start at 2 because the register already holds a record 1 of
// each, which the tests read as Grupeerimata, Reserv and Kontor. Dates are yyyymmdd numbers with 0
// for no date, money is in cents (123456 is shown as 1234,56) and blank texts are mostly a single
// space. Rows that describe the same fact have to agree: asset 1 has user 3 and location 3 like
// its last movement, and its software set '<1><3>O' matches its two PV_Vara_Tarkvara rows, the
// second as OEM.
const char* const kRows[] = {
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (4, 'Faks', 0, 0)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'RAM')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 2, 'CPU')",
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (2, 'Mari Mets', ' ', 2, ' ', 1)",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (3, 'Jaan Tamm', ' ', 2, ' ', 0)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tartu', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'Tartu > Ladu', 0)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (1, 'Office', 5, ' "
    "', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (2, 'Acrobat', 5, "
    "' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (3, 'Vana', 5, ' "
    "', 0)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) VALUES (12, 'Zip', -1, ' "
    "', 1)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', '')",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (2, '<1><3>O', 'Office, Vana "
    "OEM')",
    "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, Muuja, "
    "Kuup_ost, Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Maha_pohjus, Maha_dok, Havit, "
    "Kuup_havit, Havit_dok, IP, Nimi, Kommentaar, KasutajaID, AsukohtID, Parameetrid, Valuuta, "
    "TarkvaraKomplektID, TarkvaraArv, InventuurArv, Kuup_Inventuur) VALUES (1, 'HP', 'EliteBook', "
    "'INV-1', 'SN-1', 2, 'Arve 7', 'Arvutitark', 20120115, 20150115, 123456, 0, 0, ' ', ' ', 0, 0, "
    "' ', '10.0.0.5', 'pc-5', 'Märkus', 3, 3, 'i5', 'EUR', 2, 2, 2, 20130105)",
    "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, Muuja, "
    "Kuup_ost, Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Maha_pohjus, Maha_dok, Havit, "
    "Kuup_havit, Havit_dok, IP, Nimi, Kommentaar, KasutajaID, AsukohtID, Parameetrid, Valuuta, "
    "TarkvaraKomplektID, TarkvaraArv, InventuurArv, Kuup_Inventuur) VALUES (3, 'Apple', 'iMac', "
    "'INV-3', 'SN-3', 2, ' ', ' ', 20100101, 0, 0, 1, 20130301, 'Katki', 'Akt 3', 1, 20130310, "
    "'Akt 4', ' ', ' ', ' ', 2, 2, ' ', ' ', 1, 0, 0, 0)",
    "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, Muuja, "
    "Kuup_ost, Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Havit, Kuup_havit, KasutajaID, "
    "AsukohtID, Kommentaar, Valuuta, TarkvaraKomplektID, TarkvaraArv, InventuurArv, "
    "Kuup_Inventuur) VALUES (2, 'Dell', 'P2419', ' ', ' ', 3, ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 2, "
    "2, ' ', ' ', 1, 0, 0, 0)",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 1, 'CPU', 'i5')",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 3, 'Ekraan', ' ')",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (1, 1, 20120601, 20120610, 0, 'Remont', 'Katki', 'Vahetus', 'Firma', 0)",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (1, 2, 0, 0, 0, 'Hooldus', ' ', ' ', ' ', 1)",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) "
    "VALUES (1, 1, 20120115, 1, 1, 'Ost')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) "
    "VALUES (1, 2, 20120201, 2, 2, 'Üleandmine')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) "
    "VALUES (1, 3, 20120301, 3, 3, 'Ladu')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) "
    "VALUES (2, 1, 0, 2, 2, ' ')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) "
    "VALUES (3, 1, 0, 2, 2, ' ')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 1, 'arve.pdf')",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 3, 1)",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (1, 'Aasta 2012', 20121201, 20121210, 'Mari', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (2, 'Aasta 2013', 20130105, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (2, 1, 0)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1)",
};

// Runs the statements in array order inside one transaction with a single commit at the end. An
// exception on the way skips the commit.
void fill(db::Database& d) {
    db::Transaction tx(d);
    // The literals hold letters such as those in 'Märkus' and 'Üleandmine', so they are decoded as
    // UTF-8.
    for (const char* sql : kRows)
        d.execute(QString::fromUtf8(sql));
    tx.commit();
}

} // namespace

AssetRegister::AssetRegister() {
    fill(db());
}

// Works through a database object of its own that ends with the function, so the caller can open
// the file in a window afterwards. A file that cannot be opened throws, which stops the test
// before it runs against missing rows.
void fillAssetRegister(const QString& path) {
    db::Database d;
    if (!d.open(path, db::Database::OpenMode::ReadWrite))
        throw std::runtime_error("cannot open the register");
    fill(d);
}

void AssetRegister::sql(const QString& statement) {
    db().execute(statement);
}

QString AssetRegister::value(const QString& expression) {
    return conn().Lahter(expression);
}

// Passes the expression without a leading SELECT, as value() expects: count("PV_Vara", "ID=1")
// asks for "Count(*) FROM PV_Vara WHERE ID=1". Both arguments go into the statement as they are,
// and a result that is no number reads as 0.
int AssetRegister::count(const QString& table, const QString& where) {
    return value(QStringLiteral("Count(*) FROM ") + table +
                 (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}

QString AssetRegister::snapshot() {
    return registerSnapshot(db());
}

// Writes the table name, then one line per row with the cells joined by "|". A null becomes
// "<null>", so a save that turns a null into an empty text shows up as a difference.
QString registerSnapshot(db::Database& db) {
    QString out;
    for (const db::TableDef& t : db::schemaTables()) {
        const QString table = QLatin1String(t.name);
        const db::ResultSet rs = db.query(QStringLiteral("SELECT * FROM ") + table);
        QStringList rows;
        for (const QVariantList& row : rs.rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            rows << cells.join(u'|');
        }
        // Sorting makes the text independent of the order in which the database returns rows. A
        // save that deletes rows and inserts the same ones again therefore compares equal.
        rows.sort();
        out += table + u'\n' + rows.join(u'\n') + u'\n';
    }
    return out;
}

} // namespace palvik::test
