/*
 * Turns two states of a record into Estonian texts that say what was added, changed or removed.
 * Values arrive as labelled texts, so the comparisons work on what a reader would see, and Names
 * supplies readable names for stored IDs. Single fields are compared by position, while table rows
 * and plain names are matched by content. The resulting texts are gathered in a RecordLog, which
 * ties them to the kind and ID of one record.
 */
#include "change_texts.h"

#include "connection.h"
#include "encodings.h"

#include <algorithm>

namespace palvik::editors::changes {

QString quotedValue(const QString& value) {
    return u'\'' + value + u'\'';
}

QString yesNo(bool on) {
    return on ? QStringLiteral("jah") : QStringLiteral("ei");
}

// Zero and negative values mean no date and give an empty text, which described then leaves out.
QString dateText(qint64 stored) {
    return stored > 0 ? db::TeisendaKuup3(stored, 1) : QString();
}

QString counted(qint64 n, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 is written with the plural word.
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString listed(const QStringList& texts, int shown) {
    // With three texts a, b, c and a limit of 2 the result is "a, b, …". At the limit or below, no
    // ellipsis is added.
    QStringList out = texts.mid(0, shown);
    if (texts.size() > shown)
        out << QStringLiteral("…");
    return out.join(QStringLiteral(", "));
}

QStringList fieldChanges(const Fields& before, const Fields& after) {
    QStringList out;
    // Fields are paired by position, so both lists must be built in the same order. Fields beyond
    // the shorter list are ignored, and the label is taken from the new state.
    for (size_t i = 0; i < after.size() && i < before.size(); ++i)
        if (before[i].value != after[i].value)
            out << after[i].label + u' ' + quotedValue(before[i].value) + QStringLiteral(" → ") +
                       quotedValue(after[i].value);
    return out;
}

QString described(const Fields& fields) {
    QStringList parts;
    for (const Field& f : fields)
        if (!f.value.isEmpty())
            parts << f.label + u' ' + quotedValue(f.value);
    return parts.join(QStringLiteral(", "));
}

namespace {

// Labels are not compared, just the number of fields and their values.
bool sameRow(const Fields& a, const Fields& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value)
            return false;
    return true;
}

} // namespace

// Rows have no key, so equal rows are matched first, wherever they stand, and the rest are paired
// in order. From A, B, C to C, D, row C is kept, A becomes D as a change of row 2, and B is
// removed.
RowChanges compareRows(const std::vector<Fields>& before, const std::vector<Fields>& after) {
    std::vector<bool> kept(before.size(), false);
    std::vector<int> fresh; // rows of `after` with no equal row before
    for (size_t a = 0; a < after.size(); ++a) {
        bool matched = false;
        for (size_t b = 0; b < before.size() && !matched; ++b) {
            // An old row can be matched once. If two equal rows become one, the second stays
            // unmatched and is not lost from the log.
            if (!kept[b] && sameRow(before[b], after[a])) {
                kept[b] = true;
                matched = true;
            }
        }
        if (!matched)
            fresh.push_back(int(a));
    }
    std::vector<const Fields*> gone;
    for (size_t b = 0; b < before.size(); ++b)
        if (!kept[b])
            gone.push_back(&before[b]);
    RowChanges out;
    const size_t paired = std::min(gone.size(), fresh.size());
    // The row number is the place in the new table, counted from 1.
    for (size_t i = 0; i < paired; ++i)
        out.changed.push_back({fresh[i] + 1, *gone[i], after[size_t(fresh[i])]});
    for (size_t i = paired; i < fresh.size(); ++i)
        out.added.push_back(after[size_t(fresh[i])]);
    for (size_t i = paired; i < gone.size(); ++i)
        out.removed.push_back(*gone[i]);
    return out;
}

QStringList rowTexts(const QString& what, const RowChanges& changes) {
    QStringList out;
    for (const Fields& row : changes.added)
        out << what + QStringLiteral(" lisatud: ") + described(row);
    for (const RowChanges::Changed& c : changes.changed)
        out << QStringLiteral("%1 (rida %2): ").arg(what).arg(c.row) +
                   fieldChanges(c.before, c.after).join(QStringLiteral(", "));
    for (const Fields& row : changes.removed)
        out << what + QStringLiteral(" eemaldatud: ") + described(row);
    return out;
}

QStringList nameChanges(const QString& what, const QStringList& before, const QStringList& after) {
    QStringList gone = before;
    QStringList out;
    for (const QString& name : after)
        if (!gone.removeOne(name))
            out << what + QStringLiteral(" lisatud: ") + quotedValue(name);
    for (const QString& name : gone)
        out << what + QStringLiteral(" eemaldatud: ") + quotedValue(name);
    return out;
}

void RecordLog::add(const QString& text) {
    m_entries.push_back({m_kind, m_id, m_label + QStringLiteral(": ") + text});
}

void RecordLog::add(const QStringList& texts) {
    for (const QString& t : texts)
        add(t);
}

void RecordLog::addWhole(const QString& text) {
    m_entries.push_back({m_kind, m_id, text});
}

QString Names::lookup(const char* sql, qint64 id) {
    // IDs of zero or below stand for no record, so the database is not asked. An ID that is not
    // found gives an empty name as well.
    if (id <= 0)
        return QString();
    db::Statement& st = m_conn.database().cached(QLatin1String(sql));
    st.bind(1, id);
    QString out;
    try {
        if (st.step())
            out = st.text(0).trimmed();
    } catch (...) {
        // The statement is cached and will be used again, so it must be reset on failure too,
        // before the error goes on to the caller.
        st.reset();
        throw;
    }
    st.reset();
    return out;
}

QString Names::location(qint64 id) {
    return lookup("SELECT Asukoht FROM PV_Asukoht WHERE ID=?", id);
}

QString Names::user(qint64 id) {
    return lookup("SELECT Kasutaja_Nimi FROM PV_Kasutaja WHERE ID=?", id);
}

QString Names::department(qint64 id) {
    return lookup("SELECT Osakonna_nimi FROM PV_Osakond WHERE ID=?", id);
}

QString Names::assetClass(qint64 id) {
    return lookup("SELECT Nimetus FROM PV_Klass WHERE ID=?", id);
}

QString Names::title(qint64 id) {
    return lookup("SELECT Nimi FROM PV_Tarkvara WHERE ID=?", id);
}

QString Names::asset(qint64 id) {
    return assetLabel(lookup("SELECT Invent_nr FROM PV_Vara WHERE ID=?", id), id);
}

QString assetLabel(const QString& inventoryNumber, qint64 id) {
    const QString number = inventoryNumber.trimmed();
    return number.isEmpty() ? QStringLiteral("Vara nr %1").arg(id)
                            : QStringLiteral("Vara ") + number;
}

QString recordLabel(const QString& kind, const QString& name) {
    return kind + u' ' + quotedValue(name);
}

// The rows of a master record: the first field is its name. A new record lists its values; an
// existing one its changes, a new name as the record's own change.
RecordLog recordChanges(const QString& kind, qint64 id, const Fields* before, const Fields& after,
                        const QString& copiedFrom) {
    RecordLog log(kind, id, recordLabel(kind, after.front().value));
    // The first field is taken as the name, so the list must hold at least that one field.
    const Fields rest(after.begin() + 1, after.end());
    if (!before) {
        QString text = QStringLiteral("lisatud");
        if (!copiedFrom.isEmpty())
            text += QStringLiteral(" koopiana kirjest ") + quotedValue(copiedFrom);
        if (const QString shown = described(rest); !shown.isEmpty())
            text += QStringLiteral(" (") + shown + u')';
        log.add(text);
        return log;
    }
    const QString& oldName = before->front().value;
    // A new name is logged without the usual label in front, because the text itself shows the old
    // and the new name. Other changes are logged under the new name, and if nothing differs the
    // log stays empty.
    if (oldName != after.front().value)
        log.addWhole(recordLabel(kind, oldName) + QStringLiteral(" → ") +
                     quotedValue(after.front().value));
    log.add(fieldChanges(Fields(before->begin() + 1, before->end()), rest));
    return log;
}

} // namespace palvik::editors::changes
