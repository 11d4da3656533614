#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace palvik::labels {

// A sheet of labels, measured in millimetres from the paper's top left edge: the printout adds
// no printer margins, so the labels land where the sheet's own grid has them.
struct LabelSheet {
    QSizeF paper{210, 297};
    QSizeF label{70, 37};
    int columns = 3;
    int rows = 8;
    double marginLeft = 0;
    double marginTop = 0.5;
    double gapX = 0; // between columns
    double gapY = 0; // between rows

    int perPage() const { return columns * rows; }
    bool operator==(const LabelSheet&) const = default;
};

struct SheetPreset {
    QString caption;
    LabelSheet sheet;
};

// The sheets the dialog offers, the custom layout after them. The first is the default.
const std::vector<SheetPreset>& sheetPresets();
// Index of the custom layout in the dialog's list (after the presets); its paper is A4.
int customPresetIndex();

// Where one label goes: its sheet (0-based) and its place on the sheet.
struct LabelSlot {
    int page = 0;
    int column = 0;
    int row = 0;
    bool operator==(const LabelSlot&) const = default;
};

// The first sheet starts at position `start` (1-based, row by row; out of range counts as 1), so
// a half-used sheet is not wasted; later sheets start at their first label.
int clampStart(const LabelSheet& sheet, int start);
LabelSlot slotOf(const LabelSheet& sheet, int start, int index);
// The label's rectangle on its sheet, in mm from the paper's edge.
QRectF labelRect(const LabelSheet& sheet, const LabelSlot& slot);
int pageCount(const LabelSheet& sheet, int start, int labels);

// Empty when the layout fits its paper; otherwise what is wrong, to show the user.
QString sheetProblem(const LabelSheet& sheet);

} // namespace palvik::labels
