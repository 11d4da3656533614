// The editor's rows without widgets: order, marks, removal, the lists that follow the rows, the
// search and the scanner's matching and history file.
#include "scanner.h"
#include "stocktaking_fixture.h"
#include "stocktaking_load.h"
#include "stocktaking_rows.h"
#include "temp_register.h"

#include "file_copy.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

using namespace palvik;
using stocktaking::StocktakingModel;
using stocktaking::StocktakingRow;

namespace {

StocktakingRow row(qint64 id, const QString& klass, const QString& maker, const QString& present,
                   const QString& inventory = {}, const QString& serial = {}) {
    StocktakingRow r;
    r.assetId = id;
    r.cells = {klass, maker, QStringLiteral("M%1").arg(id), inventory, serial, {}, {}, {}, {}};
    r.present = present;
    return r;
}

QList<qint64> ids(const StocktakingModel& m) {
    QList<qint64> out;
    for (int r = 0; r < m.size(); ++r)
        out << m.assetId(r);
    return out;
}

QStringList column(const QAbstractItemModel& m, int c, int role = Qt::DisplayRole) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, c).data(role).toString();
    return out;
}

} // namespace

TEST(StocktakingRows, SortIsStableByCodePointAndTheListsFollowTheRows) {
    StocktakingModel m;
    auto tester = std::make_unique<QAbstractItemModelTester>(
        &m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    stocktaking::RowFieldModel ids1(&m, stocktaking::RowFieldModel::Field::AssetId);
    stocktaking::RowFieldModel present(&m, stocktaking::RowFieldModel::Field::Present);
    stocktaking::RowFieldModel loaded(&m, stocktaking::RowFieldModel::Field::Loaded);
    QAbstractItemModelTester proxyTester(&present,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.setRows({row(1, "arvuti", "HP", "0"), row(2, "Monitor", "Dell", "1"),
               row(3, "Arvuti", "Apple", "0"), row(4, "Ärvuti", "Dell", "1"),
               row(5, "Arvuti", "Dell", "0"),
               row(6, QString::fromUtf8("\xF0\x9F\x96\xA5"), "X", "0"),
               row(7, QString(QChar(0xFFFD)), "Y", "0")});

    // Capitals before small letters, Ä after z, a character beyond U+FFFF after U+FFFD.
    m.sortBy(2, false);
    EXPECT_EQ(ids(m), QList<qint64>({3, 5, 2, 1, 4, 7, 6}));
    EXPECT_EQ(column(m, 0), QStringList({"1.", "2.", "3.", "4.", "5.", "6.", "7."}));
    m.sortBy(2, true);
    EXPECT_EQ(ids(m), QList<qint64>({6, 7, 4, 1, 2, 3, 5})); // equal keys keep their order
    // Class then maker: a stable sort by maker, then by class.
    m.sortBy(3, false);
    m.sortBy(2, false);
    EXPECT_EQ(ids(m), QList<qint64>({3, 5, 2, 1, 4, 7, 6}));
    m.sortBy(1, false); // presence
    EXPECT_EQ(ids(m), QList<qint64>({3, 5, 1, 7, 6, 2, 4}));

    EXPECT_EQ(column(ids1, 0), QStringList({"3", "5", "1", "7", "6", "2", "4"}));
    EXPECT_EQ(column(present, 0), QStringList({"0", "0", "0", "0", "0", "1", "1"}));
    EXPECT_EQ(m.index(5, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m.index(5, 1).data().toString(), ""); // the box is drawn, never written

    // Marks change the current flag only; a row taken out leaves every list in step.
    m.toggle(0);
    m.toggle(5);
    EXPECT_EQ(column(present, 0).mid(0, 6), QStringList({"1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(column(loaded, 0).mid(0, 6), QStringList({"0", "0", "0", "0", "0", "1"}));
    // The tester expects the row below a removed one to keep its data; the running number of
    // that row changes by design (the lists' tester stays).
    tester.reset();
    EXPECT_EQ(m.takeRow(1), 5);
    EXPECT_EQ(column(ids1, 0), QStringList({"3", "1", "7", "6", "2", "4"}));
    EXPECT_EQ(column(present, 0), QStringList({"1", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(column(m, 0).last(), "6.");
    EXPECT_EQ(m.changes(), (std::vector<stocktaking::PresenceChange>{{3, "1"}, {2, "0"}}));
    m.toggle(0);
    m.toggle(4);
    EXPECT_TRUE(m.changes().empty()); // toggled twice: nothing to write
}

// The compact rows give back what went in, trimmed when read from the engine's UTF-8, and sort
// as a stable sort by code point does, for shared and own texts and the flag, both ways; rows
// beyond one block of texts and removed rows leave the others intact.
TEST(StocktakingRows, CompactRowsKeepTheirTextsAndSortByCodePoint) {
    const QStringList words = {"arvuti", "Arvuti", "Ärvuti", "arvuti ", "", "Z",
                               QString::fromUtf8("\xF0\x9F\x96\xA5"), QString(QChar(0xFFFD)),
                               "Mari Mets", "a\"b"};
    std::mt19937 random(20120115);
    const auto word = [&] { return words[qsizetype(random() % words.size())]; };
    const int n = 3000;
    std::vector<std::array<QString, 9>> expected(n);
    std::vector<QString> flags(n);
    stocktaking::RowStore store;
    for (int r = 0; r < n; ++r) {
        std::array<QByteArray, 9> utf8;
        std::array<QByteArrayView, 9> views;
        for (int i = 0; i < 9; ++i) {
            // Long parameters: the own texts fill more than one block.
            QString text = i == 8 ? QString(120, QChar(u'p')) + word() : word();
            if (i == 3)
                text = QStringLiteral("  INV-%1\t").arg(n - r);
            utf8[size_t(i)] = text.toUtf8();
            views[size_t(i)] = utf8[size_t(i)];
            expected[size_t(r)][size_t(i)] = text.trimmed();
        }
        flags[size_t(r)] = r % 7 == 0 ? QStringLiteral("2") : QString::number(random() % 2);
        store.appendUtf8(r, views, flags[size_t(r)]);
    }
    ASSERT_EQ(store.size(), n);
    for (int r = 0; r < n; r += 97) {
        EXPECT_EQ(store.present(r), flags[size_t(r)]);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(store.text(r, i), expected[size_t(r)][size_t(i)]) << r << " " << i;
    }
    for (int text = -1; text < 9; ++text) {
        for (bool descending : {false, true}) {
            std::vector<int> reference(size_t(store.size()));
            std::iota(reference.begin(), reference.end(), 0);
            const auto key = [&](int r) {
                return text < 0 ? store.present(r) : expected[size_t(r)][size_t(text)];
            };
            std::stable_sort(reference.begin(), reference.end(), [&](int a, int b) {
                const int c = stocktaking::codePointCompare(key(a), key(b));
                return descending ? c > 0 : c < 0;
            });
            EXPECT_EQ(store.order(text, descending), reference) << text << " " << descending;
        }
    }
    // Reordered and with rows taken out, every row keeps its own texts and flags.
    std::vector<int> order = store.order(1, true);
    store.reorder(order);
    store.remove(0);
    store.remove(store.size() - 1);
    order.erase(order.begin());
    order.pop_back();
    ASSERT_EQ(store.size(), int(order.size()));
    for (int r = 0; r < store.size(); ++r) {
        const int was = order[size_t(r)];
        ASSERT_EQ(store.assetId(r), was);
        ASSERT_EQ(store.loaded(r), flags[size_t(was)]);
        for (int i = 0; i < 9; ++i)
            ASSERT_EQ(store.text(r, i), expected[size_t(was)][size_t(i)]) << r << " " << i;
    }
}

TEST(StocktakingRows, ToggleAndMarkAll) {
    StocktakingModel m;
    m.setRows({row(1, "A", "a", "1"), row(2, "A", "a", ""), row(3, "A", "a", "0")});
    m.toggle(0);
    m.toggle(1); // anything but "0" becomes "0"
    m.toggle(2);
    EXPECT_EQ(m.presentFlags(), QStringList({"0", "0", "1"}));
    m.markAll(); // some missing: all present
    EXPECT_EQ(m.presentFlags(), QStringList({"1", "1", "1"}));
    EXPECT_EQ(m.presentCount(), 3);
    m.markAll(); // all present: all missing
    EXPECT_EQ(m.presentFlags(), QStringList({"0", "0", "0"}));
    StocktakingModel empty;
    empty.markAll();
    EXPECT_EQ(empty.presentCount(), 0);
}

TEST(StocktakingRows, SearchByColumnThenRowInEachDirection) {
    StocktakingModel m;
    m.setRows({row(1, "Monitor", "Dell", "0"), row(2, "Arvuti", "HP", "0"),
               row(3, "Arvuti", "Dell", "0"), row(4, "Äri", "dell", "0")});
    const std::vector<int> all = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        std::vector<int> columns;
        const char* word;
        int direction;
        int lastHit;
        int found;
    } cases[] = {
        {all, "DELL", 0, -1, 0},    // ASCII case ignored
        {all, "arv", 0, -1, 1},     // the first column is scanned first
        {all, "ä", 0, -1, -1},      // other letters keep their case
        {all, " del", 0, -1, 0},    // a leading blank matches at the start of a cell
        {all, "ell", 1, 0, 2},      // forward from the row after the hit
        {all, "ell", 1, 3, 3},      // a hit in the last row is found again
        {all, "ell", 2, 3, 2},      // backward from the row before the hit
        {all, "ell", 2, 0, 0},      // no row before the first: the first
        {{3}, "onitor", 0, -1, -1}, // only the chosen column
        {{2}, "onitor", 0, -1, 0},  {all, "", 0, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            stocktaking::findRow(m, c.columns, QString::fromUtf8(c.word), c.direction, c.lastHit),
            c.found)
            << c.word << " " << c.direction << " " << c.lastHit;
}

TEST(StocktakingScan, MatchesCountRowsAndMark) {
    StocktakingModel m;
    m.setRows({row(1, "A", "a", "0", "INV-1", "SN-1"), row(2, "A", "a", "1", "INV-2", "SN-2"),
               row(3, "A", "a", "0", "", ""), row(4, "A", "a", "0", "X5", "X5"),
               row(5, "A", "a", "0", "D", "Ä1"), row(6, "A", "a", "0", "D", "S")});
    const int inv = m.textColumn("Inventari nr");
    const int ser = m.textColumn("Seerianumber");
    ASSERT_EQ(inv, 5);
    ASSERT_EQ(ser, 6);
    const stocktaking::ScanOptions both{true, true, true};
    const struct {
        const char* prefix; // of set 1
        const char* code;
        stocktaking::ScanOptions options;
        const char* message;
        bool error;
        int row;
    } cases[] = {
        {"INV-", "1", both, "1 OK.", false, 0},                  // converted with set 1
        {"INV-", "1", both, "1 on juba loetud!", true, 0},       // the same again
        {"INV-", "sn-2", both, "sn-2 on juba loetud!", true, 1}, // ASCII case ignored
        {"INV-", "sn-2", {true, true, false}, "sn-2 on juba loetud!", false, 1},
        {"", "X5", both, "X5 OK.", false, 3},        // both numbers: one row
        {"", "ä1", both, "ä1 ei leitud!", true, -1}, // other letters keep case
        {"", "D", {false, false, true}, "D ei leitud!", true, -1},
        {"", "S", both, "S OK.", false, 5},
        {"", "9", both, "9 ei leitud!", true, -1},
    };
    for (const auto& c : cases) {
        editors::ScannerSettings settings;
        settings.set1.prefix = c.prefix;
        const auto out = stocktaking::scanStocktaking(m, inv, ser, QString::fromUtf8(c.code),
                                                      settings, c.options);
        EXPECT_TRUE(out.scanned);
        EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << c.code;
        EXPECT_EQ(out.error, c.error) << c.code;
        EXPECT_EQ(out.row, c.row) << c.code;
    }
    EXPECT_EQ(m.presentFlags(), QStringList({"1", "1", "0", "1", "0", "1"}));

    // Two rows with one number: neither is marked.
    m.setRows({row(1, "A", "a", "0", "K-7", "S1"), row(2, "A", "a", "0", "S2", "K-7")});
    auto twice = stocktaking::scanStocktaking(m, inv, ser, "K-7", {}, both);
    EXPECT_EQ(twice.message, "K-7 esineb 2 korda!");
    EXPECT_TRUE(twice.error);
    EXPECT_EQ(m.presentCount(), 0);

    // A code or a conversion of blanks never finds the assets without a number.
    m.setRows({row(1, "A", "a", "0", "", " "), row(2, "A", "a", "0", " ", "")});
    for (const char* blank : {"", " ", "  \t"})
        EXPECT_FALSE(stocktaking::scanStocktaking(m, inv, ser, blank, {}, both).scanned);
    editors::ScannerSettings removesAll;
    removesAll.set1.find[0] = "-";
    removesAll.set2.find[0] = "-";
    const auto dashes = stocktaking::scanStocktaking(m, inv, ser, "--", removesAll, both);
    EXPECT_EQ(dashes.message, "-- ei leitud!");
    EXPECT_EQ(m.presentCount(), 0);
}

TEST(StocktakingScan, HistoryLinesArchiveNamesAndTheLogFile) {
    const QDateTime when(QDate(2009, 3, 5), QTime(14, 7, 2));
    const QString line = stocktaking::logLine(when, "K-00123 OK.");
    EXPECT_EQ(line, "05.03.2009 14:07:02 K-00123 OK.");
    EXPECT_EQ(stocktaking::historyText(line), "14:07:02 K-00123 OK.");
    EXPECT_EQ(stocktaking::archiveName(when), "2009_03_05_14_07_02_Log.txt");

    QTemporaryDir dir;
    const QString path = dir.filePath("Log.txt");
    stocktaking::appendLogLine(path, line);
    stocktaking::appendLogLine(path, QString::fromUtf8("05.03.2009 14:07:05 Ä-9 ei leitud!"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("05.03.2009 14:07:02 K-00123 OK.\r\n"
                                      "05.03.2009 14:07:05 \xC3\x84-9 ei leitud!\r\n"));
    try {
        stocktaking::appendLogLine(dir.filePath("missing/Log.txt"), line);
        FAIL() << "no error";
    } catch (const db::FileError& e) {
        EXPECT_TRUE(e.message().startsWith(dir.filePath("missing/Log.txt") + ": "));
        EXPECT_GT(e.message().size(), dir.filePath("missing/Log.txt").size() + 2);
    }
}

TEST(StocktakingLoad, HeaderRowsAndExecutors) {
    test::TempRegister reg;
    test::fillStocktakingRegister(reg.db());
    const auto header = stocktaking::loadHeader(reg.conn(), -2);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->id, 2);
    EXPECT_EQ(header->start, 20130114);
    EXPECT_EQ(header->name, "Tartu kontroll");
    EXPECT_EQ(header->comment, "Pooleli");
    EXPECT_FALSE(stocktaking::loadHeader(reg.conn(), 9));

    const stocktaking::RowStore rows = stocktaking::loadRows(reg.db(), 2);
    ASSERT_EQ(rows.size(), 5);
    std::map<qint64, int> byId;
    for (int r = 0; r < rows.size(); ++r)
        byId[rows.assetId(r)] = r;
    std::array<QString, 9> six;
    for (int i = 0; i < 9; ++i)
        six[size_t(i)] = rows.text(byId[6], i).toString();
    EXPECT_EQ(six, (std::array<QString, 9>{"Monitor", "LG", "24\"", "K'7", "SN-6", "Mari Mets",
                                           "IT", "Kontor", "P6"}));
    EXPECT_EQ(rows.text(byId[4], 3), u""); // a blank number shows empty
    EXPECT_EQ(rows.present(byId[5]), "1");
    EXPECT_EQ(rows.loaded(byId[5]), "1");
    EXPECT_EQ(stocktaking::loadRows(reg.db(), -2).size(), 0); // a copy starts without assets
    EXPECT_EQ(stocktaking::executors(reg.conn()),
              QStringList({"Kertu Kask", "Komisjon", "Ülo Männik"}));
    // No blank entry for a stocktaking without one, and a name stored with a blank is one name.
    reg.db().execute("INSERT INTO PV_Inventuur (ID, InvNimi, Teostaja) VALUES (8, 'A', ' '), "
                     "(9, 'B', 'Komisjon ')");
    EXPECT_EQ(stocktaking::executors(reg.conn()),
              QStringList({"Kertu Kask", "Komisjon", "Ülo Männik"}));
}
