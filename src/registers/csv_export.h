#pragma once

#include "column_catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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

    void field(const QString& text);
    void endRow();
    void row(const QStringList& fields);
    // Hands everything to the device; throws db::FileError with the device's message when it
    // cannot take it.
    void finish();

private:
    void flush();

    QIODevice& m_out;
    QString m_pending;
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
               const std::vector<ListColumn>& columns);

// Every row of the statistics grid: titles, groups, subtotals and the grand total.
void writeStatistics(Writer& out, const stats::Table& table);

// The titles of the stocktaking editor's asset grid in Estonian, whatever the interface speaks:
// what finds a column.
const QStringList& stocktakingTitles();
// The same titles in the interface's language, as the grid and a CSV file show them.
QStringList shownStocktakingTitles();
// The stocktaking editor's asset grid: 11 cells per row as shown, the second written as "jah"
// (in the interface's language) when the row's present flag is "1", else "ei". `titles` are the
// grid's titles in the order it shows them (its first two columns stay in place).
void writeStocktaking(Writer& out, const std::vector<QStringList>& rows,
                      const QStringList& presentFlags,
                      const QStringList& titles = shownStocktakingTitles());

} // namespace csv
} // namespace palvik::registers
