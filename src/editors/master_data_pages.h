#pragma once

namespace palvik::app {
class TfrmMain;
}

namespace palvik::editors {

// Registers the editors of locations (13), classes (15), software titles (17), users (19) and
// departments (21) with the main window.
void registerMasterDataEditors(app::TfrmMain& main);

} // namespace palvik::editors
