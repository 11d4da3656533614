/*
 * Times label making for up to 10,000 assets: reading them, checking the job and writing the whole
 * PDF, the last two for each symbology. One ListQuery feeds it all, so the raw query, the
 * program's read and the PDF select by the same conditions. The assets kept from the last timed
 * read serve both checks, while each PDF run reads them again.
 */
#include "labels_bench.h"

#include "bench_timing.h"
#include "column_catalogue.h"
#include "database.h"
#include "label_job.h"
#include "label_source.h"
#include "list_query.h"
#include "scanner_conversion.h"
#include "sql_dialect.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace palvik::bench {
namespace {

constexpr int kLabels = 10000;

// The asset list as the list page runs it, narrowed to its first kLabels assets with a number.
registers::ListQuery labelList(db::Database& db) {
    const QString numbered = QStringLiteral(" Maha=0 AND PV_Vara.Invent_nr<>' '");
    // OFFSET 9999 lands on the 10,000th numbered asset by ID, whose ID becomes the upper bound in
    // parWhere2. Without such a row no bound is added and all the numbered assets are taken.
    const QVariant last =
        db.value(QStringLiteral("SELECT ID FROM PV_Vara WHERE") + numbered +
                 QStringLiteral(" ORDER BY ID LIMIT 1 OFFSET %1;").arg(kLabels - 1));
    const registers::QueryHead head = registers::queryHead(registers::kTagVara, {}, 1, 2);
    registers::ListQuery q;
    q.tag = registers::kTagVara;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    q.parWhere2 =
        numbered +
        (last.isValid() ? QStringLiteral(" AND PV_Vara.ID<=%1").arg(last.toLongLong()) : QString());
    q.parSort = QStringLiteral("Invent_nr ASC");
    return q;
}

} // namespace

void runLabels(db::Database& db, sqlite3* raw, int runs,
               const std::function<void(const Figure&)>& report) {
    const registers::ListQuery list = labelList(db);
    const QString labelQuery = labels::labelListQuery(list);
    const QByteArray sql = db::translateJet(labelQuery).toUtf8();
    // Measured once and set beside the read and both PDF figures. It covers the query alone, not
    // encoding or drawing.
    const double rawMs = measure(runs, [&] { rawStep(raw, sql, -1, true); });

    Figure read{QStringLiteral("labels-read")};
    std::vector<labels::LabelAsset> assets;
    read.programMs = measure(runs, [&] { assets = labels::listAssets(db, list); });
    read.rawMs = rawMs;
    report(read);

    const labels::LabelSheet sheet = labels::sheetPresets()[0].sheet;
    const editors::ScanSet scan;
    const QString organisation = labels::organisationName(db);
    for (const auto& [name, symbology] :
         {std::pair{QStringLiteral("code128"), labels::Symbology::Code128},
          std::pair{QStringLiteral("qr"), labels::Symbology::QrCode}}) {
        const labels::LabelOptions options{
            labels::CodeKind::Inventory,
            symbology,
            {labels::TextField::Organisation, labels::TextField::MakerModel}};
        Figure check{QStringLiteral("labels-%1-check").arg(name)};
        labels::LabelSummary summary;
        check.programMs = measure(runs, [&] {
            // Built anew in each call, so no run gains from what an earlier job has done.
            labels::LabelJob job(assets, organisation);
            summary = job.check(sheet, 1, options, scan);
        });
        report(check);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kleebised.pdf"));
        // Declared outside the timed lambda because encodingMs() is asked afterwards; emplace
        // still builds the job within the timing.
        std::optional<labels::LabelJob> job;
        Figure pdf{QStringLiteral("labels-%1-pdf").arg(name)};
        pdf.programMs = once([&] {
            job.emplace(labels::listAssets(db, list), organisation);
            summary = job->check(sheet, 1, options, scan);
            // Local to the lambda, so the writer is destroyed before the file size is read below.
            QPdfWriter writer(path);
            writer.setPageLayout(labels::pageLayoutOf(sheet));
            if (!job->render(writer, sheet, 1, options))
                throw std::runtime_error("PDF not written");
        });
        pdf.rawMs = rawMs;
        report(pdf);
        report({QStringLiteral("labels-%1-pdf-encoding").arg(name), job->encodingMs(), 0});
        std::fprintf(stderr, "labels-%s-pdf: %d labels, %d pages, %lld bytes\n", qPrintable(name),
                     summary.labels, summary.pages, QFileInfo(path).size());
    }
}

} // namespace palvik::bench
