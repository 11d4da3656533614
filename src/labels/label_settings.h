#pragma once

#include "label_content.h"
#include "label_sheet.h"

#include <QString>

#include <functional>

namespace palvik::labels {

// The labels dialog's choices, kept per user in the settings section "Kleebised". The start
// position is not kept: it belongs to the half-used sheet in hand.
struct LabelChoices {
    int preset = 0;    // index in sheetPresets(), or customPresetIndex()
    LabelSheet custom; // the custom layout (A4), as last typed
    LabelOptions options;

    // The sheet the labels are printed on.
    LabelSheet sheet() const;
};

// The settings section and a reader and writer of one key's text ("" when missing).
inline const QString kLabelSection = QStringLiteral("Kleebised");
using ReadKey = std::function<QString(const QString& key)>;
using WriteKey = std::function<void(const QString& key, const QString& value)>;

// Choices read from the settings; a missing or unusable value takes its default (the A4 sheet
// of 3 × 8 labels of 70 × 37 mm, the inventory number as Code 128).
LabelChoices readChoices(const ReadKey& read);
void writeChoices(const LabelChoices& choices, const WriteKey& write);

} // namespace palvik::labels
