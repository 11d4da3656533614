/*
 * Drives the currency window through widget events against a local HTTP server that answers any
 * date with the same two rates, and checks what the window shows, requests, prints and asks. Each
 * window test calls open(), which waits for the first update; later steps that load rates go
 * through startAndWait(). Messages, questions and opened links are read back from the Teated
 * recorder, which is started before the window is built and stopped after it is destroyed. The
 * last two tests do without this window, and main() supplies the application object that all tests
 * share.
 */
#include "TfrmValuuta.h"
#include "converter.h"
#include "ratesformat.h"
#include "ratesupdater.h"
#include "teated.h"
#include "testhttpserver.h"
#include "testprint.h"
#include "valuutaapplication.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Kroons for one unit, with a decimal comma: 1 kroon is 1 / 12,5 = 0,08 USD. The tests also rely
// on the order, USD in table row 0 and SEK in row 1.
const QList<SampleRate> kRates = {{"USD", "USA dollar", "12,5"}, {"SEK", "Rootsi kroon", "1,7614"}};

// Every test gets its own server and temp folder, so the request list starts empty. The window is
// not built in SetUp(), which leaves a test time to set m_unreachable first.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Teated::startRecording();
        // The asked day is echoed as the document's date, so the reply fits whatever day a test
        // chooses.
        m_server = std::make_unique<TestHttpServer>([](const QUrl& url) {
            return TestHttpServer::Reply(200, ratesXml(askedDate(url), kRates));
        });
    }
    void TearDown() override {
        // The window goes first, while the recorder, its server and its temp folder are all still
        // there.
        m_window.reset();
        Teated::stopRecording();
    }

    // May be called again in the same test: the new window is built first and then replaces the
    // old one.
    void open(bool fromWeb = false) {
        TfrmValuuta::Options options;
        options.serviceBase = m_unreachable ? QUrl(QString("http://127.0.0.1:%1").arg(closedPort()))
                                            : m_server->base();
        options.startedFromWeb = fromWeb;
        // A fixed today makes the expected date and the length of the year list independent of the
        // real clock.
        options.today = [] { return QDate(2011, 3, 8); };
        options.tempFolder = m_temp.path();
        m_window = std::make_unique<TfrmValuuta>(options);
        startAndWait([this] { m_window->start(); });
    }
    // Runs the action and returns once the updater has emitted finished. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void startAndWait(const std::function<void()>& action) {
        QEventLoop loop;
        bool ended = false;
        // Connected before the action runs, because an update may end inside it. The flag is
        // needed too: quit() on a loop that is not yet running has no effect, and exec() would
        // then wait for a signal already gone.
        auto c = QObject::connect(m_window->updater(), &rates::RatesUpdater::finished, [&] {
            ended = true;
            loop.quit();
        });
        action();
        if (!ended) {
            // After 20 seconds the loop is left anyway, so an update that hangs becomes a failed
            // assertion and not a stuck run.
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // The lambda refers to locals of this call, so it must not be there when a later update
        // finishes.
        QObject::disconnect(c);
        ASSERT_TRUE(ended) << "the update never ended";
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. An unknown name
    // is reported and null is still returned.
    template <typename T> T* child(const char* name) {
        T* w = m_window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Edit1 holds the kroon side and Edit2 the side of the currency selected in the table.
    QLineEdit* eek() { return child<QLineEdit>("Edit1"); }
    QLineEdit* currency() { return child<QLineEdit>("Edit2"); }
    QTreeWidget* table() { return child<QTreeWidget>("LV"); }
    // Joined in the same form as askedDate(), so the choosers and the requests can be compared
    // with the same text.
    QString chosenDate() {
        return child<QComboBox>("ComboBox1")->currentText() + "." +
               child<QComboBox>("ComboBox2")->currentText() + "." +
               child<QComboBox>("ComboBox3")->currentText();
    }
    // Gives focus as a mouse click would and lets pending events run, so the field's reaction to
    // being entered is done before the test types.
    void enter(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    QTemporaryDir m_temp;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<TfrmValuuta> m_window;
    // Read by open(), so it must be set before that call.
    bool m_unreachable = false;
};

} // namespace

TEST_F(WindowTest, StartShowsTodaysRatesAndConvertsOneKroon) {
    open();
    EXPECT_EQ(m_window->windowTitle(), "Tilvaro");
    EXPECT_EQ(chosenDate(), "08.03.2011");
    QStringList asked;
    for (const QUrl& url : m_server->requests())
        asked.append(askedDate(url));
    // Comparing the whole list also proves that the start makes one request and no more.
    EXPECT_EQ(asked, QStringList{"08.03.2011"});
    ASSERT_EQ(table()->topLevelItemCount(), 2);
    EXPECT_EQ(table()->topLevelItem(1)->text(1), "Rootsi kroon");
    EXPECT_EQ(table()->currentItem(), table()->topLevelItem(0));
    EXPECT_EQ(child<QLabel>("Label3")->text(), "USD:");
    EXPECT_TRUE(currency()->isVisible());
    EXPECT_EQ(eek()->text(), "1");
    EXPECT_EQ(currency()->text(), "0,08");
    EXPECT_EQ(currency()->statusTip(), " USD");
    EXPECT_TRUE(Teated::shown().isEmpty());
    EXPECT_EQ(child<QComboBox>("ComboBox3")->itemText(0), "1992");
    // Both end years count: 1992 to 2011 gives 20 entries.
    EXPECT_EQ(child<QComboBox>("ComboBox3")->count(), 2011 - 1992 + 1);

    table()->setCurrentItem(table()->topLevelItem(1));
    EXPECT_EQ(child<QLabel>("Label3")->text(), "SEK:");
    // The expected text comes from formatNumber() itself, so this checks the quotient and not the
    // rounding.
    EXPECT_EQ(currency()->text(), rates::formatNumber(1 / 1.7614));
}

// One long edit: each step goes on from the text the step before left, so steps cannot be moved or
// dropped alone.
TEST_F(WindowTest, AmountKeysAndFieldFocus) {
    open();
    enter(eek());
    EXPECT_EQ(eek()->text(), "");
    // The typed point arrives as a comma, and 12,5 / 12,5 gives 1.
    QTest::keyClicks(eek(), "12.5");
    EXPECT_EQ(eek()->text(), "12,5");
    EXPECT_EQ(currency()->text(), "1");
    QTest::keyClicks(eek(), ",.x-");
    EXPECT_EQ(eek()->text(), "12,5"); // a second comma and other keys are dropped
    // The 6 fits as second decimal and the 7 does not; 12,56 / 12,5 = 1,0048.
    QTest::keyClicks(eek(), "67");
    EXPECT_EQ(eek()->text(), "12,56"); // the third decimal is refused
    EXPECT_EQ(currency()->text(), "1,0048");
    // The two-decimal limit must not block this digit, although both decimals are already there;
    // 125,56 / 12,5 = 10,0448.
    eek()->setCursorPosition(2); // just before the comma a digit goes into the whole part
    QTest::keyClicks(eek(), "5");
    EXPECT_EQ(eek()->text(), "125,56");
    EXPECT_EQ(currency()->text(), "10,0448");
    // Positions 4 and 5 of "125,56" are the decimals "56". The limit has to leave selected digits
    // out of its count, or the 7 would be refused.
    eek()->setSelection(4, 2); // typing over the decimals replaces them
    QTest::keyClicks(eek(), "7");
    EXPECT_EQ(eek()->text(), "125,7");
    eek()->setSelection(1, 4); // a comma over "25,7" leaves one comma and no more decimals
    QTest::keyClicks(eek(), ",");
    EXPECT_EQ(eek()->text(), "1,");
    eek()->selectAll(); // typing over a selection replaces it
    QTest::keyClicks(eek(), "3");
    EXPECT_EQ(eek()->text(), "3");
    QTest::keyClicks(eek(), "4,56");
    QTest::keyClick(eek(), Qt::Key_Backspace);
    EXPECT_EQ(eek()->text(), "34,5");

    // Entering the currency field empties it; leaving it empty puts 1 back and converts.
    enter(currency());
    EXPECT_EQ(currency()->text(), "");
    // An empty currency field counts as zero, so the kroon side shows 0 until something is typed
    // or the field is left.
    EXPECT_EQ(eek()->text(), "0");
    enter(table());
    EXPECT_EQ(currency()->text(), "1");
    EXPECT_EQ(eek()->text(), "12,5");

    // A lone comma reads 0,
    enter(eek());
    QTest::keyClicks(eek(), ".");
    EXPECT_EQ(eek()->text(), "0,");
    // The cursor has to stand after the added "0,", so that the next digits become decimals: 0,25
    // / 12,5 = 0,02.
    EXPECT_EQ(eek()->cursorPosition(), 2);
    QTest::keyClicks(eek(), "25");
    EXPECT_EQ(currency()->text(), "0,02");

    // Enter moves on to the next control.
    QTest::keyClick(eek(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), currency());
}

TEST_F(WindowTest, PastedAndDroppedAmountsFollowTheKeyRulesAndConvert) {
    open();
    // Each row types one text, pastes another after it and gives the resulting text and
    // conversion. In the first, spaces and letters fall out and the point turns into a comma:
    // 1234,50 / 12,5 = 98,76. A refused paste leaves the typed text and its conversion: 5 / 12,5 =
    // 0,4.
    const struct {
        const char* typed;
        const char* pasted;
        const char* text;
        const char* converted; // at 12,5 EEK for a dollar
    } cases[] = {
        {"", "1 234.50 kr", "1234,50", "98,76"},
        {"2", "x-5", "25", "2"},
        {"", ".", "0,", "0"},
        {"5", "12.345", "5", "0,4"},  // a third decimal: the paste is refused
        {"12,", ",5", "12,", "0,96"}, // a second comma
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " + " + c.pasted);
        // Leaving for the table makes the next line a new entry, which empties the field;
        // otherwise the previous row's text would still be there.
        enter(table());
        enter(eek());
        QTest::keyClicks(eek(), c.typed);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(eek(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(eek()->text(), c.text);
        EXPECT_EQ(currency()->text(), c.converted);
    }

    // A drop lands in a field the user did not enter; that field is then the one converted.
    enter(table());
    enter(eek());
    QTest::keyClicks(eek(), "25");
    ASSERT_EQ(currency()->text(), "2");
    QMimeData dropped;
    dropped.setText("5 USD");
    // Close to the right edge, so the drop falls behind the "2" already shown: "2" and "5" make
    // 25, and 25 * 12,5 = 312,5.
    const QPoint end(currency()->width() - 2, currency()->height() / 2);
    // From here on this local event hides the fixture's enter(), so focus changes by that helper
    // belong above this line.
    QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(currency(), &enter);
    QDropEvent drop(end, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(currency(), &drop);
    EXPECT_EQ(currency()->text(), "25");
    EXPECT_EQ(eek()->text(), "312,5");
    EXPECT_EQ(QApplication::focusWidget(), eek());
}

TEST_F(WindowTest, TabLeavesTheAmountFields) {
    open();
    struct Case {
        const char* field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Going backwards is tried both as Backtab and as Tab with Shift, since a key filter could
    // pass one and stop the other.
    for (const Case& c : {Case{"Edit1", Qt::Key_Tab, Qt::NoModifier},
                          Case{"Edit1", Qt::Key_Backtab, Qt::ShiftModifier},
                          Case{"Edit2", Qt::Key_Tab, Qt::NoModifier},
                          Case{"Edit2", Qt::Key_Tab, Qt::ShiftModifier}}) {
        SCOPED_TRACE(std::string(c.field) + " " + QKeySequence(c.key).toString().toStdString());
        QLineEdit* field = child<QLineEdit>(c.field);
        enter(field);
        // Without this check the one after the key press would also pass if the field had never
        // had focus.
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_NE(QApplication::focusWidget(), field);
        EXPECT_FALSE(field->text().contains(u'\t'));
    }
}

TEST_F(WindowTest, InvalidDateReturnsTheChoosersWithoutAnUpdate) {
    open();
    auto* day = child<QComboBox>("ComboBox1");
    auto* month = child<QComboBox>("ComboBox2");
    // Lists start at 1 and indexes at 0, so index 30 is day 31 and month index 3 is April.
    startAndWait([&] { day->setCurrentIndex(30); });
    EXPECT_EQ(chosenDate(), "31.03.2011");
    EXPECT_EQ(askedDate(m_server->requests().last()), "31.03.2011");
    const qsizetype requests = m_server->requests().size();

    // Not wrapped in startAndWait(): no update is expected, and the helper would wait out its
    // limit and fail.
    month->setCurrentIndex(3); // 31.04.2011
    QApplication::processEvents();
    EXPECT_EQ(chosenDate(), "31.03.2011");
    EXPECT_EQ(m_server->requests().size(), requests);
    EXPECT_EQ(table()->topLevelItemCount(), 2);

    // Day first, then month: 30.03.2011 is a valid date on the way, so each change starts an
    // update of its own to wait for.
    startAndWait([&] { day->setCurrentIndex(29); });
    startAndWait([&] { month->setCurrentIndex(3); }); // 30.04.2011 exists
    EXPECT_EQ(askedDate(m_server->requests().last()), "30.04.2011");
    EXPECT_EQ(m_window->printTitle(), "Valuutakursid 30.04.2011");
}

TEST_F(WindowTest, ErrorIsShownAtStartAndSwallowedAfterADateChange) {
    m_unreachable = true;
    open();
    ASSERT_EQ(Teated::shown().size(), 1);
    EXPECT_EQ(Teated::shown()[0].kind, Teated::Kind::Error);
    EXPECT_EQ(Teated::shown()[0].text, "Internetiühendus puudub!");
    EXPECT_EQ(table()->topLevelItemCount(), 0);
    EXPECT_FALSE(currency()->isVisible());

    // Drops the message from the start, so the check below sees only what the date change brings.
    Teated::clearShown();
    startAndWait([&] { child<QComboBox>("ComboBox1")->setCurrentIndex(2); });
    EXPECT_TRUE(Teated::shown().isEmpty());
    EXPECT_EQ(table()->topLevelItemCount(), 0);
    // A failed update must not leave a wait cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, ClosingAsksAboutTheHomePageUnlessStartedWithWeb) {
    open(false);
    // Queued beforehand, because the question is asked and answered inside close().
    Teated::queueAnswer(true);
    m_window->close();
    ASSERT_EQ(Teated::shown().size(), 2);
    EXPECT_EQ(Teated::shown()[0].kind, Teated::Kind::Question);
    EXPECT_EQ(Teated::shown()[0].caption, "WEB");
    EXPECT_EQ(Teated::shown()[0].text, "Kas soovid külastada programmi kodulehte?");
    EXPECT_EQ(Teated::shown()[1].kind, Teated::Kind::OpenUrl);
    EXPECT_EQ(Teated::shown()[1].text, PALVIK_MAKER_URL "?visitor=Tilvaro");

    // Cleared before open(), which also destroys the first window, so a question coming from that
    // would be caught as well.
    Teated::clearShown();
    open(true);
    m_window->close();
    EXPECT_TRUE(Teated::shown().isEmpty());
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(WindowTest, InfoMenuNamesTheSource) {
    open();
    // If no entry has this text, nothing is triggered and the size check below fails.
    for (QAction* a : m_window->menuBar()->actions()) {
        if (a->text() == "Info")
            a->trigger();
    }
    ASSERT_EQ(Teated::shown().size(), 1);
    EXPECT_EQ(Teated::shown()[0].caption, "Info");
    EXPECT_EQ(Teated::shown()[0].text, "Andmed:\nEesti Panga veebileht");
}

TEST_F(WindowTest, PrintButtonPrintsOnlyWhenTheDialogIsAcceptedAndKeepsThePrinter) {
    open();
    const QString pdf = m_temp.filePath("rates.pdf");
    bool accept = false;
    struct Offered {
        QString output;
        int copies;
        QPrinter::PrintRange range;
    };
    QList<Offered> offered; // what each showing of the dialog started from
    // Takes the place of the modal dialog and notes the printer's state as the dialog would get
    // it. It refers to locals of this test, so nothing may print after the test body ends.
    m_window->setPrintDialogRunner([&](QPrinter& printer) {
        offered.append({printer.outputFileName(), printer.copyCount(), printer.printRange()});
        if (accept) { // the user's choice, taken over by the dialog only when accepted
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(2);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString("1"));
        }
        return accept;
    });
    auto* print = child<QPushButton>("btnPrindi");
    print->click();
    EXPECT_FALSE(QFile::exists(pdf));
    accept = true;
    print->click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(Teated::shown().isEmpty());

    // The next printout offers the printer and copies chosen before, and all pages again.
    accept = false;
    print->click();
    // One entry for each click; the third shows what the accepted second one left behind.
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[2].output, pdf);
    EXPECT_EQ(offered[2].copies, 2);
    EXPECT_EQ(offered[2].range, QPrinter::AllPages);
}

TEST_F(WindowTest, CaptionsAreExactlyTheProgramsOwn) {
    open();
    // A display name would be appended to every caption by the desktop ("Info — Tilvaro").
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "");
    EXPECT_EQ(m_window->windowTitle(), "Tilvaro");
    // The about window is found by name although this test never opens it, so it has to exist as a
    // child from the start.
    EXPECT_EQ(child<QDialog>("frmAbout")->windowTitle(), "Programmist");
}

TEST_F(WindowTest, AboutWindowNamesTheConfiguredMaker) {
    open();
    const QString mail = child<QLabel>("lblEpost")->text();
    // Link target and visible text are checked apart. Both are joined to the macros at compile
    // time, so these must be string literals.
    EXPECT_TRUE(mail.contains("href=\"mailto:" PALVIK_MAKER_EMAIL "?subject=Tilvaro\""))
        << mail.toStdString();
    EXPECT_TRUE(mail.contains(">" PALVIK_MAKER_EMAIL "</a>")) << mail.toStdString();
    const QString home = child<QLabel>("lblKodu")->text();
    EXPECT_TRUE(home.contains("href=\"" PALVIK_MAKER_URL "?visitor=Tilvaro\""))
        << home.toStdString();
    EXPECT_TRUE(home.contains(">" PALVIK_MAKER_URL "</a>")) << home.toStdString();
}

namespace {

// Gives the two kinds of exception: one with a text from what(), and a plain int that a handler
// for std::exception does not catch.
class Thrower : public QObject {
public:
    void fail() { throw std::runtime_error("Kursside tabel on katki"); }
    void failStrangely() { throw 42; }
};

} // namespace

TEST(LastResort, AnExceptionLeavingASlotIsShownAndTheProgramGoesOn) {
    // The test needs the program's own application class as the running instance, which main()
    // provides.
    ASSERT_NE(qobject_cast<ValuutaApplication*>(QCoreApplication::instance()), nullptr);
    Teated::startRecording();
    Thrower thrower;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &thrower, &Thrower::fail);
    timer.start(0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Teated::shown().isEmpty(); }, 5000));

    // An exception of no standard type has no text of its own.
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, &thrower, &Thrower::failStrangely);
    other.start(0);
    EXPECT_TRUE(QTest::qWaitFor([] { return Teated::shown().size() == 2; }, 5000));
    // This timer repeats, unlike the first, so it is stopped before any more events are processed.
    other.stop();

    const QList<Teated::Shown> shown = Teated::shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, Teated::Kind::Error);
    EXPECT_EQ(shown[0].caption, "Tilvaro");
    EXPECT_EQ(shown[0].text, "Kursside tabel on katki");
    EXPECT_EQ(shown[1].caption, "Tilvaro");
    EXPECT_EQ(shown[1].text, "Programmis tekkis ootamatu viga.");

    // The event loop runs on.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
    Teated::stopRecording();
}

TEST(EstonianPrintDialog, TranslationReachesTheDialog) {
    QTranslator translator;
    ASSERT_TRUE(translator.load("qt_et", VALUUTA_TRANSLATIONS_DIR))
        << "qt_et.qm not built in " << VALUUTA_TRANSLATIONS_DIR;
    // Installed before the dialog is built, because its captions are translated while it is being
    // set up.
    QApplication::installTranslator(&translator);
    {
        // The inner block destroys the dialog and the printer before the translator is removed.
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QApplication::processEvents();
        // Captions by kind of control, so that a text shown in the wrong place fails too.
        QStringList buttons, labels, groups;
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            buttons.append(b->text());
        for (QLabel* l : dialog.findChildren<QLabel*>())
            labels.append(l->text());
        for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
            groups.append(g->title());
        const struct {
            const QStringList& texts;
            const char* text;
        } cases[] = {
            {buttons, "&OK"},           {buttons, "&Loobu"},        {buttons, "&Omadused"},
            {buttons, "&Kõik"},         {buttons, "&Lehed"},        {buttons, "&alates"},
            {buttons, "&Selekteering"}, {groups, "&Prindi"},        {labels, "kuni"},
            {labels, "&Nimi:"},         {labels, "&Koopiate arv:"},
        };
        for (const auto& c : cases)
            EXPECT_TRUE(c.texts.contains(QString::fromUtf8(c.text)))
                << c.text << " in " << c.texts.join("|").toStdString();
        // The button that starts printing is the dialog's OK button.
        auto* box = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(QDialogButtonBox::Ok), nullptr);
        EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), "&OK");
        dialog.hide();
    }
    QApplication::removeTranslator(&translator);
}

// The application comes first, as widgets cannot exist without it, and it lives until the last
// test has run. GoogleTest then parses the arguments that Qt has left.
int main(int argc, char** argv) {
    ValuutaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
