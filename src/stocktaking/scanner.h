#pragma once

#include "scanner_conversion.h"

#include <QDateTime>
#include <QString>

namespace palvik::stocktaking {

class StocktakingModel;

// A code that is empty once its blanks are trimmed: no scan. Assets without a number keep a
// blank, and such a code would find them.
bool isBlankCode(const QString& code);
// Equal but for the case of the ASCII letters.
bool sameIgnoringAsciiCase(QStringView a, QStringView b);

// The stocktaking panel's options.
struct ScanOptions {
    bool inventory = true;   // "Inventari nr"
    bool serial = false;     // "Seerianumber"
    bool markPresent = true; // "Märgi olemasolevaks"
};

struct ScanOutcome {
    bool scanned = false; // false for a blank code: nothing happened
    QString message;      // the code as typed, a blank and the verdict
    bool error = false;
    int row = -1;  // the one row found
    int count = 0; // rows found
    bool marked = false;
};

// A scan in the stocktaking editor: the rows whose inventory number equals the code converted
// with set 1, or whose serial number equals it converted with set 2 (when those options are on),
// each row counted once. One row found becomes marked present when the options say so.
ScanOutcome scanStocktaking(StocktakingModel& rows, int inventoryColumn, int serialColumn,
                            const QString& code, const editors::ScannerSettings& settings,
                            const ScanOptions& options);

// The scanner history: "dd.MM.yyyy hh:mm:ss message".
QString logLine(const QDateTime& when, const QString& message);
// The history box shows a line from its 12th character on: time and message.
QString historyText(const QString& logLine);
// The name of an archived history file: "yyyy_MM_dd_hh_mm_ss_Log.txt".
QString archiveName(const QDateTime& when);
// Appends a line and CR LF to the file (UTF-8), creating it when missing. Throws db::FileError
// with the system's message when the file cannot be opened or written.
void appendLogLine(const QString& path, const QString& line);

} // namespace palvik::stocktaking
