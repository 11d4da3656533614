#include "database.h"
#include "sql_dialect.h"
#include "sql_rewrite.h"

#include <gtest/gtest.h>

#include <random>

using palvik::db::DbError;
using palvik::db::Engine;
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
        // A structure upgrade's new column is declared as a new table's.
        {"ALTER TABLE PV_Log ADD COLUMN Kasutaja TEXT(100)",
         "ALTER TABLE PV_Log ADD COLUMN Kasutaja TEXT(100) COLLATE ET"},
        {"ALTER TABLE PV_Log ADD Märkus MEMO", "ALTER TABLE PV_Log ADD Märkus MEMO TEXT COLLATE ET"},
        {"ALTER TABLE PV_Log ADD COLUMN KirjeID LONG", "ALTER TABLE PV_Log ADD COLUMN KirjeID LONG"},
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

// What the server would read otherwise than SQLite, or than the translator: dollar quotes, a
// quote left open (a backtick is an operator to the server, and a "--" after it a comment), a
// parameter that is none, a NUL that ends the statement early. Refused for both engines.
TEST(SqlDialect, TextTheEnginesWouldReadApartIsRefused) {
    const struct {
        const char* sql;
        const char* what;
    } refused[] = {
        {"SELECT $$ -- $$ FROM t", "dollar"},
        {"SELECT $tag$x$tag$", "dollar"},
        {"SELECT 1 FROM t WHERE a = $1", "dollar"},
        {"SELECT a$b FROM t", "dollar"},
        {"SELECT 12$ FROM t", "dollar"},
        {"SELECT 'x", "unclosed"},
        {"SELECT \"x", "unclosed"},
        {"SELECT `a -- x", "unclosed"},
        {"SELECT [a -- x", "unclosed"},
        {"SELECT x'41", "unclosed"},
        {"UPDATE t SET a='it''s WHERE b=1", "unclosed"},
        {"SELECT ?abc", "parameter"},
        {"SELECT ?1a", "parameter"},
        {"SELECT ?0", "parameter"},
        {"SELECT ?32767", "parameter"},
        {"SELECT ?99999999999", "parameter"},
        {"SELECT 1 FROM t WHERE a='b<NUL>' OR 1=1", "NUL"},
        {"DELETE FROM t WHERE ID=5<NUL> OR 1=1", "NUL"},
    };
    for (const auto& c : refused) {
        const QString whole = QString::fromUtf8(c.sql).replace(QStringLiteral("<NUL>"), QChar());
        for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
            try {
                const QString out = translateJet(whole, engine);
                ADD_FAILURE() << "not refused: " << c.sql << " -> " << out.toStdString();
            } catch (const DbError& e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(c.what))) << e.what();
            }
        }
    }
    // Inside literals and quoted names a "$" is text like any other.
    EXPECT_EQ(translateJet("SELECT '$$', \"$tag$\", [a$b], `c$d`", Engine::Postgres),
              "SELECT '$$', '$tag$', \"a$b\", \"c$d\"");
    EXPECT_EQ(translateJet("SELECT '$$', \"$tag$\", [a$b], `c$d`"),
              "SELECT '$$', '$tag$', [a$b], `c$d`");
}

// The server declares a column of a new table and one a structure upgrade adds alike.
TEST(SqlDialect, ServerColumnsOfNewTablesAndAddedColumnsAlike) {
    const struct {
        const char* jet;
        const char* server;
    } cases[] = {
        {"CREATE TABLE PV_X (ID LONG, Nimi TEXT(250), Kommentaar MEMO, Raha DOUBLE)",
         "CREATE TABLE PV_X (ID integer, Nimi varchar(250) COLLATE ET, Kommentaar text COLLATE ET, "
         "Raha double precision)"},
        {"ALTER TABLE PV_Log ADD COLUMN Kasutaja TEXT(100)",
         "ALTER TABLE PV_Log ADD COLUMN Kasutaja varchar(100) COLLATE ET"},
        {"ALTER TABLE PV_Log ADD COLUMN KirjeID LONG", "ALTER TABLE PV_Log ADD COLUMN KirjeID integer"},
        {"ALTER TABLE PV_Log ADD Tekst MEMO", "ALTER TABLE PV_Log ADD Tekst text COLLATE ET"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateJet(c.jet, Engine::Postgres).toStdString(), c.server) << c.jet;
}

// A bare "?" is one more than the highest parameter number so far, as SQLite numbers it.
TEST(SqlDialect, ParametersAreNumberedAsSqliteNumbersThem) {
    const struct {
        const char* jet;
        const char* server;
        int count;
    } cases[] = {
        {"SELECT ?, ?", "SELECT $1, $2", 2},
        {"SELECT ?2, ?", "SELECT $2, $3", 3},
        {"SELECT ?, ?1, ?", "SELECT $1, $1, $2", 2},
        {"SELECT a>?", "SELECT a>$1", 1},
    };
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(translateJet(c.jet, Engine::Postgres, &count, nullptr).toStdString(), c.server)
            << c.jet;
        EXPECT_EQ(count, c.count) << c.jet;
    }
}

namespace {

// Reads `sql` with the engine's own lexical rules and says what went wrong: a comment or a
// dollar quote outside a literal, a literal or name left open, a NUL. Empty when nothing did.
std::string engineReading(const QString& sql, Engine engine) {
    const bool server = engine == Engine::Postgres;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == QChar())
            return "NUL";
        if ((c == u'-' && next == u'-') || (c == u'/' && next == u'*'))
            return "comment";
        if (server && c == u'$' && !next.isDigit())
            return "dollar quote";
        QChar close;
        if (c == u'\'' || c == u'"' || (!server && c == u'`'))
            close = c;
        else if (!server && c == u'[')
            close = u']';
        else
            continue;
        qsizetype j = i + 1;
        for (; j < sql.size(); ++j) {
            if (sql[j] != close)
                continue;
            if (close != u']' && j + 1 < sql.size() && sql[j + 1] == close) {
                ++j;
                continue;
            }
            break;
        }
        if (j >= sql.size())
            return "left open";
        i = j;
    }
    return {};
}

} // namespace

// Whatever text goes in, what either engine gets is read by it as the translator read it: no
// comment, no dollar quote, nothing left open. Random text from the characters that matter.
TEST(SqlDialect, NoTextBecomesACommentOrAnOpenQuoteForEitherEngine) {
    const QString alphabet = QStringLiteral("'\"`[]-/*$?:@#;()&|=<>!~aeEx1 .\n\\,");
    std::mt19937 random(20130201);
    int translated = 0;
    for (int n = 0; n < 30000; ++n) {
        QString sql = QStringLiteral("SELECT ");
        const int length = int(random() % 14);
        for (int k = 0; k < length; ++k)
            sql += alphabet[qsizetype(random() % alphabet.size())];
        for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
            QString out;
            try {
                out = translateJet(sql, engine);
            } catch (const DbError&) {
                continue;
            }
            ++translated;
            const std::string wrong = engineReading(out, engine);
            ASSERT_EQ(wrong, "") << sql.toStdString() << " -> " << out.toStdString();
        }
    }
    EXPECT_GT(translated, 1000) << "the text refused is not the only text";
}

// A related-rows test of the asset conditions is put in a form whose rows are the same and that
// the engine can test per listed row; any other use of the same text is left as it stands.
TEST(SqlDialect, RelatedRowConditionsAreTestedPerListedRow) {
    using palvik::db::rewriteSubqueryConditions;
    const QString exists = QStringLiteral(
        "EXISTS (SELECT VaraID FROM PV_Fail WHERE PV_Fail.Nimi LIKE '%a%' AND "
        "PV_Fail.VaraID=PV_Vara.ID)");
    const QString in = QStringLiteral("PV_Vara.ID IN (SELECT DISTINCT PV_Vara.ID FROM PV_Vara WHERE ");
    const QString head = QStringLiteral("SELECT PV_Vara.ID FROM PV_Klass, PV_Vara WHERE "
                                        "PV_Vara.KlassID=PV_Klass.ID AND ");
    const QString rewritten = "(PV_Vara.ID IS NOT NULL AND " + exists + ")";
    const QString negated = "(PV_Vara.ID IS NOT NULL AND NOT " + exists + ")";
    const struct {
        const char* name;
        QString jet;
        QString expected;
    } cases[] = {
        {"a term after the joins", head + in + exists + ";) AND Maha=0;",
         head + rewritten + " AND Maha=0;"},
        {"negated, first term, no semicolon", "SELECT ID FROM PV_Vara WHERE " + in + "NOT " + exists + ")",
         "SELECT ID FROM PV_Vara WHERE " + negated},
        {"two of them, any case",
         head + in + exists + ";) AND pv_vara.id in(select distinct PV_VARA.ID from pv_vara where " +
             exists + ";) ORDER BY PV_Vara.ID;",
         head + rewritten + " AND (pv_vara.ID IS NOT NULL AND " + exists + ") ORDER BY PV_Vara.ID;"},
        {"inside the ID query that statistics reads",
         "SELECT count(PV_Vara.ID) FROM PV_Vara WHERE PV_Vara.ID IN(" + head + in + exists +
             ";);) GROUP BY 1;",
         "SELECT count(PV_Vara.ID) FROM PV_Vara WHERE PV_Vara.ID IN(" + head + rewritten +
             ";) GROUP BY 1;"},
        {"joined by OR", head + "Maha=1 OR " + in + exists + ")", head + "Maha=1 OR " + rewritten},
        // A Null where the IN has no answer and false are not alike under NOT or a comparison.
        {"negated from outside", head + "NOT " + in + exists + ")", {}},
        {"negated group", head + "NOT (Maha=0 AND " + in + exists + "))", {}},
        {"compared", head + in + exists + ") = 0", {}},
        {"a value, not a term", "SELECT IIf(" + in + exists + "), 1, 0) FROM PV_Vara", {}},
        {"after BETWEEN", head + "Maha BETWEEN 0 AND " + in + exists + ")", {}},
        {"in a join condition", "SELECT 1 FROM PV_Vara INNER JOIN PV_Fail ON PV_Fail.VaraID=1 AND " +
             in + exists + ")", {}},
        {"another table inside",
         head + "PV_Vara.ID IN (SELECT DISTINCT PV_Vara.ID FROM PV_Fail WHERE " + exists + ")", {}},
        {"more than the test inside", head + in + exists + " AND Maha=0)", {}},
        {"a literal", "SELECT '" + QString(in + exists + ")").replace("'", "''") + "'", {}},
        // Names the dropped FROM gave their meaning keep it; the test's own tables' stay theirs.
        {"names of the asset inside",
         head + in + "EXISTS (SELECT ID FROM PV_Hooldus WHERE Tyyp='x' AND Maha=0 AND "
                     "PV_Hooldus.VaraID=PV_Vara.ID AND Mid(Nimi, 1, 1) = 'a' AND Tootja=VaraID))",
         head + "(PV_Vara.ID IS NOT NULL AND EXISTS (SELECT PV_Vara.ID FROM PV_Hooldus WHERE "
                "Tyyp='x' AND PV_Vara.Maha=0 AND PV_Hooldus.VaraID=PV_Vara.ID AND Mid(PV_Vara.Nimi, "
                "1, 1) = 'a' AND PV_Vara.Tootja=VaraID))"},
        {"a sub-query inside the test",
         head + in + "EXISTS (SELECT VaraID FROM PV_Fail WHERE VaraID IN (SELECT ID FROM PV_Klass)))",
         {}},
        {"an alias inside the test",
         head + in + "EXISTS (SELECT F.VaraID FROM PV_Fail AS F WHERE F.VaraID=PV_Vara.ID))", {}},
        {"a table the register does not have",
         head + in + "EXISTS (SELECT VaraID FROM Muu WHERE Muu.VaraID=PV_Vara.ID))", {}},
    };
    for (const auto& c : cases) {
        const QString expected = c.expected.isNull() ? c.jet : c.expected;
        EXPECT_EQ(rewriteSubqueryConditions(c.jet).toStdString(), expected.toStdString()) << c.name;
    }
}
