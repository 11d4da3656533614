#include "maintenance.h"

#include "change_log.h"
#include "connection.h"
#include "password.h"
#include "register_copy.h"
#include "schema.h"
#include "sql_dialect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palvik::db {
namespace {

const QString kExtension = QStringLiteral(".kvx");

QString withSlash(const QString& dir) {
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

QString completed(const QString& name, Qt::CaseSensitivity cs) {
    QString n = name;
    if (n.size() < 5)
        n += kExtension;
    if (!n.endsWith(kExtension, cs))
        n += kExtension;
    return n;
}

CopyOutcome failure(int error) {
    return {error == ENOSPC || error == EDQUOT ? CopyStatus::DiskFull : CopyStatus::Failed, error};
}

// Gives the finished copy its name unless a file of that name has appeared meanwhile.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link refuses an existing name too.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

bool isValidFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("\"'+/;<=>[\\]|");
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

QString completeNewName(const QString& name) {
    return completed(name, Qt::CaseSensitive);
}

QString completeBackupName(const QString& name) {
    return completed(name, Qt::CaseInsensitive);
}

QString backupFileName(const QDate& today) {
    return QStringLiteral("Koopia ") + today.toString(QStringLiteral("yyyy-MM-dd"));
}

NewRegisterCheck checkNewRegister(const QString& folder, const QString& fileName,
                                  const QString& organisation) {
    if (folder.trimmed().isEmpty())
        return {QStringLiteral("Vali kataloog!"), {}};
    if (fileName.trimmed().isEmpty())
        return {QStringLiteral("Sisesta andmebaasi faili nimi!"), {}};
    if (organisation.trimmed().size() < 5)
        return {QStringLiteral("Ettevõtte nimi on liiga lühike!"), {}};
    if (!QFileInfo(folder).isDir())
        return {QStringLiteral("Kataloogi ei eksisteeri!"), {}};
    if (QFileInfo::exists(withSlash(folder) + fileName))
        return {QStringLiteral("Fail juba eksisteerib!\nVali failile teine nimi."), {}};
    // Blanks around a typed name would only make a file name nobody can see.
    const QString name = completeNewName(fileName.trimmed());
    if (!isValidFileName(name))
        return {QStringLiteral("Faili nimi pole korrektne!"), name};
    return {QString(), name};
}

int templatePageSize(int number) {
    // 03 the smallest pages, 05 SQLite's own default; higher numbers stay at the largest size.
    return number <= 3 ? 1024 : number == 4 ? 2048 : number == 5 ? 4096 : 8192;
}

void writeTemplate(const QString& path, int number) {
    QFile::remove(path);
    Database db;
    QString error;
    if (!db.open(path, Database::OpenMode::Create, &error))
        throw DbError(error);
    db.execute(QStringLiteral("PRAGMA page_size = %1").arg(templatePageSize(number)));
    // Writing the header makes the file: one page, no tables.
    db.execute(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
}

QList<int> templateNumbers(const QString& programDir) {
    QList<int> numbers;
    const QStringList names = QDir(programDir)
                                  .entryList({QStringLiteral("Uus??.set")},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& name : names) {
        if (name.size() != 9 || !name[3].isDigit() || !name[4].isDigit())
            continue;
        const int n = name.mid(3, 2).toInt();
        if (n >= 3 && n <= 99 && !numbers.contains(n))
            numbers << n;
    }
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    return numbers;
}

QString templatePath(const QString& programDir, int number) {
    return withSlash(programDir) + QStringLiteral("Uus%1.set").arg(number, 2, 10, QChar(u'0'));
}

bool isUsableTemplateCopy(const QString& path) {
    Database db;
    if (!db.open(path, Database::OpenMode::ReadWrite) || db.isReadOnly())
        return false;
    try {
        // Opening is lazy: only a read shows whether SQLite takes the file.
        return db.value(QStringLiteral("SELECT Count(*) FROM sqlite_master")).toInt() == 0;
    } catch (const DbError&) {
        return false;
    }
}

void restoreServerRegister(const QString& backup, const QString& uri, const QString& password) {
    if (!isServerUri(uri) || isServerUri(backup))
        throw DbError(QStringLiteral("Varukoopia taastatakse failist serveri andmebaasi."));
    copyRegister(backup, uri, true, {}, password, [&backup](Database& to) {
        writeLog(to, {registerKind(), 0, restoreLogText(backup)});
    });
}

QString restoreLogText(const QString& backup) {
    return QStringLiteral("Andmebaas taastati varukoopiast '%1'").arg(backup);
}

void setOrdinaryPermissions(const QString& path) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

CreateOutcome createFromTemplates(const QString& programDir, const QString& target,
                                  const QString& organisation, const CopyFunction& copy,
                                  const StructureFunction& structure) {
    if (QFileInfo::exists(target))
        return {false, QStringLiteral("Fail ") + target + QStringLiteral(" juba eksisteerib!")};
    const QList<int> numbers = templateNumbers(programDir);
    if (numbers.isEmpty())
        return {false, QStringLiteral("Ei leia programmifaile Uus??.set!")};
    for (qsizetype i = 0;; ++i) {
        if (!copy(templatePath(programDir, numbers[i]), target))
            return {};
        setOrdinaryPermissions(
            target); // a template installed read-only makes no read-only register
        if (isUsableTemplateCopy(target))
            break;
        QFile::remove(target);
        if (i + 1 == numbers.size())
            return {false, QStringLiteral("Andmebaasi loomine ebaõnnestus!")};
    }
    Database db;
    try {
        QString error;
        if (!db.open(target, Database::OpenMode::ReadWrite, &error))
            throw DbError(error);
        if (structure)
            structure(db, organisation);
        else
            createStructure(db, organisation);
        prepareOpenedRegister(db);
    } catch (...) {
        db.close();
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
        throw;
    }
    return {true, {}};
}

CopyOutcome backupRegister(const QString& source, const QString& target,
                           const BackupOptions& options) {
    if (isServerUri(source)) {
        // As for a file: a name taken meanwhile is left alone, a full disk leaves no file.
        if (QFileInfo::exists(target))
            return {CopyStatus::Failed, EEXIST};
        try {
            copyRegister(source, target, false, {}, options.password);
        } catch (const DbError& e) {
            if ((e.code() & 0xff) == SQLITE_FULL)
                return failure(ENOSPC);
            throw;
        }
        setOrdinaryPermissions(target);
        return {};
    }
    WriteFunction write = options.write ? options.write : ::write;
    Database src;
    QString error;
    if (!openForReading(src, source, &error))
        throw FileError(QStringLiteral("Faili %1 ei saa avada: %2").arg(source, error));
    if (options.busyTimeoutMs >= 0)
        src.setBusyTimeout(options.busyTimeoutMs);
    src.setBusyRetry(options.retry);

    // A read transaction holds the shared lock: no other program can write the file until the
    // copy is done, and a writer's uncommitted pages are never in it.
    for (;;) {
        src.execute(QStringLiteral("BEGIN"));
        try {
            src.value(QStringLiteral("SELECT Count(*) FROM sqlite_master"));
            break;
        } catch (const DbError& e) {
            // Inside the transaction the statement does not ask: ask here, lock-free between tries.
            src.rollback();
            if (!e.isBusy() || dynamic_cast<const BusyCancelled*>(&e))
                throw;
            if (!options.retry || !options.retry())
                throw BusyCancelled();
        }
    }
    // Read through SQLite's own handle: opening and closing the file here would drop the
    // process's locks on it.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(src.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        throw FileError(QStringLiteral("Faili %1 ei saa lugeda.").arg(source));
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw FileError(QStringLiteral("Faili %1 ei saa lugeda.").arg(source));

    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0)
        throw FileError(QStringLiteral("Faili %1 ei saa luua: %2")
                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    auto abandon = [&](int e) {
        ::close(out);
        ::unlink(temp.constData());
        return failure(e);
    };

    constexpr int kChunk = 1 << 20;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (sqlite3_int64 offset = 0; offset < size;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(kChunk, size - offset));
        if (file->pMethods->xRead(file, buffer.data(), n, offset) != SQLITE_OK)
            return abandon(EIO);
        for (int done = 0; done < n;) {
            const ssize_t put =
                write(out, buffer.constData() + done, static_cast<size_t>(n - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return abandon(errno);
            }
            done += static_cast<int>(put);
        }
        offset += n;
    }
    if (::fsync(out) != 0)
        return abandon(errno);
    if (::close(out) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return failure(e);
    }
    src.rollback();
    src.close();

    const QString tempName = QFile::decodeName(temp);
    QString verdict;
    {
        Database check;
        try {
            if (!check.open(tempName, Database::OpenMode::ReadOnly, &error))
                throw DbError(error);
            verdict = check.value(QStringLiteral("PRAGMA quick_check")).toString();
        } catch (const DbError& e) {
            verdict = e.message();
        }
    }
    if (verdict != u"ok") {
        ::unlink(temp.constData());
        throw DbError(QStringLiteral("Varukoopia kontroll ebaõnnestus: ") + verdict);
    }
    setOrdinaryPermissions(tempName);
    if (const int e = renameNoReplace(temp, QFile::encodeName(target)); e != 0) {
        ::unlink(temp.constData());
        return failure(e);
    }
    return {};
}

PasswordOutcome changePassword(Connection& conn, const QString& oldPassword,
                               const QString& newPassword, const QString& repeated) {
    if (newPassword != repeated)
        return {PasswordStatus::Mismatch};
    QString stored;
    try {
        stored = conn.Lahter(QStringLiteral("Aken FROM PV_Ettevote WHERE Rida=1"));
    } catch (const BusyCancelled&) {
        throw;
    } catch (const DbError& e) {
        return {PasswordStatus::ReadFailed, e.code()};
    }
    if (parool(oldPassword) != stored)
        return {PasswordStatus::WrongOld};
    if (newPassword == oldPassword)
        return {PasswordStatus::Unchanged};
    Transaction tx(conn.database());
    conn.Kasklus(QStringLiteral("UPDATE PV_Ettevote SET Aken=") + quoted(parool(newPassword)) +
                 QStringLiteral(" WHERE Rida=1"));
    // That it changed, never what to.
    writeLog(conn.database(),
             {registerKind(), 0, QStringLiteral("Andmebaasi sisselogimise parool muudeti")});
    tx.commit();
    return {PasswordStatus::Changed};
}

} // namespace palvik::db
