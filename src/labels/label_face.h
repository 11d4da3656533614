#pragma once

#include "barcode.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace palvik::labels {

// Bars and modules narrower than this are not read reliably by ordinary scanners and printers.
constexpr double kMinModuleMm = 0.25;

// One line of plain text on a label: its text as drawn (shortened to fit) and its place.
struct FaceText {
    QString text;
    QRectF rect; // mm from the label's top left
    double fontMm = 0;
};

// Where the parts of one label go, in mm from the label's top left. The quiet zone around the
// symbol is kept free: no text is ever drawn over the code.
struct LabelFace {
    std::vector<FaceText> lines;
    QRectF quiet;  // the symbol with its quiet zone
    QRectF symbol; // the dark modules' area
    double moduleMm = 0;
    FaceText code; // the code in plain text, under the symbol
};

// Fits the parts of a label into a label of one size: the symbol as large as the room allows
// (bars up to 0.5 mm, 2D modules up to 1 mm), the code under it, the text lines where the symbol
// leaves room (above a linear code, beside a 2D code), shortened with an ellipsis when they are too
// long.
class LabelFitter {
public:
    LabelFitter(const QSizeF& labelMm, Symbology symbology,
                const QString& fontFamily = QStringLiteral("Arial"));

    const QSizeF& labelSize() const { return m_label; }
    // Whether a symbol of this size fits with modules of at least kMinModuleMm.
    bool fits(int modulesWide, int modulesHigh) const;
    // Nothing when the symbol does not fit.
    std::optional<LabelFace> fit(const Barcode& code, const QString& codeText,
                                 const QStringList& lines) const;
    // Paints the label with its top left at the painter's origin; the painter works in mm.
    void paint(QPainter& painter, const LabelFace& face, const Barcode& code) const;

    // The text shortened with "…" to at most `widthMm` in a font `fontMm` high.
    QString elided(const QString& text, double fontMm, double widthMm) const;
    double textWidth(const QString& text, double fontMm) const;

private:
    // Room for the symbol with its quiet zone, and the module that fills it.
    double moduleFor(int modulesWide, int modulesHigh, const QSizeF& room) const;
    QFont font(double fontMm) const;
    FaceText codeLine(const QString& text, const QRectF& room) const;

    QSizeF m_label;
    Symbology m_symbology;
    int m_quiet;
    QString m_family;
    double m_padding;
    double m_fontMm;
    double m_line;   // the height of a line of text
    QImage m_device; // fonts are measured at 0.01 mm a pixel
};

} // namespace palvik::labels
