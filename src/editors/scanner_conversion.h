#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace palvik::editors {

// One scanner set: how a scanned code becomes an inventory number (set 1) or a serial number
// (set 2).
struct ScanSet {
    QString prefix;
    QString suffix;
    std::array<QString, 3> find;
    std::array<QString, 3> replacement;
    bool upperCase = false;
};

// The 19 scanner settings of section "Yldine".
struct ScannerSettings {
    ScanSet set1;
    ScanSet set2;
    bool use = false; // ScanUse: the asset editor offers its scanner boxes

    const ScanSet& set(int number) const { return number == 2 ? set2 : set1; }
    // A set is offered when any of its nine values is set.
    static bool isOffered(const ScanSet& set);
};

// The 19 keys in the order of `scannerSettings`: per set prefix, suffix, the three find and
// replacement pairs and upper case ("…A" then "…B"), then ScanUse.
const QStringList& scannerKeys();
// The settings read through `text` (a key's text, "" when missing) and `integer` (a key's
// number, 0 when missing or not a number).
ScannerSettings scannerSettings(const std::function<QString(const QString&)>& text,
                                const std::function<int(const QString&)>& integer);

// The conversion of a scanned code: the three replacements in turn (case-sensitive, left to
// right, a replacement is not searched again), upper case when set, then prefix and suffix.
QString ScanMuuda(const QString& code, const ScanSet& set);

// Whether a converted scan names the stored number, as the stocktaking's scanner compares them:
// the case of ASCII letters is ignored, every other character must be the same.
bool sameScannedNumber(const QString& converted, const QString& stored);

} // namespace palvik::editors
