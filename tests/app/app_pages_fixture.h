#pragma once

#include "main_window_fixture.h"
#include "page_registry.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace palvik::test {

// A main window with every page of the program, over temporary program, data, home and XDG
// folders, with the clock at 1 February 2013 10:20:30.
class AppPagesTest : public MainWindowTest {
protected:
    void SetUp() override {
        const QString home = m_home.path();
        const std::pair<const char*, QString> vars[] = {
            {"HOME", home},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_RUNTIME_DIR", home + "/run"},
        };
        for (const auto& [name, value] : vars) {
            m_saved[name] = qgetenv(name);
            QDir().mkpath(value);
            qputenv(name, value.toUtf8());
        }
        QFile::setPermissions(home + "/run",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(home + "/Documents");
        QDir().mkpath(home + "/Desktop");
    }
    void TearDown() override {
        m_win.reset();
        for (const auto& [name, value] : m_saved)
            qputenv(name, value);
    }
    // A window over `args` with the program's pages; the asset list does not open by itself
    // unless `assetList`.
    app::TfrmMain& withPages(const QStringList& args,
                             const std::function<void(app::UiPrompts&)>& script = {},
                             bool assetList = false) {
        settings().IniSetIntegerValue("Yldine", "Riistvara", assetList ? 1 : 0);
        app::TfrmMain& w = window(args, script);
        m_env->setClock([] { return QDateTime(QDate(2013, 2, 1), QTime(10, 20, 30)); });
        app::registerPages(w);
        w.start();
        return w;
    }
    app::IniStore settings() const { return app::IniStore(m_data.filePath("Seaded-tester.ini")); }
    QString documents() const { return m_home.filePath("Documents"); }
    QStringList listing(const QString& dir) const {
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
    }

    QTemporaryDir m_home;
    std::map<const char*, QByteArray> m_saved;
};

} // namespace palvik::test
