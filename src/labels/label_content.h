#pragma once

#include "barcode.h"

#include <QString>
#include <QStringList>

#include <array>

namespace palvik::labels {

// What a label is made of: one asset's stored values.
struct LabelAsset {
    qint64 id = 0;
    QString inventory; // PV_Vara.Invent_nr
    QString serial;    // PV_Vara.Seeria_nr
    QString className;
    QString maker;
    QString model;
    QString location; // the location path
    QString user;
};

// The number that becomes the code.
enum class CodeKind { Inventory = 1, Serial = 2 };

// The text lines a label may carry besides its code.
enum class TextField { None = 0, Organisation, Class, MakerModel, Location, User };

struct LabelOptions {
    CodeKind code = CodeKind::Inventory;
    Symbology symbology = Symbology::Code128;
    std::array<TextField, 2> lines{TextField::Organisation, TextField::MakerModel};
};

// The captions of the text fields in the order of TextField, as the dialog offers them.
const QStringList& textFieldCaptions();

// The stored number exactly as it is (case and signs included); empty when the asset has none
// (a stored empty text is a single space).
QString codeOf(const LabelAsset& asset, CodeKind kind);
// The text of one line; empty when the asset has no such value.
QString lineText(const LabelAsset& asset, TextField field, const QString& organisation);

} // namespace palvik::labels
