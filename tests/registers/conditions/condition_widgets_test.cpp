// The six forms offscreen: controls set by objectName hand the expected condition text over.
#include "condition_cases.h"

#include "checked_date_edit.h"
#include "column_catalogue.h"
#include "condition_target.h"
#include "ting_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace palvik::registers;
using namespace palvik::registers::test;

namespace {

struct Recorder : ConditionTarget {
    void setCondition(const QString& where2, const QString& memo) override {
        calls.emplace_back(where2, memo);
    }
    std::vector<std::pair<QString, QString>> calls;
    std::pair<QString, QString> last() const {
        return calls.empty() ? std::pair<QString, QString>() : calls.back();
    }
};

std::unique_ptr<QWidget> makeForm(int tag, Recorder& target, int dateFormat = 1) {
    return std::unique_ptr<QWidget>(createConditionForm(tag, nullptr, target, dateFormat));
}

template <typename T> T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Sets the controls of one row the way the user leaves them.
void apply(QWidget* form, const Setting& s) {
    const ConditionForm& table =
        *conditionForm(static_cast<ConditionFormWidget*>(form)->form().tag);
    const ConditionRow& row = table.rows[rowOf(table, s.input)];
    switch (row.kind) {
    case RowKind::TriState:
        child<QCheckBox>(form, s.input)
            ->setCheckState(s.state == TriState::Ticked ? Qt::Checked : Qt::Unchecked);
        break;
    case RowKind::Date: {
        child<QComboBox>(form, row.comboName)->setCurrentIndex(s.comparison);
        auto* date = child<CheckedDateEdit>(form, s.input);
        date->setDate(s.date);
        date->setChecked(true);
        break;
    }
    default:
        child<QComboBox>(form, row.comboName)->setCurrentIndex(s.comparison);
        child<QLineEdit>(form, s.input)->setText(s.text);
    }
}

TEST(ConditionWidgets, SettingControlsHandsOverTheWholeConditionText) {
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        Recorder target;
        const auto form = makeForm(c.tag, target, c.dateFormat);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(QLatin1String(form->metaObject()->className())
                        .endsWith(QLatin1String(conditionForm(c.tag)->className)));
        EXPECT_TRUE(target.calls.empty());
        for (const Setting& s : c.settings)
            apply(form.get(), s);
        EXPECT_EQ(target.last().first, c.sql);
        EXPECT_EQ(target.last().second, c.description);
    }
    Recorder target;
    EXPECT_EQ(makeForm(kTagVara, target), nullptr);
}

TEST(ConditionWidgets, ActiveBoxesStartGrayedAndCycleUntickedGrayedTicked) {
    struct Case {
        int tag;
        const char* box;
        const char* ticked;
        const char* unticked;
    };
    const Case cases[] = {
        {kTagAsukoht, "CheckAkt", "Aktiivne: jah<br>", "Aktiivne: ei<br>"},
        {kTagKasutaja, "CheckAkt", "Aktiivne: 1<br>", "Aktiivne: 0<br>"},
        {kTagKlass, "CheckTarkvara", "Tarkvara arvestus: jah<br>", "Tarkvara arvestus: ei<br>"},
        {kTagInventuur, "CheckBox4", "Lõpetamata: jah<br>", "Lõpetamata: ei<br>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Recorder target;
        const auto form = makeForm(c.tag, target);
        auto* box = child<QCheckBox>(form.get(), c.box);
        EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
        box->click();
        EXPECT_EQ(target.last().second, QString::fromUtf8(c.ticked));
        box->click();
        EXPECT_EQ(target.last().second, QString::fromUtf8(c.unticked));
        box->click();
        EXPECT_EQ(target.last(), std::make_pair(QString(), QString()));
    }
}

TEST(ConditionWidgets, NumberInputsTakeDigitsOnlyAndEnterMovesOn) {
    struct Case {
        int tag;
        const char* input;
        const char* typed;
        const char* kept;
        const char* focusAfterEnter; // the same input when Enter does not move on
    };
    const Case cases[] = {
        {kTagKlass, "txtOmadusi", "3a.-5 ", "35", "txtOmadusi"},
        {kTagTarkvara, "txtLitsents", "1x,2", "12", "ComboBox1"},
        {kTagInventuur, "Edit4", "-4b", "4", "ComboBox5"},
        {kTagKasutaja, "txtNimi", "Mari M", "Mari M", "ComboBox49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Recorder target;
        const auto form = makeForm(c.tag, target);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        auto* edit = child<QLineEdit>(form.get(), c.input);
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focusAfterEnter));
    }
}

TEST(ConditionWidgets, StocktakingDatesStartTodayUntickedInTheUsersFormat) {
    Recorder target;
    const auto form = makeForm(kTagInventuur, target, 3);
    auto* from = child<CheckedDateEdit>(form.get(), "DateTimePicker13");
    from->setDate(QDate(2001, 1, 1));
    from->setChecked(true);
    target.calls.clear();
    startConditionForm(form.get());
    EXPECT_TRUE(target.calls.empty());
    for (const char* name :
         {"DateTimePicker13", "DateTimePicker12", "DateTimePicker11", "DateTimePicker10"}) {
        SCOPED_TRACE(name);
        auto* date = child<CheckedDateEdit>(form.get(), name);
        EXPECT_FALSE(date->isChecked());
        EXPECT_EQ(date->date(), QDate::currentDate());
        EXPECT_EQ(date->dateEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd"));
        // A calendar to pick from, and room for the whole date beside the comparison list.
        EXPECT_TRUE(date->dateEdit()->calendarPopup());
    }
    form->resize(form->sizeHint());
    form->show();
    QApplication::processEvents();
    auto* edit = child<CheckedDateEdit>(form.get(), "DateTimePicker13")->dateEdit();
    EXPECT_GE(edit->width(), edit->sizeHint().width());
    EXPECT_GE(form->width(), 201);
    form->hide();
    // Changing the date in the picker itself ticks it, so the date counts at once.
    child<CheckedDateEdit>(form.get(), "DateTimePicker11")->dateEdit()->setDate(QDate(2012, 1, 20));
    EXPECT_EQ(target.last(), std::make_pair(QStringLiteral(" KuupLopp>20120120 AND KuupLopp>0"),
                                            QStringLiteral("Lõppkuupäev>2012-01-20<br>")));
    child<CheckedDateEdit>(form.get(), "DateTimePicker11")->setChecked(false);
    EXPECT_EQ(target.last(), std::make_pair(QString(), QString()));
}

} // namespace
