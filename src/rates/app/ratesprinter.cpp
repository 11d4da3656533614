#include "ratesprinter.h"

#include "printlayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QTreeWidget>

QString printJobName() {
    return QCoreApplication::translate("ratesprinter", "Valuutakursid");
}

PrintTable printTableFromView(const QTreeWidget* view) {
    PrintTable table;
    const int columns = view->columnCount();
    for (int c = 0; c < columns; ++c) {
        table.captions.append(view->headerItem()->text(c));
        table.widths.append(view->header()->sectionSize(c));
    }
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = view->topLevelItem(r);
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(item ? item->text(c) : QString());
        table.rows.append(cells);
    }
    return table;
}

namespace {

QFont printFont(int points, bool bold) {
    QFont font(kPrintFontFamily);
    // Without Times New Roman itself, fontconfig's metric-compatible serif takes its place.
    font.setStyleHint(QFont::Serif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void drawPageFrame(QPainter& painter, const rates::PrintMeasures& m, const PrintTable& table,
                   const QString& title, int rowsOnPage, int printableWidth) {
    const int n = table.captions.size();
    const int bottom = m.rowTop(rowsOnPage + 1);
    for (int i = 1; i < n; ++i)
        painter.drawLine(m.edges[i], m.top, m.edges[i], bottom);

    painter.setFont(printFont(10, true));
    for (int i = 0; i < n; ++i) {
        const QRect cell(m.edges[i] + m.padX(), m.headerTop(),
                         m.edges[i + 1] - m.edges[i] - 2 * m.padX(), m.lineHeight);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, table.captions[i]);
    }
    painter.drawLine(m.edges.first() - m.padX(), m.headerLine(), m.edges.last() + m.padX(),
                     m.headerLine());

    painter.setFont(printFont(16, false));
    const int titleWidth = painter.fontMetrics().horizontalAdvance(title);
    painter.drawText(
        QPoint((printableWidth - titleWidth) / 2, m.titleTop() + painter.fontMetrics().ascent()),
        title);
    painter.setFont(printFont(10, false));
}

} // namespace

bool printTable(QPrinter& printer, const PrintTable& table, const QString& title) {
    printer.setDocName(printJobName());
    printer.setPageOrientation(QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    rates::PageGeometry page;
    page.printableWidth = paper.width();
    page.printableHeight = paper.height();
    page.offsetX = paper.left();
    page.offsetY = paper.top();
    // The height of a line of text ("dummy") in the table font.
    const int lineHeight = QFontMetrics(printFont(10, false), &printer).height();
    const rates::PrintMeasures m = rates::computePrintMeasures(page, table.widths, lineHeight);

    QPen pen(Qt::black);
    pen.setWidth(std::max(1, printer.resolution() / 200));
    painter.setPen(pen);

    // The pages chosen in the dialog, a list such as "1,3" or "2-4"; none means all.
    const QPageRanges chosen = printer.pageRanges();
    const QList<rates::PageSpan> pages = rates::paginate(table.rows.size(), m.rowsPerPage);
    bool first = true;
    for (int p = 0; p < pages.size(); ++p) {
        if (!chosen.isEmpty() && !chosen.contains(p + 1))
            continue;
        if (!first && !printer.newPage()) {
            // No half printout goes out.
            printer.abort();
            painter.end();
            return false;
        }
        first = false;
        const rates::PageSpan span = pages[p];
        drawPageFrame(painter, m, table, title, span.count, page.printableWidth);
        for (int k = 1; k <= span.count; ++k) {
            const QStringList& cells = table.rows[span.first + k - 1];
            for (int i = 0; i < table.captions.size(); ++i) {
                const QRect cell(m.edges[i] + m.padX(), m.rowTop(k),
                                 m.edges[i + 1] - m.edges[i] - 2 * m.padX(), m.lineHeight);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, cells.value(i));
            }
        }
    }
    return painter.end();
}
