#include "master_data_pages.h"

#include "TframeAsukoht.h"
#include "TframeKasutaja.h"
#include "TframeKlass.h"
#include "TframeOsakond.h"
#include "TframeTarkvara.h"
#include "TfrmMain.h"

namespace palvik::editors {
namespace {

template <typename Page> void registerEditor(app::TfrmMain& main, int tag) {
    main.registerPage(
        tag, [](app::TfrmMain& m, int) { return new Page(m); },
        [](QWidget* page, int id) { static_cast<Page*>(page)->start(id); });
}

} // namespace

void registerMasterDataEditors(app::TfrmMain& main) {
    registerEditor<TframeAsukoht>(main, 13);
    registerEditor<TframeKlass>(main, 15);
    registerEditor<TframeTarkvara>(main, 17);
    registerEditor<TframeKasutaja>(main, 19);
    registerEditor<TframeOsakond>(main, 21);
}

} // namespace palvik::editors
