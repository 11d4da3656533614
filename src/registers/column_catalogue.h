#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace palvik::registers {

// Register tags of the seven list pages; the tag + 1 is the matching editor.
inline constexpr int kTagVara = 10;
inline constexpr int kTagAsukoht = 12;
inline constexpr int kTagKlass = 14;
inline constexpr int kTagTarkvara = 16;
inline constexpr int kTagKasutaja = 18;
inline constexpr int kTagOsakond = 20;
inline constexpr int kTagInventuur = 22;
// The change log: a list without an editor; nothing of it is changed through the program.
inline constexpr int kTagLogi = 24;

enum class ColumnKind { Text, Flag, Date, Money, Number, Memo, Computed };
// Amounts and counts: right-aligned in the grid and in print.
inline bool isNumericKind(ColumnKind k) {
    return k == ColumnKind::Number || k == ColumnKind::Money || k == ColumnKind::Computed;
}

// One list column. The position in its register's list (1-based) is the catalogue number that
// the user's settings store, so entries are never reordered.
struct CatalogueEntry {
    const char* caption; // UTF-8, Estonian; shown through kCaptionContext
    const char* table;
    const char* field;
    const char* join; // empty for the main table
    ColumnKind kind;
};

// Where the captions are translated; imports match the captions of every language through it.
inline constexpr char kCaptionContext[] = "palvik::registers::ColumnCatalogue";

// The four parallel lists that the list page and the column dialog read.
struct Catalogue {
    QStringList captions;
    QStringList tables;
    QStringList fields;
    QStringList joins;
    int size() const { return static_cast<int>(captions.size()); }
};

// The list query's select-and-from text and its join conditions (which open the WHERE clause).
struct QueryHead {
    QString selectFrom;
    QString joins;
};

// Tags 10, 12, …, 24 in menu order.
const std::vector<int>& registerTags();
bool isRegisterTag(int tag);

// Empty for a tag that is not a register list.
std::span<const CatalogueEntry> catalogueEntries(int tag);
// Captions in the interface's language.
Catalogue catalogue(int tag);
QString shownCaption(const CatalogueEntry& entry);
QString registerWord(int tag);
// The list tag of a register word ("Vara": 10); 0 for none.
int registerTag(const QString& word);
// "PV_" + the register word.
QString mainTable(int tag);

// Characters of a memo column for the list setting `KommPikk`; out-of-range values count as 2.
int kommPikkLength(int kommPikkSetting);

// The select item that shows a catalogue field in the list.
QString columnExpression(const QString& field, const QString& table, int dateFormatNr,
                         int kommPikkSetting);

// The FROM text that replaces the class register's FROM list when `expression` defines Omadusi;
// empty otherwise.
QString classFromOverride(const QString& expression);

// Entries beyond the end of `visible` count as hidden. The FROM list and the join conditions do
// not depend on the visibility.
QueryHead queryHead(int tag, const std::vector<bool>& visible, int dateFormatNr,
                    int kommPikkSetting);

} // namespace palvik::registers
