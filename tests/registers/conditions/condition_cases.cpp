#include "condition_cases.h"

#include "column_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace palvik::registers::test {
namespace {

const QString kNonOem = QStringLiteral(
    "(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN PV_Vara_Tarkvara ON "
    "PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID AND "
    "PV_Vara_Tarkvara.OEM<>1 AND PV_Vara.Maha<>1)");
const QString kOem = QStringLiteral(
    "(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN PV_Vara_Tarkvara ON "
    "PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID AND "
    "PV_Vara_Tarkvara.OEM=1 AND PV_Vara.Maha<>1)");
const QString kRemainder = QStringLiteral("(iif(PV_Tarkvara.Litsentse>=0,PV_Tarkvara.Litsentse-") +
                           kNonOem + QStringLiteral(",0))");

QString present(int olemas) {
    const QString sub =
        QStringLiteral("(SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi WHERE "
                       "PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID GROUP BY "
                       "PV_Inventuur_Abi.Olemas HAVING PV_Inventuur_Abi.Olemas=%1)")
            .arg(olemas);
    return QStringLiteral("(iif(") + sub + QStringLiteral(", ") + sub + QStringLiteral(", 0))");
}

const QString kAllRows =
    QStringLiteral("(SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi WHERE "
                   "PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID)");

constexpr auto U = TriState::Unticked;
constexpr auto T = TriState::Ticked;

} // namespace

const std::vector<FormCase>& formCases() {
    static const std::vector<FormCase> cases = {
        {"location apostrophe",
         kTagAsukoht,
         {set("txtAsu", 0, "O'Neil")},
         1,
         " Asukoht LIKE '%O''Neil%'",
         "Asukoht: O'Neil<br>"},
        {"location equal and inactive",
         kTagAsukoht,
         {set("txtAsu", 3, "Tallinn"), box("CheckAkt", U)},
         1,
         " Asukoht='Tallinn' AND Aktiivne=0",
         "Asukoht: Tallinn<br>Aktiivne: ei<br>"},
        {"location active",
         kTagAsukoht,
         {box("CheckAkt", T)},
         1,
         " Aktiivne=1",
         "Aktiivne: jah<br>"},
        {"location wildcards stay",
         kTagAsukoht,
         {set("txtAsu", 7, "a%_b")},
         1,
         " Asukoht<>'a%_b'",
         "Asukoht: a%_b<br>"},
        {"department not beginning",
         kTagOsakond,
         {set("txtNimi", 5, "IT")},
         1,
         " Osakonna_nimi NOT LIKE 'IT%'",
         "Nimi: IT<br>"},
        {"user every row",
         kTagKasutaja,
         {set("txtNimi", 2, "mets"), set("txtIsikukood", 7, "3"), set("txtOsakond", 1, "IT"),
          set("txtAmet", 6, "juht"), box("CheckAkt", U)},
         1,
         " Kasutaja_Nimi LIKE '%mets' AND Isikukood<>'3' AND PV_osakond.Osakonna_nimi LIKE 'IT%'"
         " AND Amet NOT LIKE '%juht' AND Aktiivne=0",
         "Nimi: mets<br>Isikukood: 3<br>Osakond: IT<br>Amet: juht<br>Aktiivne: 0<br>"},
        {"user active", kTagKasutaja, {box("CheckAkt", T)}, 1, " Aktiivne=1", "Aktiivne: 1<br>"},
        {"class properties",
         kTagKlass,
         {set("txtOmadusi", 0, "3")},
         1,
         " Count(PV_Klass_Omadus.Jrk)>3",
         "Omadusi >3<br>"},
        {"class pasted text adds nothing",
         kTagKlass,
         {set("txtOmadusi", 0, "kolm"), set("Edit1", 3, "2,5")},
         1,
         "",
         ""},
        {"class every row",
         kTagKlass,
         {set("txtNimi", 4, "Arv"), set("txtOmadusi", 1, "1"), set("Edit1", 3, "5"),
          box("CheckAkt", T), box("CheckTarkvara", U)},
         1,
         " Nimetus NOT LIKE '%Arv%' AND Count(PV_Klass_Omadus.Jrk)>=1 AND "
         "Count(PV_Klass_Omadus.Jrk)<5 AND Aktiivne=1 AND Tarkvara=0",
         "Nimetus: Arv<br>Omadusi >=1<br>Omadusi &lt;5<br>Aktiivne: jah<br>"
         "Tarkvara arvestus: ei<br>"},
        {"software licences",
         kTagTarkvara,
         {set("txtLitsents", 1, "5")},
         1,
         " Litsentse>=5",
         "Litsentse >=5<br>"},
        // A negative number is written apart, so that no "--" (a comment to SQLite) can form.
        {"software licences below a negative number",
         kTagTarkvara,
         {set("txtLitsents", 3, "-1")},
         1,
         " Litsentse<(-1)",
         "Litsentse &lt;-1<br>"},
        {"software remainder alone",
         kTagTarkvara,
         {set("txtLitsents4", 0, "0")},
         1,
         kRemainder + ">0",
         "Mitte OEM litsentside jääk >0<br>"},
        {"software remainder after another row",
         kTagTarkvara,
         {set("txtKommentaar", 0, "x"), set("Edit5", 3, "2")},
         1,
         " Kommentaar LIKE '%x%' AND" + kRemainder + "<2",
         "Kommentaar: x<br>Mitte OEM litsentside jääk &lt;2<br>"},
        {"software installation counts",
         kTagTarkvara,
         {set("txtNimi", 3, "Office"), set("txtLitsents1", 2, "2"), set("Edit3", 5, "0"),
          set("Edit4", 4, "9"), box("CheckAkt", U)},
         1,
         " Nimi='Office' AND " + kNonOem + "=2 AND " + kOem + "<>0 AND (" + kNonOem + "+" + kOem +
             ")<=9 AND Aktiivne=0",
         "Nimi: Office<br>Mitte-OEM kasutusel =2<br>OEM kasutusel &lt;>0<br>Kokku kasutusel &lt;=9<br>"
         "Aktiivne: 0<br>"},
        {"stocktaking dates",
         kTagInventuur,
         {day("DateTimePicker13", 0, QDate(2013, 2, 1)),
          day("DateTimePicker10", 3, QDate(2013, 12, 31))},
         3,
         " KuupAlgus>20130201 AND KuupAlgus>0 AND KuupLopp<20131231 AND KuupLopp>0",
         "Alguskuupäev>2013-02-01<br>Lõppkuupäev&lt;2013-12-31<br>"},
        {"stocktaking date in format 2",
         kTagInventuur,
         {day("DateTimePicker12", 2, QDate(2012, 1, 5))},
         2,
         " KuupAlgus=20120105 AND KuupAlgus>0",
         "Alguskuupäev=05/01/2012<br>"},
        {"stocktaking texts",
         kTagInventuur,
         {set("Edit3", 1, "Aasta"), set("txtLitsents2", 0, "Mari"),
          set("txtLitsents3", 3, "O'Neil")},
         1,
         " InvNimi LIKE 'Aasta%' AND Teostaja LIKE '%Mari%' AND Markmed='O''Neil'",
         "Nimetus: Aasta<br>Teostaja: Mari<br>Kommentaar: O'Neil<br>"},
        {"stocktaking counts",
         kTagInventuur,
         {set("Edit4", 2, "3"), set("Edit7", 3, "4"), set("Edit8", 2, "5")},
         1,
         " " + present(1) + "=3 AND " + present(0) + "<4 AND " + kAllRows + "=5",
         "Olemas=3<br>Puudu&lt;4<br>Kokku=5<br>"},
        {"log day range",
         kTagLogi,
         {day("DateTimePicker1", 1, QDate(2013, 1, 6)), day("DateTimePicker2", 3, QDate(2013, 2, 2))},
         3,
         " PV_Log.Kuup>=20130106 AND PV_Log.Kuup>0 AND PV_Log.Kuup<20130202 AND PV_Log.Kuup>0",
         "Kuupäev>=2013-01-06<br>Kuupäev&lt;2013-02-02<br>"},
        {"log user, kind and text",
         kTagLogi,
         {set("txtKasutaja", 3, "mari"), set("txtLiik", 3, "Vara"),
          set("txtTegevus", 0, "O'Neil; & <b>")},
         1,
         " PV_Log.Kasutaja='mari' AND PV_Log.Liik='Vara' AND PV_Log.Tegevus LIKE '%O''Neil; & <b>%'",
         "Kasutaja: mari<br>Kirje liik: Vara<br>Tegevus: O'Neil; &amp; &lt;b&gt;<br>"},
        {"stocktaking unfinished",
         kTagInventuur,
         {box("CheckBox4", T)},
         1,
         " KuupLopp=0",
         "Lõpetamata: jah<br>"},
        {"stocktaking finished",
         kTagInventuur,
         {box("CheckBox4", U)},
         1,
         " KuupLopp>0",
         "Lõpetamata: ei<br>"},
    };
    return cases;
}

int rowOf(const ConditionForm& form, const char* input) {
    for (size_t i = 0; i < form.rows.size(); ++i)
        if (std::strcmp(form.rows[i].inputName, input) == 0)
            return static_cast<int>(i);
    return -1;
}

std::vector<RowValue> valuesFor(const ConditionForm& form, const std::vector<Setting>& settings) {
    std::vector<RowValue> values = initialValues(form);
    for (const Setting& s : settings) {
        const int row = rowOf(form, s.input);
        if (row < 0) {
            ADD_FAILURE() << "no row " << s.input;
            continue;
        }
        RowValue& v = values[row];
        v.comparison = s.comparison;
        v.text = s.text;
        v.state = s.state;
        v.ticked = s.date.isValid();
        if (v.ticked)
            v.date = s.date;
    }
    return values;
}

} // namespace palvik::registers::test
