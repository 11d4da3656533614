// palvik-import REGISTER FILE.csv [--key inv|serial] [--update] [--check] [--blank-new]
// [--list NAME]: imports the assets (or a master-data list) of a CSV file with the logic of the
// program's import: the same reading, mapping (the remembered one, else the headers' own), check
// and one transaction. Progress on the terminal, each row's message on stderr. Exit 0 when done
// (or, with --check, when every row can be taken), 1 when rows are refused or the import fails
// (nothing is written then), 2 for a wrong command line. It never asks or reads the terminal.
#include "app_environment.h"
#include "connection.h"
#include "encodings.h"
#include "file_copy.h"
#include "import_run.h"
#include "schema.h"
#include "settings_keys.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace imp = palvik::import;

namespace {

// Goes to stderr, so stdout holds only results, and returns the exit code 2 for main to pass on.
int usage() {
    std::fputs(
        "Kasutus: palvik-import REGISTER FAIL.csv [--key inv|serial] [--update] [--check]\n"
        "                      [--blank-new] [--list vara|asukohad|klassid|tarkvara|kasutajad|"
        "osakonnad]\n"
        "  REGISTER: registri fail (.kvx) või postgresql://[kasutaja@]masin[:port]/andmebaas\n"
        "  --key inv|serial: vara võti on inventari number (vaikimisi) või seerianumber\n"
        "  --update: lisa uued ja muuda olemasolevaid (muutuvad ainult faili veerud)\n"
        "  --check: ainult kontrolli, registrisse ei kirjutata midagi\n"
        "  --blank-new: tühja võtmega read lisatakse uute varadena\n"
        "  --list: mida fail sisaldab (vaikimisi päise järgi)\n"
        "  --version: programmi versioon\n",
        stderr);
    return 2;
}

// The comparison is exact, including case: "klassid" is found, "Klassid" is not. An unknown word
// gives nullopt, which main answers with usage().
std::optional<imp::Target> listNamed(const QString& name) {
    const std::pair<const char*, imp::Target> all[] = {
        {"vara", imp::Target::Vara},           {"asukohad", imp::Target::Asukohad},
        {"klassid", imp::Target::Klassid},     {"tarkvara", imp::Target::Tarkvara},
        {"kasutajad", imp::Target::Kasutajad}, {"osakonnad", imp::Target::Osakonnad},
    };
    for (const auto& [word, target] : all)
        if (name == QLatin1String(word))
            return target;
    return std::nullopt;
}

// Progress on a terminal: one line rewritten; elsewhere only the end of each stage.
class Terminal {
public:
    // Tests stderr, where the progress goes, so redirecting stdout alone does not change how
    // progress is shown.
    Terminal() : m_tty(isatty(STDERR_FILENO) == 1) {}
    // `unit` names what is counted ("rida", "kB").
    imp::Progress stage(const char* what, const char* unit) {
        // The callback keeps this object and the two text pointers, not copies of the texts. The
        // Terminal must outlive it and the texts must stay valid; main passes string literals.
        return [this, what, unit](int done, int total) {
            // Redrawing only at every 500th count and at the end keeps output from slowing the
            // work: a total of 1200 is drawn at 500, 1000 and 1200.
            if (m_tty && (done % 500 == 0 || done == total))
                std::fprintf(stderr, "\r%s: %d / %d %s", what, done, total, unit);
            if (done == total) {
                if (m_tty)
                    std::fputc('\n', stderr);
                else
                    std::fprintf(stderr, "%s: %d %s\n", what, total, unit);
            }
            std::fflush(stderr);
        };
    }

private:
    bool m_tty;
};

// Only prints the message; the caller still has to return the exit code.
void fail(const QString& message) {
    std::fprintf(stderr, "palvik-import: %s\n", qPrintable(message));
}

} // namespace

// Runs in stages that each end the program on failure: arguments, settings, reading the CSV file,
// column mapping, opening the register, check, and last the import itself. The register is opened
// only after the file and its mapping have been accepted, so a bad CSV file never reaches it. The
// Session s carries the results from stage to stage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QStringList places;
    imp::Session s;
    bool checkOnly = false;
    std::optional<imp::Target> target;
    // Counted by index because --key and --list take the next argument too, through ++i. Either of
    // them as the last argument falls through to the "--" branch and gives usage().
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--version")) {
            std::puts("palvik-import " PALVIK_VERSION);
            return 0;
        }
        if (a == QLatin1String("--key") && i + 1 < args.size()) {
            const QString key = args[++i];
            if (key == QLatin1String("inv"))
                s.options.key = imp::KeyField::InventoryNumber;
            else if (key == QLatin1String("serial"))
                s.options.key = imp::KeyField::SerialNumber;
            else
                return usage();
        } else if (a == QLatin1String("--list") && i + 1 < args.size()) {
            target = listNamed(args[++i]);
            if (!target)
                return usage();
        } else if (a == QLatin1String("--update")) {
            s.options.update = true;
        } else if (a == QLatin1String("--check")) {
            checkOnly = true;
        } else if (a == QLatin1String("--blank-new")) {
            s.options.blankKeysAsNew = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            places << a;
        }
    }
    // Exactly two places, told apart only by their order: the register first, then the CSV file.
    // Options may stand before, between or after them.
    if (places.size() != 2)
        return usage();
    const QString& registerPath = places[0];
    const QString& csvPath = places[1];

    // The user's date format and note length, as the program reads them.
    palvik::app::AppEnvironment env(QCoreApplication::applicationDirPath());
    s.options.dateFormat = env.KuupNr();
    s.options.kommPikk = palvik::app::settings::integer(env.store(), u"Yldine", u"KommPikk");
    s.options.today = palvik::db::TeisendaKuup2(QDate::currentDate());
    s.options.source = QFileInfo(csvPath).fileName();

    Terminal terminal;
    const imp::Progress reading = terminal.stage("Faili lugemine", "kB");
    try {
        bool complete = false;
        const QByteArray head = imp::fileHead(csvPath, &complete);
        // The dialect is judged from the head of the file and must be known before readFile can
        // split the whole file into rows.
        const imp::Dialect dialect = imp::sniffDialect(head, complete);
        if (auto problem =
                imp::readFile(csvPath, dialect, &s.file, 0, [&](qint64 done, qint64 total) {
                    // Progress takes int, so the byte counts are passed on in units of 1024:
                    // 1536000 bytes are shown as 1500 kB, and a file over 2 GiB still fits.
                    reading(int(done >> 10), int(total >> 10));
                })) {
            fail(problem->message);
            return 1;
        }
        std::printf("%s: %s, eraldaja %s, %d rida\n", qPrintable(QFileInfo(csvPath).fileName()),
                    qPrintable(imp::encodingName(dialect.encoding)),
                    qPrintable(imp::separatorName(dialect.separator)), s.file.rows.size());
        // A list named with --list wins; without it the header decides.
        s.target = target.value_or(imp::guessTarget(s.file.header));
        // The key is made from both the list and the header, so a remembered mapping is looked up
        // for this kind of file, not just for the list.
        const QString remembered = env.store().IniGetStringValue(
            QStringLiteral("Import"), imp::mappingKey(s.target, s.file.header), QString());
        s.mapping = remembered.isEmpty()
                        ? imp::automaticMapping(s.target, s.file.header)
                        : imp::decodeMapping(s.target, remembered, int(s.file.header.size()));
        // A remembered mapping is tested here just like an automatic one, before the register is
        // opened.
        if (auto problem = imp::mappingIssue(s.file, s.target, s.mapping, s.options)) {
            fail(problem->message);
            return 1;
        }

        palvik::db::Connection conn;
        QString detail;
        if (!conn.Yhenda(registerPath, &detail)) {
            fail(QStringLiteral("registrit %1 ei saa avada: %2")
                     .arg(palvik::db::withoutPassword(registerPath), detail));
            return 1;
        }
        // A connection can succeed on a database that is not a register. This has to come before
        // prepareOpenedRegister, which must not run on such a database.
        if (!conn.isPalvikRegister()) {
            fail(QStringLiteral("Vigane andmebaasi struktuur!"));
            return 1;
        }
        // As the program does on opening; a check alone leaves the file untouched.
        if (!checkOnly)
            palvik::db::prepareOpenedRegister(conn.database());
        std::printf("Import: %s\n", qPrintable(imp::targetName(s.target)));
        // Fills s.plan, which the messages, the summary, the refusal test and the import below all
        // rely on.
        imp::check(conn, s, terminal.stage("Kontroll", "rida"));
        // Both refused and skipped rows are reported, but only refused ones stop the import.
        for (const imp::RowOutcome& r : s.plan.rows)
            if (r.action == imp::RowAction::Refuse || r.action == imp::RowAction::Skip)
                std::fprintf(stderr, "rida %d (%s): %s\n", r.line,
                             qPrintable(imp::actionText(r.action, false)), qPrintable(r.message));
        const int refused = s.plan.count(imp::RowAction::Refuse);
        for (const QString& line : imp::summaryLines(s.plan, false))
            std::printf("%s\n", qPrintable(line));
        // One refused row stops the whole import: with 200 rows and 1 refused, the other 199 are
        // not written either. The test comes before the --check exit, so a check also ends with 1
        // then.
        if (refused > 0) {
            fail(QStringLiteral("%1 rida ei saa võtta: registrisse ei kirjutatud midagi.")
                     .arg(refused));
            return 1;
        }
        if (checkOnly)
            return 0;
        // Rows that write nothing may still leave master data planned, so either is reason enough
        // to apply. With neither, the program ends with 0 after the first summary.
        if (s.plan.writes() > 0 || s.masters.plansAnything()) {
            imp::apply(conn, s, terminal.stage("Import", "rida"));
            for (const QString& line : imp::summaryLines(s.plan, true))
                std::printf("%s\n", qPrintable(line));
        }
    } catch (const imp::ImportFailed& e) {
        // The three kinds of error end alike, with their message on stderr and exit code 1.
        fail(e.message());
        return 1;
    } catch (const palvik::db::DbError& e) {
        fail(e.message());
        return 1;
    } catch (const palvik::db::FileError& e) {
        fail(e.message());
        return 1;
    }
    return 0;
}
