#include "file_copy.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palvik::db {
namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

CopyOutcome failure(int error) {
    return {error == ENOSPC || error == EDQUOT ? CopyStatus::DiskFull : CopyStatus::Failed, error};
}

} // namespace

CopyOutcome copyFile(const QString& source, const QString& target, WriteFunction write) {
    if (!write)
        write = ::write;
    const QByteArray src = QFile::encodeName(source);
    const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw FileError(
            QCoreApplication::translate("palvik::db::FileCopy", "Faili %1 ei saa avada: %2")
                .arg(source, systemMessage(errno)));

    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        throw FileError(
            QCoreApplication::translate("palvik::db::FileCopy", "Faili %1 ei saa luua: %2")
                .arg(target, systemMessage(e)));
    }

    auto abandon = [&](int error) {
        ::close(in);
        ::close(out);
        ::unlink(temp.constData());
        return failure(error);
    };

    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return abandon(errno);
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(out, buffer + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return abandon(errno);
            }
            done += put;
        }
    }
    if (::fsync(out) != 0)
        return abandon(errno);
    struct stat st {};
    // The content is data: a copied file never becomes a program (no exec, setuid or setgid).
    if (::fstat(in, &st) == 0)
        ::fchmod(out, st.st_mode & 0666);
    ::close(in);
    if (::close(out) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return failure(e);
    }
    if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return failure(e);
    }
    return {};
}

} // namespace palvik::db
