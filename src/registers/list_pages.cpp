#include "list_pages.h"

#include "TframeSeade.h"
#include "TfrmMain.h"
#include "column_catalogue.h"

#include <QLayout>

namespace palvik::registers {

void registerListPages(app::TfrmMain& main)
{
    for (int tag : registerTags()) {
        main.registerPage(
            tag, [tag](app::TfrmMain& m, int) { return new TframeSeade(m, tag); },
            [](QWidget* page, int) { static_cast<TframeSeade*>(page)->start(); });
    }
}

} // namespace palvik::registers
