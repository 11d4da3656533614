// The value pickers: their table against the forms, the lists they offer, the date ranges, and
// what a choice does to the page that opened them.
#include "TframeSeade.h"
#include "TfrmValik.h"
#include "checked_date_edit.h"
#include "condition_forms.h"
#include "list_pages.h"
#include "main_window_fixture.h"
#include "value_pickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>

using namespace palvik;
using namespace palvik::registers;

TEST(ValuePickers, EveryPickerOfAConditionRowReachesThatRow)
{
    for (int tag : {10, 12, 14, 16, 18, 20, 22}) {
        const ConditionForm& form = *conditionForm(tag);
        for (size_t i = 0; i < form.rows.size(); ++i) {
            const ConditionRow& row = form.rows[i];
            if (!row.picker)
                continue;
            SCOPED_TRACE(std::string(form.className) + " " + row.inputName);
            if (!row.datePicker) {
                const ValuePicker* p = valuePicker(row.picker);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->kind, PickTarget::ConditionEdit);
                EXPECT_STREQ(p->target, row.inputName); // the first input of a block
                continue;
            }
            if (*row.label == '\0')
                continue; // the upper row of a range shares its lower row's number
            const DatePicker* d = datePicker(row.picker);
            ASSERT_NE(d, nullptr);
            ASSERT_LT(i + 1, form.rows.size());
            EXPECT_STREQ(d->fromPicker, row.inputName);
            EXPECT_STREQ(d->fromCombo, row.comboName);
            EXPECT_STREQ(d->toPicker, form.rows[i + 1].inputName);
            EXPECT_STREQ(d->toCombo, form.rows[i + 1].comboName);
        }
    }
    // Numbers 1 to 57 and the date numbers 1 to 11 and 20 to 30 all exist.
    for (int n = 1; n <= 57; ++n)
        EXPECT_NE(valuePicker(n), nullptr) << n;
    for (int n : {1, 11, 20, 30})
        EXPECT_NE(datePicker(n), nullptr) << n;
    EXPECT_FALSE(datePicker(24)->isRange());
}

TEST(ValuePickers, QueryOffersDistinctNonEmptyValuesNarrowedBySearch)
{
    EXPECT_EQ(valuePickerQuery(*valuePicker(2), QString()),
              "SELECT DISTINCT Tootja AS Valik FROM PV_Vara WHERE Tootja<>\"\" AND Tootja<>\" \" "
              "ORDER BY Tootja;");
    EXPECT_EQ(valuePickerQuery(*valuePicker(35), "a'b"),
              "SELECT DISTINCT Nimetus AS Valik FROM PV_Klass WHERE Nimetus<>\"\" AND "
              "Nimetus<>\" \" AND Aktiivne=1 AND Nimetus Like '%a''b%' ORDER BY Nimetus;");
}

TEST(ValuePickers, DateRangesEndOnTheRightDay)
{
    struct Case {
        QDate today;
        int index;
        QDate from, to;
    };
    const Case cases[] = {
        {{2024, 1, 15}, 5, {2023, 12, 1}, {2023, 12, 31}}, // previous month across a year
        {{2024, 1, 15}, 4, {2024, 1, 1}, {2024, 1, 31}},
        {{2024, 1, 14}, 2, {2024, 1, 8}, {2024, 1, 14}},   // a Sunday ends its week
        {{2024, 1, 14}, 3, {2024, 1, 1}, {2024, 1, 7}},
        {{2024, 1, 15}, 2, {2024, 1, 15}, {2024, 1, 21}},  // a Monday starts it
        {{2024, 2, 10}, 4, {2024, 2, 1}, {2024, 2, 29}},   // a leap February
        {{2023, 3, 31}, 5, {2023, 2, 1}, {2023, 2, 28}},
        {{2024, 3, 1}, 1, {2024, 2, 29}, {2024, 2, 29}},
        {{2024, 6, 30}, 6, {2024, 1, 1}, {2024, 12, 31}},
        {{2024, 6, 30}, 7, {2023, 1, 1}, {2023, 12, 31}},
    };
    for (const Case& c : cases) {
        const auto choices = dateChoices(c.today, true);
        ASSERT_EQ(choices.size(), 8u);
        EXPECT_EQ(choices[c.index].from, c.from) << c.today.toString().toStdString() << c.index;
        EXPECT_EQ(choices[c.index].to, c.to) << c.today.toString().toStdString() << c.index;
    }
    // An editor's date picker is offered today and yesterday only.
    EXPECT_EQ(dateChoices(QDate(2024, 1, 15), false).size(), 2u);
    const auto month = dateChoices(QDate(2024, 1, 15), true)[5];
    EXPECT_EQ(dateChoiceText(month, 1), "Eelmine kuu       \t01.12.2023 - 31.12.2023");
    EXPECT_EQ(dateChoiceText(dateChoices(QDate(2024, 1, 15), true)[0], 3),
              "Käesolev päev     \t2024-01-15");
}

class Pickers : public test::MainWindowTest {
protected:
    TframeSeade* assetList()
    {
        const QString path = makeRegister("valik.kvx");
        run(path, "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 0)");
        run(path, "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
        const char* makers[] = {"HP", "hp", "Dell", " ", "", "Lenovo", "Hewlett"};
        int id = 0;
        for (const char* m : makers) {
            ++id;
            run(path, QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                                     "TarkvaraKomplektID, Maha, Kuup_ost) VALUES (%1, '%2', 1, 1, 1, "
                                     "1, 0, %3)")
                          .arg(id)
                          .arg(QLatin1String(m))
                          .arg(20240100 + id * 2));
        }
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        auto& w = window({path});
        registerListPages(w);
        w.start();
        return static_cast<TframeSeade*>(w.UusLeht(10, 0));
    }
};

TEST_F(Pickers, DistinctValuesWithSearchKeysAndTheTargetRow)
{
    TframeSeade* page = assetList();
    auto& w = *m_win;
    TfrmValik dialog(w, page, 2);
    // No empty text, no single blank; one entry for HP and hp (case is ignored).
    EXPECT_EQ(dialog.values(), QStringList({"Dell", "Hewlett", "HP", "Lenovo"}));
    auto* list = dialog.findChild<QListView*>("ListBox1");
    auto* search = dialog.findChild<QLineEdit*>("txtOtsi");
    EXPECT_EQ(dialog.selected(), "Dell");
    dialog.show();
    // A letter typed in the list starts the search with it.
    list->setFocus();
    QTest::keyClicks(list, "h");
    EXPECT_EQ(search->text(), "h");
    EXPECT_EQ(dialog.values(), QStringList({"Hewlett", "HP"}));
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Down); // stays on the last entry
    EXPECT_EQ(dialog.selected(), "HP");
    QTest::keyClicks(search, "x");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("btnOK")->isEnabled());
    QTest::keyClick(search, Qt::Key_Backspace); // the list is read again: its first entry
    EXPECT_EQ(dialog.selected(), "Hewlett");
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The value lands in the asset form's maker row, which filters the list.
    EXPECT_EQ(page->findChild<QLineEdit*>("Edit34")->text(), "HP");
    EXPECT_EQ(page->parWhere2(), " Tootja LIKE '%HP%' AND Maha=0");
    EXPECT_EQ(page->model()->rowCount(), 2);

    // Only active classes for the editor's class list; all of them for the condition row.
    EXPECT_EQ(TfrmValik(w, page, 35).values(), QStringList({"Grupeerimata"}));
    EXPECT_EQ(TfrmValik(w, page, 1).values(), QStringList({"Arvuti", "Grupeerimata"}));
}

TEST_F(Pickers, ALabelClickOpensThePickerOfItsRow)
{
    TframeSeade* page = assetList();
    auto& w = *m_win;
    w.prompts().dialogNext([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmValik");
        auto* list = d.findChild<QListView*>("ListBox1");
        list->setCurrentIndex(list->model()->index(2, 0)); // "HP"
        static_cast<TfrmValik&>(d).btnOKClick();
    });
    QLabel* tootja = nullptr;
    for (QLabel* l : page->Panel1()->findChildren<QLabel*>())
        if (l->text() == "Tootja")
            tootja = l;
    ASSERT_NE(tootja, nullptr);
    QTest::mouseClick(tootja, Qt::LeftButton);
    EXPECT_EQ(page->findChild<QLineEdit*>("Edit34")->text(), "HP");

    // The small forms' labels open their pickers too: the location list's "Asukoht" (55).
    auto* places = static_cast<TframeSeade*>(w.UusLeht(12, 0));
    w.prompts().dialogNext([](QDialog& d) {
        EXPECT_EQ(static_cast<TfrmValik&>(d).values(), QStringList({"Kontor"}));
        static_cast<TfrmValik&>(d).btnOKClick();
    });
    QLabel* asukoht = nullptr;
    for (QLabel* l : places->Panel1()->findChildren<QLabel*>())
        if (l->text() == "Asukoht")
            asukoht = l;
    ASSERT_NE(asukoht, nullptr);
    EXPECT_EQ(asukoht->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(asukoht, Qt::LeftButton);
    EXPECT_EQ(places->findChild<QLineEdit*>("txtAsu")->text(), "Kontor");
    EXPECT_EQ(places->parWhere2(), " Asukoht LIKE '%Kontor%'");
}

TEST_F(Pickers, DatesFillTheRowPairOnce)
{
    TframeSeade* page = assetList();
    auto& w = *m_win;
    int runs = 0;
    QObject::connect(page->model(), &QAbstractItemModel::modelReset, [&] { ++runs; });
    auto* from = page->findChild<CheckedDateEdit*>("DateTimePicker13");
    auto* to = page->findChild<CheckedDateEdit*>("DateTimePicker12");
    to->setChecked(true);
    runs = 0;

    // A single day: "=" on the first row, the second row unticked, one re-run of the list.
    {
        TfrmValik2 dialog(w, page, 3, QDate(2024, 1, 7));
        dialog.list()->setCurrentRow(1); // "Eelmine päev"
        dialog.btnOKClick();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->findChild<QComboBox*>("ComboBox42")->currentText(), "=");
    EXPECT_TRUE(from->isChecked());
    EXPECT_EQ(from->date(), QDate(2024, 1, 6));
    EXPECT_FALSE(to->isChecked());
    EXPECT_EQ(page->parWhere2(), " Kuup_ost=20240106 AND Kuup_ost>0 AND Maha=0");
    EXPECT_EQ(page->model()->rowCount(), 1);

    // A range: ">=" and "<=" with both dates.
    {
        TfrmValik2 dialog(w, page, 3, QDate(2024, 2, 15));
        EXPECT_EQ(dialog.list()->count(), 8);
        dialog.list()->setCurrentRow(5); // "Eelmine kuu"
        dialog.btnOKClick();
    }
    EXPECT_EQ(page->parWhere2(), " Kuup_ost>=20240101 AND Kuup_ost>0 AND Kuup_ost<=20240131 AND "
                                 "Kuup_ost>0 AND Maha=0");
    EXPECT_EQ(page->model()->rowCount(), 7);

    // A calendar day clears the list's choice.
    {
        TfrmValik2 dialog(w, page, 3, QDate(2024, 2, 15));
        dialog.calendar()->setSelectedDate(QDate(2024, 1, 10));
        emit dialog.calendar()->clicked(QDate(2024, 1, 10));
        dialog.btnOKClick();
    }
    EXPECT_EQ(page->parWhere2(), " Kuup_ost=20240110 AND Kuup_ost>0 AND Maha=0");
}
