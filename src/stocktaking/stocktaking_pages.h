#pragma once

namespace palvik::app {
class TfrmMain;
}

namespace palvik::stocktaking {

// Registers the stocktaking editor (tag 23) and the stocktaking commands of other pages: sending
// assets from the asset list and the asset editor, the asset list's scanner panel and the scanner
// test window.
void registerStocktakingPages(app::TfrmMain& main);

} // namespace palvik::stocktaking
