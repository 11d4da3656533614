// Valuuta in English and Russian: every text it shows translated, nothing clipped, its messages
// and printout in the language, Qt's own dialogs too, and the language the desktop asks for.
#include "TfrmValuuta.h"
#include "desktop_languages.h"
#include "ratesprinter.h"
#include "ratesupdater.h"
#include "shown_texts.h"
#include "teated.h"
#include "testhttpserver.h"
#include "valuutaapplication.h"
#include "valuutalanguage.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace palvik::test;

namespace {

const QList<SampleRate> kRates = {{"USD", "USA dollar", "12,5"}, {"SEK", "Rootsi kroon", "1,7614"}};

std::string lines(const QStringList& list) {
    return list.join(u'\n').toStdString();
}

class ValuutaLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Teated::startRecording();
        ASSERT_TRUE(installValuutaTranslations(language(), PALVIK_QM_DIR)) << PALVIK_QM_DIR;
        m_ts = readTs(QStringLiteral(PALVIK_TS_DIR "/valuuta_%1.ts").arg(language()));
        ASSERT_TRUE(m_ts.error.isEmpty()) << m_ts.error.toStdString();
    }
    void TearDown() override {
        m_window.reset();
        removeTranslators();
        Teated::stopRecording();
    }

    QString language() const { return QString::fromLatin1(GetParam()); }
    QString tr(const QString& estonian) const { return translationOf(m_ts, estonian); }

    void open(bool reachable) {
        TfrmValuuta::Options options;
        options.serviceBase =
            reachable ? m_server.base() : QUrl(QString("http://127.0.0.1:%1").arg(closedPort()));
        options.today = [] { return QDate(2011, 3, 8); };
        options.tempFolder = m_temp.path();
        m_window = std::make_unique<TfrmValuuta>(options);
        QEventLoop loop;
        QObject::connect(m_window->updater(), &rates::RatesUpdater::finished, &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        m_window->start();
        if (m_window->updater()->isBusy())
            loop.exec();
        ASSERT_FALSE(m_window->updater()->isBusy()) << "the update never ended";
    }

    QTemporaryDir m_temp;
    TestHttpServer m_server{[](const QUrl& url) {
        return TestHttpServer::Reply(200, ratesXml(askedDate(url), kRates));
    }};
    std::unique_ptr<TfrmValuuta> m_window;
    TsFile m_ts;
};

} // namespace

TEST_P(ValuutaLanguage, TheWindowsShowNoEstonianAndNothingClipped) {
    open(true);
    auto* about = m_window->findChild<QDialog*>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    about->show();
    for (const QWidget* window :
         {static_cast<QWidget*>(m_window.get()), static_cast<QWidget*>(about)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QList<ShownText> shown = shownTexts(window);
        EXPECT_TRUE(estonianTexts(shown, {m_ts}).isEmpty()) << lines(estonianTexts(shown, {m_ts}));
        EXPECT_TRUE(clippedTexts(window).isEmpty()) << lines(clippedTexts(window));
    }
    about->hide();

    // The captions are the file's translations, not merely something other than Estonian.
    const QTreeWidgetItem* titles = m_window->findChild<QTreeWidget*>("LV")->headerItem();
    EXPECT_EQ(titles->text(0), tr("Sümbol"));
    EXPECT_EQ(titles->text(1), tr("Nimi"));
    EXPECT_EQ(titles->text(2), tr("Kurss"));
    QStringList menus;
    for (const QAction* a : m_window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{tr("Info"), tr("Programmist")}));
    // The program's name stays.
    EXPECT_EQ(m_window->windowTitle(), "Tilvaro");
}

TEST_P(ValuutaLanguage, MessagesAndThePrintoutSpeakTheLanguage) {
    open(false); // the error of the first update is told
    m_window->findChild<QAction*>("mnuInfo")->trigger();
    EXPECT_EQ(m_window->printTitle(), tr("Valuutakursid %1").arg("08.03.2011"));
    EXPECT_EQ(printJobName(), tr("Valuutakursid"));
    Teated::queueAnswer(false);
    m_window->close();

    const QList<Teated::Shown> shown = Teated::shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, tr(rates::kNoConnection));
    EXPECT_EQ(shown[1].text, tr("Andmed:\nEesti Panga veebileht"));
    EXPECT_EQ(shown[2].text, tr("Kas soovid külastada programmi kodulehte?"));
    QList<ShownText> told;
    for (const Teated::Shown& s : shown)
        told << ShownText{"caption", s.caption} << ShownText{"text", s.text};
    told << ShownText{"printout title", m_window->printTitle()}
         << ShownText{"print job", printJobName()};
    EXPECT_TRUE(estonianTexts(told, {m_ts}).isEmpty()) << lines(estonianTexts(told, {m_ts}));
}

TEST_P(ValuutaLanguage, QtsOwnDialogsFollow) {
    QMessageBox box(QMessageBox::Question, "WEB", "?", QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    if (language() == u"en")
        EXPECT_EQ(yes, "&Yes");
    else
        EXPECT_NE(QString(yes).remove(u'&'), "Yes")
            << "Qt's Russian translation (qt6-translations-l10n)";
}

INSTANTIATE_TEST_SUITE_P(Languages, ValuutaLanguage, ::testing::Values("en", "ru"));

TEST(ValuutaLanguageChoice, TheFirstOfTheDesktopsLanguagesThatValuutaSpeaks) {
    for (const DesktopLanguageCase& c : desktopLanguageCases())
        EXPECT_EQ(valuutaLanguage(c.desktop), c.chosen) << c.desktop.join(u':').toStdString();
}

int main(int argc, char** argv) {
    ValuutaApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
