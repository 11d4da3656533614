#pragma once

#include <QString>

#include <stdexcept>
#include <sys/types.h>

namespace palvik::db {

// A source that cannot be read or a target that cannot be created.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum class CopyStatus { Ok, DiskFull, Failed };

struct CopyOutcome {
    CopyStatus status = CopyStatus::Ok;
    int systemError = 0;
};

using WriteFunction = ssize_t (*)(int fd, const void* buffer, size_t count);

// Copies a file. The content goes to a temporary file beside the target that replaces the target
// only when complete, so a failed copy leaves no partial target and an older target intact.
// Throws FileError when the source cannot be opened or the target folder cannot be written.
CopyOutcome copyFile(const QString& source, const QString& target, WriteFunction write = nullptr);

} // namespace palvik::db
