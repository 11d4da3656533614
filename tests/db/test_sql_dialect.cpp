#include "database.h"
#include "sql_dialect.h"

#include <gtest/gtest.h>

using palvik::db::DbError;
using palvik::db::quoted;
using palvik::db::sqlNumber;
using palvik::db::translateJet;

namespace {

struct Case {
    const char* jet;
    const char* sqlite;
};

void expectTranslations(std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(translateJet(QString::fromUtf8(c.jet)).toStdString(), c.sqlite) << c.jet;
        } catch (const DbError& e) {
            ADD_FAILURE() << c.jet << ": " << e.what();
        }
    }
}

} // namespace

TEST(SqlDialect, TranslatesJetTokensAndLeavesLiteralsAlone)
{
    expectTranslations({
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
    });
}

// Jet's & binds more loosely than arithmetic and more tightly than comparisons and keywords;
// each chain becomes one call of the Null-safe join.
TEST(SqlDialect, EachAmpersandChainBecomesOneJoinOfItsOperands) {
    expectTranslations({
        {"SELECT a & b FROM t", "SELECT JetConcat(a, b) FROM t"},
        {"SELECT a&b", "SELECT JetConcat(a, b)"},
        // Text parts and a literal: never Null, so the plain join of SQLite with Null as ''.
        {"SELECT Mid(Q,7,2) & \".\" & Mid(Q,5,2)",
         "SELECT (IFNULL(Mid(Q,7,2), '') || '.' || IFNULL(Mid(Q,5,2), ''))"},
        {"SELECT iif(Q=0,'',(Mid(Q,7,2) & \"/\" & Mid(Q,1,4))) AS Q FROM t",
         "SELECT iif(Q=0,'',((IFNULL(Mid(Q,7,2), '') || '/' || IFNULL(Mid(Q,1,4), '')))) AS Q FROM "
         "t"},
        {"SELECT Format(x,\"0.00\") & ' EUR' = y",
         "SELECT (IFNULL(Format(x,'0.00'), '') || ' EUR') = y"},
        {"SELECT Mid(a,1) & b, Mid(a,1) & Format(b,'0'), Mid(a,1) & 1",
         "SELECT JetConcat(Mid(a,1), b), JetConcat(Mid(a,1), Format(b,'0')), JetConcat(Mid(a,1), "
         "1)"},
        {"SELECT (PV_Vara.Tootja & ' ' & PV_Vara.Mudel) AS x",
         "SELECT (JetConcat(PV_Vara.Tootja, ' ', PV_Vara.Mudel)) AS x"},
        {"SELECT a + b & c * d - e", "SELECT JetConcat(a + b, c * d - e)"},
        {"SELECT -a & b Mod 2 & c^2, x", "SELECT JetConcat(-a, b Mod 2, c^2), x"},
        {"SELECT a/b & c", "SELECT JetConcat(a*1.0/b, c)"},
        {"SELECT (a & b) & c", "SELECT JetConcat((JetConcat(a, b)), c)"},
        {"SELECT Mid(a & b, 1, 2)", "SELECT Mid(JetConcat(a, b), 1, 2)"},
        {"SELECT x FROM t WHERE x = a & b AND c<>d&e OR NOT f & g LIKE h & '%'",
         "SELECT x FROM t WHERE x = JetConcat(a, b) AND c<>JetConcat(d, e) OR NOT JetConcat(f, g) "
         "LIKE JetConcat(h, '%')"},
        {"SELECT CASE WHEN c THEN a & b ELSE d & e END", "SELECT CASE WHEN c THEN JetConcat(a, b) "
                                                         "ELSE JetConcat(d, e) END"},
        {"SELECT x FROM t ORDER BY a & b DESC, c",
         "SELECT x FROM t ORDER BY JetConcat(a, b) DESC, c"},
        {"x IN (SELECT a & b FROM t;)", "x IN (SELECT JetConcat(a, b) FROM t)"},
        {"UPDATE t SET a = b & c WHERE d IS NULL",
         "UPDATE t SET a = JetConcat(b, c) WHERE d IS NULL"},
        {"INSERT INTO t (a) VALUES (b & \"x\")", "INSERT INTO t (a) VALUES (JetConcat(b, 'x'))"},
        // An operand missing: SQLite reports the error; & never reaches it as a bitwise AND.
        {"SELECT & b", "SELECT JetConcat(, b)"},
    });
}

// Text is read as SQLite reads it; no rewrite may create a comment, a blob or one literal out of
// two tokens, and nothing inside a literal or a quoted name is rewritten.
TEST(SqlDialect, ReadsTheTextAsSqliteWill) {
    expectTranslations({
        {"SELECT '--' & \"/*\", '\"' & 'x'", "SELECT ('--' || '/*'), ('\"' || 'x')"},
        {"SELECT a//b", "SELECT a*1.0/ *1.0/b"},
        {"SELECT \"a\"'b'", "SELECT 'a' 'b'"},
        {"SELECT 'a'\"b\"", "SELECT 'a' 'b'"},
        {"SELECT x\"41\"", "SELECT x '41'"},
        {"SELECT X'41', x'00ff'", "SELECT X'41', x'00ff'"},
        {"SELECT [a;)] & `b & c`, [d/e], `it``s \"x\" /`",
         "SELECT JetConcat([a;)], `b & c`), [d/e], `it``s \"x\" /`"},
        {"SELECT [DELETE * FROM], `;)` FROM t", "SELECT [DELETE * FROM], `;)` FROM t"},
        {"CREATE TABLE T (`a, b` TEXT(5), c LONG DEFAULT 'd TEXT(9)', [e) f] MEMO, \"g\" TEXT)",
         "CREATE TABLE T (`a, b` TEXT(5) COLLATE ET, c LONG DEFAULT 'd TEXT(9)', [e) f] MEMO TEXT "
         "COLLATE ET, 'g' TEXT COLLATE ET)"},
        {"SELECT 1.5e3 & .5 & 0x1F", "SELECT JetConcat(1.5e3, .5, 0x1F)"},
        {"SELECT a-(-5), a - -5", "SELECT a-(-5), a - -5"},
        {"SELECT 'x", "SELECT 'x"},
        {"SELECT \"x", "SELECT \"x"},
    });
}

TEST(SqlDialect, TextThatSqliteReadsAsACommentIsRefused) {
    const char* refused[] = {
        "UPDATE PV_Vara SET Raha_soetus=Raha_soetus--5 WHERE ID=2",
        "SELECT 1 -- all",
        "SELECT a /* b */ FROM t",
        "SELECT a/*b",
        "SELECT [x] --",
    };
    for (const char* sql : refused) {
        try {
            translateJet(QString::fromUtf8(sql));
            ADD_FAILURE() << "not refused: " << sql;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("comment")) << e.what();
        }
    }
}

TEST(SqlDialect, QuotedAndNumbersNeverOpenAComment) {
    EXPECT_EQ(quoted("O'Neil"), "'O''Neil'");
    EXPECT_EQ(quoted(""), "''");
    EXPECT_EQ(quoted("x'; DROP TABLE t; --"), "'x''; DROP TABLE t; --'");
    EXPECT_EQ(sqlNumber(5), "5");
    EXPECT_EQ(sqlNumber(0), "0");
    EXPECT_EQ(sqlNumber(-5), "(-5)");
    EXPECT_EQ(translateJet("SELECT a-" + sqlNumber(-5)), "SELECT a-(-5)");
}
