#include "launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace palvik::app {

bool openWithDesktop(const QString& target, const QStringList& parameters,
                     const QProcessEnvironment& environment)
{
    if (target.isEmpty())
        return false;
    const QUrl asUrl(target, QUrl::StrictMode);
    const QString scheme = asUrl.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"ftp")
        return QDesktopServices::openUrl(asUrl);
    const QFileInfo info(target);
    if (!info.exists())
        return false;
    if (info.isFile() && info.isExecutable()) {
        QProcess program;
        program.setProgram(info.absoluteFilePath());
        program.setArguments(parameters);
        program.setWorkingDirectory(info.absolutePath());
        if (!environment.isEmpty())
            program.setProcessEnvironment(environment);
        return program.startDetached();
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool openDocument(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace palvik::app
