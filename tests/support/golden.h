#pragma once

#include <QByteArray>
#include <QString>

namespace palvik::test {

// Compares output with the golden file tests/data/<name>. A missing golden file fails the test
// and prints the command that writes it (PALVIK_WRITE_GOLDEN=1 runs the test once and writes it).
void expectGolden(const QByteArray& actual, const QString& name);

} // namespace palvik::test
