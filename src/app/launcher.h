#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace palvik::app {

// Opens a file, folder, web or mail address with the desktop's handler, or starts a program,
// without a shell in between. A program gets `environment` when one is given, else Palvik's own.
// False when nothing could be started.
bool openWithDesktop(const QString& target, const QStringList& parameters = {},
                     const QProcessEnvironment& environment = {});
// Opens a file with the desktop's handler for its type; never runs it, even when it is a program.
bool openDocument(const QString& path);

} // namespace palvik::app
