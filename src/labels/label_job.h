#pragma once

#include "label_content.h"
#include "label_sheet.h"

#include <QPageLayout>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace palvik::editors {
struct ScanSet;
}

namespace palvik::labels {

// What a printout of labels will hold, told in the dialog before anything is printed.
struct LabelSummary {
    int labels = 0;
    int pages = 0;
    int missing = 0; // without the chosen number
    int refused = 0; // numbers the chosen symbology cannot hold
    int tooBig = 0;  // codes whose modules would be narrower than 0.25 mm on this label
    int misread = 0; // codes the current scanner set turns into another number
    QString misreadCode, misreadAs; // the first of them, and what the scanner makes of it
    QString sheetProblem;
};

// The dialog's lines for a summary, Estonian, one message each: how many labels on how many
// sheets and what was left out (or what is wrong with the sheet).
QStringList summaryLines(const LabelSummary& summary, CodeKind code);
// The warning that the scanner will not read the codes back; empty when it will.
QString scannerWarning(const LabelSummary& summary);

// Whether the stocktaking scanner, converting a scan of `code` with `set`, finds that number again.
bool scannerReadsBack(const QString& code, const editors::ScanSet& set);

// The paper of a sheet, without printer margins: labels are measured from the paper's edge.
QPageLayout pageLayoutOf(const LabelSheet& sheet);

// The labels of a list (or of one asset) in its order: which assets get a label and where, what
// keeps the others out, and the printout. The codes' sizes are encoded once per kind of code and
// symbology and kept, so changing the sheet or going back to a symbology costs nothing.
class LabelJob {
public:
    LabelJob(std::vector<LabelAsset> assets, QString organisation);

    const std::vector<LabelAsset>& assets() const { return m_assets; }
    const QString& organisation() const { return m_organisation; }

    LabelSummary check(const LabelSheet& sheet, int start, const LabelOptions& options,
                       const editors::ScanSet& scanSet);
    // The assets that get a label, in list order (indexes into assets()).
    std::vector<int> printed(const LabelSheet& sheet, const LabelOptions& options);
    // Paints every page; false when the device cannot start or take another page. `progress` is
    // told each page before it is painted.
    bool render(QPagedPaintDevice& device, const LabelSheet& sheet, int start,
                const LabelOptions& options,
                const std::function<void(int page, int pages)>& progress = {});
    // The time all barcode encoding of this job has taken so far, in milliseconds.
    double encodingMs() const { return m_encodingNs / 1e6; }

private:
    struct CodeSize {
        int wide = 0; // 0: the symbology cannot hold the number
        int high = 0;
    };
    const std::vector<CodeSize>& sizes(CodeKind code, Symbology symbology);
    Barcode encode(Symbology symbology, const QString& code);

    std::vector<LabelAsset> m_assets;
    QString m_organisation;
    std::map<std::pair<CodeKind, Symbology>, std::vector<CodeSize>> m_sizes;
    qint64 m_encodingNs = 0;
};

} // namespace palvik::labels
