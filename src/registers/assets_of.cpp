#include "assets_of.h"

#include "TfrmMain.h"
#include "column_catalogue.h"
#include "condition_form_widget.h"

namespace palvik::registers {

QWidget* showAssetsOf(app::TfrmMain& main, AssetsOf kind, const QString& name)
{
    // The asset form's row and comparison: "x" (equals); a location shows itself and the
    // locations below it, never a sibling that merely begins with its name.
    struct Row {
        const char* input;
        int comparison;
    };
    static const Row rows[] = {{"Edit35", 3}, {"Edit24", 3}, {"Edit37", 1}, {"Edit36", 3}, {"Edit6", 3}};
    const Row& row = rows[static_cast<int>(kind)];
    QWidget* page = main.UusLeht(kTagVara, 0);
    auto* form = page ? page->findChild<QWidget*>(QStringLiteral("Panel1"))
                            ->findChild<ConditionFormWidget*>(QStringLiteral("TingRiistvara"))
                      : nullptr;
    if (form && kind == AssetsOf::Asukoht)
        form->setSubtreeRow(QLatin1String(row.input), name);
    else if (form)
        form->setRow(QLatin1String(row.input), row.comparison, name);
    return page;
}

} // namespace palvik::registers
