#include "encodings.h"

#include <gtest/gtest.h>

using namespace palvik::db;

TEST(Encodings, DatesInTheThreeFormats)
{
    const QDate feb1(2013, 2, 1);
    EXPECT_EQ(TeisendaKuup2(feb1), 20130201);
    EXPECT_EQ(TeisendaKuup1(20130201), feb1);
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

TEST(Encodings, BadDatesRaiseAConversionError)
{
    const char* bad[] = {"31.04.2013", "aa.bb.cccc", "", "1.2.2013", "01.13.2013", "+1.02.2013"};
    for (const char* text : bad)
        EXPECT_THROW(TeisendaKuup6(text, 1), ConversionError) << text;
    EXPECT_THROW(TeisendaKuup4("2013-02-30", 3), ConversionError);
    EXPECT_THROW(TeisendaKuup1(20130231), ConversionError);
    EXPECT_THROW(TeisendaKuup1(0), ConversionError);
    EXPECT_THROW(TeisendaKuup2(QDate()), ConversionError);
}

TEST(Encodings, MoneyKomaAndStoredText)
{
    EXPECT_EQ(moneyFromText("12,5"), 1250);
    EXPECT_EQ(moneyFromText(" 0 "), 0);
    EXPECT_EQ(moneyFromText(""), 0);
    EXPECT_EQ(moneyFromText("0,015"), 2);
    EXPECT_EQ(moneyFromText("-3,2"), -320);
    EXPECT_THROW(moneyFromText("12.5"), ConversionError);
    EXPECT_THROW(moneyFromText("1,2,3"), ConversionError);
    EXPECT_THROW(moneyFromText("kümme"), ConversionError);
    EXPECT_EQ(moneyText(1250), "12,50");
    EXPECT_EQ(moneyText(0), "");
    EXPECT_EQ(moneyText(-5), "-0,05");

    EXPECT_EQ(Koma(""), "");
    EXPECT_EQ(Koma("a"), "a, ");
    QString list;
    for (const char* item : {"x", "y", "z"})
        list = Koma(list) + item;
    EXPECT_EQ(list, "x, y, z");

    EXPECT_EQ(storedText("  HP  "), "HP");
    EXPECT_EQ(storedText("   "), " ");
}

TEST(Encodings, ReplaceAllContinuesAfterEachReplacement)
{
    EXPECT_EQ(replaceAll("a", "aa", "banana"), "baanaanaa");
    EXPECT_EQ(replaceAll("", "x", "abc"), "abc");
    EXPECT_EQ(replaceAll("ab", "", "aabb"), "ab");
    EXPECT_EQ(replaceAll("x", "y", ""), "");
}
