#include "label_face.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace palvik::labels {
namespace {

constexpr double kPxPerMm = 100; // text is measured and drawn in pixels of 0.01 mm
// Wider modules read more easily, but a linear code grows long and its bars look coarse.
constexpr double kMaxBarMm = 0.5;
constexpr double kMaxModuleMm = 1.0;
constexpr double kGapMm = 0.5;
constexpr double kMinBarMm = 3;       // shorter bars are refused
constexpr double kWantedBarMm = 5;    // text lines give way until the bars are this tall
constexpr double kMinTextMm = 5;      // text lines beside a 2D code need this much width
constexpr double kSymbolShare = 0.6;  // of the width, for a 2D code with text beside it
constexpr double kSmallestCode = 0.6; // the code's text shrinks this far before it is shortened

QImage deviceOfHundredthMm() {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kPxPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

LabelFitter::LabelFitter(const QSizeF& labelMm, Symbology symbology, const QString& fontFamily)
    : m_label(labelMm), m_symbology(symbology), m_quiet(quietZone(symbology)), m_family(fontFamily),
      m_device(deviceOfHundredthMm()) {
    const double shorter = std::min(labelMm.width(), labelMm.height());
    m_padding = std::clamp(shorter * 0.06, 1.0, 3.0);
    m_fontMm = std::clamp(labelMm.height() * 0.1, 2.0, 3.2);
    m_line = QFontMetricsF(font(m_fontMm), &m_device).height() / kPxPerMm;
}

QFont LabelFitter::font(double fontMm) const {
    QFont f(m_family);
    f.setPixelSize(std::max(1, qRound(fontMm * kPxPerMm)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double LabelFitter::textWidth(const QString& text, double fontMm) const {
    return QFontMetricsF(font(fontMm), &m_device).horizontalAdvance(text) / kPxPerMm;
}

QString LabelFitter::elided(const QString& text, double fontMm, double widthMm) const {
    const QFontMetricsF fm(font(fontMm), &m_device);
    const double width = widthMm * kPxPerMm;
    const QString out = fm.elidedText(text, Qt::ElideRight, width);
    // The metrics may round a hair past the width; one character less then.
    if (fm.horizontalAdvance(out) > width)
        return fm.elidedText(text, Qt::ElideRight, width - fm.averageCharWidth());
    return out;
}

double LabelFitter::moduleFor(int modulesWide, int modulesHigh, const QSizeF& room) const {
    const double byWidth = room.width() / (modulesWide + 2 * m_quiet);
    if (m_symbology == Symbology::Code128)
        return std::min(kMaxBarMm, byWidth);
    const double byHeight = room.height() / (modulesHigh + 2 * m_quiet);
    return std::min({kMaxModuleMm, byWidth, byHeight});
}

bool LabelFitter::fits(int modulesWide, int modulesHigh) const {
    if (modulesWide <= 0 || modulesHigh <= 0)
        return false;
    const double line = m_line;
    const QSizeF room(m_label.width() - 2 * m_padding,
                      m_label.height() - 2 * m_padding - line - kGapMm);
    if (m_symbology == Symbology::Code128 && room.height() < kMinBarMm)
        return false;
    return moduleFor(modulesWide, modulesHigh, room) >= kMinModuleMm;
}

FaceText LabelFitter::codeLine(const QString& text, const QRectF& room) const {
    double size = m_fontMm;
    while (size > m_fontMm * kSmallestCode && textWidth(text, size) > room.width())
        size -= 0.1;
    return {elided(text, size, room.width()), room, size};
}

std::optional<LabelFace> LabelFitter::fit(const Barcode& code, const QString& codeText,
                                          const QStringList& lines) const {
    if (!code.ok() || !fits(code.modulesWide, code.modulesHigh))
        return std::nullopt;
    const QRectF inner(m_padding, m_padding, m_label.width() - 2 * m_padding,
                       m_label.height() - 2 * m_padding);
    const double line = m_line;
    LabelFace face;
    QRectF codeRect(inner.left(), inner.bottom() - line, inner.width(), line);
    const double above = codeRect.top() - kGapMm; // the symbol ends here

    QStringList shown;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            shown << l;

    if (m_symbology == Symbology::Code128) {
        // Text lines at the top as long as the bars keep a useful height.
        auto barTop = [&] {
            return inner.top() + (shown.isEmpty() ? 0 : shown.size() * line + kGapMm);
        };
        while (!shown.isEmpty() && above - barTop() < kWantedBarMm)
            shown.removeLast();
        face.moduleMm = moduleFor(code.modulesWide, 1, inner.size());
        const double width = face.moduleMm * code.modulesWide;
        const double top = barTop();
        face.symbol = QRectF(inner.center().x() - width / 2, top, width, above - top);
        const double quiet = face.moduleMm * m_quiet;
        face.quiet = face.symbol.adjusted(-quiet, 0, quiet, 0);
        for (int i = 0; i < shown.size(); ++i)
            face.lines.push_back({elided(shown[i], m_fontMm, inner.width()),
                                  QRectF(inner.left(), inner.top() + i * line, inner.width(), line),
                                  m_fontMm});
        face.code = codeLine(codeText, codeRect);
        return face;
    }

    // A 2D code: the square at the left, the text lines beside it.
    const QSizeF whole(inner.width(), above - inner.top());
    QSizeF room = whole;
    if (!shown.isEmpty()) {
        room.setWidth(std::min(whole.width(), inner.width() * kSymbolShare));
        if (moduleFor(code.modulesWide, code.modulesHigh, room) < kMinModuleMm)
            room = whole;
    }
    face.moduleMm = moduleFor(code.modulesWide, code.modulesHigh, room);
    const double quiet = face.moduleMm * m_quiet;
    const QSizeF quietSize(face.moduleMm * code.modulesWide + 2 * quiet,
                           face.moduleMm * code.modulesHigh + 2 * quiet);
    const double textLeft = inner.left() + quietSize.width() + kGapMm;
    if (inner.right() - textLeft < kMinTextMm)
        shown.clear();
    const double left = shown.isEmpty() ? inner.center().x() - quietSize.width() / 2 : inner.left();
    face.quiet = QRectF(QPointF(left, inner.top()), quietSize);
    face.symbol = face.quiet.adjusted(quiet, quiet, -quiet, -quiet);
    for (int i = 0; i < shown.size() && inner.top() + (i + 1) * line <= above; ++i)
        face.lines.push_back(
            {elided(shown[i], m_fontMm, inner.right() - textLeft),
             QRectF(textLeft, inner.top() + i * line, inner.right() - textLeft, line), m_fontMm});
    codeRect.moveTop(face.quiet.bottom()); // right under the symbol's quiet zone
    if (!face.lines.empty())
        codeRect.setLeft(face.symbol.left()); // under the symbol's left edge
    face.code = codeLine(codeText, codeRect);
    return face;
}

void LabelFitter::paint(QPainter& painter, const LabelFace& face, const Barcode& code) const {
    paintBarcode(painter, code, face.symbol);
    const bool centred = m_symbology == Symbology::Code128 || face.lines.empty();
    auto text = [&](const FaceText& t, Qt::Alignment align) {
        if (t.text.isEmpty())
            return;
        painter.save();
        painter.translate(t.rect.topLeft());
        painter.scale(1 / kPxPerMm, 1 / kPxPerMm);
        painter.setFont(font(t.fontMm));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, t.rect.width() * kPxPerMm, t.rect.height() * kPxPerMm),
                         align | Qt::AlignVCenter | Qt::TextSingleLine, t.text);
        painter.restore();
    };
    for (const FaceText& l : face.lines)
        text(l, Qt::AlignLeft);
    text(face.code, centred ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace palvik::labels
