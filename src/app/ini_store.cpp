#include "ini_store.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace palvik::app {
namespace {

QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool isSection(const QString& line)
{
    return !sectionName(line).isNull();
}

// Key of a `key=value` line, or a null string for other lines. Keys, like sections, ignore case.
QString lineKey(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0 || line.trimmed().startsWith(u';'))
        return QString();
    return line.left(eq).trimmed();
}

QStringList readLines(const QString& path, bool* ok = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (ok)
            *ok = !f.exists();
        return {};
    }
    if (ok)
        *ok = true;
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool IniStore::read(const QString& section, const QString& key, QString& value) const
{
    bool inSection = false;
    for (const QString& line : readLines(m_path)) {
        if (isSection(line)) {
            inSection = sectionName(line).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && lineKey(line).compare(key, Qt::CaseInsensitive) == 0 &&
            !lineKey(line).isNull()) {
            // Trimmed as the platform's profile functions did: a hand-edited "Nimi = demo.kvx".
            value = line.mid(line.indexOf(u'=') + 1).trimmed();
            return true;
        }
    }
    return false;
}

bool IniStore::write(const QString& section, const QString& key, const QString& value) const
{
    if (m_path.isEmpty() || key.contains(u'=') || value.contains(u'\n') || value.contains(u'\r'))
        return false;
    bool ok = false;
    QStringList lines = readLines(m_path, &ok);
    if (!ok)
        return false;
    const QString entry = key + u'=' + value;
    qsizetype sectionStart = -1;
    qsizetype insertAt = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (isSection(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (sectionName(lines[i]).compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = insertAt = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (lineKey(lines[i]).compare(key, Qt::CaseInsensitive) == 0 && !lineKey(lines[i]).isNull()) {
            lines[i] = entry;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionStart < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << QString();
            lines << u'[' + section + u']' << entry;
        } else {
            lines.insert(insertAt, entry);
        }
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    f.write((lines.join(u'\n') + u'\n').toUtf8());
    return f.commit();
}

int IniStore::IniGetIntegerValue(const QString& section, const QString& key, int defaultValue) const
{
    QString text;
    if (!read(section, key, text))
        return defaultValue;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

bool IniStore::IniSetIntegerValue(const QString& section, const QString& key, int value) const
{
    return write(section, key, QString::number(value));
}

QString IniStore::IniGetStringValue(const QString& section, const QString& key,
                                    const QString& defaultValue) const
{
    QString text;
    if (!read(section, key, text) || text.isEmpty())
        return defaultValue;
    return text;
}

bool IniStore::IniSetStringValue(const QString& section, const QString& key,
                                 const QString& value) const
{
    return write(section, key, value);
}

} // namespace palvik::app
