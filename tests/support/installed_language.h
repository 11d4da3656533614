#pragma once

#include "shown_texts.h"
#include "ts_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QWidget>

namespace palvik::test {

// Palvik's own translation into one language ("en", "ru"), installed while the object lives, and
// its source file for the texts a test expects.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& code)
        : m_ts(readTs(QDir(QStringLiteral(PALVIK_TS_DIR))
                          .filePath(QStringLiteral("palvik_%1.ts").arg(code)))) {
        m_installed =
            m_translator.load(QStringLiteral("palvik_") + code, QStringLiteral(PALVIK_QM_DIR)) &&
            QCoreApplication::installTranslator(&m_translator);
    }
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    bool installed() const { return m_installed && m_ts.error.isEmpty(); }
    const TsFile& ts() const { return m_ts; }
    // The translation of an Estonian source text (of any context).
    QString operator()(const QString& estonian) const { return translationOf(m_ts, estonian); }

private:
    QTranslator m_translator;
    TsFile m_ts;
    bool m_installed = false;
};

// A window as a picture <name>.png in the folder PALVIK_SHOTS names, to be looked at; nothing
// without it.
inline void saveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("PALVIK_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace palvik::test
