#pragma once

#include "database.h"

#include <QString>

#include <vector>

namespace palvik::db {

// The program's one register connection and the small set of operations every page uses.
// Statements are Jet-dialect text; errors reach the caller as DbError.
class Connection {
public:
    // Tries the three ways of opening a register file (see README), or connects to the server
    // register of a libpq URI; true when connected. `readOnly` asks for the last way only, for a
    // file known not to be writable. On failure `detail` names the engine and its last error.
    // `password` is handed to a server that asks for one; it is kept in memory for this session
    // only, for the program's own further connections to the same URI (opening it again after a
    // backup, the backup and restore themselves), and never written anywhere.
    bool Yhenda(const QString& path, QString* detail = nullptr, bool readOnly = false,
                const QString& password = QString());
    // The last Yhenda failed because the server wants a password that none of libpq's sources
    // gave.
    bool needsPassword() const { return m_needsPassword; }
    bool isServer() const { return m_db.engine() == Engine::Postgres; }
    bool isReadOnly() const { return m_db.isReadOnly(); }
    void close() { m_db.close(); }
    bool isOpen() const { return m_db.isOpen(); }
    QString path() const { return m_db.path(); }
    Database& database() { return m_db; }
    // The password that opened the server register at `uri` in this session; empty if none was
    // given (libpq's own sources served).
    QString serverPassword(const QString& uri) const {
        return uri == m_passwordUri ? m_password : QString();
    }

    // "SELECT " + expression: the first field of the first row as text; "" for no row or Null.
    QString Lahter(const QString& expression);
    // "SELECT " + expression: the number of rows.
    int Ridu(const QString& expression);
    // Executes one statement.
    void Kasklus(const QString& statement);
    // One more than the table's largest ID; 1 for an empty table.
    int UusNr(const QString& tableWord);
    // Recomputes the asset's stocktaking count and latest stocktaking start.
    void InventuurMuuda(qint64 assetId);
    // The same for many assets, in one statement for up to 64 of them: a whole list's send pays
    // no statement per asset.
    void InventuurMuuda(const std::vector<qint64>& assetIds);

    // True when the register carries Palvik's marker: a file its application id, a server
    // database the row "Struktuur" of PV_Meta and no value beyond its column's declared width.
    bool isPalvikRegister();
    // The structure version of that marker; 0 for a foreign database.
    int structureVersion();

private:
    Database m_db;
    bool m_needsPassword = false;
    QString m_passwordUri;
    QString m_password;
};

// Text of a stored value as the program shows it: integral numbers without decimals,
// a decimal comma otherwise; Null as "".
QString fieldText(const QVariant& value);

} // namespace palvik::db
