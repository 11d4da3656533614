#include "sql_dialect.h"

namespace palvik::db {
namespace {

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Case-insensitive match of a word at position i, not followed by an identifier character.
bool wordAt(const QString& s, qsizetype i, QLatin1StringView word)
{
    if (i + word.size() > s.size())
        return false;
    if (QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = i + word.size();
    return end >= s.size() || !isIdentChar(s[end]);
}

qsizetype skipSpace(const QString& s, qsizetype i)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
    return i;
}

// Copies a quoted run starting at s[i] (quote char q, doubled q inside) and returns the index
// after it. Double-quoted Jet literals become single-quoted SQLite literals.
qsizetype copyLiteral(const QString& s, qsizetype i, QString& out)
{
    const QChar q = s[i];
    QString body;
    qsizetype j = i + 1;
    bool closed = false;
    while (j < s.size()) {
        if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) {
                body += q;
                j += 2;
                continue;
            }
            closed = true;
            ++j;
            break;
        }
        body += s[j++];
    }
    if (!closed) {
        // Leave a broken literal as it is; SQLite reports the error.
        out += QStringView(s).mid(i);
        return s.size();
    }
    out += quoted(body);
    return j;
}

} // namespace

QString quoted(const QString& text)
{
    QString r = text;
    r.replace(u'\'', QLatin1String("''"));
    return u'\'' + r + u'\'';
}

QString translateJet(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);

    const qsizetype first = skipSpace(sql, 0);
    bool createTable = false;
    if (wordAt(sql, first, QLatin1StringView("CREATE"))) {
        const qsizetype t = skipSpace(sql, first + 6);
        createTable = wordAt(sql, t, QLatin1StringView("TABLE"));
    }
    // Inside CREATE TABLE's column list: which word of the current column definition comes next.
    int depth = 0;
    int wordInColumn = 0;

    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            i = copyLiteral(sql, i, out);
            if (createTable && depth == 1)
                ++wordInColumn;
            continue;
        }
        if (c == u'[') {
            const qsizetype end = sql.indexOf(u']', i);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
            if (createTable && depth == 1)
                ++wordInColumn;
            continue;
        }
        // Jet's & binds more loosely than + and *, SQLite's || more tightly: statements bracket
        // arithmetic that they join as text.
        if (c == u'&') {
            out += QLatin1String("||");
            ++i;
            continue;
        }
        if (c == u'/') {
            // Jet divides in floating point; SQLite would truncate 12345/100 to 123.
            out += QLatin1String("*1.0/");
            ++i;
            continue;
        }
        if (c == u';') {
            const qsizetype next = skipSpace(sql, i + 1);
            if (next < sql.size() && sql[next] == u')') {
                ++i; // a sub-query's closing ";" inside IN(...)
                continue;
            }
        }
        if (c == u'(') {
            ++depth;
            if (createTable && depth == 1)
                wordInColumn = 0;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && createTable && depth == 1) {
            wordInColumn = 0;
        }
        if (isIdentChar(c) && (i == 0 || !isIdentChar(sql[i - 1]))) {
            if (wordAt(sql, i, QLatin1StringView("DELETE"))) {
                const qsizetype star = skipSpace(sql, i + 6);
                if (star < sql.size() && sql[star] == u'*') {
                    const qsizetype from = skipSpace(sql, star + 1);
                    if (wordAt(sql, from, QLatin1StringView("FROM"))) {
                        out += QLatin1String("DELETE ");
                        i = from;
                        continue;
                    }
                }
            }
            qsizetype end = i;
            while (end < sql.size() && isIdentChar(sql[end]))
                ++end;
            const QStringView word = QStringView(sql).mid(i, end - i);
            out += word;
            i = end;
            if (createTable && depth == 1) {
                ++wordInColumn;
                const bool isText = word.compare(QLatin1StringView("TEXT"), Qt::CaseInsensitive) == 0;
                const bool isMemo = word.compare(QLatin1StringView("MEMO"), Qt::CaseInsensitive) == 0;
                if (wordInColumn == 2 && (isText || isMemo)) {
                    // Copy a length such as (250) before the collation clause.
                    qsizetype k = skipSpace(sql, i);
                    if (k < sql.size() && sql[k] == u'(') {
                        const qsizetype close = sql.indexOf(u')', k);
                        if (close > 0) {
                            out += QStringView(sql).mid(i, close + 1 - i);
                            i = close + 1;
                        }
                    }
                    // MEMO alone would get numeric affinity and turn "007" into 7.
                    if (isMemo)
                        out += QLatin1String(" TEXT");
                    out += QLatin1String(" COLLATE ET");
                }
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace palvik::db
