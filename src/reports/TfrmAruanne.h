#pragma once

#include "report_document.h"

#include <QPrintPreviewDialog>

#include <memory>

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
    TfrmAruanne(app::TfrmMain& main, ReportDocument document, bool pageNumbers,
                QWidget* parent = nullptr);
    ~TfrmAruanne() override;

    ReportLayout& layout() { return *m_layout; }
    // The print dialog, then the printout; the viewer closes after a printout.
    void print();
    // Paints the report on `printer`; a printout or file that cannot be made is told to the
    // user ("Printimine ebaõnnestus!").
    bool paint(QPrinter* printer);

    void done(int result) override;

private:
    void restorePageSetup();
    void savePageSetup();

    app::TfrmMain& m_main;
    std::unique_ptr<ReportLayout> m_layout;
};

} // namespace palvik::reports
