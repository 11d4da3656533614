#pragma once

#include <QByteArray>
#include <QString>

namespace palvik::import {

// The encodings a CSV file is read in. Windows-1257 is the Baltic code page of older exports.
enum class Encoding { Utf8, Windows1257, Utf16Le, Utf16Be };

// "UTF-8", "Windows-1257", …: as the file page shows them.
QString encodingName(Encoding encoding);

// The length of a byte-order mark of `encoding` at the start of `head`; 0 when there is none.
int byteOrderMark(const QByteArray& head, Encoding encoding);

// What the first bytes of a file suggest: a byte-order mark names its encoding; otherwise bytes
// that all form valid UTF-8 are UTF-8 (a sequence cut off at the end of an incomplete `head`
// counts as valid), and anything else is Windows-1257.
Encoding detectEncoding(const QByteArray& head, bool complete);

// Turns the bytes of a file into text piece by piece; a character split between two pieces is
// kept until the next. Stops at the first byte that is not valid in its encoding.
class Decoder {
public:
    explicit Decoder(Encoding encoding) : m_encoding(encoding) {}
    // Appends the text of `bytes` to `out`; false at an invalid byte, when everything before it
    // has been appended. `last` says no more bytes follow (a split character is then invalid).
    bool decode(const QByteArray& bytes, bool last, QString& out);

private:
    bool utf8(const QByteArray& bytes, bool last, QString& out);
    bool utf16(const QByteArray& bytes, bool last, QString& out);

    Encoding m_encoding;
    QByteArray m_pending;
};

} // namespace palvik::import
