/*
 * Prints generated rate tables to PDF and reads them back with pdftotext and pdftoppm, checking
 * the text page by page and the column separators as pixels. The fixture builds a table, prints it
 * through printTable() into a temporary folder and asks computePrintMeasures() where the pages
 * should break, so the expected rows follow from the layout and not from fixed numbers. The page
 * helpers read the one PDF path that a printout has just filled, so they come after printing. A
 * separate test covers the step from a tree widget to a PrintTable.
 */
#include "printlayout.h"
#include "ratesprinter.h"
#include "testprint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A printout of the rates table read back with poppler's tools.
class PrintoutTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a machine without poppler reports
    // the missing tool and not a row of empty page texts.
    void SetUp() override {
        m_pdftotext = QStandardPaths::findExecutable("pdftotext");
        m_pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        ASSERT_FALSE(m_pdftotext.isEmpty()) << "pdftotext (poppler-utils) is needed";
        ASSERT_FALSE(m_pdftoppm.isEmpty()) << "pdftoppm (poppler-utils) is needed";
        ASSERT_TRUE(m_temp.isValid());
    }

    // Rows count from 1: row 7 becomes "C007", "Valuuta 7", "7,5". The padding to three digits
    // keeps one code from being found inside another, which the contains() checks rely on.
    static PrintTable table(int rows) {
        PrintTable t{{"Sümbol", "Nimi", "Kurss"}, {48, 130, 110}, {}};
        for (int r = 1; r <= rows; ++r)
            t.rows.append({QString("C%1").arg(r, 3, 10, QChar('0')), QString("Valuuta %1").arg(r),
                           QString("%1,5").arg(r)});
        return t;
    }

    void print(const PrintTable& t) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(pdf());
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(printTable(m_printer, t, "Valuutakursid 04.03.2011"));
    }

    QString pdf() const { return m_temp.filePath("rates.pdf"); }

    QString pageText(int page) const {
        QProcess p;
        // The same number for -f and -l picks a single page, counted from 1. -layout keeps the
        // cells of a table row on one text line, and "-" sends the text to standard output.
        p.start(m_pdftotext,
                {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf(), "-"});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    int pageCount() const {
        // pdftotext separates pages with form feeds.
        QProcess p;
        p.start(m_pdftotext, {pdf(), "-"});
        p.waitForFinished(-1);
        // A form feed follows the last page too, so the count is the number of pages with nothing
        // to add.
        return QString::fromUtf8(p.readAllStandardOutput()).count(QChar('\f'));
    }

    QImage pageImage(int page, int dpi) const {
        const QString prefix = m_temp.filePath("page");
        QProcess p;
        // With -singlefile the output is the prefix plus ".png" without a page number, so the name
        // to load is known. If no file was written, the returned image is null.
        p.start(m_pdftoppm, {"-f", QString::number(page), "-l", QString::number(page), "-r",
                             QString::number(dpi), "-png", "-singlefile", pdf(), prefix});
        p.waitForFinished(-1);
        return QImage(prefix + ".png");
    }

    // Works out the layout for the printer's present page setup. The font height is measured on
    // the printer, in the same device pixels as the paint rectangle. The results describe the
    // printout only as long as this font gives the same line height as the one printTable() uses.
    rates::PrintMeasures measures(const PrintTable& t) {
        const QRect paint = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        QFont font(kPrintFontFamily);
        font.setStyleHint(QFont::Serif);
        font.setPointSize(10);
        return rates::computePrintMeasures(
            {paint.width(), paint.height(), paint.left(), paint.top()}, t.widths,
            QFontMetrics(font, &m_printer).height());
    }

    QString m_pdftotext;
    QString m_pdftoppm;
    QTemporaryDir m_temp;
    // Declared after m_temp, so it is destroyed before the folder that holds its PDF.
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

TEST_F(PrintoutTest, LongTableRepeatsTitleHeaderAndSeparatorsOnPageTwo) {
    const PrintTable t = table(80);
    print(t);
    const rates::PrintMeasures m = measures(t);
    // Between 40 and 79 rows a page, 80 rows take exactly two pages. With 50, for example, page
    // one ends at C050 and page two holds C051 to C080.
    ASSERT_LT(m.rowsPerPage, 80);
    ASSERT_GE(m.rowsPerPage, 40); // a 10-point table fits some 50 rows on A4

    EXPECT_EQ(pageCount(), 2);
    const QString first = pageText(1);
    const QString second = pageText(2);
    for (const QString& text : {first, second}) {
        EXPECT_TRUE(text.contains("Valuutakursid 04.03.2011")) << text.toStdString();
        EXPECT_TRUE(text.contains("Sümbol")) << text.toStdString();
        EXPECT_TRUE(text.contains("Nimi"));
        EXPECT_TRUE(text.contains("Kurss"));
    }
    const QString lastOnFirst = QString("C%1").arg(m.rowsPerPage, 3, 10, QChar('0'));
    const QString firstOnSecond = QString("C%1").arg(m.rowsPerPage + 1, 3, 10, QChar('0'));
    EXPECT_TRUE(first.contains(lastOnFirst));
    EXPECT_FALSE(first.contains(firstOnSecond));
    EXPECT_TRUE(second.contains(firstOnSecond));
    EXPECT_TRUE(second.contains("C080"));
    EXPECT_FALSE(second.contains(lastOnFirst));
    EXPECT_TRUE(second.contains(QString("Valuuta %1").arg(m.rowsPerPage + 1)));

    // The inner column separators run down page two's rows; the outer edges have none.
    const int dpi = 100;
    const QImage page = pageImage(2, dpi);
    ASSERT_FALSE(page.isNull());
    const QRect paint = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    // Turns printer pixels into image pixels: at a resolution of 1200 the factor is 100/1200, so
    // device position 2400 falls on image pixel 200.
    const double scale = double(dpi) / m_printer.resolution();
    // Takes positions relative to the paint rectangle, as the measures give them, and adds its
    // offset. A thin line may land a pixel aside after rounding, so the neighbours on both sides
    // are looked at too.
    auto darkNear = [&](int deviceX, int deviceY) {
        const int x = qRound((paint.left() + deviceX) * scale);
        const int y = qRound((paint.top() + deviceY) * scale);
        for (int dx = -1; dx <= 1; ++dx) {
            if (qGray(page.pixel(x + dx, y)) < 128)
                return true;
        }
        return false;
    };
    // With 50 rows a page, 30 are left for page two: midTable is half a line below rowTop(16), and
    // belowTable three lines below rowTop(31).
    const int rowsOnSecond = 80 - m.rowsPerPage;
    const int midTable = m.rowTop(1 + rowsOnSecond / 2) + m.lineHeight / 2;
    const int belowTable = m.rowTop(rowsOnSecond + 1) + 3 * m.lineHeight;
    // Three columns have four edges, of which 1 and 2 lie between columns. The last check shows
    // that a separator ends with the rows and does not run on down the page.
    EXPECT_TRUE(darkNear(m.edges[1], midTable));
    EXPECT_TRUE(darkNear(m.edges[2], midTable));
    EXPECT_FALSE(darkNear(m.edges[0], midTable));
    EXPECT_FALSE(darkNear(m.edges[3], midTable));
    EXPECT_FALSE(darkNear(m.edges[1], belowTable));
}

TEST_F(PrintoutTest, PageListPrintsOnlyTheListedPages) {
    const PrintTable t = table(150);
    const int perPage = measures(t).rowsPerPage;
    ASSERT_LT(2 * perPage, 150);
    m_printer.setPrintRange(QPrinter::PageRange);
    m_printer.setPageRanges(QPageRanges::fromString("1,3"));
    print(t);

    // Page two of the PDF is page three of the table. With 50 rows a page it starts at C101, while
    // C051 from the page left out must not appear.
    EXPECT_EQ(pageCount(), 2);
    const auto code = [](int row) { return QString("C%1").arg(row, 3, 10, QChar('0')); };
    EXPECT_TRUE(pageText(1).contains(code(1)));
    const QString second = pageText(2);
    EXPECT_TRUE(second.contains(code(2 * perPage + 1))) << second.toStdString();
    EXPECT_FALSE(second.contains(code(perPage + 1))) << second.toStdString();
}

TEST_F(PrintoutTest, FailedNewPageFailsThePrintout) {
    // A printer that cannot start a second page, as when the spooler or the disk gives out.
    class OnePageOnly : public QPrinter {
    public:
        OnePageOnly() : QPrinter(QPrinter::HighResolution) {}
        bool newPage() override { return false; }
    } printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf());
    // The table needs more than one page, so newPage() gets called, and its false has to come back
    // as the result of the whole printout.
    EXPECT_FALSE(printTable(printer, table(150), "Valuutakursid 04.03.2011"));

    QPrinter fine(QPrinter::HighResolution); // the same table prints where pages can be added
    fine.setOutputFormat(QPrinter::PdfFormat);
    fine.setOutputFileName(pdf());
    EXPECT_TRUE(printTable(fine, table(150), "Valuutakursid 04.03.2011"));
}

TEST_F(PrintoutTest, ShortTableIsOnePageWithCellsInOrder) {
    PrintTable t = table(3);
    t.rows[1].removeLast(); // a cell that cannot be read prints empty
    print(t);
    EXPECT_EQ(pageCount(), 1);
    const QStringList lines = pageText(1).split('\n', Qt::SkipEmptyParts);
    QStringList rows;
    for (const QString& line : lines) {
        // The title and header lines do not start with "C0" and drop out. simplified() folds the
        // gaps between columns into single spaces, so the comparison does not depend on column
        // positions.
        if (line.trimmed().startsWith("C0"))
            rows.append(line.simplified());
    }
    EXPECT_EQ(rows, (QStringList{"C001 Valuuta 1 1,5", "C002 Valuuta 2", "C003 Valuuta 3 3,5"}));
    // The title handed to printTable() ends in a date, but the document name is expected without
    // it.
    EXPECT_EQ(m_printer.docName(), "Valuutakursid");
    EXPECT_EQ(m_printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrintTableFromView, TakesCaptionsScreenWidthsAndCells) {
    QTreeWidget view;
    view.setHeaderLabels({"Sümbol", "Nimi", "Kurss"});
    view.setColumnWidth(0, 48);
    view.setColumnWidth(1, 130);
    view.setColumnWidth(2, 110);
    new QTreeWidgetItem(&view, {"USD", "USA dollar", "11,2838"});
    // An item with fewer cells than the view has columns must still give a full row, filled up
    // with empty strings. The view owns both items.
    new QTreeWidgetItem(&view, {"SEK"});
    const PrintTable t = printTableFromView(&view);
    EXPECT_EQ(t.captions, (QStringList{"Sümbol", "Nimi", "Kurss"}));
    EXPECT_EQ(t.widths, (QList<int>{48, 130, 110}));
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0], (QStringList{"USD", "USA dollar", "11,2838"}));
    EXPECT_EQ(t.rows[1], (QStringList{"SEK", "", ""}));
}

int main(int argc, char** argv) {
    // Widgets and fonts need the application object, so it exists before any test runs and
    // outlives them all.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
