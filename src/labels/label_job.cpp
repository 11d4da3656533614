#include "label_job.h"

#include "label_face.h"
#include "scanner_conversion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPagedPaintDevice>
#include <QPainter>

namespace palvik::labels {

QStringList summaryLines(const LabelSummary& s, CodeKind code) {
    QStringList out;
    if (!s.sheetProblem.isEmpty()) {
        out << s.sheetProblem;
        return out;
    }
    out << QCoreApplication::translate("palvik::labels::LabelJob", "Kleebiseid: %1, lehti: %2")
               .arg(s.labels)
               .arg(s.pages);
    if (s.missing > 0)
        out << (code == CodeKind::Serial
                    ? QCoreApplication::translate("palvik::labels::LabelJob",
                                                  "Kleebiseta jäi %n vara: seerianumber puudub",
                                                  nullptr, s.missing)
                    : QCoreApplication::translate("palvik::labels::LabelJob",
                                                  "Kleebiseta jäi %n vara: inventari number puudub",
                                                  nullptr, s.missing));
    if (s.refused > 0)
        out << QCoreApplication::translate("palvik::labels::LabelJob",
                                           "Kleebiseta jäi %n vara: numbris on märke, mida "
                                           "valitud vöötkood ei esita",
                                           nullptr, s.refused);
    if (s.tooBig > 0)
        out << QCoreApplication::translate("palvik::labels::LabelJob",
                                           "Kleebiseta jäi %n vara: vöötkood ei mahu kleebisele",
                                           nullptr, s.tooBig);
    return out;
}

QString scannerWarning(const LabelSummary& s) {
    if (s.misread == 0 || !s.sheetProblem.isEmpty())
        return {};
    return QCoreApplication::translate("palvik::labels::LabelJob",
                                       "Käsiskänner loeb praeguste seadetega %n koodi teiseks "
                                       "numbriks (näiteks %1 → %2): inventuuris neid varasid ei "
                                       "leita!",
                                       nullptr, s.misread)
        .arg(s.misreadCode, s.misreadAs);
}

bool scannerReadsBack(const QString& code, const editors::ScanSet& set) {
    return editors::sameScannedNumber(editors::ScanMuuda(code, set), code);
}

QPageLayout pageLayoutOf(const LabelSheet& sheet) {
    return QPageLayout(QPageSize(sheet.paper, QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

LabelJob::LabelJob(std::vector<LabelAsset> assets, QString organisation)
    : m_assets(std::move(assets)), m_organisation(std::move(organisation)) {}

Barcode LabelJob::encode(Symbology symbology, const QString& code) {
    QElapsedTimer clock;
    clock.start();
    Barcode b = encodeBarcode(symbology, code);
    m_encodingNs += clock.nsecsElapsed();
    return b;
}

const std::vector<LabelJob::CodeSize>& LabelJob::sizes(CodeKind code, Symbology symbology) {
    auto& kept = m_sizes[{code, symbology}];
    if (kept.size() == m_assets.size())
        return kept;
    kept.reserve(m_assets.size());
    for (const LabelAsset& a : m_assets) {
        const QString number = codeOf(a, code);
        CodeSize size;
        if (!number.isEmpty()) {
            const Barcode b = encode(symbology, number);
            if (b.ok())
                size = {b.modulesWide, b.modulesHigh};
        }
        kept.push_back(size);
    }
    return kept;
}

LabelSummary LabelJob::check(const LabelSheet& sheet, int start, const LabelOptions& options,
                             const editors::ScanSet& scanSet) {
    LabelSummary s;
    s.sheetProblem = sheetProblem(sheet);
    if (!s.sheetProblem.isEmpty())
        return s;
    const std::vector<CodeSize>& size = sizes(options.code, options.symbology);
    const LabelFitter fitter(sheet.label, options.symbology);
    for (size_t i = 0; i < m_assets.size(); ++i) {
        const QString number = codeOf(m_assets[i], options.code);
        if (number.isEmpty()) {
            ++s.missing;
        } else if (size[i].wide == 0) {
            ++s.refused;
        } else if (!fitter.fits(size[i].wide, size[i].high)) {
            ++s.tooBig;
        } else {
            ++s.labels;
            if (!scannerReadsBack(number, scanSet) && s.misread++ == 0) {
                s.misreadCode = number;
                s.misreadAs = editors::ScanMuuda(number, scanSet);
            }
        }
    }
    s.pages = pageCount(sheet, start, s.labels);
    return s;
}

std::vector<int> LabelJob::printed(const LabelSheet& sheet, const LabelOptions& options) {
    std::vector<int> out;
    if (!sheetProblem(sheet).isEmpty())
        return out;
    const std::vector<CodeSize>& size = sizes(options.code, options.symbology);
    const LabelFitter fitter(sheet.label, options.symbology);
    for (size_t i = 0; i < m_assets.size(); ++i)
        if (size[i].wide > 0 && fitter.fits(size[i].wide, size[i].high))
            out.push_back(int(i));
    return out;
}

bool LabelJob::render(QPagedPaintDevice& device, const LabelSheet& sheet, int start,
                      const LabelOptions& options,
                      const std::function<void(int page, int pages)>& progress) {
    const std::vector<int> labels = printed(sheet, options);
    const int pages = pageCount(sheet, start, int(labels.size()));
    const LabelFitter fitter(sheet.label, options.symbology);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Millimetres from the paper's edge: the device prints the full page.
    const double perMm = device.logicalDpiX() / 25.4;
    int page = 0;
    if (progress && pages > 0)
        progress(0, pages);
    for (size_t n = 0; n < labels.size(); ++n) {
        const LabelSlot slot = slotOf(sheet, start, int(n));
        if (slot.page != page) {
            page = slot.page;
            if (progress)
                progress(page, pages);
            if (!device.newPage()) {
                painter.end();
                return false;
            }
        }
        const LabelAsset& asset = m_assets[size_t(labels[n])];
        const QString number = codeOf(asset, options.code);
        const Barcode code = encode(options.symbology, number);
        const QStringList lines = {lineText(asset, options.lines[0], m_organisation),
                                   lineText(asset, options.lines[1], m_organisation)};
        const std::optional<LabelFace> face = fitter.fit(code, number, lines);
        if (!face)
            continue; // checked before: does not happen
        painter.save();
        painter.scale(perMm, perMm);
        painter.translate(labelRect(sheet, slot).topLeft());
        fitter.paint(painter, *face, code);
        painter.restore();
    }
    return painter.end();
}

} // namespace palvik::labels
