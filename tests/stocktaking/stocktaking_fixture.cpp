#include "stocktaking_fixture.h"

#include "database.h"

#include <stdexcept>

namespace palvik::test {
namespace {

const char* const kRows[] = {
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 1)",
    "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (4, 'Printer', 0, 1)",
    "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT')",
    "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
    "VALUES (2, 'Mari Mets', ' ', 2, ' ', 1)",
    "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tartu', 1)",
    "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (1, 'Aasta 2012', 20121203, 20121219, 'Komisjon', 'Puudujäägid')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (2, 'Tartu kontroll', 20130114, 0, 'Kertu Kask', 'Pooleli')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (3, 'Lao inventuur', 20130128, 0, 'Ülo Männik', ' ')",
    "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) "
    "VALUES (4, 'Arhiiv', 20130128, 0, 'Ülo Männik', ' ')",
};

struct Asset {
    int id;
    int klass;
    const char* maker;
    const char* model;
    const char* inventory;
    const char* serial;
    int writtenOff;
    int user;
    int place;
};

const Asset kAssets[] = {
    {1, 2, "HP", "EliteBook", "INV-1", "SN-1", 0, 2, 2},
    {2, 3, "Dell", "P2419", "INV-2", "SN-2", 0, 2, 2},
    {3, 2, "Apple", "iMac", "INV-3", "SN-3", 0, 1, 1},
    {4, 2, "Dell", "Latitude", " ", " ", 0, 1, 1},
    {5, 4, "HP", "LaserJet", "X5", "X5", 0, 2, 2},
    {6, 3, "LG", "24\"", "K'7", "SN-6", 0, 2, 1},
    {7, 2, "Lenovo", "T450", "INV-7", "SN-7", 1, 1, 1},
    {8, 2, "abc", "Mini", "INV-1", "SN-8", 0, 1, 1},
};

// stocktaking, asset, present
const int kMembers[][3] = {
    {1, 1, 1}, {1, 2, 0}, {1, 3, 0}, {2, 1, 0}, {2, 3, 1}, {2, 4, 0}, {2, 5, 1}, {2, 6, 0},
};

QString quoted(const char* text) {
    return u'\'' + QString::fromUtf8(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

void fillStocktakingRegister(db::Database& db) {
    db::Transaction tx(db);
    for (const char* sql : kRows)
        db.execute(QString::fromUtf8(sql));
    for (const Asset& a : kAssets)
        db.execute(
            QStringLiteral(
                "INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, "
                "Ostudokument, Muuja, Kuup_ost, Kuup_garantii, Raha_soetus, Maha, Kuup_maha, "
                "Havit, Kuup_havit, KasutajaID, AsukohtID, Kommentaar, Parameetrid, Valuuta, "
                "TarkvaraKomplektID, TarkvaraArv, InventuurArv, Kuup_Inventuur) VALUES (%1, %2, "
                "%3, %4, %5, %6, ' ', ' ', 0, 0, 0, %7, 0, 0, 0, %8, %9, ' ', 'P%1', ' ', 1, 0, "
                "0, 0)")
                .arg(a.id)
                .arg(quoted(a.maker), quoted(a.model), quoted(a.inventory), quoted(a.serial))
                .arg(a.klass)
                .arg(a.writtenOff)
                .arg(a.user)
                .arg(a.place));
    for (const auto& m : kMembers)
        db.execute(QStringLiteral("INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) "
                                  "VALUES (%1, %2, %3)")
                       .arg(m[0])
                       .arg(m[1])
                       .arg(m[2]));
    db.execute(QStringLiteral(
        "UPDATE PV_Vara SET InventuurArv=(SELECT Count(*) FROM PV_Inventuur_Abi WHERE "
        "VaraID=PV_Vara.ID), Kuup_Inventuur=IFNULL((SELECT Max(KuupAlgus) FROM PV_Inventuur "
        "INNER JOIN PV_Inventuur_Abi ON PV_Inventuur.ID=InventuurID WHERE VaraID=PV_Vara.ID), 0)"));
    tx.commit();
}

void fillStocktakingRegister(const QString& path) {
    db::Database d;
    if (!d.open(path, db::Database::OpenMode::ReadWrite))
        throw std::runtime_error("cannot open the register");
    fillStocktakingRegister(d);
}

} // namespace palvik::test
