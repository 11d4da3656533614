#include "stocktaking_store.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace palvik::stocktaking {
namespace {

// Where each of the nine texts lives: a shared text (0 to 5) or the row's own (10 to 12).
constexpr int kOwn = 10;
constexpr int kSlot[kTexts] = {0, 1, 2, kOwn, kOwn + 1, 3, 4, 5, kOwn + 2};

// UTF-16 units per block of own texts (256 KB); a longer text gets a block of its own.
constexpr qsizetype kBlockUnits = qsizetype(1) << 17;

// UTF-16 units reordered so that surrogates (code points above U+FFFF) sort after U+E000..U+FFFF.
int codePointWeight(char16_t u) {
    if (u >= 0xD800 && u <= 0xDFFF)
        return u + 0x2000;
    if (u >= 0xE000)
        return u - 0x800;
    return u;
}

// A text trimmed in place at the start of `at`; its new length.
qsizetype trimInPlace(char16_t* at, qsizetype length) {
    const QStringView t = QStringView(at, length).trimmed();
    if (t.size() != length && !t.isEmpty())
        std::memmove(at, t.utf16(), size_t(t.size()) * sizeof(char16_t));
    return t.size();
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

RowStore::RowStore() {
    // The flags as the register holds them come first.
    m_flags = {QStringLiteral("0"), QStringLiteral("1")};
}

RowStore::~RowStore() = default;
RowStore::RowStore(RowStore&&) noexcept = default;
RowStore& RowStore::operator=(RowStore&&) noexcept = default;

void RowStore::reserve(int rows) {
    m_rows.reserve(size_t(rows));
}

RowStore::Row& RowStore::newRow(qint64 assetId, QStringView presence) {
    Row& row = m_rows.emplace_back();
    row.assetId = assetId;
    row.present = row.loaded = flag(presence);
    return row;
}

template <typename View, typename ToShared, typename CopyOwn>
void RowStore::appendWith(qint64 assetId, const std::array<View, kTexts>& texts,
                          QStringView presence, ToShared toShared, CopyOwn copyOwn) {
    Row& row = newRow(assetId, presence);
    qsizetype units = 0;
    for (int i = 0; i < kTexts; ++i) {
        if (kSlot[i] < kOwn)
            row.shared[kSlot[i]] = toShared(texts[size_t(i)], kSlot[i]);
        else
            units += texts[size_t(i)].size();
    }
    char16_t* at = room(units);
    row.own = at;
    qsizetype n = 0;
    for (int i = 0; i < kTexts; ++i) {
        if (kSlot[i] < kOwn)
            continue;
        const qsizetype length = copyOwn(at + n, texts[size_t(i)]);
        row.ownLength[kSlot[i] - kOwn] = quint32(length);
        n += length;
    }
    keep(at, n);
}

void RowStore::append(qint64 assetId, const std::array<QStringView, kTexts>& texts,
                      QStringView presence) {
    appendWith(
        assetId, texts, presence, [this](QStringView t, int) { return sharedText(t); },
        [](char16_t* at, QStringView t) {
            std::copy(t.utf16(), t.utf16() + t.size(), at);
            return t.size();
        });
}

namespace {

// Own texts from UTF-8, trimmed where they land. UTF-8 never takes fewer bytes than UTF-16
// units, so room for the bytes is enough.
struct Utf8Copy {
    QStringDecoder decode{QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    qsizetype operator()(char16_t* at, QByteArrayView t) {
        auto* start = reinterpret_cast<QChar*>(at);
        return trimInPlace(at, decode.appendToBuffer(start, t) - start);
    }
};

} // namespace

void RowStore::appendUtf8(qint64 assetId, const std::array<QByteArrayView, kTexts>& texts,
                          QStringView presence) {
    appendWith(
        assetId, texts, presence, [this](QByteArrayView t, int) { return sharedUtf8(t); },
        Utf8Copy());
}

void RowStore::appendUtf8(qint64 assetId, const std::array<QByteArrayView, kTexts>& texts,
                          const std::array<quint32, kShared>& shared, QStringView presence) {
    appendWith(
        assetId, texts, presence,
        [&shared](QByteArrayView, int slot) { return shared[size_t(slot)]; }, Utf8Copy());
}

QStringView RowStore::text(int r, int i) const {
    const Row& row = m_rows[size_t(r)];
    const int slot = kSlot[i];
    if (slot < kOwn)
        return m_texts[row.shared[slot]];
    qsizetype from = 0;
    for (int k = 0; k < slot - kOwn; ++k)
        from += row.ownLength[k];
    return QStringView(row.own + from, row.ownLength[slot - kOwn]);
}

void RowStore::setPresent(int r, QStringView presence) {
    m_rows[size_t(r)].present = flag(presence);
}

void RowStore::setAllPresent(QStringView presence) {
    const quint16 f = flag(presence);
    for (Row& row : m_rows)
        row.present = f;
}

void RowStore::remove(int r) {
    m_rows.erase(m_rows.begin() + r); // its texts stay in their block until the store goes
}

quint32 RowStore::sharedText(QStringView text) {
    const QString key = text.toString();
    const auto it = m_textIndex.constFind(key);
    if (it != m_textIndex.constEnd())
        return *it;
    const auto index = quint32(m_texts.size());
    m_texts.push_back(key);
    m_textIndex.insert(key, index);
    return index;
}

quint32 RowStore::sharedUtf8(QByteArrayView utf8) {
    const std::string_view key(utf8.data(), size_t(utf8.size()));
    const auto it = m_utf8Index.find(key);
    if (it != m_utf8Index.end())
        return it->second;
    const quint32 index = sharedText(QString::fromUtf8(utf8).trimmed());
    m_utf8Index.emplace(std::string(key), index);
    return index;
}

quint16 RowStore::flag(QStringView text) {
    for (size_t i = 0; i < m_flags.size(); ++i)
        if (m_flags[i] == text)
            return quint16(i);
    // Only what a flag column could hold besides 0 and 1: a Null, a stray number.
    if (m_flags.size() >= 0xffff)
        return 0;
    m_flags.push_back(text.toString());
    return quint16(m_flags.size() - 1);
}

char16_t* RowStore::room(qsizetype units) {
    if (m_blocks.empty() || m_blockSizes.back() - m_used < units) {
        const qsizetype size = std::max(kBlockUnits, units);
        // Not cleared first: every unit is written before it is read.
        m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size_t(size)));
        m_blockSizes.push_back(size);
        m_used = 0;
    }
    return m_blocks.back().get() + m_used;
}

void RowStore::keep(char16_t* at, qsizetype units) {
    m_used = (at - m_blocks.back().get()) + units;
}

std::vector<quint32> RowStore::ranks(int slot, quint32& count) const {
    // Only the texts of that column are ordered: a sort by class need not order the names of
    // a million assets' users.
    std::vector<quint32> used;
    std::vector<bool> seen(m_texts.size(), false);
    for (const Row& row : m_rows) {
        const quint32 t = row.shared[slot];
        if (!seen[t]) {
            seen[t] = true;
            used.push_back(t);
        }
    }
    std::sort(used.begin(), used.end(), [this](quint32 a, quint32 b) {
        return codePointCompare(m_texts[a], m_texts[b]) < 0;
    });
    std::vector<quint32> rank(m_texts.size(), 0);
    count = used.empty() ? 0 : 1;
    for (size_t k = 0; k < used.size(); ++k) {
        if (k > 0 && m_texts[used[k]] != m_texts[used[k - 1]])
            ++count;
        rank[used[k]] = count - 1;
    }
    return rank;
}

std::vector<int> RowStore::order(int text, bool descending) const {
    const size_t n = m_rows.size();
    std::vector<int> out(n);
    std::iota(out.begin(), out.end(), 0);
    if (text >= 0 && kSlot[text] >= kOwn) {
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
            const int c = codePointCompare(this->text(a, text), this->text(b, text));
            return descending ? c > 0 : c < 0;
        });
        return out;
    }
    // A repeated text or the flag: a counting sort by the rank of its text, stable as it places
    // the rows of one key in the order they stand.
    std::vector<quint32> keyOf;
    quint32 keys = 0;
    if (text < 0) {
        std::vector<quint32> byText(m_flags.size());
        std::iota(byText.begin(), byText.end(), quint32(0));
        std::stable_sort(byText.begin(), byText.end(), [this](quint32 a, quint32 b) {
            return codePointCompare(m_flags[a], m_flags[b]) < 0;
        });
        keyOf.assign(m_flags.size(), 0);
        for (size_t k = 0; k < byText.size(); ++k)
            keyOf[byText[k]] = quint32(k); // the flags' texts differ from one another
        keys = quint32(m_flags.size());
    } else {
        keyOf = ranks(kSlot[text], keys);
    }
    const auto key = [&](const Row& row) {
        const quint32 k = keyOf[text < 0 ? row.present : row.shared[kSlot[text]]];
        return descending ? keys - 1 - k : k;
    };
    std::vector<size_t> start(size_t(keys) + 1, 0);
    for (const Row& row : m_rows)
        ++start[key(row) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (size_t r = 0; r < n; ++r)
        out[start[key(m_rows[r])]++] = int(r);
    return out;
}

void RowStore::reorder(const std::vector<int>& order) {
    // In place, cycle by cycle: a second array of a million rows would cost its memory and the
    // time to fetch it.
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        const Row first = m_rows[start];
        size_t to = start;
        for (;;) {
            placed[to] = true;
            const auto from = size_t(order[to]);
            if (from == start) {
                m_rows[to] = first;
                break;
            }
            m_rows[to] = m_rows[from];
            to = from;
        }
    }
}

std::size_t RowStore::bytes() const {
    std::size_t out = m_rows.capacity() * sizeof(Row);
    for (qsizetype size : m_blockSizes)
        out += size_t(size) * sizeof(char16_t);
    const auto textBytes = [](const QString& t) {
        return sizeof(QString) + (t.isEmpty() ? 0 : 16 + size_t(t.capacity()) * sizeof(QChar));
    };
    for (const QString& t : m_texts)
        out += textBytes(t) + 32; // the index's key shares the text
    for (const auto& [key, index] : m_utf8Index)
        out += 64 + key.capacity();
    for (const QString& f : m_flags)
        out += textBytes(f);
    return out;
}

} // namespace palvik::stocktaking
