#include "ini_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace palvik::app {
namespace {

QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool isSection(const QString& line) {
    return !sectionName(line).isNull();
}

// Key of a `key=value` line, or a null string for other lines. Keys, like sections, ignore case.
QString lineKey(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0 || line.trimmed().startsWith(u';'))
        return QString();
    return line.left(eq).trimmed();
}

bool isQuoted(const QString& s) {
    return s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"');
}

// Lines are read trimmed, so a value with blanks at either end is written in double quotes;
// so is a value that would itself read as such a quoted one. Anything else stays verbatim, as
// older files have it.
bool needsQuotes(QString value) {
    for (;;) {
        if (value != value.trimmed())
            return true;
        if (!isQuoted(value))
            return false;
        value = value.mid(1, value.size() - 2);
    }
}

QString storedForm(const QString& value) {
    return needsQuotes(value) ? u'"' + value + u'"' : value;
}

QString valueOf(const QString& stored) {
    const QString t = stored.trimmed();
    const QString inner = isQuoted(t) ? t.mid(1, t.size() - 2) : QString();
    return isQuoted(t) && needsQuotes(inner) ? inner : t;
}

QStringList readLines(const QString& path, bool* ok = nullptr) {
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

// Sets, adds or (null value) removes one key in the lines of the file.
void applyValue(QStringList& lines, const IniValue& v) {
    qsizetype sectionStart = -1;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (sectionName(lines[i]).compare(v.section, Qt::CaseInsensitive) == 0)
                sectionStart = insertAt = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        const QString key = lineKey(lines[i]);
        if (!key.isNull() && key.compare(v.key, Qt::CaseInsensitive) == 0) {
            if (v.value.isNull())
                lines.removeAt(i);
            else
                lines[i] = v.key + u'=' + storedForm(v.value);
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (v.value.isNull())
        return;
    const QString entry = v.key + u'=' + storedForm(v.value);
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << u'[' + v.section + u']' << entry;
    } else {
        lines.insert(insertAt, entry);
    }
}

} // namespace

bool IniStore::read(const QString& section, const QString& key, QString& value) const {
    bool inSection = false;
    for (const QString& line : readLines(m_path)) {
        if (isSection(line)) {
            inSection = sectionName(line).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && lineKey(line).compare(key, Qt::CaseInsensitive) == 0 &&
            !lineKey(line).isNull()) {
            // Trimmed as the platform's profile functions did: a hand-edited "Nimi = demo.kvx".
            value = valueOf(line.mid(line.indexOf(u'=') + 1));
            return true;
        }
    }
    return false;
}

bool IniStore::setValues(const QList<IniValue>& values, QString* error) const {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_path.isEmpty())
        return fail(
            QCoreApplication::translate("palvik::app::IniStore", "Seadete faili asukoht puudub."));
    for (const IniValue& v : values)
        if (v.key.contains(u'=') || v.value.contains(u'\n') || v.value.contains(u'\r'))
            return fail(QCoreApplication::translate("palvik::app::IniStore",
                                                    "Väärtust %1 ei saa seadete faili kirjutada.")
                            .arg(v.key));
    bool ok = false;
    QStringList lines = readLines(m_path, &ok);
    if (!ok)
        return fail(QCoreApplication::translate("palvik::app::IniStore", "Faili %1 ei saa lugeda.")
                        .arg(m_path));
    for (const IniValue& v : values)
        applyValue(lines, v);
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(f.errorString());
    const QByteArray text = (lines.join(u'\n') + u'\n').toUtf8();
    if (f.write(text) != text.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return fail(why);
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

int IniStore::IniGetIntegerValue(const QString& section, const QString& key,
                                 int defaultValue) const {
    QString text;
    if (!read(section, key, text))
        return defaultValue;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

bool IniStore::IniSetIntegerValue(const QString& section, const QString& key, int value) const {
    return setValues({{section, key, QString::number(value)}});
}

QString IniStore::IniGetStringValue(const QString& section, const QString& key,
                                    const QString& defaultValue) const {
    QString text;
    if (!read(section, key, text) || text.isEmpty())
        return defaultValue;
    return text;
}

bool IniStore::IniSetStringValue(const QString& section, const QString& key,
                                 const QString& value) const {
    // A null text would remove the key: an empty one is written.
    return setValues({{section, key, value.isNull() ? QStringLiteral("") : value}});
}

} // namespace palvik::app
