// Every register's list page, its condition form, column titles and condition descriptions, the
// statistics page, the date presets and the CSV titles in English and Russian.
#include "TframeSeade.h"
#include "TframeStatistika.h"
#include "TfrmMuudatused.h"
#include "column_catalogue.h"
#include "condition_forms.h"
#include "csv_export.h"
#include "encodings.h"
#include "import_fields.h"
#include "list_pages.h"
#include "main_window_language.h"
#include "record_changes.h"
#include "statistics.h"
#include "value_pickers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

using namespace palvik;

namespace {

constexpr char kCatalogue[] = "palvik::registers::ColumnCatalogue";
constexpr char kForm[] = "palvik::registers::ConditionForm";
constexpr char kList[] = "palvik::registers::TframeSeade";
constexpr char kStatistics[] = "palvik::registers::stats::Statistics";

class ListLanguage : public test::MainWindowLanguageTest {
protected:
    QString tr(const QString& estonian, const char* context) const {
        return m_language.tr(estonian, QLatin1String(context));
    }
    // A translation that exists: the file's own word, not the Estonian one left in place.
    QString translated(const QString& estonian, const char* context) const {
        const QString t = tr(estonian, context);
        EXPECT_NE(t, estonian) << context << ": " << estonian.toStdString();
        return t;
    }

    // A register with two assets of one class, the main window shown with the list pages.
    app::TfrmMain& window(const std::function<void(const app::IniStore&)>& settings = {}) {
        const QString path = makeRegister(QStringLiteral("keel.kvx"));
        run(path,
            "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)");
        run(path, "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
        for (int id : {1, 2})
            run(path, QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, "
                                     "KasutajaID, TarkvaraKomplektID, Maha) VALUES (%1, 'HP', 'M', "
                                     "2, 1, 1, 1, 0)")
                          .arg(id));
        app::TfrmMain& w = startedWithPages(path, settings, [](app::TfrmMain& main) {
            registers::registerListPages(main);
            registers::registerStatisticsPage(main);
        });
        w.resize(1280, 800);
        w.show();
        return w;
    }

};

} // namespace

TEST_P(ListLanguage, EveryListPageWithItsConditionsAndColumnsSpeaksTheLanguage) {
    app::TfrmMain& w = window();
    for (int tag : registers::registerTags()) {
        SCOPED_TRACE(tag);
        auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(tag, 0));
        ASSERT_NE(list, nullptr);
        QApplication::processEvents();
        m_language.expectSpoken(list);

        // Every column title is the catalogue's caption in the language, hidden ones too.
        const QAbstractItemModel* model = list->DBGrid1()->model();
        const auto entries = registers::catalogueEntries(tag);
        ASSERT_EQ(model->columnCount(), int(entries.size()));
        for (int c = 0; c < model->columnCount(); ++c)
            EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(),
                      tr(QString::fromUtf8(entries[size_t(c)].caption), kCatalogue));
        // The sort menu lists the shown columns by the same titles.
        auto* sortMenu = list->findChild<QMenu*>(QStringLiteral("Reastamine1Menu"));
        ASSERT_NE(sortMenu, nullptr);
        emit sortMenu->aboutToShow();
        const QHeaderView* header = list->DBGrid1()->horizontalHeader();
        const int first = header->logicalIndex(0);
        EXPECT_EQ(sortMenu->actions().value(0)->text(),
                  model->headerData(first, Qt::Horizontal).toString());
        w.closePage(list);
    }
}

TEST_P(ListLanguage, TheAssetListsWordsAreTheTranslationFilesOwn) {
    app::TfrmMain& w = window();
    auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    const QAbstractItemModel* model = list->DBGrid1()->model();
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(),
              translated("Inventari number", kCatalogue));
    EXPECT_EQ(list->findChild<QPushButton*>(QStringLiteral("btnScan"))->text(),
              translated("Käsiskän.", kList));
    EXPECT_EQ(list->findChild<QPushButton*>(QStringLiteral("btnCSV"))->statusTip(),
              translated("Salvesta nimekiri CSV faili", kList));
    EXPECT_EQ(list->DBGrid1()->toolTip(), translated("Ridade arv: %1", kList).arg(2));
    // The start condition that reports print.
    EXPECT_EQ(list->Memo1(), translated("Maha kantud: 0", kList) + "<br>");
    // A refusal, with the page's words: a software list's count is not sortable.
    auto* software = static_cast<registers::TframeSeade*>(w.UusLeht(16, 0));
    ASSERT_NE(software, nullptr);
    software->titleClick(4);
    ASSERT_FALSE(w.prompts().shown().isEmpty());
    EXPECT_EQ(w.prompts().shown().last().text,
              translated("Selle veeru järgi resatada ei saa!", kList));
}

// What the settings keep of a list (numbers) reads the same in every language, and the CSV file's
// title row is the grid's, in the language.
TEST_P(ListLanguage, TheStoredColumnChoiceHoldsAndTheCsvTitlesFollowTheLanguage) {
    app::TfrmMain& w = window([](const app::IniStore& store) {
        store.IniSetStringValue("Nimekiri10", "v1", "0"); // class hidden
        store.IniSetIntegerValue("Nimekiri10", "j1", 3);  // the model first
        store.IniSetIntegerValue("Nimekiri10", "l3", 140);
    });
    auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    const QHeaderView* header = list->DBGrid1()->horizontalHeader();
    EXPECT_TRUE(header->isSectionHidden(0));
    EXPECT_EQ(header->logicalIndex(0), 2);
    EXPECT_EQ(header->sectionSize(2), 140);

    const QString path = QDir(m_files.path()).filePath(QStringLiteral("vara.csv"));
    w.prompts().fileNext(path);
    w.prompts().answerNext(false); // do not open it
    list->findChild<QPushButton*>(QStringLiteral("btnCSV"))->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString title = QString::fromUtf8(file.readLine().mid(3)).trimmed();
    EXPECT_TRUE(title.startsWith(u'"' + translated("Mudel", kCatalogue) + "\";\"" +
                                 translated("Tootja", kCatalogue) + "\";\"" +
                                 translated("Inventari number", kCatalogue) + u'"'))
        << title.toStdString();
}

// A few rows of each kind, across the forms: the description carries the translated words and
// the value as typed, the SQL stays what the engine reads.
TEST_P(ListLanguage, ConditionDescriptionsSpeakTheLanguageWithTheirValues) {
    const auto rowOf = [](int tag, const char* input) -> const registers::ConditionRow* {
        for (const registers::ConditionRow& r : registers::conditionForm(tag)->rows)
            if (QLatin1String(r.inputName) == QLatin1String(input))
                return &r;
        return nullptr;
    };
    registers::RowValue text;
    text.text = QStringLiteral("Ruum <1>");
    registers::RowValue ticked;
    ticked.state = registers::TriState::Ticked;
    registers::RowValue unticked;
    unticked.state = registers::TriState::Unticked;
    registers::RowValue number;
    number.text = QStringLiteral("3");
    number.comparison = 3; // "<"
    registers::RowValue date;
    date.ticked = true;
    date.date = QDate(2024, 5, 15);
    const struct {
        int tag;
        const char* input;
        registers::RowValue value;
        QString description;
        QString sql;
    } cases[] = {
        {10, "Edit35", text, translated("Klass: ", kForm) + "Ruum &lt;1&gt;",
         " PV_Klass.Nimetus LIKE '%Ruum <1>%'"},
        {12, "txtAsu", text, translated("Asukoht: ", kForm) + "Ruum &lt;1&gt;",
         " Asukoht LIKE '%Ruum <1>%'"},
        {12, "CheckAkt", unticked, translated("Aktiivne: ", kForm) + translated("ei", kForm),
         " Aktiivne=0"},
        {14, "CheckTarkvara", ticked,
         translated("Tarkvara arvestus: ", kForm) + translated("jah", kForm), " Tarkvara=1"},
        {16, "txtLitsents", number, translated("Litsentse ", kForm) + "&lt;3", " Litsentse<3"},
        {22, "DateTimePicker13", date, translated("Alguskuupäev", kForm) + ">15.05.2024",
         " KuupAlgus>20240515 AND KuupAlgus>0"},
        {22, "CheckBox4", ticked, translated("Lõpetamata: ", kForm) + translated("jah", kForm),
         " KuupLopp=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const registers::ConditionRow* row = rowOf(c.tag, c.input);
        ASSERT_NE(row, nullptr);
        registers::ConditionText out;
        registers::addRow(out, *row, c.value, 1);
        EXPECT_EQ(out.description, c.description + "<br>");
        EXPECT_EQ(out.sql, c.sql);
    }
    // A sum that is no number is refused in the language, with what was typed.
    try {
        registers::moneyCondition(QStringLiteral("12x"));
        ADD_FAILURE() << "no refusal";
    } catch (const db::ConversionError& e) {
        EXPECT_EQ(e.message(), translated("'%1' ei ole korrektne summa", kForm).arg("12x"));
    }
}

TEST_P(ListLanguage, TheStatisticsPageSpeaksTheLanguage) {
    app::TfrmMain& w = window();
    auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    list->findChild<QPushButton*>(QStringLiteral("btnStatistika"))->click();
    auto* page = qobject_cast<registers::TframeStatistika*>(w.activePage());
    ASSERT_NE(page, nullptr);
    auto* second = page->findChild<QComboBox*>(QStringLiteral("gr2"));
    ASSERT_NE(second, nullptr);
    second->setCurrentIndex(2); // class, then maker: a subtotal row
    QApplication::processEvents();
    m_language.expectSpoken(page);

    const QAbstractItemModel* model = page->sg()->model();
    QStringList titles, firstColumn;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model->rowCount(); ++r)
        firstColumn << model->index(r, 0).data().toString();
    EXPECT_EQ(titles,
              QStringList({translated("Klass", kStatistics), translated("Tootja", kStatistics),
                           translated("Kokku", kStatistics)}));
    EXPECT_TRUE(firstColumn.contains(translated("%1 kokku", kStatistics).arg("Arvuti")))
        << firstColumn.join(u'|').toStdString();
    EXPECT_EQ(firstColumn.value(firstColumn.size() - 1), translated("Kõik kokku", kStatistics));
    EXPECT_EQ(second->itemText(1), translated("Klass", kStatistics));

    // More groups than the chart shows end in one bar for the rest.
    registers::stats::Table table;
    for (int i = 0; i < 12; ++i)
        table.firstLevel.emplace_back(QString::number(i), 1);
    EXPECT_EQ(registers::stats::chartBars(table, 10).back().first, translated("muud", kStatistics));
}

TEST_P(ListLanguage, TheDatePresetsSpeakTheLanguageInTheirColumn) {
    constexpr char kPickers[] = "palvik::registers::ValuePickers";
    const auto choices = registers::dateChoices(QDate(2024, 5, 15), true);
    ASSERT_EQ(choices.size(), 8u);
    EXPECT_EQ(registers::dateChoiceText(choices[0], 1),
              translated("Käesolev päev", kPickers).leftJustified(18) + "\t15.05.2024");
    EXPECT_EQ(registers::dateChoiceText(choices[6], 1),
              translated("Käesolev aasta", kPickers).leftJustified(19) +
                  "\t01.01.2024 - 31.12.2024");
    EXPECT_EQ(choices[3].label, translated("Eelmine nädal", kPickers));
}

// The stocktaking CSV's title row follows the language, and the import still knows it for a
// stocktaking's; the grid and the report keep finding columns by the Estonian titles.
TEST_P(ListLanguage, TheStocktakingCsvSpeaksTheLanguageAndIsKnownByTheImport) {
    constexpr char kCsv[] = "palvik::registers::csv::CsvExport";
    const QStringList shown = registers::csv::shownStocktakingTitles();
    ASSERT_EQ(shown.size(), registers::csv::stocktakingTitles().size());
    EXPECT_EQ(shown[5], translated("Inventari nr", kCsv));
    EXPECT_EQ(registers::csv::stocktakingTitles()[5], "Inventari nr");
    EXPECT_TRUE(import::isStocktakingHeader(shown));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        registers::csv::Writer out(buffer);
        registers::csv::writeStocktaking(
            out, {QStringList{"1", "", "Arvuti", "HP", "M", "A-1", "S", "Mari", "IT", "Tuba", ""}},
            {QStringLiteral("1")});
        out.finish();
    }
    const QStringList lines = QString::fromUtf8(buffer.data().mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u'"' + shown[0] + "\";\"" + shown[1] + u'"'))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("\"1\";\"" + translated("jah", kCsv) + "\";\"Arvuti\""))
        << lines[1].toStdString();
}

// A record's changes, and a record without any: the window's own words in the language, the
// logged texts as they were stored.
TEST_P(ListLanguage, TheRecordChangesWindowSpeaksTheLanguage) {
    constexpr char kChanges[] = "palvik::registers::TfrmMuudatused";
    const std::vector<registers::ChangeRow> rows = {
        {"15.05.2024", "10:20:30", "Mari", "PC-1", "Tootja: HP -> Dell"}};
    registers::TfrmMuudatused some(QStringLiteral("Arvuti HP"), rows, nullptr);
    registers::TfrmMuudatused none(QStringLiteral("Arvuti HP"), {}, nullptr);
    for (QDialog* d : {&some, &none}) {
        d->show();
        QApplication::processEvents();
        m_language.expectSpoken(d);
        d->hide();
    }
    EXPECT_EQ(some.windowTitle(), translated("Muudatused: %1", kChanges).arg("Arvuti HP"));
    EXPECT_EQ(some.grid()->horizontalHeaderItem(4)->text(), translated("Tegevus", kChanges));
    EXPECT_EQ(some.grid()->item(0, 4)->text(), "Tootja: HP -> Dell");
    EXPECT_EQ(none.findChild<QLabel*>(QStringLiteral("lblPole"))->text(),
              translated("Selle kirje kohta pole muudatusi kirjas.", kChanges));
}

INSTANTIATE_TEST_SUITE_P(Languages, ListLanguage, ::testing::Values("en", "ru"));
