#include "column_catalogue.h"
#include "csv_export.h"
#include "file_copy.h"
#include "golden.h"
#include "list_model.h"
#include "list_query.h"
#include "statistics.h"
#include "temp_register.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace palvik;
namespace csv = registers::csv;

namespace {

QByteArray written(const std::function<void(csv::Writer&)>& body) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    csv::Writer out(buffer);
    body(out);
    out.finish();
    return buffer.data();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files can grow only up to `bytes` while it lives; a larger write fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

} // namespace

TEST(CsvWriter, QuotesSeparatorsLineEndsAndEncoding) {
    const QByteArray out = written([](csv::Writer& w) {
        w.row({"Klass", "Diagonaal", "Märkus"});
        w.row({"Monitor", "24\"", "\"jah\""});
        w.row({"õäöüšž", "", "ÕÄÖÜŠŽ"});
        w.row({"a;b", "rida 1\r\nrida 2", " "});
    });
    EXPECT_TRUE(out.startsWith("\xEF\xBB\xBF\"Klass\";\"Diagonaal\";"));
    test::expectGolden(out, "csv_dialect.csv");
}

TEST(CsvWriter, StatisticsAndStocktakingGrids) {
    const auto byText = [](int, const QString& a, const QString& b) { return a.compare(b); };
    const registers::stats::Table table = registers::stats::walk(
        {"Klass", "Tootja"},
        {{{"Arvuti", "Dell"}, 1}, {{"Arvuti", "HP"}, 2}, {{"Printer", "HP"}, 1}}, byText);
    test::expectGolden(written([&](csv::Writer& w) { csv::writeStatistics(w, table); }),
                       "csv_statistics.csv");

    const std::vector<QStringList> rows = {
        {"1", "?", "Arvuti", "HP", "ProBook 450", "INV-1", "S1", "Mari Maasikas", "IT",
         "Tallinn > 2. korrus", "RAM=8"},
        {"2", "?", "Monitor", "Dell", "U2412M 24\"", "INV-2", "S2", "Jüri Õun", "IT", "Tartu", ""},
        {"3", "?", "Printer", "HP", "LJ", "INV-3", "S3", "", "", "Ladu", ""},
    };
    test::expectGolden(written([&](csv::Writer& w) {
                           csv::writeStocktaking(w, rows, {"1", "0", ""});
                       }),
                       "csv_stocktaking.csv");

    // An empty grid still writes its title row.
    registers::stats::Table empty;
    empty.titles = {"Klass", "Kokku"};
    EXPECT_EQ(written([&](csv::Writer& w) { csv::writeStatistics(w, empty); }),
              "\xEF\xBB\xBF\"Klass\";\"Kokku\"\r\n");
    const QByteArray titlesOnly = written([](csv::Writer& w) { csv::writeStocktaking(w, {}, {}); });
    EXPECT_EQ(titlesOnly,
              "\xEF\xBB\xBF\"Jrk\";\"Olemas\";\"Klass\";\"Tootja\";\"Mudel\";\"Inventari nr\";"
              "\"Seerianumber\";\"Kasutaja\";\"Osakond\";\"Asukoht\";\"Parameetrid\"\r\n");
}

TEST(CsvList, ValuesAsTheGridShowsThemInGridOrder) {
    test::TempRegister reg;
    db::Database& db = reg.db();
    db.execute(
        "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Monitor', 0, 1)");
    db.execute("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
    db.execute("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, KasutajaID, "
               "TarkvaraKomplektID, Maha, Kuup_ost, Raha_soetus, Kommentaar) VALUES "
               "(1, 'Dell', 'U2412M 24\"', 2, 1, 1, 1, 0, 20130201, 12345, 'Ekraan ühe katkise "
               "pikslliga')");
    db.execute("INSERT INTO PV_Vara (ID, Tootja, Mudel, KlassID, AsukohtID, KasutajaID, "
               "TarkvaraKomplektID, Maha, Kuup_ost, Raha_soetus, Kommentaar) VALUES "
               "(2, 'Šõäöüž', ' ', 2, 1, 1, 1, 1, 0, 0, ' ')");

    // The first catalogue column (Klass) hidden; Mudel moved before Tootja.
    std::vector<bool> visible(registers::catalogue(registers::kTagVara).size(), false);
    for (int nr : {2, 3, 14, 16, 20, 26})
        visible[size_t(nr - 1)] = true;
    const int kommPikk = 1; // 10 characters
    registers::ListModel model(db, registers::kTagVara);
    model.setVisibleColumns(visible);
    const auto head = registers::queryHead(registers::kTagVara, visible, 1, kommPikk);
    registers::ListQuery q;
    q.tag = registers::kTagVara;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    q.parSort = "Tootja ASC";
    model.run(q, 1, kommPikk);
    model.fetchAll();
    const std::vector<int> gridOrder = {3, 2, 14, 16, 20, 26}; // catalogue numbers
    std::vector<csv::ListColumn> columns;
    for (int nr : gridOrder)
        columns.push_back({model.headerData(nr - 1, Qt::Horizontal, Qt::DisplayRole).toString(),
                           model.resultColumn(nr - 1), model.kind(nr - 1)});
    const QByteArray out =
        written([&](csv::Writer& w) { csv::writeList(w, db, q.text(), columns); });
    test::expectGolden(out, "csv_list.csv");

    // The same texts as the grid's cells (a flag's number), row by row.
    const QList<QByteArray> lines = out.mid(3).split('\n');
    ASSERT_EQ(lines.size(), 4); // titles, two rows, the end after the last CR LF
    for (int r = 0; r < 2; ++r) {
        QStringList cells;
        for (int nr : gridOrder) {
            const QModelIndex i = model.index(r, nr - 1);
            const QString shown =
                model.isFlagColumn(nr - 1) ? i.data(Qt::EditRole).toString() : i.data().toString();
            cells << u'"' + QString(shown).replace("\"", "\"\"") + u'"';
        }
        EXPECT_EQ(QString::fromUtf8(lines[r + 1]), cells.join(';') + u'\r');
    }
}

// A text is written as the grid shows it, also where the file takes the engine's bytes: trimmed
// of blanks beyond ASCII too, its quotes doubled, bytes that are no UTF-8 as the grid reads them.
TEST(CsvList, TextsAreWrittenAsTheGridShowsThem) {
    test::TempRegister reg;
    db::Database& db = reg.db();
    db.execute("INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, ' ', ' ')");
    QStringList makers = {" HP ", QString::fromUtf8("Dell\u00A0"), QString::fromUtf8("\u2003Äpple"),
                          "\tLenovo\r\n", QString::fromUtf8("Šõäöüž"), "24\" \"x\"", " ",
                          QString::fromUtf8("a\u00A0b")};
    for (int i = 0; i < makers.size(); ++i)
        db.execute(QStringLiteral("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, "
                                  "KasutajaID, TarkvaraKomplektID, Maha) VALUES (%1, %2, 1, 1, 1, "
                                  "1, 0)")
                       .arg(i + 1)
                       .arg(db::quoted(makers[i])));
    if (db.engine() == db::Engine::Sqlite) { // a server holds no text that is not UTF-8
        db.execute("INSERT INTO PV_Vara (ID, Tootja, KlassID, AsukohtID, KasutajaID, "
                   "TarkvaraKomplektID, Maha) VALUES (99, CAST(X'41C342' AS TEXT), 1, 1, 1, 1, 0)");
        makers << QString::fromUtf8("A\uFFFDB");
    }
    std::vector<bool> visible(registers::catalogue(registers::kTagVara).size(), false);
    visible[1] = true;
    const auto head = registers::queryHead(registers::kTagVara, visible, 1, 2);
    registers::ListQuery q;
    q.tag = registers::kTagVara;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    const QByteArray out = written([&](csv::Writer& w) {
        csv::writeList(w, db, q.text(), {{"Tootja", 1, registers::ColumnKind::Text}});
    });
    QByteArray expected = "\xEF\xBB\xBF\"Tootja\"\r\n";
    for (const QString& m : makers)
        expected += '"' + m.trimmed().replace("\"", "\"\"").toUtf8() + "\"\r\n";
    EXPECT_EQ(out, expected);
}

TEST(CsvFile, NothingHalfWrittenIsLeftBehind) {
    QTemporaryDir dir;
    const QString target = dir.filePath("nimekiri.csv");
    const auto rows = [](int n) {
        return [n](csv::Writer& w) {
            for (int i = 0; i < n; ++i)
                w.row({QString::number(i), QStringLiteral("väärtus %1").arg(i)});
        };
    };
    csv::writeFile(target, rows(2));
    const QByteArray old = fileBytes(target);
    EXPECT_TRUE(old.endsWith("\"1\";\"väärtus 1\"\r\n"));

    // A full disk: the old file stays as it was and no temporary file is left.
    try {
        FileSizeLimit limit(4096);
        csv::writeFile(target, rows(10000));
        ADD_FAILURE() << "a write beyond the limit succeeded";
    } catch (const db::FileError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << e.message().toStdString() << "|" << std::strerror(EFBIG);
    }
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"nimekiri.csv"}));

    // A failing query stops the export the same way.
    EXPECT_THROW(csv::writeFile(target,
                                [](csv::Writer& w) {
                                    w.row({"a"});
                                    throw db::DbError("no such table: PV_Puudub");
                                }),
                 db::DbError);
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"nimekiri.csv"}));

    // A folder that does not exist: the system's message.
    try {
        csv::writeFile(dir.filePath("puudub/x.csv"), rows(1));
        ADD_FAILURE() << "a file in a missing folder was written";
    } catch (const db::FileError& e) {
        EXPECT_TRUE(e.message().startsWith(dir.filePath("puudub/x.csv") + ": "))
            << e.message().toStdString();
    }
}
