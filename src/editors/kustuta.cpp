#include "kustuta.h"

#include "TfrmMain.h"
#include "TfrmOota.h"
#include "deletion.h"
#include "master_data.h"

#include <QCoreApplication>

#include <memory>

namespace palvik::editors {

int Kustuta(app::TfrmMain& main, int tag, qint64 id) {
    const DeletionRule* rule = deletionRule(tag);
    if (!rule)
        return 0;
    constexpr auto risky = app::UiPrompts::Default::No;
    if (!main.TeadeKys(firstQuestion(tag),
                       QCoreApplication::translate("palvik::editors::Kustuta", "Kustutamine"),
                       false, risky))
        return 0;
    if (!main.TeadeKys(secondQuestion(tag),
                       QCoreApplication::translate("palvik::editors::Kustuta", "Kirje kustutamine"),
                       false, risky))
        return 0;

    int deleted = 0;
    main.guarded([&] {
        // Destroyed before the error box when the deletion throws.
        std::unique_ptr<app::TfrmOota> wait;
        DeletionProgress progress;
        progress.started = [&](int count) {
            wait = std::make_unique<app::TfrmOota>(
                &main,
                QCoreApplication::translate("palvik::editors::Kustuta",
                                            "Inventuuri kustutamine..."),
                count);
        };
        progress.progress = [&](int index) { wait->uuenda(index); };
        const DeletionResult result = deleteRecord(main.connection(), tag, id, progress);
        wait.reset();
        if (!result.refusal.isEmpty()) {
            main.Teade(result.refusal);
            return;
        }
        if (!result.deleted) {
            main.Teade(recordGoneMessage());
            return;
        }
        for (int t : result.refreshTags)
            main.TeataMuutusest(t);
        deleted = 1;
    });
    return deleted;
}

bool deleteFromList(app::TfrmMain& main, int tag, qint64 id, int rowCount,
                    const std::function<void()>& requery) {
    if (rowCount <= 0) {
        main.Teade(QCoreApplication::translate("palvik::editors::Kustuta",
                                               "Vali eelnevalt rida mida kustutada!"));
        return false;
    }
    bool checked = false;
    QString refusal;
    main.guarded([&] {
        refusal = referenceRefusal(main.connection(), tag, id);
        checked = true;
    });
    if (!checked)
        return false;
    if (!refusal.isEmpty()) {
        main.Teade(refusal);
        return false;
    }
    const int deleted = Kustuta(main, tag, id);
    if (requery)
        requery();
    if (deleted == 1)
        main.TeadeInfo(
            QCoreApplication::translate("palvik::editors::Kustuta", "Kirje kustutatud!"));
    return true;
}

} // namespace palvik::editors
