// The new-register wizard in English and Russian: its refusals in the language, and a failure
// that no template can mend still closes it.
#include "app_pages_fixture.h"
#include "main_window_language.h"
#include "maintenance.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>

using namespace palvik;

namespace {

class NewRegisterLanguage : public test::InLanguage<test::AppPagesTest> {
protected:
    // The wizard with the organisation `org`, confirmed once; whether it was still open then.
    bool confirmed(app::TfrmMain& w, const QString& org) {
        bool open = false;
        w.prompts().dialogNext([&](QDialog& d) {
            d.findChild<QLineEdit*>("txtOmaNimi")->setText(org);
            d.findChild<QAbstractButton*>("btnOK")->click();
            open = d.isVisible();
            if (open)
                d.findChild<QAbstractButton*>("btnLoobu")->click();
        });
        w.action("Uusandmebaas1")->trigger();
        return open;
    }
};

} // namespace

TEST_P(NewRegisterLanguage, AFailureNoTemplateCanMendClosesTheWizardInEveryLanguage) {
    // Templates that SQLite does not read.
    for (int n : {3, 4, 5}) {
        QFile f(db::templatePath(m_program.path(), n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    auto& w = withPages({});
    // A refusal to mend keeps the wizard open, told in the language.
    EXPECT_TRUE(confirmed(w, "Abc"));
    EXPECT_EQ(w.prompts().shownTexts().last(), m_language.tr("Ettevõtte nimi on liiga lühike!"));

    EXPECT_FALSE(confirmed(w, "Firma OÜ"));
    EXPECT_EQ(w.prompts().shownTexts().last(),
              m_language.tr("Andmebaasi loomine ebaõnnestus!", "palvik::db::Maintenance"));
    EXPECT_FALSE(QFile::exists(m_data.filePath("Andmebaas.kvx")));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, NewRegisterLanguage, ::testing::Values("en", "ru"));
