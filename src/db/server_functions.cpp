/*
 * Returns one fixed SQL script that creates, on a PostgreSQL server, the functions and operators
 * named in the SQL that sql_dialect.cpp writes. A translated query first passes its values through
 * jet_text, then jet_concat, jet_mid or jet_format work on the text, while jet_true decides the
 * branch of a CASE and ~~~ or !~~~ do the matching. The names and argument types are a contract
 * with that writer, so a rename here needs the same rename there. The script holds many
 * statements, which PostgreSQL accepts in a simple query but not in a prepared one.
 */
#include "server_functions.h"

namespace palvik::db {

// The order of the statements matters: the server by default checks an SQL function's body when
// creating it, so jet_text(double precision) precedes its callers, and jet_like precedes
// jet_not_like and the operators. Nothing is replaced or skipped if present, so a second run in
// the same schema fails at CREATE COLLATION. Format(1234.5, "0.00") finds the point at 2 in a
// picture of length 4, rounds to 4 - 2 = 2 decimals and gives "1234,50". jet_like names its own
// collation because many server versions refuse LIKE under a nondeterministic one such as ET. A
// Null operand makes both LIKE and NOT LIKE Null.
QString serverFunctionsSql() {
    // Every result is text of the "C" collation, the byte order of SQLite's BINARY, which is the
    // order SQLite gives a function's text; only COLLATE ET asks for Estonian order.
    // SQLite's loose typing lets Jet pass numbers where text is meant (Mid of a stored date), so
    // each function has an overload per kind of number.
    return QStringLiteral(R"SQL(
CREATE COLLATION et (provider = icu, locale = 'et-u-ks-level2', deterministic = false);

CREATE FUNCTION jet_text(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT $1 COLLATE "C" $$;
CREATE FUNCTION jet_text(integer) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT $1::text COLLATE "C" $$;
CREATE FUNCTION jet_text(bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT $1::text COLLATE "C" $$;
CREATE FUNCTION jet_text(boolean) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT (CASE WHEN $1 THEN '1' WHEN NOT $1 THEN '0' END) COLLATE "C" $$;
-- Whole numbers without ".0", others with 15 significant digits and the decimal comma.
CREATE FUNCTION jet_text(double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT (CASE WHEN $1 = trunc($1) AND abs($1) < 1e15 THEN trunc($1)::bigint::text
                       ELSE replace($1::numeric::text, '.', ',') END) COLLATE "C" $$;
CREATE FUNCTION jet_text(numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT jet_text($1::double precision) $$;

-- Jet's "&": a Null part counts as empty text, a join of Nulls only stays Null.
CREATE FUNCTION jet_concat(VARIADIC text[]) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT (CASE WHEN cardinality(array_remove($1, NULL)) = 0 THEN NULL
                       ELSE array_to_string($1, '') END) COLLATE "C" $$;

-- Mid(text, start[, length]): 1-based, in characters.
CREATE FUNCTION jet_mid(text, bigint, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1, $2::integer, $3::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(text, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1, $2::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(integer, bigint, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1::text, $2::integer, $3::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(integer, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1::text, $2::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(bigint, bigint, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1::text, $2::integer, $3::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(bigint, bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT substr($1::text, $2::integer) COLLATE "C" $$;
CREATE FUNCTION jet_mid(double precision, bigint, bigint) RETURNS text LANGUAGE sql IMMUTABLE
    PARALLEL SAFE AS $$ SELECT substr(jet_text($1), $2::integer, $3::integer) $$;
CREATE FUNCTION jet_mid(double precision, bigint) RETURNS text LANGUAGE sql IMMUTABLE
    PARALLEL SAFE AS $$ SELECT substr(jet_text($1), $2::integer) $$;

-- Format(number, "0.00"): the picture's decimals, rounded half away from zero, decimal comma.
-- Infinity and NaN give Null; other pictures give the value's text.
CREATE FUNCTION jet_format(double precision, text) RETURNS text LANGUAGE sql IMMUTABLE
    PARALLEL SAFE AS $$
    SELECT (CASE WHEN $2 IS NULL OR $2 !~ '^[0#.,]+$' THEN jet_text($1)
                 WHEN $1 IN ('Infinity'::double precision, '-Infinity', 'NaN') THEN NULL
                 ELSE replace(round($1::numeric, CASE WHEN strpos($2, '.') = 0 THEN 0
                                                ELSE length($2) - strpos($2, '.') END)::text,
                              '.', ',') END) COLLATE "C" $$;
CREATE FUNCTION jet_format(double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT jet_text($1) $$;
-- Text that reads as a number is formatted as one, as SQLite's numeric conversion does.
CREATE FUNCTION jet_format(text, text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN $1 ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$'
                THEN jet_format($1::double precision, $2) ELSE $1 COLLATE "C" END $$;
CREATE FUNCTION jet_format(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT $1 COLLATE "C" $$;

-- The condition of IIf: Null and zero are false.
CREATE FUNCTION jet_true(boolean) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT coalesce($1, false) $$;
CREATE FUNCTION jet_true(integer) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT coalesce($1 <> 0, false) $$;
CREATE FUNCTION jet_true(bigint) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT coalesce($1 <> 0, false) $$;
CREATE FUNCTION jet_true(double precision) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT coalesce($1 <> 0, false) $$;
CREATE FUNCTION jet_true(numeric) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT coalesce($1 <> 0, false) $$;
CREATE FUNCTION jet_true(text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT coalesce($1 ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$'
                    AND $1::double precision <> 0, false) $$;

-- Jet's LIKE ignores case, also of õ ä ö ü š ž; "%" and "_" as wildcards, "\" escapes (the
-- translator doubles it where the statement names no escape).
CREATE FUNCTION jet_like(text, text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT lower($1 COLLATE "und-x-icu") LIKE lower($2 COLLATE "und-x-icu") $$;
CREATE FUNCTION jet_like(bigint, text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT $1::text LIKE lower($2 COLLATE "und-x-icu") $$;
CREATE FUNCTION jet_like(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE
    PARALLEL SAFE AS $$ SELECT jet_like(jet_text($1), $2) $$;
CREATE FUNCTION jet_not_like(text, text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT NOT jet_like($1, $2) $$;
CREATE FUNCTION jet_not_like(bigint, text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT NOT jet_like($1, $2) $$;
CREATE FUNCTION jet_not_like(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE
    PARALLEL SAFE AS $$ SELECT NOT jet_like($1, $2) $$;
CREATE OPERATOR ~~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = jet_like);
CREATE OPERATOR ~~~ (LEFTARG = bigint, RIGHTARG = text, FUNCTION = jet_like);
CREATE OPERATOR ~~~ (LEFTARG = double precision, RIGHTARG = text, FUNCTION = jet_like);
CREATE OPERATOR !~~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = jet_not_like);
CREATE OPERATOR !~~~ (LEFTARG = bigint, RIGHTARG = text, FUNCTION = jet_not_like);
CREATE OPERATOR !~~~ (LEFTARG = double precision, RIGHTARG = text, FUNCTION = jet_not_like);
)SQL");
}

} // namespace palvik::db
