#pragma once

#include "text_decoding.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace palvik::import {

// How a CSV file is written: its encoding and the character between fields. Fields may be
// quoted with double quotes (a quote inside doubled) and then hold separators and line breaks;
// lines end with CR LF, LF or CR.
struct Dialect {
    Encoding encoding = Encoding::Utf8;
    QChar separator = u';';
};

// The separators a file may use, in the order they are preferred when a file fits several.
const std::vector<QChar>& separators();
// ";", "," or "Tabulaator".
QString separatorName(QChar separator);

// The dialect the first bytes of a file suggest: the encoding (a byte-order mark, else valid
// UTF-8, else Windows-1257) and the separator that splits its first lines into the most fields
// of one count.
Dialect sniffDialect(const QByteArray& head, bool complete);

// What stops the reading of a file: the line it is on (0 for the file as a whole) and why.
struct ReadProblem {
    int line = 0;
    QString message;
};

// The rows of a file, kept compactly: one text holds every field, row after row.
class CsvRows {
public:
    int size() const { return int(m_lines.size()); }
    // The line of the file on which the row starts.
    int line(int row) const { return m_lines[size_t(row)]; }
    int fieldCount(int row) const;
    // "" beyond the row's last field.
    QString field(int row, int column) const;
    QStringList fields(int row) const;
    void append(int line, const QStringList& fields);

private:
    QString m_text;
    std::vector<qsizetype> m_fieldEnds;
    std::vector<int> m_firstField;
    std::vector<int> m_lines;
};

struct CsvFile {
    Dialect dialect;
    QStringList header; // trimmed
    int headerLine = 0;
    CsvRows rows;      // the data rows; wholly empty rows are left out
    int blankRows = 0; // rows left out for being empty
};

// The most data rows a file may hold.
inline constexpr int kMaxRows = 250000;

// Read progress: bytes read of all.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;

// Reads the header row and the data rows of `in` as `dialect` says. With `preview` rows it stops
// there without a problem (for showing the first rows); otherwise more than kMaxRows rows are a
// problem. Returns the first problem, which names its line: a byte not valid in the encoding, a
// NUL or another control character, a quoted field without its closing quote, a row with another
// number of fields than the header, an empty file, no data rows.
std::optional<ReadProblem> readCsv(QIODevice& in, const Dialect& dialect, CsvFile* out,
                                   int preview = 0, const ReadProgress& progress = nullptr);

// A file that is no CSV at all: a spreadsheet (ODS, XLSX, XLS) gets a message that says how to
// save it as CSV. `name` is the file's name (its extension counts too).
std::optional<ReadProblem> spreadsheetProblem(const QByteArray& head, const QString& name);

} // namespace palvik::import
