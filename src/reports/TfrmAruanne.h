#pragma once

#include "report_document.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::reports {

class ReportLayout;

// The report viewer: Qt's print preview of the report, maximised. Ctrl+P opens the print dialog,
// Esc goes back to the report page. The paper, orientation and margins chosen here are kept in
// the settings (section "Aruanne") for the next report.
class TfrmAruanne : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // Paints every page on the printer, telling `progress` each page before it is painted; false
    // when the printer cannot take a page.
    using Render = std::function<bool(QPrinter& printer,
                                      const std::function<void(int page, int pages)>& progress)>;

    TfrmAruanne(app::TfrmMain& main, ReportDocument document, bool pageNumbers,
                QWidget* parent = nullptr);
    // Another printout through the same preview (labels): `render` paints from the paper's edge
    // on the paper of `page`, which the printout fixes (the preview offers no other paper or
    // orientation and the print dialog's paper does not replace it); nothing is kept for the
    // next report.
    TfrmAruanne(app::TfrmMain& main, const QString& title, const QString& waitText,
                const QPageLayout& page, Render render, QWidget* parent = nullptr);
    ~TfrmAruanne() override;

    // The report's layout; only for a report.
    ReportLayout& layout() { return *m_layout; }
    // The print dialog, then the printout; the viewer closes after a printout.
    void print();
    // Paints the report on `printer`; a printout or file that cannot be made is told to the
    // user ("Printimine ebaõnnestus!").
    bool paint(QPrinter* printer);

    void done(int result) override;

private:
    void hookPrintAction();
    void hidePaperActions();
    void restorePageSetup();
    void savePageSetup();

    app::TfrmMain& m_main;
    std::unique_ptr<ReportLayout> m_layout;
    Render m_render;
    QString m_waitText = tr("Aruande koostamine...");
    bool m_keepPageSetup = true;
    std::optional<QPageLayout> m_fixedPage;
};

} // namespace palvik::reports
