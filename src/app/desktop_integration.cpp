#include "desktop_integration.h"

#include "ini_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace palvik::app::desktop {
namespace {

const QString kTitle = QStringLiteral("Tormiko Palvik");

QString xdgFolder(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    // The base directory rules ignore a relative path.
    return value.startsWith(u'/') ? value : QDir::homePath() + fallback;
}

// The folders a name inside a folder passes through: "a/b/c" gives "a" and "a/b".
QStringList foldersOnTheWay(const QString& name) {
    QStringList out;
    QString way;
    for (const QString& part : QFileInfo(name).path().split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        way += (way.isEmpty() ? QString() : QStringLiteral("/")) + part;
        out << way;
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(content);
    return f.commit();
}

} // namespace

Places Places::current() {
    Places p;
    p.dataHome = xdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    p.configHome = xdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    p.desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return p;
}

QString Places::mimePackage() const {
    return mimeDir() + QStringLiteral("/packages/") + QLatin1String(kMimePackageFile);
}

QString Places::handler() const {
    return applicationsDir() + u'/' + QLatin1String(kHandlerFile);
}

QString Places::menuShortcut() const {
    return applicationsDir() + u'/' + QLatin1String(kShortcutFile);
}

QString Places::desktopShortcut() const {
    return desktopDir + u'/' + QLatin1String(kShortcutFile);
}

Services Services::system() {
    Services s;
    s.run = [](const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, arguments);
        if (!p.waitForStarted() || !p.waitForFinished(30000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    s.startDetached = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments, QDir::rootPath());
    };
    s.folderWritable = [](const QString& folder) {
        return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    };
    return s;
}

QString execArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    if (quote) {
        out += u'"';
        for (QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                out += u'\\';
            out += c;
        }
        out += u'"';
    } else {
        out = argument;
    }
    // A literal percent sign is not a field code.
    return out.replace(u'%', QStringLiteral("%%"));
}

QString entryString(const QString& value) {
    QString out;
    for (QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    if (out.startsWith(u' '))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QByteArray mimePackage() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-tormiko-palvik\">\n"
        "    <comment>Tormiko Palviku andmebaas</comment>\n"
        "    <comment xml:lang=\"en\">Tormiko Palvik register</comment>\n"
        "    <comment xml:lang=\"ru\">Реестр Tormiko Palvik</comment>\n"
        "    <sub-class-of type=\"application/vnd.sqlite3\"/>\n"
        "    <glob pattern=\"*.kvx\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

QByteArray handlerEntry(const QString& program, const QString& icon) {
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=") +
        kTitle +
        // The desktop shows the comment in its own language: the program's other two here.
        QStringLiteral("\nComment=Tormiko Palviku andmebaas\nComment[en]=Tormiko Palvik register"
                       "\nComment[ru]=Реестр Tormiko Palvik\nExec=") +
        entryString(execArgument(program) + QStringLiteral(" %f")) + QStringLiteral("\nIcon=") +
        entryString(icon) + QStringLiteral("\nTerminal=false\nNoDisplay=true\nMimeType=") +
        QLatin1String(kMimeType) + QStringLiteral(";\nX-Tormiko-Versioon=") + kTitle +
        QStringLiteral("\nX-Tormiko-Asukoht=") + entryString(program) + u'\n';
    return text.toUtf8();
}

QByteArray shortcutEntry(const QString& program, const QString& icon) {
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=") +
                         kTitle + QStringLiteral("\nExec=") + entryString(execArgument(program)) +
                         QStringLiteral("\nIcon=") + entryString(icon) +
                         QStringLiteral("\nTerminal=false\nCategories=Office;\n");
    return text.toUtf8();
}

void registerFileType(const Places& places, const QString& program, const QString& icon,
                      const Services& services) {
    // The file type first, then the program that opens it; each on its own.
    if (writeFile(places.mimePackage(), mimePackage()) && services.run)
        services.run(QStringLiteral("update-mime-database"), {places.mimeDir()});
    if (writeFile(places.handler(), handlerEntry(program, icon))) {
        IniStore(places.mimeAppsList())
            .setValues({{QStringLiteral("Default Applications"), QLatin1String(kMimeType),
                         QLatin1String(kHandlerFile)}});
        if (services.run)
            services.run(QStringLiteral("update-desktop-database"), {places.applicationsDir()});
    }
}

void removeIntegration(const Places& places, const Services& services) {
    const bool handler = QFileInfo(places.handler()).isFile();
    const bool package = QFileInfo(places.mimePackage()).isFile();
    for (const QString& file :
         {places.desktopShortcut(), places.menuShortcut(), places.handler(), places.mimePackage()})
        QFile::remove(file);
    const IniStore list(places.mimeAppsList());
    if (list.IniGetStringValue(QStringLiteral("Default Applications"), QLatin1String(kMimeType),
                               QString()) == QLatin1String(kHandlerFile))
        list.setValues(
            {{QStringLiteral("Default Applications"), QLatin1String(kMimeType), QString()}});
    // Until their caches are made anew, desktops still offer the removed handler for registers.
    const auto refresh = [&services](const char* tool, const QString& folder) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(tool));
        if (!found.isEmpty() && services.run)
            services.run(found, {folder});
    };
    if (handler)
        refresh("update-desktop-database", places.applicationsDir());
    if (package)
        refresh("update-mime-database", places.mimeDir());
}

bool writeShortcut(const QString& path, const QByteArray& content, bool executable) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, executable ? 0755 : 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    if (::close(fd) != 0 || !ok) {
        ::unlink(name.constData());
        return false;
    }
    return true;
}

QStringList programFiles() {
    QStringList files = {QStringLiteral("Palvik"),
                         QStringLiteral("Calc"),
                         QStringLiteral("Valuuta"),
                         QStringLiteral("Uus03.set"),
                         QStringLiteral("Uus04.set"),
                         QStringLiteral("Uus05.set"),
                         QStringLiteral("palvik.svg"),
                         QStringLiteral("Error.wav"),
                         QStringLiteral("translations/qt_et.qm"),
                         QStringLiteral("translations/palvik_et.qm")};
    // The programs' own translations (translations/CMakeLists.txt).
    for (const char* program : {"palvik", "valuuta", "calc"})
        for (const char* language : {"en", "ru"})
            files << QStringLiteral("translations/%1_%2.qm")
                         .arg(QLatin1String(program), QLatin1String(language));
    return files;
}

bool holdsProgram(const QString& programDir) {
    const QFileInfo program(QDir(programDir).filePath(programFiles().first()));
    return program.isFile() && !program.isSymLink();
}

UninstallPlan uninstallPlan(const QString& programDir, const QStringList& files, qint64 pid) {
    UninstallPlan plan;
    plan.pid = pid;
    plan.programDir = QDir(programDir).absolutePath();
    const QDir dir(plan.programDir);
    // A name counts only when no folder on its way inside the program folder is a link.
    const auto plain = [&dir](const QString& name) {
        for (const QString& way : foldersOnTheWay(name)) {
            const QFileInfo folder(dir.filePath(way));
            if (folder.isSymLink() || !folder.isDir())
                return false;
        }
        return true;
    };
    for (const QString& name : files) {
        const QFileInfo file(dir.filePath(name));
        if (plain(name) && (file.exists() || file.isSymLink()))
            plan.files << name;
        const QString folder = QFileInfo(name).path();
        if (folder != u"." && plain(name) && !plan.folders.contains(folder))
            plan.folders << folder;
    }
    // Innermost first.
    std::stable_sort(
        plan.folders.begin(), plan.folders.end(),
        [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    return plan;
}

QString shellQuoted(const QString& text) {
    QString out = text;
    out.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + out + u'\'';
}

QByteArray uninstallScript(const UninstallPlan& plan) {
    const QString dir = plan.programDir;
    const auto inside = [&dir](const QString& name) { return shellQuoted(dir + u'/' + name); };
    QString s = QStringLiteral("#!/bin/sh\n"
                               "# Removes Tormiko Palvik once the program has ended.\n"
                               "i=0\n"
                               "while kill -0 %1 2>/dev/null && [ \"$i\" -lt 300 ]; do\n"
                               "    sleep 0.1\n"
                               "    i=$((i + 1))\n"
                               "done\n")
                    .arg(plan.pid);
    // Only from the folder that still holds the program itself.
    const QString program = inside(programFiles().first());
    s += QStringLiteral("if [ ! -f %1 ] || [ -L %1 ]; then\n    rm -f -- \"$0\"\n    exit 1\nfi\n")
             .arg(program);
    for (const QString& name : plan.files) {
        // A folder on the way that has become a link is not followed.
        QString guard;
        for (const QString& way : foldersOnTheWay(name))
            guard += QStringLiteral("[ -L %1 ] || ").arg(inside(way));
        s += guard + QStringLiteral("rm -f -- ") + inside(name) + u'\n';
    }
    for (const QString& folder : plan.folders)
        s += QStringLiteral("rmdir -- ") + inside(folder) + QStringLiteral(" 2>/dev/null\n");
    // Registers, settings files and attachments keep the folder when they are there.
    s += QStringLiteral("rmdir -- ") + shellQuoted(dir) + QStringLiteral(" 2>/dev/null\n");
    s += QStringLiteral("rm -f -- \"$0\"\n");
    return s.toUtf8();
}

QString writeUninstallScript(const QByteArray& script, QString* error) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path =
            folder + QStringLiteral("/palvik-eemaldus-%1.sh")
                         .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
        const QByteArray name = QFile::encodeName(path);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0700);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const bool ok = ::write(fd, script.constData(), size_t(script.size())) == script.size();
        if (::close(fd) == 0 && ok)
            return path;
        ::unlink(name.constData());
        break;
    }
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

} // namespace palvik::app::desktop
