#pragma once

#include "report_inputs.h"

class QWidget;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::reports {

// Copies what a report of `kind` needs from its source page, once: a list's query, its
// description and its visible columns in grid order; the grid `sg` of a stocktaking or statistics
// page in the order it shows, titles first; a stocktaking's `ComboOlemas`.
ReportInputs copyReportInputs(QWidget* source, int kind, qint64 recordId);

// Tells the main window how to make the report page (tag 93).
void registerReportPage(app::TfrmMain& main);

} // namespace palvik::reports
