/*
 * Turns the bytes of a CSV file into a header and data rows, or into a problem worded for the
 * user. readCsv reads the device block by block, has each block decoded and feeds the text to a
 * Parser, a state machine that hands finished records to a callback; the callback tells the
 * header, blank rows and data rows apart and can stop the reading. sniffDialect runs the same
 * Parser over the start of a file once per candidate separator. Rows end up in CsvRows, which
 * keeps one long text and the offsets at which fields end.
 */
#include "csv_reader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace palvik::import {

// The reader's problems, in the interface's language.
class CsvReader {
    Q_DECLARE_TR_FUNCTIONS(palvik::import::CsvReader)
};

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
// Lines looked at to choose the separator.
constexpr int kSniffRecords = 20;

QString hex(char16_t c) {
    return QStringLiteral("0x") + QString::number(int(c), 16).toUpper().rightJustified(2, u'0');
}

// "250 000": digits grouped by three with blanks, as numbers are written in Estonian.
QString grouped(int n) {
    QString digits = QString::number(n);
    // Works from the right, so an inserted blank never shifts a position still to come: 1234567
    // gets one at 4, then one at 1, and reads 1 234 567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return digits;
}

// Splits text into records as the dialect reads it, fed piece by piece. Counts lines so that
// every record and every problem names the line of the file it is on.
class Parser {
public:
    // Gets each record with the line it starts on; returns false to stop reading.
    using Sink = std::function<bool(int line, QStringList& fields)>;

    Parser(QChar separator, Sink sink) : m_separator(separator), m_sink(std::move(sink)) {}

    // False when the reading stops: a problem (problem() says which) or the sink said so.
    bool feed(QStringView text) {
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (m_afterCr) {
                m_afterCr = false;
                if (c == u'\n')
                    continue; // the LF of a CR LF: the line was counted at the CR
            }
            // Checked before the quoting state is looked at, so a control character inside quotes
            // stops the reading too; only tab, LF and CR pass.
            if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') {
                m_problem = {m_line, c == 0 ? CsvReader::tr("Real %1 on NUL-märk (bait 0): see "
                                                            "ei ole CSV-tekstifail.")
                                                  .arg(m_line)
                                            : CsvReader::tr("Real %1 on juhtmärk %2: see ei ole "
                                                            "CSV-tekstifail.")
                                                  .arg(m_line)
                                                  .arg(hex(c))};
                return false;
            }
            if (!step(ch))
                return false;
        }
        return true;
    }

    // The end of the text: the last record, or the problem of a quote left open.
    bool finish() {
        // The line named is that of the opening quote, since by now m_line may be at the end of
        // the file.
        if (m_state == State::Quoted) {
            m_problem = {m_quoteLine, CsvReader::tr("Real %1 algav jutumärkides väli ei lõpe: "
                                                    "lõpetav jutumärk puudub.")
                                          .arg(m_quoteLine)};
            return false;
        }
        if (m_started)
            return endRecord();
        return true;
    }

    int line() const { return m_line; }
    const std::optional<ReadProblem>& problem() const { return m_problem; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    bool step(QChar ch) {
        const char16_t c = ch.unicode();
        const bool lineEnd = c == u'\n' || c == u'\r';
        // The record's line is taken at its first character, before line breaks inside quotes move
        // m_line on. An empty line does not enter here, so it makes no record.
        if (!m_started && !lineEnd) {
            m_started = true;
            m_recordLine = m_line;
        }
        switch (m_state) {
        case State::Quoted:
            if (c == u'"') {
                m_state = State::QuoteInQuoted;
            } else if (lineEnd) {
                // A line break inside a field is kept as LF, whatever the file's line ends.
                m_field += u'\n';
                newLine(c);
            } else {
                m_field += ch;
            }
            return true;
        case State::QuoteInQuoted:
            if (c == u'"') {
                m_field += u'"';
                m_state = State::Quoted;
                return true;
            }
            // The character itself is handled below, where a separator or line end closes the
            // field. A quote met later in Unquoted is plain text: "ab"c"d" gives abc"d".
            m_state = State::Unquoted; // text after the closing quote joins the field
            break;
        case State::FieldStart:
            if (c == u'"') {
                m_state = State::Quoted;
                m_quoteLine = m_line;
                m_started = true;
                return true;
            }
            break;
        case State::Unquoted:
            break;
        }
        if (c == m_separator) {
            endField();
            return true;
        }
        if (lineEnd) {
            const bool wanted = !m_started || endRecord();
            newLine(c);
            return wanted;
        }
        m_field += ch;
        m_state = State::Unquoted;
        return true;
    }

    void newLine(char16_t c) {
        ++m_line;
        m_afterCr = c == u'\r';
    }

    void endField() {
        m_fields << m_field;
        m_field.clear();
        m_state = State::FieldStart;
    }

    bool endRecord() {
        endField();
        m_started = false;
        // The sink gets the parser's own list by reference and must copy what it keeps, as the
        // list is cleared right after.
        const bool more = m_sink(m_recordLine, m_fields);
        m_fields.clear();
        return more;
    }

    QChar m_separator;
    Sink m_sink;
    State m_state = State::FieldStart;
    QString m_field;
    QStringList m_fields;
    int m_line = 1;
    int m_recordLine = 1;
    int m_quoteLine = 1;
    bool m_started = false;
    // Kept between calls of feed, so a CR LF pair split across two blocks still counts as one
    // line.
    bool m_afterCr = false;
    std::optional<ReadProblem> m_problem;
};

bool blank(const QStringList& fields) {
    return std::all_of(fields.cbegin(), fields.cend(),
                       [](const QString& f) { return f.trimmed().isEmpty(); });
}

} // namespace

const std::vector<QChar>& separators() {
    static const std::vector<QChar> all = {u';', u'\t', u','};
    return all;
}

QString separatorName(QChar separator) {
    return separator == u'\t' ? CsvReader::tr("Tabulaator") : QString(separator);
}

Dialect sniffDialect(const QByteArray& head, bool complete) {
    Dialect d;
    d.encoding = detectEncoding(head, complete);
    QString text;
    Decoder(d.encoding).decode(head.mid(byteOrderMark(head, d.encoding)), complete, text);
    // Starts at 1, so a separator must give at least two fields to be chosen; when none does, the
    // default of Dialect stays.
    int bestCount = 1;
    for (const QChar sep : separators()) {
        std::vector<int> counts;
        Parser p(sep, [&](int, QStringList& fields) {
            if (!blank(fields))
                counts.push_back(int(fields.size()));
            return counts.size() < size_t(kSniffRecords);
        });
        if (p.feed(text))
            p.finish();
        if (counts.empty())
            continue;
        // The header's count, held by (nearly) every line read; the last may be cut off.
        const auto same = std::count(counts.begin(), counts.end(), counts.front());
        // One line may differ. Counts 3, 3, 3, 2 pass (3 + 1 >= 4), while 3, 2, 2 fail (1 + 1 <
        // 3). The strict > leaves a tie with the separator listed earlier in separators().
        if (counts.front() > bestCount && same + 1 >= qsizetype(counts.size())) {
            bestCount = counts.front();
            d.separator = sep;
        }
    }
    return d;
}

int CsvRows::fieldCount(int row) const {
    // A row's fields run up to the first field of the next row, or for the last row to the end of
    // m_fieldEnds. The row is not checked and must be in 0 .. size() - 1.
    const size_t r = size_t(row);
    const int end = r + 1 < m_firstField.size() ? m_firstField[r + 1] : int(m_fieldEnds.size());
    return end - m_firstField[r];
}

QString CsvRows::field(int row, int column) const {
    if (column < 0 || column >= fieldCount(row))
        return {};
    // Rows (ab, c) and (empty, d) are stored as the text abcd, ends 2, 3, 3, 4 and first fields 0,
    // 2. Row 1, column 0 is field 2, from 3 to 3 and so empty; column 1 is field 3, from 3 to 4,
    // the d.
    const size_t f = size_t(m_firstField[size_t(row)] + column);
    const qsizetype start = f == 0 ? 0 : m_fieldEnds[f - 1];
    return m_text.mid(start, m_fieldEnds[f] - start);
}

QStringList CsvRows::fields(int row) const {
    QStringList out;
    for (int c = 0; c < fieldCount(row); ++c)
        out << field(row, c);
    return out;
}

void CsvRows::append(int line, const QStringList& fields) {
    m_lines.push_back(line);
    m_firstField.push_back(int(m_fieldEnds.size()));
    for (const QString& f : fields) {
        m_text += f;
        m_fieldEnds.push_back(m_text.size());
    }
}

std::optional<ReadProblem> readCsv(QIODevice& in, const Dialect& dialect, CsvFile* out, int preview,
                                   const ReadProgress& progress) {
    *out = CsvFile();
    out->dialect = dialect;
    std::optional<ReadProblem> problem;
    bool haveHeader = false;
    bool full = false;
    Parser parser(dialect.separator, [&](int line, QStringList& fields) {
        // A blank record is dropped before its fields are counted, so a line of a few separators
        // is no error whatever their number. Those ahead of the header are not counted.
        if (blank(fields)) {
            if (haveHeader)
                ++out->blankRows;
            return true;
        }
        if (!haveHeader) {
            haveHeader = true;
            out->headerLine = line;
            for (QString& f : fields)
                out->header << f.trimmed();
            return true;
        }
        if (fields.size() != out->header.size()) {
            problem = {line, CsvReader::tr("Real %1 on %2 välja, päisereal aga %3: igal real "
                                           "peab olema sama palju välju.")
                                 .arg(line)
                                 .arg(fields.size())
                                 .arg(out->header.size())};
            return false;
        }
        // The limit is tested before the row is added: 250000 rows are taken and the next one that
        // is not blank is the problem. A preview skips the test, as it stops by itself.
        if (preview <= 0 && out->rows.size() >= kMaxRows) {
            problem = {line, CsvReader::tr("Real %1: failis on üle %2 andmerea. Jaga fail "
                                           "osadeks ja impordi need ükshaaval.")
                                 .arg(line)
                                 .arg(grouped(kMaxRows))};
            return false;
        }
        out->rows.append(line, fields);
        full = preview > 0 && out->rows.size() >= preview;
        return !full;
    });

    Decoder decoder(dialect.encoding);
    const qint64 total = in.size();
    qint64 done = 0;
    bool first = true;
    QString text;
    for (;;) {
        QByteArray bytes = in.read(kChunkBytes);
        // Decided before the byte-order mark is removed: a full first block made shorter would
        // otherwise look like the end of the file. atEnd covers a file whose size is an exact
        // multiple of the block.
        const bool last = bytes.size() < kChunkBytes || in.atEnd();
        if (first) {
            bytes.remove(0, byteOrderMark(bytes, dialect.encoding));
            first = false;
        }
        done += bytes.size();
        text.clear();
        const bool valid = decoder.decode(bytes, last, text);
        // The decoded text is parsed before valid is looked at, so a problem in that text, or a
        // full preview, ends the loop ahead of the complaint about the encoding.
        if (!parser.feed(text))
            break;
        if (!valid) {
            problem = {parser.line(), CsvReader::tr("Real %1 on bait, mida kodeeringus %2 ei ole: "
                                                    "vali faili lehel teine kodeering.")
                                          .arg(parser.line())
                                          .arg(encodingName(dialect.encoding))};
            return problem;
        }
        if (progress)
            progress(done, total);
        if (last) {
            parser.finish();
            break;
        }
    }
    if (parser.problem())
        return parser.problem();
    // When the sink stopped the parser, the parser has no problem of its own; a full preview
    // returns here with problem empty, which is success.
    if (problem || full)
        return problem;
    if (!haveHeader)
        return ReadProblem{1, CsvReader::tr("Fail on tühi: real 1 ei ole päiserida ega "
                                            "andmeid.")};
    if (out->rows.size() == 0)
        return ReadProblem{out->headerLine,
                           CsvReader::tr("Failis on ainult päiserida (real %1), andmeridu pole.")
                               .arg(out->headerLine)};
    return std::nullopt;
}

std::optional<ReadProblem> spreadsheetProblem(const QByteArray& head, const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool zip = head.startsWith("PK\x03\x04");
    const bool ole = head.startsWith("\xD0\xCF\x11\xE0");
    const QStringList spreadsheets = {"ods", "xlsx", "xls", "xlsm", "fods"};
    // The first bytes catch a spreadsheet renamed to .csv, the extension one without these
    // signatures, such as a flat XML fods file.
    if (!zip && !ole && !spreadsheets.contains(suffix))
        return std::nullopt;
    return ReadProblem{
        0, CsvReader::tr("„%1“ on arvutustabel (ODS, XLSX või XLS), mitte CSV-fail. Ava see "
                         "LibreOffice Calcis ja vali „Fail“ › „Salvesta kui“, failitüübiks "
                         "„Tekst CSV (.csv)“, märgistikuks „Unicode (UTF-8)“ ja väljade "
                         "eraldajaks „;“. Siis impordi saadud CSV-fail.")
               .arg(QFileInfo(name).fileName())};
}

} // namespace palvik::import
