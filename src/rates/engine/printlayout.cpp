#include "printlayout.h"

#include <algorithm>
#include <cmath>

namespace rates {

int roundEven(double value) {
    // std::nearbyint follows the default rounding mode, which rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

PrintMeasures computePrintMeasures(const PageGeometry& page, const QList<int>& columnWidths,
                                   int lineHeight) {
    PrintMeasures m;
    m.d = (page.printableWidth + 2.0 * page.offsetX) / 21.0;
    m.g = (page.printableHeight + 2.0 * page.offsetY) / 28.215;
    m.lineHeight = std::max(1, lineHeight);
    m.top = roundEven(2.5 * m.g);
    // At least one row per page, or a tall font on a small page would never end the job.
    m.rowsPerPage = std::max(1, roundEven((page.printableHeight - 5.0 * m.g) / m.lineHeight));

    const int x0 = roundEven(1.5 * m.d);
    const int xn = page.printableWidth - roundEven(1.5 * m.d);
    double total = 0;
    for (int w : columnWidths)
        total += std::max(0, w);
    m.edges.append(x0);
    int x = x0;
    for (qsizetype i = 0; i + 1 < columnWidths.size(); ++i) {
        // Columns all of zero width share the table evenly instead of dividing by zero.
        const int w = std::max(0, columnWidths[i]);
        const double share = total > 0 ? w / total : 1.0 / columnWidths.size();
        x += roundEven(share * (xn - x0));
        m.edges.append(x);
    }
    // The last edge is fixed, so rounding never moves the table's right border.
    if (!columnWidths.isEmpty())
        m.edges.append(xn);
    return m;
}

QList<PageSpan> paginate(int rowCount, int rowsPerPage) {
    QList<PageSpan> pages;
    const int per = std::max(1, rowsPerPage);
    for (int first = 0; first < rowCount; first += per)
        pages.append({first, std::min(per, rowCount - first)});
    if (pages.isEmpty())
        pages.append({0, 0});
    return pages;
}

} // namespace rates
