/*
 * Guesses the encoding of a file from its first bytes and turns its bytes into UTF-16 text piece
 * by piece. A Decoder keeps the unfinished end of a piece in m_pending and puts it before the
 * next, so the pieces must come in file order to the same object, with `last` set on the final
 * one. Each decoding path writes through appendInto(), which keeps the text before an invalid
 * byte. A byte-order mark is measured here but not removed by decoding.
 */
#include "text_decoding.h"

#include <QCoreApplication>

namespace palvik::import {
namespace {

// Windows-1257 from 0x80 on; 0 marks the bytes the code page leaves undefined.
constexpr char16_t kWindows1257[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, // 80
    0,      0x2030, 0,      0x2039, 0,      0x00A8, 0x02C7, 0x00B8, // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0,      0x2122, 0,      0x203A, 0,      0x00AF, 0x02DB, 0,      // 98
    0x00A0, 0,      0x00A2, 0x00A3, 0x00A4, 0,      0x00A6, 0x00A7, // A0
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6, // B8
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112, // C0
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B, // C8
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7, // D0
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF, // D8
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113, // E0
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C, // E8
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7, // F0
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9, // F8
};

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that starts none.
int sequenceLength(uchar lead) {
    if (lead < 0x80)
        return 1;
    // The high bits of the lead byte give the length: 0xC3 & 0xE0 is 0xC0, so two bytes.
    // Continuation bytes (0x80 to 0xBF) fit no pattern and end at 0. Leads such as 0xC0 pass here
    // and are refused by codePoint().
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The code point of the complete sequence at `p` of `length` bytes; -1 when it is no valid
// UTF-8 (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
qint32 codePoint(const uchar* p, int length) {
    static constexpr qint32 kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Indexed by length: the smallest code point that needs so many bytes. C0 80 yields 0, below
    // 0x80, and is refused as overlong.
    static constexpr qint32 kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    qint32 cp = p[0] & kLeadMask[length];
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return -1;
        // Each continuation byte adds six bits: C3 B5 starts as 3, then (3 << 6) | 0x35 is 0xF5.
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

void appendCodePoint(char16_t*& out, qint32 cp) {
    if (cp < 0x10000) {
        *out++ = char16_t(cp);
        return;
    }
    // Beyond 16 bits a surrogate pair is written: 0x1F600 less 0x10000 is 0xF600, whose upper bits
    // 0x3D give 0xD83D and lower bits 0x200 give 0xDE00.
    cp -= 0x10000;
    *out++ = char16_t(0xD800 + (cp >> 10));
    *out++ = char16_t(0xDC00 + (cp & 0x3FF));
}

// Appends what `fill` writes into room for `room` UTF-16 units.
template <typename Fill> bool appendInto(QString& out, qsizetype room, Fill fill) {
    // `room` must be an upper bound, as nothing checks it while `fill` writes. The pointer is
    // taken after the resize, which may move the buffer; the second resize cuts off the unused
    // room, also when `fill` fails.
    const qsizetype start = out.size();
    out.resize(start + room);
    char16_t* begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* end = begin;
    const bool ok = fill(end);
    out.resize(start + (end - begin));
    return ok;
}

} // namespace

QString encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Windows1257:
        return QCoreApplication::translate("palvik::import::TextDecoding", "Windows-1257 (Balti)");
    case Encoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    }
    return {};
}

int byteOrderMark(const QByteArray& head, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    case Encoding::Utf16Le:
        return head.startsWith("\xFF\xFE") ? 2 : 0;
    case Encoding::Utf16Be:
        return head.startsWith("\xFE\xFF") ? 2 : 0;
    case Encoding::Windows1257:
        return 0;
    }
    return 0;
}

Encoding detectEncoding(const QByteArray& head, bool complete) {
    for (Encoding e : {Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be})
        if (byteOrderMark(head, e) > 0)
            return e;
    Decoder utf8(Encoding::Utf8);
    QString scratch;
    // Plain ASCII and an empty head come out as UTF-8. A Windows-1257 0xF5 followed by a letter
    // looks like a four-byte lead without its continuation, so the trial fails and the code page
    // is chosen.
    return utf8.decode(head, complete, scratch) ? Encoding::Utf8 : Encoding::Windows1257;
}

bool Decoder::decode(const QByteArray& bytes, bool last, QString& out) {
    switch (m_encoding) {
    case Encoding::Utf8:
        return utf8(bytes, last, out);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return utf16(bytes, last, out);
    case Encoding::Windows1257:
        // One byte is one character here, so nothing is carried over and `last` does not matter.
        return appendInto(out, bytes.size(), [&](char16_t*& o) {
            for (const char c : bytes) {
                const uchar b = uchar(c);
                const char16_t u = b < 0x80 ? char16_t(b) : kWindows1257[b - 0x80];
                // A zero byte is a valid character of its own; only a zero from the table means an
                // undefined byte, such as 0x81.
                if (u == 0 && b != 0)
                    return false;
                *o++ = u;
            }
            return true;
        });
    }
    return false;
}

bool Decoder::utf8(const QByteArray& input, bool last, QString& out) {
    const QByteArray bytes = m_pending.isEmpty() ? input : m_pending + input;
    m_pending.clear();
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    // A sequence is never longer in UTF-16 units than in bytes.
    return appendInto(out, n, [&](char16_t*& o) {
        qsizetype i = 0;
        while (i < n) {
            if (p[i] < 0x80) {
                *o++ = char16_t(p[i++]);
                continue;
            }
            const int length = sequenceLength(p[i]);
            if (length == 0)
                return false;
            // A piece ending in E2 82 lacks one byte of three. The bytes present are checked at
            // once, so a wrong one fails now, while the range check in codePoint() waits until the
            // sequence is complete.
            if (i + length > n) {
                // Cut off by the end of this piece: valid so far, completed by the next one.
                for (qsizetype k = i + 1; k < n; ++k)
                    if ((p[k] & 0xC0) != 0x80)
                        return false;
                if (last)
                    return false;
                m_pending = bytes.mid(i);
                return true;
            }
            const qint32 cp = codePoint(p + i, length);
            if (cp < 0)
                return false;
            appendCodePoint(o, cp);
            i += length;
        }
        return true;
    });
}

bool Decoder::utf16(const QByteArray& input, bool last, QString& out) {
    const QByteArray bytes = m_pending.isEmpty() ? input : m_pending + input;
    m_pending.clear();
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    // An odd last byte is not counted as a unit; it stays behind for m_pending.
    const qsizetype units = bytes.size() / 2;
    const bool littleEndian = m_encoding == Encoding::Utf16Le;
    const auto unit = [&](qsizetype k) {
        return littleEndian ? char16_t(p[2 * k] | (p[2 * k + 1] << 8))
                            : char16_t((p[2 * k] << 8) | p[2 * k + 1]);
    };
    return appendInto(out, units, [&](char16_t*& o) {
        qsizetype k = 0;
        for (; k < units; ++k) {
            const char16_t u = unit(k);
            if (QChar::isHighSurrogate(u)) {
                // k stays on the high surrogate, so the mid() below keeps its two bytes, and an
                // odd byte after them.
                if (k + 1 == units)
                    break; // its pair comes with the next piece
                if (!QChar::isLowSurrogate(unit(k + 1)))
                    return false;
                *o++ = u;
                *o++ = unit(++k);
                continue;
            }
            if (QChar::isLowSurrogate(u))
                return false;
            *o++ = u;
        }
        // Whatever was not consumed waits for the next piece: of 5 bytes holding two plain units,
        // mid(4) keeps one. After the last piece any remainder is an error.
        m_pending = bytes.mid(2 * k);
        return !(last && !m_pending.isEmpty());
    });
}

} // namespace palvik::import
