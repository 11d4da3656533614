// The asset list's own CSV of every column, imported into an empty register made from the
// template, gives the same assets: the list of the new register writes the same file.
#include "import_fixture.h"

#include "column_catalogue.h"
#include "csv_export.h"
#include "demo_generator.h"
#include "encodings.h"
#include "list_query.h"
#include "test_engine.h"

#include <QBuffer>
#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace palvik;

namespace {

constexpr int kDateFormat = 1;
constexpr int kKommPikk = 2;

// "CSV fail" of the asset list with every column shown and no condition.
QByteArray listCsv(db::Database& d) {
    const int tag = registers::kTagVara;
    const auto entries = registers::catalogueEntries(tag);
    const registers::QueryHead head =
        registers::queryHead(tag, std::vector<bool>(entries.size(), true), kDateFormat, kKommPikk);
    registers::ListQuery q;
    q.tag = tag;
    q.parSelect = head.selectFrom;
    q.parWhere1 = head.joins;
    std::vector<registers::csv::ListColumn> columns;
    for (size_t c = 0; c < entries.size(); ++c)
        columns.push_back({QString::fromUtf8(entries[c].caption), int(c) + 1, entries[c].kind});
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    registers::csv::Writer writer(out);
    registers::csv::writeList(writer, d, q.text(), columns);
    writer.finish();
    return out.data();
}

// The rows of a list file, sorted, without the derived columns that the file cannot carry: a
// summary of parameter rows and the stocktakings, which the list shows but no file holds.
QStringList comparableRows(const QByteArray& bytes, QStringList* derived) {
    test::ImportRegister scratch; // only for reading as the import reads
    import::Session s = scratch.read(bytes, test::ImportRegister::options(), import::Target::Vara);
    std::vector<int> kept;
    for (int c = 0; c < s.file.header.size(); ++c) {
        const import::ColumnMapping m = s.mapping[size_t(c)];
        const bool isDerived =
            m.mapped() && import::fields(import::Target::Vara)[size_t(m.field)].kind ==
                              import::FieldKind::Derived;
        if (isDerived)
            *derived << s.file.header[c];
        // The software count follows the software imported: it is compared too.
        if (!isDerived || s.file.header[c] == QLatin1String("Tarkvara arv"))
            kept.push_back(c);
    }
    QStringList rows;
    for (int r = 0; r < s.file.rows.size(); ++r) {
        QStringList cells;
        for (int c : kept)
            cells << s.file.rows.field(r, c);
        rows << cells.join(QChar(0x1F));
    }
    rows.sort();
    return rows;
}

} // namespace

TEST(ImportRoundTrip, TheListsCsvOfEveryColumnComesBackAsItWas) {
    QTemporaryDir dir;
    const QString source = test::registerLocation(dir.path(), QStringLiteral("demo.kvx"));
    tools::DemoOptions demo;
    demo.assets = 150;
    demo.seed = 7;
    tools::writeDemoRegister(source, demo);
    db::Connection from;
    ASSERT_TRUE(from.Yhenda(source));
    const QByteArray exported = listCsv(from.database());

    test::TempRegister empty; // from the template: Kontor, Reserv, Grupeerimata, "-"
    import::ImportOptions o = test::ImportRegister::options();
    o.today = db::TeisendaKuup2(QDate::currentDate());
    o.blankKeysAsNew = true;
    import::Session s;
    {
        test::ImportRegister reader;
        s = reader.read(exported, o, import::Target::Vara);
    }
    import::check(empty.conn(), s);
    for (const import::RowOutcome& r : s.plan.rows)
        ASSERT_EQ(r.action, import::RowAction::Add) << r.line << ": " << r.message.toStdString();
    ASSERT_EQ(s.plan.rows.size(), size_t(150));
    import::apply(empty.conn(), s);

    const QByteArray again = listCsv(empty.db());
    QStringList derivedBefore;
    QStringList derivedAfter;
    const QStringList before = comparableRows(exported, &derivedBefore);
    const QStringList after = comparableRows(again, &derivedAfter);
    EXPECT_EQ(derivedBefore,
              QStringList({"Parameetrid", "Tarkvara arv", "Inventuure", "Viimane inventuur"}));
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << "row " << i;

    // The same file once more, updating: every asset is found and nothing changes.
    const QByteArray digest = test::registerDigest(empty.path());
    o.update = true;
    o.blankKeysAsNew = false;
    s.options = o;
    import::check(empty.conn(), s);
    for (const import::RowOutcome& r : s.plan.rows)
        EXPECT_EQ(r.action, import::RowAction::Unchanged)
            << r.line << ": " << r.message.toStdString();
    import::apply(empty.conn(), s);
    EXPECT_EQ(test::registerDigest(empty.path()), digest);
}
