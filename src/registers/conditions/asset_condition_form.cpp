// The asset register's condition form as data: 74 rows in nine groups, in the order they are
// processed (the order of the SQL conditions and of the description lines).
#include "column_catalogue.h"
#include "condition_forms.h"

namespace palvik::registers {
namespace {

using M = Member;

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
    return {M::VastusNr, label, combo, input, " Raha_soetus", "Soetusmaksumus", 0, false,
            firstComparison};
}

constexpr ConditionRow date(Member member, const char* label, const char* combo,
                            const char* input, const char* head, const char* desc, int picker,
                            int firstComparison, const char* tail = "") {
    return {member, label, combo, input, head, desc, picker, true, firstComparison, "", "", "", "",
            "Vali kuupäev või periood", tail};
}

constexpr ConditionRow box(Member member, const char* label, const char* input, const char* head,
                           const char* desc, const char* offSql, const char* onSql,
                           TriState start, const char* tail = "") {
    return {member, label, "",    input, head, desc,  0,     false, 0,
            offSql, onSql, "ei", "jah", "",   tail, false, start};
}

// Another asset has the same number; ticked only, a grayed box adds nothing.
constexpr ConditionRow repeats(const char* input, const char* head, const char* tail,
                               const char* desc) {
    return {M::VastusKordub, "kordub", "", input, head, desc, 0, false, 0, "", "", "", "",
            "", tail};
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

constexpr ConditionRow kRows[] = {
    // Üldandmed
    text("Klass", "ComboBox50", "Edit35", " PV_Klass.Nimetus", "Klass: ", 1,
         "Vali klass nimekirjast"),
    text("Tootja", "ComboBox49", "Edit34", " Tootja", "Tootja: ", 2, "Vali tootja nimekirjast"),
    text("Mudel", "ComboBox48", "Edit33", " Mudel", "Mudel: ", 3, "Vali mudel nimekirjast"),
    text("Inv. nr.", "ComboBox47", "Edit32", " Invent_nr", "Inventari nr: "),
    repeats("CheckBox4", PALVIK_REPEATS("Invent_nr"), "Inventari nr: "),
    text("Seerianr.", "ComboBox46", "Edit31", " Seeria_nr", "Seerianumber: "),
    repeats("CheckBox5", PALVIK_REPEATS("Seeria_nr"), "Seerianumber: "),
    text("Ostudok.", "ComboBox45", "Edit30", " Ostudokument", "Ostudokument: ", 6,
         "Vali ostudokument nimekirjast"),
    text("Müüja", "ComboBox44", "Edit29", " Muuja", "Müüja: ", 4, "Vali müüja nimekirjast"),
    money("Maksumus", "ComboBox43", "Edit28", 0),
    money("", "ComboBox53", "Edit44", 3),
    text("Valuuta", "ComboBox54", "Edit45", " Valuuta", "Valuuta: ", 5, "Vali valuuta nimekirjast"),
    date(M::VastusK, "Ostu kuup.", "ComboBox42", "DateTimePicker13", " Kuup_ost", "Ostukuupäev", 3,
         0),
    date(M::VastusK, "", "ComboBox41", "DateTimePicker12", " Kuup_ost", "Ostukuupäev", 3, 3),
    date(M::VastusK, "Garantiiaeg", "ComboBox40", "DateTimePicker11", " Kuup_garantii",
         "Garantiiaeg", 4, 0),
    date(M::VastusK, "", "ComboBox39", "DateTimePicker10", " Kuup_garantii", "Garantiiaeg", 4, 3),
    // Parameetrid
    text("IP", "ComboBox1", "Edit47", " IP", "IP: ", 7, "Vali IP nimekirjast"),
    text("Nimi võrgus", "ComboBox67", "Edit46", " Nimi", "Nimi võrgus: ", 8,
         "Vali nimi võrgus nimekirjast"),
    related("Parameetr.", "ComboBox2", "Edit1", PALVIK_PARAMS, PALVIK_PARAMS_TAIL, "Parameeter: ", 9,
            "Vali parameeter nimekirjast"),
    related("", "ComboBox3", "Edit2", PALVIK_PARAMS, PALVIK_PARAMS_TAIL, "Parameeter: "),
    related("", "ComboBox4", "Edit3", PALVIK_PARAMS, PALVIK_PARAMS_TAIL, "Parameeter: "),
    related("", "ComboBox20", "Edit14", PALVIK_PARAMS, PALVIK_PARAMS_TAIL, "Parameeter: "),
    related("", "ComboBox19", "Edit13", PALVIK_PARAMS, PALVIK_PARAMS_TAIL, "Parameeter: "),
    // Tarkvara
    count(M::VastusArv, "Tarkv.arv", "ComboBox26", "Edit27", " TarkvaraArv", "", "Tarkvara arv", 0,
          true),
    count(M::VastusArv, "", "ComboBox37", "Edit26", " TarkvaraArv", "", "Tarkvara arv", 3, true),
    related("Tarkvara", "ComboBox31", "Edit24", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL, "Tarkvara: ",
            10, "Vali tarkvara nimekirjast"),
    related("", "ComboBox30", "Edit23", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL, "Tarkvara: "),
    related("", "ComboBox29", "Edit22", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL, "Tarkvara: "),
    related("", "ComboBox59", "Edit39", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL, "Tarkvara: "),
    related("", "ComboBox60", "Edit38", PALVIK_SOFTWARE, PALVIK_SOFTWARE_TAIL, "Tarkvara: "),
    // Hooldus / remont
    date(M::VastusAbiTabelK, "Alates", "ComboBox14", "DateTimePicker16", PALVIK_MAINT_DATE("Alates"),
         "Hooldus, alates", 5, 0),
    date(M::VastusAbiTabelK, "", "ComboBox13", "DateTimePicker15", PALVIK_MAINT_DATE("Alates"),
         "Hooldus, alates", 5, 3),
    date(M::VastusAbiTabelK, "Tähtaeg", "ComboBox12", "DateTimePicker14",
         PALVIK_MAINT_DATE("Tahtaeg"), "Hooldus, tähtaeg", 6, 0),
    date(M::VastusAbiTabelK, "", "ComboBox11", "DateTimePicker3", PALVIK_MAINT_DATE("Tahtaeg"),
         "Hooldus, tähtaeg", 6, 3),
    date(M::VastusAbiTabelK, "Kuni", "ComboBox17", "DateTimePicker9", PALVIK_MAINT_DATE("Kuni"),
         "Hooldus, kuni", 7, 0),
    date(M::VastusAbiTabelK, "", "ComboBox18", "DateTimePicker8", PALVIK_MAINT_DATE("Kuni"),
         "Hooldus, kuni", 7, 3),
    related("Tüüp", "ComboBox16", "Edit7", PALVIK_MAINT("Tyyp"), PALVIK_MAINT_TAIL,
            "Hooldus, tüüp: ", 11, "Vali tüüp nimekirjast"),
    related("Põhjus", "ComboBox15", "Edit4", PALVIK_MAINT("Pohjus"), PALVIK_MAINT_TAIL,
            "Hooldus, põhjus: ", 12, "Vali põhjus nimekirjast"),
    related("Tegevus", "ComboBox35", "Edit9", PALVIK_MAINT("Tegevus"), PALVIK_MAINT_TAIL,
            "Hooldus, tegevus: ", 13, "Vali tegevus nimekirjast"),
    related("Teostaja", "ComboBox36", "Edit8", PALVIK_MAINT("Teostaja"), PALVIK_MAINT_TAIL,
            "Hooldus, teostaja: ", 14, "Vali teostaja nimekirjast"),
    box(M::VastusAbiTabelC, "Korraline", "CheckBox2", " PV_Vara.ID IN(" PALVIK_MAINT_DATE("Korraline"),
        "Hooldus, korraline: ", "=0;)", "=1;)", TriState::Grayed),
    // Asukoht / kasutaja: the latest movement, then any movement
    under("Viimane:", text("Asukoht", "ComboBox9", "Edit37", " PV_Asukoht.Asukoht", "Asukoht: ", 15,
                           "Vali asukoht nimekirjast")),
    text("Kasutaja", "ComboBox8", "Edit36", " PV_Kasutaja.Kasutaja_Nimi", "Kasutaja: ", 16,
         "Vali kasutaja nimekirjast"),
    text("Osakond", "ComboBox7", "Edit6", " PV_Osakond.Osakonna_nimi", "Osakond: ", 17,
         "Vali osakond nimekirjast"),
    under("Kõikide hulgast:",
          date(M::VastusAbiTabelK2, "Kuupäev", "ComboBox68", "DateTimePicker5",
               "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup",
               "Liikumine, kuupäev", 8, 0, PALVIK_MOVES_TAIL)),
    date(M::VastusAbiTabelK2, "", "ComboBox66", "DateTimePicker6",
         "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Kuup>0 AND PV_Kasutus.Kuup",
         "Liikumine, kuupäev", 8, 3, PALVIK_MOVES_TAIL),
    shownLast(related("Alus", "ComboBox65", "Edit49",
                      "(SELECT VaraID FROM PV_Kasutus WHERE PV_Kasutus.Alus", PALVIK_MOVES_TAIL,
                      "Liikumine, alus: ", 20, "Vali alus nimekirjast")),
    related("Asukoht", "ComboBox56", "Edit50",
            "(SELECT PV_Kasutus.VaraID FROM PV_Asukoht, PV_Kasutus WHERE PV_Asukoht.Asukoht",
            "AND PV_Kasutus.VaraID=PV_Vara.ID AND PV_Kasutus.AsukohtID=PV_Asukoht.ID);",
            "Liikumine, asukoht: ", 18, "Vali asukoht nimekirjast"),
    related("Kasutaja", "ComboBox55", "Edit48",
            "(SELECT PV_Kasutus.VaraID FROM PV_Kasutaja, PV_Kasutus WHERE "
            "PV_Kasutaja.Kasutaja_Nimi",
            "AND PV_Kasutus.VaraID=PV_Vara.ID AND PV_Kasutus.KasutajaID=PV_Kasutaja.ID);",
            "Liikumine, kasutaja: ", 19, "Vali kasutaja nimekirjast"),
    // Failid
    count(M::VastusAbiTabelS, "Failide arv", "ComboLitsents", "txtLitsents", PALVIK_FILES, ";)",
          "Failide arv: ", 0, true),
    count(M::VastusAbiTabelS, "", "ComboBox25", "Edit20", PALVIK_FILES, ";)", "Failide arv: ", 3,
          true),
    related("Faili nimi", "ComboBox52", "Edit21", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL,
            "Faili nimi: ", 21, "Vali faili nimi nimekirjast"),
    related("", "ComboBox51", "Edit12", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL, "Faili nimi: "),
    related("", "ComboBox38", "Edit11", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL, "Faili nimi: "),
    related("", "ComboBox61", "Edit43", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL, "Faili nimi: "),
    related("", "ComboBox64", "Edit40", PALVIK_FILE_NAMES, PALVIK_FILE_NAMES_TAIL, "Faili nimi: "),
    // Märkmed
    text("Märkmed", "ComboBox5", "Edit5", " Kommentaar", "Kommentaar: ", 22,
         "Vali märkmed nimekirjast"),
    text("", "ComboBox6", "Edit10", " Kommentaar", "Kommentaar: "),
    text("", "ComboBox10", "Edit15", " Kommentaar", "Kommentaar: "),
    text("", "ComboBox21", "Edit16", " Kommentaar", "Kommentaar: "),
    text("", "ComboBox22", "Edit17", " Kommentaar", "Kommentaar: "),
    // Mahakandmine
    box(M::VastusC, "Maha kant.", "CheckBox1", " Maha", "Maha kantud: ", "=0", "=1",
        TriState::Unticked),
    date(M::VastusK, "Maha.kuup", "ComboBox32", "DateTimePicker7", " Kuup_maha",
         "Mahakandmise kuupäev", 9, 0),
    date(M::VastusK, "", "ComboBox33", "DateTimePicker4", " Kuup_maha", "Mahakandmise kuupäev", 9,
         3),
    text("Maha.põhj", "ComboBox63", "Edit42", " Maha_pohjus", "Mahakandmise põhjus: ", 23,
         "Vali mahakandmise põhjus nimekirjast"),
    text("Maha.dok", "ComboBox62", "Edit41", " Maha_dok", "Mahakandmise dokument: ", 24,
         "Vali mahakandmise dokument nimekirjast"),
    box(M::VastusC, "Utiliseeritud", "CheckBox3", " Havit", "Utiliseeritud: ", "=0", "=1",
        TriState::Grayed),
    date(M::VastusK, "Util.kuup", "ComboBox58", "DateTimePicker20", " Kuup_havit",
         "Utiliseerimise kuupäev", 10, 0),
    date(M::VastusK, "", "ComboBox57", "DateTimePicker19", " Kuup_havit", "Utiliseerimise kuupäev",
         10, 3),
    text("Util.dok", "ComboBox34", "Edit25", " Havit_dok", "Utiliseerimise dokument: ", 25,
         "Vali utiliseerimise dokument nimekirjast"),
    // Inventuurid
    count(M::VastusArv, "Inv. arv", "ComboBox27", "Edit19", " InventuurArv", "",
          "Inventuuride arv", 0, false),
    count(M::VastusArv, "", "ComboBox28", "Edit18", " InventuurArv", "", "Inventuuride arv", 3,
          false),
    date(M::VastusK, "Viim. kuup.", "ComboBox23", "DateTimePicker1", " Kuup_Inventuur",
         "Viimane inventuur", 11, 0),
    date(M::VastusK, "", "ComboBox24", "DateTimePicker2", " Kuup_Inventuur", "Viimane inventuur",
         11, 3),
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

constexpr ConditionGroup kGroups[] = {
    {"GrYld", "Üldandmed", "Filtreerimine: üldandmed", 398, 16, true},
    {"GrPara", "Parameetrid", "Filtreerimine: parameetrid", 190, 7, false},
    {"GrTarkvara", "Tarkvara", "Filtreerimine: tarkvara", 191, 7, false},
    {"GrHooldus", "Hooldus / remont", "Filtreerimine: hooldus / remont", 285, 11, false},
    {"GrAsukoht", "Asukoht / kasutaja", "Filtreerimine: asukoht / kasutaja", 260, 8, false},
    {"GrFailid", "Failid", "Filtreerimine: failid", 191, 7, false},
    {"GrMarkmed", "Märkmed", "Filtreerimine: märkmed", 145, 5, false},
    {"GrMaha", "Mahakandmine", "Filtreerimine: mahakandmine ja utiliseerimine", 237, 9, false},
    {"GroupBox2", "Inventuurid", "Filtreerimine: inventuurid", 122, 4, false},
};

constexpr ConditionForm kAssetForm = {kTagVara, "TTingRiistvara", kRows, NumberKeys::Enter,
                                      kGroups};

} // namespace

const ConditionForm& assetConditionForm() {
    return kAssetForm;
}

} // namespace palvik::registers
