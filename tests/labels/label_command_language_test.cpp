// "Kleebised" with nothing to print, in English and Russian: the refusals in the language.
#include "TframeSeade.h"
#include "TframeSeade2.h"
#include "label_command.h"
#include "label_fixture.h"
#include "list_pages.h"
#include "main_window_language.h"

#include <QAction>

using namespace palvik;

namespace {

class LabelCommandLanguage : public test::MainWindowLanguageTest {
protected:
};

} // namespace

TEST_P(LabelCommandLanguage, NothingToPrintIsToldInTheLanguage) {
    const QString path = makeRegister(QStringLiteral("kleebised.kvx"));
    {
        db::Database d;
        ASSERT_TRUE(d.open(path, db::Database::OpenMode::ReadWrite));
        test::fillLabelFixture(d);
    }
    app::TfrmMain& w = startedWithPages(path, {}, [](app::TfrmMain& m) {
        editors::registerAssetEditor(m);
        registers::registerListPages(m);
        labels::registerLabels(m);
    });
    const QString context = QStringLiteral("palvik::labels::LabelCommand");

    QWidget* editor = w.UusLeht(11, 1);
    w.Kasklus("DELETE FROM PV_Vara WHERE ID=1");
    w.prompts().clearShown();
    labels::openLabels(w, editor);
    EXPECT_EQ(w.prompts().shownTexts(),
              QStringList{m_language.tr("Kirje on juba kustutatud!", context)});

    auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
    list->setCondition(" Maha=7", "");
    w.prompts().clearShown();
    list->findChild<QAction*>("Kleebised2")->trigger();
    EXPECT_EQ(w.prompts().shownTexts(),
              QStringList{m_language.tr("Kleebiseid tühjast päringust koostada ei saa!", context)});
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, LabelCommandLanguage, ::testing::Values("en", "ru"));
