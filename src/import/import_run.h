#pragma once

#include "csv_reader.h"
#include "import_plan.h"
#include "master_index.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace palvik::db {
class Connection;
}

namespace palvik::registers::csv {
class Writer;
}

namespace palvik::import {

// How much of a file's start is read to tell its dialect.
inline constexpr int kSniffBytes = 1 << 20;

// The first bytes of a file; `complete` when that is the whole file. Throws db::FileError.
QByteArray fileHead(const QString& path, bool* complete);

// Reads a CSV file: a spreadsheet or a file that cannot be read is a problem as readCsv's are.
std::optional<ReadProblem> readFile(const QString& path, const Dialect& dialect, CsvFile* out,
                                    int preview = 0, const ReadProgress& progress = nullptr);

// One import of one file: its rows, what they are imported into, the check's plan and the master
// records it plans.
struct Session {
    CsvFile file;
    Target target = Target::Vara;
    Mapping mapping;
    ImportOptions options;
    MasterIndex masters;
    Plan plan;
};

// What keeps a mapped file from its check: the stocktaking editor's CSV, a first row that is no
// header row, one field on two columns, no column for the key. The problem names its line.
std::optional<ReadProblem> mappingIssue(const CsvFile& file, Target target, const Mapping& mapping,
                                        const ImportOptions& options);

// Checks every row (nothing is written) into the session's plan.
void check(db::Connection& conn, Session& session, const Progress& progress = nullptr);
// Writes the checked plan in one transaction; ImportFailed or db::DbError write nothing.
Outcome apply(db::Connection& conn, Session& session, const Progress& progress = nullptr);

// The report of a plan (checked, or imported when `done`): a row per file row with its line, its
// outcome, its key and the reason, then a row per master record created.
QStringList reportTitles(Target target, KeyField key);
QStringList reportRow(const RowOutcome& row, bool done);
void writeReport(registers::csv::Writer& out, const Plan& plan, KeyField key, bool done);

} // namespace palvik::import
