INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, Muuja, Kuup_ost, Kuup_garantii, Raha_soetus, AsukohtID, KasutajaID, Kommentaar, Maha, Kuup_maha, Havit, Kuup_havit, Valuuta, InventuurArv, Kuup_Inventuur) VALUES (7, 'Lenovo', 'T430', 'INV-9', ' ', 2, 'Arve ''A'' 12', 'Arvutitark', 20130201, 20160201, 123456, 1, 1, 'Rida 1
Rida 2', 0, 0, 0, 0, 'EUR', 0, 0);
UPDATE PV_Vara SET Maha=1, Kuup_maha=20130210, Maha_pohjus='Vana', Maha_dok=' ', Havit=0, Kuup_havit=0, Havit_dok=' ' WHERE ID=7;
UPDATE PV_Vara SET IP='10.0.0.9', Nimi=' ' WHERE ID=7;
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (7, 1, 'RAM', '8 GB');
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (7, 2, 'CPU', ' ');
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (7, 4, ' ', 'SSD');
UPDATE PV_Vara SET Parameetrid='8 GB, SSD' WHERE ID=7;
INSERT INTO PV_Fail (VaraID, Jrk, Nimi) VALUES (7, 2, 'arve(1).pdf');
INSERT INTO PV_Hooldus (VaraID, Jrk, Alates, Tahtaeg, Kuni, Tyyp, Pohjus, Tegevus, Teostaja, Korraline) VALUES (7, 1, 20130201, 0, 20130205, 'Remont', ' ', 'Vahetus', 'Firma', 1);
INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) VALUES (7, 1, 20130210, 2, 2, 'Ost');
INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) VALUES (7, 3, 0, 1, 1, ' ');
INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (7, 2, 0);
INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (7, 12, 1);
