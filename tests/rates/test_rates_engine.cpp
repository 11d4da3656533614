#include "converter.h"
#include "printlayout.h"
#include "ratesdocument.h"
#include "ratesformat.h"
#include "ratesrequest.h"
#include "ratessettings.h"
#include "testprint.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace rates;

namespace {

const QByteArray kGoodDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<CurrencyRates>
  <Header>x</Header>
  <Body>
    <FixingsDate>04.03.2011</FixingsDate>
    <Currencies>
      <Currency name="USD" text="USA dollar" rate="11,2838"/>
      <Currency name="SEK" text="Rootsi kroon" rate="1,76140"/>
      <Currency name="LVL" text="Läti latt" rate="22,2041"/>
    </Currencies>
  </Body>
</CurrencyRates>)";

} // namespace

TEST(RatesDocument, ReadsDateAndCurrenciesInOrder) {
    const RatesDocument doc = parseRatesDocument(kGoodDocument);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(doc.fixingsDate, QDate(2011, 3, 4));
    const QList<Currency> expected = {{"USD", "USA dollar", "11,2838"},
                                      {"SEK", "Rootsi kroon", "1,76140"},
                                      {"LVL", QString::fromUtf8("Läti latt"), "22,2041"}};
    EXPECT_EQ(doc.currencies, expected);
}

TEST(RatesDocument, MissingAttributesGiveEmptyTexts) {
    const RatesDocument doc =
        parseRatesDocument("<R><Body><FixingsDate>04.03.2011</FixingsDate><Currencies>"
                           "<Currency name=\"USD\"/><Currency text=\"Euro\" rate=\"15,6466\"/>"
                           "</Currencies></Body></R>");
    ASSERT_TRUE(doc.ok);
    const QList<Currency> expected = {{"USD", "", ""}, {"", "Euro", "15,6466"}};
    EXPECT_EQ(doc.currencies, expected);
}

TEST(RatesDocument, ListStartsAtFirstCurrencyAndTakesEveryFollowingElement) {
    const RatesDocument doc =
        parseRatesDocument("<R><Body><FixingsDate>04.03.2011</FixingsDate><Currencies>"
                           "<Note name=\"skip\"/><Currency name=\"A\"/><Other name=\"B\"/>"
                           "</Currencies></Body></R>");
    ASSERT_TRUE(doc.ok);
    ASSERT_EQ(doc.currencies.size(), 2);
    EXPECT_EQ(doc.currencies[0].code, "A");
    EXPECT_EQ(doc.currencies[1].code, "B");
}

TEST(RatesDocument, RateKeepsOnlyDigitsAndSeparators) {
    const struct {
        const char* raw;
        const char* clean;
    } cases[] = {
        {"15,6466", "15,6466"},
        {" 1 234,5 kr", "1234,5"},
        {"12.5", "12.5"},
        {"-0,5", "-0,5"},
        {"1/100", "1/100"},
        {"\xc2\xa0"
         "7,1\xe2\x82\xac",
         "7,1"},
        {"abc", ""},
        {"١٢", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanRate(QString::fromUtf8(c.raw)), QString::fromUtf8(c.clean)) << c.raw;

    const RatesDocument doc = parseRatesDocument(
        "<R><Body><FixingsDate>04.03.2011</FixingsDate><Currencies>"
        "<Currency name=\"X\" rate=\"EEK 3,14&#160;\"/></Currencies></Body></R>");
    ASSERT_TRUE(doc.ok);
    EXPECT_EQ(doc.currencies[0].rate, "3,14");
}

TEST(RatesDocument, UnreadableDateLeavesDateEmpty) {
    for (const char* date : {"31.04.2011", "2011-03-04", "", "4.3.11", "00.00.0000"}) {
        const RatesDocument doc = parseRatesDocument(
            QByteArray("<R><Body><FixingsDate>") + date +
            "</FixingsDate><Currencies><Currency name=\"A\"/></Currencies></Body></R>");
        ASSERT_TRUE(doc.ok) << date;
        EXPECT_FALSE(doc.fixingsDate.isValid()) << date;
        EXPECT_EQ(doc.currencies.size(), 1);
    }
}

TEST(RatesDocument, RefusesWhatIsNotTheRatesDocument) {
    for (const char* text : {"", "not xml at all", "<html><body>404</body></html>",
                             "<R><Body><FixingsDate>04.03.2011</FixingsDate></Body></R>",
                             "<R><Body><Currencies/></Body></R>",
                             "<R><Body><FixingsDate>04.03.2011</FixingsDate><Currencies>"
                             "<Currency name=\"A\"/>"}) {
        EXPECT_FALSE(parseRatesDocument(text).ok) << text;
    }
}

TEST(RatesFormat, DatesAreDayMonthYearWithPoints) {
    EXPECT_EQ(parseDisplayDate("05.03.2011"), QDate(2011, 3, 5));
    EXPECT_EQ(parseDisplayDate("29.02.2012"), QDate(2012, 2, 29));
    for (const char* bad : {"29.02.2011", "31.04.2011", "03/05/2011", "2011.03.05", "5.3.2011x"})
        EXPECT_FALSE(parseDisplayDate(bad).isValid()) << bad;
    EXPECT_EQ(formatDisplayDate(QDate(2011, 3, 5)), "05.03.2011");
}

TEST(RatesFormat, NumbersUseDecimalComma) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12,5"},
        {1.0 / 3.0, "0,333333333333333"},
        {-2.25, "-2,25"},
        {0, "0"},
        {100, "100"},
        {15.6466 * 3, "46,9398"},
        {123456789012345.0, "123456789012345"},
        {1e20, "1E20"},
        {0.0001, "0,0001"},
        {0.000001234, "1,234E-6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value), c.text) << c.value;

    EXPECT_EQ(parseNumber("12,5"), 12.5);
    EXPECT_EQ(parseNumber("0,5"), 0.5);
    EXPECT_EQ(parseNumber("0"), 0.0);
    for (const char* bad : {"12.5", "1/2", "", "abc", "1,2,3", "0inf"})
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
}

TEST(RatesRequest, AddressCarriesDayMonthYearAndRandomNumber) {
    const QUrl url = ratesRequestUrl(QUrl("http://127.0.0.1:8080"), 5, 3, 2011, 123456);
    EXPECT_EQ(url.toString(), "http://127.0.0.1:8080/dynamic/erp/erp_xml.jsp"
                              "?day=05&month=03&year=2011&type=4&lang=et&123456");
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(freshRequestNumber(), 999999999u);
}

TEST(RatesRequest, ServiceAddressIsSchemeHostAndPortOnly) {
    const struct {
        const char* given;
        const char* base; // empty: refused
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://www.eestipank.ee/", "https://www.eestipank.ee"},
        {"HTTP://Example.ORG:81/some/path?x=1#f", "http://example.org:81"},
        {"http://user:secret@host.ee/", "http://host.ee"},
        {"file:///etc/passwd", ""},
        {"ftp://host.ee", ""},
        {"127.0.0.1:8080", ""},
        {"", ""},
        {"http://", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serviceBaseUrl(c.given).toString(), c.base) << c.given;
}

TEST(Converter, ConvertsInTheEditedDirection) {
    auto r = convert(Direction::EekToCurrency, "12,5", "25", "old");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->currency, "2");
    EXPECT_EQ(r->eek, "25");

    r = convert(Direction::CurrencyToEek, "15,6466", "old", "2,5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->eek, "39,1165");
    EXPECT_EQ(r->currency, "2,5");

    // An empty field counts as 0 and a leading comma as 0,
    EXPECT_EQ(convert(Direction::EekToCurrency, "4", "", "")->currency, "0");
    EXPECT_EQ(convert(Direction::CurrencyToEek, "4", "", ",5")->eek, "2");
}

TEST(Converter, ConversionErrorsLeaveFieldsAlone) {
    EXPECT_FALSE(convert(Direction::EekToCurrency, "1/2", "1", "1"));
    EXPECT_FALSE(convert(Direction::EekToCurrency, "", "1", "1"));
    EXPECT_FALSE(convert(Direction::EekToCurrency, "0", "1", "1"));
    EXPECT_FALSE(convert(Direction::EekToCurrency, "11.28", "1", "1"));
    EXPECT_FALSE(convert(Direction::CurrencyToEek, "11,28", "1", "1,2,3"));
}

TEST(Converter, AmountKeys) {
    using A = KeyAction;
    const struct {
        const char* text;
        int caret;
        char key;
        A action;
        char inserted;
    } cases[] = {
        {"", 0, '1', A::Accept, '1'},        {"12", 2, '.', A::Accept, ','}, // a point is a comma
        {"12", 2, ',', A::Accept, ','},      {"12,5", 4, ',', A::Refuse, 0}, // a second comma
        {"12,5", 4, '.', A::Refuse, 0},      {"12,5", 4, '6', A::Accept, '6'},
        {"12,56", 5, '7', A::Refuse, 0},     // a third decimal
        {"12,56", 3, '7', A::Refuse, 0},     // inside the decimals
        {"12,56", 2, '7', A::Accept, '7'},   // just before the comma: the whole part grows
        {"12,56", 1, '7', A::Accept, '7'},   // before it
        {"12,56", 2, ',', A::Refuse, 0},     // a second comma, wherever
        {"12,56", 5, '\b', A::Accept, '\b'}, // backspace always
        {"12345", 1, ',', A::Refuse, 0},     // would leave four decimals
        {"12345", 3, ',', A::Accept, ','},   {"12", 1, 'a', A::Refuse, 0},
        {"12", 1, '-', A::Refuse, 0},        {"12", 1, ' ', A::Refuse, 0},
        {"12", 2, '\r', A::NextControl, 0},
    };
    for (const auto& c : cases) {
        const KeyDecision d = amountKey(c.text, c.caret, QChar(c.key));
        EXPECT_EQ(d.action, c.action) << c.text << " caret " << c.caret << " key " << c.key;
        if (c.action == A::Accept) {
            EXPECT_EQ(d.character, QChar(c.inserted)) << c.text << " key " << c.key;
        }
    }
}

TEST(Converter, TextPutInAtOnceFollowsTheKeyRules) {
    const struct {
        const char* before;
        const char* after; // with the caret after the part put in
        int caret;
        const char* text; // nullptr: refused
        int newCaret;
    } cases[] = {
        {"", "1 234.50 kr", 11, "1234,50", 7}, // a point is a comma, the rest is dropped
        {"12", "1-x2", 3, "12", 1},            // nothing left of what came in
        {"12", "12.5", 4, "12,5", 4},          // as typed
        {"12", "1.52", 3, "1,52", 3},          // into the middle
        {"", ".", 1, "0,", 2},                 // a lone comma
        {"", ",", 1, "0,", 2},                 // also typed
        {"5", "512.345", 7, nullptr, 0},       // a third decimal
        {"12,", "12,,5", 5, nullptr, 0},       // a second comma
        {"1234", "12,34", 3, "12,34", 3},      // an amount as it stands keeps its caret
        {"12,5", "", 0, "", 0},                // deleting is always fine
        {"12,56", "12,5a6", 5, "12,56", 4},    // a stray character alone
        {"0,0799", "0,07995", 7, nullptr, 0},  // a result is no amount to add to
    };
    for (const auto& c : cases) {
        const auto edit = amountEdit(c.before, QString::fromUtf8(c.after), c.caret);
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        if (!c.text) {
            EXPECT_FALSE(edit.has_value()) << edit->text.toStdString();
            continue;
        }
        ASSERT_TRUE(edit.has_value());
        EXPECT_EQ(edit->text, c.text);
        EXPECT_EQ(edit->caret, c.newCaret);
    }
}

TEST(PrintLayout, HalvesRoundToEven) {
    const struct {
        double v;
        int r;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-1.5, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(roundEven(c.v), c.r) << c.v;
}

TEST(PrintLayout, MeasuresOfAnA4Page) {
    const PageGeometry page{4760, 6814, 100, 100};
    const PrintMeasures m = computePrintMeasures(page, {48, 130, 110}, 100);
    EXPECT_NEAR(m.d, 4960 / 21.0, 1e-9);
    EXPECT_NEAR(m.g, 7014 / 28.215, 1e-9);
    // x0 = [354.29], x1 = x0 + [675.33], x2 = x1 + [1829.03], xn = PW - [354.29]
    EXPECT_EQ(m.edges, (QList<int>{354, 1029, 2858, 4406}));
    EXPECT_EQ(m.top, 621);        // [2.5 g] = [621.48]
    EXPECT_EQ(m.rowsPerPage, 56); // [(6814 - 5 g) / 100] = [55.71]
    EXPECT_EQ(m.titleTop(), 249);
    EXPECT_EQ(m.padX(), 24);
    EXPECT_EQ(m.headerTop(), 621 - 25);
    EXPECT_EQ(m.headerLine(), 621 + 100 - 12);
    EXPECT_EQ(m.rowTop(3), 921);
}

TEST(PrintLayout, ColumnsKeepScreenProportionsAndTheTableItsMargins) {
    const PageGeometry page{2000, 3000, 0, 0};
    const PrintMeasures narrow = computePrintMeasures(page, {100, 100, 100}, 50);
    const PrintMeasures wide = computePrintMeasures(page, {100, 200, 100}, 50);
    const int span = narrow.edges.last() - narrow.edges.first();
    EXPECT_EQ(narrow.edges.first(), roundEven(1.5 * 2000 / 21.0));
    EXPECT_EQ(narrow.edges.last(), 2000 - roundEven(1.5 * 2000 / 21.0));
    EXPECT_EQ(wide.edges.first(), narrow.edges.first());
    EXPECT_EQ(wide.edges.last(), narrow.edges.last());
    EXPECT_NEAR(narrow.edges[1] - narrow.edges[0], span / 3.0, 1);
    EXPECT_NEAR(wide.edges[2] - wide.edges[1], span / 2.0, 1);
    EXPECT_NEAR(wide.edges[1] - wide.edges[0], span / 4.0, 1);

    // Halves go to the even neighbour: d = 3 gives x0 = [4.5] = 4.
    EXPECT_EQ(computePrintMeasures({63, 100, 0, 0}, {1}, 10).edges.first(), 4);
}

TEST(PrintLayout, DegenerateInputsStillGiveAUsableLayout) {
    const PrintMeasures zeroWidths = computePrintMeasures({2100, 2800, 0, 0}, {0, 0}, 10);
    EXPECT_EQ(zeroWidths.edges, (QList<int>{150, 1050, 1950}));
    EXPECT_GE(computePrintMeasures({2100, 280, 0, 0}, {1}, 5000).rowsPerPage, 1);
}

TEST(PrintLayout, RowsSplitIntoPagesOfR) {
    const struct {
        int rows, perPage;
        QList<int> counts;
    } cases[] = {
        {0, 56, {0}},      {1, 56, {1}},           {56, 56, {56}},
        {57, 56, {56, 1}}, {113, 56, {56, 56, 1}}, {3, 0, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const QList<PageSpan> pages = paginate(c.rows, c.perPage);
        QList<int> counts;
        int next = 0;
        for (const PageSpan& p : pages) {
            EXPECT_EQ(p.first, next);
            next += p.count;
            counts.append(p.count);
        }
        EXPECT_EQ(counts, c.counts) << c.rows << " rows";
    }
}

TEST(RatesSettings, AddressComesFromTheIniFileWithTheBankAsDefault) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("Valuuta.ini");
    EXPECT_EQ(serviceAddressSetting(ini), kDefaultServiceAddress);
    // The default is written down so that the user finds the key to change.
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Aadress="));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Valuuta]\nAadress=http://127.0.0.1:8080\n");
    file.close();
    EXPECT_EQ(serviceAddressSetting(ini), "http://127.0.0.1:8080");

    EXPECT_EQ(dataFolder(dir.path()), dir.path());
    QStandardPaths::setTestModeEnabled(true); // the fallback folder of a test, not the user's
    EXPECT_NE(dataFolder(dir.filePath("missing")), dir.filePath("missing"));
    // A package's folder stays untouched even where it can be written (as root).
    QFile marker(dir.filePath("package-name"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("palvik\n");
    marker.close();
    EXPECT_EQ(dataFolder(dir.path()),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
