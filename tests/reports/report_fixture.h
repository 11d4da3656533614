#pragma once

#include <QString>

namespace palvik::db {
class Database;
}

namespace palvik::test {

// A small register for reports, with values that HTML must escape:
// asset 1 "<Dell>" with everything (1250 EUR, two parameters, an OEM and a plain title, one
// maintenance row, three movements, a file, a CR LF and an LF note "<40 °C", two stocktakings);
// asset 2 written off, without a purchase value; asset 3 with two maintenance rows.
// Stocktaking 1 holds assets 1 and 3, stocktaking 2 asset 1.
void fillReportFixture(db::Database& db);

} // namespace palvik::test
