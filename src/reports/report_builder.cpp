#include "report_builder.h"

#include "column_catalogue.h"
#include "connection.h"
#include "database.h"
#include "encodings.h"
#include "list_model.h"

#include <QCoreApplication>

#include <algorithm>

namespace palvik::reports {

// The report's fixed texts, in the interface language.
class ReportBuilder {
    Q_DECLARE_TR_FUNCTIONS(palvik::reports::ReportBuilder)
};

namespace {

QString line(const QString& text) {
    return text + u'\r';
}

bool asciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A name of plain ASCII words ("Times New Roman"): letters, digits, "-" and "_", none starting
// with a digit or "-".
bool plainWords(const QString& name) {
    const QStringList words = name.split(u' ');
    return std::all_of(words.begin(), words.end(), [](const QString& w) {
        if (w.isEmpty() || w.front().isDigit() || w.startsWith(u'-'))
            return false;
        return std::all_of(w.begin(), w.end(),
                           [](QChar c) { return asciiLetterOrDigit(c) || c == u'-' || c == u'_'; });
    });
}

// The font name as CSS: as it stands when it is plain words, else a quoted string in which no
// character can end the string, the rule or the style: other signs after a backslash, and
// "<", ">", "&" and control characters as six-digit codes ("\00003C").
QString cssFontFamily(const QString& name) {
    if (plainWords(name))
        return name;
    QString out = QStringLiteral("\"");
    for (const char32_t c : name.toUcs4()) {
        if (c == U' ' || (c < 0x80 && asciiLetterOrDigit(QChar(c))) ||
            (c >= 0x80 && QChar::isLetterOrNumber(c)))
            out += QString::fromUcs4(&c, 1);
        else if (c > 0x20 && c < 0x7F && c != U'<' && c != U'>' && c != U'&')
            out += u'\\' + QString(QChar(c));
        else
            out += QStringLiteral("\\%1").arg(uint(c), 6, 16, QLatin1Char('0'));
    }
    return out + u'"';
}

QString styleClass(const char* name, int size, const QString& font, const char* weight,
                   const char* style) {
    return line(QLatin1String(name) + u'{') + line(QStringLiteral("FONT-SIZE: %1px;").arg(size)) +
           line(QStringLiteral("FONT-FAMILY: ") + cssFontFamily(font) + u';') +
           line(QLatin1String(weight)) + line(QStringLiteral("TEXT-DECORATION: none;")) +
           line(QLatin1String(style)) + line(QStringLiteral("}"));
}

QString head(const ReportStyle& style) {
    const int size = validFontSize(style.size);
    return line(QStringLiteral("<html>")) + line(QStringLiteral("<head>")) +
           line(QStringLiteral("<title> </title>")) +
           line(QStringLiteral(
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">")) +
           line(QStringLiteral("<STYLE type=text/css>")) +
           styleClass(".pealkiri", size + 2, style.font, "FONT-WEIGHT: bold;",
                      "FONT-STYLE: normal") +
           styleClass(".nimi", size, style.font, "FONT-WEIGHT: normal;", "FONT-STYLE: normal") +
           styleClass(".vaartus", size, style.font, "FONT-WEIGHT: normal;", "FONT-STYLE: italic") +
           line(QStringLiteral("</STYLE>")) + line(QStringLiteral("</head>")) +
           line(QStringLiteral("<body>")) +
           line(QStringLiteral(
               "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"nimi\">"));
}

QString titleBlock(const ReportOptions& options, const QString& organisation) {
    const QString value = QStringLiteral("  <tr><td class=\"vaartus\" valign=\"top\">");
    QString out = line(QStringLiteral("<table border=\"0\">")) +
                  line(QStringLiteral("  <tr><td class=\"pealkiri\">") + htmlText(options.title) +
                       QStringLiteral("</td></tr>"));
    if (!options.description.trimmed().isEmpty())
        out += line(value + htmlText(options.description) + QStringLiteral("</td></tr>"));
    out += line(value + htmlText(organisation) + QStringLiteral("</td></tr>"));
    return out + line(QStringLiteral("</table>")) + line(QStringLiteral("<br>"));
}

// A fixed label as HTML, its letters beyond ASCII as character references.
QString labelHtml(const QString& text) {
    QString out;
    for (const char32_t c : htmlText(text).toUcs4())
        out += c < 0x80 ? QString::fromUcs4(&c, 1) : QStringLiteral("&#%1;").arg(uint(c));
    return out;
}

// The list's own description is the program's HTML and goes in as it is.
QString conditionsBlock(const QString& memo) {
    return line(QStringLiteral("<table border=\"0\">")) +
           line(QStringLiteral("<tr><td class=\"nimi\" valign=\"top\">") +
                labelHtml(ReportBuilder::tr("Päringutingimused")) +
                QStringLiteral("</td><td class=\"nimi\" valign=\"top\">") +
                (memo.isEmpty() ? htmlText(ReportBuilder::tr("Kõik kirjed")) : memo) +
                QStringLiteral("</td></tr>")) +
           line(QStringLiteral("</table>")) + line(QStringLiteral("<br>"));
}

QString footer(const ReportOptions& options) {
    const bool author = !options.author.trimmed().isEmpty();
    if (!author && !options.dated)
        return QString();
    const QString cell = QStringLiteral("<td class=\"nimi\" valign=\"top\">");
    QString out = line(QStringLiteral("<br><br>")) + line(QStringLiteral("<table border=\"0\">"));
    if (author)
        out += line(QStringLiteral("<tr>") + cell + labelHtml(ReportBuilder::tr("Koostaja")) +
                    QStringLiteral("&nbsp;</td>") + cell + htmlText(options.author) +
                    QStringLiteral("</td></tr>"));
    if (options.dated)
        out += line(QStringLiteral("<tr>") + cell + labelHtml(ReportBuilder::tr("Kuupäev")) +
                    QStringLiteral("&nbsp;</td>") + cell + htmlText(options.dateText) +
                    QStringLiteral("</td></tr>"));
    return out + line(QStringLiteral("</table>"));
}

registers::ColumnKind kindOf(int tag, const QString& field) {
    for (const registers::CatalogueEntry& e : registers::catalogueEntries(tag))
        if (field == QLatin1String(e.field))
            return e.kind;
    return registers::ColumnKind::Text;
}

// Amounts and counts right-aligned; they, dates, flags and codes never split over lines.
std::uint8_t listColumnFlags(registers::ColumnKind kind, const QString& field) {
    using K = registers::ColumnKind;
    if (registers::isNumericKind(kind))
        return WholeValues | RightAligned;
    static const QStringList codes = {QStringLiteral("Invent_nr"), QStringLiteral("Seeria_nr"),
                                      QStringLiteral("IP"), QStringLiteral("Isikukood")};
    return kind == K::Date || kind == K::Flag || codes.contains(field) ? WholeValues : 0;
}

void listBody(db::Database& db, const ReportInputs& in, const ReportOptions& options,
              const Progress& progress, ReportTable& table) {
    QStringList titles;
    if (options.numbered)
        titles << ReportBuilder::tr("Jrk nr");
    for (const ListField& f : in.columns)
        titles << f.caption;
    table.setNumbered(options.numbered);
    table.reserve(in.rowCountHint + 1, int(titles.size()));
    table.addTitles(titles);
    int column = 0;
    if (options.numbered)
        table.setColumnFlags(column++, WholeValues | RightAligned);
    for (const ListField& f : in.columns)
        table.setColumnFlags(column++, listColumnFlags(kindOf(in.kind, f.field), f.field));

    db::Statement st = db.prepare(in.query);
    // Each field's place in the result, found once; a field the query lacks prints empty.
    struct Source {
        int column = -1;
        registers::ColumnKind kind = registers::ColumnKind::Text;
    };
    std::vector<Source> sources;
    for (const ListField& f : in.columns) {
        Source s{-1, kindOf(in.kind, f.field)};
        for (int c = 0; c < st.columnCount(); ++c) {
            if (st.columnName(c).compare(f.field, Qt::CaseInsensitive) == 0) {
                s.column = c;
                break;
            }
        }
        sources.push_back(s);
    }
    int i = 0;
    while (st.step()) {
        ++i;
        table.beginValues();
        if (options.numbered)
            table.addCell(QString::number(i) + u'.');
        for (const Source& s : sources)
            table.addCell(s.column < 0
                              ? QString()
                              : unifiedBreaks(registers::cellText(s.kind, st.value(s.column))));
        if (progress)
            progress(i);
    }
}

// The grid's `columns` as the page showed them: its bold rows bold, its right-aligned columns
// right-aligned and whole, as are the page model's `wholeColumns`.
void gridRows(const ReportInputs& in, const std::vector<int>& columns,
              const std::vector<int>& wholeColumns, ReportTable& table) {
    const std::vector<QStringList>& grid = in.grid;
    table.reserve(int(grid.size()), int(columns.size()));
    for (size_t r = 0; r < grid.size(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << grid[r].value(c);
        if (r == 0) {
            table.addTitles(cells);
            for (int i = 0; i < int(columns.size()); ++i) {
                const size_t c = size_t(columns[size_t(i)]);
                const int source = c < in.gridColumns.size() ? in.gridColumns[c] : int(c);
                std::uint8_t flags = std::ranges::count(wholeColumns, source) ? WholeValues : 0;
                if (c < in.rightColumns.size() && in.rightColumns[c])
                    flags = WholeValues | RightAligned;
                table.setColumnFlags(i, flags);
            }
        } else {
            table.beginValues(r < in.boldRows.size() && in.boldRows[r]);
            for (const QString& cell : cells)
                table.addCell(unifiedBreaks(cell));
        }
    }
}

QString dateText(const QVariant& stored, int dateFormatNr) {
    const qint64 v = stored.toLongLong();
    return v == 0 ? QString() : db::TeisendaKuup3(v, dateFormatNr);
}

// The stocktaking's header rows, then its assets in a table of their own.
void stocktakingBody(db::Database& db, const ReportInputs& in, const ReportOptions& options,
                     int dateFormatNr, ReportDocument& doc) {
    db::Statement st = db.prepare(QStringLiteral("SELECT * FROM PV_Inventuur WHERE ID=") +
                                  QString::number(in.recordId) + u';');
    if (!st.step())
        throw RecordGone();
    const auto field = [&st](const char* name) {
        for (int c = 0; c < st.columnCount(); ++c)
            if (st.columnName(c).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return st.value(c);
        return QVariant();
    };
    ReportTable& header = doc.tables.back();
    header.addLabel(ReportBuilder::tr("Nimetus"), db::fieldText(field("InvNimi")));
    header.addLabel(ReportBuilder::tr("Alguskuupäev"), dateText(field("KuupAlgus"), dateFormatNr));
    header.addLabel(ReportBuilder::tr("Lõppkuupäev"), dateText(field("KuupLopp"), dateFormatNr));
    header.addLabel(ReportBuilder::tr("Teostaja"), db::fieldText(field("Teostaja")));
    header.addLabel(ReportBuilder::tr("Kommentaar"), db::fieldText(field("Markmed")));
    if (in.present.isEmpty())
        return;
    std::vector<int> columns = {0, 1};
    for (int c = 2; c <= 10; ++c)
        if (options.stocktakingColumns[size_t(c - 2)])
            columns.push_back(c);
    doc.tables.emplace_back(options.border);
    // The running number, the inventory and the serial number (csv::stocktakingTitles()).
    gridRows(in, columns, {0, 5, 6}, doc.tables.back());
}

} // namespace

QString yesOrNo(bool yes) {
    return yes ? ReportBuilder::tr("jah") : ReportBuilder::tr("ei");
}

bool isListKind(int kind) {
    return registers::isRegisterTag(kind);
}

int validFontSize(int size) {
    return size >= 9 && size <= 20 ? size : 12;
}

void applyPresence(std::vector<QStringList>& grid, const QStringList& present) {
    for (size_t r = 1; r < grid.size(); ++r)
        if (grid[r].size() > 1)
            grid[r][1] = yesOrNo(present.value(qsizetype(r) - 1) == u"1");
}

ReportDocument buildReport(db::Database& db, const ReportInputs& in, const ReportOptions& options,
                           const ReportStyle& style, const Progress& progress) {
    ReportDocument doc;
    doc.title = options.title;
    doc.fontFamily = style.font;
    doc.fontSize = validFontSize(style.size);
    doc.head = head(style);
    doc.titleBlock = titleBlock(
        options,
        db::fieldText(db.value(QStringLiteral("SELECT Ettevote FROM PV_Ettevote WHERE Rida=1;"))));
    const bool list = isListKind(in.kind);
    if (list && options.conditions)
        doc.conditions = conditionsBlock(in.memo);
    doc.tables.emplace_back(options.border);
    if (list) {
        listBody(db, in, options, progress, doc.tables.back());
    } else if (in.kind == kKindStatistics) {
        std::vector<int> all;
        for (int c = 0; c < (in.grid.empty() ? 0 : int(in.grid.front().size())); ++c)
            all.push_back(c);
        gridRows(in, all, {}, doc.tables.back());
    } else if (in.kind == kKindStocktaking) {
        stocktakingBody(db, in, options, style.dateFormatNr, doc);
    } else if (in.kind == kKindAsset) {
        buildAssetBody(db, in.recordId, options, style.dateFormatNr, doc.tables.back());
    }
    doc.footer = footer(options);
    for (ReportTable& t : doc.tables)
        t.squeeze();
    return doc;
}

} // namespace palvik::reports
