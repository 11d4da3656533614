#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace palvik::import {

// What a file is imported into: the asset register or a master-data list, by its list's tag.
enum class Target {
    Vara = 10,
    Asukohad = 12,
    Klassid = 14,
    Tarkvara = 16,
    Kasutajad = 18,
    Osakonnad = 20
};
const std::vector<Target>& targets();
// "Vara", "Asukohad", … in the interface's language.
QString targetName(Target target);
// The same in Estonian, the register's language, for what is stored.
QString estonianTargetName(Target target);

enum class FieldKind { Text, Memo, Flag, Date, Money, Number, SoftwareSet, Parameter, Derived };

// Where the list columns' captions are translated.
inline constexpr char kCatalogueContext[] = "palvik::registers::ColumnCatalogue";

// A field that a column can be imported into.
struct Field {
    QString name; // the catalogue's field name (or an own one): stored with a mapping
    // The list's caption in Estonian: a header equal to it in any of the interface's languages
    // maps by itself.
    QString caption;
    FieldKind kind = FieldKind::Text;
    // Where its text is stored, for the length limit; empty when it is no stored text.
    QString table;
    QString column;
    const char* context = kCatalogueContext; // of the caption's translations
};

// The caption as the interface's language writes it.
QString fieldCaption(const Field& field);
// An Estonian text and its translations into every language of the interface, Estonian first:
// files made in any of them are read alike.
QStringList everyLanguage(const char* context, const QString& estonian);
// A count's text ("%n kirjet") in the interface's language. Where nothing installed translates
// it (a run without the interface's translations, as palvik-import's), Estonian takes its
// forms from the translation beside the program: 1 kirje, 2 kirjet.
QString countText(const char* context, const char* source, int n);
// The same always in Estonian, for what is stored.
QString estonianCount(const char* context, const char* source, int n);

// The list's columns of the target in catalogue order, then the fields beyond them (an asset's
// write-off document, the movement's "Alus" and "Parameeter: <name>").
const std::vector<Field>& fields(Target target);
// The field of that name; -1 when the target has none.
int fieldIndex(Target target, const QString& name);
// The text limit of a field (0: none).
int fieldLength(const Field& field);

// Field names the import's logic asks for.
namespace names {
inline const QString klass = QStringLiteral("Nimetus");
inline const QString tootja = QStringLiteral("Tootja");
inline const QString mudel = QStringLiteral("Mudel");
inline const QString inventNr = QStringLiteral("Invent_nr");
inline const QString seeriaNr = QStringLiteral("Seeria_nr");
inline const QString tarkvara = QStringLiteral("Pr");
inline const QString asukoht = QStringLiteral("Asukoht");
inline const QString kasutaja = QStringLiteral("Kasutaja_Nimi");
inline const QString osakond = QStringLiteral("Osakonna_nimi");
inline const QString ostudokument = QStringLiteral("Ostudokument");
inline const QString muuja = QStringLiteral("Muuja");
inline const QString maksumus = QStringLiteral("Raha_soetus");
inline const QString valuuta = QStringLiteral("Valuuta");
inline const QString kuupOst = QStringLiteral("Kuup_ost");
inline const QString kuupGarantii = QStringLiteral("Kuup_garantii");
inline const QString ip = QStringLiteral("IP");
inline const QString nimi = QStringLiteral("Nimi");
inline const QString maha = QStringLiteral("Maha");
inline const QString kuupMaha = QStringLiteral("Kuup_maha");
inline const QString mahaPohjus = QStringLiteral("Maha_pohjus");
inline const QString mahaDok = QStringLiteral("Maha_dok");
inline const QString havit = QStringLiteral("Havit");
inline const QString kuupHavit = QStringLiteral("Kuup_havit");
inline const QString havitDok = QStringLiteral("Havit_dok");
inline const QString kommentaar = QStringLiteral("Kommentaar");
inline const QString alus = QStringLiteral("Alus");
inline const QString parameeter = QStringLiteral("Parameeter");
inline const QString aktiivne = QStringLiteral("Aktiivne");
inline const QString klassTarkvara = QStringLiteral("Tarkvara");
inline const QString litsentse = QStringLiteral("Litsentse");
inline const QString isikukood = QStringLiteral("Isikukood");
inline const QString amet = QStringLiteral("Amet");
} // namespace names

// "Parameeter: " before a parameter's name in a header, in the interface's language; a header
// may have it in any of them.
QString parameterPrefix();

// What one column is imported into: a field of the target (for a parameter with its name), or
// nothing.
struct ColumnMapping {
    int field = -1;
    QString parameter;
    bool mapped() const { return field >= 0; }
    bool operator==(const ColumnMapping&) const = default;
};
using Mapping = std::vector<ColumnMapping>;

// A header's own mapping: a list caption of any of the interface's languages, case and blanks
// ignored, or "Parameeter: <name>".
ColumnMapping headerMapping(Target target, const QString& header);
Mapping automaticMapping(Target target, const QStringList& header);
// The target whose captions the most header cells are (the nearest fit on a tie).
Target guessTarget(const QStringList& header);

// Two columns for one field (or one parameter): the message; nothing when the mapping is fine.
std::optional<QString> mappingProblem(Target target, const QStringList& header,
                                      const Mapping& mapping);

// A mapping is remembered per target and header set: its settings key and its text.
QString mappingKey(Target target, const QStringList& header);
QString encodeMapping(Target target, const Mapping& mapping);
// Names the target no longer has are left out; the mapping has `columns` entries.
Mapping decodeMapping(Target target, const QString& text, int columns);

// The stocktaking editor's CSV, told by its header (of any of the interface's languages).
bool isStocktakingHeader(const QStringList& header);

// How the mapping page names a field in its list: the caption, and what becomes of it.
QString fieldLabel(const Field& field);

} // namespace palvik::import
