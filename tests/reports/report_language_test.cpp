// Reports in English and Russian: the headings, labels and fixed texts follow the interface's
// language, the values stay as the register holds them and the HTML still escapes every value.
#include "asset_fixture.h"
#include "csv_export.h"
#include "installed_language.h"
#include "report_builder.h"
#include "report_fixture.h"
#include "shown_texts.h"
#include "temp_register.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace palvik;
using reports::ReportOptions;

namespace {

// The labels and titles of a report's tables as a reader sees them, for the Estonian check.
QList<test::ShownText> fixedTexts(const reports::ReportDocument& doc) {
    QList<test::ShownText> out;
    for (const reports::ReportTable& t : doc.tables)
        for (int r = 0; r < t.rowCount(); ++r) {
            if (t.kind(r) == reports::RowKind::Label || t.kind(r) == reports::RowKind::Bold)
                out.append({QStringLiteral("row %1 label").arg(r), t.cell(r, 0)});
            if (t.kind(r) == reports::RowKind::Titles)
                for (int c = 0; c < t.cellCount(r); ++c)
                    out.append({QStringLiteral("title %1").arg(c), t.cell(r, c)});
        }
    return out;
}

QStringList labelRows(const reports::ReportTable& t) {
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.kind(r) == reports::RowKind::Label || t.kind(r) == reports::RowKind::Bold)
            out << t.cell(r, 0) + u'|' + t.cell(r, 1);
    return out;
}

QString plainText(const QString& html) {
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

ReportOptions options() {
    ReportOptions o;
    o.title = QStringLiteral("A & B <1>");
    o.author = QStringLiteral("<Mari>");
    o.dateText = QStringLiteral("01.02.2013");
    return o;
}

} // namespace

class ReportLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { test::fillReportFixture(reg.db()); }
    reports::ReportDocument build(const reports::ReportInputs& in) {
        return reports::buildReport(reg.db(), in, options(), reports::ReportStyle{});
    }
    test::TempRegister reg{QStringLiteral("Tormiko & <Partnerid>")};
};

TEST_P(ReportLanguage, AnAssetReportsHeadingsAndLabelsAreTranslatedItsValuesKept) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    reports::ReportInputs in;
    in.kind = reports::kKindAsset;
    in.recordId = 1;
    const reports::ReportDocument doc = build(in);
    const QStringList estonian = test::estonianTexts(fixedTexts(doc), {tr.ts()});
    EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
    const QStringList rows = labelRows(doc.tables[0]);
    const auto row = [&](const char* label, const char* value) {
        return tr(QString::fromUtf8(label)) + u'|' + QString::fromUtf8(value);
    };
    for (const QString& expected :
         {row("Üldandmed", ""), row("Soetusmaksumus", "12,50 EUR"),
          row("Asukoht", "Tallinn > Ruum 1"), row("Märkmed", "Rida üks\nRida kaks\nkuni <40 °C"),
          row("Inventuurid", ""), row("Teostaja", "Mari"),
          tr(QStringLiteral("Korraline")) + u'|' + tr(QStringLiteral("ei")),
          tr(QStringLiteral("Olemas")) + u'|' + tr(QStringLiteral("ei"))})
        EXPECT_TRUE(rows.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(doc.html().contains("kuni &lt;40 °C"));
}

TEST_P(ReportLanguage, AListReportsConditionsFooterAndNumberingAreTranslated) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    std::vector<bool> shown(28, false);
    for (int nr : {1, 2, 3})
        shown[size_t(nr - 1)] = true;
    reports::ReportInputs in;
    in.kind = 10;
    in.query = test::listQuery(10, shown, 1, 2, QString()).text();
    in.columns = {{"Mudel", "Model"}, {"Nimetus", "Class"}, {"Tootja", "Manufacturer"}};
    const reports::ReportDocument doc = build(in);
    EXPECT_EQ(doc.tables[0].cell(0, 0), tr(QStringLiteral("Jrk nr")));
    // The letters beyond ASCII of a fixed label are character references; the reader sees them.
    const QString conditions = plainText(doc.blockHtml(doc.conditions));
    EXPECT_TRUE(conditions.contains(tr(QStringLiteral("Päringutingimused"))))
        << conditions.toStdString();
    EXPECT_TRUE(conditions.contains(tr(QStringLiteral("Kõik kirjed")))) << conditions.toStdString();
    const QString footer = plainText(doc.blockHtml(doc.footer));
    for (const char* label : {"Koostaja", "Kuupäev"})
        EXPECT_TRUE(footer.contains(tr(QString::fromUtf8(label)))) << footer.toStdString();
    EXPECT_TRUE(footer.contains("<Mari>"));
    const QString html = doc.html();
    for (const char* escaped :
         {"A &amp; B &lt;1&gt;", "&lt;Mari&gt;", "Tormiko &amp; &lt;Partnerid&gt;"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(escaped))) << escaped;
    for (const char* raw : {"<1>", "<Mari>", "<Partnerid>"})
        EXPECT_FALSE(html.contains(QString::fromUtf8(raw))) << raw;
}

TEST_P(ReportLanguage, AStocktakingsHeaderAndPresenceAreTranslated) {
    const test::InstalledLanguage tr(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(tr.installed());
    reports::ReportInputs in;
    in.kind = reports::kKindStocktaking;
    in.recordId = 1;
    in.grid = {registers::csv::stocktakingTitles(),
               {"1.", "", "Arvuti", "Dell", "<Dell>", "INV-1", "SN1", "Mari", "IT", "Tartu", ""},
               {"2.", "", "Arvuti", "HP", "T450", "INV-3", "", "Mari", "IT", "Tartu", ""}};
    in.present = {"1", "0"};
    reports::applyPresence(in.grid, in.present);
    EXPECT_EQ(in.grid[1][1], tr(QStringLiteral("jah")));
    EXPECT_EQ(in.grid[2][1], tr(QStringLiteral("ei")));
    const reports::ReportDocument doc = build(in);
    EXPECT_EQ(labelRows(doc.tables[0]),
              QStringList({tr(QStringLiteral("Nimetus")) + QStringLiteral("|Aastainventuur 2013"),
                           tr(QStringLiteral("Alguskuupäev")) + QStringLiteral("|01.12.2013"),
                           tr(QStringLiteral("Lõppkuupäev")) + QStringLiteral("|15.12.2013"),
                           tr(QStringLiteral("Teostaja")) + QStringLiteral("|Komisjon"),
                           tr(QStringLiteral("Kommentaar")) + QStringLiteral("|Üks\nkaks")}));
    EXPECT_TRUE(doc.html().contains("&lt;Dell&gt;"));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, ReportLanguage, ::testing::Values("en", "ru"));
