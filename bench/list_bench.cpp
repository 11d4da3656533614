/*
 * Times the register list pages by running one ListQuery two ways: through ListModel, as the page
 * does, and as translated SQL stepped through SQLite's C API. runAll builds the conditions and
 * sort orders and hands them to the private figure methods. These start from openQuery, re-run a
 * single model for the program time and step the same query's text for the raw time. A model has
 * to be run before readRows, which clips to the rows known at that moment. A database error costs
 * one figure and is printed to stderr, while the others still run.
 */
#include "list_bench.h"

#include "column_catalogue.h"
#include "condition_forms.h"
#include "database.h"
#include "list_model.h"
#include "list_query.h"
#include "sql_dialect.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace palvik::bench {

using registers::ListModel;
using registers::ListQuery;

namespace {

// The program's defaults: date format 1 (dd.mm.yyyy), memo length setting 2.
constexpr int kDateFormat = 1;
constexpr int kKommPikk = 2;
// One number sets the model's first batch, the rows read from it and the rows stepped raw, so both
// sides of a first-screen figure cover the same 40 rows.
constexpr int kScreenRows = 40;
constexpr int kCatTootja = 2;
constexpr int kCatMarkmed = 26;
// Goes into parWhere2 as it stands, with the leading space that the other handwritten conditions
// here also have.
const QString kAssetCondition = QStringLiteral(" Maha=0");

// Results are summed here so that the reads cannot be optimised away.
volatile std::size_t g_sink = 0;

// The list page's query with every column visible, no condition and no sort.
ListQuery openQuery(int tag) {
    // One flag for each catalogue field. allColumnsModel builds the same vector, so that the query
    // and the model agree on which columns are shown.
    const std::vector<bool> visible(registers::catalogue(tag).size(), true);
    const registers::QueryHead head = registers::queryHead(tag, visible, kDateFormat, kKommPikk);
    ListQuery q;
    q.tag = tag;
    // The head fills the select part and the joins. parWhere2 and parSort stay empty here, and
    // callers that need a condition or an order set them on the returned query.
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    return q;
}

// Describes a grid that shows the whole catalogue in its own order, which buildSortOrder needs to
// turn clicked titles into the parSort text.
std::vector<registers::GridColumn> catalogueGrid(int tag) {
    const registers::Catalogue cat = registers::catalogue(tag);
    std::vector<registers::GridColumn> grid;
    // Numbers count from 1 while the catalogue is indexed from 0: the field at index 0 becomes
    // column 1.
    for (int c = 0; c < cat.size(); ++c)
        grid.push_back({c + 1, cat.fields[c], true});
    return grid;
}

// The model as the list page sets it up for a grid of kScreenRows rows.
std::unique_ptr<ListModel> allColumnsModel(db::Database& db, int tag) {
    auto model = std::make_unique<ListModel>(db, tag);
    model->setVisibleColumns(std::vector<bool>(registers::catalogue(tag).size(), true));
    model->setFirstRows(kScreenRows);
    return model;
}

// Takes the text from the same ListQuery that the model runs, so the gap between the two times
// comes from the program's work and not from a different query.
QByteArray finalSql(const ListQuery& q) {
    return bench::rawSql(q.text());
}

// The asset form's condition with one row set, as the form hands it to the list.
QString assetCondition(const char* input, int comparison, const QString& text) {
    return formCondition(registers::assetConditionForm(), input, comparison, text);
}

} // namespace

void readRows(const ListModel& model, int first, int count) {
    // Clipped to the rows the model knows now: with 12 rows, a request for 40 from row 0 ends at
    // 12. Rows that arrive later are not waited for.
    const int end = std::min(first + count, model.rowCount());
    std::size_t sum = 0;
    for (int r = std::max(first, 0); r < end; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            sum += model.data(model.index(r, c), Qt::DisplayRole).toString().size();
    // The texts are summed in a local first, so the volatile variable is touched once for each
    // call and not once for each cell.
    g_sink = g_sink + sum;
}

QString formCondition(const registers::ConditionForm& form, const char* input, int comparison,
                      const QString& text) {
    // Starts from the form's initial values and changes one row, so the other rows add what an
    // untouched form would. The values run parallel to form.rows by index. An input name that
    // matches no row leaves the initial condition.
    auto values = registers::initialValues(form);
    for (size_t i = 0; i < form.rows.size(); ++i) {
        if (qstrcmp(form.rows[i].inputName, input) == 0) {
            values[i].comparison = comparison;
            values[i].text = text;
        }
    }
    return registers::buildCondition(form, values, kDateFormat).sql;
}

double peakRssMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // A /proc file reports size 0, so it is read whole rather than line by line to atEnd().
    for (const QByteArray& line : f.readAll().split('\n')) {
        // The value is in kB after the label: "VmHWM:   123456 kB" loses its first 6 characters
        // and the blanks, the part before the space is 123456, and divided by 1024 that gives
        // about 120.6.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    // Reached when the file has no such line, which the caller sees as the same 0 as a file that
    // cannot be opened.
    return 0;
}

// At least one timed run is kept, so a count of 0 or less still gives a median. The database and
// the raw connection are borrowed and must outlive this object.
ListBench::ListBench(db::Database& db, sqlite3* raw, int runs)
    : m_db(db), m_raw(raw), m_runs(std::max(runs, 1)) {}

double ListBench::measure(const std::function<void()>& work,
                          const std::function<void()>& setup) const {
    return bench::measure(m_runs, work, setup);
}

void ListBench::rawStep(const QByteArray& sql, int maxRows, bool allColumns) const {
    bench::rawStep(m_raw, sql, maxRows, allColumns);
}

Figure ListBench::assetFirstScreen(const QString& name, const QString& where2,
                                   const QString& parSort) {
    ListQuery q = openQuery(registers::kTagVara);
    q.parWhere2 = where2;
    q.parSort = parSort;
    // Built once outside the timing. Each timed run executes the query on this model again, so the
    // figure holds running and reading but not the setting up.
    auto model = allColumnsModel(m_db, registers::kTagVara);
    Figure f{name};
    f.programMs = measure([&] {
        model->run(q, kDateFormat, kKommPikk);
        readRows(*model, 0, kScreenRows);
    });
    // Translated once before the timing, so the raw figure holds only preparing, stepping and
    // reading the columns.
    const QByteArray sql = finalSql(q);
    f.rawMs = measure([&] { rawStep(sql, kScreenRows, true); });
    return f;
}

// A condition the register has not seen before in every run: nothing prepared can serve it.
Figure ListBench::assetNewCondition() {
    // Captured by reference and counted on through both measurements, so the raw runs do not
    // repeat a text that the program runs have already used.
    int run = 0;
    const auto query = [&run] {
        ListQuery q = openQuery(registers::kTagVara);
        // The bound falls by one with each call: -1, then -2, then -3. The SQL text changes each
        // time, while IDs from 0 up still pass, so the amount of work stays the same.
        q.parWhere2 =
            QStringLiteral(" Maha=0 AND Tootja LIKE '%HP%' AND PV_Vara.ID > %1").arg(-1 - run++);
        return q;
    };
    auto model = allColumnsModel(m_db, registers::kTagVara);
    Figure f{QStringLiteral("asset-list-condition-new")};
    f.programMs = measure([&] {
        model->run(query(), kDateFormat, kKommPikk);
        readRows(*model, 0, kScreenRows);
    });
    // The text is built and translated inside the timing here, because each run needs a new one.
    f.rawMs = measure([&] { rawStep(finalSql(query()), kScreenRows, true); });
    return f;
}

Figure ListBench::assetRowCount(const QString& name, const QString& where2) {
    ListQuery q = openQuery(registers::kTagVara);
    q.parWhere2 = where2;
    auto model = allColumnsModel(m_db, registers::kTagVara);
    Figure f{name};
    f.programMs = measure([&] {
        model->run(q, kDateFormat, kKommPikk);
        model->fetchAll(); // the count is final once every ID is read
        g_sink = g_sink + size_t(model->rowCount());
    });
    const QByteArray sql = finalSql(q);
    // Steps to the last row but reads only the first column, since a count needs no other values.
    f.rawMs = measure([&] { rawStep(sql, -1, false); });
    return f;
}

Figure ListBench::assetScrollEnd() {
    ListQuery q = openQuery(registers::kTagVara);
    q.parWhere2 = kAssetCondition;
    auto model = allColumnsModel(m_db, registers::kTagVara);
    Figure f{QStringLiteral("asset-list-scroll-end")};
    // A fresh run before each call, so the last rows are never already loaded.
    f.programMs = measure([&] { readRows(*model, model->rowCount() - kScreenRows, kScreenRows); },
                          [&] {
                              // Setup is untimed, so the figure holds only the reading of the last
                              // 40 rows. fetchAll has to finish first, because the timed part
                              // works out its first row from rowCount(). With 12 rows that gives
                              // -28, which readRows raises to 0.
                              model->run(q, kDateFormat, kKommPikk);
                              model->fetchAll(); // the view learns the end as the IDs arrive
                          });
    const QByteArray sql = finalSql(q);
    // The raw side has no loaded IDs to jump by, so it walks the whole list with every column to
    // reach the end.
    f.rawMs = measure([&] { rawStep(sql, -1, true); });
    return f;
}

// Opens a register with no condition and no sort, so the first screen comes from the full list.
Figure ListBench::registerOpen(int tag) {
    const ListQuery q = openQuery(tag);
    auto model = allColumnsModel(m_db, tag);
    Figure f{QStringLiteral("list-open-") + registers::registerWord(tag).toLower()};
    f.programMs = measure([&] {
        model->run(q, kDateFormat, kKommPikk);
        readRows(*model, 0, kScreenRows);
    });
    const QByteArray sql = finalSql(q);
    f.rawMs = measure([&] { rawStep(sql, kScreenRows, true); });
    return f;
}

void ListBench::runAll(const std::function<void(const Figure&)>& report) {
    // The name is used only for the error line. A figure that succeeds carries its own name, so
    // both have to be given alike.
    const auto guarded = [&report](const QString& name, const std::function<Figure()>& fn) {
        try {
            report(fn());
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(e.message()));
        }
    };
    const int vara = registers::kTagVara;
    const auto grid = catalogueGrid(vara);
    const registers::SortKeys byTootja = registers::titleClick({}, kCatTootja);
    // The second click starts from the keys the first one left, so this figure sorts by what
    // titleClick makes of both clicks and not by the second column alone.
    const registers::SortKeys byMarkmed = registers::titleClick(byTootja, kCatMarkmed);

    guarded(QStringLiteral("asset-list-first-screen"), [&] {
        return assetFirstScreen(QStringLiteral("asset-list-first-screen"), kAssetCondition, {});
    });
    guarded(QStringLiteral("asset-list-row-count"),
            [&] { return assetRowCount(QStringLiteral("asset-list-row-count"), kAssetCondition); });
    guarded(QStringLiteral("asset-list-condition"), [&] {
        return assetFirstScreen(QStringLiteral("asset-list-condition"),
                                QStringLiteral(" Maha=0 AND Tootja LIKE '%HP%'"), {});
    });
    guarded(QStringLiteral("asset-list-condition-new"), [&] { return assetNewCondition(); });
    guarded(QStringLiteral("asset-list-sort-tootja"), [&] {
        return assetFirstScreen(QStringLiteral("asset-list-sort-tootja"), kAssetCondition,
                                registers::buildSortOrder(vara, byTootja, grid).parSort);
    });
    guarded(QStringLiteral("asset-list-sort-markmed"), [&] {
        return assetFirstScreen(QStringLiteral("asset-list-sort-markmed"), kAssetCondition,
                                registers::buildSortOrder(vara, byMarkmed, grid).parSort);
    });
    guarded(QStringLiteral("asset-list-scroll-end"), [&] { return assetScrollEnd(); });
    // Re-running the list after a condition row that tests related rows: an installed title, a
    // parameter value. The values are the register's own, so the lists are not empty.
    const QString title =
        m_db.value(QStringLiteral("SELECT Max(Nimi) FROM PV_Tarkvara")).toString();
    // Comparison 3 and, below, 7 are applied to the same title, so the two figures differ only in
    // the test made on the related rows.
    guarded(QStringLiteral("asset-condition-software"), [&] {
        return assetFirstScreen(QStringLiteral("asset-condition-software"),
                                assetCondition("Edit24", 3, title), {});
    });
    guarded(QStringLiteral("asset-condition-no-software"), [&] {
        return assetFirstScreen(QStringLiteral("asset-condition-no-software"),
                                assetCondition("Edit24", 7, title), {});
    });
    guarded(QStringLiteral("asset-condition-parameter"), [&] {
        return assetFirstScreen(QStringLiteral("asset-condition-parameter"),
                                assetCondition("Edit1", 0, QStringLiteral("USB")), {});
    });
    // The same conditions until the whole list is counted.
    guarded(QStringLiteral("asset-condition-software-count"), [&] {
        return assetRowCount(QStringLiteral("asset-condition-software-count"),
                             assetCondition("Edit24", 3, title));
    });
    guarded(QStringLiteral("asset-condition-no-software-count"), [&] {
        return assetRowCount(QStringLiteral("asset-condition-no-software-count"),
                             assetCondition("Edit24", 7, title));
    });
    guarded(QStringLiteral("asset-condition-parameter-count"), [&] {
        return assetRowCount(QStringLiteral("asset-condition-parameter-count"),
                             assetCondition("Edit1", 0, QStringLiteral("USB")));
    });
    for (int tag : registers::registerTags()) {
        // The asset register is skipped because the figures above cover it. The tag number labels
        // an error, since the readable name is formed inside registerOpen.
        if (tag != vara)
            guarded(QString::number(tag), [&] { return registerOpen(tag); });
    }
}

} // namespace palvik::bench
