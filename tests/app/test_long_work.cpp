// A command that runs long: the wait window comes after a moment and the windows stay painted
// also while a single statement runs; no input or timer reaches the program meanwhile, except
// input chosen to stop the statement, which is handled after the command.
#include "long_work.h"
#include "temp_register.h"
#include "test_engine.h"
#include "wait_watcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

// One statement that runs for seconds on either engine.
QString longStatement() {
    const int rows = test::onServer() ? 3000000 : 30000000;
    return QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c WHERE "
                          "x < %1) SELECT count(*) FROM c")
        .arg(rows);
}

class LongWorkTest : public ::testing::Test {
protected:
    LongWorkTest() {
        m_owner.resize(400, 300);
        m_edit = new QLineEdit(&m_owner);
        m_owner.show();
        m_edit->setFocus();
        QApplication::processEvents();
    }

    test::TempRegister m_reg;
    QWidget m_owner;
    QLineEdit* m_edit;
};

} // namespace

TEST_F(LongWorkTest, ALongStatementShowsTheWaitAndNothingElseStartsMeanwhile) {
    test::WaitWatcher watch;
    bool fired = false;
    QTimer::singleShot(1, [&] { fired = true; });
    // Typed during the statement: dropped, as a modal window drops it.
    QCoreApplication::postEvent(m_edit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    {
        app::LongWork wait(&m_owner, m_reg.db(), QStringLiteral("Statistika koostamine..."));
        EXPECT_GT(m_reg.db().value(longStatement()).toLongLong(), 0);
        EXPECT_TRUE(wait.shown());
        EXPECT_FALSE(fired); // the timer waits for the command's end
        EXPECT_FALSE(wait.cancelled());
    }
    EXPECT_EQ(watch.m_shows, 1);
    EXPECT_EQ(watch.m_text, "Statistika koostamine...");
    EXPECT_FALSE(watch.m_positions.isEmpty()); // the bar moved while the statement ran
    EXPECT_EQ(m_owner.findChild<QDialog*>("frmOota"), nullptr);
    EXPECT_FALSE(m_reg.db().longStatementWait().running); // the register's hook is as before
    QTest::qWait(20);
    EXPECT_TRUE(fired);
    EXPECT_EQ(m_edit->text(), "");

    // A short command shows nothing.
    test::WaitWatcher quick;
    {
        app::LongWork wait(&m_owner, m_reg.db(), QStringLiteral("Statistika koostamine..."));
        m_reg.db().value("SELECT count(*) FROM PV_Vara");
        EXPECT_FALSE(wait.shown());
    }
    EXPECT_EQ(quick.m_shows, 0);
}

TEST_F(LongWorkTest, InputThatInterruptsStopsTheStatementAndIsHandledAfterwards) {
    QCoreApplication::postEvent(m_edit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    bool interrupted = false;
    {
        app::LongWork wait(&m_owner, m_reg.db(), QStringLiteral("Nimekirja koostamine..."));
        wait.setInterruptedBy([this](QObject* receiver, QEvent* event) {
            return receiver == m_edit && event->type() == QEvent::KeyPress;
        });
        EXPECT_THROW(m_reg.db().value(longStatement()), db::BusyCancelled);
        interrupted = wait.interrupted();
        EXPECT_EQ(m_edit->text(), ""); // not yet
    }
    EXPECT_TRUE(interrupted);
    QApplication::processEvents();
    EXPECT_EQ(m_edit->text(), "a");
    // The connection goes on as before.
    EXPECT_EQ(m_reg.db().value("SELECT 1+1").toInt(), 2);
}
