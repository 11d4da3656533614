/*
 * The constructor makes the register before opening it and throws when the folder or the
 * connection fails, so no half-made fixture reaches a test.
 */
#include "temp_register.h"

#include "schema.h"
#include "test_engine.h"

#include <stdexcept>

namespace palvik::test {

TempRegister::TempRegister(const QString& organisation) {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_path = registerLocation(m_dir.path(), QStringLiteral("test.kvx"));
    db::createRegister(m_path, organisation);
    if (!m_conn.Yhenda(m_path))
        throw std::runtime_error("cannot open the test register");
}

} // namespace palvik::test
