#pragma once

#include "TfrmMain.h"
#include "app_environment.h"
#include "database.h"
#include "file_copy.h"
#include "password.h"
#include "qt_print.h"
#include "schema.h"
#include "sql_dialect.h"
#include "test_engine.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace palvik::test {

// A main window over temporary program and data folders, with scripted prompts.
class MainWindowTest : public ::testing::Test {
protected:
    app::TfrmMain& window(const QStringList& args = {},
                          const std::function<void(app::UiPrompts&)>& script = {}) {
        m_win.reset();
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_win = std::make_unique<app::TfrmMain>(*m_env, args);
        m_win->prompts().setScripted(true);
        if (script)
            script(m_win->prompts());
        return *m_win;
    }
    app::TfrmMain& started(const QStringList& args = {},
                           const std::function<void(app::UiPrompts&)>& script = {}) {
        app::TfrmMain& w = window(args, script);
        w.start();
        return w;
    }
    // A main window over the register at `path` with the asset list not opened at start,
    // `settings` written first and the pages that `pages` registers; started.
    app::TfrmMain& startedWithPages(const QString& path,
                                    const std::function<void(const app::IniStore&)>& settings,
                                    const std::function<void(app::TfrmMain&)>& pages) {
        m_win.reset();
        m_env = std::make_unique<app::AppEnvironment>(m_program.path(), m_data.path(), "tester");
        m_env->store().IniSetIntegerValue("Yldine", "Riistvara", 0);
        if (settings)
            settings(m_env->store());
        m_win = std::make_unique<app::TfrmMain>(*m_env, QStringList{path});
        m_win->prompts().setScripted(true);
        pages(*m_win);
        m_win->start();
        return *m_win;
    }
    // A new register: the file `name` in a temporary folder, or on the server run the URI of a
    // fresh location on the test server.
    QString makeRegister(const QString& name, const QString& org = "Test OÜ") {
        const QString path = registerLocation(m_files.path(), name);
        db::createRegister(path, org);
        return path;
    }
    static void run(const QString& path, const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(path, db::Database::OpenMode::ReadWrite));
        d.execute(sql);
    }
    // A register file's bytes or a server register's rows, hashed.
    static QByteArray digest(const QString& path) { return registerDigest(path); }
    bool registersEnabled() const { return m_win->menu("Registrid1")->menuAction()->isEnabled(); }

    QTemporaryDir m_program, m_data, m_files;
    std::unique_ptr<app::AppEnvironment> m_env;
    std::unique_ptr<app::TfrmMain> m_win;
};

} // namespace palvik::test
