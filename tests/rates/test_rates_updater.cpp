/*
 * Runs RatesUpdater against a local HTTP server and checks what it asks for, what it signals and
 * what it leaves in its temporary folder. The fixture sets today's date and records the signals,
 * and each run waits in an event loop until finished() comes. A test decides which date a reply
 * carries, and a date other than the asked one sends the updater on to today and then to the day
 * named in the reply. The attempt counter lives in the updater and carries over from one run to
 * the next, so the order of runs within a test matters.
 */
#include "ratesupdater.h"
#include "testhttpserver.h"
#include "testprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace rates;

namespace {

const QList<SampleRate> kRates = {{"USD", "USA dollar", "11,2838"},
                                  {"SEK", "Rootsi kroon", "1,7614"}};

// The service: answers each asked day with the rates of fixingFor(asked day).
TestHttpServer::Handler service(std::function<QString(const QString&)> fixingFor) {
    // The function is captured by value because the handler outlives this call. A day without
    // rates of its own is imitated by a reply whose date differs from the asked one.
    return [fixingFor](const QUrl& url) {
        return TestHttpServer::Reply{200, ratesXml(fixingFor(askedDate(url)), kRates)};
    };
}

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        m_updater.setTempFolder(m_temp.path());
        // The date is read from m_today at each call, so a test can still change it after SetUp().
        m_updater.setToday([this] { return m_today; });
        // The signal gives day, month, year, while QDate takes year, month, day.
        QObject::connect(&m_updater, &RatesUpdater::dateSelected,
                         [this](int d, int m, int y) { m_selected.append(QDate(y, m, d)); });
    }

    // Runs one update to its end; a safety limit only so that a broken update fails the test.
    void run(TestHttpServer& server, int day, int month, int year) {
        // The updater outlives the servers that single cases create, so the address is set again
        // for each run.
        m_updater.setServiceBase(server.base());
        runAgainst(day, month, year);
    }
    // Keeps the service address as it is, for runs where a test has set it itself or where no
    // server should answer.
    void runAgainst(int day, int month, int year) {
        QEventLoop loop;
        bool ended = false;
        auto c = QObject::connect(&m_updater, &RatesUpdater::finished, [&] {
            ended = true;
            loop.quit();
        });
        m_updater.update(day, month, year);
        // An update can end inside update() itself, before the loop runs. A quit() at that point
        // has no effect on a later exec(), so the flag decides whether to wait at all.
        if (!ended) {
            // The loop is the timer's context object, so a timer still pending is dropped when the
            // loop goes out of scope.
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // The lambda refers to local variables of this call, so it must not stay connected for the
        // next run.
        QObject::disconnect(c);
        ASSERT_TRUE(ended) << "the update never ended";
    }
    QStringList askedDates(const TestHttpServer& server) const {
        QStringList dates;
        for (const QUrl& url : server.requests())
            dates.append(askedDate(url));
        return dates;
    }
    bool tempFolderEmpty() const {
        // Hidden files are listed as well, so a leftover whose name starts with a dot is also
        // noticed.
        return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty();
    }

    QTemporaryDir m_temp;
    RatesUpdater m_updater;
    QDate m_today{2011, 3, 8};
    QList<QDate> m_selected;
    // The spies come after m_updater because members are built in order of declaration and these
    // connect to it at once.
    QSignalSpy m_ready{&m_updater, &RatesUpdater::ratesReady};
    QSignalSpy m_failed{&m_updater, &RatesUpdater::failed};
    QSignalSpy m_cleared{&m_updater, &RatesUpdater::cleared};
};

} // namespace

TEST_F(UpdaterTest, RatesOfTheAskedDay) {
    TestHttpServer server(service([](const QString& asked) { return asked; }));
    quint32 drawn = 41;
    // The counter is raised before it is returned, so the first request carries 42 and the second
    // 43.
    m_updater.setRequestNumbers([&] { return ++drawn; });
    run(server, 4, 3, 2011);

    ASSERT_EQ(server.requests().size(), 1);
    const QUrl url = server.requests().first();
    EXPECT_EQ(url.path(), "/dynamic/erp/erp_xml.jsp");
    // Day and month are padded to two digits, 4 becoming 04, and the drawn number closes the query
    // without a name.
    EXPECT_EQ(url.query(), "day=04&month=03&year=2011&type=4&lang=et&42");
    ASSERT_EQ(m_ready.size(), 1);
    const auto currencies = m_ready.first().first().value<QList<Currency>>();
    ASSERT_EQ(currencies.size(), 2);
    EXPECT_EQ(currencies[0], (Currency{"USD", "USA dollar", "11,2838"}));
    EXPECT_EQ(m_failed.size(), 0);
    EXPECT_EQ(m_updater.attempts(), 0);
    // The reply carries the asked date, so there is no fallback and no other date is announced.
    EXPECT_TRUE(m_selected.isEmpty());
    EXPECT_TRUE(tempFolderEmpty());

    // Every request draws a number of its own so that no cache answers it.
    run(server, 4, 3, 2011);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[1].query().endsWith("&43"))
        << server.requests()[1].query().toStdString();
}

TEST_F(UpdaterTest, DayWithoutRatesFallsBackToToday) {
    // A Sunday is answered with Friday's rates; today has rates of its own.
    TestHttpServer server(service([](const QString& asked) {
        return asked == "06.03.2011" ? QString("04.03.2011") : asked;
    }));
    run(server, 6, 3, 2011);

    // The reply for 06.03 carries 04.03, so the updater announces today and asks again. Today's
    // reply carries its own date and is accepted, which also sets the counter back to 0.
    EXPECT_EQ(askedDates(server), (QStringList{"06.03.2011", "08.03.2011"}));
    EXPECT_EQ(m_selected, (QList<QDate>{m_today}));
    EXPECT_EQ(m_ready.size(), 1);
    EXPECT_EQ(m_updater.attempts(), 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(UpdaterTest, TodayWithoutRatesFallsBackToTheLastFixing) {
    m_today = QDate(2011, 3, 6);
    TestHttpServer server(service([](const QString& asked) {
        return asked == "04.03.2011" ? asked : QString("04.03.2011");
    }));
    run(server, 5, 3, 2011);

    // Neither 05.03 nor today, 06.03, has rates of its own. The third request takes the day from
    // the reply, 04.03, and this time the dates agree. Both fallback days are announced, in that
    // order.
    EXPECT_EQ(askedDates(server), (QStringList{"05.03.2011", "06.03.2011", "04.03.2011"}));
    EXPECT_EQ(m_selected, (QList<QDate>{m_today, QDate(2011, 3, 4)}));
    EXPECT_EQ(m_ready.size(), 1);
    EXPECT_EQ(m_updater.attempts(), 0);
}

TEST_F(UpdaterTest, FallbackKeepsTheYearAndStopsAfterThreeAttempts) {
    // The service always answers with rates of another year's day.
    TestHttpServer server(service([](const QString&) { return QString("31.12.2010"); }));
    run(server, 1, 1, 2011);

    // The third request joins the reply's day and month, 31.12, to the year 2011. The reply to
    // that one still says 2010, and the updater then stops quietly: neither rates nor a failure is
    // signalled, and the counter is back at 0.
    EXPECT_EQ(askedDates(server), (QStringList{"01.01.2011", "08.03.2011", "31.12.2011"}));
    EXPECT_EQ(m_ready.size(), 0);
    EXPECT_EQ(m_failed.size(), 0);
    EXPECT_EQ(m_updater.attempts(), 0);
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(UpdaterTest, BadRepliesEndWithAMessageAndNoRates) {
    const QByteArray good = ratesXml("04.03.2011", kRates);
    // The 500 case has a good document as its body, so the status alone must decide. Half a
    // document appears twice: with the connection broken off it counts as a connection failure,
    // and as a complete reply it counts as a bad document. In the last case the spaces alone
    // already exceed kMaxReplySize before the document begins.
    const struct {
        const char* what;
        TestHttpServer::Reply reply;
        QString message;
    } cases[] = {
        // The service answered, so the connection is not what failed.
        {"404",
         {404, "<html>Not found</html>"},
         "Eesti Panga valuutakursside teenus vastas veaga (HTTP 404)!"},
        {"500", {500, good}, "Eesti Panga valuutakursside teenus vastas veaga (HTTP 500)!"},
        {"body cut off by the connection",
         TestHttpServer::Reply::cutOff(good.left(good.size() / 2)), kNoConnection},
        {"document cut off", {200, good.left(good.size() / 2)}, kBadDocument},
        {"empty", {200, ""}, kBadDocument},
        {"not XML", {200, "Service temporarily unavailable"}, kBadDocument},
        {"other XML", {200, "<html><body/></html>"}, kBadDocument},
        {"too large",
         {200, QByteArray(RatesUpdater::kMaxReplySize + 10, ' ') + good},
         kBadDocument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The spies collect over the whole test, so they are emptied to make the counts below
        // belong to one case.
        m_ready.clear();
        m_failed.clear();
        m_cleared.clear();
        TestHttpServer server([&](const QUrl&) { return c.reply; });
        run(server, 4, 3, 2011);
        ASSERT_EQ(m_failed.size(), 1);
        EXPECT_EQ(m_failed.first().first().toString(), c.message);
        EXPECT_EQ(m_ready.size(), 0);
        // A failure also signals cleared(), once for each update.
        EXPECT_EQ(m_cleared.size(), 1);
        EXPECT_TRUE(tempFolderEmpty());
        // A failed attempt is not forgotten; start each case afresh.
        EXPECT_EQ(m_updater.attempts(), 1);
        // Runs further updates until the counter is back at 0. The service address still points to
        // this case's server, so the loop stays within its scope.
        while (m_updater.attempts() != 0)
            runAgainst(0, 0, 0);
    }
}

TEST_F(UpdaterTest, RefusedConnectionAndThreeFailuresSkipTheNextUpdateOnce) {
    m_updater.setServiceBase(QUrl(QString("http://127.0.0.1:%1").arg(closedPort())));
    // The counter goes 1, 2, 3 over the failed runs. The fourth update then sends nothing and sets
    // it to 0, and the fifth asks the service again.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        runAgainst(4, 3, 2011);
        EXPECT_EQ(m_updater.attempts(), attempt);
    }
    EXPECT_EQ(m_failed.size(), 3);
    EXPECT_EQ(m_failed.first().first().toString(), kNoConnection);

    TestHttpServer server(service([](const QString& asked) { return asked; }));
    run(server, 4, 3, 2011); // skipped, and the counter starts again
    EXPECT_EQ(server.requests().size(), 0);
    EXPECT_EQ(m_updater.attempts(), 0);
    run(server, 4, 3, 2011);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(m_ready.size(), 1);
}

TEST_F(UpdaterTest, RedirectElsewhereIsNotFollowed) {
    TestHttpServer elsewhere(service([](const QString& asked) { return asked; }));
    // The other server would answer with good rates, so following the redirect would show both in
    // its requests and in ratesReady. The handler refers to this array, which therefore has to be
    // declared before the server that uses it.
    const QByteArray target =
        QString("http://localhost:%1/dynamic/erp/erp_xml.jsp").arg(elsewhere.port()).toUtf8();
    TestHttpServer server([&](const QUrl&) { return TestHttpServer::Reply::redirect(target); });
    run(server, 4, 3, 2011);
    EXPECT_EQ(elsewhere.requests().size(), 0);
    EXPECT_EQ(m_ready.size(), 0);
    ASSERT_EQ(m_failed.size(), 1);
    EXPECT_EQ(m_failed.first().first().toString(),
              "Eesti Panga valuutakursside teenus suunas päringu mujale (HTTP 302)!");
}

TEST_F(UpdaterTest, UnwritableTempFolderAndMissingAddressAreReported) {
    TestHttpServer server(service([](const QString& asked) { return asked; }));
    // The folder does not exist, and the failure must come before anything is sent: the request
    // count at the end of the test is still 0.
    m_updater.setTempFolder(m_temp.filePath("no/such/folder"));
    run(server, 4, 3, 2011);
    ASSERT_EQ(m_failed.size(), 1);
    EXPECT_EQ(m_failed.first().first().toString(), kCannotSave);

    // The folder is still missing here, yet the message is about the address, so the address is
    // checked first.
    m_updater.setServiceBase(QUrl());
    runAgainst(4, 3, 2011);
    ASSERT_EQ(m_failed.size(), 2);
    EXPECT_EQ(m_failed.last().first().toString(), kBadAddress);
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(UpdaterTest, NewUpdateReplacesOneStillRunning) {
    TestHttpServer server([](const QUrl& url) {
        TestHttpServer::Reply reply{200, ratesXml(askedDate(url), kRates)};
        // The reply for 03.03 is held back until release(), which keeps the first update running
        // while the second one starts.
        reply.hold = askedDate(url) == "03.03.2011";
        return reply;
    });
    m_updater.setServiceBase(server.base());
    m_updater.update(3, 3, 2011);
    // Waits until the first request has reached the server, so that the next update really
    // replaces one under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 10000));
    runAgainst(4, 3, 2011);
    // The late reply to the replaced update must change nothing: ratesReady stays at one and the
    // counter at 0.
    server.release({200, ratesXml("03.03.2011", kRates)});
    QCoreApplication::processEvents();

    EXPECT_EQ(m_ready.size(), 1);
    EXPECT_EQ(m_failed.size(), 0);
    EXPECT_EQ(m_updater.attempts(), 0);
    EXPECT_FALSE(m_updater.isBusy());
    EXPECT_TRUE(tempFolderEmpty());
}

TEST_F(UpdaterTest, ReplacedFallbackLeavesNoAttemptsToTheNewUpdate) {
    // Sundays are answered with Friday's rates; the first fallback to today is held.
    int todayAsked = 0;
    TestHttpServer server([&](const QUrl& url) {
        const QString asked = askedDate(url);
        const bool sunday = asked == "06.03.2011" || asked == "13.03.2011";
        TestHttpServer::Reply reply{200, ratesXml(sunday ? QString("04.03.2011") : asked, kRates)};
        // todayAsked is raised only when the asked day is 08.03, thanks to the order of the
        // conditions. The first such request is held, and the second is answered at once.
        reply.hold = asked == "08.03.2011" && ++todayAsked == 1;
        return reply;
    });
    m_updater.setServiceBase(server.base());
    m_updater.update(6, 3, 2011);
    // The two requests are 06.03 and the held one for today, so the first update is now waiting on
    // its second attempt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000));
    EXPECT_EQ(m_updater.attempts(), 2);

    // The new day without rates falls back to today, as the first attempt of any update does.
    runAgainst(13, 3, 2011);
    // If the count of 2 were carried over, 13.03 would not be treated as a first attempt and today
    // would not be asked next.
    EXPECT_EQ(askedDates(server),
              (QStringList{"06.03.2011", "08.03.2011", "13.03.2011", "08.03.2011"}));
    // Today is announced twice, once by the replaced update and once by the new one.
    EXPECT_EQ(m_selected, (QList<QDate>{m_today, m_today}));
    EXPECT_EQ(m_ready.size(), 1);
    EXPECT_EQ(m_failed.size(), 0);
    EXPECT_EQ(m_updater.attempts(), 0);
}

namespace {

// Sets an environment variable for one scope, as a user's session would.
class ScopedEnv {
public:
    // The old state is read in the initialisers, before the body changes the variable. A null
    // value unsets the variable, while an empty one that is not null sets it to an empty string.
    // Only the pointer to the name is kept, so the name has to outlive the object.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // m_had keeps a variable that was set but empty apart from one that was not set. Nested
    // objects are undone in reverse order, so each brings back what it found.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST_F(UpdaterTest, SystemProxyFromTheEnvironmentIsUsedAndNoProxyBypassesIt) {
    // The proxy stand-in answers for any service it is asked to reach.
    TestHttpServer proxy([](const QUrl& url) {
        return TestHttpServer::Reply{200, ratesXml(askedDate(url), kRates)};
    });
    const QByteArray proxyAddress = "http://127.0.0.1:" + QByteArray::number(proxy.port());
    const ScopedEnv http("http_proxy", proxyAddress);
    const ScopedEnv https("https_proxy", proxyAddress);
    // QByteArray() is null, so this and the next line unset their variables, and the settings of
    // the session running the test cannot change the route.
    const ScopedEnv all("all_proxy", QByteArray());
    const ScopedEnv none("no_proxy", QByteArray());
    // The service is a name no loopback rule keeps direct; nothing listens there itself.
    const QString service = QString("0.0.0.0:%1").arg(closedPort());

    m_updater.setServiceBase(QUrl("http://" + service));
    runAgainst(4, 3, 2011);
    ASSERT_EQ(proxy.requestLines().size(), 1);
    // A request sent through a proxy names the full address in its first line and not just the
    // path, which shows that it did not go direct.
    EXPECT_TRUE(proxy.requestLines()[0].startsWith(
        "GET http://" + service.toUtf8() + "/dynamic/erp/erp_xml.jsp?day=04&month=03&year=2011"))
        << proxy.requestLines()[0].toStdString();
    EXPECT_EQ(m_ready.size(), 1);
    EXPECT_EQ(m_failed.size(), 0);

    // An https service is reached through a tunnel of the https proxy.
    m_updater.setServiceBase(QUrl("https://" + service));
    runAgainst(4, 3, 2011);
    ASSERT_EQ(proxy.requestLines().size(), 2);
    // Only the opening of the tunnel is checked. How this run ends is left open, and m_failed is
    // cleared before the next part.
    EXPECT_TRUE(proxy.requestLines()[1].startsWith("CONNECT " + service.toUtf8()))
        << proxy.requestLines()[1].toStdString();

    {
        // The exception names the service's host and lasts for this block only. The request then
        // goes direct to a port where nothing listens, so it fails and the proxy's count stays at
        // two.
        const ScopedEnv bypass("no_proxy", "0.0.0.0");
        m_failed.clear();
        m_updater.setServiceBase(QUrl("http://" + service));
        runAgainst(4, 3, 2011);
    }
    EXPECT_EQ(proxy.requestLines().size(), 2);
    ASSERT_EQ(m_failed.size(), 1);
    EXPECT_EQ(m_failed.first().first().toString(), kNoConnection);
}

int main(int argc, char** argv) {
    // Event loops and network access need an application object but no widgets, so the core one is
    // enough.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
