#pragma once

#include "bench_timing.h"

#include <QString>

#include <functional>
#include <vector>

struct sqlite3;

namespace palvik::db {
class Database;
}
namespace palvik::registers {
struct ConditionForm;
class ListModel;
}

namespace palvik::bench {

// One printed line: the program's median time beside the raw SQLite median time.
struct Figure {
    QString name;
    double programMs = 0;
    double rawMs = 0;
};

// Times the register list pages on an opened register. `raw` is a second connection to the same
// file with the project's functions and collation registered, used only through the C API.
class ListBench {
public:
    ListBench(db::Database& db, sqlite3* raw, int runs);

    // Measures every figure; `report` receives each one as soon as it is known.
    void runAll(const std::function<void(const Figure&)>& report);
    // The asset list's first screen under a condition, read as the grid shows it.
    Figure assetFirstScreen(const QString& name, const QString& where2, const QString& parSort);

private:
    Figure assetRowCount(const QString& name, const QString& where2);
    Figure assetNewCondition();
    Figure assetScrollEnd();
    Figure registerOpen(int tag);

    // Median of the timed runs after one warm-up; `setup` runs untimed before each call.
    double measure(const std::function<void()>& work,
                   const std::function<void()>& setup = nullptr) const;
    // Prepares the already translated SQL, steps `maxRows` rows (all when negative), reads every
    // column or only the first one.
    void rawStep(const QByteArray& sql, int maxRows, bool allColumns) const;

    db::Database& m_db;
    sqlite3* m_raw;
    int m_runs;
};

// What the view asks for when it paints rows [first, first + count): every column's text.
void readRows(const registers::ListModel& model, int first, int count);

// The form's condition with the row of `input` set, as the form hands it to the list (date
// format 1).
QString formCondition(const registers::ConditionForm& form, const char* input, int comparison,
                      const QString& text);

// Peak resident memory of this process in MB (VmHWM); 0 when unknown.
double peakRssMb();

} // namespace palvik::bench
