// The labels dialog and its summaries in English and Russian: no Estonian text, nothing clipped,
// the counts in the language's plural forms with their numbers in place.
#include "TfrmKleebised.h"
#include "installed_language.h"
#include "label_job.h"
#include "label_sheet.h"
#include "main_window_fixture.h"
#include "shown_texts.h"

#include <QApplication>
#include <QLabel>

using namespace palvik;

namespace {

const char* const kLanguages[] = {"en", "ru"};

} // namespace

class LabelLanguage : public test::MainWindowTest {};

TEST_F(LabelLanguage, TheDialogShowsNoEstonianTextAndNothingClipped) {
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        const test::InstalledLanguage tr(QString::fromLatin1(code));
        ASSERT_TRUE(tr.installed());
        // A prefix that the scanner adds again, so that the scanner's warning shows too.
        auto& w = startedWithPages(
            makeRegister(QStringLiteral("k%1.kvx").arg(code)),
            [](const app::IniStore& s) { s.IniSetStringValue("Yldine", "ScanEesA", "INV"); },
            [](app::TfrmMain&) {});
        std::vector<labels::LabelAsset> assets = {
            {1, "INV-1", "S1", "Arvuti", "Dell", "E7", "Tartu", "Mari"},
            {2, " ", "S2", "Arvuti", "HP", "T4", "Tartu", "Jüri"},
        };
        labels::TfrmKleebised d(w, labels::LabelJob(std::move(assets), "Test OÜ"), &w);
        d.show();
        QApplication::processEvents();
        ASSERT_FALSE(d.findChild<QLabel*>("lblSkanner")->isHidden());
        const QStringList estonian = test::estonianTexts(test::shownTexts(&d), {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
        const QStringList clipped = test::clippedTexts(&d);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        EXPECT_EQ(d.findChild<QLabel*>("lblInfo")->text().split(u'\n'),
                  labels::summaryLines(d.summary(), labels::CodeKind::Inventory));
        test::saveShot(d, QStringLiteral("labels_%1").arg(code));
    }
}

TEST(LabelSummaryLanguage, CountsTakeTheLanguagesPluralFormsAndKeepTheirValues) {
    const struct {
        const char* language;
        int missing;
        const char* line; // the second line for the inventory number
        const char* warning;
    } cases[] = {
        {"en", 1, "1 asset got no label: no inventory number",
         "With the current settings the handheld scanner reads 1 code as another number (for "
         "example A-1 → XA-1): the stocktaking will not find that asset!"},
        {"en", 2, "2 assets got no label: no inventory number",
         "With the current settings the handheld scanner reads 2 codes as other numbers (for "
         "example A-1 → XA-1): the stocktaking will not find those assets!"},
        {"ru", 1, "Без наклейки остался 1 актив: нет инвентарного номера",
         "При текущих настройках ручной сканер читает 1 код как другой номер (например, A-1 → "
         "XA-1): при инвентаризации этот актив не будет найден!"},
        {"ru", 3, "Без наклейки остались 3 актива: нет инвентарного номера",
         "При текущих настройках ручной сканер читает 3 кода как другие номера (например, A-1 → "
         "XA-1): при инвентаризации эти активы не будут найдены!"},
        {"ru", 5, "Без наклейки осталось 5 активов: нет инвентарного номера",
         "При текущих настройках ручной сканер читает 5 кодов как другие номера (например, A-1 "
         "→ XA-1): при инвентаризации эти активы не будут найдены!"},
        {"ru", 21, "Без наклейки остался 21 актив: нет инвентарного номера",
         "При текущих настройках ручной сканер читает 21 код как другой номер (например, A-1 → "
         "XA-1): при инвентаризации этот актив не будет найден!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.missing));
        const test::InstalledLanguage tr(QString::fromLatin1(c.language));
        ASSERT_TRUE(tr.installed());
        labels::LabelSummary s;
        s.labels = 7;
        s.pages = 2;
        s.missing = c.missing;
        s.misread = c.missing;
        s.misreadCode = QStringLiteral("A-1");
        s.misreadAs = QStringLiteral("XA-1");
        const QStringList lines = labels::summaryLines(s, labels::CodeKind::Inventory);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], tr(QStringLiteral("Kleebiseid: %1, lehti: %2")).arg(7).arg(2));
        EXPECT_EQ(lines[1], QString::fromUtf8(c.line));
        EXPECT_EQ(labels::scannerWarning(s), QString::fromUtf8(c.warning));
        // A sheet that cannot be is the whole summary, in the language too.
        labels::LabelSheet sheet;
        sheet.columns = 4; // 4 × 70 mm: not on A4
        s.sheetProblem = labels::sheetProblem(sheet);
        EXPECT_EQ(labels::summaryLines(s, labels::CodeKind::Inventory),
                  QStringList{tr(QStringLiteral("Kleebised ei mahu lehele!"))});
    }
}
