#pragma once

#include "csv_reader.h"
#include "import_fields.h"
#include "import_plan.h"
#include "master_index.h"

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace palvik::import {

// The cells of a row by the field their column is mapped to.
class MappedCells {
public:
    MappedCells(Target target, const Mapping& mapping);
    // The cell of the field `name`; nullopt when no column is mapped to it (derived fields
    // never are).
    std::optional<QString> cell(const CsvRows& rows, int row, const QString& name) const;
    bool has(const QString& name) const { return m_columns.contains(name); }
    // The parameter columns: (parameter name, column).
    const std::vector<std::pair<QString, int>>& parameters() const { return m_parameters; }
    // The field's caption, for messages.
    QString caption(const QString& name) const;

private:
    Target m_target;
    QHash<QString, int> m_columns;
    std::vector<std::pair<QString, int>> m_parameters;
};

// Reads the mapped cells of a file's rows, one row at a time, into values; a cell that is no
// value of its field gives a message that names the field.
class RowReader {
public:
    RowReader(Target target, const CsvFile& file, const Mapping& mapping,
              const ImportOptions& options, MasterIndex& masters);
    const MappedCells& cells() const { return m_cells; }
    void setRow(int row) { m_row = row; }

    std::optional<QString> cell(const QString& name) const {
        return m_cells.cell(m_rows, m_row, name);
    }
    // A text field's trimmed cell; `ok` false (and the message ready for failed()) when it is
    // longer than its column.
    std::optional<QString> textCell(const QString& name, bool* ok);
    // Sets `value` from a flag field's cell when it is mapped; a message when it is no flag.
    QString flagCell(const QString& name, bool* value);
    // "<caption>: <why>" for the field whose cell was just refused.
    QString failed(const QString& name) const;
    // The list shows a memo cut short: a cell that is the shown start of the stored text is
    // no change of it.
    bool shownStart(const QString& stored, const QString& cell) const;

protected:
    Target m_target;
    const CsvRows& m_rows;
    MappedCells m_cells;
    const ImportOptions& m_options;
    MasterIndex& m_masters;
    int m_shown;
    int m_row = 0;
    QString m_error;
};

} // namespace palvik::import
