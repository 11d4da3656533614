#include "scanner_conversion.h"

#include "encodings.h"

namespace palvik::editors {

bool ScannerSettings::isOffered(const ScanSet& set) {
    if (set.upperCase || !set.prefix.isEmpty() || !set.suffix.isEmpty())
        return true;
    for (int i = 0; i < 3; ++i)
        if (!set.find[i].isEmpty() || !set.replacement[i].isEmpty())
            return true;
    return false;
}

const QStringList& scannerKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const char* s : {"A", "B"}) {
            const QString x = QLatin1String(s);
            k << QStringLiteral("ScanEes") + x << QStringLiteral("ScanJarel") + x;
            for (int i = 1; i <= 3; ++i)
                k << QStringLiteral("ScanE%1").arg(i) + x
                  << QStringLiteral("ScanE%1").arg(i) + x + x;
            k << QStringLiteral("ScanCaps") + x;
        }
        k << QStringLiteral("ScanUse");
        return k;
    }();
    return keys;
}

ScannerSettings scannerSettings(const std::function<QString(const QString&)>& text,
                                const std::function<int(const QString&)>& integer) {
    ScannerSettings s;
    const QStringList& keys = scannerKeys();
    for (int n = 0; n < 2; ++n) {
        ScanSet& set = n == 0 ? s.set1 : s.set2;
        const int at = n * 9;
        set.prefix = text(keys[at]);
        set.suffix = text(keys[at + 1]);
        for (int i = 0; i < 3; ++i) {
            set.find[i] = text(keys[at + 2 + 2 * i]);
            set.replacement[i] = text(keys[at + 3 + 2 * i]);
        }
        set.upperCase = integer(keys[at + 8]) == 1;
    }
    s.use = integer(keys[18]) == 1;
    return s;
}

QString ScanMuuda(const QString& code, const ScanSet& set) {
    QString r = code;
    for (int i = 0; i < 3; ++i)
        if (!set.find[i].isEmpty())
            r = db::replaceAll(set.find[i], set.replacement[i], r);
    if (set.upperCase)
        r = r.toUpper();
    return set.prefix + r + set.suffix;
}

bool sameScannedNumber(const QString& converted, const QString& stored) {
    if (converted.size() != stored.size())
        return false;
    for (qsizetype i = 0; i < converted.size(); ++i) {
        const char16_t a = converted[i].unicode();
        const char16_t b = stored[i].unicode();
        const auto lower = [](char16_t c) -> char16_t {
            return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        };
        if (lower(a) != lower(b))
            return false;
    }
    return true;
}

} // namespace palvik::editors
