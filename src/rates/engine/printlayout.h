#pragma once

#include <QList>

namespace rates {

// Rounds to the nearest whole number, a half to the even neighbour.
int roundEven(double value);

struct PageGeometry {
    int printableWidth = 0;  // PW
    int printableHeight = 0; // PH
    int offsetX = 0;         // ox, the printable area's physical offset
    int offsetY = 0;         // oy
};

// Every measure of one print job, in printer device units.
struct PrintMeasures {
    double d = 0;        // a twenty-first of the paper width
    double g = 0;        // the paper height / 28.215
    QList<int> edges;    // x0 ... xn
    int lineHeight = 0;  // L
    int top = 0;         // y0, the top of the header row
    int rowsPerPage = 0; // R

    int padX() const { return roundEven(0.1 * d); }
    int headerTop() const { return top - roundEven(0.1 * g); }
    int headerLine() const { return top + lineHeight - roundEven(0.05 * g); }
    int titleTop() const { return roundEven(g); }
    int rowTop(int k) const { return top + lineHeight * k; }
};

PrintMeasures computePrintMeasures(const PageGeometry& page, const QList<int>& columnWidths,
                                   int lineHeight);

// Rows [first, first + count) of each page for rowCount rows; one page even without rows.
struct PageSpan {
    int first = 0;
    int count = 0;
};
QList<PageSpan> paginate(int rowCount, int rowsPerPage);

} // namespace rates
