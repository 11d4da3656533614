#include "label_command.h"

#include "TframeSeade.h"
#include "TframeSeade2.h"
#include "TfrmKleebised.h"
#include "TfrmMain.h"
#include "column_catalogue.h"
#include "label_source.h"
#include "long_work.h"

#include <optional>

namespace palvik::labels {
namespace {

const QString kWaitText = QStringLiteral("Kleebiste koostamine...");

bool unchanged(const editors::TframeSeade2& editor) {
    for (int t = 0; t < editors::kAssetTabCount; ++t)
        if (editor.tabState(editors::AssetTab(t)) == editors::TabState::Changed)
            return false;
    return true;
}

} // namespace

bool labelsOffered(QWidget* page) {
    if (const auto* list = qobject_cast<registers::TframeSeade*>(page))
        return list->tag() == registers::kTagVara;
    if (const auto* editor = qobject_cast<editors::TframeSeade2*>(page))
        return editor->recordNr() > 0 && unchanged(*editor); // what the register holds
    return false;
}

void openLabels(app::TfrmMain& main, QWidget* page) {
    db::Database& db = main.connection().database();
    std::optional<LabelJob> job;
    if (auto* list = qobject_cast<registers::TframeSeade*>(page)) {
        const int listed = list->model()->rowCount();
        if (listed == 0) {
            main.Teade(QStringLiteral("Kleebiseid tühjast päringust koostada ei saa!"));
            return;
        }
        app::LongWork wait(&main, db, kWaitText, listed);
        job.emplace(listAssets(db, list->model()->query(),
                               [&](int read) {
                                   if (read > listed)
                                       wait.setCount(read);
                                   wait.step(read);
                               }),
                    organisationName(db));
    } else if (auto* editor = qobject_cast<editors::TframeSeade2*>(page)) {
        std::vector<LabelAsset> asset = assetById(db, editor->recordNr());
        if (asset.empty()) {
            main.Teade(QStringLiteral("Kirje on juba kustutatud!"));
            return;
        }
        job.emplace(std::move(asset), organisationName(db));
    } else {
        return;
    }
    TfrmKleebised dialog(main, std::move(*job), &main);
    main.prompts().exec(dialog);
}

void registerLabels(app::TfrmMain& main) {
    main.setLabels(&labelsOffered, [&main](QWidget* page) { openLabels(main, page); });
}

} // namespace palvik::labels
