#include "page_registry.h"

#include "TframeStatistika.h"
#include "TfrmMain.h"
#include "list_pages.h"
#include "master_data_pages.h"

namespace palvik::app {

void registerPages(TfrmMain& main)
{
    // Menu items of pages that do not exist yet stay disabled.
    registers::registerStatisticsPage(main);
    registers::registerListPages(main);
    editors::registerMasterDataEditors(main);
}

} // namespace palvik::app
