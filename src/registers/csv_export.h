#pragma once

#include "column_catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>
#include <vector>

class QIODevice;

namespace palvik::db {
class Database;
}

namespace palvik::registers {

namespace stats {
struct Table;
}

// CSV files of lists, statistics and stocktakings.
namespace csv {

// The program's CSV dialect: every field in double quotes with inner quotes doubled, ";" between
// fields, CR LF after each line. UTF-8 with a byte-order mark, by which spreadsheet programs
// recognise the encoding and read õäöüšž right (a Windows code page has no meaning here).
class Writer {
public:
    // Writes the byte-order mark.
    explicit Writer(QIODevice& out);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void field(QStringView text);
    // A field given as valid UTF-8.
    void fieldUtf8(QByteArrayView text);
    // A whole number in decimal, as the grid shows it.
    void fieldNumber(qint64 n);
    void endRow();
    void row(const QStringList& fields);
    // Hands everything to the device; throws db::FileError with the device's message when it
    // cannot take it.
    void finish();

private:
    // Hands the buffer to the device in the background, after the one handed before is written.
    void flush();
    // Until the buffer handed last is written; throws its failure.
    void awaitWrite();
    // A place for `bytes` more at the buffer's end; the buffer is handed on first when full.
    char* room(qsizetype bytes);
    void put(QByteArrayView bytes);

    QIODevice& m_out;
    std::vector<char> m_buffer;  // UTF-8, m_used bytes of it pending
    std::vector<char> m_writing; // the buffer being written meanwhile
    size_t m_used = 0;
    std::future<std::optional<QString>> m_written; // the device's message when it failed
    bool m_lineStarted = false;
};

// Writes a file through `body`. The text goes to a temporary file beside the target that takes
// the target's place only when complete: a failure (here or in `body`) leaves no partial file
// and an older file intact. Throws db::FileError with the system's message.
void writeFile(const QString& path, const std::function<void(Writer&)>& body);

// A visible list column in grid order: its title and where the list query holds its value.
struct ListColumn {
    QString title;
    int resultColumn = 0;
    ColumnKind kind = ColumnKind::Text;
};

// The titles, then every row of the list query read in one forward pass, each value as the grid
// shows it.
void writeList(Writer& out, db::Database& db, const QString& listQuery,
               const std::vector<ListColumn>& columns,
               const std::function<void(int row)>& progress = {});

// Every row of the statistics grid: titles, groups, subtotals and the grand total.
void writeStatistics(Writer& out, const stats::Table& table,
                     const std::function<void(int row)>& progress = {});

// The titles of the stocktaking editor's asset grid in Estonian, whatever the interface speaks:
// what finds a column.
const QStringList& stocktakingTitles();
// The same titles in the interface's language, as the grid and a CSV file show them.
QStringList shownStocktakingTitles();
// One of them; "" for a column the grid does not have. The grid's header asks on every paint.
QString shownStocktakingTitle(int column);
// The rows of the stocktaking editor's asset grid, handed over one cell at a time: a grid of a
// million rows is written without a copy of it.
struct StocktakingRows {
    int count = 0;
    // The text of a cell as shown (columns 0 and 2 to 10 in the order shown); it may be put in
    // `scratch`.
    std::function<QStringView(int row, int column, QString& scratch)> cell;
    std::function<bool(int row)> present;
};
// The stocktaking editor's asset grid: 11 cells per row as shown, the second written as "jah"
// (in the interface's language) for a present row, else "ei". `titles` are the grid's titles in
// the order it shows them (its first two columns stay in place).
void writeStocktakingRows(Writer& out, const StocktakingRows& rows,
                          const QStringList& titles = shownStocktakingTitles());
// The same from rows of cells, a row present when its flag is "1".
void writeStocktaking(Writer& out, const std::vector<QStringList>& rows,
                      const QStringList& presentFlags,
                      const QStringList& titles = shownStocktakingTitles());

} // namespace csv
} // namespace palvik::registers
