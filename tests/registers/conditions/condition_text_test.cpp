// The condition text of the six small forms, built from their row tables.
#include "condition_cases.h"
#include "condition_forms.h"
#include "condition_text.h"

#include "column_catalogue.h"

#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace palvik::registers;
using namespace palvik::registers::test;

namespace {

// Checks condition texts without a database or any control. The first tests take the building
// blocks one by one: text comparison, number parsing and the joining of conditions. The later ones
// send row values through buildCondition or addRow and compare both halves of the result, the SQL
// and the HTML description. The tags listed here drive the last two tests, which hold for every
// listed form, so a new form needs its tag added to be covered.
const int kFormTags[] = {kTagVara,     kTagAsukoht, kTagKlass,    kTagTarkvara,
                         kTagKasutaja, kTagOsakond, kTagInventuur};

// Index 8 lies one past the last comparison and must act like index 0, "contains".
TEST(ConditionText, TextComparisonsQuoteTheValueAndKeepItsWildcards) {
    // Holds both LIKE wildcards and an apostrophe. The wildcards pass through unchanged, while the
    // apostrophe is doubled so that it does not end the SQL literal.
    const QString v = QStringLiteral("a%_'b");
    const std::pair<int, const char*> cases[] = {
        {0, " LIKE '%a%_''b%'"},    {1, " LIKE 'a%_''b%'"},      {2, " LIKE '%a%_''b'"},
        {3, "='a%_''b'"},           {4, " NOT LIKE '%a%_''b%'"}, {5, " NOT LIKE 'a%_''b%'"},
        {6, " NOT LIKE '%a%_''b'"}, {7, "<>'a%_''b'"},           {8, " LIKE '%a%_''b%'"},
    };
    for (const auto& [index, sql] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(textComparisonSql(index, v), QString::fromUtf8(sql));
    }
    // The position in this list is the comparison index used throughout the tests: "x..." is entry
    // 1 and gives LIKE 'value%', "x" is entry 3 and gives plain equality.
    EXPECT_EQ(textComparisons().join(u' '), QStringLiteral("... x... ...x x -... -x... -...x -x"));
    EXPECT_EQ(numberComparisons().join(u' '), QStringLiteral("> >= = < <= <>"));
    // There are six operators, 0 to 5, so 6 is out of range and falls back to the first.
    EXPECT_EQ(numberOperator(6), QStringLiteral(">"));
}

TEST(ConditionText, OnlyWholeNumbersCount) {
    // The whole text must be a number once outer spaces are gone: " 7 " gives 7, but "3x" gives
    // nothing rather than 3. An empty optional stays distinct from a real 0.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"-2", -2},
        {"", std::nullopt},
        {"1,5", std::nullopt},
        {"3x", std::nullopt},
        {"1 OR 1=1", std::nullopt},
    };
    for (const auto& [text, n] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(wholeNumber(QString::fromUtf8(text)), n);
    }
}

// The joiner is " AND" with no space after it, so a condition has to bring its own leading space.
// The first condition gets no joiner at all.
TEST(ConditionText, ConditionsJoinWithAndAndEachLineEndsInBr) {
    ConditionText t;
    t.add(QStringLiteral(" A=1"), QStringLiteral("A: 1"));
    t.add(QStringLiteral("(B)"), QStringLiteral("B"));
    EXPECT_EQ(t.sql, QStringLiteral(" A=1 AND(B)"));
    EXPECT_EQ(t.description, QStringLiteral("A: 1<br>B<br>"));
}

TEST(ConditionForms, EachCaseGivesItsConditionText) {
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        const ConditionForm* form = conditionForm(c.tag);
        // Stops before the dereference below when a case carries a tag without a form.
        ASSERT_NE(form, nullptr);
        const ConditionText t = buildCondition(*form, valuesFor(*form, c.settings), c.dateFormat);
        EXPECT_EQ(t.sql, c.sql);
        EXPECT_EQ(t.description, c.description);
    }
}

// Reports read the description as HTML: every line must come back whole, comparison signs and
// the user's "<" included.
TEST(ConditionForms, DescriptionsReadBackLineByLineAsHtml) {
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps text from one description out of the next.
        QTextDocument html;
        html.setHtml(c.description);
        QString plain = c.description;
        // The order matters. Real line breaks are converted while a user's "<" is still "&lt;", so
        // a typed "<br>" is not taken for a break. "&amp;" comes last, otherwise "&amp;lt;" would
        // end as "<" instead of "&lt;".
        plain.replace(QStringLiteral("<br>"), QStringLiteral("\n"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        EXPECT_EQ(html.toPlainText(), plain);
    }
    ConditionText t;
    RowValue fewer;
    fewer.comparison = 3;
    fewer.text = QStringLiteral("5");
    RowValue name;
    name.text = QStringLiteral("<Office>");
    // Comparison 3 on a number row writes "<" directly before the 5, which an HTML reader would
    // take for the start of a tag if it were not escaped.
    addRow(t, conditionForm(kTagTarkvara)->rows[2], fewer, 1);
    addRow(t, conditionForm(kTagTarkvara)->rows[0], name, 1);
    QTextDocument html;
    html.setHtml(t.description);
    EXPECT_EQ(html.toPlainText(), QStringLiteral("Litsentse <5\nNimi: <Office>\n"));
}

// The asset form is the one exception to an empty start condition, with its " Maha=0".
TEST(ConditionForms, StartValuesAddNothingButTheWriteOffBoxAndRangesStartAtLessThan) {
    EXPECT_EQ(conditionForm(99), nullptr);
    for (int tag : kFormTags) {
        SCOPED_TRACE(tag);
        const ConditionForm* form = conditionForm(tag);
        ASSERT_NE(form, nullptr);
        const auto values = initialValues(*form);
        // Only the asset form's "Maha kant." starts unticked: a new list hides written-off assets.
        const ConditionText expected =
            tag == kTagVara ? ConditionText{" Maha=0", "Maha kantud: ei<br>"} : ConditionText();
        EXPECT_EQ(buildCondition(*form, values, 1), expected);
        // values runs parallel to form->rows, so one index serves both.
        for (size_t i = 0; i < form->rows.size(); ++i) {
            const ConditionRow& row = form->rows[i];
            // An unlabelled number or date row is the upper bound of the row above it; the
            // lower rows of a five-row text block start at "..." like the first.
            const InputKind kind = inputKind(row.member);
            const bool upper = *row.label == '\0' && kind != InputKind::Text;
            // 3 is "<" in the number comparisons, so a filled-in range reads as from the lower
            // bound up to, but not including, the upper one.
            EXPECT_EQ(values[i].comparison, upper ? 3 : 0) << row.inputName;
            const bool unticked =
                QLatin1String(row.inputName) == QLatin1String("CheckBox1") && tag == kTagVara;
            EXPECT_EQ(values[i].state, unticked ? TriState::Unticked : TriState::Grayed)
                << row.inputName;
        }
    }
}

// Pages find controls by name, so a name used twice in one form would reach the wrong control.
TEST(ConditionForms, ControlNamesAreUniqueWithinAForm) {
    for (int tag : kFormTags) {
        const ConditionForm& form = *conditionForm(tag);
        // List names and input names share one set, so a list may not bear the name of an input
        // either.
        QSet<QString> names;
        for (const ConditionRow& row : form.rows) {
            for (const char* name : {row.comboName, row.inputName}) {
                // A row without a comparison list has an empty name there. Several such rows are
                // normal and must not count as duplicates.
                if (!*name)
                    continue;
                EXPECT_FALSE(names.contains(QLatin1String(name))) << form.className << name;
                names.insert(QLatin1String(name));
            }
        }
    }
}

} // namespace
