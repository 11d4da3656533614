#include "ts_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace palvik::test {
namespace {

QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n|L\\d)"));
    QStringList found;
    for (const auto& m : marker.globalMatch(text))
        found << m.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// An '&' that underlines the next letter; "&&" is a plain ampersand.
bool hasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace())
            return true;
    }
    return false;
}

QString edgeBlanks(const QString& text) {
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^\\s+")).size();
    const qsizetype trail = text.size() - QString(text).remove(QRegularExpression("\\s+$")).size();
    return QStringLiteral("%1/%2").arg(lead).arg(trail);
}

} // namespace

TsFile readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TsFile missing;
        missing.error = QStringLiteral("cannot read ") + path;
        return missing;
    }
    return parseTs(file.readAll());
}

TsFile parseTs(const QByteArray& xml) {
    TsFile ts;
    QXmlStreamReader r(xml);
    QString context;
    TsMessage message;
    QString text; // of the translation being read
    bool inTranslation = false;
    bool plural = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == u"TS") {
                ts.language = r.attributes().value(QLatin1String("language")).toString();
                ts.sourceLanguage =
                    r.attributes().value(QLatin1String("sourcelanguage")).toString();
            } else if (name == u"name") {
                context = r.readElementText();
            } else if (name == u"message") {
                message = TsMessage{context, {}, {}, {}};
                message.numerus = r.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = r.readElementText();
            } else if (name == u"translation") {
                message.type = r.attributes().value(QLatin1String("type")).toString();
                text.clear();
                inTranslation = true;
                plural = false;
            } else if (name == u"numerusform") {
                message.translations << r.readElementText();
                plural = true;
            }
        } else if (r.isCharacters() && inTranslation) {
            text += r.text();
        } else if (r.isEndElement()) {
            if (r.name() == u"translation") {
                if (!plural)
                    message.translations << text;
                inTranslation = false;
            } else if (r.name() == u"message") {
                ts.messages << message;
            }
        }
    }
    if (r.hasError())
        ts.error = r.errorString();
    return ts;
}

QString unfinishedReason(const TsMessage& message) {
    if (message.type == u"unfinished")
        return QStringLiteral("unfinished");
    if (message.type == u"obsolete" || message.type == u"vanished")
        return QStringLiteral("left over: the sources no longer have it");
    if (message.translations.isEmpty())
        return QStringLiteral("empty");
    // A plural form may leave the count out ("one file"); every other placeholder stays.
    const bool plural = message.source.contains(QStringLiteral("%n"));
    const auto compared = [plural](const QString& text) {
        QStringList found = placeholders(text);
        if (plural)
            found.removeAll(QStringLiteral("%n"));
        return found;
    };
    for (const QString& t : message.translations) {
        if (t.trimmed().isEmpty())
            return QStringLiteral("empty");
        if (compared(t) != compared(message.source))
            return QStringLiteral("placeholders differ: ") + placeholders(t).join(u' ') +
                   QStringLiteral(" instead of ") + placeholders(message.source).join(u' ');
        if (hasMnemonic(t) != hasMnemonic(message.source))
            return QStringLiteral("mnemonic '&' differs");
        if (edgeBlanks(t) != edgeBlanks(message.source))
            return QStringLiteral("blanks at the edges differ");
    }
    return QString();
}

} // namespace palvik::test
