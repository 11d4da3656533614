#include "report_layout.h"

#include "report_columns.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace palvik::reports {
namespace {

constexpr double kDpi = 96;
constexpr double kPadding = 1; // the tables' cellpadding
// Measured and painted widths may differ by rounding; this much more keeps a text in its cell.
constexpr double kSlack = 0.5;
const QChar kNbsp(0x00A0);
// The smallest text a wide table shrinks to (about 2 pt): fine print, still read.
constexpr double kMinFontPx = 3;

QImage deviceOf96Dpi() {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

struct ReportLayout::Html {
    std::unique_ptr<QTextDocument> doc;
    std::vector<double> cuts; // the bottoms of its lines: where a page may end
    double height = 0;
};

// A table is laid out in its own pixels and drawn at its scale: heights, widths and bands below
// are the table's own; the page's pixels are these times `scale`.
struct ReportLayout::Table {
    const ReportTable* source = nullptr;
    double border = 1;
    std::vector<float> natural;       // per cell: its widest line
    std::vector<ColumnDemand> demand; // per column, blanks and slack included
    std::vector<double> x, w;         // per column: left edge and width with border and padding
    double width = 0;
    double scale = 1;
    std::vector<float> height; // per row, its top border included
};

struct ReportLayout::Piece {
    bool html = false;
    int index = 0;
    double y = 0;            // on the page
    double from = 0, to = 0; // html: the band of the document shown
    bool titles = false;
    int first = 0, last = 0;           // table: rows first..last-1
    double firstFrom = 0, lastTo = -1; // the band of the first row, the end of the last (-1 all)
};

ReportLayout::ReportLayout(ReportDocument document, bool pageNumbers)
    : m_doc(std::move(document)), m_pageNumbers(pageNumbers), m_device(deviceOf96Dpi()) {
    const ReportDocument& doc = m_doc;
    m_font = QFont(doc.fontFamily);
    m_font.setPixelSize(doc.fontSize);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    // Latin text needs no shaping: drawn as measured, letter by letter, and much faster.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    m_bold = m_font;
    m_bold.setBold(true);
    const QFontMetricsF fm(m_font, &m_device);
    m_lineHeight = fm.lineSpacing();
    m_ascent = fm.ascent();
    m_nbsp = fm.horizontalAdvance(kNbsp);
    m_nbspBold = QFontMetricsF(m_bold, &m_device).horizontalAdvance(kNbsp);
    m_text[0] = std::make_unique<TextMeasure>(m_font, &m_device);
    m_text[1] = std::make_unique<TextMeasure>(m_bold, &m_device);

    auto addHtml = [this](const QString& block) {
        auto h = std::make_unique<Html>();
        h->doc = std::make_unique<QTextDocument>();
        h->doc->documentLayout()->setPaintDevice(&m_device);
        h->doc->setDocumentMargin(0);
        h->doc->setHtml(m_doc.blockHtml(block));
        m_html.push_back(std::move(h));
    };
    addHtml(doc.titleBlock);
    if (!doc.conditions.isEmpty())
        addHtml(doc.conditions);
    if (!doc.footer.isEmpty())
        addHtml(doc.footer);
    for (const ReportTable& source : doc.tables) {
        auto t = std::make_unique<Table>();
        t->source = &source;
        t->border = source.border() ? 1 : 0;
        measureTable(*t);
        m_tables.push_back(std::move(t));
    }
}

ReportLayout::~ReportLayout() = default;

bool ReportLayout::boldCell(const Table& t, int row, int column) const {
    const RowKind kind = t.source->kind(row);
    return kind == RowKind::Titles || kind == RowKind::Totals ||
           (kind == RowKind::Bold && column == 0);
}

// The blanks around a cell's text: "&nbsp;" after every title and value, and before a plain
// label too.
double ReportLayout::extraLeft(const Table& t, int row, int column) const {
    return t.source->kind(row) == RowKind::Label && column == 0 ? m_nbsp : 0;
}

double ReportLayout::extraRight(const Table& t, int row, int column) const {
    switch (t.source->kind(row)) {
    case RowKind::Titles:
        return m_nbspBold;
    case RowKind::Bold:
        return column == 0 ? 0 : m_nbsp;
    default:
        return m_nbsp;
    }
}

// Each cell's width once; a column's widest text, longest word and widest whole value do not
// depend on the paper.
void ReportLayout::measureTable(Table& t) {
    const ReportTable& s = *t.source;
    t.natural.resize(size_t(s.totalCells()));
    t.demand.assign(size_t(s.columnCount()), ColumnDemand());
    for (int r = 0; r < s.rowCount(); ++r) {
        const qsizetype first = s.firstCell(r);
        const bool titles = s.kind(r) == RowKind::Titles;
        for (int c = 0; c < s.cellCount(r); ++c) {
            const QString cell = s.cellAt(first + c);
            TextMeasure& measure = text(boldCell(t, r, c));
            const double natural = measure.width(cell);
            t.natural[size_t(first + c)] = float(natural);
            const double extra = extraLeft(t, r, c) + extraRight(t, r, c) + kSlack;
            ColumnDemand& d = t.demand[size_t(c)];
            d.most = std::max(d.most, natural + extra);
            if (natural + extra > d.least) {
                const bool oneWord =
                    std::none_of(cell.begin(), cell.end(), [](QChar ch) { return ch.isSpace(); });
                d.least =
                    std::max(d.least, (oneWord ? natural : measure.longestWord(cell)) + extra);
            }
            if (!titles && (s.columnFlags(c) & WholeValues))
                d.whole = std::max(d.whole, natural + extra);
        }
    }
}

void ReportLayout::fitTable(Table& t, double width) {
    const ReportTable& s = *t.source;
    const int columns = s.columnCount();
    const double overhead = 2 * kPadding + t.border; // padding and the cell's left border
    const double fontPx = m_font.pixelSize();
    const ColumnFit fit = fitColumns(t.demand, overhead, t.border, width,
                                     std::min(1.0, kMinFontPx / fontPx), 2 * fontPx);
    t.scale = fit.scale;
    t.x.assign(size_t(columns), 0);
    t.w.assign(size_t(columns), 0);
    double x = 0;
    for (int c = 0; c < columns; ++c) {
        t.x[size_t(c)] = x;
        t.w[size_t(c)] = fit.inner[size_t(c)] + overhead;
        x += t.w[size_t(c)];
    }
    t.width = x + t.border;

    t.height.assign(size_t(s.rowCount()), 0);
    for (int r = 0; r < s.rowCount(); ++r) {
        const qsizetype first = s.firstCell(r);
        int lines = 1;
        for (int c = 0; c < s.cellCount(r); ++c) {
            const QString cell = s.cellAt(first + c);
            const double room = fit.inner[size_t(c)] - extraLeft(t, r, c) - extraRight(t, r, c);
            const int n = t.natural[size_t(first + c)] + kSlack <= room
                              ? int(cell.count(u'\n')) + 1
                              : text(boldCell(t, r, c)).lines(cell, room);
            lines = std::max(lines, n);
        }
        t.height[size_t(r)] = float(lines * m_lineHeight + 2 * kPadding + t.border);
    }
}

double ReportLayout::keptHeight(const Table& t, int row, double tail) const {
    const int rows = t.source->rowCount();
    double h = 0;
    int r = row;
    for (;; ++r) {
        h += t.height[size_t(r)];
        if (r + 1 >= rows || !t.source->keptWithNext(r))
            break;
    }
    return h * t.scale + (r + 1 >= rows ? tail : 0);
}

std::vector<double> ReportLayout::columnWidths(int table) const {
    const Table& t = *m_tables[size_t(table)];
    std::vector<double> out = t.w;
    for (double& w : out)
        w *= t.scale;
    return out;
}

double ReportLayout::scale(int table) const {
    return m_tables[size_t(table)]->scale;
}

void ReportLayout::paginate(const QSizeF& page) {
    if (page == m_pageSize && !m_pages.empty())
        return;
    m_pageSize = page;
    m_pages.clear();
    const double width = page.width();
    const double bottom =
        page.height() - (m_pageNumbers ? m_lineHeight * 1.5 : 0); // room for "Lk p / P"
    for (auto& h : m_html) {
        h->doc->setTextWidth(width);
        h->height = h->doc->size().height();
        h->cuts.clear();
        const QAbstractTextDocumentLayout* layout = h->doc->documentLayout();
        for (QTextBlock b = h->doc->begin(); b.isValid(); b = b.next()) {
            const QRectF box = layout->blockBoundingRect(b);
            const QTextLayout* lines = b.layout();
            for (int i = 0; i < lines->lineCount(); ++i)
                h->cuts.push_back(box.top() + lines->lineAt(i).rect().bottom() -
                                  lines->boundingRect().top());
        }
        h->cuts.push_back(h->height);
        std::sort(h->cuts.begin(), h->cuts.end());
    }
    for (auto& t : m_tables)
        fitTable(*t, width);

    m_pages.emplace_back();
    double y = 0;
    const auto newPage = [&] {
        m_pages.emplace_back();
        y = 0;
    };
    const auto placeHtml = [&](int index) {
        const Html& h = *m_html[size_t(index)];
        if (y > 0 && y + h.height > bottom && h.height <= bottom)
            newPage();
        double from = 0;
        while (from < h.height) {
            const double room = bottom - y;
            double to = h.height;
            if (to - from > room) {
                // The last line that ends on this page; a page of its own takes a line cut.
                const auto it = std::upper_bound(h.cuts.begin(), h.cuts.end(), from + room);
                to = it == h.cuts.begin() ? from : *(it - 1);
                if (to <= from) {
                    if (y > 0) {
                        newPage();
                        continue;
                    }
                    to = from + room;
                }
            }
            Piece p;
            p.html = true;
            p.index = index;
            p.y = y;
            p.from = from;
            p.to = to;
            m_pages.back().push_back(p);
            y += to - from;
            from = to;
            if (from < h.height)
                newPage();
        }
    };
    // `tail` is what must follow the table's last row on its page (the footer).
    const auto placeTable = [&](int index, double tail) {
        const Table& t = *m_tables[size_t(index)];
        const ReportTable& s = *t.source;
        const double k = t.scale;
        const bool titles = s.hasTitleRow() && s.rowCount() > 1;
        const double titleHeight = titles ? t.height[0] * k : 0;
        int r = titles ? 1 : 0;
        double from = 0; // the band of row r done, in the table's pixels
        const auto startPiece = [&] {
            Piece p;
            p.index = index;
            p.y = y;
            p.titles = titles;
            p.first = p.last = r;
            p.firstFrom = from;
            m_pages.back().push_back(p);
            y += titleHeight;
        };
        // Whether row r and the rows kept with it go to a new page: they do not fit here but
        // fit an empty page.
        const auto movesOn = [&](double above) {
            const double kept = keptHeight(t, r, tail);
            return y + above + kept > bottom + 1e-6 && titleHeight + kept <= bottom + 1e-6;
        };
        if (r >= s.rowCount())
            return;
        if (y > 0 && (movesOn(titleHeight) || y + titleHeight + t.height[size_t(r)] * k > bottom))
            newPage();
        startPiece();
        while (r < s.rowCount()) {
            Piece& p = m_pages.back().back();
            const bool empty = p.first == r && p.firstFrom == from;
            if (!empty && from == 0 && movesOn(0)) {
                newPage();
                startPiece();
                continue;
            }
            const double rest = (t.height[size_t(r)] - from) * k;
            if (y + rest <= bottom + 1e-6) {
                y += rest;
                from = 0;
                p.last = ++r;
                p.lastTo = -1;
                continue;
            }
            if (!empty && rest <= bottom - titleHeight) {
                newPage(); // the row fits a page of its own: it is not cut
                startPiece();
                continue;
            }
            // Taller than a page: what fits here, cut below a line of text.
            const double room = (bottom - y) / k;
            const double top = t.border + kPadding;
            double cut = top + std::floor((from + room - top) / m_lineHeight) * m_lineHeight;
            if (cut <= from) {
                if (!empty) {
                    newPage();
                    startPiece();
                    continue;
                }
                cut = from + room; // not even one line fits a page: cut anyway
            }
            p.last = r + 1;
            p.lastTo = cut;
            y += (cut - from) * k;
            from = cut;
            newPage();
            startPiece();
        }
    };

    placeHtml(0);
    int next = 1;
    if (!m_doc.conditions.isEmpty())
        placeHtml(next++);
    // The footer is not left alone on a page: the last rows go with it.
    const double footer = m_doc.footer.isEmpty() ? 0 : m_html[size_t(next)]->height;
    for (size_t i = 0; i < m_tables.size(); ++i) {
        if (i > 0 && y > 0)
            y += m_lineHeight; // the "<br>" between two tables
        placeTable(int(i), i + 1 == m_tables.size() && footer <= bottom ? footer : 0);
    }
    if (!m_doc.footer.isEmpty())
        placeHtml(next);
    if (m_pages.size() > 1 && m_pages.back().empty())
        m_pages.pop_back();
}

void ReportLayout::paintCell(QPainter& p, const Table& t, int row, int column, const QRectF& box,
                             double from, double to) const {
    const QString value = t.source->cell(row, column);
    if (value.isEmpty())
        return;
    const bool bold = boldCell(t, row, column);
    if (p.font().bold() != bold)
        p.setFont(bold ? m_bold : m_font);
    TextMeasure& measure = text(bold);
    const bool right = t.source->columnFlags(column) & RightAligned;
    // Only the lines inside the band shown on this page: a row cut between pages prints each
    // line once.
    const auto shown = [&](double y) { return y >= from - 0.01 && y + m_lineHeight <= to + 0.01; };
    const auto draw = [&](double y, const QString& line, double width) {
        if (shown(y))
            p.drawText(QPointF(right ? box.right() - width : box.left(), y + m_ascent), line);
    };
    const double natural = t.natural[size_t(t.source->firstCell(row) + column)];
    if (natural + kSlack <= box.width()) {
        if (!value.contains(u'\n')) {
            draw(box.top(), value, natural);
            return;
        }
        double y = box.top();
        for (const QString& line : value.split(u'\n')) {
            draw(y, line, right ? measure.width(line) : 0);
            y += m_lineHeight;
        }
        return;
    }
    std::vector<TextLine> lines;
    measure.lines(value, box.width(), &lines);
    double y = box.top();
    for (const TextLine& line : lines) {
        draw(y, QString::fromRawData(value.constData() + line.start, line.length), line.width);
        y += m_lineHeight;
    }
}

void ReportLayout::paintRow(QPainter& p, const Table& t, int row, double from, double to,
                            double y) const {
    const double height = t.height[size_t(row)];
    const bool whole = from <= 0 && to >= height;
    if (!whole) {
        p.save();
        p.setClipRect(QRectF(0, y, t.width + 1, to - from));
    }
    const double b = t.border;
    const double top = y - from;
    for (int c = 0; c < t.source->cellCount(row); ++c) {
        const double left = extraLeft(t, row, c);
        const QRectF box(t.x[size_t(c)] + b + kPadding + left, top + b + kPadding,
                         t.w[size_t(c)] - b - 2 * kPadding - left - extraRight(t, row, c),
                         height - b - 2 * kPadding);
        paintCell(p, t, row, c, box, top + from, top + to);
    }
    if (!whole)
        p.restore();
}

// The borders of rows painted from `top` to `bottom`: a line above every row (and below the
// last), a line left of every column and one at the right edge.
void ReportLayout::paintBorders(QPainter& p, const Table& t, const std::vector<double>& lines,
                                double top, double bottom) const {
    if (t.border <= 0 || lines.empty())
        return;
    const double half = t.border / 2;
    QPen pen(Qt::black);
    pen.setWidthF(t.border);
    p.setPen(pen);
    for (double y : lines)
        p.drawLine(QPointF(0, y + half), QPointF(t.width, y + half));
    for (double x : t.x)
        p.drawLine(QPointF(x + half, top), QPointF(x + half, bottom));
    p.drawLine(QPointF(t.width - half, top), QPointF(t.width - half, bottom));
    p.setPen(Qt::black);
}

void ReportLayout::paintPage(QPainter& p, int index) const {
    if (index < 0 || index >= pageCount())
        return;
    p.setPen(Qt::black);
    p.setFont(m_font);
    for (const Piece& piece : m_pages[size_t(index)]) {
        if (piece.html) {
            const Html& h = *m_html[size_t(piece.index)];
            p.save();
            p.translate(0, piece.y - piece.from);
            const QRectF band(0, piece.from, m_pageSize.width(), piece.to - piece.from);
            p.setClipRect(band);
            h.doc->drawContents(&p, band);
            p.restore();
            continue;
        }
        const Table& t = *m_tables[size_t(piece.index)];
        p.save();
        p.translate(0, piece.y);
        p.scale(t.scale, t.scale);
        p.setFont(m_font);
        double y = 0;
        std::vector<double> lines; // where a horizontal border runs
        if (piece.titles) {
            paintRow(p, t, 0, 0, t.height[0], y);
            lines.push_back(y);
            y += t.height[0];
        }
        for (int r = piece.first; r < piece.last; ++r) {
            const double from = r == piece.first ? piece.firstFrom : 0;
            const double to =
                r + 1 == piece.last && piece.lastTo >= 0 ? piece.lastTo : t.height[size_t(r)];
            paintRow(p, t, r, from, to, y);
            lines.push_back(y); // above the row, or where a continued row resumes
            y += to - from;
        }
        lines.push_back(y); // below the last row, or where a row is cut
        paintBorders(p, t, lines, 0, y + t.border);
        p.restore();
    }
    if (m_pageNumbers) {
        p.setFont(m_font);
        p.drawText(QPointF(0, m_pageSize.height() - m_lineHeight + m_ascent),
                   QCoreApplication::translate("palvik::reports::ReportLayout", "Lk %1 / %2")
                       .arg(index + 1)
                       .arg(pageCount()));
    }
}

bool renderReport(ReportLayout& layout, QPagedPaintDevice& device,
                  const std::function<void(int page, int pages)>& progress) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / kDpi;
    layout.paginate(QSizeF(device.width() / scale, device.height() / scale));
    for (int i = 0; i < layout.pageCount(); ++i) {
        if (progress)
            progress(i, layout.pageCount());
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        layout.paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

} // namespace palvik::reports
