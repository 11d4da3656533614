#pragma once

// Jet-compatible SQL functions and the Estonian collation, registered on a SQLite connection.
// Plain C API and ICU only, so the same code also builds as a loadable SQLite extension.

struct sqlite3;

namespace palvik::sqlfn {

// Name of the ICU collation declared on every text column.
inline constexpr const char* kCollationName = "ET";

// Registers Mid, Format, IIf, JetConcat (Jet's "&"), the case-insensitive LIKE and the ET
// collation.
// Returns an SQLite result code.
int registerAll(sqlite3* db);

// Gives a register file's connection its page cache: a register of a million assets is close to a
// gigabyte, and with SQLite's default 2 MB a list, a statistics run or a stocktaking of it reads
// its pages again and again, and a long write transaction spills to the file before its end.
// 64 MB at most, taken as used. Returns an SQLite result code.
int setPageCache(sqlite3* db);

// Compares two UTF-16 texts as the ET collation orders them: negative, 0 or positive. For code
// that must tell groups apart exactly as the engine grouped and ordered them.
int compareEt(const char16_t* a, int lenA, const char16_t* b, int lenB);

// Version of the ICU collator behind ET, as "a.b.c.d"; stored in a register so that its
// indexes are rebuilt when a newer ICU orders text differently.
const char* collatorVersion();

} // namespace palvik::sqlfn
