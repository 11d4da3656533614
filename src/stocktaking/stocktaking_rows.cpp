#include "stocktaking_rows.h"

#include "csv_export.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace palvik::stocktaking {
namespace {

constexpr char kTitleContext[] = "palvik::registers::csv::CsvExport";
// The titles of csv::stocktakingTitles(), for the translation files.
[[maybe_unused]] constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Jrk"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Olemas"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Klass"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Tootja"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Mudel"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Inventari nr"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Seerianumber"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Kasutaja"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Osakond"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Asukoht"),
    QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "Parameetrid"),
};

// UTF-16 units reordered so that surrogates (code points above U+FFFF) sort after U+E000..U+FFFF.
int codePointWeight(char16_t u) {
    if (u >= 0xD800 && u <= 0xDFFF)
        return u + 0x2000;
    if (u >= 0xE000)
        return u - 0x800;
    return u;
}

} // namespace

int codePointCompare(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointWeight(x) < codePointWeight(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString asciiLower(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

StocktakingModel::StocktakingModel(QObject* parent) : QAbstractTableModel(parent) {}

void StocktakingModel::setRows(std::vector<StocktakingRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int StocktakingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int StocktakingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QString StocktakingModel::cell(int r, int column) const {
    const StocktakingRow& x = row(r);
    if (column == 0)
        return QString::number(r + 1) + u'.';
    if (column == 1)
        return x.present;
    return x.cells[size_t(column - kFirstText)];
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
        return row(index.row()).present;
    return {};
}

QVariant StocktakingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Under the CSV export's context: the import knows the titles of every language by it.
    return QCoreApplication::translate(kTitleContext, titleKey(section).toUtf8().constData());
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
    if (m_rows[size_t(r)].present == present)
        return;
    m_rows[size_t(r)].present = present;
    emit dataChanged(index(r, 1), index(r, 1));
}

void StocktakingModel::toggle(int r) {
    setPresent(r, row(r).present == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
}

void StocktakingModel::markAll() {
    if (m_rows.empty())
        return;
    const QString value = presentCount() != size() ? QStringLiteral("1") : QStringLiteral("0");
    for (StocktakingRow& x : m_rows)
        x.present = value;
    emit dataChanged(index(0, 1), index(size() - 1, 1));
}

int StocktakingModel::presentCount() const {
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const StocktakingRow& x) { return x.present == u"1"; }));
}

qint64 StocktakingModel::takeRow(int r) {
    const qint64 id = row(r).assetId;
    beginRemoveRows({}, r, r);
    m_rows.erase(m_rows.begin() + r);
    endRemoveRows();
    // The running numbers below have moved up.
    if (r < size())
        emit dataChanged(index(r, 0), index(size() - 1, 0));
    return id;
}

void StocktakingModel::sortBy(int column, bool descending) {
    if (column < 1 || column >= kColumns || m_rows.size() < 2)
        return;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](int r) -> const QString& {
        return column == 1 ? m_rows[size_t(r)].present
                           : m_rows[size_t(r)].cells[size_t(column - 2)];
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = codePointCompare(key(a), key(b));
        return descending ? c > 0 : c < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(m_rows.size());
    std::vector<StocktakingRow> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newRowOf[size_t(order[i])] = int(i);
        sorted.push_back(std::move(m_rows[size_t(order[i])]));
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newRowOf[size_t(i.row())], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<PresenceChange> StocktakingModel::changes() const {
    std::vector<PresenceChange> out;
    for (const StocktakingRow& x : m_rows)
        if (x.present != x.loaded)
            out.push_back({x.assetId, x.present});
    return out;
}

QStringList StocktakingModel::presentFlags() const {
    QStringList out;
    out.reserve(size());
    for (const StocktakingRow& x : m_rows)
        out << x.present;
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
    const StocktakingRow& x = m_rows->row(index.row());
    switch (m_field) {
    case Field::AssetId:
        return QString::number(x.assetId);
    case Field::Present:
        return x.present;
    case Field::Loaded:
        return x.loaded;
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
