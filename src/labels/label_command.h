#pragma once

class QWidget;

namespace palvik::app {
class TfrmMain;
}

namespace palvik::labels {

// "Kleebised": offered on the asset list (every listed asset, in the list's order) and on a saved,
// unchanged asset in the asset editor (that asset); registered with the main window.
void registerLabels(app::TfrmMain& main);
bool labelsOffered(QWidget* page);
// Reads the page's assets and shows the labels dialog.
void openLabels(app::TfrmMain& main, QWidget* page);

} // namespace palvik::labels
