/*
 * Fills an open register database with a small fixed set of rows, by running a list of INSERT
 * statements one after another. Classes, departments, users, locations and the software set come
 * first, then the assets that point to them by ID, then the rows that hang on an asset or a
 * stocktaking. The report tests compare titles, cell texts and row counts with these values, so a
 * changed row here can break expectations elsewhere.
 */
#include "report_fixture.h"

#include "database.h"

namespace palvik::test {

// The tables must already exist and must not yet hold these IDs, because the statements just
// insert with fixed IDs and clear nothing first. A second call on the same database would repeat
// the same rows.
void fillReportFixture(db::Database& db) {
    // Adjacent literals join into one statement, so the commas after the closing quotes are what
    // separate the rows. Classes, users and locations use IDs 2 and 3, and the assets refer to
    // exactly those: asset 1 has class 2, location 2 and user 2, which is also where its third
    // movement ends. Dates are whole numbers such as 20130201, with 0 where a row has none. Keep
    // Maha at 0 for assets 1 and 3 and at 1 for asset 2: the list report expects two data rows.
    const char* rows[] = {
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor & kõlar', 0, "
        "1)",
        "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT')",
        "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, OsakondID, Aktiivne) VALUES (2, 'Mari "
        "Maasikas', 2, 1)",
        "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, OsakondID, Aktiivne) VALUES (3, 'Jüri Šokk', "
        "2, 1)",
        "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tallinn > Ruum 1', 1)",
        "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'Tartu', 1)",
        "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')",
        "INSERT INTO PV_Vara (ID, KlassID, Tootja, Mudel, Invent_nr, Seeria_nr, Ostudokument, "
        "Muuja, "
        "Raha_soetus, Valuuta, Kuup_ost, Kuup_garantii, IP, Nimi, Parameetrid, Kommentaar, Maha, "
        "Havit, AsukohtID, KasutajaID, TarkvaraKomplektID) VALUES (1, 2, 'Dell', '<Dell>', "
        "'INV-1', 'SN1', 'Arve 5', 'Arvutimaailm', 1250, 'EUR', 20130201, 20150201, '10.0.0.1', "
        "'PC1', 'CPU: i5; RAM: 8 GB', 'Rida üks\r\nRida kaks\nkuni <40 °C', 0, 0, 2, 2, 1)",
        "INSERT INTO PV_Vara (ID, KlassID, Tootja, Mudel, Invent_nr, Raha_soetus, Valuuta, "
        "Kuup_ost, "
        "Maha, Kuup_maha, Maha_pohjus, Maha_dok, Havit, Kuup_havit, Havit_dok, AsukohtID, "
        "KasutajaID, "
        "TarkvaraKomplektID) VALUES (2, 3, 'HP', 'Z24', 'INV-2', 0, 'EUR', 0, 1, 20140101, "
        "'Katki', "
        "'Akt 1', 1, 20140201, 'Akt 2', 3, 3, 1)",
        "INSERT INTO PV_Vara (ID, KlassID, Tootja, Mudel, Invent_nr, Raha_soetus, Valuuta, "
        "Kuup_ost, "
        "Maha, Havit, AsukohtID, KasutajaID, TarkvaraKomplektID) VALUES (3, 2, 'Lenovo', 'T450', "
        "'INV-3', 12345, 'EUR', 20120315, 0, 0, 3, 3, 1)",
        "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 1, 'CPU', 'i5')",
        "INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (1, 2, 'RAM', '8 GB')",
        "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Aktiivne) VALUES (1, 'Windows', 5, 1)",
        "INSERT INTO PV_Tarkvara (ID, Nimi, Litsentse, Aktiivne) VALUES (2, 'Office', 5, 1)",
        "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 1, 1)",
        "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 2, 0)",
        "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, "
        "Teostaja, "
        "Korraline) VALUES (1, 1, 20130301, 0, 20130305, 'Remont', 'Ekraan', 'Vahetus', 'Firma', "
        "0)",
        "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, "
        "Teostaja, "
        "Korraline) VALUES (3, 1, 20120401, 0, 0, 'Hooldus', ' ', 'Puhastus', 'Firma', 1)",
        "INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, "
        "Teostaja, "
        "Korraline) VALUES (3, 2, 20130401, 0, 0, 'Hooldus', ' ', 'Puhastus', 'Firma', 1)",
        "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) VALUES (1, 1, 3, "
        "3, "
        "20130201, 'Ost')",
        "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) VALUES (1, 2, 2, "
        "3, "
        "20130601, 'Kolimine')",
        "INSERT INTO PV_Kasutus (VaraID, Jrk, AsukohtID, KasutajaID, Kuup, Alus) VALUES (1, 3, 2, "
        "2, "
        "20140101, 'Uus kasutaja')",
        "INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (1, 1, 'arve.pdf')",
        "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) VALUES (1, "
        "'Aastainventuur 2013', 20131201, 20131215, 'Komisjon', 'Üks\r\nkaks')",
        "INSERT INTO PV_Inventuur (ID, InvNimi, KuupAlgus, KuupLopp, Teostaja, Markmed) VALUES (2, "
        "'Vaheinventuur', 20140601, 0, 'Mari', ' ')",
        "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 1, 1)",
        "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (1, 3, 0)",
        "INSERT INTO PV_Inventuur_Abi (InventuurID, VaraID, Olemas) VALUES (2, 1, 0)",
    };
    // Array order is execution order, so a new row belongs after the rows its IDs refer to. The
    // texts hold letters such as õ, ü and Š, hence the explicit decoding from UTF-8.
    for (const char* sql : rows)
        db.execute(QString::fromUtf8(sql));
}

} // namespace palvik::test
