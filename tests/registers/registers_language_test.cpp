// The asset list's condition form, the pickers, the column chooser, the page strip and the
// statistics' own texts in English and Russian: nothing Estonian left, nothing clipped.
#include "TframeNupud2.h"
#include "TframeSeade.h"
#include "TfrmValik.h"
#include "TfrmVeeruConf.h"
#include "condition_form_widget.h"
#include "csv_save.h"
#include "list_pages.h"
#include "main_window_language.h"
#include "statistics_chart.h"
#include "statistics_model.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace palvik;

namespace {

class RegistersLanguage : public test::MainWindowLanguageTest {
protected:
    QString tr(const QString& estonian, const QString& context = {}) const {
        return m_language.tr(estonian, context);
    }

    // The main window, shown, with the asset list open.
    registers::TframeSeade* assetList() {
        app::TfrmMain& w = startedWithPages(makeRegister(QStringLiteral("keel.kvx")), {},
                                            registers::registerListPages);
        w.resize(1280, 800);
        w.show();
        auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
        QApplication::processEvents();
        return list;
    }
    void expectSpoken(const QWidget* window) const { m_language.expectSpoken(window); }

};

} // namespace

TEST_P(RegistersLanguage, TheAssetConditionFormSpeaksTheLanguageWithEveryGroupOpen) {
    registers::TframeSeade* list = assetList();
    ASSERT_NE(list, nullptr);
    auto* form = list->findChild<registers::ConditionFormWidget*>(QStringLiteral("TingRiistvara"));
    ASSERT_NE(form, nullptr);
    for (const registers::ConditionGroup& g : form->form().groups)
        form->setGroupExpanded(QLatin1String(g.name), true);
    QApplication::processEvents();
    expectSpoken(form);

    // The words are the file's, not merely something other than Estonian.
    const auto labelOf = [form](const char* input) -> QString {
        for (const QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() && l->buddy()->objectName() == QLatin1String(input))
                return l->text();
        return {};
    };
    EXPECT_EQ(labelOf("Edit35"), tr("Klass"));
    EXPECT_EQ(labelOf("Edit37"), tr("Asukoht"));
    EXPECT_EQ(form->findChild<QToolButton*>(QStringLiteral("GrMahaTitle"))->text(),
              tr("Mahakandmine"));
    EXPECT_EQ(form->findChild<QToolButton*>(QStringLiteral("GrMahaTitle"))->toolTip(),
              tr("Filtreerimine: mahakandmine ja utiliseerimine"));
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("btnTyhjenda"))->text(), tr("Tühjenda"));
    EXPECT_NE(tr("Klass"), "Klass") << "the translation file lacks the form's labels";
}

TEST_P(RegistersLanguage, ThePickersTheColumnChooserAndThePageStripSpeakTheLanguage) {
    registers::TframeSeade* list = assetList();
    ASSERT_NE(list, nullptr);
    registers::TfrmValik values(*m_win, list, 1, m_win.get());
    registers::TfrmValik2 dates(*m_win, list, 3, QDate(2024, 5, 15), m_win.get());
    registers::TfrmVeeruConf columns(m_win.get(), m_env->store(), 10);
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    auto* strip = new registers::TframeNupud2(*m_win, &page);
    strip->btnPrindi()->show();
    strip->btnCSV()->show();
    page.resize(800, 40);
    for (QWidget* window : {static_cast<QWidget*>(&values), static_cast<QWidget*>(&dates),
                            static_cast<QWidget*>(&columns), &page}) {
        window->show();
        QApplication::processEvents();
        expectSpoken(window);
        window->hide();
    }
    EXPECT_EQ(values.windowTitle(), tr("Vali", "palvik::registers::TfrmValik"));
    EXPECT_EQ(columns.windowTitle(), tr("Määra kuvatavad veerud"));
    EXPECT_EQ(strip->btnSulge()->statusTip(), tr("Sulge ilma salvestamiseta"));
}

TEST_P(RegistersLanguage, TheStatisticsTitlesAndTheCsvQuestionSpeakTheLanguage) {
    registers::StatisticsModel model;
    model.showBuilding();
    registers::StatisticsChart chart;
    chart.showBars(QStringLiteral("Klass"), {{QStringLiteral("Arvuti"), 3}});
    QStringList axes;
    for (const QAbstractAxis* axis : chart.chart()->axes(Qt::Horizontal))
        axes << axis->titleText();

    app::TfrmMain& w = started();
    const QString path = QDir(m_files.path()).filePath(QStringLiteral("keel.csv"));
    w.prompts().fileNext(path);
    w.prompts().answerNext(false);
    registers::saveCsv(w, [](registers::csv::Writer&) {});
    ASSERT_FALSE(w.prompts().shown().isEmpty());

    const struct {
        const char* what;
        QString shown;
        QString estonian;
    } cases[] = {
        {"grid title", model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
         "Statistika"},
        {"grid title", model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
         "koostamine..."},
        {"count axis", axes.value(0), "Kokku"},
        {"question", w.prompts().shown().last().text, "Kas avada loodud CSV fail?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, tr(c.estonian)) << c.what;
        EXPECT_NE(c.shown, c.estonian) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RegistersLanguage, ::testing::Values("en", "ru"));
