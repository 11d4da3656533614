// A register that another program holds, and a register that cannot be written.
#include "backend.h"
#include "database.h"
#include "server_wait.h"
#include "temp_register.h"
#include "test_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace palvik;

namespace {

// A second program's connection to the same file.
struct OtherProgram {
    explicit OtherProgram(const QString& path) {
        EXPECT_TRUE(db.open(path, db::Database::OpenMode::ReadWrite));
    }
    db::Database db;
};

int assetCount(db::Database& d) {
    return d.value("SELECT Count(*) FROM PV_Vara").toInt();
}

void addDepartments(db::Database& d, int first, int last) {
    db::Transaction tx(d);
    db::Statement insert =
        d.prepare("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (?, 'Ladu')");
    for (int id = first; id <= last; ++id) {
        insert.bind(1, id);
        insert.step();
        insert.reset();
    }
    tx.commit();
}

} // namespace

TEST(Locking, AHeldRegisterWaitsAsksAndRetries) {
    test::TempRegister reg;
    auto& d = reg.db();
    d.setBusyTimeout(50);
    OtherProgram other(reg.path());
    test::holdForReaders(other.db, "PV_Vara");

    // Reading: the question comes after the wait; giving up ends the command quietly.
    int asked = 0;
    d.setBusyRetry([&] { return ++asked < 0; });
    EXPECT_THROW(assetCount(d), db::BusyCancelled);
    EXPECT_EQ(asked, 1);

    // Asked again while the lock stays; once the other program is done, the retry succeeds.
    asked = 0;
    d.setBusyRetry([&] {
        if (++asked == 2)
            other.db.rollback();
        return true;
    });
    EXPECT_EQ(assetCount(d), 0);
    EXPECT_EQ(asked, 2);

    // Writing: the write lock is taken first, so nothing is written half way.
    other.db.begin();
    d.setBusyRetry([] { return false; });
    try {
        db::Transaction tx(d);
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (7, 'Ladu')");
        tx.commit();
        FAIL() << "the write went through a held lock";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isBusy());
        EXPECT_EQ(e.message(), db::busyMessage());
    }
    other.db.rollback();
    d.setBusyRetry({});
    EXPECT_EQ(d.value("SELECT Count(*) FROM PV_Osakond WHERE ID=7").toInt(), 0);
    EXPECT_FALSE(d.inTransaction());

    // Without anyone to ask, a busy register is still told as busy, never as a broken one.
    test::holdForReaders(other.db, "PV_Vara");
    try {
        assetCount(d);
        FAIL() << "read through an exclusive lock";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isBusy());
        EXPECT_FALSE(dynamic_cast<const db::BusyCancelled*>(&e));
    }
    other.db.rollback();
}

TEST(Locking, TheWaitIsWatchedCanBeGivenUpAndLetsNoStatementIn) {
    test::TempRegister reg;
    auto& d = reg.db();
    d.setBusyTimeout(5000);
    OtherProgram other(reg.path());
    const auto read = [&] { assetCount(d); };
    const auto write = [&] {
        db::Transaction tx(d);
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (9, 'Ladu')");
        tx.commit();
    };
    const struct {
        const char* what;
        std::function<void()> hold;
        std::function<void()> command;
        bool giveUp; // else the other program ends while we wait
    } cases[] = {
        {"read, given up", [&] { test::holdForReaders(other.db, "PV_Vara"); }, read, true},
        {"read, lock gone", [&] { test::holdForReaders(other.db, "PV_Vara"); }, read, false},
        {"write, given up", [&] { other.db.begin(); }, write, true},
        {"write, lock gone", [&] { other.db.begin(); }, write, false},
    };
    for (const auto& c : cases) {
        c.hold();
        int looks = 0;
        int ended = 0;
        int lastWaited = -1;
        bool refused = false;
        int asked = 0;
        d.setBusyRetry([&] { return ++asked < 0; });
        d.setBusyWait({[&](int waitedMs, int timeoutMs) {
                           EXPECT_EQ(timeoutMs, 5000);
                           EXPECT_GE(waitedMs, lastWaited);
                           lastWaited = waitedMs;
                           // A repaint that would read rows meanwhile is refused, not run.
                           try {
                               d.value("SELECT 1");
                           } catch (const db::DbError& e) {
                               refused = e.isBusy();
                           }
                           if (++looks == 3 && !c.giveUp)
                               other.db.rollback();
                           return !(c.giveUp && looks == 3);
                       },
                       [&] { ++ended; }});
        QElapsedTimer took;
        took.start();
        if (c.giveUp) {
            EXPECT_THROW(c.command(), db::BusyCancelled) << c.what;
            other.db.rollback();
        } else {
            EXPECT_NO_THROW(c.command()) << c.what;
        }
        EXPECT_LT(took.elapsed(), 4000) << c.what;
        EXPECT_GE(looks, 3) << c.what;
        EXPECT_EQ(ended, 1) << c.what;
        EXPECT_TRUE(refused) << c.what;
        EXPECT_EQ(asked, 0) << c.what; // no question: the user has answered already
        EXPECT_FALSE(d.inTransaction()) << c.what;
        EXPECT_FALSE(other.db.inTransaction()) << c.what;
        d.setBusyWait({});
        EXPECT_EQ(d.value("SELECT Count(*) FROM PV_Osakond WHERE ID=9").toInt(),
                  QString(c.what) == "write, lock gone" ? 1 : 0)
            << c.what;
    }
}

TEST(Locking, ACommitThatFindsReadersWaitsAndCanBeRetried) {
    PALVIK_FILE_REGISTER_ONLY("only a file's rollback journal makes a commit wait for readers");
    test::TempRegister reg;
    auto& d = reg.db();
    d.setBusyTimeout(50);
    OtherProgram reader(reg.path());
    // The reader keeps a statement open: it holds the shared lock a commit must wait for.
    db::Statement open = reader.db.prepare("SELECT ID FROM PV_Asukoht");
    ASSERT_TRUE(open.step());

    int asked = 0;
    d.setBusyRetry([&] {
        ++asked;
        open.reset(); // the reader finishes
        return true;
    });
    db::Transaction tx(d);
    d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (8, 'Arhiiv')");
    tx.commit();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reader.db.value("SELECT Osakonna_nimi FROM PV_Osakond WHERE ID=8").toString(),
              "Arhiiv");
}

TEST(Locking, AReadOnlyRegisterRefusesEveryWrite) {
    test::TempRegister reg;
    db::Database d;
    ASSERT_TRUE(d.open(reg.path(), db::Database::OpenMode::ReadOnly));
    EXPECT_TRUE(d.isReadOnly());
    EXPECT_EQ(assetCount(d), 0);
    for (const char* sql : {"BEGIN IMMEDIATE", "UPDATE PV_Asukoht SET Aktiivne=0",
                            "CREATE INDEX IF NOT EXISTS ix_x ON PV_Asukoht(Aktiivne)"}) {
        try {
            d.execute(sql);
            ADD_FAILURE() << sql;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.message(), db::readOnlyMessage()) << sql;
        }
    }
    EXPECT_FALSE(reg.db().isReadOnly());
}

TEST(Locking, AStatementGivenUpIsCancelledAgainWhenTheFirstCancelIsLost) {
    PALVIK_SERVER_REGISTER_ONLY("a register file stops its statement itself");
    test::TempRegister reg;
    auto& d = reg.db();
    // The server swallows the first cancel, as it does one that comes between two statements.
    d.executeNative(QStringLiteral(
        "CREATE FUNCTION palvik_first_cancel_lost() RETURNS integer LANGUAGE plpgsql AS $$ "
        "BEGIN BEGIN PERFORM pg_sleep(30); EXCEPTION WHEN query_canceled THEN NULL; END; "
        "PERFORM pg_sleep(3); RETURN 1; END $$"));
    d.setLongStatementWait({[](int) { return false; }});
    EXPECT_THROW(d.value("SELECT palvik_first_cancel_lost()"), db::BusyCancelled);
    d.setLongStatementWait({});
    EXPECT_EQ(d.value("SELECT 1+1").toInt(), 2);
}

TEST(Locking, ADroppedServerConnectionEndsTheCommandAndTheNextOneReconnects) {
    PALVIK_SERVER_REGISTER_ONLY("a register file has no connection to lose");
    test::TempRegister reg;
    auto& d = reg.db();
    OtherProgram other(reg.path());
    qint64 pid = d.value("SELECT pg_backend_pid()").toLongLong();
    const auto dropConnection = [&] {
        // Terminating only signals the server process: wait until it is gone.
        other.db.executeNative(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    };

    // Broken in the middle of a save: the save ends with the message, nothing of it is kept.
    try {
        db::Transaction tx(d);
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (7, 'Ladu')");
        dropConnection();
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (8, 'Kontor')");
        tx.commit();
        FAIL() << "the save went on over a dropped connection";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isConnectionLost());
        EXPECT_TRUE(e.message().startsWith(db::connectionLostMessage())) << qPrintable(e.message());
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(other.db.value("SELECT Count(*) FROM PV_Osakond WHERE ID IN (7, 8)").toInt(), 0);

    // The next command reconnects, prepared statements included, and writes.
    const qint64 first = pid;
    pid = d.value("SELECT pg_backend_pid()").toLongLong();
    EXPECT_NE(pid, first);
    db::Statement& cached = d.cached("SELECT Count(*) FROM PV_Osakond WHERE ID > ?");
    cached.bind(1, 0);
    ASSERT_TRUE(cached.step());
    cached.reset();
    dropConnection();
    EXPECT_THROW(assetCount(d), db::DbError);
    cached.bind(1, 0);
    ASSERT_TRUE(cached.step());
    const qint64 rows = cached.integer(0);
    cached.reset();
    {
        db::Transaction tx(d);
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (7, 'Ladu')");
        tx.commit();
    }
    EXPECT_EQ(other.db.value("SELECT Count(*) FROM PV_Osakond WHERE ID > 0").toLongLong(),
              rows + 1);

    // A caller that goes on inside the transaction after the loss gets the loss again: the rest
    // never runs, and never commits, alone on a new connection.
    pid = d.value("SELECT pg_backend_pid()").toLongLong();
    {
        db::Transaction tx(d);
        d.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (9, 'Arhiiv')");
        dropConnection();
        for (const char* sql : {"INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (10, 'Hoov')",
                                "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (11, 'Aed')"})
            EXPECT_THROW(d.execute(sql), db::DbError) << sql;
        EXPECT_THROW(tx.commit(), db::DbError);
    }
    EXPECT_EQ(other.db.value("SELECT Count(*) FROM PV_Osakond WHERE ID >= 9").toInt(), 0);
    EXPECT_EQ(assetCount(d), assetCount(other.db)); // and then it reconnects
}

// A list reads its IDs a few at a time while the screen's rows, and writes, run in between.
TEST(Locking, AStepwiseReadKeepsItsRowsAcrossOtherStatementsAndWrites) {
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1300);
    db::Statement ids = d.prepareStepwise("SELECT ID FROM PV_Osakond WHERE ID > ? ORDER BY ID");
    ids.bind(1, 1000);
    std::vector<qint64> got;
    const auto readSome = [&](int n) {
        for (int i = 0; i < n && ids.step(); ++i)
            got.push_back(ids.integer(0));
    };
    readSome(70);
    EXPECT_EQ(d.value("SELECT Count(*) FROM PV_Osakond WHERE ID > 1000").toInt(), 300);
    readSome(60);
    {
        // A write while the read is open: a row already read changes, the rest stays as it was.
        db::Transaction tx(d);
        d.execute("UPDATE PV_Osakond SET Osakonna_nimi='Kontor' WHERE ID=1001");
        tx.commit();
    }
    readSome(1000);
    ASSERT_EQ(got.size(), 300u);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], qint64(1001 + i));
    EXPECT_EQ(d.value("SELECT Osakonna_nimi FROM PV_Osakond WHERE ID=1001").toString(), "Kontor");

    // Read again from the start after a reset, with the same binding.
    ids.reset();
    ids.bind(1, 1290);
    got.clear();
    readSome(1000);
    EXPECT_EQ(got.size(), 10u);
}

TEST(Locking, ADroppedConnectionOfAStepwiseReadEndsItAndTheNextOneReconnects) {
    PALVIK_SERVER_REGISTER_ONLY("a register file has no connection to lose");
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1300);
    OtherProgram other(reg.path());
    // A text of this program's own, so that the read's connection is told apart from those of
    // test programs running beside it.
    const QString marker = QStringLiteral("lugeja %1").arg(QCoreApplication::applicationPid());
    const QString sql = "SELECT ID FROM PV_Osakond WHERE ID > 1000 AND Osakonna_nimi <> '" +
                        marker + "' ORDER BY ID";
    db::Statement ids = d.prepareStepwise(sql);
    ASSERT_TRUE(ids.step());
    const qint64 pid = other.db
                           .value("SELECT pid FROM pg_stat_activity WHERE query LIKE '%" + marker +
                                  "%' AND pid <> pg_backend_pid()")
                           .toLongLong();
    ASSERT_NE(pid, 0);
    other.db.executeNative(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));
    try {
        while (ids.step()) {
        }
        FAIL() << "the read went on over a dropped connection";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << qPrintable(e.message());
    }
    // The main connection was not touched; the next stepwise read opens its connection again.
    EXPECT_EQ(d.value("SELECT Count(*) FROM PV_Osakond WHERE ID > 1000").toInt(), 300);
    db::Statement again = d.prepareStepwise(sql);
    int n = 0;
    while (again.step())
        ++n;
    EXPECT_EQ(n, 300);
}

// Another program adds and deletes rows among those a stepwise read has handed over and those
// still to come: the read goes on as the register was when it began, no row twice, none lost.
TEST(Locking, AStepwiseReadSeesTheRegisterAsItWasWhenItBegan) {
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1300);
    db::Statement ids = d.prepareStepwise("SELECT ID FROM PV_Osakond WHERE ID > 1000 ORDER BY ID");
    ASSERT_TRUE(ids.step());
    std::vector<qint64> got{ids.integer(0)};
    OtherProgram other(reg.path());
    // Under a rollback journal a file's reader keeps writers out until it is done.
    if (d.engine() == db::Engine::Postgres) {
        db::Transaction tx(other.db);
        other.db.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (1301, 'Uus')");
        other.db.execute("INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (1350, 'Uus')");
        other.db.execute("DELETE FROM PV_Osakond WHERE ID IN (1003, 1200)");
        tx.commit();
    }
    while (ids.step())
        got.push_back(ids.integer(0));
    ASSERT_EQ(got.size(), 300u);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], qint64(1001 + i));
}

// Our own reading snapshot never holds a lock that our next write waits for, whether the read
// was given up half way or is still open.
TEST(Locking, AStepwiseReadGivenUpOrOpenDoesNotHoldUpOurOwnWrites) {
    PALVIK_SERVER_REGISTER_ONLY("a register file's reader and writer share one connection");
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1300);
    d.setBusyTimeout(500);
    d.setBusyRetry([] { return false; });
    const QString sql = "SELECT ID FROM PV_Osakond WHERE ID > 1000 ORDER BY ID";
    const auto lockAll = [&d] {
        db::Transaction tx(d);
        d.executeNative("LOCK TABLE pv_osakond IN ACCESS EXCLUSIVE MODE");
        tx.commit();
    };
    {
        db::Statement givenUp = d.prepareStepwise(sql);
        ASSERT_TRUE(givenUp.step());
    }
    EXPECT_NO_THROW(lockAll());

    db::Statement open = d.prepareStepwise(sql);
    ASSERT_TRUE(open.step());
    EXPECT_NO_THROW(lockAll());
    int n = 1;
    while (open.step())
        ++n;
    EXPECT_EQ(n, 300); // the rest was taken before the write
}

// A server keeps reading statements prepared; a table that changes shape, by our own structure
// work or another program's, must not leave them giving the old rows or failing.
TEST(Locking, ReadsRunAgainAfterATableChangedShapeGiveItsNewColumns) {
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1100);
    const QString sql = "SELECT * FROM PV_Osakond WHERE ID > 1000 ORDER BY ID";
    const auto stepwiseColumns = [&] {
        db::Statement st = d.prepareStepwise(sql);
        int rows = 0;
        while (st.step())
            ++rows;
        EXPECT_EQ(rows, 100);
        return st.columnCount();
    };
    const int before = d.query(sql).columns.size();
    ASSERT_EQ(stepwiseColumns(), before);

    d.executeNative("ALTER TABLE PV_Osakond ADD COLUMN Lisa1 INTEGER");
    EXPECT_EQ(d.query(sql).columns.size(), before + 1);
    EXPECT_EQ(stepwiseColumns(), before + 1);

    OtherProgram other(reg.path());
    other.db.executeNative("ALTER TABLE PV_Osakond ADD COLUMN Lisa2 INTEGER");
    EXPECT_EQ(d.query(sql).columns.size(), before + 2);
    EXPECT_EQ(stepwiseColumns(), before + 2);
}

// A read that fails fails alike the next time, and a good one runs after it.
TEST(Locking, AFailingStepwiseReadFailsAlikeWhenRunAgain) {
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1100);
    QStringList messages;
    for (int i = 0; i < 2; ++i) {
        try {
            db::Statement st = d.prepareStepwise("SELECT Puudub FROM PV_Osakond ORDER BY ID");
            st.step();
            ADD_FAILURE() << "a column that does not exist was read";
        } catch (const db::DbError& e) {
            messages << e.message();
        }
    }
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].toStdString(), messages[1].toStdString());
    EXPECT_TRUE(messages[0].contains("puudub", Qt::CaseInsensitive)) << qPrintable(messages[0]);
    db::Statement good = d.prepareStepwise("SELECT ID FROM PV_Osakond WHERE ID > 1000 ORDER BY ID");
    int rows = 0;
    while (good.step())
        ++rows;
    EXPECT_EQ(rows, 100);
}

// Statements kept prepared for reads that come again are few however many different reads run.
TEST(Locking, ManyDifferentReadsKeepFewStatementsOnTheServer) {
    PALVIK_SERVER_REGISTER_ONLY("a register file keeps no statements on a server");
    test::TempRegister reg;
    auto& d = reg.db();
    addDepartments(d, 1001, 1300);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(
            d.value(QString("SELECT Count(*) FROM PV_Osakond WHERE ID > %1").arg(1000 + i)).toInt(),
            300 - i);
        // Longer than the first rows, so that the rest is read as well.
        db::Statement ids = d.prepareStepwise(
            QString("SELECT ID FROM PV_Osakond WHERE ID > %1 ORDER BY ID").arg(1000 - i));
        int rows = 0;
        while (ids.step())
            ++rows;
        ASSERT_EQ(rows, 300) << i;
    }
    EXPECT_LE(d.value("SELECT Count(*) FROM pg_prepared_statements").toInt(), 140);
}

// A server that goes silent is noticed by TCP keepalives on every connection, unless the URI
// asks for other ones.
TEST(Locking, ServerConnectionsProbeASilentPeerUnlessTheUriSaysOtherwise) {
    const struct {
        const char* parameters;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"",
         {{"keepalives", "1"},
          {"keepalives_idle", "60"},
          {"keepalives_interval", "10"},
          {"keepalives_count", "6"}}},
        {"&keepalives_idle=5&keepalives_count=2",
         {{"keepalives", "1"},
          {"keepalives_idle", "5"},
          {"keepalives_interval", "10"},
          {"keepalives_count", "2"}}},
        {"&keepalives=0",
         {{"keepalives", "0"},
          {"keepalives_idle", "60"},
          {"keepalives_interval", "10"},
          {"keepalives_count", "6"}}},
    };
    for (const auto& c : cases) {
        // Nothing listens there: the connection fails at once, its parameters stand.
        const QByteArray uri =
            "postgresql://mari@/palvik?host=/nonexistent-palvik-socket" + QByteArray(c.parameters);
        // The one way the program connects, for the main, the reading and the watching
        // connection alike.
        PGconn* conn = db::detail::connectTo(uri, "salajane");
        ASSERT_TRUE(conn);
        std::map<std::string, std::string> got;
        PQconninfoOption* options = PQconninfo(conn);
        for (const PQconninfoOption* o = options; o && o->keyword; ++o)
            if (o->val && std::string(o->keyword).rfind("keepalives", 0) == 0)
                got[o->keyword] = o->val;
        PQconninfoFree(options);
        PQfinish(conn);
        EXPECT_EQ(got, c.expected) << c.parameters;
    }
}

// A statement that never ends (a register's view that sleeps) is cancelled by the server, on the
// main connection and on a list's reading one; no honest statement comes near the limit.
TEST(Locking, AServerStatementThatNeverEndsIsCancelled) {
    PALVIK_SERVER_REGISTER_ONLY("the server's statement timeout");
    test::TempRegister reg;
    auto& d = reg.db();
    const QString limit = "SELECT setting FROM pg_settings WHERE name = 'statement_timeout'";
    const QString ours = QString::number(db::kServerStatementTimeoutMs);
    EXPECT_EQ(d.value(limit).toString(), ours);
    db::Statement reading = d.prepareStepwise(limit);
    ASSERT_TRUE(reading.step());
    EXPECT_EQ(reading.text(0), ours);

    // A URI's own limit stands, here a short one to see it work.
    db::Database impatient;
    ASSERT_TRUE(impatient.open(reg.path() + "%20-cstatement_timeout%3D300",
                               db::Database::OpenMode::ReadWrite));
    EXPECT_EQ(impatient.value(limit).toString(), "300");
    d.executeNative("CREATE VIEW nukker AS SELECT 1 AS id FROM pg_sleep(3600)");
    for (const bool stepwise : {false, true}) {
        try {
            db::Statement st = stepwise ? impatient.prepareStepwise("SELECT id FROM nukker")
                                        : impatient.prepare("SELECT id FROM nukker");
            st.step();
            ADD_FAILURE() << "not cancelled";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains("katkestas")) << e.what();
        }
    }
    EXPECT_EQ(impatient.value("SELECT Count(*) FROM PV_Klass").toInt(), 1);
}
