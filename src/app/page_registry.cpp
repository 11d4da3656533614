#include "page_registry.h"

#include "TframeAbout.h"
#include "TframeSeade2.h"
#include "TframeSeaded.h"
#include "TframeStatistika.h"
#include "TfrmImport.h"
#include "TfrmMain.h"
#include "label_command.h"
#include "list_pages.h"
#include "master_data_pages.h"
#include "report_pages.h"
#include "stocktaking_pages.h"

namespace palvik::app {

void registerPages(TfrmMain& main) {
    // Menu items of pages that do not exist yet stay disabled.
    // Editors first: the lists enable their commands by the editors that exist.
    editors::registerAssetEditor(main);
    stocktaking::registerStocktakingPages(main);
    editors::registerMasterDataEditors(main);
    registers::registerStatisticsPage(main);
    registers::registerListPages(main);
    reports::registerReportPage(main);
    main.registerPage(
        tags::Seaded, [](TfrmMain& m, int) { return new TframeSeaded(m); },
        [](QWidget* page, int) { static_cast<TframeSeaded*>(page)->Alusta(); });
    main.registerPage(tags::Programmist, [](TfrmMain& m, int) { return new TframeAbout(m); });
    labels::registerLabels(main);
    import::registerImport(main);
}

} // namespace palvik::app
