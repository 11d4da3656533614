INSERT INTO PV_Vara (ID, Tootja, Mudel, Invent_nr, Seeria_nr, KlassID, Ostudokument, Muuja, Kuup_ost, Kuup_garantii, Raha_soetus, AsukohtID, KasutajaID, Kommentaar, Maha, Kuup_maha, Havit, Kuup_havit, Valuuta, InventuurArv, Kuup_Inventuur) VALUES (3, 'HP', 'EliteBook', 'INV-1', 'SN-1', 2, 'Arve 7', 'Arvutitark', 20120115, 20150115, 123456, 2, 2, 'Märkus', 0, 0, 0, 0, 'EUR', 0, 0);
UPDATE PV_Vara SET IP='10.0.0.5', Nimi='pc-5' WHERE ID=3;
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (3, 1, 'CPU', 'i5');
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (3, 2, 'Ekraan', ' ');
INSERT INTO PV_Vara_Omadus (VaraID, Jrk, Nimetus, Vaartus) VALUES (3, 3, 'RAM', ' ');
UPDATE PV_Vara SET Parameetrid='i5' WHERE ID=3;
INSERT INTO PV_Kasutus (VaraID, Jrk, Kuup, AsukohtID, KasutajaID, Alus) VALUES (3, 1, 0, 2, 2, ' ');
INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (3, 1, 0);
INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (3, 3, 1);
