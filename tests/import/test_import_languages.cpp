// The import in English and Russian: files made in any of the interface's languages are read
// alike (their captions, parameter prefix and yes/no words), and the wizard's file page and the
// import's messages speak the interface's language with their values in place.
#include "TfrmImport.h"
#include "csv_reader.h"
#include "import_fields.h"
#include "import_plan.h"
#include "import_run.h"
#include "import_values.h"
#include "installed_language.h"
#include "main_window_fixture.h"
#include "shown_texts.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace palvik;
using namespace palvik::import;

namespace {

// The interface's languages: "" is the sources' own Estonian.
const char* const kInterfaces[] = {"", "en", "ru"};

std::unique_ptr<test::InstalledLanguage> speak(const char* code) {
    return *code ? std::make_unique<test::InstalledLanguage>(QString::fromLatin1(code)) : nullptr;
}

} // namespace

TEST(ImportLanguages, HeadersOfEveryLanguageMapToTheirFieldsWhateverTheInterfaceSpeaks) {
    const struct {
        const char* header;
        const char* field; // "" for none
        const char* parameter;
    } cases[] = {
        {"Mahakandmise dokument", "Maha_dok", ""},
        {"Write-off document", "Maha_dok", ""},
        {" документ  СПИСАНИЯ", "Maha_dok", ""}, // case and blanks do not count
        {"Basis", "Alus", ""},
        {"Основание", "Alus", ""},
        {"Parameeter: Mälu", "Parameeter", "Mälu"},
        {"Parameter: RAM", "Parameeter", "RAM"},
        {"Параметр: Частота", "Parameeter", "Частота"},
        {"Parameter:", "", ""}, // no name, no parameter
        {"Klass", "Nimetus", ""},
        {"Write-off", "", ""},
    };
    for (const char* interface : kInterfaces) {
        const auto language = speak(interface);
        ASSERT_TRUE(!language || language->installed());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(interface) + ": " + c.header);
            const ColumnMapping m = headerMapping(Target::Vara, QString::fromUtf8(c.header));
            EXPECT_EQ(m.mapped() ? fields(Target::Vara)[size_t(m.field)].name : QString(),
                      QString::fromUtf8(c.field));
            EXPECT_EQ(m.parameter, QString::fromUtf8(c.parameter));
        }
        // A header of another language leaves nothing for the asset's own mapping to guess.
        EXPECT_EQ(guessTarget({"Write-off document", "Parameter: RAM"}), Target::Vara);
    }
}

TEST(ImportLanguages, YesAndNoAreReadInEveryLanguage) {
    const struct {
        const char* cell;
        int value; // 1 yes, 0 no, -1 refused
    } cases[] = {{"jah", 1}, {"EI", 0}, {"yes", 1}, {" No ", 0},  {"Да", 1},
                 {"нет", 0}, {"x", 1},  {"", 0},    {"maybe", -1}};
    for (const char* interface : kInterfaces) {
        const auto language = speak(interface);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(interface) + ": " + c.cell);
            QString error;
            const std::optional<bool> v = flag(QString::fromUtf8(c.cell), &error);
            EXPECT_EQ(v ? int(*v) : -1, c.value);
            EXPECT_EQ(error.isEmpty(), c.value >= 0);
        }
    }
}

TEST(ImportLanguages, MessagesSpeakTheInterfacesLanguageWithTheirValuesInPlace) {
    for (const char* code : {"en", "ru"}) {
        SCOPED_TRACE(code);
        const test::InstalledLanguage tr(QString::fromLatin1(code));
        ASSERT_TRUE(tr.installed());
        QStringList messages;
        const auto expect = [&](const QString& actual, const QString& wanted) {
            EXPECT_EQ(actual, wanted);
            messages << actual;
        };

        QByteArray bytes("a;b\n1;2;3\n");
        QBuffer file(&bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CsvFile csv;
        const auto problem = readCsv(file, Dialect{}, &csv);
        ASSERT_TRUE(problem);
        expect(problem->message,
               tr(QStringLiteral("Real %1 on %2 välja, päisereal aga %3: igal real peab olema "
                                 "sama palju välju."))
                   .arg(2)
                   .arg(3)
                   .arg(2));

        QString error;
        EXPECT_FALSE(storedDate(QStringLiteral("32.13.2020"), 1, &error));
        expect(error, tr(QStringLiteral("„%1“ ei ole kuupäev (oodatud kujul %2 või %3)"))
                          .arg(QStringLiteral("32.13.2020"), tr(QStringLiteral("pp.kk.aaaa")),
                               tr(QStringLiteral("aaaa-kk-pp"))));
        EXPECT_FALSE(text(QStringLiteral("abcd"), 3, &error));
        expect(error,
               tr(QStringLiteral("tekst on liiga pikk: %1 märki, lubatud on %2")).arg(4).arg(3));

        const QStringList header = {"Mahakandmise dokument", "Write-off document"};
        const auto twice =
            mappingProblem(Target::Vara, header, automaticMapping(Target::Vara, header));
        ASSERT_TRUE(twice);
        const QString column = tr(QStringLiteral("%1 („%2“)"));
        expect(*twice,
               tr(QStringLiteral("Väli „%1“ on valitud kahele veerule: %2 ja %3. Jäta üks neist "
                                 "välja."))
                   .arg(tr(QStringLiteral("Mahakandmise dokument")), column.arg(1).arg(header[0]),
                        column.arg(2).arg(header[1])));

        expect(targetName(Target::Klassid), tr(QStringLiteral("Vara klassid")));
        expect(separatorName(u'\t'), tr(QStringLiteral("Tabulaator")));
        expect(encodingName(Encoding::Windows1257), tr(QStringLiteral("Windows-1257 (Balti)")));
        expect(parameterPrefix(), tr(QStringLiteral("Parameeter: ")));
        const QStringList titles = reportTitles(Target::Vara, KeyField::InventoryNumber);
        expect(titles[0], tr(QStringLiteral("Rida")));
        expect(titles[3], tr(QStringLiteral("Selgitus")));

        QList<test::ShownText> shown;
        for (const QString& m : messages)
            shown.append({QStringLiteral("message"), m});
        const QStringList estonian = test::estonianTexts(shown, {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
    }
}

TEST(ImportLanguages, SummariesCountInTheLanguagesPluralForms) {
    const struct {
        const char* language;
        int added;
        const char* line;    // of list records, before the import
        const char* created; // of classes, in the question
    } cases[] = {
        {"en", 1, "1 record will be added.", "To be created: 1 class."},
        {"en", 2, "2 records will be added.", "To be created: 2 classes."},
        {"ru", 1, "Будет добавлена 1 запись.", "Будут созданы: 1 класс."},
        {"ru", 3, "Будут добавлены 3 записи.", "Будут созданы: 3 класса."},
        {"ru", 5, "Будут добавлены 5 записей.", "Будут созданы: 5 классов."},
        {"ru", 21, "Будет добавлена 21 запись.", "Будут созданы: 21 класс."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.added));
        const test::InstalledLanguage tr(QString::fromLatin1(c.language));
        ASSERT_TRUE(tr.installed());
        Plan plan;
        plan.target = Target::Osakonnad;
        for (int i = 0; i < c.added; ++i) {
            plan.rows.push_back({i + 2, RowAction::Add, QStringLiteral("Ladu %1").arg(i), "", 0});
            plan.missing.classes << QStringLiteral("Klass %1").arg(i);
        }
        const QStringList question = questionLines(plan);
        EXPECT_EQ(question, QStringList({QString::fromUtf8(c.line), QString::fromUtf8(c.created)}));
        EXPECT_EQ(actionText(RowAction::Add, true), tr(QStringLiteral("lisatud")));
        EXPECT_EQ(keyCaption(KeyField::SerialNumber), tr(QStringLiteral("Seerianumber")));
        QList<test::ShownText> shown;
        for (const QString& line : summaryLines(plan, true))
            shown.append({QStringLiteral("summary"), line});
        const QStringList estonian = test::estonianTexts(shown, {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
    }
}

class ImportWizardLanguage : public test::MainWindowTest {};

TEST_F(ImportWizardLanguage, TheFilePageShowsNoEstonianTextAndNothingClipped) {
    QFile ods(m_files.filePath("Vara.ods"));
    ASSERT_TRUE(ods.open(QIODevice::WriteOnly));
    ods.write("PK\x03\x04sisu");
    ods.close();
    for (const char* code : {"en", "ru"}) {
        SCOPED_TRACE(code);
        const test::InstalledLanguage tr(QString::fromLatin1(code));
        ASSERT_TRUE(tr.installed());
        auto& w = startedWithPages(makeRegister(QStringLiteral("i%1.kvx").arg(code)), {},
                                   [](app::TfrmMain&) {});
        TfrmImport d(w, std::nullopt, &w);
        d.show();
        d.openFile(ods.fileName()); // a spreadsheet: the page tells how to save it as CSV
        QApplication::processEvents();
        auto* problem = d.findChild<QLabel*>("lblFailViga");
        ASSERT_TRUE(problem && problem->isVisible());
        EXPECT_TRUE(problem->text().contains("Vara.ods"));
        // The wizard's frame and its file page; the later pages are not shown yet.
        QList<test::ShownText> shown = {{"windowTitle", d.windowTitle()}};
        shown << test::shownTexts(d.findChild<QStackedWidget*>("PageControl1")->widget(0));
        shown << test::shownTexts(d.findChild<QLabel*>("lblSamm"));
        for (QPushButton* b : d.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            shown << test::shownTexts(b);
        const QStringList estonian = test::estonianTexts(shown, {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
        const QStringList clipped = test::clippedTexts(&d);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        test::saveShot(d, QStringLiteral("import_%1").arg(code));
    }
}
