#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace palvik::test {

// The text of a PDF as pdftotext reads it: one page (1-based) or, with 0, all of them.
inline QString pdfText(const QString& path, int page = 0) {
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << QStringLiteral("-layout") << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A line of pdfinfo ("Pages", "Page size") without its name.
inline QString pdfInfo(const QString& path, const QString& name) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(name + u':'))
            return line.mid(name.size() + 1).simplified();
    return {};
}

} // namespace palvik::test
