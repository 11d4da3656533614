// The asset register's condition form as data: 74 rows in nine groups, in the order they are
// processed (the order of the SQL conditions and of the description lines).
#include "column_catalogue.h"
#include "condition_forms.h"

namespace palvik::registers {
namespace {

using M = Member;

// The helpers' own words, in the forms' translation context.
constexpr const char* kCost =
    QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "Soetusmaksumus");
constexpr const char* kPickDate =
    QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "Vali kuupäev või periood");
constexpr const char* kNo = QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "ei");
constexpr const char* kYes = QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "jah");
constexpr const char* kRepeats = QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "kordub");

constexpr ConditionRow text(const char* label, const char* combo, const char* input,
                            const char* field, const char* desc, int picker = 0,
                            const char* hint = "") {
    return {M::VastusS, label, combo, input, field, desc, picker, false, 0, "", "", "", "", hint};
}

// Some related row of the asset matches the text (none does, for a negated comparison).
constexpr ConditionRow related(const char* label, const char* combo, const char* input,
                               const char* head, const char* tail, const char* desc,
                               int picker = 0, const char* hint = "") {
    return {M::VastusAbiTabelS2, label, combo, input, head, desc, picker, false, 0, "", "", "", "",
            hint, tail};
}

constexpr ConditionRow count(Member member, const char* label, const char* combo,
                             const char* input, const char* head, const char* tail,
                             const char* desc, int firstComparison, bool minusKey) {
    return {member, label, combo, input, head, desc, 0, false, firstComparison, "", "", "", "",
            "", tail, minusKey};
}

constexpr ConditionRow money(const char* label, const char* combo, const char* input,
                             int firstComparison) {
    return {M::VastusNr, label, combo, input, " Raha_soetus", kCost, 0, false, firstComparison};
}

constexpr ConditionRow date(Member member, const char* label, const char* combo,
                            const char* input, const char* head, const char* desc, int picker,
                            int firstComparison, const char* tail = "") {
    return {member,          label, combo, input, head, desc,      picker, true,
            firstComparison, "",    "",    "",    "",   kPickDate, tail};
}

constexpr ConditionRow box(Member member, const char* label, const char* input, const char* head,
                           const char* desc, const char* offSql, const char* onSql,
                           TriState start, const char* tail = "") {
    return {member, label, "",  input, head, desc, 0,     false, 0,
            offSql, onSql, kNo, kYes,  "",   tail, false, start};
}

// Another asset has the same number; ticked only, a grayed box adds nothing.
constexpr ConditionRow repeats(const char* input, const char* head, const char* tail,
                               const char* desc) {
    return {
        M::VastusKordub, kRepeats, "", input, head, desc, 0, false, 0, "", "", "", "", "", tail};
}

// A row with a line of text above it.
constexpr ConditionRow under(const char* heading, ConditionRow row) {
    row.heading = heading;
    return row;
}

// Shown below the other rows of its group, processed in its place.
constexpr ConditionRow shownLast(ConditionRow row) {
    row.shownLast = true;
    return row;
}

#define PALVIK_PARAMS "(SELECT DISTINCT VaraID FROM PV_Vara_Omadus WHERE Vaartus"
#define PALVIK_PARAMS_TAIL "AND PV_Vara_Omadus.VaraID=PV_Vara.ID);"
#define PALVIK_SOFTWARE                                                                            \
    "(SELECT PV_Vara_Tarkvara.VaraID FROM PV_Tarkvara, PV_Vara_Tarkvara WHERE PV_Tarkvara.Nimi"
#define PALVIK_SOFTWARE_TAIL                                                                       \
    "AND PV_Vara_Tarkvara.VaraID=PV_Vara.ID AND PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID);"
#define PALVIK_MAINT(field) "(SELECT ID FROM PV_Hooldus WHERE PV_Hooldus." field
#define PALVIK_MAINT_TAIL "AND PV_Hooldus.VaraID=PV_Vara.ID);"
#define PALVIK_MAINT_DATE(field)                                                                   \
    "SELECT DISTINCT PV_Hooldus.VaraID FROM PV_Hooldus WHERE PV_Hooldus." field
#define PALVIK_MOVES_TAIL "AND PV_Kasutus.VaraID=PV_Vara.ID);"
#define PALVIK_FILES                                                                               \
    " PV_Vara.ID IN(SELECT PV_Vara.ID FROM PV_Vara LEFT JOIN PV_Fail ON PV_Vara.ID = "              \
    "PV_Fail.VaraID GROUP BY PV_Vara.ID HAVING Count(PV_Fail.Nimi)"
#define PALVIK_FILE_NAMES "(SELECT VaraID FROM PV_Fail WHERE PV_Fail.Nimi"
#define PALVIK_FILE_NAMES_TAIL "AND PV_Fail.VaraID=PV_Vara.ID);"
#define PALVIK_REPEATS(field)                                                                      \
    "SELECT A.ID FROM PV_Vara AS A, PV_Vara AS B WHERE A." field, "B." field " AND A.ID<>B.ID;"

// The tables' words are marked in the forms' translation context and translated where shown.
struct AssetForm {
    Q_DECLARE_TR_FUNCTIONS(palvik::registers::ConditionForm)

public:
    static constexpr ConditionRow kRows[] = {
        // Üldandmed
        text(QT_TR_NOOP("Klass"), "ComboBox50", "Edit35", " PV_Klass.Nimetus",
             QT_TR_NOOP("Klass: "), 1, QT_TR_NOOP("Vali klass nimekirjast")),
        text(QT_TR_NOOP("Tootja"), "ComboBox49", "Edit34", " Tootja", QT_TR_NOOP("Tootja: "), 2,
             QT_TR_NOOP("Vali tootja nimekirjast")),
        text(QT_TR_NOOP("Mudel"), "ComboBox48", "Edit33", " Mudel", QT_TR_NOOP("Mudel: "), 3,
             QT_TR_NOOP("Vali mudel nimekirjast")),
        text(QT_TR_NOOP("Inv. nr."), "ComboBox47", "Edit32", " Invent_nr",
             QT_TR_NOOP("Inventari nr: ")),
        repeats("CheckBox4", PALVIK_REPEATS("Invent_nr"), QT_TR_NOOP("Inventari nr: ")),
        text(QT_TR_NOOP("Seerianr."), "ComboBox46", "Edit31", " Seeria_nr",
             QT_TR_NOOP("Seerianumber: ")),
        repeats("CheckBox5", PALVIK_REPEATS("Seeria_nr"), QT_TR_NOOP("Seerianumber: ")),
        text(QT_TR_NOOP("Ostudok."), "ComboBox45", "Edit30", " Ostudokument",
             QT_TR_NOOP("Ostudokument: "), 6, QT_TR_NOOP("Vali ostudokument nimekirjast")),
        text(QT_TR_NOOP("Müüja"), "ComboBox44", "Edit29", " Muuja", QT_TR_NOOP("Müüja: "), 4,
             QT_TR_NOOP("Vali müüja nimekirjast")),
        money(QT_TR_NOOP("Maksumus"), "ComboBox43", "Edit28", 0),
        money("", "ComboBox53", "Edit44", 3),
        text(QT_TR_NOOP("Valuuta"), "ComboBox54", "Edit45", " Valuuta", QT_TR_NOOP("Valuuta: "), 5,
             QT_TR_NOOP("Vali valuuta nimekirjast")),
        date(M::VastusK, QT_TR_NOOP("Ostu kuup."), "ComboBox42", "DateTimePicker13", " Kuup_ost",
             QT_TR_NOOP("Ostukuupäev"), 3, 0),
        date(M::VastusK, "", "ComboBox41", "DateTimePicker12", " Kuup_ost",
             QT_TR_NOOP("Ostukuupäev"), 3, 3),
        date(M::VastusK, QT_TR_NOOP("Garantiiaeg"), "ComboBox40", "DateTimePicker11",
             " Kuup_garantii", QT_TR_NOOP("Garantiiaeg"), 4, 0),
        date(M::VastusK, "", "ComboBox39", "DateTimePicker10", " Kuup_garantii",
             QT_TR_NOOP("Garantiiaeg"), 4, 3),
        // Parameetrid
        text(QT_TR_NOOP("IP"), "ComboBox1", "Edit47", " IP", QT_TR_NOOP("IP: "), 7,
             QT_TR_NOOP("Vali IP nimekirjast")),
        text(QT_TR_NOOP("Nimi võrgus"), "ComboBox67", "Edit46", " Nimi",
             QT_TR_NOOP("Nimi võrgus: "), 8, QT_TR_NOOP("Vali nimi võrgus nimekirjast")),
        related(QT_TR_NOOP("Parameetr."), "ComboBox2", "Edit1", PALVIK_PARAMS, PALVIK_PARAMS_TAIL,
                QT_TR_NOOP("Parameeter: "), 9, QT_TR_NOOP("Vali parameeter nimekirjast")),
        related("", "ComboBox3", "Edit2", PALVIK_PARAMS, PALVIK_PARAMS_TAIL,
                QT_TR_NOOP("Parameeter: ")),
        related("", "ComboBox4", "Edit3", PALVIK_PARAMS, PALVIK_PARAMS_TAIL,
                QT_TR_NOOP("Parameeter: ")),
        related("", "ComboBox20", "Edit14", PALVIK_PARAMS, PALVIK_PARAMS_TAIL,
                QT_TR_NOOP("Parameeter: ")),
        related("", "ComboBox19", "Edit13", PALVIK_PARAMS, PALVIK_PARAMS_TAIL,
                QT_TR_NOOP("Parameeter: ")),
        // Tarkvara
        count(M::VastusArv, QT_TR_NOOP("Tarkv.arv"), "ComboBox26", "Edit27", " TarkvaraArv", "",
              QT_TR_NOOP("Tarkvara arv"), 0, true),
        count(M::VastusArv, "", "ComboBox37", "Edit26", " TarkvaraArv", "",
              QT_TR_NOOP("Tarkvara arv"), 3, true),
        related(QT_TR_NOOP("Tarkvara"), "ComboBox31", "Edit24", PALVIK_SOFTWARE,
                PALVIK_SOFTWARE_TAIL, QT_TR_NOOP("Tarkvara: "), 10,
                QT_TR_NOOP("Vali tarkvara nimekirjast")),
        related("", "ComboBox30", "Edit23", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL,
                QT_TR_NOOP("Tarkvara: ")),
        related("", "ComboBox29", "Edit22", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL,
                QT_TR_NOOP("Tarkvara: ")),
        related("", "ComboBox59", "Edit39", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL,
                QT_TR_NOOP("Tarkvara: ")),
        related("", "ComboBox60", "Edit38", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL,
                QT_TR_NOOP("Tarkvara: ")),
        // Hooldus / remont
        date(M::VastusAbiTabelK, QT_TR_NOOP("Alates"), "ComboBox14", "DateTimePicker16",
             PALVIK_MAINT_DATE("Alates"), QT_TR_NOOP("Hooldus, alates"), 5, 0),
        date(M::VastusAbiTabelK, "", "ComboBox13", "DateTimePicker15", PALVIK_MAINT_DATE("Alates"),
             QT_TR_NOOP("Hooldus, alates"), 5, 3),
        date(M::VastusAbiTabelK, QT_TR_NOOP("Tähtaeg"), "ComboBox12", "DateTimePicker14",
             PALVIK_MAINT_DATE("Tahtaeg"), QT_TR_NOOP("Hooldus, tähtaeg"), 6, 0),
        date(M::VastusAbiTabelK, "", "ComboBox11", "DateTimePicker3", PALVIK_MAINT_DATE("Tahtaeg"),
             QT_TR_NOOP("Hooldus, tähtaeg"), 6, 3),
        date(M::VastusAbiTabelK, QT_TR_NOOP("Kuni"), "ComboBox17", "DateTimePicker9",
             PALVIK_MAINT_DATE("Kuni"), QT_TR_NOOP("Hooldus, kuni"), 7, 0),
        date(M::VastusAbiTabelK, "", "ComboBox18", "DateTimePicker8", PALVIK_MAINT_DATE("Kuni"),
             QT_TR_NOOP("Hooldus, kuni"), 7, 3),
        related(QT_TR_NOOP("Tüüp"), "ComboBox16", "Edit7", PALVIK_MAINT("Tyyp"), PALVIK_MAINT_TAIL,
                QT_TR_NOOP("Hooldus, tüüp: "), 11, QT_TR_NOOP("Vali tüüp nimekirjast")),
        related(QT_TR_NOOP("Põhjus"), "ComboBox15", "Edit4", PALVIK_MAINT("Pohjus"),
                PALVIK_MAINT_TAIL, QT_TR_NOOP("Hooldus, põhjus: "), 12,
                QT_TR_NOOP("Vali põhjus nimekirjast")),
        related(QT_TR_NOOP("Tegevus"), "ComboBox35", "Edit9", PALVIK_MAINT("Tegevus"),
                PALVIK_MAINT_TAIL, QT_TR_NOOP("Hooldus, tegevus: "), 13,
                QT_TR_NOOP("Vali tegevus nimekirjast")),
        related(QT_TR_NOOP("Teostaja"), "ComboBox36", "Edit8", PALVIK_MAINT("Teostaja"),
                PALVIK_MAINT_TAIL, QT_TR_NOOP("Hooldus, teostaja: "), 14,
                QT_TR_NOOP("Vali teostaja nimekirjast")),
        box(M::VastusAbiTabelC, QT_TR_NOOP("Korraline"), "CheckBox2",
            " PV_Vara.ID IN(" PALVIK_MAINT_DATE("Korraline"), QT_TR_NOOP("Hooldus, korraline: "),
            "=0;)", "=1;)", TriState::Grayed),
        // Asukoht / kasutaja: the latest movement, then any movement
        under(QT_TR_NOOP("Viimane:"),
              text(QT_TR_NOOP("Asukoht"), "ComboBox9", "Edit37", " PV_Asukoht.Asukoht",
                   QT_TR_NOOP("Asukoht: "), 15, QT_TR_NOOP("Vali asukoht nimekirjast"))),
        text(QT_TR_NOOP("Kasutaja"), "ComboBox8", "Edit36", " PV_Kasutaja.Kasutaja_Nimi",
             QT_TR_NOOP("Kasutaja: "), 16, QT_TR_NOOP("Vali kasutaja nimekirjast")),
        text(QT_TR_NOOP("Osakond"), "ComboBox7", "Edit6", " PV_Osakond.Osakonna_nimi",
             QT_TR_NOOP("Osakond: "), 17, QT_TR_NOOP("Vali osakond nimekirjast")),
        under(QT_TR_NOOP("Kõikide hulgast:"),
              date(M::VastusAbiTabelK2, QT_TR_NOOP("Kuupäev"), "ComboBox68", "DateTimePicker5",
                   "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup",
                   QT_TR_NOOP("Liikumine, kuupäev"), 8, 0, PALVIK_MOVES_TAIL)),
        date(M::VastusAbiTabelK2, "", "ComboBox66", "DateTimePicker6",
             "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup",
             QT_TR_NOOP("Liikumine, kuupäev"), 8, 3, PALVIK_MOVES_TAIL),
        shownLast(related(QT_TR_NOOP("Alus"), "ComboBox65", "Edit49",
                          "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Alus", PALVIK_MOVES_TAIL,
                          QT_TR_NOOP("Liikumine, alus: "), 20,
                          QT_TR_NOOP("Vali alus nimekirjast"))),
        related(QT_TR_NOOP("Asukoht"), "ComboBox56", "Edit50",
                "(SELECT PV_Kasutus.VaraID FROM PV_Asukoht, PV_Kasutus WHERE PV_Asukoht.Asukoht",
                "AND PV_Kasutus.VaraID=PV_Vara.ID AND PV_Kasutus.AsukohtID=PV_Asukoht.ID);",
                QT_TR_NOOP("Liikumine, asukoht: "), 18, QT_TR_NOOP("Vali asukoht nimekirjast")),
        related(QT_TR_NOOP("Kasutaja"), "ComboBox55", "Edit48",
                "(SELECT PV_Kasutus.VaraID FROM PV_Kasutaja, PV_Kasutus WHERE "
                "PV_Kasutaja.Kasutaja_Nimi",
                "AND PV_Kasutus.VaraID=PV_Vara.ID AND PV_Kasutus.KasutajaID=PV_Kasutaja.ID);",
                QT_TR_NOOP("Liikumine, kasutaja: "), 19, QT_TR_NOOP("Vali kasutaja nimekirjast")),
        // Failid
        count(M::VastusAbiTabelS, QT_TR_NOOP("Failide arv"), "ComboLitsents", "txtLitsents",
              PALVIK_FILES, ";)", QT_TR_NOOP("Failide arv: "), 0, true),
        count(M::VastusAbiTabelS, "", "ComboBox25", "Edit20", PALVIK_FILES, ";)",
              QT_TR_NOOP("Failide arv: "), 3, true),
        related(QT_TR_NOOP("Faili nimi"), "ComboBox52", "Edit21", PALVIK_FILE_NAMES,
                PALVIK_FILE_NAMES_TAIL, QT_TR_NOOP("Faili nimi: "), 21,
                QT_TR_NOOP("Vali faili nimi nimekirjast")),
        related("", "ComboBox51", "Edit12", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL,
                QT_TR_NOOP("Faili nimi: ")),
        related("", "ComboBox38", "Edit11", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL,
                QT_TR_NOOP("Faili nimi: ")),
        related("", "ComboBox61", "Edit43", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL,
                QT_TR_NOOP("Faili nimi: ")),
        related("", "ComboBox64", "Edit40", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL,
                QT_TR_NOOP("Faili nimi: ")),
        // Märkmed
        text(QT_TR_NOOP("Märkmed"), "ComboBox5", "Edit5", " Kommentaar", QT_TR_NOOP("Kommentaar: "),
             22, QT_TR_NOOP("Vali märkmed nimekirjast")),
        text("", "ComboBox6", "Edit10", " Kommentaar", QT_TR_NOOP("Kommentaar: ")),
        text("", "ComboBox10", "Edit15", " Kommentaar", QT_TR_NOOP("Kommentaar: ")),
        text("", "ComboBox21", "Edit16", " Kommentaar", QT_TR_NOOP("Kommentaar: ")),
        text("", "ComboBox22", "Edit17", " Kommentaar", QT_TR_NOOP("Kommentaar: ")),
        // Mahakandmine
        box(M::VastusC, QT_TR_NOOP("Maha kant."), "CheckBox1", " Maha", QT_TR_NOOP("Maha kantud: "),
            "=0", "=1", TriState::Unticked),
        date(M::VastusK, QT_TR_NOOP("Maha.kuup"), "ComboBox32", "DateTimePicker7", " Kuup_maha",
             QT_TR_NOOP("Mahakandmise kuupäev"), 9, 0),
        date(M::VastusK, "", "ComboBox33", "DateTimePicker4", " Kuup_maha",
             QT_TR_NOOP("Mahakandmise kuupäev"), 9, 3),
        text(QT_TR_NOOP("Maha.põhj"), "ComboBox63", "Edit42", " Maha_pohjus",
             QT_TR_NOOP("Mahakandmise põhjus: "), 23,
             QT_TR_NOOP("Vali mahakandmise põhjus nimekirjast")),
        text(QT_TR_NOOP("Maha.dok"), "ComboBox62", "Edit41", " Maha_dok",
             QT_TR_NOOP("Mahakandmise dokument: "), 24,
             QT_TR_NOOP("Vali mahakandmise dokument nimekirjast")),
        box(M::VastusC, QT_TR_NOOP("Utiliseeritud"), "CheckBox3", " Havit",
            QT_TR_NOOP("Utiliseeritud: "), "=0", "=1", TriState::Grayed),
        date(M::VastusK, QT_TR_NOOP("Util.kuup"), "ComboBox58", "DateTimePicker20", " Kuup_havit",
             QT_TR_NOOP("Utiliseerimise kuupäev"), 10, 0),
        date(M::VastusK, "", "ComboBox57", "DateTimePicker19", " Kuup_havit",
             QT_TR_NOOP("Utiliseerimise kuupäev"), 10, 3),
        text(QT_TR_NOOP("Util.dok"), "ComboBox34", "Edit25", " Havit_dok",
             QT_TR_NOOP("Utiliseerimise dokument: "), 25,
             QT_TR_NOOP("Vali utiliseerimise dokument nimekirjast")),
        // Inventuurid
        count(M::VastusArv, QT_TR_NOOP("Inv. arv"), "ComboBox27", "Edit19", " InventuurArv", "",
              QT_TR_NOOP("Inventuuride arv"), 0, false),
        count(M::VastusArv, "", "ComboBox28", "Edit18", " InventuurArv", "",
              QT_TR_NOOP("Inventuuride arv"), 3, false),
        date(M::VastusK, QT_TR_NOOP("Viim. kuup."), "ComboBox23", "DateTimePicker1",
             " Kuup_Inventuur", QT_TR_NOOP("Viimane inventuur"), 11, 0),
        date(M::VastusK, "", "ComboBox24", "DateTimePicker2", " Kuup_Inventuur",
             QT_TR_NOOP("Viimane inventuur"), 11, 3),
    };

#undef PALVIK_PARAMS
#undef PALVIK_PARAMS_TAIL
#undef PALVIK_SOFTWARE
#undef PALVIK_SOFTWARE_TAIL
#undef PALVIK_MAINT
#undef PALVIK_MAINT_TAIL
#undef PALVIK_MAINT_DATE
#undef PALVIK_MOVES_TAIL
#undef PALVIK_FILES
#undef PALVIK_FILE_NAMES
#undef PALVIK_FILE_NAMES_TAIL
#undef PALVIK_REPEATS

    static constexpr ConditionGroup kGroups[] = {
        {"GrYld", QT_TR_NOOP("Üldandmed"), QT_TR_NOOP("Filtreerimine: üldandmed"), 398, 16, true},
        {"GrPara", QT_TR_NOOP("Parameetrid"), QT_TR_NOOP("Filtreerimine: parameetrid"), 190, 7,
         false},
        {"GrTarkvara", QT_TR_NOOP("Tarkvara"), QT_TR_NOOP("Filtreerimine: tarkvara"), 191, 7,
         false},
        {"GrHooldus", QT_TR_NOOP("Hooldus / remont"), QT_TR_NOOP("Filtreerimine: hooldus / remont"),
         285, 11, false},
        {"GrAsukoht", QT_TR_NOOP("Asukoht / kasutaja"),
         QT_TR_NOOP("Filtreerimine: asukoht / kasutaja"), 260, 8, false},
        {"GrFailid", QT_TR_NOOP("Failid"), QT_TR_NOOP("Filtreerimine: failid"), 191, 7, false},
        {"GrMarkmed", QT_TR_NOOP("Märkmed"), QT_TR_NOOP("Filtreerimine: märkmed"), 145, 5, false},
        {"GrMaha", QT_TR_NOOP("Mahakandmine"),
         QT_TR_NOOP("Filtreerimine: mahakandmine ja utiliseerimine"), 237, 9, false},
        {"GroupBox2", QT_TR_NOOP("Inventuurid"), QT_TR_NOOP("Filtreerimine: inventuurid"), 122, 4,
         false},
    };
};

constexpr ConditionForm kAssetForm = {kTagVara, "TTingRiistvara", AssetForm::kRows,
                                      NumberKeys::Enter, AssetForm::kGroups};

} // namespace

const ConditionForm& assetConditionForm() {
    return kAssetForm;
}

} // namespace palvik::registers
