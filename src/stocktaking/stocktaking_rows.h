#pragma once

#include "stocktaking_store.h"

#include <QAbstractTableModel>
#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace palvik::stocktaking {

// Grid columns: 0 the running number, 1 the presence box, 2 to 10 the asset's texts.
inline constexpr int kColumns = 11;
inline constexpr int kFirstText = 2;

// One asset of a stocktaking as its editor shows it, as a plain value (rows built by hand).
struct StocktakingRow {
    qint64 assetId = 0;
    std::array<QString, 9> cells; // grid columns 2 to 10
    QString present;              // "1" present, "0" missing (any other text counts as missing)
};

struct PresenceChange {
    qint64 assetId = 0;
    QString present;
    bool operator==(const PresenceChange&) const = default;
};

// Lower case of the ASCII letters only, as the search and the scanner compare.
QString asciiLower(const QString& text);

// The rows of the stocktaking editor's grid. Each row carries its texts, its asset and both
// presence flags (as read and as marked), so that nothing parallel to the rows can drift from
// them when rows are sorted or removed.
class StocktakingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Column 1's flag as text ("1" or what was stored).
    static constexpr int PresenceRole = Qt::UserRole;

    explicit StocktakingModel(QObject* parent = nullptr);

    void setRows(RowStore rows);
    void setRows(const std::vector<StocktakingRow>& rows);
    int size() const { return m_rows.size(); }
    qint64 assetId(int r) const { return m_rows.assetId(r); }
    const QString& present(int r) const { return m_rows.present(r); }
    const QString& loaded(int r) const { return m_rows.loaded(r); }
    // What the rows hold in memory.
    std::size_t bytes() const { return m_rows.bytes(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The sort key and search text of a cell: the presence flag for column 1.
    QString cell(int r, int column) const;
    // A text of columns 2 to 10, without a copy; valid while the rows stay.
    QStringView text(int r, int column) const { return m_rows.text(r, column - kFirstText); }
    // The model column carrying a title among columns 2 to 10; -1 when none does.
    int textColumn(const QString& title) const;

    bool isPresent(int r) const { return present(r) == u"1"; }
    void setPresent(int r, const QString& present);
    // "0" becomes "1", anything else "0".
    void toggle(int r);
    // All present unless all are present already, then all missing.
    void markAll();
    int presentCount() const;
    // Removes a row; its asset ID is returned.
    qint64 takeRow(int r);

    // A stable sort by one column's key (code point order); the running numbers follow.
    void sortBy(int column, bool descending);

    // Rows whose presence differs from the presence read, in grid order.
    std::vector<PresenceChange> changes() const;
    QStringList presentFlags() const;

private:
    RowStore m_rows;
};

// One field of every row as a one-column list (asset ID, presence, presence as read): the hidden
// lists `ComboID`, `ComboOlemas` and `ComboAlgus` of the editor are views of this, so they move,
// grow and shrink with the grid's rows.
class RowFieldModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum class Field { AssetId, Present, Loaded };
    RowFieldModel(StocktakingModel* rows, Field field, QObject* parent = nullptr);
    // Column 0 holds the field as text.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    StocktakingModel* m_rows;
    Field m_field;
};

// The search of the editor ("Otsi"): `columns` are scanned in their order, each over the rows in
// the direction (0 from the top, 1 forward from the last hit, 2 backward from it); a cell matches
// when the word occurs in a blank followed by the cell, ASCII letters compared without case.
// Returns the row of the first match, -1 when there is none. `lastHit` is -1 when there is none.
int findRow(const StocktakingModel& rows, const std::vector<int>& columns, const QString& word,
            int direction, int lastHit);

} // namespace palvik::stocktaking
