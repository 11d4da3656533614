// Opening a register that lives on a PostgreSQL server: the same checks and messages as for a
// file, a role's rights instead of file permissions, and the URI remembered without a password.
#include "main_window_fixture.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "server_uri.h"

using namespace palvik;

namespace {

// Everything a check could have written: the register's tables and indexes with their row
// counts.
QStringList serverState(const QString& uri) {
    // Read-only, so that taking the picture cannot itself change what is compared. The query is
    // limited to the schema the URI leads to and sorted by name, which makes two pictures
    // comparable as plain lists.
    db::Database d;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a list.
    EXPECT_TRUE(d.open(uri, db::Database::OpenMode::ReadOnly));
    QStringList out;
    const auto rs = d.query("SELECT c.relname, c.relkind FROM pg_class c WHERE c.relnamespace = "
                            "current_schema()::regnamespace ORDER BY c.relname");
    for (const auto& row : rs.rows) {
        QString item = row[0].toString();
        // Kind r is an ordinary table and gets its row count, so a table t with three rows is
        // listed as t=3. Other entries, such as indexes, are listed by name alone.
        if (row[1].toString() == "r")
            item += '=' + d.value("SELECT Count(*) FROM " + row[0].toString()).toString();
        out << item;
    }
    return out;
}

} // namespace

class OpeningServer : public test::MainWindowTest {
protected:
    // Placed in SetUp, the condition covers all the tests of this class, so they need not repeat
    // it one by one as the file tests of Opening do.
    void SetUp() override { PALVIK_SERVER_REGISTER_ONLY("a register on a server"); }
};

// The connection is made with a password in the URI, but the stored name must equal the URI
// without it. The second start is then offered that stored form and connects from it.
TEST_F(OpeningServer, AUriOnTheCommandLineOpensAndIsRememberedWithoutPassword) {
    const QString uri = makeRegister("firma", "Kala & Co 'OÜ'");
    // A password in the URI serves the connection but is never written down.
    QString withPassword = uri;
    withPassword.replace("postgresql://palvik@", "postgresql://palvik:salajane@");
    auto& w = started({withPassword});
    ASSERT_TRUE(w.isConnected());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Kala & Co 'OÜ'.");
    EXPECT_TRUE(registersEnabled());
    EXPECT_TRUE(w.prompts().shown().isEmpty());
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Nimi", ""), uri);
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Ettevote", ""), "Kala & Co 'OÜ'");
    // The settings file is read as raw bytes, so the password would be found under whatever key it
    // had been written.
    QFile settings(m_env->store().path());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("salajane"));

    // Remembered: offered by name at the next start, with the URI in parentheses.
    auto& again = started({}, [](app::UiPrompts& p) { p.answerNext(true); });
    EXPECT_EQ(again.prompts().shown().first().text,
              "Kas avada järgmine andmebaas: \nKala & Co 'OÜ'\n(" + uri + ")");
    EXPECT_TRUE(again.isConnected());
}

// Each case fills a fresh place on the server, and the state of its schema is compared before and
// after a refused start. The messages are those of the file tests, so a user sees no difference
// between a file and a server.
TEST_F(OpeningServer, ForeignAndNewerDatabasesAreRefusedUntouched) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* message;
    };
    const Case cases[] = {
        {"empty", [](const QString&) {}, "Vigane andmebaasi struktuur!"},
        {"foreign",
         [](const QString& uri) {
             // Another program's tables, in the server's own dialect.
             db::Database d;
             // A failed ASSERT in this lambda leaves only the lambda; the test itself goes on with
             // the case.
             ASSERT_TRUE(d.open(uri, db::Database::OpenMode::ReadWrite));
             d.executeNative("CREATE TABLE pv_ettevote (rida integer, aken varchar(50)); "
                             "INSERT INTO pv_ettevote VALUES (1, 'x')");
         },
         "Vigane andmebaasi struktuur!"},
        {"newer structure",
         [](const QString& uri) {
             db::createRegister(uri, "Uuem");
             // The structure number in PV_Meta is raised here, while the last case raises the one
             // in PV_Ettevote. Either of them being newer is enough for the refusal.
             run(uri, QStringLiteral("UPDATE PV_Meta SET Vaartus='%1' WHERE Nimi='Struktuur'")
                          .arg(db::kStructureVersion + 1));
             // The missing index is a trap: if opening restored it before the version was refused,
             // the index would turn up in the second state and fail the comparison.
             run(uri, "DROP INDEX ix_vara_tootja");
         },
         "Andmebaas on loodud programmi uuema versiooniga!"},
        {"a widened column holding more than its width",
         [](const QString& uri) {
             db::createRegister(uri, "Laiem");
             // The column loses its width limit and then takes a text of 100000 characters. The
             // register is otherwise complete, so the refusal has to come from the column, and the
             // stored text must not be cut to fit.
             run(uri, "ALTER TABLE PV_Vara ALTER COLUMN Nimi TYPE text");
             run(uri, "INSERT INTO PV_Vara (ID, Nimi) VALUES (1, '" + QString(100000, 'x') + "')");
             run(uri, "DROP INDEX ix_vara_tootja");
         },
         "Vigane andmebaasi struktuur!"},
        {"newer version",
         [](const QString& uri) {
             db::createRegister(uri, "Uuem");
             run(uri, QStringLiteral("UPDATE PV_Ettevote SET Versioon=%1 WHERE Rida=1")
                          .arg(db::kStructureVersion + 1));
             run(uri, "DROP INDEX ix_vara_tootja");
         },
         "Andmebaas on loodud programmi uuema versiooniga!"},
    };
    for (const Case& c : cases) {
        // A new location for each case, so that the tables of one case are not found by the next.
        const QString uri = test::freshServerLocation();
        c.make(uri);
        const QStringList before = serverState(uri);
        auto& w = started({uri});
        EXPECT_FALSE(w.isConnected()) << c.name;
        EXPECT_EQ(w.windowTitle(), "Tormiko Palvik") << c.name;
        EXPECT_EQ(w.prompts().shownTexts(), QStringList{c.message}) << c.name;
        m_win.reset();
        EXPECT_EQ(serverState(uri), before) << c.name << " was written to";
    }
}

// The server counterpart of the write-protected file: the role's rights decide, and the register
// opens for reading with a single notice. The state is read through the owner's URI both times,
// not through the reader's.
TEST_F(OpeningServer, ARoleThatMayOnlyReadOpensReadOnly) {
    const QString uri = makeRegister("arhiiv", "Arhiiv");
    const QString reader = test::readingRole(uri);
    const QStringList before = serverState(uri);

    auto& w = started({reader});
    ASSERT_TRUE(w.isConnected());
    EXPECT_TRUE(w.isReadOnly());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Arhiiv. (ainult lugemiseks)");
    // Told once; the list opens and reads as on any register.
    ASSERT_EQ(w.prompts().shown().size(), 1);
    EXPECT_TRUE(w.prompts().shown()[0].text.contains("ainult lugemiseks"));
    EXPECT_FALSE(w.action("Kala1")->isEnabled());
    EXPECT_EQ(w.Lahter("Asukoht FROM PV_Asukoht WHERE ID=1"), "Kontor");
    // The table is empty, so zero is the right count; the point is that a read through this role
    // works.
    EXPECT_EQ(w.Ridu("ID FROM PV_Vara"), 0);
    try {
        w.Kasklus("UPDATE PV_Asukoht SET Asukoht='Ladu'");
        ADD_FAILURE() << "a read-only register took a write";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), db::readOnlyMessage());
    }
    // Ends the window's session before the state is read again, so that writes made while closing
    // would be seen.
    m_win.reset();
    EXPECT_EQ(serverState(uri), before);
}

// Follows one typed password through a session: asked for in a dialog, reused by later
// connections, and absent from the settings file both after opening and after the backup.
TEST_F(OpeningServer, APasswordTheServerAsksForIsAskedAndKeptNowhere) {
    const QString uri = makeRegister("parool", "Parooliga");
    const QString schema = test::schemaOf(uri);
    // The role needs the right to use the schema as well as rights on its tables. With both
    // granted, the password is all that stands between it and the register.
    run(uri, QStringLiteral("GRANT USAGE ON SCHEMA %1 TO palvik_parool").arg(schema));
    run(uri, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO "
                            "palvik_parool")
                 .arg(schema));
    const QString asRole = test::asRole(uri, "palvik_parool");
    // libpq takes a password from this variable by itself, which would let the connection succeed
    // without the dialog under test.
    qunsetenv("PGPASSWORD");

    // Cancelled: nothing opens, and no other question follows.
    auto& cancelled =
        started({asRole}, [](app::UiPrompts& p) { p.dialogNext([](QDialog& d) { d.reject(); }); });
    EXPECT_FALSE(cancelled.isConnected());
    EXPECT_EQ(cancelled.prompts().shownTexts(), QStringList{"frmServeriParool"});

    auto& w = started({asRole}, [&](app::UiPrompts& p) {
        p.dialogNext([&](QDialog& d) {
            // The cast is to a reference, so a dialog of another type throws here instead of
            // giving a null pointer to check.
            auto& input = dynamic_cast<QInputDialog&>(d);
            EXPECT_EQ(input.textEchoMode(), QLineEdit::Password);
            EXPECT_TRUE(input.labelText().contains(asRole));
            input.setTextValue("Kala&Co");
            input.accept();
        });
    });
    ASSERT_TRUE(w.isConnected());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Parooliga.");
    // The remembered URI is the one given at the start, with nothing added from the dialog.
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Nimi", ""), asRole);
    QFile settings(m_env->store().path());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("Kala&Co"));

    // The typed password serves this session's own further connections: a list's reading
    // connection, the backup, and the register opened again after it ask nothing more.
    db::Statement list = w.connection().database().prepareStepwise(
        "SELECT ID FROM PV_Klass UNION ALL SELECT ID FROM PV_Kasutaja ORDER BY 1");
    EXPECT_NO_THROW(list.step());
    QTemporaryDir backups;
    w.prompts().clearShown();
    w.prompts().answerNext(true);
    w.prompts().fileNext(backups.filePath("koopia"));
    w.action("Andmebaasivarukoopia1")->trigger();
    EXPECT_FALSE(w.prompts().shownTexts().contains("frmServeriParool"));
    EXPECT_TRUE(w.isConnected());
    db::Database copy;
    // The file was chosen as koopia without an extension and is found as koopia.kvx. A server
    // register is thus backed up into a register file, which opens without the server.
    ASSERT_TRUE(copy.open(backups.filePath("koopia.kvx"), db::Database::OpenMode::ReadOnly));
    EXPECT_EQ(copy.value("SELECT Ettevote FROM PV_Ettevote WHERE Rida=1").toString(), "Parooliga");
    // The earlier readAll left the position at the end, so without going back to the start this
    // check would read nothing and pass for the wrong reason.
    settings.seek(0);
    EXPECT_FALSE(settings.readAll().contains("Kala&Co"));

    // libpq's own sources come first: with PGPASSWORD nobody is asked.
    qputenv("PGPASSWORD", "Kala&Co");
    auto& fromEnvironment = started({asRole});
    // The variable belongs to the process and is needed only during the start; it is removed
    // before the checks so that it cannot answer for later connections.
    qunsetenv("PGPASSWORD");
    EXPECT_TRUE(fromEnvironment.isConnected());
    EXPECT_TRUE(fromEnvironment.prompts().shown().isEmpty());
}

// Moves from one open register to another through the server form, with a cancel before it and a
// look at the filled-in form after it.
TEST_F(OpeningServer, TheServerFormOpensARegisterAndStartsFromTheRememberedOne) {
    // The form names no schema: the register lives where the role finds it by default, in the
    // schema named after the role.
    const QString home = test::serverBaseUri() + "&options=-csearch_path%3Dpalvik";
    const auto native = [](const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(test::serverBaseUri(), db::Database::OpenMode::ReadWrite));
        d.executeNative(sql);
    };
    // The schema has a fixed name, so one left by an interrupted run is dropped before it is made
    // anew.
    native("DROP SCHEMA IF EXISTS palvik CASCADE; CREATE SCHEMA palvik");
    db::createRegister(home, "Serveris OÜ");
    const QString first = makeRegister("esimene.kvx", "Esimene");
    auto& w = started({first});
    ASSERT_TRUE(w.isConnected());
    const QString socket = qEnvironmentVariable("PALVIK_TEST_PGHOST");

    // Cancelled: the open register stays.
    w.prompts().answerNext(true);
    w.prompts().dialogNext([](QDialog& d) { d.reject(); });
    w.action("Avaserverist1")->trigger();
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Esimene.");

    w.prompts().answerNext(true);
    w.prompts().dialogNext([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmServer");
        auto* ok = d.findChild<QPushButton*>("btnOK");
        ASSERT_TRUE(ok);
        // Filled in from the register open now, which is remembered.
        auto* database = d.findChild<QLineEdit*>("edtAndmebaas");
        EXPECT_EQ(database->text(), "palvik");
        database->clear();
        // Clearing the database name must disable OK at once, and filling it in again must enable
        // it, otherwise the click below would do nothing.
        EXPECT_FALSE(ok->isEnabled()) << "a database must be named";
        d.findChild<QLineEdit*>("edtServer")->setText(socket);
        d.findChild<QLineEdit*>("edtAndmebaas")->setText("palvik");
        d.findChild<QLineEdit*>("edtKasutaja")->setText("palvik");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    w.action("Avaserverist1")->trigger();
    ASSERT_TRUE(w.isConnected());
    EXPECT_EQ(w.windowTitle(), "Tormiko Palvik. Serveris OÜ.");
    // Port 0 means that no port was given. It matches the empty port field, which the form must
    // show as empty again the next time and not as a zero.
    const QString uri = db::serverUri({socket, 0, "palvik", "palvik"});
    EXPECT_EQ(m_env->store().IniGetStringValue("Andmebaas", "Nimi", ""), uri);

    // Next time the form offers the remembered server.
    w.prompts().answerNext(true);
    w.prompts().dialogNext([&](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("edtServer")->text(), socket);
        EXPECT_EQ(d.findChild<QLineEdit*>("edtAndmebaas")->text(), "palvik");
        EXPECT_EQ(d.findChild<QLineEdit*>("edtKasutaja")->text(), "palvik");
        EXPECT_EQ(d.findChild<QLineEdit*>("edtPort")->text(), "");
        d.reject();
    });
    w.action("Avaserverist1")->trigger();
    EXPECT_TRUE(w.isConnected());
    // The window's connection goes first: locks it still held on the tables would make the DROP
    // wait.
    m_win.reset();
    native("DROP SCHEMA palvik CASCADE");
}
