/*
 * Checks the conversions between what is stored and what a user reads or types: dates kept as
 * whole numbers such as 20130201, amounts kept in hundredths, and short texts. A date has three
 * forms, QDate, stored number and display text, and the tests run it in each direction so that the
 * functions must agree with one another. Input that cannot be converted has to raise
 * ConversionError, and the Estonian messages are compared too, so a change of wording breaks these
 * tests.
 */
#include "encodings.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace palvik::db;

TEST(Encodings, DatesInTheThreeFormats)
{
    const QDate feb1(2013, 2, 1);
    EXPECT_EQ(TeisendaKuup2(feb1), 20130201);
    EXPECT_EQ(TeisendaKuup1(20130201), feb1);
    // Format 7 is the fallback case: it has to write, read and describe dates exactly as format 1
    // does.
    const struct {
        int format;
        const char* display;
        const char* picture;
    } cases[] = {{1, "01.02.2013", "dd.MM.yyyy"},
                 {2, "01/02/2013", "dd/MM/yyyy"},
                 {3, "2013-02-01", "yyyy-MM-dd"},
                 {7, "01.02.2013", "dd.MM.yyyy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TeisendaKuup3(20130201, c.format), c.display) << c.format;
        EXPECT_EQ(TeisendaKuup5(feb1, c.format), c.display) << c.format;
        EXPECT_EQ(TeisendaKuup4(c.display, c.format), feb1) << c.format;
        EXPECT_EQ(TeisendaKuup6(c.display, c.format), 20130201) << c.format;
        EXPECT_EQ(datePicture(c.format), c.picture);
    }
}

TEST(Encodings, OnlyAWholeDateInTheChosenFormatIsRead) {
    // A real date is not enough, the text must also fill the picture character by character.
    // 1.2.2013 lacks its leading zeros, 01.02.-024 has the right length but a sign inside the
    // year, and the last row of format 1 starts with a full-width zero, which is a digit in
    // Unicode but not in ASCII.
    const struct {
        int format;
        const char* text;
    } bad[] = {
        {1, "31.04.2013"},      {1, "aa.bb.cccc"},  {1, ""},
        {1, "1.2.2013"},        {1, "01.13.2013"},  {1, "+1.02.2013"},
        {1, "01.02.2024 junk"}, {1, "01x02y2024"},  {1, "01.02.10000"},
        {1, " 01.02.2024"},     {1, "01.02.2024 "}, {1, "01/02/2024"},
        {1, "00.01.2024"},      {1, "01.02.-024"},  {1, "０1.02.2024"},
        {2, "01.02.2024"},      {2, "29/02/2023"},  {3, "2013-02-30"},
        {3, "2013/02/01"},      {3, "2013-2-01x"},  {3, "01.02.2013"},
        {7, "01/02/2013"},
    };
    for (const auto& c : bad) {
        const QString text = QString::fromUtf8(c.text);
        try {
            TeisendaKuup6(text, c.format);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const ConversionError& e) {
            // The whole message is compared: the text is quoted with its spaces kept, and no
            // reason follows it.
            EXPECT_EQ(e.message(), "'" + text + "' ei ole korrektne kuupäev") << c.text;
        }
        EXPECT_THROW(TeisendaKuup4(text, c.format), ConversionError) << c.text;
    }
    EXPECT_EQ(TeisendaKuup6("29/02/2024", 2), 20240229);
    // Stored numbers are checked as strictly as typed text: 20130231 would be 31 February, and
    // 100000101 would be 1 January of the year 10000.
    EXPECT_THROW(TeisendaKuup1(20130231), ConversionError);
    EXPECT_THROW(TeisendaKuup1(0), ConversionError);
    EXPECT_THROW(TeisendaKuup1(-20130201), ConversionError);
    EXPECT_THROW(TeisendaKuup1(100000101), ConversionError);
    EXPECT_THROW(TeisendaKuup2(QDate()), ConversionError);
}

// The list cuts stored dates apart by position, so they keep eight digits.
TEST(Encodings, YearsOutside1000To9999AreRefused) {
    const char* const range = "aasta peab olema vahemikus 1000 kuni 9999";
    for (const QDate& d :
         {QDate(999, 12, 31), QDate(1, 1, 1), QDate(10000, 1, 1), QDate(-5, 1, 1)}) {
        try {
            TeisendaKuup2(d);
            ADD_FAILURE() << "stored: " << d.year();
        } catch (const ConversionError& e) {
            EXPECT_TRUE(e.message().endsWith(range)) << e.what();
        }
    }
    try {
        // This text has the right shape and names a real day, so the message goes on to give the
        // allowed range.
        TeisendaKuup6("01.01.0999", 1);
        ADD_FAILURE() << "read year 999";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'01.01.0999' ei ole korrektne kuupäev: ") + range);
    }
    EXPECT_EQ(TeisendaKuup2(QDate(1000, 1, 1)), 10000101);
    EXPECT_EQ(TeisendaKuup2(QDate(9999, 12, 31)), 99991231);
    // A seven-digit value written before the bound still reads as the date it stands for.
    EXPECT_EQ(TeisendaKuup1(9990101), QDate(999, 1, 1));
    // The year is padded to four digits, so 9990101 fills the yyyy picture as 0999.
    EXPECT_EQ(TeisendaKuup3(9990101, 3), "0999-01-01");
}

TEST(Encodings, EveryStoredDateReadsBackToTheSameDate) {
    std::vector<QDate> dates = {QDate(1000, 1, 1),  QDate(1600, 2, 29),  QDate(1900, 2, 28),
                                QDate(2000, 2, 29), QDate(2024, 12, 31), QDate(9999, 12, 31)};
    // Steps of 97 days give about 33,900 dates that drift through months and days. The next loop
    // takes each day from December 1999 to the end of 2000, leap day included.
    for (QDate d(1000, 1, 1); d.year() <= 9999; d = d.addDays(97))
        dates.push_back(d);
    for (QDate d(1999, 12, 1); d.year() < 2001; d = d.addDays(1))
        dates.push_back(d);
    for (const QDate& d : dates) {
        const qint64 stored = TeisendaKuup2(d);
        // ASSERT stops at the first bad date instead of reporting thousands.
        ASSERT_EQ(QString::number(stored).size(), 8) << stored;
        ASSERT_EQ(TeisendaKuup1(stored), d) << stored;
        for (int format : {1, 2, 3}) {
            ASSERT_EQ(TeisendaKuup6(TeisendaKuup3(stored, format), format), stored) << stored;
            ASSERT_EQ(TeisendaKuup4(TeisendaKuup5(d, format), format), d) << stored;
        }
    }
}

TEST(Encodings, AmountsAreDigitsWithOneCommaUpToTheBound) {
    // Text is in whole units, the result in hundredths, rounded half away from zero: 0,015 gives 2
    // and -0,005 gives -1. Blank text counts as 0. The bound applies after rounding, so
    // 999999999999,994 still fits.
    const struct {
        const char* text;
        double stored;
    } read[] = {
        {"12,5", 1250},
        {" 0 ", 0},
        {"", 0},
        {"-0", 0},
        {"0,015", 2},
        {"0,0149", 1},
        {"-0,005", -1},
        {"0,004", 0},
        {"1,999", 200},
        {"-3,2", -320},
        {"+7", 700},
        {",5", 50},
        {"12,", 1200},
        {"000000000000001,00", 100},
        {"999999999999,99", 99999999999999},
        {"-999999999999,994", -99999999999999},
        {"123456789012,34", 12345678901234},
    };
    for (const auto& c : read)
        EXPECT_EQ(moneyFromText(QString::fromUtf8(c.text)), c.stored) << c.text;

    for (const char* text : {"12.5", "1,2,3", "kümme", "1e307", "1E5", "inf", "nan", "1 000", "-",
                             ",", "+,", "--5", "5-", "0x10", "12,5€", "١٢"}) {
        try {
            moneyFromText(QString::fromUtf8(text));
            ADD_FAILURE() << "read: " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), "'" + QString::fromUtf8(text) + "' ei ole korrektne summa");
        }
    }
    // These are well-formed numbers that are too large, so the message names the bound.
    // 999999999999,995 is refused because it would round up to 1000000000000,00.
    for (const char* text : {"1000000000000", "999999999999,995", "-1000000000000,00",
                             "99999999999999999999999999999"}) {
        try {
            moneyFromText(QString::fromUtf8(text));
            ADD_FAILURE() << "read: " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), "'" + QString::fromUtf8(text) +
                                       "' ei ole korrektne summa: suurim lubatud summa on "
                                       "999 999 999 999,99");
        }
    }
}

TEST(Encodings, MoneyKomaAndStoredText) {
    EXPECT_EQ(moneyText(1250), "12,50");
    // Zero is shown as empty text, and moneyFromText reads empty text back as 0.
    EXPECT_EQ(moneyText(0), "");
    EXPECT_EQ(moneyText(-5), "-0,05");
    EXPECT_EQ(moneyText(99999999999999), "999999999999,99");
    EXPECT_EQ(moneyText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(moneyText(std::numeric_limits<double>::quiet_NaN()), "");

    EXPECT_EQ(Koma(""), "");
    EXPECT_EQ(Koma("a"), "a, ");
    QString list;
    // Koma adds the separator only to a list that already has text, so the first item gets none in
    // front and the last none behind.
    for (const char* item : {"x", "y", "z"})
        list = Koma(list) + item;
    EXPECT_EQ(list, "x, y, z");

    EXPECT_EQ(storedText("  HP  "), "HP");
    // Trimming stops short of empty text: blanks alone become a single space.
    EXPECT_EQ(storedText("   "), " ");
}

TEST(Encodings, ReplaceAllContinuesAfterEachReplacement)
{
    // The search goes on behind the inserted text. Looking at it again would find the new "a" each
    // time and never end.
    EXPECT_EQ(replaceAll("a", "aa", "banana"), "baanaanaa");
    EXPECT_EQ(replaceAll("", "x", "abc"), "abc");
    // Removing the inner "ab" of "aabb" brings a new "ab" together, which stays because the search
    // has already passed its start.
    EXPECT_EQ(replaceAll("ab", "", "aabb"), "ab");
    EXPECT_EQ(replaceAll("x", "y", ""), "");
}
