#include "scanner.h"

#include "file_copy.h"
#include "stocktaking_rows.h"

#include <QFile>

namespace palvik::stocktaking {

bool isBlankCode(const QString& code) {
    return code.trimmed().isEmpty();
}

bool sameIgnoringAsciiCase(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    // Compared in place: a scan goes through every row of a large stocktaking.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i].unicode()) != lower(b[i].unicode()))
            return false;
    return true;
}

ScanOutcome scanStocktaking(StocktakingModel& rows, int inventoryColumn, int serialColumn,
                            const QString& code, const editors::ScannerSettings& settings,
                            const ScanOptions& options) {
    ScanOutcome out;
    if (isBlankCode(code))
        return out;
    out.scanned = true;
    // A conversion that leaves only blanks finds nothing either.
    const auto wanted = [&](bool on, int column, int set) {
        const QString converted = editors::ScanMuuda(code, settings.set(set));
        return on && column >= 0 && !isBlankCode(converted) ? converted : QString();
    };
    const QString inventory = wanted(options.inventory, inventoryColumn, 1);
    const QString serial = wanted(options.serial, serialColumn, 2);
    for (int r = 0; r < rows.size(); ++r) {
        const bool hit =
            (!inventory.isEmpty() &&
             sameIgnoringAsciiCase(rows.text(r, inventoryColumn), inventory)) ||
            (!serial.isEmpty() && sameIgnoringAsciiCase(rows.text(r, serialColumn), serial));
        if (hit) {
            ++out.count;
            out.row = r;
        }
    }
    const QString head = code + u' ';
    if (out.count == 0) {
        out.row = -1;
        out.error = true;
        out.message = head + QStringLiteral("ei leitud!");
    } else if (out.count > 1) {
        out.row = -1;
        out.error = true;
        out.message = head + QStringLiteral("esineb %1 korda!").arg(out.count);
    } else if (!rows.isPresent(out.row)) {
        out.message = head + QStringLiteral("OK.");
        if (options.markPresent) {
            rows.setPresent(out.row, QStringLiteral("1"));
            out.marked = true;
        }
    } else {
        out.message = head + QStringLiteral("on juba loetud!");
        out.error = options.markPresent;
    }
    return out;
}

QString logLine(const QDateTime& when, const QString& message) {
    return when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + u' ' + message;
}

QString historyText(const QString& logLine) {
    return logLine.mid(11);
}

QString archiveName(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral("_Log.txt");
}

void appendLogLine(const QString& path, const QString& line) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw db::FileError(path + QStringLiteral(": ") + file.errorString());
    const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw db::FileError(path + QStringLiteral(": ") + file.errorString());
}

} // namespace palvik::stocktaking
