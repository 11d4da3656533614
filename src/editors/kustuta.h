#pragma once

#include <QtGlobal>

namespace palvik::app {
class TfrmMain;
}

namespace palvik::editors {

// Asks twice, deletes the record with its dependent rows and marks the open lists for refresh.
// 1 when deleted; 0 when refused by the user, already gone, or stopped by a database error
// (shown in the error box).
int Kustuta(app::TfrmMain& main, int tag, qint64 id);

// The list page's "Kustuta": checks for a selected row and for references, then deletes.
// True when the list must re-query.
bool deleteFromList(app::TfrmMain& main, int tag, qint64 id, int rowCount);

} // namespace palvik::editors
