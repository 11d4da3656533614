#include "csv_export.h"

#include "database.h"
#include "file_copy.h"
#include "list_model.h"
#include "statistics.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSaveFile>

namespace palvik::registers::csv {
namespace {

// Characters gathered before they are encoded and handed to the device.
constexpr qsizetype kFlushChars = 1 << 15;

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

Writer::Writer(QIODevice& out) : m_out(out) {
    m_pending.reserve(kFlushChars + 1024);
    m_pending += QChar(0xFEFF); // the byte-order mark, EF BB BF in UTF-8
}

Writer::~Writer() = default;

void Writer::field(const QString& text) {
    if (m_lineStarted)
        m_pending += u';';
    m_lineStarted = true;
    m_pending += u'"';
    if (text.contains(u'"')) {
        QString doubled = text;
        doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        m_pending += doubled;
    } else {
        m_pending += text;
    }
    m_pending += u'"';
}

void Writer::endRow() {
    m_pending += QStringLiteral("\r\n");
    m_lineStarted = false;
    if (m_pending.size() >= kFlushChars)
        flush();
}

void Writer::row(const QStringList& fields) {
    for (const QString& f : fields)
        field(f);
    endRow();
}

void Writer::flush() {
    if (m_pending.isEmpty())
        return;
    const QByteArray bytes = m_pending.toUtf8();
    m_pending.clear();
    // A short write is no error yet: the next one fails with the system's reason (disk full).
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 put = m_out.write(bytes.constData() + done, bytes.size() - done);
        if (put <= 0)
            throw db::FileError(m_out.errorString());
        done += put;
    }
}

void Writer::finish() {
    flush();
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
               const std::vector<ListColumn>& columns) {
    for (const ListColumn& c : columns)
        out.field(c.title);
    out.endRow();
    db::Statement st = db.prepare(listQuery);
    while (st.step()) {
        for (const ListColumn& c : columns)
            out.field(cellText(c.kind, st.value(c.resultColumn)));
        out.endRow();
    }
}

void writeStatistics(Writer& out, const stats::Table& table) {
    out.row(table.titles);
    for (int r = 0; r < table.rowCount(); ++r) {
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

QStringList shownStocktakingTitles() {
    QStringList out;
    for (const char* t : kStocktakingTitles)
        out << QCoreApplication::translate(kContext, t);
    return out;
}

void writeStocktaking(Writer& out, const std::vector<QStringList>& rows,
                      const QStringList& presentFlags, const QStringList& titles) {
    out.row(titles);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < titles.size(); ++c) {
            if (c == 1)
                out.field(presentFlags.value(qsizetype(r)) == u"1"
                              ? QCoreApplication::translate(kContext, kYes)
                              : QCoreApplication::translate(kContext, kNo));
            else
                out.field(rows[r].value(c));
        }
        out.endRow();
    }
}

} // namespace palvik::registers::csv
