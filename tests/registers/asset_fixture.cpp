#include "asset_fixture.h"

#include "change_log.h"
#include "column_catalogue.h"
#include "database.h"
#include "list_model.h"
#include "sql_dialect.h"

namespace palvik::test {
namespace {

// Run in this order, before the assets they refer to are inserted. Dates are whole numbers such as
// 20120115, or 0. Jrk starts again at 1 for each owner. Some rows differ only in case, such as
// 'Ostuarve' and 'ostuarve', and stocktaking 2 has no assets at all. Place 1 and user 1 are
// referred to but not inserted here.
const char* const kFixture[] = {
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 1, 'Protsessor')",
    "INSERT INTO PV_Klass_Omadus (KlassID, Jrk, Nimet) VALUES (2, 2, 'Liides')",
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT-osakond')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (2, 'Jüri Õunapuu', '37605030299', 2, 'IT-juht', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tallinn', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'Tallinn > Peamaja', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (1, 'Office', 10, ' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (2, 'Reader', -1, ' ', 1)",
    "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Kommentaar, Aktiivne) "
    "VALUES (3, 'Visio', 5, ' ', 1)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', '')",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (2, '<1><2>O', "
    "'Office, Reader OEM')",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (3, '<1>O', 'Office OEM')",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 2, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 1, 0)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (2, 2, 1)",
    "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (3, 1, 1)",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 1, 'Protsessor', 'i5')",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 2, 'Liides', 'USB 3.0')",
    "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (2, 1, 'Liides', 'PS/2')",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (1, 1, 20120101, 0, 20120110, 'Remont', 'Ei käivitu', 'Uus toiteplokk', "
    "'Arvutitark OÜ', 0)",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (2, 1, 20120601, 0, 0, 'Hooldus', ' ', ' ', ' ', 1)",
    "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, "
    "Korraline) VALUES (2, 2, 0, 0, 0, 'Puhastus', ' ', ' ', ' ', 0)",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (1, 1, 2, 1, 20130201, 'Ostuarve')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (1, 2, 3, 2, 20130215, 'Üleandmine')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (2, 1, 1, 1, 0, 'Ostuarve')",
    "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) "
    "VALUES (3, 1, 2, 2, 20121231, 'ostuarve')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 1, 'Arve.pdf')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 2, 'Foto.JPG')",
    "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (3, 1, 'arve_2012.PDF')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (1, 'Aastainventuur 2012', 20120115, 20120120, 'Mari Mägi', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (2, 'Tühi', 20130101, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (3, 'Kontroll', 20130105, 0, ' ', ' ')",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 2, 1)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 3, 0)",
    "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (3, 1, 0)",
};

// Ends in VALUES, so each entry of kAssets is just a bracketed list of 19 values in this column
// order.
const char* const kAssetColumns =
    "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Kuup_ost, "
    "Kuup_garantii, Raha_soetus, Maha, Kuup_maha, Havit, AsukohtID, KasutajaID, "
    "TarkvaraKomplektID, TarkvaraArv, Kommentaar, InventuurArv, Kuup_Inventuur) VALUES ";

// Numbers repeat on purpose of comparison: assets 1 and 2 share INV-1, 1 and 4 share S1, 2 and 3
// share S2. Totals must agree with kFixture: asset 1 has two software rows and two stocktaking
// rows, and its place 3 and user 2 are those of its last PV_Kasutus row. Asset 4 has class 99,
// which is not inserted here.
const char* const kAssets[] = {
    "(1, 'HP', 'EliteBook', 'INV-1', 'S1', 2, 20130201, 20160201, 12345, 0, 0, 0, 3, 2, 2, 2, "
    "' ', 2, 20130105)",
    "(2, 'Dell', 'Latitude', 'INV-1', 'S2', 2, 0, 0, 0, 1, 20121120, 0, 1, 1, 2, 2, ' ', 1, "
    "20120115)",
    "(3, 'APC', 'Smart-UPS', 'INV-3', 'S2', 1, 20121231, 0, 50, 0, 0, 0, 2, 2, 3, 1, ' ', 1, "
    "20120115)",
    "(4, 'HP', 'Orb', 'INV-4', 'S1', 99, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, ' ', 0, 0)",
};

} // namespace

// The length fillAssetFixture() gives the note of stocktaking 1, so expected values should be
// taken from here and not written as a number.
int stocktakingNoteLength(db::Database& db)
{
    // A file takes more than the declared length, a server does not.
    return db.engine() == db::Engine::Postgres ? 250 : 300;
}

void fillAssetFixture(db::Database& db)
{
    // Covers the inserts and both updates; commit() comes last, after every statement has run.
    db::Transaction tx(db);
    for (const char* sql : kFixture)
        db.execute(QString::fromUtf8(sql));
    // Read as Latin-1, unlike the statements above, so the asset values must stay plain ASCII; a
    // letter such as õ would arrive as two wrong characters.
    for (const char* values : kAssets)
        db.execute(QLatin1String(kAssetColumns) + QLatin1String(values));
    // Long texts: the memo cut counts characters, not bytes.
    db.execute(QStringLiteral("UPDATE PV_Vara SET Kommentaar=%1 WHERE ID=1")
                   .arg(db::quoted(QString(40000, QChar(u'ä')))));
    // Replaces the single blank inserted earlier, so it has to come after the kFixture loop.
    db.execute(QStringLiteral("UPDATE PV_Inventuur SET Markmed=%1 WHERE ID=1")
                   .arg(db::quoted(QString(stocktakingNoteLength(db), QChar(u'm')))));
    tx.commit();
}

void fillLogFixture(db::Database& db)
{
    const std::vector<db::LogRow> rows = {
        {0, 20130105, 90503, "mari", "", "LAUD-1", "Vara", 1,
         QStringLiteral("Vara INV-1: Asukoht 'Tallinn' → 'Tallinn > Peamaja'")},
        {0, 20130110, 235959, "jaan", "palvik_kasutaja", "LAUD-2", "Asukoht", 2,
         QStringLiteral("Asukoht kustutatud: 'O'Neili tn; & <Ladu>'")},
        {0, 20130201, 0, "mari", "", "LAUD-1", "Kasutaja", 2,
         QStringLiteral("Kasutaja Jüri Õunapuu: Osakond 'IT-osakond' → 'Ladu'\nõäöüšž")},
        {0, 20140301, 120000, "Mari", "", "LAUD-1", db::registerKind(), 0,
         QStringLiteral("Varukoopia taastatud")},
    };
    db::Transaction tx(db);
    db::appendLogRows(db, rows);
    tx.commit();
}

// Puts the joins and the caller's condition into separate parts of the query.
registers::ListQuery listQuery(int tag, const std::vector<bool>& shown, int dateFormat,
                               int kommPikk, const QString& condition)
{
    const registers::QueryHead head = registers::queryHead(tag, shown, dateFormat, kommPikk);
    registers::ListQuery q;
    q.tag = tag;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    q.parWhere2 = condition;
    // The table name is needed because joined tables can have an ID column too. Sorting by it
    // gives tests a fixed row order.
    q.parSort = registers::mainTable(tag) + QStringLiteral(".ID ASC");
    return q;
}

std::vector<int> listedIds(db::Database& db, int tag, const QString& condition)
{
    // One flag for each catalogue column, so the list keeps its right length when the catalogue
    // grows.
    const std::vector<bool> all(registers::catalogue(tag).size(), true);
    std::vector<int> ids;
    // Reads the id from the first column, so the query head must select it first. With no matching
    // rows the result is empty.
    for (const QVariantList& row : db.query(listQuery(tag, all, 1, 2, condition).text()).rows)
        ids.push_back(row[0].toInt());
    return ids;
}

std::vector<QStringList> shownRows(db::Database& db, int tag, const QString& condition)
{
    const std::vector<bool> all(registers::catalogue(tag).size(), true);
    registers::ListModel model(db, tag);
    model.setVisibleColumns(all);
    model.run(listQuery(tag, all, 1, 2, condition), 1, 2);
    model.fetchAll();
    std::vector<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row{QString::number(model.idAt(r))};
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.index(r, c).data(Qt::EditRole).toString();
        rows.push_back(row);
    }
    return rows;
}

std::vector<QStringList> queriedRows(db::Database& db, int tag, const QString& condition)
{
    const std::vector<bool> all(registers::catalogue(tag).size(), true);
    std::vector<QStringList> rows;
    for (const QVariantList& values : db.query(listQuery(tag, all, 1, 2, condition).text()).rows) {
        QStringList row;
        for (const QVariant& v : values)
            row << v.toString();
        rows.push_back(row);
    }
    return rows;
}

} // namespace palvik::test
