#include "report_layout.h"

#include <QAbstractTextDocumentLayout>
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

QImage deviceOf96Dpi() {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Words too long for their column break anywhere: nothing is cut off.
QTextOption wrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

struct ReportLayout::Html {
    std::unique_ptr<QTextDocument> doc;
    std::vector<double> cuts; // the bottoms of its lines: where a page may end
    double height = 0;
};

struct ReportLayout::Table {
    const ReportTable* source = nullptr;
    double border = 1;
    std::vector<float> natural; // per cell: its widest line
    std::vector<float> word;    // per cell: its longest word; measured when columns must shrink
    std::vector<double> x, w;   // per column: left edge and width with border and padding
    double width = 0;
    std::vector<float> height; // per row, its top border included
};

struct ReportLayout::Piece {
    bool html = false;
    int index = 0;
    double y = 0;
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
    m_bold = m_font;
    m_bold.setBold(true);
    const QFontMetricsF fm(m_font, &m_device);
    m_lineHeight = fm.lineSpacing();
    m_ascent = fm.ascent();
    m_nbsp = fm.horizontalAdvance(kNbsp);
    m_nbspBold = QFontMetricsF(m_bold, &m_device).horizontalAdvance(kNbsp);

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

double ReportLayout::measure(const QString& text, bool bold) {
    auto& cache = m_widths[bold ? 1 : 0];
    const auto it = cache.constFind(text);
    if (it != cache.constEnd())
        return *it;
    const QFontMetricsF fm(bold ? m_bold : m_font, &m_device);
    double w = 0;
    if (text.contains(u'\n')) {
        for (const QString& line : text.split(u'\n'))
            w = std::max(w, fm.horizontalAdvance(line));
    } else {
        w = fm.horizontalAdvance(text);
    }
    cache.insert(text, w);
    return w;
}

double ReportLayout::longestWord(const QString& text, bool bold) {
    double w = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].isSpace()) {
            if (i > start)
                w = std::max(w, measure(text.mid(start, i - start), bold));
            start = i + 1;
        }
    }
    return w;
}

bool ReportLayout::boldCell(const Table& t, int row, int column) const {
    const RowKind kind = t.source->kind(row);
    return kind == RowKind::Titles || (kind == RowKind::Bold && column == 0);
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

void ReportLayout::measureTable(Table& t) {
    const ReportTable& s = *t.source;
    t.natural.resize(size_t(s.totalCells()));
    for (int r = 0; r < s.rowCount(); ++r) {
        const qsizetype first = s.firstCell(r);
        const int n = s.cellCount(r);
        for (int c = 0; c < n; ++c)
            t.natural[size_t(first + c)] = float(measure(s.cellAt(first + c), boldCell(t, r, c)));
    }
}

std::unique_ptr<QTextLayout> ReportLayout::wrapped(const QString& text, bool bold,
                                                   double width) const {
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    auto layout =
        std::make_unique<QTextLayout>(laid, bold ? m_bold : m_font, const_cast<QImage*>(&m_device));
    layout->setTextOption(wrapping());
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += m_lineHeight;
    }
    layout->endLayout();
    return layout;
}

int ReportLayout::wrappedLines(const QString& text, bool bold, double width) const {
    return std::max(1, wrapped(text, bold, width)->lineCount());
}

void ReportLayout::fitTable(Table& t, double width) {
    const ReportTable& s = *t.source;
    const int columns = s.columnCount();
    const double overhead = 2 * kPadding + t.border; // padding and the cell's left border
    std::vector<double> most(size_t(columns), 0), least(size_t(columns), 0);
    for (int r = 0; r < s.rowCount(); ++r) {
        const qsizetype first = s.firstCell(r);
        for (int c = 0; c < s.cellCount(r); ++c) {
            const double extra = extraLeft(t, r, c) + extraRight(t, r, c) + kSlack;
            most[size_t(c)] = std::max(most[size_t(c)], t.natural[size_t(first + c)] + extra);
        }
    }
    const double available = width - t.border - overhead * columns; // for the texts
    double sumMost = 0;
    for (double m : most)
        sumMost += m;
    std::vector<double> inner = most;
    if (sumMost > available) {
        // Too wide: every column keeps its longest word if it can, the rest is shared out by
        // what each column would still like to have; past that, words break anywhere.
        if (t.word.empty()) {
            t.word.resize(t.natural.size());
            for (int r = 0; r < s.rowCount(); ++r) {
                const qsizetype first = s.firstCell(r);
                for (int c = 0; c < s.cellCount(r); ++c) {
                    const QString& text = s.cellAt(first + c);
                    const bool oneWord = std::none_of(text.begin(), text.end(),
                                                      [](QChar ch) { return ch.isSpace(); });
                    t.word[size_t(first + c)] = oneWord
                                                    ? t.natural[size_t(first + c)]
                                                    : float(longestWord(text, boldCell(t, r, c)));
                }
            }
        }
        for (int r = 0; r < s.rowCount(); ++r) {
            const qsizetype first = s.firstCell(r);
            for (int c = 0; c < s.cellCount(r); ++c) {
                const double extra = extraLeft(t, r, c) + extraRight(t, r, c) + kSlack;
                least[size_t(c)] = std::max(least[size_t(c)], t.word[size_t(first + c)] + extra);
            }
        }
        double sumLeast = 0;
        for (double l : least)
            sumLeast += l;
        for (int c = 0; c < columns; ++c) {
            const size_t i = size_t(c);
            if (sumLeast <= available)
                inner[i] = least[i] + (most[i] - least[i]) * (available - sumLeast) /
                                          std::max(1e-9, sumMost - sumLeast);
            else
                inner[i] = std::max(1.0, available * least[i] / std::max(1e-9, sumLeast));
        }
    }
    t.x.assign(size_t(columns), 0);
    t.w.assign(size_t(columns), 0);
    double x = 0;
    for (int c = 0; c < columns; ++c) {
        t.x[size_t(c)] = x;
        t.w[size_t(c)] = inner[size_t(c)] + overhead;
        x += t.w[size_t(c)];
    }
    t.width = x + t.border;

    QHash<QString, int> wrapped[2];
    t.height.assign(size_t(s.rowCount()), 0);
    for (int r = 0; r < s.rowCount(); ++r) {
        const qsizetype first = s.firstCell(r);
        int lines = 1;
        for (int c = 0; c < s.cellCount(r); ++c) {
            const QString& text = s.cellAt(first + c);
            const double room = inner[size_t(c)] - extraLeft(t, r, c) - extraRight(t, r, c);
            int n = 0;
            if (t.natural[size_t(first + c)] + kSlack <= room) {
                n = int(text.count(u'\n')) + 1;
            } else {
                const bool bold = boldCell(t, r, c);
                auto& cache = wrapped[bold ? 1 : 0];
                const QString key = QString::number(c) + u'\t' + text;
                const auto it = cache.constFind(key);
                n = it != cache.constEnd()
                        ? *it
                        : cache.insert(key, wrappedLines(text, bold, room)).value();
            }
            lines = std::max(lines, n);
        }
        t.height[size_t(r)] = float(lines * m_lineHeight + 2 * kPadding + t.border);
    }
}

std::vector<double> ReportLayout::columnWidths(int table) const {
    return m_tables[size_t(table)]->w;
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
    const auto placeTable = [&](int index) {
        const Table& t = *m_tables[size_t(index)];
        const ReportTable& s = *t.source;
        const bool titles = s.hasTitleRow() && s.rowCount() > 1;
        const double titleHeight = titles ? t.height[0] : 0;
        int r = titles ? 1 : 0;
        double from = 0;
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
        if (r >= s.rowCount())
            return;
        if (y > 0 && y + titleHeight + t.height[size_t(r)] > bottom)
            newPage();
        startPiece();
        while (r < s.rowCount()) {
            Piece& p = m_pages.back().back();
            const double rest = t.height[size_t(r)] - from;
            if (y + rest <= bottom + 1e-6) {
                y += rest;
                from = 0;
                p.last = ++r;
                p.lastTo = -1;
                continue;
            }
            const bool empty = p.first == r && p.firstFrom == from;
            if (!empty && rest <= bottom - titleHeight) {
                newPage(); // the row fits a page of its own: it is not cut
                startPiece();
                continue;
            }
            // Taller than a page: what fits here, cut below a line of text.
            const double room = bottom - y;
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
            y += cut - from;
            from = cut;
            newPage();
            startPiece();
        }
    };

    placeHtml(0);
    int next = 1;
    if (!m_doc.conditions.isEmpty())
        placeHtml(next++);
    for (size_t i = 0; i < m_tables.size(); ++i) {
        if (i > 0 && y > 0)
            y += m_lineHeight; // the "<br>" between two tables
        placeTable(int(i));
    }
    if (!m_doc.footer.isEmpty())
        placeHtml(next);
    if (m_pages.size() > 1 && m_pages.back().empty())
        m_pages.pop_back();
}

void ReportLayout::paintCell(QPainter& p, const Table& t, int row, int column, const QRectF& text,
                             double from, double to) const {
    const QString& value = t.source->cell(row, column);
    if (value.isEmpty())
        return;
    const bool bold = boldCell(t, row, column);
    if (p.font().bold() != bold)
        p.setFont(bold ? m_bold : m_font);
    // Only the lines inside the band shown on this page: a row cut between pages prints each
    // line once.
    const auto shown = [&](double y) { return y >= from - 0.01 && y + m_lineHeight <= to + 0.01; };
    const double natural = t.natural[size_t(t.source->firstCell(row) + column)];
    if (natural + kSlack <= text.width()) {
        double y = text.top();
        for (const QString& line : value.split(u'\n')) {
            if (shown(y))
                p.drawText(QPointF(text.left(), y + m_ascent), line);
            y += m_lineHeight;
        }
        return;
    }
    const auto layout = wrapped(value, bold, text.width());
    for (int i = 0; i < layout->lineCount(); ++i)
        if (shown(text.top() + i * m_lineHeight))
            layout->lineAt(i).draw(&p, text.topLeft());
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
        const QRectF text(t.x[size_t(c)] + b + kPadding + left, top + b + kPadding,
                          t.w[size_t(c)] - b - 2 * kPadding - left - extraRight(t, row, c),
                          height - b - 2 * kPadding);
        paintCell(p, t, row, c, text, top + from, top + to);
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
        p.setFont(m_font);
        double y = piece.y;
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
        paintBorders(p, t, lines, piece.y, y + t.border);
    }
    if (m_pageNumbers) {
        p.setFont(m_font);
        p.drawText(QPointF(0, m_pageSize.height() - m_lineHeight + m_ascent),
                   QStringLiteral("Lk %1 / %2").arg(index + 1).arg(pageCount()));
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
