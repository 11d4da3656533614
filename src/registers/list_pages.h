#pragma once

namespace palvik::app {
class TfrmMain;
}

namespace palvik::registers {

// Registers the seven list pages with the main window.
void registerListPages(app::TfrmMain& main);

} // namespace palvik::registers
