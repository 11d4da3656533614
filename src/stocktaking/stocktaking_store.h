#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace palvik::stocktaking {

// The nine texts of a row: grid columns 2 to 10.
inline constexpr int kTexts = 9;
// Texts 0 to 8 that repeat from row to row and are shared (class, maker, model, user,
// department, location), by their place among the shared ones.
inline constexpr int kShared = 6;
inline constexpr int kSharedText[kShared] = {0, 1, 2, 5, 6, 7};

// Text order of the editor's sort: by code point, case-sensitive.
int codePointCompare(QStringView a, QStringView b);

// The rows of a stocktaking, held compactly: an annual stocktaking of a large register has close
// to a million of them. The texts that repeat from row to row (class, maker, model, user,
// department, location) are kept once and shared; a row's own texts (inventory and serial
// number, parameters) lie back to back in large blocks, so that a row costs no allocation of its
// own. The presence flags are numbers into a small table of their texts.
class RowStore {
public:
    RowStore();
    ~RowStore();
    RowStore(RowStore&&) noexcept;
    RowStore& operator=(RowStore&&) noexcept;

    void reserve(int rows);
    // Adds a row with its texts and its presence as read (also the current presence).
    void append(qint64 assetId, const std::array<QStringView, kTexts>& texts, QStringView presence);
    // The same from the engine's UTF-8, every text trimmed.
    void appendUtf8(qint64 assetId, const std::array<QByteArrayView, kTexts>& texts,
                    QStringView presence);
    // The same with the repeated texts given by their numbers from sharedUtf8(); the texts at
    // their places are not read.
    void appendUtf8(qint64 assetId, const std::array<QByteArrayView, kTexts>& texts,
                    const std::array<quint32, kShared>& shared, QStringView presence);
    // The number of a repeated text (trimmed) from the engine's UTF-8.
    quint32 sharedUtf8(QByteArrayView utf8);
    // The number of a repeated text as it stands.
    quint32 sharedText(QStringView text);

    int size() const { return int(m_rows.size()); }
    qint64 assetId(int r) const { return m_rows[size_t(r)].assetId; }
    QStringView text(int r, int i) const;
    const QString& present(int r) const { return m_flags[m_rows[size_t(r)].present]; }
    const QString& loaded(int r) const { return m_flags[m_rows[size_t(r)].loaded]; }
    void setPresent(int r, QStringView presence);
    void setAllPresent(QStringView presence);
    void remove(int r);

    // The rows in a stable order of one text (the presence flag for -1), by code point.
    std::vector<int> order(int text, bool descending) const;
    // Puts the rows in `order`, which holds each row once.
    void reorder(const std::vector<int>& order);

    // What the rows hold in memory, their texts and tables included.
    std::size_t bytes() const;

private:
    struct Row {
        qint64 assetId;
        const char16_t* own;  // the row's own texts back to back
        quint32 ownLength[3]; // their lengths
        quint32 shared[6];    // into m_texts
        quint16 present;      // into m_flags
        quint16 loaded;
    };
    struct Utf8Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    Row& newRow(qint64 assetId, QStringView presence);
    // Adds a row: `toShared` gives a repeated text's number from the text and its place among the
    // shared ones, `copyOwn` writes an own text at a place with room for it and returns its
    // length there.
    template <typename View, typename ToShared, typename CopyOwn>
    void appendWith(qint64 assetId, const std::array<View, kTexts>& texts, QStringView presence,
                    ToShared toShared, CopyOwn copyOwn);
    quint16 flag(QStringView text);
    // Room for `units` UTF-16 units in the last block; a new block when it is full.
    char16_t* room(qsizetype units);
    void keep(char16_t* at, qsizetype units); // the room's first `units` are taken
    // The code point rank of each shared text that the rows use at `slot` (equal texts, equal
    // ranks; 0 for the others), and the number of ranks.
    std::vector<quint32> ranks(int slot, quint32& count) const;

    std::vector<Row> m_rows;
    std::vector<QString> m_texts;
    QHash<QString, quint32> m_textIndex;
    std::unordered_map<std::string, quint32, Utf8Hash, std::equal_to<>> m_utf8Index;
    std::vector<QString> m_flags;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    std::vector<qsizetype> m_blockSizes;
    qsizetype m_used = 0; // units taken in the last block
};

} // namespace palvik::stocktaking
