#include "sqlite_functions.h"

#ifdef PALVIK_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace palvik::sqlfn {
namespace {

UCollator* openCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* coll = ucol_open("et", &status);
    if (U_FAILURE(status))
        return nullptr;
    // Case-insensitive but accent-aware: Jet compares text without regard to case.
    ucol_setStrength(coll, UCOL_SECONDARY);
    return coll;
}

// Compares the stored UTF-8 directly: a UTF-16 collation would make SQLite convert both texts
// on every comparison of a sort.
int collateEt(void* arg, int lenA, const void* a, int lenB, const void* b)
{
    auto* coll = static_cast<UCollator*>(arg);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(coll, static_cast<const char*>(a), lenA,
                                                static_cast<const char*>(b), lenB, &status);
    if (U_FAILURE(status)) // malformed UTF-8: a stable order all the same
        return lenA == lenB ? std::memcmp(a, b, lenA) : (lenA < lenB ? -1 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

void destroyCollator(void* arg)
{
    ucol_close(static_cast<UCollator*>(arg));
}

// Appends the text of a value as Jet shows it: integral reals without the ".0", other reals
// with 15 significant digits and the program's decimal comma.
void appendValueText(sqlite3_value* v, std::string& out) {
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        const double d = sqlite3_value_double(v);
        char buf[40];
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
            std::snprintf(buf, sizeof buf, "%.0f", d);
        } else {
            std::snprintf(buf, sizeof buf, "%.15g", d);
            if (char* point = std::strchr(buf, '.'))
                *point = ',';
        }
        out += buf;
        return;
    }
    if (const unsigned char* t = sqlite3_value_text(v))
        out.append(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v));
}

std::string valueText(sqlite3_value* v) {
    std::string out;
    appendValueText(v, out);
    return out;
}

std::vector<UChar32> codePoints(const unsigned char* s, int len, bool fold)
{
    std::vector<UChar32> out;
    out.reserve(len);
    int i = 0;
    while (i < len) {
        UChar32 c;
        U8_NEXT(s, i, len, c);
        if (c < 0)
            c = 0xFFFD;
        out.push_back(fold ? u_foldCase(c, U_FOLD_CASE_DEFAULT) : c);
    }
    return out;
}

// Mid(text, start[, length]): 1-based, counted in characters.
void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Reals need Jet's text; anything else is read in place, without a copy (the list cuts
    // every stored date apart with three calls per row).
    std::string real;
    const unsigned char* s = nullptr;
    int len = 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
        real = valueText(argv[0]);
        s = reinterpret_cast<const unsigned char*>(real.data());
        len = static_cast<int>(real.size());
    } else {
        s = sqlite3_value_text(argv[0]);
        len = sqlite3_value_bytes(argv[0]);
    }
    const sqlite3_int64 start = sqlite3_value_int64(argv[1]);
    if (start < 1) {
        sqlite3_result_error(ctx, "Mid: start must be at least 1", -1);
        return;
    }
    sqlite3_int64 count = argc > 2 ? sqlite3_value_int64(argv[2]) : INT64_MAX;
    if (count < 0) {
        sqlite3_result_error(ctx, "Mid: length must not be negative", -1);
        return;
    }
    if (!s) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    int i = 0;
    for (sqlite3_int64 skipped = 1; skipped < start && i < len; ++skipped)
        U8_FWD_1(s, i, len);
    int j = i;
    for (sqlite3_int64 taken = 0; taken < count && j < len; ++taken)
        U8_FWD_1(s, j, len);
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(s) + i, j - i, SQLITE_TRANSIENT);
}

// Jet's "&": a Null part counts as an empty text, but a join of Nulls only stays Null; numbers
// join as their text. The translator turns every chain a & b & c into JetConcat(a, b, c). A
// function rather than COALESCE(a, '') || COALESCE(b, ''): that form makes Null & Null an empty
// text and writes a REAL 12.0 as "12.0", and a variadic function of the same name and rule is
// as easy to declare on PostgreSQL (VARIADIC text[]).
// Written into one buffer that SQLite takes over: the list's date columns call this per row.
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    constexpr sqlite3_int64 kRealRoom = 40;
    sqlite3_int64 room = 0;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_NULL:
            continue;
        case SQLITE_FLOAT:
            room += kRealRoom;
            break;
        default:
            sqlite3_value_text(argv[i]);
            room += sqlite3_value_bytes(argv[i]);
        }
        any = true;
    }
    if (!any) {
        sqlite3_result_null(ctx);
        return;
    }
    char* buf = static_cast<char*>(sqlite3_malloc64(room + 1));
    if (!buf) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    sqlite3_int64 used = 0;
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_NULL:
            break;
        case SQLITE_FLOAT: {
            const std::string t = valueText(argv[i]);
            std::memcpy(buf + used, t.data(), t.size());
            used += static_cast<sqlite3_int64>(t.size());
            break;
        }
        default: {
            const unsigned char* t = sqlite3_value_text(argv[i]);
            const int n = sqlite3_value_bytes(argv[i]);
            if (t && n > 0) {
                std::memcpy(buf + used, t, static_cast<size_t>(n));
                used += n;
            }
        }
        }
    }
    sqlite3_result_text64(ctx, buf, static_cast<sqlite3_uint64>(used), sqlite3_free, SQLITE_UTF8);
}

bool numericValue(sqlite3_value* v, double& out)
{
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        out = sqlite3_value_double(v);
        return true;
    default:
        return false;
    }
}

// A finite number with the given decimals and a decimal comma. Like Jet, a number of 10^15 or
// more shows its 15 significant digits followed by zeros, not the binary value's noise digits.
std::string fixedText(double d, int decimals) {
    std::string out;
    if (std::fabs(d) < 1e15) {
        // Below 10^15 the text is at most 16 digits and the sign before the decimals.
        std::vector<char> buf(static_cast<size_t>(decimals) + 24);
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), d,
                                     std::chars_format::fixed, decimals);
        out.assign(buf.data(), r.ptr);
    } else {
        char buf[40]; // "-d.dddddddddddddde+ddd"
        std::snprintf(buf, sizeof buf, "%.14e", d);
        const char* e = std::strchr(buf, 'e');
        const int exponent = std::atoi(e + 1);
        for (const char* c = buf; c < e; ++c)
            if (*c != '.')
                out += *c;
        out.append(static_cast<size_t>(exponent - 14), '0');
        if (decimals > 0)
            out += '.' + std::string(static_cast<size_t>(decimals), '0');
    }
    if (const auto point = out.find('.'); point != std::string::npos)
        out[point] = ',';
    return out;
}

// Format(number, "0.00"): digits after the point as in the picture, written with the
// program's decimal comma ("12,50"), every digit before it. Infinity and NaN are no amount a
// register holds: they give Null, which the lists show as an empty cell. Other pictures are not
// used by the program; the value's text is returned for them.
void fnFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    double d = 0;
    const std::string picture = argc > 1 ? valueText(argv[1]) : std::string();
    const bool numericPicture =
        !picture.empty() && picture.find_first_not_of("0#.,") == std::string::npos;
    if (!numericValue(argv[0], d) || !numericPicture) {
        const std::string t = valueText(argv[0]);
        sqlite3_result_text(ctx, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        return;
    }
    if (!std::isfinite(d)) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto dot = picture.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(picture.size() - dot - 1);
    // Round half away from zero, as Jet does, not to even. Beyond 2^53 a double holds no
    // fraction to round, and scaling it could overflow.
    const double scaled = d * std::pow(10.0, decimals);
    double rounded = d;
    if (std::isfinite(scaled) && std::fabs(scaled) < 9007199254740992.0)
        rounded = std::round(scaled) / std::pow(10.0, decimals);
    if (rounded == 0)
        rounded = 0; // no "-0,00"
    const std::string out = fixedText(rounded, decimals);
    sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// IIf(condition, a, b): Null and zero are false.
void fnIIf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    bool truth = false;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        double d = 0;
        truth = numericValue(argv[0], d) ? d != 0 : false;
    }
    sqlite3_result_value(ctx, truth ? argv[1] : argv[2]);
}

// Pattern match with % and _, on case-folded code points.
bool likeMatch(const std::vector<UChar32>& p, const std::vector<UChar32>& s, UChar32 esc)
{
    size_t pi = 0, si = 0;
    size_t starP = SIZE_MAX, starS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            UChar32 pc = p[pi];
            if (pc == '%' ) {
                starP = ++pi;
                starS = si;
                continue;
            }
            bool literal = false;
            if (esc >= 0 && pc == esc && pi + 1 < p.size()) {
                pc = p[pi + 1];
                literal = true;
            }
            if ((!literal && pc == '_') || pc == s[si]) {
                pi += literal ? 2 : 1;
                ++si;
                continue;
            }
        }
        if (starP == SIZE_MAX)
            return false;
        pi = starP;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == '%')
        ++pi;
    return pi == p.size();
}

// like(pattern, text[, escape]) as SQLite calls it for "text LIKE pattern".
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    UChar32 esc = -1;
    if (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const auto e = codePoints(sqlite3_value_text(argv[2]), sqlite3_value_bytes(argv[2]), true);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e[0];
    }
    const std::string pat = valueText(argv[0]);
    const std::string txt = valueText(argv[1]);
    const auto p = codePoints(reinterpret_cast<const unsigned char*>(pat.data()),
                              static_cast<int>(pat.size()), true);
    const auto s = codePoints(reinterpret_cast<const unsigned char*>(txt.data()),
                              static_cast<int>(txt.size()), true);
    sqlite3_result_int(ctx, likeMatch(p, s, esc) ? 1 : 0);
}

} // namespace

int compareEt(const char16_t* a, int lenA, const char16_t* b, int lenB) {
    // Comparing with a shared collator is thread-safe in ICU; it lives as long as the program.
    static UCollator* const coll = openCollator();
    if (!coll) {
        const int n = lenA < lenB ? lenA : lenB;
        for (int i = 0; i < n; ++i)
            if (a[i] != b[i])
                return a[i] < b[i] ? -1 : 1;
        return lenA - lenB;
    }
    const UCollationResult r = ucol_strcoll(coll, reinterpret_cast<const UChar*>(a), lenA,
                                            reinterpret_cast<const UChar*>(b), lenB);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

const char* collatorVersion()
{
    static std::string version = [] {
        UCollator* coll = openCollator();
        if (!coll)
            return std::string("none");
        UVersionInfo info;
        ucol_getVersion(coll, info);
        ucol_close(coll);
        char buf[U_MAX_VERSION_STRING_LENGTH];
        u_versionToString(info, buf);
        return std::string(buf);
    }();
    return version.c_str();
}

int setPageCache(sqlite3* db)
{
    return sqlite3_exec(db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
}

int registerAll(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    const Fn fns[] = {
        {"Mid", 2, fnMid},       {"Mid", 3, fnMid},           {"Format", 2, fnFormat},
        {"Format", 1, fnFormat}, {"IIf", 3, fnIIf},           {"like", 2, fnLike},
        {"like", 3, fnLike},     {"JetConcat", -1, fnConcat},
    };
    for (const Fn& f : fns) {
        int rc = sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr,
                                            nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    UCollator* coll = openCollator();
    if (!coll)
        return SQLITE_ERROR;
    return sqlite3_create_collation_v2(db, kCollationName, SQLITE_UTF8, coll, collateEt,
                                       destroyCollator);
}

} // namespace palvik::sqlfn
