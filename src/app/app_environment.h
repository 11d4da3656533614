#pragma once

#include "ini_store.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace palvik::app {

// Where the program runs and writes, and the settings that are cached for the whole run.
class AppEnvironment {
public:
    // programDir: folder of the running executable; dataDir empty = chosen by the folder rules.
    AppEnvironment(const QString& programDir, const QString& dataDir = QString(),
                   const QString& userName = QString());

    QString PrKataloog() const { return m_programDir; }
    QString dataDir() const { return m_dataDir; }
    // The package that installed the program folder ("palvik"); "" for a build tree or a
    // folder of the user's own. Such a folder is the package manager's: nothing is written or
    // removed there, and the desktop knows the program from the package.
    QString packageName() const { return m_packageName; }
    bool packaged() const { return !m_packageName.isEmpty(); }
    QString SeadedNimi() const { return m_store.path(); }
    const IniStore& store() const { return m_store; }

    // Date format number 1..3: read from the settings until the settings page caches it.
    int KuupNr() const;
    void cacheKuupNr(int formatNr) { m_kuupNr = formatNr; }
    // Rows of the editors' grids, of an opened drop-down list, and the comment-length choice.
    int nimekirjapikkus();
    int nimekirjapikkus2();
    int nimekirjapikkus3();
    // Forgets the cached list settings, as the settings page does when it saves.
    void refreshCache(int kuupNr);

    // The current date and time; tests set a clock of their own.
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Path of a special folder by the shell's folder number, with a trailing '/'; "" if unknown.
    static QString FolderLoc(int folderNumber);
    // Where the file dialogs of backups and CSV files start: the documents folder, or the home
    // folder when there is none (a dialog would start at "/"); with a trailing '/'.
    static QString documentsFolder();
    // The user's login name; "" when it cannot be read.
    static QString currentUserName();
    // The folder rule: the program folder when writable and not a package's, else the per-user
    // application folder.
    static QString defaultDataDir(const QString& programDir);
    // The name the package's marker file in `programDir` holds; "" without one.
    static QString packageOf(const QString& programDir);
    // The marker the install rules put into the program folder.
    static constexpr char kPackageMarker[] = "package-name";

private:
    QString m_programDir;
    QString m_dataDir;
    QString m_packageName;
    IniStore m_store;
    int m_kuupNr = 0; // 0: not cached yet
    int m_listid = 0;
    int m_valik = 0;
    int m_kommPikk = 0;
    std::function<QDateTime()> m_clock;
};

} // namespace palvik::app
