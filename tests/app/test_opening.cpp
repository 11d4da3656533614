/*
 * Drives the main window through opening a register: from a command-line argument, a remembered
 * name, the open dialog or the menu. Answers to questions, file choices and dialogs are queued on
 * the prompts before the step that uses them, and the prompts keep a list of what was shown, which
 * the tests compare along with the connection, the window title and the stored settings. started()
 * makes the window and runs its start in one go. window() stops before that, so a test can change
 * the window or the store and then call start() itself.
 */
#include "main_window_fixture.h"

#include <QDialog>
#include <QDir>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

using namespace palvik;
using Kind = app::UiPrompts::Kind;

class Opening : public test::MainWindowTest {};

// The argument is relative, yet both the label and the stored name must come out as the full path,
// so the register can be found again from another folder. The name with an ampersand and quotes
// has to reach the title and the settings unchanged.
TEST_F(Opening, RegisterNamedOnTheCommandLineOpensWithoutQuestions)
{
    PALVIK_FILE_REGISTER_ONLY("a file named relative to the current folder");
    const QString path = makeRegister("firma.kvx", "Kala & Co 'OÜ'");
    // Named relative to the current folder, as `Palvik firma.kvx` from a shell.
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is changed just around the start and
    // put back before the first check; a failed check then cannot leave it changed for later
    // tests.
    QDir::setCurrent(m_files.path());
    auto& w = started({"firma.kvx"});
    QDir::setCurrent(before);
    EXPECT_TRUE(w.isConnected());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Kala & Co 'OÜ'.");
    EXPECT_TRUE(registersEnabled());
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    EXPECT_EQ(w.lblAndmebaas(), path);
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Nimi", ""), path);
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Ettevote", ""), "Kala & Co 'OÜ'");
}

// Runs a table of unusable files through a full start. Each case makes its file, takes a digest,
// starts the window and expects no connection, a bare title, disabled registers and exactly the
// listed prompt, with the file's bytes as they were.
TEST_F(Opening, BadFilesAreRefusedAndLeftUntouched)
{
    PALVIK_FILE_REGISTER_ONLY("broken and foreign files, compared byte for byte");
    const QString good = makeRegister("hea.kvx");
    // One unusable file: its name in the test folder, the function that makes it there, and what
    // the window is expected to show.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* message; // "" = dropped without a message
                             // a name that does not exist leads to the open dialog
    };
    const Case cases[] = {
        {"vale.txt", [&](const QString& p) { QFile::copy(good, p); }, ""},
        {"tekst.kvx",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("See ei ole andmebaas.\n");
         },
         "Vigane andmebaasi struktuur!"},
        {"poolik.kvx",
         [&](const QString& p) {
             // The first third of a good register: it begins like a real one but ends too early,
             // so a look at the start of the file is not enough to refuse it.
             QFile src(good);
             src.open(QIODevice::ReadOnly);
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write(src.read(src.size() / 3));
         },
         "Vigane andmebaasi struktuur!"},
        {"voor.kvx",
         [](const QString& p) {
             // A sound database that has the expected table with too few columns. It shows that
             // the table's name alone does not make a file a register.
             db::Database d;
             d.open(p, db::Database::OpenMode::Create);
             d.execute("CREATE TABLE PV_Ettevote (Rida LONG, Aken TEXT(50))");
         },
         "Vigane andmebaasi struktuur!"},
        {"uuem.kvx",
         [&](const QString& p) {
             QFile::copy(good, p);
             // Only the version number is raised, by one above what the program knows. The rest is
             // a good register, so the version message must win over the one about a faulty
             // structure.
             run(p, QStringLiteral("UPDATE PV_Ettevote SET Versioon=%1 WHERE Rida=1")
                        .arg(db::kStructureVersion + 1));
         },
         "Andmebaas on loodud programmi uuema versiooniga!"},
        {"puudub.kvx", [](const QString&) {}, "(open dialog)"},
    };
    for (const Case& c : cases) {
        const QString path = m_files.filePath(c.name);
        c.make(path);
        // Taken after the file is made and before the window sees it. For the name that does not
        // exist it stays empty, which skips the comparison at the end of the loop.
        const QByteArray before = QFile::exists(path) ? digest(path) : QByteArray();
        auto& w = started({path});
        EXPECT_FALSE(w.isConnected()) << c.name;
        EXPECT_EQ(w.windowTitle(), "Tormiko Palvik") << c.name;
        EXPECT_FALSE(registersEnabled()) << c.name;
        QStringList shown;
        // An open dialog has no message worth comparing, so it is turned into a fixed marker; the
        // missing file can then be checked through the same column as the messages.
        for (const auto& s : w.prompts().shown())
            shown << (s.kind == Kind::OpenDialog ? QStringLiteral("(open dialog)") : s.text);
        if (*c.message) {
            EXPECT_EQ(shown, QStringList{c.message}) << c.name;
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.name << shown.join("|").toStdString();
        }
        if (!before.isEmpty()) {
            EXPECT_EQ(digest(path), before) << c.name << " was written to";
        }
    }
}

// Three starts on one protected register: a wrong password and then the right one by button, the
// same by the Enter key, and a cancel. The dialog handler runs while the dialog is open, so one
// handler can try several passwords in turn.
TEST_F(Opening, PasswordIsAskedUntilRightOrCancelled)
{
    const QString path = makeRegister("parool.kvx");
    // The table holds the result of db::parool, not the typed text, so the test has to store the
    // password in that form for the dialog's check to match.
    run(path, "UPDATE PV_Ettevote SET Aken=" + db::quoted(db::parool("Salajane")) + " WHERE Rida=1");
    auto type = [](QDialog& d, const QString& text) {
        d.findChild<QLineEdit*>("txtVana")->setText(text);
        d.findChild<QPushButton*>("btnOK")->click();
    };
    auto& w = started({path}, [&](app::UiPrompts& p) {
        p.dialogNext([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Sisselogimine");
            type(d, "salajane"); // case matters
            // A wrong password must leave the same dialog open, otherwise the second attempt below
            // would have nothing to type into.
            EXPECT_TRUE(d.isVisible());
            type(d, "Salajane");
        });
    });
    EXPECT_TRUE(w.isConnected());
    EXPECT_TRUE(w.prompts().shownTexts().contains("Andmebaasi parool ei ole õige!"));

    // Enter in the edit checks the password once.
    auto& w1 = started({path}, [&](app::UiPrompts& p) {
        p.dialogNext([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>("txtVana");
            edit->setText("vale");
            QTest::keyClick(edit, Qt::Key_Return);
            edit->setText("Salajane");
            QTest::keyClick(edit, Qt::Key_Return);
        });
    });
    EXPECT_TRUE(w1.isConnected());
    // Enter is pressed twice, once with a wrong and once with the right password, so one message
    // is due. If Enter in the edit also set off the OK button, the wrong password would be
    // reported twice.
    EXPECT_EQ(w1.prompts().shownTexts().count("Andmebaasi parool ei ole õige!"), 1);

    auto& w2 = started({path}, [&](app::UiPrompts& p) {
        p.dialogNext([](QDialog& d) { d.findChild<QPushButton*>("btnLoobu")->click(); });
    });
    EXPECT_FALSE(w2.isConnected());
    EXPECT_EQ(w2.windowTitle(), "Tormiko Palvik");
}

// Opening lifts the write protection by itself: the register ends up writable and the owner's
// write permission is back on the file.
TEST_F(Opening, ReadOnlyFileGetsWritableAgain)
{
    PALVIK_FILE_REGISTER_ONLY("file permissions");
    const QString path = makeRegister("kaitstud.kvx");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    auto& w = started({path});
    EXPECT_TRUE(w.isConnected());
    EXPECT_FALSE(w.isReadOnly());
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
}

// When the protection cannot be lifted, the register still opens, marked in the title, and refuses
// writes with an error instead of dropping them silently.
TEST_F(Opening, AFileThatCannotBeMadeWritableOpensReadOnly)
{
    PALVIK_FILE_REGISTER_ONLY("file permissions (a server role that may only read: "
                              "OpeningServer.ARoleThatMayOnlyReadOpensReadOnly)");
    const QString path = makeRegister("plaat.kvx", "Arhiiv");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = digest(path);
    auto& w = window({path});
    // Replaces the step that lifts the protection with one that reports failure. It has to be set
    // before start(), because the file is opened there.
    w.setMakeWritable([](const QString&) { return false; }); // a medium that cannot be written
    w.start();
    ASSERT_TRUE(w.isConnected());
    EXPECT_TRUE(w.isReadOnly());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Arhiiv. (ainult lugemiseks)");
    // Told once; it reads as any register does.
    ASSERT_EQ(w.prompts().shown().size(), 1);
    EXPECT_TRUE(w.prompts().shown()[0].text.contains("ainult lugemiseks"));
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=1"), "Kontor");
    // Nothing pretends to save.
    try {
        // Expected to throw. The line after it is reached only if the write was accepted, and then
        // it fails the test.
        w.Kasklus("UPDATE PV_Asukoht SET Asukoht='Ladu'");
        ADD_FAILURE() << "a read-only register took a write";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), db::readOnlyMessage());
    }
    w.close();
    // The window is destroyed before the digest is taken, so that anything written while closing
    // would show too. The reference w must not be used after this.
    m_win.reset();
    EXPECT_EQ(digest(path), before);
}

// Another connection holds the table, so the start cannot read it. The answers are yes and then
// no: the first brings a second attempt and the same question again, the second ends the start,
// hence exactly two equal prompts.
TEST_F(Opening, ARegisterHeldByAnotherProgramIsBusyNotBroken)
{
    const QString path = makeRegister("hoitud.kvx");
    db::Database other;
    ASSERT_TRUE(other.open(path, db::Database::OpenMode::ReadWrite));
    test::holdForReaders(other, "PV_Ettevote");
    const QString question = db::busyMessage() + "\n\nKas proovida uuesti?";

    // "Proovi uuesti" waits again; "Loobu" gives up without calling the file damaged.
    auto& w = window({path}, [](app::UiPrompts& p) {
        p.answerNext(true);
        p.answerNext(false);
    });
    // A short wait keeps the two failing attempts quick. It is set between window() and start(),
    // since the first attempt already happens in start().
    w.connection().database().setBusyTimeout(30);
    w.start();
    EXPECT_FALSE(w.isConnected());
    EXPECT_EQ(w.prompts().shownTexts(), QStringList({question, question}));

    // Once the other program is done, the same register opens.
    other.rollback();
    auto& again = started({path});
    EXPECT_TRUE(again.isConnected());
    EXPECT_TRUE(again.prompts().shown().isEmpty());
}

// The settings hold a bare file name, while the question shows the full path in the program
// folder. Refusing the offer leads on to the open dialog, which has no file queued and so ends
// without a register.
TEST_F(Opening, RememberedRegisterIsOfferedWithItsName)
{
    const QString path = m_program.filePath("demo.kvx");
    db::createRegister(path, "Demo AS");
    // The environment is made here, ahead of the windows, so that its store already names a
    // register when the first one starts.
    m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
    m_env->store().IniSetStringValue("Andmebaas", "Nimi", "demo.kvx");
    m_env->store().IniSetStringValue("Andmebaas", "Ettevote", "Demo AS");

    auto& no = started({}, [](app::UiPrompts& p) { p.answerNext(false); });
    ASSERT_EQ(no.prompts().shown().size(), 2);
    EXPECT_EQ(no.prompts().shown()[0].caption, "Andmebaasi avamine");
    EXPECT_EQ(no.prompts().shown()[0].text,
              "Kas avada järgmine andmebaas: \nDemo AS\n(" + path + ")");
    EXPECT_EQ(no.prompts().shown()[1].kind, Kind::OpenDialog);
    EXPECT_FALSE(no.isConnected());

    auto& yes = started({}, [](app::UiPrompts& p) { p.answerNext(true); });
    EXPECT_TRUE(yes.isConnected());
    // A register in the program folder is remembered by its bare name.
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Nimi", ""), "demo.kvx");
}

// With no argument and nothing remembered, the open dialog is the only prompt, and no queued file
// means it was cancelled. The register chosen in the second start must not be opened by the setup
// start that follows.
TEST_F(Opening, OpenDialogAndTheSetupArgument)
{
    auto& cancelled = started({});
    EXPECT_EQ(cancelled.prompts().shown().size(), 1);
    EXPECT_EQ(cancelled.prompts().shown()[0].caption, "Vali andmebaasi fail");
    EXPECT_EQ(cancelled.windowTitle(), "Tormiko Palvik");
    EXPECT_FALSE(registersEnabled());

    const QString path = makeRegister("valitud.kvx", "Valitud");
    auto& chosen = started({}, [&](app::UiPrompts& p) { p.fileNext(path); });
    EXPECT_EQ(chosen.windowTitle(), "Tormiko Palvik. Valitud.");

    // "uus": the first-run setup, then the new-register wizard; nothing is opened.
    auto& setup = started({"uus"});
    ASSERT_EQ(setup.prompts().shown().size(), 2);
    EXPECT_EQ(setup.prompts().shown()[0].caption, "Programmi paigaldus");
    EXPECT_EQ(setup.prompts().shown()[1].caption, "Uus andmebaas");
    EXPECT_FALSE(setup.isConnected());
}

// Goes through the three ends of a change: refused at the question, which keeps the first
// register; carried through to the second; and agreed to but left without a file, after which no
// register is open.
TEST_F(Opening, ChangingTheRegisterFromTheMenu)
{
    const QString first = makeRegister("esimene.kvx", "Esimene");
    const QString second = makeRegister("teine.kvx", "Teine");
    auto& w = started({first});
    w.prompts().answerNext(false);
    w.action("Avaandmebaas1")->trigger();
    EXPECT_EQ(w.prompts().shown().last().text, "Kas vahetada andmebaas?");
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Esimene.");

    w.prompts().answerNext(true);
    w.prompts().fileNext(second);
    w.action("Avaandmebaas1")->trigger();
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Teine.");

    // A failed second choice leaves the program closed.
    w.prompts().answerNext(true);
    w.action("Avaandmebaas1")->trigger();
    EXPECT_FALSE(w.isConnected());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik");
}

// The second argument of ScanMuuda picks the set: 1 uses the keys ending in A, 2 those ending in
// B. The store is filled before start(), and the conversion must still ignore it until the
// register has opened.
TEST_F(Opening, ScannerSetsAreReadOnceARegisterHasOpened)
{
    const QString path = makeRegister("skanner.kvx");
    auto& w = window({path});
    m_env->store().IniSetStringValue("Yldine", "ScanEesA", "INV-");
    m_env->store().IniSetStringValue("Yldine", "ScanE1B", "-");
    m_env->store().IniSetIntegerValue("Yldine", "ScanCapsB", 1);
    EXPECT_EQ(w.ScanMuuda("12ab", 1), "12ab"); // nothing read before a register is open
    w.start();
    EXPECT_EQ(w.ScanMuuda("12ab", 1), "INV-12ab");
    // The second set removes the hyphen and then has capitals switched on, so 12-ab becomes 12AB;
    // the prefix of the first set is not added.
    EXPECT_EQ(w.ScanMuuda("12-ab", 2), "12AB");
    // The conversion reads the copy: a changed file counts once read again.
    m_env->store().IniSetStringValue("Yldine", "ScanEesA", "K");
    EXPECT_EQ(w.ScanMuuda("7", 1), "INV-7");
    w.LoeScanSeaded();
    EXPECT_EQ(w.ScanMuuda("7", 1), "K7");
}
