#pragma once

#include "connection.h"
#include "qt_print.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace palvik::test {

// A fresh register in its own temporary folder (or, on the server run, a fresh location on the
// test server), created by the project's schema code and opened through a Connection.
class TempRegister {
public:
    explicit TempRegister(const QString& organisation = QStringLiteral("Test OÜ"));
    // The file's path, or the server location's URI.
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }
    db::Connection& conn() { return m_conn; }
    db::Database& db() { return m_conn.database(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    db::Connection m_conn;
};

} // namespace palvik::test
