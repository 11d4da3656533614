#include "label_fixture.h"

#include "database.h"

#include <QProcess>

namespace palvik::test {

void fillLabelFixture(db::Database& db) {
    const char* rows[] = {
        "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')",
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
        "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT')",
        "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, OsakondID, Aktiivne) VALUES (2, 'Jüri "
        "Õunapuu', 2, 1)",
        "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Tallinn > Peamaja > Kolmas "
        "korrus > Serveriruum ja arhiiv', 1)",
    };
    for (const char* r : rows)
        db.execute(QString::fromUtf8(r));
    struct Asset {
        int id;
        const char* inventory;
        const char* serial;
        const char* maker;
        const char* model;
        int writtenOff;
    };
    const Asset assets[] = {
        {1, "INV-1/2", "SN-1", "HP", "EliteBook", 0},
        {2, " ", "SN/2", "Dell", "Latitude", 0},
        {3, "inv-7a", " ", "APC", "Smart-UPS", 0},
        {4, "Kõrv-3", "SN-4", " ", "Kõrvaklapid", 0},
        {5, "INV-5", "SN-5", "HP", "Orb", 1},
        {6, "ŠŠ-6", "SN-6", "Lenovo", "T450", 0},
        {7, "ABCDEFGHIJKLMNOPQRSTUV", "SN-7", "HP", "ProDesk", 0},
    };
    for (const Asset& a : assets)
        db.execute(
            QStringLiteral("INSERT INTO PV_Vara (ID, KlassID, Tootja, Mudel, Invent_nr, Seeria_nr, "
                           "Maha, Havit, AsukohtID, KasutajaID, TarkvaraKomplektID) VALUES (%1, 2, "
                           "'%2', '%3', '%4', '%5', %6, 0, 2, 2, 1)")
                .arg(a.id)
                .arg(QString::fromUtf8(a.maker), QString::fromUtf8(a.model),
                     QString::fromUtf8(a.inventory), QString::fromUtf8(a.serial))
                .arg(a.writtenOff));
}

QStringList zbarCodes(const QString& imagePath) {
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), imagePath});
    p.waitForFinished(60000);
    QStringList codes = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    codes.removeAll(QString());
    return codes;
}

} // namespace palvik::test
