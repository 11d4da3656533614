#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace palvik::test {

// One message of a Qt Linguist file.
struct TsMessage {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form of a %n message
    QString type;             // "", "unfinished", "obsolete" or "vanished"
    bool numerus = false;     // a count's text, with a form per number
};

struct TsFile {
    QString language;
    QString sourceLanguage;
    QList<TsMessage> messages;
    QString error; // why the file could not be read; "" when it was
};

TsFile readTs(const QString& path);
TsFile parseTs(const QByteArray& xml);

// What keeps the message from being shown translated as its source means it: unfinished, left
// over from texts the sources no longer have, empty, or other placeholders, mnemonic or edge
// blanks than the source's. "" when the translation is finished.
QString unfinishedReason(const TsMessage& message);

} // namespace palvik::test
