// The editors' save refusals, the deletion's questions and refusals and the licence balance in
// English and Russian, with their values in place.
#include "asset_register.h"
#include "asset_save.h"
#include "class_editor.h"
#include "deletion.h"
#include "editor_languages.h"
#include "installed_language.h"
#include "location_editor.h"
#include "main_window_fixture.h"
#include "master_data_pages.h"
#include "schema.h"
#include "software_title_editor.h"
#include "user_editor.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace palvik;
using editors::AssetRecord;
using editors::AssetTab;
using editors::TabState;

namespace {

constexpr qint64 kToday = 20130215;

// A new asset of class 2 ("Arvuti") with one movement, its general and movement tabs entered.
AssetRecord newAsset() {
    AssetRecord r;
    for (int t = 0; t < editors::kAssetTabCount; ++t)
        r.tabs[t] = TabState::Loaded;
    r.setState(AssetTab::Yld, TabState::Changed);
    r.setState(AssetTab::Asukoht, TabState::Changed);
    r.general.klassId = 2;
    r.general.klass = "Arvuti";
    r.general.tootja = "Lenovo";
    r.movements = {{1, 20130210, 2, 2, "Tartu", "Mari Mets", "IT", "Ost"}};
    return r;
}

} // namespace

TEST(SaveMessageLanguages, RefusalsAndQuestionsSpeakTheLanguageWithTheirValues) {
    test::inEachLanguage([](const test::Speaking& speaking) {
        test::AssetRegister reg;
        db::Connection& conn = reg.conn();
        QList<test::ShownText> shown;
        const auto expect = [&](const char* where, const QString& actual, const QString& wanted) {
            EXPECT_EQ(actual, wanted) << where;
            shown.append({QString::fromLatin1(where), actual});
        };
        const auto tr = [&](const char* estonian) {
            return speaking.tr(QString::fromUtf8(estonian));
        };

        const struct {
            const char* name;
            void (*change)(AssetRecord&);
            const char* message;
        } assets[] = {
            {"no class", [](AssetRecord& r) { r.general.klassId = 0; }, "Vali toote klass!"},
            {"no maker", [](AssetRecord& r) { r.general.tootja = " "; }, "Sisesta tootja!"},
            {"no movement", [](AssetRecord& r) { r.movements.clear(); }, "Sisesta asukoht!"},
            {"bought tomorrow", [](AssetRecord& r) { r.general.kuupOst = kToday + 1; },
             "Ostukuupäev ei saa olla hilisem tänasest!"},
        };
        for (const auto& c : assets) {
            AssetRecord r = newAsset();
            c.change(r);
            expect(c.name, editors::validateAsset(r, kToday).message, tr(c.message));
        }
        AssetRecord gone = newAsset();
        gone.general.klassId = 99;
        gone.general.klass = "Tahvel";
        expect("class gone", editors::saveAsset(conn, gone, kToday).stop.message,
               tr("Klass „%1“ ei ole enam andmebaasis!").arg("Tahvel"));
        AssetRecord moved = newAsset();
        moved.movements[0].jrk = 3;
        moved.movements[0].kasutajaId = 99;
        expect("user gone", editors::saveAsset(conn, moved, kToday).stop.message,
               tr("Real %1 olevat asukohta või kasutajat ei ole enam andmebaasis!").arg(3));

        editors::ClassRecord klass;
        klass.name = " ";
        expect("class", editors::saveClass(conn, klass).message, tr("Sisesta nimetus!"));
        klass.name = "arvuti"; // names compare without case
        expect("class taken", editors::saveClass(conn, klass).message,
               tr("Selline nimetus on juba kasutusel!"));
        editors::LocationRecord place;
        place.ownName = "A > B";
        expect("location", editors::saveLocation(conn, place).message,
               tr("Asukoht ei või sisaldada \">\" sümbolit!"));
        const int limit = db::textLength(QStringLiteral("PV_Asukoht"), QStringLiteral("Asukoht"));
        place.ownName = QString(limit + 1, u'x');
        expect("location too long", editors::saveLocation(conn, place).message,
               tr("Asukoht on liiga pikk (lubatud on %1 märki)!").arg(limit));
        editors::UserRecord user;
        user.name = "Anna";
        expect("user", editors::saveUser(conn, user).message, tr("Vali osakond!"));
        editors::TitleRecord title;
        expect("title", editors::saveTitle(conn, title).message, tr("Sisesta nimi!"));

        expect("first question", editors::firstQuestion(12),
               tr("Kas soovid valitud asukohta kustutada?"));
        expect("asset's second question", editors::secondQuestion(10),
               tr("Vara kustutamisel eemaldatakse see ka inventuuridest.\n"
                  "Kas oled kindel, et soovid kustutada?"));
        expect("second question", editors::secondQuestion(20),
               tr("Kas oled kindel, et soovid kustutada?"));
        expect("department in use", editors::referenceRefusal(conn, 20, 2),
               tr("Osakond on kasutajate juures kasutusel!"));
        expect("class in use", editors::deleteRecord(conn, 14, 2).refusal,
               tr("Klass on vara juures kasutusel!"));

        const QStringList estonian = test::estonianTexts(shown, {speaking.ts()});
        EXPECT_TRUE(estonian.isEmpty()) << estonian.join(u'\n').toStdString();
    });
}

TEST(SaveMessageLanguages, TheLicenceBalanceCountsInTheLanguagesPluralForms) {
    const struct {
        const char* language;
        qint64 total;
        qint64 used;
        const char* balance;
    } cases[] = {
        {"en", 10, 9, "1 spare"},   {"en", 10, 8, "2 spare"},     {"en", 2, 3, "1 short"},
        {"ru", 10, 9, "1 лишняя"},  {"ru", 10, 7, "3 лишние"},    {"ru", 10, 5, "5 лишних"},
        {"ru", 30, 9, "21 лишняя"}, {"ru", 1, 3, "не хватает 2"}, {"ru", -1, 3, ""},
        {"en", 4, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.total) + "/" +
                     std::to_string(c.used));
        const test::InstalledLanguage language(QString::fromLatin1(c.language));
        ASSERT_TRUE(language.installed());
        EXPECT_EQ(editors::licenceBalance(c.total, c.used), QString::fromUtf8(c.balance));
    }
}

class LicenceBalanceLanguage : public test::MainWindowTest {};

TEST_F(LicenceBalanceLanguage, TheTitlePageShowsTheShortfallWholeInTheLanguage) {
    const char* const rows[] = {
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Laptop', 1, 1)",
        "INSERT INTO PV_Tarkvara (ID, Nimi, Kommentaar, Litsentse, Aktiivne) VALUES "
        "(5, 'Editor', ' ', 1, 1)",
        "INSERT INTO PV_Tarkvara_Abi (TarkvaraID, Jrk, Omandamine, Arv) VALUES (5, 1, '2020', 1)",
        "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (2, '<5>', 'Editor')",
        "INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, TarkvaraKomplektID, "
        "Maha) VALUES (1, 'Acme', 2, 1, 1, 2, 0), (2, 'Acme', 2, 1, 1, 2, 0), "
        "(3, 'Acme', 2, 1, 1, 2, 0)",
        "INSERT INTO PV_Vara_Tarkvara (VaraID, TarkvaraID, OEM) VALUES (1, 5, 0), (2, 5, 0), "
        "(3, 5, 0)",
    };
    int n = 0;
    test::inEachLanguage([&](const test::Speaking& speaking) {
        const QString path = makeRegister(QStringLiteral("b%1.kvx").arg(++n));
        for (const char* sql : rows)
            run(path, QString::fromUtf8(sql));
        app::TfrmMain& w = startedWithPages(path, {}, editors::registerMasterDataEditors);
        w.resize(1000, 700);
        w.show();
        QWidget* page = w.UusLeht(17, 5);
        ASSERT_TRUE(page);
        QApplication::processEvents();
        const auto* balance = page->findChild<QLabel*>("lblLitsentse2");
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->text(), editors::licenceBalance(1, 3));
        EXPECT_NE(balance->text(), "2 puudu");
        EXPECT_EQ(test::estonianOn(page, speaking), QString());
        // The group around the balance is laid out again for its new width.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(test::clippedOn(page), QString());
        test::saveShot(w, QStringLiteral("title_%1").arg(n == 1 ? "en" : "ru"));
        w.close();
    });
}
