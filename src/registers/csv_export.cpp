#include "csv_export.h"

#include "database.h"
#include "file_copy.h"
#include "list_model.h"
#include "statistics.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>
#include <QUtf8StringView>

#include <charconv>
#include <cstring>
#include <optional>

namespace palvik::registers::csv {
namespace {

// Bytes gathered before they are handed to the device: the file is written in the background
// while the next ones are gathered, so a large list's file costs little beyond reading the list.
constexpr qsizetype kFlushBytes = 1 << 20;

// A text value as the list shows it (trimmed) when it can be written as the engine gave it:
// valid UTF-8 whose ends are no blanks beyond ASCII. Nothing otherwise.
std::optional<QByteArrayView> plainUtf8(QByteArrayView text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    if (!text.isEmpty() && (uchar(text.front()) >= 0x80 || uchar(text.back()) >= 0x80))
        return std::nullopt; // perhaps a no-break space
    for (char c : text)
        if (uchar(c) >= 0x80)
            return QUtf8StringView(text).isValidUtf8() ? std::optional(text) : std::nullopt;
    return text;
}

constexpr char kContext[] = "palvik::registers::csv::CsvExport";

// Estonian, as the grid and the report find their columns; translated where shown.
constexpr const char* kStocktakingTitles[] = {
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

constexpr const char* kYes = QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "jah");
constexpr const char* kNo = QT_TRANSLATE_NOOP("palvik::registers::csv::CsvExport", "ei");

} // namespace

Writer::Writer(QIODevice& out) : m_out(out), m_buffer(kFlushBytes + 4096) {
    put("\xEF\xBB\xBF"); // the byte-order mark
}

Writer::~Writer() {
    if (m_written.valid())
        m_written.wait(); // the device outlives no write of ours
}

void Writer::field(QStringView text) {
    fieldUtf8(text.toUtf8());
}

char* Writer::room(qsizetype bytes) {
    if (m_buffer.size() - m_used < size_t(bytes)) {
        flush();
        if (m_buffer.size() < size_t(bytes))
            m_buffer.resize(size_t(bytes));
    }
    return m_buffer.data() + m_used;
}

void Writer::put(QByteArrayView bytes) {
    char* at = room(bytes.size());
    std::memcpy(at, bytes.data(), size_t(bytes.size()));
    m_used += size_t(bytes.size());
}

void Writer::fieldUtf8(QByteArrayView text) {
    // Written straight into the buffer, with room for the separator, the quotes and every byte
    // doubled: two million cells pay no append of their own per byte.
    char* const start = room(2 * text.size() + 3);
    char* at = start;
    if (m_lineStarted)
        *at++ = ';';
    m_lineStarted = true;
    *at++ = '"';
    if (text.contains('"')) {
        for (char c : text) {
            if (c == '"')
                *at++ = '"';
            *at++ = c;
        }
    } else if (!text.isEmpty()) {
        std::memcpy(at, text.data(), size_t(text.size()));
        at += text.size();
    }
    *at++ = '"';
    m_used += size_t(at - start);
}

void Writer::fieldNumber(qint64 n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    fieldUtf8(QByteArrayView(digits, end - digits));
}

void Writer::endRow() {
    put("\r\n");
    m_lineStarted = false;
    if (m_used >= size_t(kFlushBytes))
        flush();
}

void Writer::row(const QStringList& fields) {
    for (const QString& f : fields)
        field(f);
    endRow();
}

void Writer::flush() {
    awaitWrite();
    if (m_used == 0)
        return;
    std::swap(m_buffer, m_writing);
    const qint64 size = qint64(m_used);
    m_used = 0;
    if (m_buffer.size() < m_writing.size())
        m_buffer.resize(m_writing.size());
    m_written = std::async(std::launch::async, [this, size]() -> std::optional<QString> {
        // A short write is no error yet: the next one fails with the system's reason (disk
        // full).
        for (qint64 done = 0; done < size;) {
            const qint64 put = m_out.write(m_writing.data() + done, size - done);
            if (put <= 0)
                return m_out.errorString();
            done += put;
        }
        return std::nullopt;
    });
}

void Writer::awaitWrite() {
    if (!m_written.valid())
        return;
    const std::optional<QString> failure = m_written.get();
    if (failure)
        throw db::FileError(*failure);
}

void Writer::finish() {
    flush();
    awaitWrite();
}

void writeFile(const QString& path, const std::function<void(Writer&)>& body) {
    const auto failure = [&path](const QString& message) {
        return db::FileError(QStringLiteral("%1: %2").arg(path, message));
    };
    QSaveFile file(path);
    // Unbuffered: every write reaches the file at once, so no failure waits unseen for commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failure(file.errorString());
    try {
        Writer out(file);
        body(out); // a throw discards the temporary file
        out.finish();
    } catch (const db::FileError& e) {
        throw failure(e.message());
    }
    if (!file.commit())
        throw failure(file.errorString());
}

void writeList(Writer& out, db::Database& db, const QString& listQuery,
               const std::vector<ListColumn>& columns, const std::function<void(int)>& progress) {
    for (const ListColumn& c : columns)
        out.field(c.title);
    out.endRow();
    db::Statement st = db.prepare(listQuery);
    for (int row = 0; st.step(); ++row) {
        if (progress && row % 256 == 0)
            progress(row);
        for (const ListColumn& c : columns) {
            // Text goes out as the engine gives it, without a string of its own per cell.
            const std::optional<QByteArrayView> text =
                st.isText(c.resultColumn) ? plainUtf8(st.utf8(c.resultColumn)) : std::nullopt;
            if (text) {
                out.fieldUtf8(*text);
                continue;
            }
            if (st.isNull(c.resultColumn)) {
                out.fieldUtf8({});
                continue;
            }
            // A whole number is written as it is shown, without a string between.
            const QVariant value = st.value(c.resultColumn);
            if (value.typeId() == QMetaType::LongLong)
                out.fieldNumber(value.toLongLong());
            else
                out.field(cellText(c.kind, value));
        }
        out.endRow();
    }
}

void writeStatistics(Writer& out, const stats::Table& table,
                     const std::function<void(int)>& progress) {
    out.row(table.titles);
    for (int r = 0; r < table.rowCount(); ++r) {
        if (progress && r % 256 == 0)
            progress(r);
        for (int c = 0; c < table.titles.size(); ++c)
            out.field(table.cell(r, c));
        out.endRow();
    }
}

const QStringList& stocktakingTitles() {
    static const QStringList titles = [] {
        QStringList out;
        for (const char* t : kStocktakingTitles)
            out << QString::fromUtf8(t);
        return out;
    }();
    return titles;
}

QString shownStocktakingTitle(int column) {
    if (column < 0 || column >= int(std::size(kStocktakingTitles)))
        return {};
    return QCoreApplication::translate(kContext, kStocktakingTitles[column]);
}

QStringList shownStocktakingTitles() {
    QStringList out;
    for (int c = 0; c < int(std::size(kStocktakingTitles)); ++c)
        out << shownStocktakingTitle(c);
    return out;
}

void writeStocktakingRows(Writer& out, const StocktakingRows& rows, const QStringList& titles) {
    const QByteArray yes = QCoreApplication::translate(kContext, kYes).toUtf8();
    const QByteArray no = QCoreApplication::translate(kContext, kNo).toUtf8();
    out.row(titles);
    QString scratch;
    for (int r = 0; r < rows.count; ++r) {
        for (int c = 0; c < titles.size(); ++c) {
            if (c == 1)
                out.fieldUtf8(rows.present(r) ? yes : no);
            else
                out.field(rows.cell(r, c, scratch));
        }
        out.endRow();
    }
}

void writeStocktaking(Writer& out, const std::vector<QStringList>& rows,
                      const QStringList& presentFlags, const QStringList& titles) {
    const StocktakingRows source{
        int(rows.size()),
        [&rows](int r, int c, QString& scratch) {
            scratch = rows[size_t(r)].value(c);
            return QStringView(scratch);
        },
        [&presentFlags](int r) { return presentFlags.value(qsizetype(r)) == u"1"; }};
    writeStocktakingRows(out, source, titles);
}

} // namespace palvik::registers::csv
