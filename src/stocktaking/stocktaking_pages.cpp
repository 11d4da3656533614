#include "stocktaking_pages.h"

#include "TframeInventuur.h"
#include "TfrmMain.h"
#include "TfrmSaadaInventuuri.h"
#include "TfrmScan3.h"
#include "scanner_panels.h"

namespace palvik::stocktaking {

void registerStocktakingPages(app::TfrmMain& main) {
    main.registerPage(
        23, [](app::TfrmMain& m, int) -> QWidget* { return new TframeInventuur(m); },
        [](QWidget* page, int id) { static_cast<TframeInventuur*>(page)->Algus(id); });
    app::TfrmMain::StocktakingCommands commands;
    commands.sendList = [&main](QWidget* list) { sendFromList(main, list); };
    commands.sendAsset = [&main](qint64 id) { sendAsset(main, id); };
    commands.scanList = [&main](QWidget* list) { openListScanner(main, list); };
    commands.testScanner = [&main] {
        TfrmScan3 dialog(main);
        main.prompts().exec(dialog);
    };
    main.setStocktakingCommands(std::move(commands));
}

} // namespace palvik::stocktaking
