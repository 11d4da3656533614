#include "sql_dialect.h"

#include <gtest/gtest.h>

using palvik::db::quoted;
using palvik::db::translateJet;

TEST(SqlDialect, TranslatesJetTokensAndLeavesLiteralsAlone)
{
    const struct {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT a & b FROM t", "SELECT a || b FROM t"},
        {"SELECT Mid(Q,7,2) & \".\" & Mid(Q,5,2)", "SELECT Mid(Q,7,2) || '.' || Mid(Q,5,2)"},
        {"SELECT 'a&b'", "SELECT 'a&b'"},
        {"SELECT 'it''s'", "SELECT 'it''s'"},
        {"SELECT 'say \"x\" & go'", "SELECT 'say \"x\" & go'"},
        {"SELECT \"it's\"", "SELECT 'it''s'"},
        {"SELECT \"a \"\"q\"\" b\"", "SELECT 'a \"q\" b'"},
        {"SELECT iif(x=0,\"\",x)", "SELECT iif(x=0,'',x)"},
        {"DELETE * FROM PV_Vara WHERE ID=1", "DELETE FROM PV_Vara WHERE ID=1"},
        {"delete  *  from PV_Fail", "DELETE from PV_Fail"},
        {"SELECT Raha_soetus/100, a+b/c", "SELECT Raha_soetus*1.0/100, a+b*1.0/c"},
        {"SELECT '1/2'", "SELECT '1/2'"},
        {"SELECT '* FROM'", "SELECT '* FROM'"},
        {"x IN(SELECT ID FROM t;)", "x IN(SELECT ID FROM t)"},
        {"x IN(SELECT ID FROM t WHERE a=1);)", "x IN(SELECT ID FROM t WHERE a=1))"},
        {"x IN(SELECT ID FROM t ; )", "x IN(SELECT ID FROM t  )"},
        {"SELECT ';)' FROM t;", "SELECT ';)' FROM t;"},
        {"SELECT [A & B] FROM t", "SELECT [A & B] FROM t"},
        {"CREATE TABLE PV_X (ID LONG, Nimi TEXT(250), Kommentaar MEMO, Arv INTEGER)",
         "CREATE TABLE PV_X (ID LONG, Nimi TEXT(250) COLLATE ET, Kommentaar MEMO TEXT COLLATE ET, "
         "Arv INTEGER)"},
        {"CREATE TABLE T (Text LONG, Memo TEXT(5))",
         "CREATE TABLE T (Text LONG, Memo TEXT(5) COLLATE ET)"},
        {"SELECT Nimi FROM T WHERE Nimi='TEXT'", "SELECT Nimi FROM T WHERE Nimi='TEXT'"},
        {"UPDATE T SET a='x;)' WHERE b=\"y\"", "UPDATE T SET a='x;)' WHERE b='y'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateJet(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite)) << c.jet;
}

TEST(SqlDialect, QuotedDoublesInnerQuotes)
{
    EXPECT_EQ(quoted("O'Neil"), "'O''Neil'");
    EXPECT_EQ(quoted(""), "''");
    EXPECT_EQ(quoted("x'; DROP TABLE t; --"), "'x''; DROP TABLE t; --'");
}
