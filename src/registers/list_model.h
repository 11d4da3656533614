#pragma once

#include "column_catalogue.h"
#include "list_query.h"

#include <QAbstractTableModel>
#include <QFont>

#include <list>
#include <unordered_map>
#include <vector>

namespace palvik::db {
class Database;
}

namespace palvik::registers {

// The rows of a register list. The ordered IDs are read at once (they give the row count and
// let a row be found again); the shown values are read lazily in chunks around the rows the view
// asks for, so a list of 100,000 assets holds only a few thousand rows in memory.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kChunk = 256;
    static constexpr int kChunksKept = 64;

    ListModel(db::Database& db, int tag, QObject* parent = nullptr);

    // One model column per catalogue entry; hidden entries have no value.
    void setVisibleColumns(const std::vector<bool>& visible);
    // Runs the query; throws db::DbError when the engine rejects it (the model is then empty).
    void run(const ListQuery& query, int dateFormatNr, int kommPikk);
    void clear();
    void setMarkedColumn(int column) { m_marked = column; emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

    qint64 idAt(int row) const;
    int rowOfId(qint64 id) const;
    const ListQuery& query() const { return m_query; }
    // Integer value of a flag cell; -1 when it is not 0 or 1 (drawn as an empty box).
    bool isFlagColumn(int column) const;
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using Row = std::vector<QVariant>;
    const Row* rowAt(int row) const;
    void loadChunk(int chunk) const;

    db::Database& m_db;
    int m_tag;
    Catalogue m_catalogue;
    std::vector<ColumnKind> m_kinds;
    std::vector<int> m_resultColumn; // model column -> result column, -1 when hidden
    ListQuery m_query;
    QString m_idHead;
    std::vector<qint64> m_ids;
    int m_marked = -1;
    mutable std::unordered_map<int, std::vector<Row>> m_chunks;
    mutable std::list<int> m_recent; // most recent first
    mutable QString m_lastError;
};

} // namespace palvik::registers
