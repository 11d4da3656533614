// The import wizard as a user goes through it: the menus that open it, each step's controls, the
// question, the report and its CSV, the lists told to re-read.
#include "TframeSeade.h"
#include "TfrmImport.h"
#include "import_fixture.h"
#include "list_pages.h"
#include "main_window_fixture.h"
#include "plan_rows_model.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace palvik;
using import::TfrmImport;

namespace {

template <class T> T* child(QWidget* w, const char* name) {
    auto* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void click(QWidget* w, const char* name) {
    QPushButton* b = child<QPushButton>(w, name);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    b->click();
}

// As LibreOffice saves a sheet: commas, quotes only where needed, LF, UTF-8 without BOM.
const QByteArray kSheet = "Klass,Tootja,Inventari number,Asukoht,Kasutaja,Osakond,Mälu\n"
                          "Arvuti,Dell,INV-1,Hoone A > Ruum 1,Jaan Tamm,Ladu,8 GB\n"
                          "Arvuti,HP,INV-2,\"Hoone A > Ruum 2, aken\",Jaan Tamm,Ladu,16 GB\n"
                          "Monitor,,INV-3,Hoone A,Jaan Tamm,Ladu,\n"
                          "Printer,Canon,INV-4,Kontor,,,\n";

} // namespace

class ImportWizard : public test::MainWindowTest {
protected:
    app::TfrmMain& open(const QString& path) {
        return startedWithPages(path, {}, [](app::TfrmMain& w) {
            registers::registerListPages(w);
            import::registerImport(w);
        });
    }
    // Runs `command` and hands the wizard it opens to `steps`.
    void wizard(const std::function<void()>& command,
                const std::function<void(TfrmImport&)>& steps) {
        bool shown = false;
        m_win->prompts().dialogNext([&](QDialog& d) {
            auto* w = qobject_cast<TfrmImport*>(&d);
            ASSERT_NE(w, nullptr);
            shown = true;
            steps(*w);
        });
        command();
        EXPECT_TRUE(shown);
    }
    QTemporaryDir m_csv;
};

TEST_F(ImportWizard, AFileGoesThroughEveryStepIntoTheRegister) {
    const QString path = makeRegister("vara.kvx");
    run(path, "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)");
    run(path, "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 1)");
    app::TfrmMain& w = open(path);
    auto* locations = static_cast<registers::TframeSeade*>(w.UusLeht(12, 0));
    auto* list = static_cast<registers::TframeSeade*>(w.UusLeht(10, 0));
    ASSERT_NE(list, nullptr);
    const QString sheet = test::writtenFile(m_csv, "Tabel1.csv", kSheet);
    const QString report = m_csv.filePath("aruanne.csv");
    ASSERT_TRUE(w.action("ImpordiCSV1")->isEnabled());

    wizard(
        [&] { w.action("ImpordiCSV1")->trigger(); },
        [&](TfrmImport& d) {
            EXPECT_EQ(d.step(), TfrmImport::FileStep);
            EXPECT_FALSE(child<QPushButton>(&d, "btnEdasi")->isEnabled()); // no file yet
            w.prompts().fileNext(sheet);
            click(&d, "btnValiFail");
            EXPECT_EQ(child<QComboBox>(&d, "comboKodeering")->currentText(), "UTF-8");
            EXPECT_EQ(child<QComboBox>(&d, "comboEraldaja")->currentText(), ",");
            EXPECT_EQ(child<QComboBox>(&d, "comboRegister")->currentText(), "Vara");
            auto* preview = child<QTableWidget>(&d, "sgEelvaade");
            EXPECT_EQ(preview->rowCount(), 4);
            EXPECT_EQ(preview->item(1, 3)->text(), "Hoone A > Ruum 2, aken");
            EXPECT_EQ(preview->verticalHeaderItem(1)->text(), "3"); // the file's line

            click(&d, "btnEdasi");
            ASSERT_EQ(d.step(), TfrmImport::ColumnsStep);
            EXPECT_EQ(child<QComboBox>(&d, "comboVali2")->currentText(), "Tootja");
            auto* memory = child<QComboBox>(&d, "comboVali7");
            EXPECT_EQ(memory->currentText(), "— jäta välja —"); // "Mälu" is no caption
            memory->setCurrentIndex(memory->findText("Parameeter: Mälu"));
            EXPECT_TRUE(child<QLabel>(&d, "lblVeerudInfo")->text().contains("„Reserv“"));

            click(&d, "btnEdasi");
            ASSERT_EQ(d.step(), TfrmImport::KeyStep);
            EXPECT_TRUE(child<QRadioButton>(&d, "radioLisa")->isChecked());
            click(&d, "btnEdasi");
            ASSERT_EQ(d.step(), TfrmImport::CheckStep);
            const QString summary = child<QPlainTextEdit>(&d, "txtKokkuvote")->toPlainText();
            EXPECT_TRUE(summary.contains("Lisatakse 3 vara.")) << summary.toStdString();
            EXPECT_TRUE(summary.contains("Uued asukohad (3): Hoone A, Hoone A > Ruum 1, Hoone A > "
                                         "Ruum 2, aken"))
                << summary.toStdString();
            EXPECT_TRUE(summary.contains("Uued kasutajad (1): Jaan Tamm (Ladu)"));
            EXPECT_TRUE(summary.contains("Uued klassid (1): Printer"));
            auto* refused = child<QTableView>(&d, "sgVead");
            ASSERT_EQ(refused->model()->rowCount(), 1);
            EXPECT_EQ(refused->model()->index(0, 0).data().toString(), "4");
            EXPECT_EQ(refused->model()->index(0, 3).data().toString(), "Sisesta tootja!");
            EXPECT_EQ(w.connection().Ridu("ID FROM PV_Vara"), 0); // nothing written by the check

            w.prompts().answerNext(true);
            click(&d, "btnImpordi");
            ASSERT_EQ(d.step(), TfrmImport::ReportStep);
            EXPECT_TRUE(w.prompts().shown().last().text.startsWith("Kas importida?\n\nLisatakse 3 "
                                                                   "vara."));
            EXPECT_TRUE(child<QPlainTextEdit>(&d, "txtAruanne")
                            ->toPlainText()
                            .contains("Lisati 3 "
                                      "vara."));
            EXPECT_EQ(child<QTableView>(&d, "sgAruanne")->model()->rowCount(), 4);
            w.prompts().fileNext(report);
            click(&d, "btnSalvestaCSV");
            click(&d, "btnSulge");
        });

    EXPECT_EQ(w.connection().Ridu("ID FROM PV_Vara"), 3);
    EXPECT_EQ(w.Lahter("Vaartus FROM PV_Vara_Omadus WHERE Nimetus='Mälu' AND VaraID=(SELECT ID "
                       "FROM PV_Vara WHERE Invent_nr='INV-2')"),
              "16 GB");
    // The list in view shows the new assets at once; another list re-reads when it is shown.
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(locations->DBGrid1()->property("Tag").toInt(), 1);
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")); // the program's CSV dialect
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"Rida\";\"Tulemus\";\"Inventari number\";"
                                               "\"Selgitus\"\r\n\"2\";\"lisatud\";\"INV-1\";"
                                               "\"\"\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"4\";\"tagasi lükatud\";\"INV-3\";\"Sisesta tootja!\""));
    EXPECT_TRUE(text.contains("\"\";\"loodud\";\"Printer\";\"Klass\""));

    // The same headers again: the column chosen by hand is remembered.
    wizard([&] { list->findChild<QPushButton*>("btnImpordi")->click(); },
           [&](TfrmImport& d) {
               d.openFile(sheet);
               click(&d, "btnEdasi");
               EXPECT_EQ(child<QComboBox>(&d, "comboVali7")->currentText(), "Parameeter: Mälu");
           });
}

TEST_F(ImportWizard, OfferedWhereRowsCanBeWritten) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        QString path = makeRegister(QStringLiteral("r%1.kvx").arg(readOnly));
        if (readOnly) {
            if (test::onServer())
                path = test::readingRole(path);
            QFile::setPermissions(path, QFile::ReadOwner);
        }
        m_win.reset();
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{path});
        m_win->prompts().setScripted(true);
        m_win->setMakeWritable([](const QString&) { return false; });
        registers::registerListPages(*m_win);
        import::registerImport(*m_win);
        m_win->start();
        ASSERT_EQ(m_win->isReadOnly(), readOnly);
        EXPECT_EQ(m_win->action("ImpordiCSV1")->isEnabled(), !readOnly);
        for (int tag : {10, 12, 22}) {
            QWidget* page = m_win->UusLeht(tag, 0);
            auto* button = page->findChild<QPushButton*>("btnImpordi");
            m_win->Tegevused1Click();
            EXPECT_EQ(m_win->action("Impordi1")->isVisible(), tag != 22) << tag;
            EXPECT_EQ(button->isEnabled() && !button->isHidden(), tag != 22 && !readOnly) << tag;
            if (tag != 22) {
                EXPECT_EQ(m_win->action("Impordi1")->isEnabled(), !readOnly) << tag;
            }
        }
    }
}

TEST_F(ImportWizard, AListsImpordiStartsWithThatList) {
    app::TfrmMain& w = open(makeRegister("l.kvx"));
    QWidget* titles = w.UusLeht(16, 0);
    // A lone "Nimi" would be a department; asked from the software list it is a title.
    const QString file = test::writtenFile(m_csv, "tarkvara.csv", "Nimi\nWindows 11\n");
    wizard([&] { w.forwardCommand(15); },
           [&](TfrmImport& d) {
               d.openFile(file);
               EXPECT_EQ(child<QComboBox>(&d, "comboRegister")->currentText(), "Tarkvara");
               click(&d, "btnEdasi");
               click(&d, "btnEdasi");
               EXPECT_FALSE(child<QComboBox>(&d, "comboVoti")->isVisible());
               click(&d, "btnEdasi");
               w.prompts().answerNext(true);
               click(&d, "btnImpordi");
               EXPECT_EQ(d.step(), TfrmImport::ReportStep);
           });
    EXPECT_EQ(w.Lahter("Nimi FROM PV_Tarkvara WHERE ID=1"), "Windows 11");
    EXPECT_EQ(static_cast<registers::TframeSeade*>(titles)->model()->rowCount(), 1);
}

TEST_F(ImportWizard, FilesThatCannotBeReadStopOnTheFilePage) {
    app::TfrmMain& w = open(makeRegister("f.kvx"));
    const QString ods = test::writtenFile(m_csv, "Vara.ods", QByteArray("PK\x03\x04sisu"));
    QByteArray rows = "Klass;Tootja\n";
    for (int i = 0; i < 25; ++i)
        rows += "Arvuti;Dell\n";
    const QString uneven = test::writtenFile(m_csv, "vigane.csv", rows + "Arvuti\n");
    wizard([&] { w.action("ImpordiCSV1")->trigger(); },
           [&](TfrmImport& d) {
               d.openFile(ods);
               auto* problem = child<QLabel>(&d, "lblFailViga");
               EXPECT_FALSE(problem->isHidden());
               EXPECT_TRUE(problem->text().contains("„Salvesta kui“"));
               EXPECT_FALSE(child<QPushButton>(&d, "btnEdasi")->isEnabled());
               // The preview reads only the first rows; the whole file is read on the way on.
               d.openFile(uneven);
               click(&d, "btnEdasi");
               EXPECT_EQ(d.step(), TfrmImport::FileStep);
               EXPECT_EQ(problem->text(),
                         "Real 27 on 1 välja, päisereal aga 2: igal real peab olema "
                         "sama palju välju.");
           });
}

TEST_F(ImportWizard, AFailedImportSaysWhyAndWritesNothing) {
    const QString path = makeRegister("v.kvx");
    app::TfrmMain& w = open(path);
    const QString file = test::writtenFile(
        m_csv, "vara.csv", "Klass;Tootja;Inventari number;Asukoht\nGrupeerimata;Dell;I-1;Ladu\n");
    wizard([&] { w.action("ImpordiCSV1")->trigger(); },
           [&](TfrmImport& d) {
               d.openFile(file);
               for (int i = 0; i < 3; ++i)
                   click(&d, "btnEdasi");
               ASSERT_EQ(d.step(), TfrmImport::CheckStep);
               // Another program takes the location's path meanwhile.
               w.Kasklus("INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (7, 'Ladu', 1)");
               const QByteArray before = digest(path);
               w.prompts().answerNext(true);
               click(&d, "btnImpordi");
               EXPECT_EQ(w.prompts().shown().last().text,
                         "Asukoht „Ladu“: Selline asukoht on juba olemas!");
               EXPECT_EQ(digest(path), before);
               // Checked again: the location is there now, and the row can be taken.
               EXPECT_EQ(d.step(), TfrmImport::CheckStep);
               EXPECT_FALSE(
                   child<QPlainTextEdit>(&d, "txtKokkuvote")->toPlainText().contains("Uued"));
           });
}

TEST(PlanRowsModel, PassesTheModelTester) {
    import::Plan plan;
    plan.rows = {{2, import::RowAction::Add, "A", "", 0},
                 {3, import::RowAction::Refuse, "B", "Sisesta tootja!", 0},
                 {4, import::RowAction::Skip, "C", "on olemas", 5}};
    import::PlanRowsModel model({"Rida", "Tulemus", "Võti", "Selgitus"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.show(&plan, true, false);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 1).data().toString(), "vahele jäetud");
    model.show(&plan, false, true);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, 1).data().toString(), "lisatud");
}
