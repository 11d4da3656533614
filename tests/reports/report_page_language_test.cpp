// The report page and the report viewer in English and Russian: no Estonian text, nothing
// clipped, the printout's page numbers in the language.
#include "TframeAruanne.h"
#include "TfrmAruanne.h"
#include "csv_export.h"
#include "installed_language.h"
#include "main_window_language.h"
#include "pdf_text.h"
#include "report_builder.h"
#include "report_fixture.h"
#include "report_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace palvik;
using reports::TframeAruanne;

namespace {

class ReportPageLanguage : public test::MainWindowLanguageTest {
protected:
    app::TfrmMain& opened() {
        const QString path = makeRegister(QStringLiteral("aruanne.kvx"));
        {
            db::Database d;
            EXPECT_TRUE(d.open(path, db::Database::OpenMode::ReadWrite));
            test::fillReportFixture(d);
        }
        return startedWithPages(path, {}, [](app::TfrmMain&) {});
    }
    QString tr(const QString& estonian, const QString& context = {}) const {
        return m_language.tr(estonian, context);
    }
    // The stocktaking grid as it shows in the language: its titles first.
    reports::ReportInputs stocktaking() const {
        reports::ReportInputs in;
        in.kind = reports::kKindStocktaking;
        in.recordId = 1;
        QStringList titles;
        for (const QString& t : registers::csv::stocktakingTitles())
            titles << tr(t);
        in.grid = {
            titles,
            {"1.", "", "Arvuti", "Dell", "<Dell>", "INV-1", "SN1", "Mari", "IT", "Tartu", ""}};
        in.present = {"1"};
        return in;
    }
};

} // namespace

TEST_P(ReportPageLanguage, ThePageOfEveryKindSpeaksTheLanguageAndFits) {
    app::TfrmMain& w = opened();
    reports::ReportInputs asset;
    asset.kind = reports::kKindAsset;
    asset.recordId = 1;
    reports::ReportInputs list;
    list.kind = 10;
    const struct {
        const char* name;
        reports::ReportInputs inputs;
        const char* group; // the group box the kind shows
    } kinds[] = {
        {"asset", asset, "GroupBox1"},
        {"list", list, nullptr},
        {"stocktaking", stocktaking(), "GroupBox2"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        TframeAruanne page(w, k.inputs);
        page.setObjectName(QStringLiteral("report_%1").arg(QLatin1String(k.name)));
        page.Algus(k.inputs.kind);
        page.resize(page.sizeHint().expandedTo(QSize(640, 480)));
        page.show();
        QApplication::processEvents();
        if (k.group) {
            ASSERT_FALSE(page.findChild<QGroupBox*>(k.group)->isHidden());
        }
        m_language.expectSpoken(&page);
        test::saveShot(page, QStringLiteral("report_page_%1_%2").arg(k.name, GetParam()));
    }
    // The table's captions are shown where the page is made, not where the table is written.
    TframeAruanne page(w, asset);
    page.Algus(asset.kind);
    EXPECT_EQ(page.findChild<QCheckBox*>("c5")->text(), tr("Asukoht / kasutaja"));
    EXPECT_EQ(page.findChild<QCheckBox*>("c91")->toolTip(), tr("Ainult viimane inventuur"));
}

TEST_P(ReportPageLanguage, TheViewerAndThePrintedPageNumbersSpeakTheLanguage) {
    app::TfrmMain& w = opened();
    reports::ReportInputs in = stocktaking();
    reports::ReportOptions o;
    o.title = QStringLiteral("Inventuur");
    const reports::ReportDocument doc =
        reports::buildReport(w.connection().database(), in, o, reports::ReportStyle{});
    reports::TfrmAruanne viewer(w, doc, true, &w);
    EXPECT_EQ(viewer.windowTitle(), tr("Aruande koostamine..."));
    viewer.show();
    QApplication::processEvents();
    m_language.expectSpoken(&viewer);
    test::saveShot(viewer, QStringLiteral("report_viewer_%1").arg(GetParam()));
    viewer.hide();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lk.pdf"));
    reports::ReportLayout layout(doc, true);
    {
        QPdfWriter writer(pdf);
        ASSERT_TRUE(reports::renderReport(layout, writer));
    }
    const QString text = test::pdfText(pdf, 1);
    const QString footer = tr("Lk %1 / %2").arg(1).arg(layout.pageCount());
    EXPECT_NE(footer, QStringLiteral("Lk 1 / %1").arg(layout.pageCount()));
    EXPECT_TRUE(text.contains(footer)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, ReportPageLanguage, ::testing::Values("en", "ru"));
