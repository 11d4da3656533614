#include "value_pickers.h"

#include "encodings.h"
#include "sql_dialect.h"

#include <QCoreApplication>

#include <algorithm>

namespace palvik::registers {
namespace {

constexpr auto Cond = PickTarget::ConditionEdit;
constexpr auto Text = PickTarget::EditorText;
constexpr auto Select = PickTarget::EditorSelect;

} // namespace

const std::vector<ValuePicker>& valuePickers() {
    static const std::vector<ValuePicker> table = {
        // The asset condition form.
        {1, "Nimetus", "Klass", false, "Edit35", Cond},
        {2, "Tootja", "Vara", false, "Edit34", Cond},
        {3, "Mudel", "Vara", false, "Edit33", Cond},
        {4, "Muuja", "Vara", false, "Edit29", Cond},
        {5, "Valuuta", "Vara", false, "Edit45", Cond},
        {6, "Ostudokument", "Vara", false, "Edit30", Cond},
        {7, "IP", "Vara", false, "Edit47", Cond},
        {8, "Nimi", "Vara", false, "Edit46", Cond},
        {9, "Vaartus", "Vara_Omadus", false, "Edit1", Cond},
        {10, "Nimi", "Tarkvara", false, "Edit24", Cond},
        {11, "Tyyp", "Hooldus", false, "Edit7", Cond},
        {12, "Pohjus", "Hooldus", false, "Edit4", Cond},
        {13, "Tegevus", "Hooldus", false, "Edit9", Cond},
        {14, "Teostaja", "Hooldus", false, "Edit8", Cond},
        {15, "Asukoht", "Asukoht", false, "Edit37", Cond},
        {16, "Kasutaja_Nimi", "Kasutaja", false, "Edit36", Cond},
        {17, "Osakonna_nimi", "Osakond", false, "Edit6", Cond},
        {18, "Asukoht", "Asukoht", false, "Edit50", Cond},
        {19, "Kasutaja_Nimi", "Kasutaja", false, "Edit48", Cond},
        {20, "Alus", "Kasutus", false, "Edit49", Cond},
        {21, "Nimi", "Fail", false, "Edit21", Cond},
        {22, "Kommentaar", "Vara", false, "Edit5", Cond},
        {23, "Maha_pohjus", "Vara", false, "Edit42", Cond},
        {24, "Maha_dok", "Vara", false, "Edit41", Cond},
        {25, "Havit_dok", "Vara", false, "Edit25", Cond},
        // The user, stocktaking and software condition forms.
        {26, "Kasutaja_Nimi", "Kasutaja", false, "txtNimi", Cond},
        {27, "Isikukood", "Kasutaja", false, "txtIsikukood", Cond},
        {28, "Osakonna_nimi", "Osakond", false, "txtOsakond", Cond},
        {29, "Amet", "Kasutaja", false, "txtAmet", Cond},
        {30, "InvNimi", "Inventuur", false, "Edit3", Cond},
        {31, "Teostaja", "Inventuur", false, "txtLitsents2", Cond},
        {32, "Markmed", "Inventuur", false, "txtLitsents3", Cond},
        {33, "Nimi", "Tarkvara", false, "txtNimi", Cond},
        {34, "Kommentaar", "Tarkvara", false, "txtKommentaar", Cond},
        // Editors.
        {35, "Nimetus", "Klass", true, "comboKlass", Select},
        {36, "Tootja", "Vara", false, "comboTootja", Text},
        {37, "Mudel", "Vara", false, "comboMudel", Text},
        {38, "Ostudokument", "Vara", false, "txtOstudok", Text},
        {39, "Muuja", "Vara", false, "comboMyyja", Text},
        {40, "Asukoht", "Asukoht", true, "comboAsuAsu", Select},
        {41, "Kasutaja_Nimi", "Kasutaja", true, "comboAsuKasutaja", Select},
        {42, "Alus", "Kasutus", false, "comboAsuAlus", Text},
        {43, "Tyyp", "Hooldus", false, "comboHTyyp", Text},
        {44, "Pohjus", "Hooldus", false, "comboHPohjus", Text},
        {45, "Tegevus", "Hooldus", false, "comboHTegevus", Text},
        {46, "Teostaja", "Hooldus", false, "comboHTeostaja", Text},
        {47, "Maha_pohjus", "Vara", false, "comboMahaPohjus", Text},
        {48, "Maha_dok", "Vara", false, "txtMahaDok", Text},
        {49, "Havit_dok", "Vara", false, "txtUtilDok", Text},
        {50, "Teostaja", "Inventuur", false, "comboTeostaja", Text},
        {51, "Markmed", "Inventuur", false, "txtKommentaar", Text},
        {52, "Osakonna_nimi", "Osakond", false, "comboOsakond", Select},
        {53, "Amet", "Kasutaja", false, "txtAmet", Text},
        {54, "Asukoht", "Asukoht", false, "comboAsu", Select},
        // The location, class and department condition forms.
        {55, "Asukoht", "Asukoht", false, "txtAsu", Cond},
        {56, "Nimetus", "Klass", false, "txtNimi", Cond},
        {57, "Osakonna_nimi", "Osakond", false, "txtNimi", Cond},
        // The change log's condition form.
        {58, "Kasutaja", "Log", false, "txtKasutaja", Cond},
        {59, "Liik", "Log", false, "txtLiik", Cond},
        {60, "Arvuti", "Log", false, "txtArvuti", Cond},
    };
    return table;
}

const ValuePicker* valuePicker(int number) {
    const auto& t = valuePickers();
    const auto it = std::find_if(t.begin(), t.end(),
                                 [number](const ValuePicker& p) { return p.number == number; });
    return it == t.end() ? nullptr : &*it;
}

QString valuePickerQuery(const ValuePicker& picker, const QString& search) {
    const QString column = QLatin1String(picker.column);
    QString sql = QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" AS Valik FROM PV_") +
                  QLatin1String(picker.tableWord) + QStringLiteral(" WHERE ") + column +
                  QStringLiteral("<>\"\" AND ") + column + QStringLiteral("<>\" \"");
    if (picker.activeOnly)
        sql += QStringLiteral(" AND Aktiivne=1");
    if (!search.isEmpty())
        sql += QStringLiteral(" AND ") + column + QStringLiteral(" Like ") +
               db::quoted(u'%' + search + u'%');
    return sql + QStringLiteral(" ORDER BY ") + column + u';';
}

const std::vector<DatePicker>& datePickers() {
    static const std::vector<DatePicker> table = {
        // The stocktaking condition form.
        {1, "DateTimePicker13", "ComboBox50", "DateTimePicker12", "ComboBox49"},
        {2, "DateTimePicker11", "ComboBox1", "DateTimePicker10", "ComboBox2"},
        // The asset condition form.
        {3, "DateTimePicker13", "ComboBox42", "DateTimePicker12", "ComboBox41"},
        {4, "DateTimePicker11", "ComboBox40", "DateTimePicker10", "ComboBox39"},
        {5, "DateTimePicker16", "ComboBox14", "DateTimePicker15", "ComboBox13"},
        {6, "DateTimePicker14", "ComboBox12", "DateTimePicker3", "ComboBox11"},
        {7, "DateTimePicker9", "ComboBox17", "DateTimePicker8", "ComboBox18"},
        {8, "DateTimePicker5", "ComboBox68", "DateTimePicker6", "ComboBox66"},
        {9, "DateTimePicker7", "ComboBox32", "DateTimePicker4", "ComboBox33"},
        {10, "DateTimePicker20", "ComboBox58", "DateTimePicker19", "ComboBox57"},
        {11, "DateTimePicker1", "ComboBox23", "DateTimePicker2", "ComboBox24"},
        // The change log's condition form.
        {12, "DateTimePicker1", "ComboBox1", "DateTimePicker2", "ComboBox2"},
        // Editors.
        {20, "txtKuup1", "", "", ""},
        {21, "txtKuup2", "", "", ""},
        {22, "txtKuup", "", "", ""},
        {23, "txtOstukuup", "", "", ""},
        {24, "txtGarantii", "", "", ""},
        {25, "txtHAlates", "", "", ""},
        {26, "txtHTahtaeg", "", "", ""},
        {27, "txtHKuni", "", "", ""},
        {28, "txtAsuKuup", "", "", ""},
        {29, "txtMahaKuup", "", "", ""},
        {30, "txtUtilKuup", "", "", ""},
    };
    return table;
}

const DatePicker* datePicker(int number) {
    const auto& t = datePickers();
    const auto it = std::find_if(t.begin(), t.end(),
                                 [number](const DatePicker& p) { return p.number == number; });
    return it == t.end() ? nullptr : &*it;
}

std::vector<DateChoice> dateChoices(const QDate& today, bool ranges) {
    const auto label = [](const char* estonian) {
        return QCoreApplication::translate("palvik::registers::ValuePickers", estonian);
    };
    std::vector<DateChoice> out = {
        {label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Käesolev päev")), today,
         today},
        {label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Eelmine päev")),
         today.addDays(-1), today.addDays(-1)},
    };
    if (!ranges)
        return out;
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate lastMonth = firstOfMonth.addMonths(-1);
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Käesolev nädal")),
                   monday, monday.addDays(6)});
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Eelmine nädal")),
                   monday.addDays(-7), monday.addDays(-1)});
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Käesolev kuu")),
                   firstOfMonth, firstOfMonth.addDays(firstOfMonth.daysInMonth() - 1)});
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Eelmine kuu")),
                   lastMonth, firstOfMonth.addDays(-1)});
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Käesolev aasta")),
                   QDate(today.year(), 1, 1), QDate(today.year(), 12, 31), 19});
    out.push_back({label(QT_TRANSLATE_NOOP("palvik::registers::ValuePickers", "Eelmine aasta")),
                   QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)});
    return out;
}

QString dateChoiceText(const DateChoice& choice, int dateFormatNr) {
    QString dates = db::TeisendaKuup5(choice.from, dateFormatNr);
    if (choice.to != choice.from)
        dates += QStringLiteral(" - ") + db::TeisendaKuup5(choice.to, dateFormatNr);
    return choice.label.leftJustified(choice.width) + u'\t' + dates;
}

} // namespace palvik::registers
