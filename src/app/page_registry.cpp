#include "page_registry.h"

#include "TfrmMain.h"

namespace palvik::app {

void registerPages(TfrmMain& main)
{
    // Register lists, editors, settings, about, reports and statistics register here as they
    // are built; menu items of pages that do not exist stay disabled.
    Q_UNUSED(main);
}

} // namespace palvik::app
