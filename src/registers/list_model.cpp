#include "list_model.h"

#include "connection.h"
#include "database.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>

namespace palvik::registers {

QString cellText(ColumnKind kind, const QVariant& value) {
    // Money arrives from Format with its decimal comma already; numbers get theirs here.
    Q_UNUSED(kind);
    return db::fieldText(value).trimmed();
}

ListModel::ListModel(db::Database& db, int tag, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_tag(tag), m_catalogue(catalogue(tag))
{
    for (const CatalogueEntry& e : catalogueEntries(tag))
        m_kinds.push_back(e.kind);
    m_resultColumn.assign(m_catalogue.size(), -1);
    m_query.tag = tag;
    m_reader = new QTimer(this);
    m_reader->setSingleShot(true);
    m_reader->setInterval(0);
    connect(m_reader, &QTimer::timeout, this, &ListModel::continueReading);
}

ListModel::~ListModel() = default;

void ListModel::setVisibleColumns(const std::vector<bool>& visible)
{
    beginResetModel();
    int next = 1; // result column 0 is the ID
    for (int c = 0; c < m_catalogue.size(); ++c)
        m_resultColumn[c] = c < static_cast<int>(visible.size()) && visible[c] ? next++ : -1;
    m_chunks.clear();
    m_recent.clear();
    m_failed.clear();
    endResetModel();
}

void ListModel::clear()
{
    stopReading();
    beginResetModel();
    m_ids.clear();
    m_chunks.clear();
    m_recent.clear();
    m_failed.clear();
    endResetModel();
}

void ListModel::run(const ListQuery& query, int dateFormatNr, int kommPikk)
{
    stopReading();
    beginResetModel();
    m_query = query;
    m_idHead = queryHead(m_tag, {}, dateFormatNr, kommPikk).selectFrom;
    m_ids.clear();
    m_chunks.clear();
    m_recent.clear();
    m_failed.clear();
    bool more = false;
    try {
        m_pending = std::make_unique<db::Statement>(
            m_db.prepareStepwise(m_query.orderedIds(m_idHead)));
        more = readIds(m_ids, m_firstRows);
        if (!m_ids.empty())
            loadChunk(0); // the first screen, and a check that the whole query runs
    } catch (...) {
        m_pending.reset();
        m_ids.clear();
        m_chunks.clear();
        endResetModel();
        throw;
    }
    endResetModel();
    if (more)
        m_reader->start();
    else
        emit complete();
}

bool ListModel::readIds(std::vector<qint64>& into, int limit, int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < limit; ++n) {
        if (!m_pending->step()) {
            m_pending.reset();
            return false;
        }
        into.push_back(m_pending->integer(0));
        if (ms > 0 && n % 256 == 255 && clock.elapsed() >= ms)
            break;
    }
    return true;
}

void ListModel::continueReading()
{
    if (m_readWrapper)
        m_readWrapper([this] { readSlice(); });
    else
        readSlice();
}

void ListModel::readSlice()
{
    if (!m_pending)
        return;
    std::vector<qint64> slice;
    bool more = false;
    bool cancelled = false;
    try {
        more = readIds(slice, kIdSlice, kSliceMs);
    } catch (const db::BusyCancelled&) {
        m_pending.reset(); // the user went on; what is read stays, the list is run again
        cancelled = true;
    } catch (const db::DbError& e) {
        m_lastError = e.message(); // the list keeps the rows read so far
        m_pending.reset();
        emit readFailed(e.message());
    }
    if (!slice.empty()) {
        const int first = static_cast<int>(m_ids.size());
        // The chunk read while the list ended at `first` lacks the rows that follow now.
        if (first % kChunk != 0 && m_chunks.erase(first / kChunk) > 0)
            m_recent.remove(first / kChunk);
        beginInsertRows({}, first, first + static_cast<int>(slice.size()) - 1);
        m_ids.insert(m_ids.end(), slice.begin(), slice.end());
        endInsertRows();
    }
    if (more) {
        m_reader->start();
    } else if (!cancelled) {
        m_pending.reset();
        emit complete();
    }
}

void ListModel::fetchAll()
{
    m_reader->stop();
    while (m_pending)
        readSlice();
    m_reader->stop();
}

void ListModel::stopReading()
{
    m_reader->stop();
    m_pending.reset();
}

qint64 ListModel::idAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_ids.size()) ? m_ids[row] : 0;
}

int ListModel::loadedRowOfId(qint64 id) const
{
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
}

int ListModel::rowOfId(qint64 id)
{
    fetchAll(); // the row may lie beyond what is read yet
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
}

bool ListModel::isFlagColumn(int column) const
{
    if (column < 0 || column >= m_catalogue.size())
        return false;
    const QString& f = m_catalogue.fields[column];
    return f == u"Aktiivne" || f == u"Maha" || f == u"Havit" || f == u"Tarkvara";
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_ids.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_catalogue.size();
}

void ListModel::loadChunk(int chunk) const
{
    const int first = chunk * kChunk;
    const int last = std::min<int>(first + kChunk, static_cast<int>(m_ids.size()));
    // The IDs are bound, so every chunk of a list runs one statement text: a server keeps it
    // prepared and plans it once instead of once per chunk.
    static const QString placeholders = QStringLiteral("?,").repeated(kChunk).chopped(1);
    db::Statement st = m_db.prepare(m_query.rowsOf(placeholders));
    int bound = 0;
    std::unordered_map<qint64, std::vector<int>> places; // ID -> its rows in this chunk
    for (int r = first; r < last; ++r) {
        auto& s = places[m_ids[r]];
        if (s.empty())
            st.bind(++bound, m_ids[r]);
        s.push_back(r - first);
    }
    while (bound < kChunk)
        st.bind(++bound, QVariant()); // matches no row
    std::unordered_map<qint64, std::vector<Row>> received;
    int n = -1; // read after the first step: a server then needs no round trip to tell it
    while (st.step()) {
        if (n < 0)
            n = st.columnCount();
        Row row;
        row.reserve(n);
        for (int c = 0; c < n; ++c)
            row.push_back(st.value(c));
        received[st.integer(0)].push_back(std::move(row));
    }
    // A register without keys may list one ID on several rows (a duplicated lookup row): the
    // k-th listing of an ID shows the k-th row the engine gives for it, so every row is shown.
    std::vector<Row> rows(last - first);
    for (auto& [id, got] : received) {
        const std::vector<int>& at = places[id];
        size_t skip = 0;
        if (got.size() > at.size())
            skip = std::count(m_ids.begin(), m_ids.begin() + first, id);
        for (size_t k = 0; k < at.size() && skip + k < got.size(); ++k)
            rows[at[k]] = std::move(got[skip + k]);
    }
    m_chunks[chunk] = std::move(rows);
    m_recent.remove(chunk);
    m_recent.push_front(chunk);
    while (static_cast<int>(m_recent.size()) > kChunksKept) {
        m_chunks.erase(m_recent.back());
        m_recent.pop_back();
    }
}

const ListModel::Row* ListModel::rowAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_ids.size()))
        return nullptr;
    const int chunk = row / kChunk;
    auto it = m_chunks.find(chunk);
    if (it == m_chunks.end()) {
        if (m_failed.count(chunk))
            return nullptr; // told once; tried again at the next run
        try {
            loadChunk(chunk);
        } catch (const db::InUse&) {
            // Painted while the connection is in the middle of a statement: asked again after
            // it (a timer waits for the wait's end).
            QTimer::singleShot(0, const_cast<ListModel*>(this), [this, chunk] {
                const int first = chunk * kChunk;
                const int last = std::min(first + kChunk, rowCount()) - 1;
                if (first <= last)
                    emit const_cast<ListModel*>(this)->dataChanged(
                        index(first, 0), index(last, columnCount() - 1));
            });
            return nullptr;
        } catch (const db::DbError& e) {
            // A view cannot take an exception: the cells stay empty and the page is told later.
            m_lastError = e.message();
            m_failed.insert(chunk);
            QMetaObject::invokeMethod(const_cast<ListModel*>(this), "readFailed",
                                      Qt::QueuedConnection, Q_ARG(QString, e.message()));
            return nullptr;
        }
        it = m_chunks.find(chunk);
    }
    const Row& r = it->second[row - chunk * kChunk];
    return r.empty() ? nullptr : &r; // a row deleted since the IDs were read
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_catalogue.size())
        return {};
    const int rc = m_resultColumn[index.column()];
    if (rc < 0)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole &&
        role != Qt::TextAlignmentRole)
        return {};
    const bool flag = isFlagColumn(index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool numeric = isNumericKind(m_kinds[index.column()]);
        return QVariant(int((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    const Row* row = rowAt(index.row());
    if (!row || rc >= static_cast<int>(row->size()))
        return {};
    const QVariant& v = (*row)[rc];
    if (flag) {
        if (role == Qt::CheckStateRole)
            return v.isNull() || v.toLongLong() != 1 ? Qt::Unchecked : Qt::Checked;
        return role == Qt::EditRole ? v : QVariant();
    }
    if (role == Qt::CheckStateRole)
        return {};
    if (role == Qt::EditRole)
        return v;
    return cellText(m_kinds[index.column()], v);
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_catalogue.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The tip shows the whole title of a column too narrow for it.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_catalogue.captions[section];
    if (role == Qt::FontRole && section == m_marked) {
        QFont f;
        f.setItalic(true);
        return f;
    }
    return {};
}

} // namespace palvik::registers
