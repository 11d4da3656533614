#pragma once

#include "column_catalogue.h"
#include "list_query.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace palvik::db {
class Database;
class Statement;
}

namespace palvik::registers {

// The text of a list cell for a stored value, as the grid shows it and as a CSV file writes it.
// A flag's text is its number (the grid draws it as a check box).
QString cellText(ColumnKind kind, const QVariant& value);

// The rows of a register list. The ordered IDs give the row count and let a row be found again;
// the first chunk of them is read at once and the rest in slices from the event loop, so the
// first screen shows before the whole list is counted. The shown values are read lazily in
// chunks around the rows the view asks for, so a list of 100,000 assets holds only a few
// thousand rows in memory.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kChunk = 64;
    static constexpr int kChunksKept = 256;
    static constexpr int kIdSlice = 16384;
    // A slice of IDs read from the event loop ends after this long, so that the program keeps
    // answering while a condition that few assets meet is read.
    static constexpr int kSliceMs = 40;

    ListModel(db::Database& db, int tag, QObject* parent = nullptr);
    ~ListModel() override;

    // One model column per catalogue entry; hidden entries have no value.
    void setVisibleColumns(const std::vector<bool>& visible);
    // How many IDs a run reads before it returns: the rows the view shows at once (at most a
    // chunk). A list whose condition matches few assets then finds its first screen sooner.
    void setFirstRows(int rows) { m_firstRows = std::clamp(rows, 1, kChunk); }
    // Runs the query; throws db::DbError when the engine rejects it (the model is then empty).
    void run(const ListQuery& query, int dateFormatNr, int kommPikk);
    void clear();
    // Reads the remaining IDs now, for callers that must find a row or know the count.
    void fetchAll();
    // Runs each slice of IDs read from the event loop: the page puts its wait around it. A slice
    // that ends with db::BusyCancelled (the user went on) stops the reading quietly.
    void setReadWrapper(std::function<void(const std::function<void()>& read)> wrapper)
    {
        m_readWrapper = std::move(wrapper);
    }
    bool isComplete() const { return !m_pending; }
    void setMarkedColumn(int column) { m_marked = column; emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

    qint64 idAt(int row) const;
    // Reads the remaining IDs first when needed.
    int rowOfId(qint64 id);
    // Among the IDs read so far; -1 when not (yet) there.
    int loadedRowOfId(qint64 id) const;
    const ListQuery& query() const { return m_query; }
    // Integer value of a flag cell; -1 when it is not 0 or 1 (drawn as an empty box).
    bool isFlagColumn(int column) const;
    ColumnKind kind(int column) const { return m_kinds[column]; }
    // Column of the list query's result that holds a model column; -1 when it is hidden.
    int resultColumn(int column) const { return m_resultColumn[column]; }
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // All IDs are read: the row count is final.
    void complete();
    // Part of the list could not be read; the rows read so far stay.
    void readFailed(const QString& message);

private:
    // Reads up to `limit` more IDs from the pending statement, for at most `ms` when given;
    // false when it ended.
    bool readIds(std::vector<qint64>& into, int limit, int ms = 0);
    void readSlice();
    void continueReading();
    void stopReading();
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
    std::unique_ptr<db::Statement> m_pending; // the ID query while it is still being read
    QTimer* m_reader;
    std::function<void(const std::function<void()>&)> m_readWrapper;
    int m_marked = -1;
    int m_firstRows = kChunk;
    mutable std::unordered_map<int, std::vector<Row>> m_chunks;
    mutable std::list<int> m_recent; // most recent first
    mutable std::unordered_set<int> m_failed;
    mutable QString m_lastError;
};

} // namespace palvik::registers
