#include "stocktaking_rows.h"

#include "csv_export.h"

#include <algorithm>
#include <numeric>

namespace palvik::stocktaking {

QString asciiLower(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

StocktakingModel::StocktakingModel(QObject* parent) : QAbstractTableModel(parent) {}

void StocktakingModel::setRows(RowStore rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void StocktakingModel::setRows(const std::vector<StocktakingRow>& rows) {
    RowStore store;
    store.reserve(int(rows.size()));
    for (const StocktakingRow& r : rows) {
        std::array<QStringView, kTexts> texts;
        for (int i = 0; i < kTexts; ++i)
            texts[size_t(i)] = r.cells[size_t(i)];
        store.append(r.assetId, texts, r.present);
    }
    setRows(std::move(store));
}

int StocktakingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int StocktakingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QString StocktakingModel::cell(int r, int column) const {
    if (column == 0)
        return QString::number(r + 1) + u'.';
    if (column == 1)
        return present(r);
    return text(r, column).toString();
}

QVariant StocktakingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size() || index.column() >= kColumns)
        return {};
    const int c = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return c == 1 ? QString() : cell(index.row(), c); // the box is drawn, not written
    if (c == 1 && role == Qt::CheckStateRole)
        return isPresent(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (c == 1 && role == PresenceRole)
        return present(index.row());
    return {};
}

QVariant StocktakingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The CSV export's titles: the import knows them in every language.
    return registers::csv::shownStocktakingTitle(section);
}

QString StocktakingModel::titleKey(int column) {
    return registers::csv::stocktakingTitles().value(column);
}

int StocktakingModel::textColumn(const QString& key) const {
    for (int c = kFirstText; c < kColumns; ++c)
        if (titleKey(c) == key)
            return c;
    return -1;
}

void StocktakingModel::setPresent(int r, const QString& present) {
    if (this->present(r) == present)
        return;
    m_rows.setPresent(r, present);
    emit dataChanged(index(r, 1), index(r, 1));
}

void StocktakingModel::toggle(int r) {
    setPresent(r, present(r) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
}

void StocktakingModel::markAll() {
    if (size() == 0)
        return;
    m_rows.setAllPresent(presentCount() != size() ? u"1" : u"0");
    emit dataChanged(index(0, 1), index(size() - 1, 1));
}

int StocktakingModel::presentCount() const {
    int n = 0;
    for (int r = 0; r < size(); ++r)
        n += isPresent(r) ? 1 : 0;
    return n;
}

qint64 StocktakingModel::takeRow(int r) {
    const qint64 id = assetId(r);
    beginRemoveRows({}, r, r);
    m_rows.remove(r);
    endRemoveRows();
    // The running numbers below have moved up.
    if (r < size())
        emit dataChanged(index(r, 0), index(size() - 1, 0));
    return id;
}

void StocktakingModel::sortBy(int column, bool descending) {
    if (column < 1 || column >= kColumns || size() < 2)
        return;
    const std::vector<int> order = m_rows.order(column - kFirstText, descending);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows.reorder(order);
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        std::vector<int> newRowOf(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            newRowOf[size_t(order[i])] = int(i);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& i : before)
            after << index(newRowOf[size_t(i.row())], i.column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<PresenceChange> StocktakingModel::changes() const {
    std::vector<PresenceChange> out;
    for (int r = 0; r < size(); ++r)
        if (present(r) != loaded(r))
            out.push_back({assetId(r), present(r)});
    return out;
}

QStringList StocktakingModel::presentFlags() const {
    QStringList out;
    out.reserve(size());
    for (int r = 0; r < size(); ++r)
        out << present(r);
    return out;
}

RowFieldModel::RowFieldModel(StocktakingModel* rows, Field field, QObject* parent)
    : QIdentityProxyModel(parent), m_rows(rows), m_field(field) {
    setSourceModel(rows);
    // Column 0 shows the presence here: it changes with the grid's column 1.
    if (field != Field::AssetId)
        connect(rows, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) {
                    if (from.column() <= 1 && to.column() >= 1)
                        emit dataChanged(index(from.row(), 0), index(to.row(), 0));
                });
}

QVariant RowFieldModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return QIdentityProxyModel::data(index, role);
    const int r = index.row();
    switch (m_field) {
    case Field::AssetId:
        return QString::number(m_rows->assetId(r));
    case Field::Present:
        return m_rows->present(r);
    case Field::Loaded:
        return m_rows->loaded(r);
    }
    return {};
}

int findRow(const StocktakingModel& rows, const std::vector<int>& columns, const QString& word,
            int direction, int lastHit) {
    const int last = rows.size() - 1;
    if (last < 0 || word.isEmpty())
        return -1;
    lastHit = std::min(lastHit, last);
    int from = 0;
    int to = last;
    int step = 1;
    if (direction == 1) {
        from = lastHit < 0 ? 0 : (lastHit == last ? last : lastHit + 1);
    } else if (direction == 2) {
        from = std::max(0, lastHit - 1);
        to = 0;
        step = -1;
    }
    const QString wanted = asciiLower(word);
    for (int c : columns) {
        for (int r = from; step > 0 ? r <= to : r >= to; r += step) {
            if ((u' ' + asciiLower(rows.cell(r, c))).contains(wanted))
                return r;
        }
    }
    return -1;
}

} // namespace palvik::stocktaking
