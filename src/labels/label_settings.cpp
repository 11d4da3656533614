#include "label_settings.h"

#include <utility>

namespace palvik::labels {
namespace {

constexpr int kSymbologies = 3;

int integer(const ReadKey& read, const char* key, int fallback, int low, int high) {
    bool ok = false;
    const int v = read(QLatin1String(key)).toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

double millimetres(const ReadKey& read, const char* key, double fallback, double low) {
    bool ok = false;
    const double v = read(QLatin1String(key)).toDouble(&ok);
    return ok && v >= low && v <= 1000 ? v : fallback;
}

QString mm(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

LabelSheet LabelChoices::sheet() const {
    if (preset >= 0 && preset < customPresetIndex())
        return sheetPresets()[size_t(preset)].sheet;
    return custom;
}

LabelChoices readChoices(const ReadKey& read) {
    LabelChoices c;
    c.preset = integer(read, "Leht", 0, 0, customPresetIndex());
    LabelSheet& s = c.custom;
    s.label.setWidth(millimetres(read, "Laius", s.label.width(), 1));
    s.label.setHeight(millimetres(read, "Korgus", s.label.height(), 1));
    s.columns = integer(read, "Veerge", s.columns, 1, 50);
    s.rows = integer(read, "Ridu", s.rows, 1, 100);
    s.marginLeft = millimetres(read, "Vasak", s.marginLeft, 0);
    s.marginTop = millimetres(read, "Ylal", s.marginTop, 0);
    s.gapX = millimetres(read, "VaheX", s.gapX, 0);
    s.gapY = millimetres(read, "VaheY", s.gapY, 0);
    LabelOptions& o = c.options;
    o.code = integer(read, "Kood", 1, 1, 2) == 2 ? CodeKind::Serial : CodeKind::Inventory;
    o.symbology = Symbology(integer(read, "Tyyp", 0, 0, kSymbologies - 1));
    const int fields = int(textFieldCaptions().size()) - 1;
    o.lines[0] = TextField(integer(read, "Rida1", int(o.lines[0]), 0, fields));
    o.lines[1] = TextField(integer(read, "Rida2", int(o.lines[1]), 0, fields));
    return c;
}

void writeChoices(const LabelChoices& c, const WriteKey& write) {
    const LabelSheet& s = c.custom;
    const std::pair<const char*, QString> values[] = {
        {"Leht", QString::number(c.preset)},
        {"Laius", mm(s.label.width())},
        {"Korgus", mm(s.label.height())},
        {"Veerge", QString::number(s.columns)},
        {"Ridu", QString::number(s.rows)},
        {"Vasak", mm(s.marginLeft)},
        {"Ylal", mm(s.marginTop)},
        {"VaheX", mm(s.gapX)},
        {"VaheY", mm(s.gapY)},
        {"Kood", QString::number(int(c.options.code))},
        {"Tyyp", QString::number(int(c.options.symbology))},
        {"Rida1", QString::number(int(c.options.lines[0]))},
        {"Rida2", QString::number(int(c.options.lines[1]))},
    };
    for (const auto& [key, value] : values)
        write(QLatin1String(key), value);
}

} // namespace palvik::labels
