#include "import_fixture.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace palvik::test {
namespace {

std::optional<import::ReadProblem> readInto(const QByteArray& bytes, import::CsvFile* file) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const import::Dialect dialect =
        import::sniffDialect(bytes.left(import::kSniffBytes), bytes.size() <= import::kSniffBytes);
    return import::readCsv(buffer, dialect, file);
}

} // namespace

ImportRegister::ImportRegister() {
    for (const char* statement : {
             "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (2, 'Arvuti', 1, 1)",
             "INSERT INTO PV_Klass (ID, Nimetus, Tarkvara, Aktiivne) VALUES (3, 'Monitor', 0, 1)",
             "INSERT INTO PV_Osakond (ID, Osakonna_nimi) VALUES (2, 'IT')",
             "INSERT INTO PV_Kasutaja (ID, Kasutaja_Nimi, Isikukood, OsakondID, Amet, Aktiivne) "
             "VALUES (2, 'Mari Maasikas', ' ', 2, 'juhataja', 1)",
             "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (2, 'Maja', 1)",
             "INSERT INTO PV_Asukoht (ID, Asukoht, Aktiivne) VALUES (3, 'Maja > Ruum 1', 1)",
             "INSERT INTO PV_Tarkvara (ID, Nimi, Kommentaar, Litsentse, Aktiivne) VALUES (1, "
             "'Office 2010', ' ', 0, 1)",
             "INSERT INTO PV_TarkvaraKomplekt (ID, Programmid, Pr) VALUES (1, '', '')",
         })
        sql(QString::fromUtf8(statement));
}

void ImportRegister::sql(const QString& statement) {
    conn().Kasklus(statement);
}

QString ImportRegister::value(const QString& expression) {
    return conn().Lahter(expression);
}

int ImportRegister::count(const QString& table, const QString& where) {
    return conn().Ridu(QStringLiteral("* FROM ") + table +
                       (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
}

import::ImportOptions ImportRegister::options(){import::ImportOptions o;
o.today = kImportToday;
o.dateFormat = 1;
return o;
} // namespace palvik::test

import::Session ImportRegister::read(const QByteArray& bytes, const import::ImportOptions& options,
                                     std::optional<import::Target> target){import::Session s;
s.options = options;
const auto problem = readInto(bytes, &s.file);
EXPECT_FALSE(problem) << problem->message.toStdString();
s.target = target.value_or(import::guessTarget(s.file.header));
s.mapping = import::automaticMapping(s.target, s.file.header);
const auto issue = import::mappingIssue(s.file, s.target, s.mapping, s.options);
EXPECT_FALSE(issue) << issue->message.toStdString();
return s;
}

import::Session ImportRegister::checked(const QByteArray& bytes,
                                        const import::ImportOptions& options,
                                        std::optional<import::Target> target){
    import::Session s = read(bytes, options, target);
import::check(conn(), s);
return s;
}

QString writtenFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray csvLines(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

std::optional<import::ReadProblem> problemOf(const QByteArray& bytes,
                                             const import::ImportOptions& options) {
    import::CsvFile file;
    if (auto problem = readInto(bytes, &file))
        return problem;
    const import::Target target = import::guessTarget(file.header);
    return import::mappingIssue(file, target, import::automaticMapping(target, file.header),
                                options);
}

} // namespace palvik::test
