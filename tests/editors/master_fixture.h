#pragma once

#include "database.h"
#include "schema.h"
#include "sql_dialect.h"
#include "temp_register.h"

#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace palvik::test {

// A register for the master-data editors' logic: statements run as given, rows read back as
// "a|b|c" lines, and every table's rows kept to prove that a refused or failed save wrote nothing.
class MasterRegister : public ::testing::Test {
protected:
    db::Connection& conn() { return m_reg.conn(); }
    void sql(const QString& statement) { m_reg.db().execute(statement); }
    // Straight to SQLite, past the dialect: triggers that make a statement fail.
    void raw(const char* statement) {
        ASSERT_EQ(sqlite3_exec(m_reg.db().handle(), statement, nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_reg.db().handle());
    }
    QStringList rows(const QString& select) {
        QStringList out;
        for (const auto& row : m_reg.db().query(select).rows) {
            QStringList fields;
            for (const QVariant& v : row)
                fields << db::fieldText(v);
            out << fields.join(u'|');
        }
        return out;
    }
    QString value(const QString& select) { return db::fieldText(m_reg.db().value(select)); }
    QStringList everything() {
        QStringList out;
        for (const db::TableDef& t : db::schemaTables()) {
            QStringList all = rows(QStringLiteral("SELECT * FROM %1").arg(t.name));
            all.sort();
            out << QLatin1String(t.name) + u':' + all.join(u'/');
        }
        return out;
    }

    TempRegister m_reg;
};

} // namespace palvik::test
