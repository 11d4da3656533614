#pragma once

namespace palvik::app {

class TfrmMain;

// Tells the main window which workspace pages exist in this build.
void registerPages(TfrmMain& main);

} // namespace palvik::app
