// The import's later steps in English and Russian: the columns, the key, the check and the
// report pages, the question before the import, and the rows' refusals naming their field in the
// interface's language.
#include "TfrmImport.h"
#include "change_log.h"
#include "import_fields.h"
#include "import_fixture.h"
#include "import_plan.h"
#include "installed_language.h"
#include "main_window_fixture.h"
#include "sql_dialect.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace palvik;
using namespace palvik::import;

namespace {

QString translated(const test::InstalledLanguage& tr, const char* source, const char* context) {
    return test::translationOf(tr.ts(), QString::fromUtf8(source), QString::fromLatin1(context));
}

} // namespace

TEST(ImportStepLanguages, RefusedRowsNameTheirFieldInTheLanguage) {
    const Field& document = fields(Target::Vara)[size_t(fieldIndex(Target::Vara, names::mahaDok))];
    const int limit = fieldLength(document);
    for (const char* code : {"en", "ru"}) {
        SCOPED_TRACE(code);
        const test::InstalledLanguage tr(QString::fromLatin1(code));
        ASSERT_TRUE(tr.installed());
        const auto own = [&](const char* estonian) {
            return translated(tr, estonian, "palvik::import::AssetImport");
        };
        const struct {
            QString row;
            QString message;
        } cases[] = {
            {"Arvuti;Dell;INV-1;Maja;Mari Maasikas;IT;jah;" + QString(limit + 1, u'x') + ";",
             translated(tr, "Mahakandmise dokument", "palvik::import::ImportFields") + ": " +
                 translated(tr, "tekst on liiga pikk: %1 märki, lubatud on %2",
                            "palvik::import::ImportValues")
                     .arg(limit + 1)
                     .arg(limit)},
            {"Arvuti;Dell;INV-2;Maja;Mari Maasikas;IT;;;jah",
             own("Utiliseerida saab ainult maha kantud vara")},
            {"Arvuti;Dell;INV-3;Maja;Mari Maasikas;IT;;Akt 7;",
             own("Mahakandmise andmed on antud, aga vara ei ole maha kantud")},
            {"Arvuti;;INV-4;Maja;Mari Maasikas;IT;;;", tr("Sisesta tootja!")},
            {"Arvuti;Dell;INV-5;Maja;Mari Maasikas;Ladu;;;",
             own("Kasutaja „%1“ on osakonnas „%2“, failis on osakond „%3“")
                 .arg("Mari Maasikas", "IT", "Ladu")},
            {"Arvuti;Dell;INV-6;Maja;Mari Maasikas;IT;;;", {}},
            {"Arvuti;HP;INV-6;Maja;Mari Maasikas;IT;;;", {}},
        };
        QStringList lines = {"Klass;Tootja;Inventari number;Asukoht;Kasutaja;Osakond;"
                             "Maha kantud;Mahakandmise dokument;Utiliseeritud"};
        for (const auto& c : cases)
            lines << c.row;
        test::ImportRegister reg;
        const Session s = reg.checked(test::csvLines(lines));
        ASSERT_EQ(s.plan.rows.size(), std::size(cases));
        const QString twice = own("%1 „%2“ kordub failis (read %3): kumba neist võtta, ei tea")
                                  .arg(keyCaption(KeyField::InventoryNumber), "INV-6", "7, 8");
        QList<test::ShownText> shown;
        for (size_t i = 0; i < std::size(cases); ++i) {
            const QString& wanted = cases[i].message.isEmpty() ? twice : cases[i].message;
            EXPECT_EQ(s.plan.rows[i].message, wanted) << i;
            EXPECT_EQ(s.plan.rows[i].action, RowAction::Refuse) << i;
            shown.append({QStringLiteral("row %1").arg(i + 2), s.plan.rows[i].message});
        }

        // A list's rows: the editor's own refusal of a change and a name given twice.
        ImportOptions updating = test::ImportRegister::options();
        updating.update = true;
        const Session users = reg.checked(
            test::csvLines({"Kasutaja;Osakond", "Mari Maasikas;", "Berit;IT", "Berit;IT"}),
            updating, Target::Kasutajad);
        const QString master = QStringLiteral("palvik::import::MasterImport");
        const QStringList wanted = {
            test::translationOf(tr.ts(), QStringLiteral("Vali osakond!"), master),
            test::translationOf(tr.ts(),
                                QStringLiteral("„%1“ kordub failis (read %2): kumba neist võtta, "
                                               "ei tea"),
                                master)
                .arg("Berit", "3, 4")};
        ASSERT_EQ(users.plan.rows.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(users.plan.rows[i].message, wanted[std::min<int>(int(i), 1)]) << i;
            shown.append({QStringLiteral("user row %1").arg(i + 2), users.plan.rows[i].message});
        }
        const QStringList estonian = test::estonianTexts(shown, {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
    }
}

TEST(ImportStepLanguages, TheStoredSummaryIsEstonianWhateverTheInterfaceSpeaks) {
    Plan plan;
    plan.target = Target::Osakonnad;
    plan.rows.push_back({2, RowAction::Add, QStringLiteral("Ladu"), "", 0});
    plan.rows.push_back({3, RowAction::Skip, QStringLiteral("IT"), "", 5});
    plan.rows.push_back({4, RowAction::Skip, QStringLiteral("Kontor"), "", 6});
    plan.blankRows = 1;
    plan.missing.classes << QStringLiteral("Printer");
    const QStringList estonian = {"Lisati 1 kirje.",
                                  "Vahele jäeti 2 rida: need olid registris juba olemas.",
                                  "Tühje ridu: 1 (neid ei loeta).", "Loodi klassid (1): Printer"};
    for (const char* code : {"", "en", "ru"}) {
        SCOPED_TRACE(code);
        std::unique_ptr<test::InstalledLanguage> language;
        if (*code) {
            language = std::make_unique<test::InstalledLanguage>(QString::fromLatin1(code));
            ASSERT_TRUE(language->installed());
        }
        EXPECT_EQ(estonianSummaryLines(plan), estonian);
        EXPECT_EQ(estonianTargetName(Target::Klassid), "Vara klassid");
        // What is shown speaks the interface's language all the same.
        EXPECT_EQ(summaryLines(plan, true) == estonian, !*code);
        EXPECT_EQ(targetName(Target::Klassid) == "Vara klassid", !*code);
    }
}

TEST(ImportStepLanguages, AnImportLogsItsSummaryInEstonianWhateverTheInterfaceSpeaks) {
    const struct {
        Target target;
        const char* file;
        const char* logged;
    } cases[] = {
        {Target::Osakonnad, "Nimi\nLadu\n;\nArhiiv\n",
         "Import failist 'list.csv' (Osakonnad): Lisati 2 kirjet. Tühje ridu: 1 (neid ei loeta). "
         "Loodi osakonnad (2): Ladu, Arhiiv"},
        {Target::Vara, "Klass;Tootja;Inventari number;Asukoht\nArvuti;Dell;INV-1;Maja\n",
         "Import failist 'list.csv' (Vara): Lisati 1 vara."},
    };
    for (const char* code : {"en", "ru"}) {
        const test::InstalledLanguage language(QString::fromLatin1(code));
        ASSERT_TRUE(language.installed());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(code) + " " + c.logged);
            test::ImportRegister reg;
            ImportOptions options = test::ImportRegister::options();
            options.source = QStringLiteral("list.csv");
            Session s = reg.checked(c.file, options, c.target);
            apply(reg.conn(), s);
            EXPECT_EQ(reg.value("Tegevus FROM PV_Log WHERE Liik=" + db::quoted(db::registerKind())),
                      QString::fromUtf8(c.logged));
        }
    }
}

class ImportStepsLanguage : public test::MainWindowTest {};

TEST_F(ImportStepsLanguage, EveryStepShowsNoEstonianTextAndNothingClipped) {
    for (const char* code : {"en", "ru"}) {
        SCOPED_TRACE(code);
        const test::InstalledLanguage tr(QString::fromLatin1(code));
        ASSERT_TRUE(tr.installed());
        // Headers of no list: the fields are chosen by hand. The second row has no maker.
        const QString file = test::writtenFile(
            m_files, QStringLiteral("assets_%1.csv").arg(code),
            test::csvLines({"Kind;Make;Number;Place;RAM", "Laptop;Dell;INV-1;Office;8 GB",
                            "Laptop;;INV-2;Office;16 GB"}));
        const QString path = makeRegister(QStringLiteral("s%1.kvx").arg(code));
        run(path,
            "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Laptop', 1, 1)");
        run(path, "UPDATE PV_Kasutaja SET Kasutaja_Nimi='Spare' WHERE ID=1");
        auto& w = startedWithPages(path, {}, [](app::TfrmMain&) {});
        TfrmImport d(w, Target::Vara, &w);
        d.resize(900, 640);
        d.show();
        d.openFile(file);
        auto* pages = d.findChild<QStackedWidget*>("PageControl1");
        auto* next = d.findChild<QPushButton*>("btnEdasi");
        ASSERT_TRUE(pages && next);
        const auto expectSpoken = [&](const char* step) {
            SCOPED_TRACE(step);
            QApplication::processEvents();
            QList<test::ShownText> shown;
            // The field lists hold the list columns' captions, the catalogue's own texts.
            for (const test::ShownText& t : test::shownTexts(pages->currentWidget()))
                if (!t.where.startsWith(QLatin1String("QComboBox comboVali")))
                    shown << t;
            shown << test::shownTexts(d.findChild<QLabel*>("lblSamm"));
            for (QPushButton* b : d.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                if (b->isVisible())
                    shown << test::shownTexts(b);
            const QStringList estonian = test::estonianTexts(shown, {tr.ts()});
            EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
            const QStringList clipped = test::clippedTexts(&d);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        };

        next->click();
        ASSERT_EQ(d.step(), TfrmImport::ColumnsStep);
        const QString chosen[] = {names::klass, names::tootja, names::inventNr, names::asukoht,
                                  names::parameeter};
        for (int c = 0; c < int(std::size(chosen)); ++c) {
            auto* box = d.findChild<QComboBox*>(QStringLiteral("comboVali%1").arg(c + 1));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->itemText(0),
                      translated(tr, "— jäta välja —", "palvik::import::TfrmImport"));
            box->setCurrentIndex(box->findData(fieldIndex(Target::Vara, chosen[c])));
        }
        EXPECT_EQ(d.findChild<QComboBox*>("comboVali5")->currentText(), tr("Parameeter: ") + "RAM");
        EXPECT_TRUE(d.findChild<QLabel*>("lblVeerudInfo")->text().contains("Spare"));
        expectSpoken("columns");
        test::saveShot(d, QStringLiteral("import_columns_%1").arg(code));
        next->click();
        ASSERT_EQ(d.step(), TfrmImport::KeyStep);
        expectSpoken("key");
        test::saveShot(d, QStringLiteral("import_key_%1").arg(code));
        next->click();
        ASSERT_EQ(d.step(), TfrmImport::CheckStep);
        expectSpoken("check");
        test::saveShot(d, QStringLiteral("import_check_%1").arg(code));

        w.prompts().answerNext(true);
        d.findChild<QPushButton*>("btnImpordi")->click();
        ASSERT_EQ(d.step(), TfrmImport::ReportStep);
        const QString question = w.prompts().shown().last().text;
        EXPECT_EQ(question, translated(tr,
                                       "Kas importida?\n\n%1\n\nKõik kirjutatakse korraga: viga "
                                       "jätab registri muutmata.",
                                       "palvik::import::TfrmImport")
                                .arg(questionLines(d.session().plan).join(u'\n')));
        EXPECT_EQ(w.prompts().shown().last().caption, tr("Import"));
        const QStringList estonian =
            test::estonianTexts({{QStringLiteral("question"), question}}, {tr.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
        expectSpoken("report");
        test::saveShot(d, QStringLiteral("import_report_%1").arg(code));
        d.close();
        w.close();
    }
}
