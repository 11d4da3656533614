#include "label_sheet.h"

#include <QCoreApplication>

#include <algorithm>

namespace palvik::labels {
namespace {

// Rounding of millimetres typed with two decimals must not refuse a sheet that fits exactly.
constexpr double kToleranceMm = 0.01;

LabelSheet a4(double w, double h, int columns, int rows, double left, double top, double gapX,
              double gapY) {
    return {QSizeF(210, 297), QSizeF(w, h), columns, rows, left, top, gapX, gapY};
}

} // namespace

const std::vector<SheetPreset>& sheetPresets() {
    // Margins and gaps as the common A4 sheets of these sizes have them. The captions are
    // Estonian; the dialog shows them translated.
    static const std::vector<SheetPreset> presets = {
        {QString::fromUtf8(
             QT_TRANSLATE_NOOP("palvik::labels::LabelSheet", "A4, 3 × 8 kleebist 70 × 37 mm")),
         a4(70, 37, 3, 8, 0, 0.5, 0, 0)},
        {QString::fromUtf8(
             QT_TRANSLATE_NOOP("palvik::labels::LabelSheet", "A4, 4 × 10 kleebist 48,5 × 25,4 mm")),
         a4(48.5, 25.4, 4, 10, 8, 21.5, 0, 0)},
        {QString::fromUtf8(
             QT_TRANSLATE_NOOP("palvik::labels::LabelSheet", "A4, 2 × 7 kleebist 99,1 × 38,1 mm")),
         a4(99.1, 38.1, 2, 7, 4.65, 15.15, 2.5, 0)},
        {QString::fromUtf8(
             QT_TRANSLATE_NOOP("palvik::labels::LabelSheet", "Kleebiseprinter, rull 62 × 29 mm")),
         {QSizeF(62, 29), QSizeF(62, 29), 1, 1, 0, 0, 0, 0}},
    };
    return presets;
}

int customPresetIndex() {
    return int(sheetPresets().size());
}

int clampStart(const LabelSheet& sheet, int start) {
    return start >= 1 && start <= sheet.perPage() ? start : 1;
}

LabelSlot slotOf(const LabelSheet& sheet, int start, int index) {
    const int perPage = std::max(1, sheet.perPage());
    const int columns = std::max(1, sheet.columns);
    const int position = clampStart(sheet, start) - 1 + index;
    const int onPage = position % perPage;
    return {position / perPage, onPage % columns, onPage / columns};
}

QRectF labelRect(const LabelSheet& sheet, const LabelSlot& slot) {
    return {sheet.marginLeft + slot.column * (sheet.label.width() + sheet.gapX),
            sheet.marginTop + slot.row * (sheet.label.height() + sheet.gapY), sheet.label.width(),
            sheet.label.height()};
}

int pageCount(const LabelSheet& sheet, int start, int labels) {
    if (labels <= 0)
        return 0;
    return slotOf(sheet, start, labels - 1).page + 1;
}

QString sheetProblem(const LabelSheet& sheet) {
    if (sheet.columns < 1 || sheet.rows < 1 || sheet.label.width() <= 0 ||
        sheet.label.height() <= 0)
        return QCoreApplication::translate("palvik::labels::LabelSheet",
                                           "Kleebise mõõdud ja veergude ning ridade arv peavad "
                                           "olema nullist suuremad!");
    const QRectF last = labelRect(sheet, {0, sheet.columns - 1, sheet.rows - 1});
    if (last.right() > sheet.paper.width() + kToleranceMm ||
        last.bottom() > sheet.paper.height() + kToleranceMm)
        return QCoreApplication::translate("palvik::labels::LabelSheet",
                                           "Kleebised ei mahu lehele!");
    return {};
}

} // namespace palvik::labels
