// Printed labels read back: the PDF rendered to images (pdftoppm) and decoded (zbarimg); every
// code, converted by the user's scanner set, finds exactly its asset.
#include "asset_fixture.h"
#include "label_face.h"
#include "label_fixture.h"
#include "label_job.h"
#include "label_source.h"
#include "pdf_text.h"
#include "qt_print.h"
#include "scanner_conversion.h"
#include "temp_register.h"

#include <QImageReader>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <set>

#include <gtest/gtest.h>

using namespace palvik;
using namespace palvik::labels;

namespace {

class LabelPrint : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"pdftoppm", "pdftotext", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is needed (poppler-utils, zbar-tools: scripts/install-deps.sh)";
        test::fillLabelFixture(m_reg.db());
        registers::ListQuery q = test::listQuery(10, {}, 1, 2, QStringLiteral(" Maha=0"));
        m_job.emplace(listAssets(m_reg.db(), q), organisationName(m_reg.db()));
    }
    // The labels as a PDF; its path.
    QString print(const LabelSheet& sheet, int start, const LabelOptions& options) {
        const QString path = m_files.filePath(QStringLiteral("labels%1.pdf").arg(++m_n));
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageLayout(pageLayoutOf(sheet));
        EXPECT_TRUE(m_job->render(pdf, sheet, start, options));
        return path;
    }
    // Every code on every page, as zbarimg reads the page rendered at `dpi`.
    QStringList decoded(const QString& pdf, int pages, int dpi = 300) {
        QStringList out;
        for (int p = 1; p <= pages; ++p) {
            const QImage page = test::pdfPageImage(pdf, p, dpi, m_files);
            EXPECT_FALSE(page.isNull()) << p;
            const QString png = m_files.filePath(QStringLiteral("read%1.png").arg(p));
            page.save(png);
            out << test::zbarCodes(png);
        }
        return out;
    }
    // The asset a converted scan finds, as the stocktaking compares numbers; 0 when none or more
    // than one.
    qint64 assetOf(const QString& converted, CodeKind kind) const {
        qint64 found = 0;
        for (const LabelAsset& a : m_job->assets())
            if (editors::sameScannedNumber(converted, codeOf(a, kind)))
                found = found == 0 ? a.id : -1;
        return found < 0 ? 0 : found;
    }

    test::TempRegister m_reg;
    QTemporaryDir m_files;
    std::optional<LabelJob> m_job;
    int m_n = 0;
};

} // namespace

TEST_F(LabelPrint, EveryDecodedCodeFindsExactlyItsAssetThroughTheScannerSet) {
    // A set that turns a typed "_" into "/" leaves every printed code as it is; one that
    // upper-cases loses "õ", which the stocktaking compares exactly: the dialog's warning and
    // the real round trip must agree, code by code.
    editors::ScanSet slash;
    slash.find[0] = QStringLiteral("_");
    slash.replacement[0] = QStringLiteral("/");
    editors::ScanSet upper = slash;
    upper.upperCase = true;
    const struct {
        Symbology symbology;
        int preset;
        QStringList expected;
    } cases[] = {
        // "/" and "-" survive Code 128; "Kõrv-3" and "ŠŠ-6" are left out of it.
        {Symbology::Code128, 0, {"INV-1/2", "inv-7a"}},
        {Symbology::Code128, 2, {"INV-1/2", "inv-7a", "ABCDEFGHIJKLMNOPQRSTUV"}},
        {Symbology::QrCode, 0, {"INV-1/2", "inv-7a", "Kõrv-3", "ŠŠ-6", "ABCDEFGHIJKLMNOPQRSTUV"}},
        {Symbology::QrCode, 3, {"INV-1/2", "inv-7a", "Kõrv-3", "ŠŠ-6", "ABCDEFGHIJKLMNOPQRSTUV"}},
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(int(c.symbology)) + " " + std::to_string(c.preset);
        const LabelSheet sheet = sheetPresets()[size_t(c.preset)].sheet;
        const LabelOptions options{
            CodeKind::Inventory, c.symbology, {TextField::Organisation, TextField::Location}};
        const LabelSummary summary = m_job->check(sheet, 1, options, slash);
        const QString pdf = print(sheet, 1, options);
        QStringList codes = decoded(pdf, summary.pages);
        QStringList expected = c.expected;
        codes.sort();
        expected.sort();
        EXPECT_EQ(codes, expected) << where;
        EXPECT_EQ(summary.labels, expected.size()) << where;
        for (const editors::ScanSet& scan : {slash, upper}) {
            std::set<qint64> found;
            int lost = 0;
            for (const QString& code : codes) {
                const qint64 id = assetOf(editors::ScanMuuda(code, scan), CodeKind::Inventory);
                EXPECT_EQ(id > 0, scannerReadsBack(code, scan)) << where << code.toStdString();
                if (id > 0)
                    found.insert(id);
                else
                    ++lost;
            }
            EXPECT_EQ(lost, m_job->check(sheet, 1, options, scan).misread) << where;
            EXPECT_EQ(int(found.size()) + lost, summary.labels) << where;
        }
    }
}

TEST_F(LabelPrint, LabelsSitOnTheSheetsGridFromThePapersEdgeWithBarsOfAQuarterMillimetre) {
    const LabelSheet sheet = sheetPresets()[0].sheet; // A4, 3 × 8 of 70 × 37 mm
    const LabelOptions options{
        CodeKind::Inventory, Symbology::Code128, {TextField::MakerModel, TextField::None}};
    // Two labels from position 23: the last two places of the first sheet.
    const QString pdf = print(sheet, 23, options);
    EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(test::pdfInfo(pdf, "Page size").startsWith("595 x 842"))
        << test::pdfInfo(pdf, "Page size").toStdString();
    const double ptPerMm = 72 / 25.4;
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const std::pair<QString, LabelSlot> expected[] = {{"INV-1/2", {0, 1, 7}},
                                                      {"inv-7a", {0, 2, 7}}};
    for (const auto& [code, slot] : expected) {
        const QRectF mm = labelRect(sheet, slot);
        const QRectF pt(mm.topLeft() * ptPerMm, mm.size() * ptPerMm);
        int seen = 0;
        for (const test::PdfWord& w : words)
            if (w.text == code) {
                ++seen;
                EXPECT_TRUE(pt.contains(w.box)) << code.toStdString();
                // The code under its bars, in the label's lower half.
                EXPECT_GT(w.box.center().y(), pt.center().y()) << code.toStdString();
            }
        EXPECT_EQ(seen, 1) << code.toStdString();
    }

    // The first label's bars, read across their middle at 600 dpi: every bar is there and none
    // is narrower than 0.25 mm.
    const int dpi = 600;
    QImageReader::setAllocationLimit(256); // an A4 page at 600 dpi
    const QImage page = test::pdfPageImage(pdf, 1, dpi, m_files);
    ASSERT_FALSE(page.isNull());
    const Barcode code = encodeBarcode(Symbology::Code128, QStringLiteral("INV-1/2"));
    const std::optional<LabelFace> face =
        LabelFitter(sheet.label, Symbology::Code128).fit(code, "INV-1/2", {"HP EliteBook"});
    ASSERT_TRUE(face);
    const QRectF bars = face->symbol.translated(labelRect(sheet, {0, 1, 7}).topLeft());
    const double pxPerMm = dpi / 25.4;
    const int y = qRound(bars.center().y() * pxPerMm);
    std::vector<int> runs;
    int run = 0;
    for (int x = qRound((bars.left() - 2) * pxPerMm); x <= qRound((bars.right() + 2) * pxPerMm);
         ++x) {
        if (qGray(page.pixel(x, y)) < 128) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    EXPECT_EQ(runs.size(), code.dark.size());
    ASSERT_FALSE(runs.empty());
    EXPECT_GE(*std::min_element(runs.begin(), runs.end()), qFloor(kMinModuleMm * pxPerMm));
}

TEST_F(LabelPrint, TheRollPrinterGetsOneLabelAPageOnItsOwnPaper) {
    const LabelSheet roll = sheetPresets()[3].sheet;
    const LabelOptions options{CodeKind::Serial, Symbology::Code128, {}};
    const QString pdf = print(roll, 1, options);
    EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "5"); // asset 3 has no serial number
    // Qt keeps page sizes in whole points: 62 × 29 mm is 176 × 82.
    EXPECT_TRUE(test::pdfInfo(pdf, "Page size").startsWith("176 x 82"))
        << test::pdfInfo(pdf, "Page size").toStdString();
    const QStringList pages = {"SN-1", "SN/2", "SN-4", "SN-6", "SN-7"};
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(test::pdfText(pdf, p + 1).contains(pages[p])) << p;
    EXPECT_EQ(decoded(pdf, 5), pages);
}
