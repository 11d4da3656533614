#pragma once

#include "csv_export.h"

#include <functional>

class QTableView;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

class ListModel;

// Asks for a CSV file name (TfrmMain::CSVfail), writes the file through `body` and offers to
// open it. A failure shows the system's message in the error box and leaves no file behind.
void saveCsv(app::TfrmMain& main, const std::function<void(csv::Writer&)>& body);

// The visible columns of a list grid in grid order, with their titles.
std::vector<csv::ListColumn> visibleListColumns(const QTableView& grid, const ListModel& model);

} // namespace palvik::registers
