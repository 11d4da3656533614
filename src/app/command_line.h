#pragma once

#include <QString>
#include <QStringList>

namespace palvik::app {

// Palvik's command line: options for scripts and the terminal, and the register (or "uus") that
// the main window opens.
struct CommandLine {
    bool version = false;
    bool help = false;
    // Open the register, tell on stderr what would have been shown, and end: 0 when it opened.
    bool quitAfterOpen = false;
    QStringList arguments; // for the main window, in order
    QString error;         // set for an option the program does not know
};

// `args` without the program's own name. "--" ends the options, so a register named "-x.kvx"
// can still be given.
CommandLine parseCommandLine(const QStringList& args);
QString usageText();
// "Palvik 1.0.0".
QString versionText();

} // namespace palvik::app
