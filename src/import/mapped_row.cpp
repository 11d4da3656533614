/*
 * Turns the column mapping round into a lookup from field name to column, through which a reader
 * set to one row fetches cells and parses them. A refused cell leaves its reason in m_error, which
 * failed() puts after the field's caption, so failed() has to be called before another cell is
 * refused.
 */
#include "mapped_row.h"

#include "column_catalogue.h"
#include "import_values.h"

namespace palvik::import {

MappedCells::MappedCells(Target target, const Mapping& mapping) : m_target(target) {
    // When two columns are mapped to one field the later wins, as insert() replaces the number;
    // parameter columns are all kept, in file order.
    for (size_t c = 0; c < mapping.size(); ++c) {
        if (!mapping[c].mapped())
            continue;
        const Field& f = fields(target)[size_t(mapping[c].field)];
        if (f.kind == FieldKind::Derived)
            continue;
        if (f.kind == FieldKind::Parameter)
            m_parameters.push_back({mapping[c].parameter, int(c)});
        else
            m_columns.insert(f.name, int(c));
    }
}

std::optional<QString> MappedCells::cell(const CsvRows& rows, int row, const QString& name) const {
    const auto it = m_columns.constFind(name);
    if (it == m_columns.cend())
        return std::nullopt;
    return rows.field(row, it.value());
}

QString MappedCells::caption(const QString& name) const {
    const int i = fieldIndex(m_target, name);
    return i < 0 ? name : fieldCaption(fields(m_target)[size_t(i)]);
}

RowReader::RowReader(Target target, const CsvFile& file, const Mapping& mapping,
                     const ImportOptions& options, MasterIndex& masters)
    : m_target(target), m_rows(file.rows), m_cells(target, mapping), m_options(options),
      m_masters(masters), m_shown(registers::kommPikkLength(options.kommPikk)) {}

// nullopt means an unmapped field when `ok` is true, and a refused cell when it is false.
std::optional<QString> RowReader::textCell(const QString& name, bool* ok) {
    *ok = true;
    const std::optional<QString> c = cell(name);
    if (!c)
        return std::nullopt;
    const int i = fieldIndex(m_target, name);
    std::optional<QString> t = text(*c, fieldLength(fields(m_target)[size_t(i)]), &m_error);
    *ok = t.has_value();
    return t;
}

QString RowReader::flagCell(const QString& name, bool* value) {
    if (const auto c = cell(name)) {
        const std::optional<bool> f = flag(*c, &m_error);
        if (!f)
            return failed(name);
        *value = *f;
    }
    return {};
}

QString RowReader::failed(const QString& name) const {
    return m_cells.caption(name) + QStringLiteral(": ") + m_error;
}

// With m_shown 5, stored "abcd efgh" gives "abcd ", which is trimmed to match the cell "abcd". A
// stored text of 5 characters or fewer isn't cut, so it doesn't match here.
bool RowReader::shownStart(const QString& stored, const QString& cell) const {
    return characters(stored) > m_shown && leftCharacters(stored, m_shown).trimmed() == cell;
}

} // namespace palvik::import
