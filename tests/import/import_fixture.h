#pragma once

#include "import_run.h"
#include "temp_register.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace palvik::test {

// The import's "today", a stored date.
inline constexpr qint64 kImportToday = 20130215;

// A register made from the template (Kontor, Reserv, Grupeerimata, "-") with a few records of
// its own: the classes Arvuti (software accounting) and Monitor (none), the department IT with
// the user Mari Maasikas, the locations Maja and Maja > Ruum 1, the title Office 2010.
class ImportRegister : public TempRegister {
public:
    ImportRegister();
    void sql(const QString& statement);
    QString value(const QString& expression);
    int count(const QString& table, const QString& where = QString());

    // The options of a check: today kImportToday, the date format 1.
    static import::ImportOptions options();
    // A file's bytes read as the program reads them, mapped by their headers (to the target
    // their headers suggest unless one is given). A reading or mapping problem fails the test.
    import::Session read(const QByteArray& bytes,
                         const import::ImportOptions& options = ImportRegister::options(),
                         std::optional<import::Target> target = std::nullopt);
    // The same, then checked.
    import::Session checked(const QByteArray& bytes,
                            const import::ImportOptions& options = ImportRegister::options(),
                            std::optional<import::Target> target = std::nullopt);
};

// A file of `bytes` named `name` in `dir`; its path.
QString writtenFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// Lines joined with CR LF, as UTF-8.
QByteArray csvLines(const QStringList& lines);

// The mapping problem of a file's bytes, or nullopt.
std::optional<import::ReadProblem>
problemOf(const QByteArray& bytes,
          const import::ImportOptions& options = ImportRegister::options());

} // namespace palvik::test
