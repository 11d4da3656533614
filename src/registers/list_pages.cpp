#include "list_pages.h"

#include "TframeSeade.h"
#include "TfrmValik.h"
#include "TfrmMain.h"
#include "column_catalogue.h"
#include "condition_form_widget.h"
#include "ting_forms.h"


namespace palvik::registers {

void registerListPages(app::TfrmMain& main)
{
    main.setPickers(openValuePicker, openDatePicker);
    for (int tag : registerTags()) {
        main.registerPage(
            tag,
            [tag](app::TfrmMain& m, int) {
                auto* page = new TframeSeade(m, tag);
                // The asset register's own form arrives later; its default condition applies.
                if (QWidget* form = createConditionForm(tag, page->Panel1(), *page, m.KuupNr())) {
                    page->setProperty("conditionForm", QVariant::fromValue<QObject*>(form));
                    page->dockConditionForm(form);
                    // A row label opens its picker for this page.
                    QObject::connect(static_cast<ConditionFormWidget*>(form),
                                     &ConditionFormWidget::pickerRequested, page,
                                     [&m](int number, bool date) {
                                         if (date)
                                             m.Valikuaken2(number);
                                         else
                                             m.Valikuaken(number);
                                     });
                }
                return page;
            },
            [](QWidget* page, int) {
                auto* list = static_cast<TframeSeade*>(page);
                if (auto* form = qobject_cast<QWidget*>(list->property("conditionForm").value<QObject*>()))
                    startConditionForm(form);
                list->start();
            });
    }
}

} // namespace palvik::registers
