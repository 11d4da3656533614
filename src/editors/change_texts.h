#pragma once

#include "change_log.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors::changes {

// The pieces the change log's texts are made of. Values stand verbatim between single quotes
// ("Asukoht 'Tallinn > Ruum 1' → 'Tartu > Ladu'"); dates as dd.MM.yyyy, whatever the user's
// format, so that every reader of the register reads the same text.

QString quotedValue(const QString& value);
QString yesNo(bool on);
// "" for no date.
QString dateText(qint64 stored);
// "1 vara", "3 vara"; "1 kirje", "3 kirjet": the nominative after 1, the partitive after others.
QString counted(qint64 n, const char* one, const char* many);
// At most `shown` of the texts joined with ", ", then "…" when there were more.
QString listed(const QStringList& texts, int shown = 20);

// One field of a record as the log compares and shows it.
struct Field {
    QString label;
    QString value;
};
using Fields = std::vector<Field>;

// "Label 'old' → 'new'" for each field whose value differs; both lists hold the same labels in
// the same order.
QStringList fieldChanges(const Fields& before, const Fields& after);
// "Label 'value'" for each field with a value, joined with ", ".
QString described(const Fields& fields);

// The rows of a grid compared as wholes: rows equal in both are unchanged; of the others, the
// n-th removed and the n-th added one are one row changed, the rest added or removed. `row`
// is the changed row's place among the rows after the save (1-based).
struct RowChanges {
    std::vector<Fields> added;
    std::vector<Fields> removed;
    struct Changed {
        int row;
        Fields before;
        Fields after;
    };
    std::vector<Changed> changed;
};
RowChanges compareRows(const std::vector<Fields>& before, const std::vector<Fields>& after);

// The log texts of a grid's changes: "<what> lisatud: …", "<what> (rida 2): Label 'a' → 'b'",
// "<what> eemaldatud: …".
QStringList rowTexts(const QString& what, const RowChanges& changes);

// Names compared as a set with repeats, order ignored: "<what> lisatud: 'x'" for each name only
// after, "<what> eemaldatud: 'y'" for each only before.
QStringList nameChanges(const QString& what, const QStringList& before, const QStringList& after);

// The entries of one record: each text after the record's label and ": ".
class RecordLog {
public:
    RecordLog(QString kind, qint64 id, QString label)
        : m_kind(std::move(kind)), m_id(id), m_label(std::move(label)) {}
    void add(const QString& text);
    void add(const QStringList& texts);
    // A text that names the record itself first ("Asukoht 'A' → 'B'").
    void addWhole(const QString& text);
    const QString& label() const { return m_label; }
    std::vector<db::LogEntry>& entries() { return m_entries; }

private:
    QString m_kind;
    qint64 m_id;
    QString m_label;
    std::vector<db::LogEntry> m_entries;
};

// Names of the records that a record refers to by ID, read under the caller's write lock (the
// names as they are, not as an editor showed them); "" for an ID that is not there.
class Names {
public:
    explicit Names(db::Connection& conn) : m_conn(conn) {}
    QString location(qint64 id);
    QString user(qint64 id);
    QString department(qint64 id);
    QString assetClass(qint64 id);
    QString title(qint64 id);
    // "Vara INV-000123", or "Vara nr 57" for an asset without an inventory number.
    QString asset(qint64 id);

private:
    QString lookup(const char* sql, qint64 id);
    db::Connection& m_conn;
};

// The label of an asset by its inventory number.
QString assetLabel(const QString& inventoryNumber, qint64 id);
// "<Kind> 'name'": "Asukoht 'Tallinn > Ruum 1'".
QString recordLabel(const QString& kind, const QString& name);

// The rows of a record known by its name, the first of its fields: a new one (`before` null)
// with its values, else its changed fields, a new name told as the record's own change
// ("Osakond 'IT' → 'IT-osakond'"). `copiedFrom` names the record a new one was copied from.
RecordLog recordChanges(const QString& kind, qint64 id, const Fields* before, const Fields& after,
                        const QString& copiedFrom);

} // namespace palvik::editors::changes
