#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace palvik::db {
class Connection;
}

namespace palvik::editors {

// The control a refused save is about; the page puts the focus back there.
enum class Field { Name, Parent, Department };

// What a save of a master-data record came to: a message (nothing written) or the saved ID and
// the list tags to tell after the commit.
struct SaveResult {
    QString message;
    Field field = Field::Name;
    qint64 id = 0;
    QList<int> refreshTags;
    bool saved() const { return message.isEmpty(); }
};

// Shown when the record, or a record it refers to, has gone since the page opened.
QString recordGoneMessage();

// A refusal: `message` shown, the focus on `field`, nothing written.
SaveResult refused(const QString& message, Field field = Field::Name);

// A record number as the editors carry it: above 0 an existing record, 0 a new one, below 0 a
// new one copied from record -number.
inline bool isExisting(qint64 number) {
    return number > 0;
}

// A record shown as a link on another editor: its ID and the text of the link.
struct RecordLink {
    qint64 id = 0;
    QString text;
};

// One row of "SELECT * FROM PV_" + tableWord + " WHERE ID=" + id, its columns by name.
class RecordRow {
public:
    RecordRow(QStringList columns, QVariantList values)
        : m_columns(std::move(columns)), m_values(std::move(values)) {}
    QVariant value(const char* column) const;
    // The value as the program shows text; "" for Null.
    QString text(const char* column) const;

private:
    QStringList m_columns;
    QVariantList m_values;
};

// The record `id` of "PV_" + tableWord; nullopt when it does not exist.
std::optional<RecordRow> readRecord(db::Connection& conn, const QString& tableWord, qint64 id);

// The ID a save writes under: an existing record's own, else one more than the table's largest.
qint64 savedId(db::Connection& conn, qint64 number, const QString& tableWord);

// A flag as SQL: "1" or "0".
QString sqlFlag(bool on);

// True when the record `id` of "PV_" + tableWord exists.
bool recordExists(db::Connection& conn, const QString& tableWord, qint64 id);

// True when a record other than `number` already carries `name` in `column`: both trimmed and
// compared as the register orders text, so case does not count ("arvuti" is "Arvuti ").
bool nameTaken(db::Connection& conn, const QString& tableWord, const QString& column, qint64 number,
               const QString& name);

// A save in a transaction of its own: `checks` first, needing no register (a refusal there
// starts no transaction), then `write` (which repeats them, and checks and writes inside the
// caller's transaction when it is called alone), committed when it saved.
SaveResult savedAlone(db::Connection& conn, const SaveResult& checks,
                      const std::function<SaveResult()>& write);

// Rows of (text, ID), as the editors' link queries select them.
std::vector<RecordLink> readLinks(db::Connection& conn, const QString& sql);

} // namespace palvik::editors
