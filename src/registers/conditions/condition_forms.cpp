/*
 * Holds the row tables of the small register forms and turns what the user set in a form into an
 * SQL fragment plus an HTML description. conditionForm() finds a form by register tag,
 * initialValues() makes one RowValue per row, and buildCondition() walks rows and values side by
 * side while addRow() picks the SQL shape from the row's Member. A row's position in its table is
 * also the index of its value, so both must keep the same order. A money input that cannot be read
 * raises db::ConversionError in moneyCondition(), which passes through addRow() and
 * buildCondition() uncaught.
 */
#include "condition_forms.h"

#include "column_catalogue.h"
#include "encodings.h"
#include "sql_dialect.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace palvik::registers {
namespace {

using M = Member;

// The initialisers in these helpers are positional: a field inserted early in ConditionRow would
// shift the values after it. The SQL head starts with a blank because ConditionText::add puts a
// bare " AND" before a second condition, so " Amet" becomes " AND Amet".
constexpr ConditionRow text(const char* label, const char* combo, const char* input,
                            const char* sql, const char* desc, int picker) {
    return {M::VastusS, label, combo, input, sql, desc, picker};
}

// The 0 and false fill picker and datePicker, which stand before firstComparison. Two rows on one
// field make a range: starting at 0 (">") and 3 ("<"), typed 2 and 5 give field>2 AND field<5, so
// 3 and 4 match.
constexpr ConditionRow number(const char* label, const char* combo, const char* input,
                              const char* sql, const char* desc, int firstComparison) {
    return {M::VastusArv, label, combo, input, sql, desc, 0, false, firstComparison};
}

// With datePicker true, the picker number means a date picker, not a value picker.
constexpr ConditionRow date(const char* label, const char* combo, const char* input,
                            const char* sql, const char* desc, int picker, int firstComparison) {
    return {M::VastusK, label, combo, input, sql, desc, picker, true, firstComparison};
}

// The empty combo name goes with a box having no comparison list. The start state is left at its
// default, Grayed, so the row adds no condition until the box is changed. offSql and onSql follow
// the SQL head directly, as in " Aktiivne" + "=1".
constexpr ConditionRow flag(const char* label, const char* input, const char* sql, const char* desc,
                            const char* offSql, const char* onSql, const char* offWord,
                            const char* onWord, const char* hint) {
    return {M::VastusC, label, "",     input, sql,     desc,   0,
            false,      0,     offSql, onSql, offWord, onWord, hint};
}

// The tested SQL is the same wherever this row is used; only the description words differ,
// "ei"/"jah" for kAsukoht and kKlass and "0"/"1" for kKasutaja and kTarkvara.
constexpr ConditionRow aktiivne(const char* offWord, const char* onWord) {
    return flag(QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "Aktiivne"), "CheckAkt",
                " Aktiivne", QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "Aktiivne: "),
                "=0", "=1", offWord, onWord,
                QT_TRANSLATE_NOOP("palvik::registers::ConditionForm", "Aktiivne (valitav)"));
}

// The tables' words are marked in the forms' translation context and translated where shown.
struct Forms {
    // This context must stay equal to kConditionFormContext: QT_TR_NOOP files the words under it,
    // and formText() looks them up under the constant.
    Q_DECLARE_TR_FUNCTIONS(palvik::registers::ConditionForm)

public:
    // With "Ruum 1" typed at comparison 0 and the box ticked, this table yields " Asukoht LIKE
    // '%Ruum 1%' AND Aktiivne=1".
    static constexpr ConditionRow kAsukoht[] = {
        text(QT_TR_NOOP("Asukoht"), "ComboBox50", "txtAsu", " Asukoht", QT_TR_NOOP("Asukoht: "),
             55),
        aktiivne(QT_TR_NOOP("ei"), QT_TR_NOOP("jah")),
    };

    static constexpr ConditionRow kOsakond[] = {
        text(QT_TR_NOOP("Nimi"), "ComboBox50", "txtNimi", " Osakonna_nimi", QT_TR_NOOP("Nimi: "),
             57),
    };

    // The txtOsakond row tests a column of PV_osakond, so the query that receives the fragment has
    // to join that table.
    static constexpr ConditionRow kKasutaja[] = {
        text(QT_TR_NOOP("Nimi"), "ComboBox50", "txtNimi", " Kasutaja_Nimi", QT_TR_NOOP("Nimi: "),
             26),
        text(QT_TR_NOOP("Isikukood"), "ComboBox49", "txtIsikukood", " Isikukood",
             QT_TR_NOOP("Isikukood: "), 27),
        text(QT_TR_NOOP("Osakond"), "ComboBox1", "txtOsakond", " PV_osakond.Osakonna_nimi",
             QT_TR_NOOP("Osakond: "), 28),
        text(QT_TR_NOOP("Amet"), "ComboBox2", "txtAmet", " Amet", QT_TR_NOOP("Amet: "), 29),
        aktiivne("0", "1"),
    };

    // Count() is an aggregate, which SQL accepts in HAVING but not in WHERE, so the count rows
    // need a grouped query around the fragment.
    static constexpr ConditionRow kKlass[] = {
        text(QT_TR_NOOP("Nimetus"), "ComboBox50", "txtNimi", " Nimetus", QT_TR_NOOP("Nimetus: "),
             56),
        number(QT_TR_NOOP("Omadusi"), "ComboOmadusi", "txtOmadusi", " Count(PV_Klass_Omadus.Jrk)",
               QT_TR_NOOP("Omadusi "), 0),
        number("", "ComboBox1", "Edit1", " Count(PV_Klass_Omadus.Jrk)", QT_TR_NOOP("Omadusi "), 3),
        aktiivne(QT_TR_NOOP("ei"), QT_TR_NOOP("jah")),
        flag(QT_TR_NOOP("Tarkv.arv."), "CheckTarkvara", " Tarkvara",
             QT_TR_NOOP("Tarkvara arvestus: "), "=0", "=1", QT_TR_NOOP("ei"), QT_TR_NOOP("jah"),
             QT_TR_NOOP("Tarkvara arvestus")),
    };

// Installations of the current title on assets not written off; OEM ones or the others.
#define PALVIK_INSTALLS(oem)                                                                       \
    "(SELECT Count(PV_Vara_Tarkvara.VaraID) FROM PV_Vara INNER JOIN PV_Vara_Tarkvara ON "          \
    "PV_Vara.ID = PV_Vara_Tarkvara.VaraID WHERE PV_Vara_Tarkvara.TarkvaraID=PV_Tarkvara.ID AND "   \
    "PV_Vara_Tarkvara.OEM" oem " AND PV_Vara.Maha<>1)"

    // The sub-queries refer to PV_Tarkvara.ID of the surrounding query, so they work only where
    // PV_Tarkvara is in its FROM clause. The last pair of number rows computes what is left: 10
    // licences and 4 non-OEM installations give 6, 3 and 5 give -2, and a negative licence count
    // gives 0.
    static constexpr ConditionRow kTarkvara[] = {
        text(QT_TR_NOOP("Nimi"), "ComboBox50", "txtNimi", " Nimi", QT_TR_NOOP("Nimi: "), 33),
        text(QT_TR_NOOP("Komment."), "ComboBox49", "txtKommentaar", " Kommentaar",
             QT_TR_NOOP("Kommentaar: "), 34),
        number(QT_TR_NOOP("Litsentse"), "ComboLitsents", "txtLitsents", " Litsentse",
               QT_TR_NOOP("Litsentse "), 0),
        number("", "ComboBox1", "Edit1", " Litsentse", QT_TR_NOOP("Litsentse "), 3),
        number(QT_TR_NOOP("K.M-OEM"), "ComboLitsents1", "txtLitsents1", " " PALVIK_INSTALLS("<>1"),
               QT_TR_NOOP("Mitte-OEM kasutusel "), 0),
        number("", "ComboBox2", "Edit2", " " PALVIK_INSTALLS("<>1"),
               QT_TR_NOOP("Mitte-OEM kasutusel "), 3),
        number(QT_TR_NOOP("K.OEM"), "ComboLitsents2", "txtLitsents2", " " PALVIK_INSTALLS("=1"),
               QT_TR_NOOP("OEM kasutusel "), 0),
        number("", "ComboBox3", "Edit3", " " PALVIK_INSTALLS("=1"), QT_TR_NOOP("OEM kasutusel "),
               3),
        number(QT_TR_NOOP("K.Kokku"), "ComboLitsents3", "txtLitsents3",
               " (" PALVIK_INSTALLS("<>1") "+" PALVIK_INSTALLS("=1") ")",
               QT_TR_NOOP("Kokku kasutusel "), 0),
        number("", "ComboBox4", "Edit4", " (" PALVIK_INSTALLS("<>1") "+" PALVIK_INSTALLS("=1") ")",
               QT_TR_NOOP("Kokku kasutusel "), 3),
        // This expression carries no leading blank.
        number(QT_TR_NOOP("M-OEM.j"), "ComboLitsents4", "txtLitsents4",
               "(iif(PV_Tarkvara.Litsentse>=0,PV_Tarkvara.Litsentse-" PALVIK_INSTALLS("<>1") ",0))",
               QT_TR_NOOP("Mitte OEM litsentside jääk "), 0),
        number("", "ComboBox5", "Edit5",
               "(iif(PV_Tarkvara.Litsentse>=0,PV_Tarkvara.Litsentse-" PALVIK_INSTALLS("<>1") ",0))",
               QT_TR_NOOP("Mitte OEM litsentside jääk "), 3),
        aktiivne("0", "1"),
    };
#undef PALVIK_INSTALLS

// Stocktaking rows with the given Olemas flag; 0 when there are none.
#define PALVIK_ROWS(olemas)                                                                        \
    "(SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi WHERE "                     \
    "PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID GROUP BY PV_Inventuur_Abi.Olemas HAVING "        \
    "PV_Inventuur_Abi.Olemas=" olemas ")"
// With GROUP BY and HAVING, a stocktaking without matching rows returns no row at all, so the
// sub-query is NULL rather than 0. iif takes NULL as false and supplies the 0; the sub-query
// appears twice because it is both the test and the result.
#define PALVIK_COUNT(olemas) " (iif(" PALVIK_ROWS(olemas) ", " PALVIK_ROWS(olemas) ", 0))"
// Needs no iif: Count without GROUP BY returns 0 when nothing matches.
#define PALVIK_ALL_ROWS                                                                            \
    " (SELECT Count(PV_Inventuur_Abi.InventuurID) FROM PV_Inventuur_Abi WHERE "                    \
    "PV_Inventuur_Abi.InventuurID=PV_Inventuur.ID)"

    // KuupLopp is 0 while a stocktaking has no end date. The end date rows therefore never match
    // unfinished ones, because VastusK also demands a value above 0.
    static constexpr ConditionRow kInventuur[] = {
        text(QT_TR_NOOP("Nimetus"), "ComboBox3", "Edit3", " InvNimi", QT_TR_NOOP("Nimetus: "), 30),
        date(QT_TR_NOOP("Alguskuup."), "ComboBox50", "DateTimePicker13", " KuupAlgus",
             QT_TR_NOOP("Alguskuupäev"), 1, 0),
        date("", "ComboBox49", "DateTimePicker12", " KuupAlgus", QT_TR_NOOP("Alguskuupäev"), 1, 3),
        date(QT_TR_NOOP("Lõppkuup."), "ComboBox1", "DateTimePicker11", " KuupLopp",
             QT_TR_NOOP("Lõppkuupäev"), 2, 0),
        date("", "ComboBox2", "DateTimePicker10", " KuupLopp", QT_TR_NOOP("Lõppkuupäev"), 2, 3),
        text(QT_TR_NOOP("Teostaja"), "ComboLitsents2", "txtLitsents2", " Teostaja",
             QT_TR_NOOP("Teostaja: "), 31),
        text(QT_TR_NOOP("Komment."), "ComboLitsents3", "txtLitsents3", " Markmed",
             QT_TR_NOOP("Kommentaar: "), 32),
        number(QT_TR_NOOP("Olemas"), "ComboBox4", "Edit4", PALVIK_COUNT("1"), QT_TR_NOOP("Olemas"),
               0),
        number("", "ComboBox5", "Edit5", PALVIK_COUNT("1"), QT_TR_NOOP("Olemas"), 3),
        number(QT_TR_NOOP("Puudu"), "ComboBox6", "Edit6", PALVIK_COUNT("0"), QT_TR_NOOP("Puudu"),
               0),
        number("", "ComboBox7", "Edit7", PALVIK_COUNT("0"), QT_TR_NOOP("Puudu"), 3),
        number(QT_TR_NOOP("Kokku"), "ComboBox8", "Edit8", PALVIK_ALL_ROWS, QT_TR_NOOP("Kokku"), 0),
        number("", "ComboBox9", "Edit9", PALVIK_ALL_ROWS, QT_TR_NOOP("Kokku"), 3),
        // A stocktaking without an end date is unfinished. The box starts grayed (no condition)
        // like every tri-state box, so a new stocktaking list shows the unfinished ones too;
        // unticked it would hide them.
        flag(QT_TR_NOOP("lõpetamata"), "CheckBox4", " KuupLopp", QT_TR_NOOP("Lõpetamata: "), ">0",
             "=0", QT_TR_NOOP("ei"), QT_TR_NOOP("jah"), ""),
    };
#undef PALVIK_ALL_ROWS
#undef PALVIK_COUNT
#undef PALVIK_ROWS

    // The change log: when, who, where, which kind of record, and what the text says.
    static constexpr ConditionRow kLogi[] = {
        date(QT_TR_NOOP("Kuupäev"), "ComboBox1", "DateTimePicker1", " PV_Log.Kuup",
             QT_TR_NOOP("Kuupäev"), 12, 0),
        date("", "ComboBox2", "DateTimePicker2", " PV_Log.Kuup", QT_TR_NOOP("Kuupäev"), 12, 3),
        text(QT_TR_NOOP("Kasutaja"), "ComboBox3", "txtKasutaja", " PV_Log.Kasutaja",
             QT_TR_NOOP("Kasutaja: "), 58),
        text(QT_TR_NOOP("Arvuti"), "ComboBox4", "txtArvuti", " PV_Log.Arvuti",
             QT_TR_NOOP("Arvuti: "), 60),
        text(QT_TR_NOOP("Kirje liik"), "ComboBox5", "txtLiik", " PV_Log.Liik",
             QT_TR_NOOP("Kirje liik: "), 59),
        text(QT_TR_NOOP("Tegevus"), "ComboBox6", "txtTegevus", " PV_Log.Tegevus",
             QT_TR_NOOP("Tegevus: "), 0),
    };
};

// The search goes by tag, so the order here is free. The size must equal the number of entries: a
// larger one would add blank forms with tag 0 and no rows. The asset form is not in the array;
// conditionForm() answers its tag separately.
constexpr std::array<ConditionForm, 7> kForms = {{
    {kTagAsukoht, "TTingAsukoht", Forms::kAsukoht, NumberKeys::Enter},
    {kTagKlass, "TTingKlass", Forms::kKlass, NumberKeys::NoEnter},
    {kTagTarkvara, "TTingTarkvara", Forms::kTarkvara, NumberKeys::Enter},
    {kTagKasutaja, "TTingKasutaja", Forms::kKasutaja, NumberKeys::Enter},
    {kTagOsakond, "TTingOsakond", Forms::kOsakond, NumberKeys::Enter},
    {kTagInventuur, "TTingInventuur", Forms::kInventuur, NumberKeys::Enter},
    {kTagLogi, "TTingLogi", Forms::kLogi, NumberKeys::Enter},
}};

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Member. The return after it covers values outside the enum.
InputKind inputKind(Member member) {
    switch (member) {
    case Member::VastusS:
    case Member::VastusAbiTabelS2:
        return InputKind::Text;
    case Member::VastusArv:
    case Member::VastusAbiTabelS:
        return InputKind::Number;
    case Member::VastusNr:
        return InputKind::Money;
    case Member::VastusK:
    case Member::VastusAbiTabelK:
    case Member::VastusAbiTabelK2:
        return InputKind::Date;
    case Member::VastusC:
    case Member::VastusAbiTabelC:
    case Member::VastusKordub:
        return InputKind::Box;
    }
    return InputKind::Text;
}

// The small forms live in static storage, so their pointers stay valid for the whole run and must
// not be deleted.
const ConditionForm* conditionForm(int tag) {
    if (tag == kTagVara)
        return &assetConditionForm();
    const auto it = std::find_if(kForms.begin(), kForms.end(),
                                 [tag](const ConditionForm& f) { return f.tag == tag; });
    return it == kForms.end() ? nullptr : &*it;
}

// The dates stay null and unticked here. A row whose box starts in a state other than Grayed can
// contribute a condition from these values at once.
std::vector<RowValue> initialValues(const ConditionForm& form) {
    std::vector<RowValue> values(form.rows.size());
    for (size_t i = 0; i < values.size(); ++i) {
        values[i].comparison = form.rows[i].firstComparison;
        values[i].state = form.rows[i].start;
    }
    return values;
}

// Works in one pass, so the backslashes it adds are not escaped again. "A_1%" becomes "A\_1\%".
// The pattern needs an ESCAPE clause naming the backslash, as the subtree case of addRow() has.
QString likeLiteral(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out;
}

// Works on the digits as text, so long amounts neither overflow nor round. "12,5" splits into "12"
// and "5", the fraction is padded to "50", and the result is "1250". "0,295" gives "29.5", as the
// third decimal is a part of a hundredth.
QString moneyCondition(const QString& typed) {
    const QString t = typed.trimmed();
    // The result enters the SQL unquoted, so just the digits 0-9 and one comma pass. A minus sign,
    // a decimal point or a blank between digits fails the match.
    static const QRegularExpression decimal(QStringLiteral("^([0-9]*)(,([0-9]*))?$"));
    const QRegularExpressionMatch m = decimal.match(t);
    QString whole = m.captured(1);
    QString fraction = m.captured(3);
    // Both parts may be empty on their own, so ",5" and "5," are accepted, but a lone comma or an
    // empty input is not. After a failed match the captures are merely empty strings.
    if (!m.hasMatch() || (whole.isEmpty() && fraction.isEmpty()))
        throw db::ConversionError(formText(QT_TRANSLATE_NOOP("palvik::registers::ConditionForm",
                                                             "'%1' ei ole korrektne summa"))
                                      .arg(t));
    // Hundredths by moving the comma two places: no binary rounding ("0,29" is 29, not 28).
    fraction = fraction.leftJustified(2, u'0');
    whole += fraction.left(2);
    QString rest = fraction.mid(2);
    // Zeros beyond the hundredths carry no value: "12,500" leaves "0" here and ends as "1250", not
    // "1250.0".
    while (rest.endsWith(u'0'))
        rest.chop(1);
    // Keeps at least one digit, so "0,00" goes from "000" to "0" and not to an empty operand.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // SQL takes a point as the decimal sign, whatever the user typed.
    return rest.isEmpty() ? whole : whole + u'.' + rest;
}

// Appends to what the text already holds and never clears it, so the caller starts with an empty
// ConditionText. A row that is not filled in leaves it untouched.
void addRow(ConditionText& text, const ConditionRow& row, const RowValue& value, int dateFormatNr) {
    const QString head = QString::fromUtf8(row.sqlHead);
    const QString tail = QString::fromUtf8(row.sqlTail);
    const QString desc = formText(row.descHead);
    // The description is HTML that reports print: the user's text is escaped where it enters,
    // and so is the "<" of "<", "<=" and "<>", which an HTML reader takes for a tag.
    const QString shown = value.text.toHtmlEscaped();
    const QString op = numberOperator(value.comparison);
    // Replaces in a copy, since the SQL still needs the raw operator.
    const QString shownOp = QString(op).replace(u'<', QStringLiteral("&lt;"));
    switch (row.member) {
    case Member::VastusS:
        // The subtree meaning overrides the chosen comparison. Text rows are not trimmed, so a
        // lone blank counts as input.
        if (value.subtree && !value.text.isEmpty()) {
            const QString field = head.trimmed();
            // The brackets keep the OR together once other rows are joined with AND. "Ruum 1"
            // matches itself and paths starting with "Ruum 1 > ", so "Ruum 10" stays out. The
            // equality takes the plain text, as escapes have meaning only in the LIKE pattern.
            text.add(QStringLiteral(" (") + field + u'=' + db::quoted(value.text) +
                         QStringLiteral(" OR ") + field + QStringLiteral(" LIKE ") +
                         db::quoted(likeLiteral(value.text) + QStringLiteral(" > %")) +
                         QStringLiteral(" ESCAPE '\\')"),
                     desc + shown);
        } else if (!value.text.isEmpty()) {
            text.add(head + textComparisonSql(value.comparison, value.text), desc + shown);
        }
        break;
    case Member::VastusAbiTabelS2:
        if (!value.text.isEmpty()) {
            // Negated entries mean that no related row matches.
            const bool negated = value.comparison >= 4;
            // Comparison 5 becomes NOT EXISTS with comparison 1. A negated test inside EXISTS
            // would instead accept an asset that has one non-matching row beside a matching one.
            text.add(
                QStringLiteral(" PV_Vara.ID IN (SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE") +
                    (negated ? QStringLiteral(" NOT") : QString()) + QStringLiteral(" EXISTS ") +
                    head +
                    textComparisonSql(negated ? value.comparison - 4 : value.comparison,
                                      value.text) +
                    u' ' + tail + u')',
                desc + shown);
        }
        break;
    // Text that is not a whole number adds no condition and raises no error, unlike a money row.
    case Member::VastusArv:
    case Member::VastusAbiTabelS:
        // Parsed to an integer first: pasted text never reaches the SQL.
        if (const auto n = wholeNumber(value.text))
            text.add(head + op + db::sqlNumber(*n) + tail, desc + shownOp + QString::number(*n));
        break;
    case Member::VastusNr:
        // Blanks alone count as empty; other unreadable text throws before anything is appended.
        if (!value.text.trimmed().isEmpty()) {
            const QString field = head.trimmed();
            // The added >=0 keeps negative stored amounts out of "<" comparisons. The description
            // shows the amount as typed, "12,5", while the SQL compares with 1250.
            text.add(head + op + moneyCondition(value.text) + QStringLiteral(" AND ") + field +
                         QStringLiteral(">=0"),
                     desc + shownOp + shown.trimmed());
        }
        break;
    case Member::VastusK:
        if (value.ticked) {
            // Without the second test, "<" would also match a stored 0, which stands for no date.
            // The head is repeated right after " AND", so its leading blank is what separates the
            // two.
            text.add(head + op + QString::number(db::TeisendaKuup2(value.date)) +
                         QStringLiteral(" AND") + head + QStringLiteral(">0"),
                     desc + shownOp + db::TeisendaKuup5(value.date, dateFormatNr));
        }
        break;
    case Member::VastusAbiTabelK:
        // The head is an open sub-query ending at the tested date, so it can be closed in two
        // ways: first with the comparison, then with =0. The asset needs a row that fits and must
        // have no row dated 0.
        if (value.ticked) {
            // A maintenance row without an asset would turn NOT IN into "nothing at all".
            text.add(QStringLiteral(" PV_Vara.ID IN(") + head + op +
                         QString::number(db::TeisendaKuup2(value.date)) +
                         QStringLiteral(";) AND PV_Vara.ID NOT IN(") + head +
                         QStringLiteral("=0 AND PV_Hooldus.VaraID IS NOT NULL;)"),
                     desc + shownOp + db::TeisendaKuup5(value.date, dateFormatNr));
        }
        break;
    case Member::VastusAbiTabelK2:
        if (value.ticked) {
            // The tail finishes the EXISTS sub-query, and the last bracket closes IN(. One fitting
            // row is enough.
            text.add(QStringLiteral(
                         " PV_Vara.ID IN(SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE EXISTS ") +
                         head + op + QString::number(db::TeisendaKuup2(value.date)) + u' ' + tail +
                         u')',
                     desc + shownOp + db::TeisendaKuup5(value.date, dateFormatNr));
        }
        break;
    case Member::VastusC:
    case Member::VastusAbiTabelC:
        // Grayed means the user does not care, which differs from unticked: unticked adds the
        // offSql test.
        if (value.state != TriState::Grayed) {
            const bool on = value.state == TriState::Ticked;
            text.add(head + QString::fromUtf8(on ? row.onSql : row.offSql),
                     desc + formText(on ? row.onWord : row.offWord));
        }
        break;
    case Member::VastusKordub:
        // Unticked and grayed are alike here: neither adds a condition, so the row cannot ask for
        // numbers that do not repeat.
        if (value.state == TriState::Ticked)
            text.add(QStringLiteral(" PV_Vara.ID IN(") + head + u'=' + tail + u')',
                     desc + formText("kordub"));
        break;
    }
}

ConditionText buildCondition(const ConditionForm& form, std::span<const RowValue> values,
                             int dateFormatNr) {
    ConditionText text;
    // If the lengths differ, the surplus rows or values are ignored instead of being read past the
    // end.
    const size_t n = std::min(form.rows.size(), values.size());
    for (size_t i = 0; i < n; ++i)
        addRow(text, form.rows[i], values[i], dateFormatNr);
    // Empty SQL means that no row restricts the list.
    return text;
}

} // namespace palvik::registers
