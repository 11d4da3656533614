// The CSV reader: the files people have (the program's export, older Windows-1257 exports,
// LibreOffice and Excel files) read into the same rows, and files that cannot be read named by
// the line that stops them.
#include "csv_reader.h"
#include "text_decoding.h"

#include <QBuffer>

#include <unicode/ucnv.h>

#include <gtest/gtest.h>

using namespace palvik::import;

namespace {

QByteArray utf16le(const QString& text) {
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QByteArray windows1257(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1257", &status);
    QByteArray out(text.size() * 2 + 8, '\0');
    const int n =
        ucnv_fromUChars(conv, out.data(), int(out.size()),
                        reinterpret_cast<const UChar*>(text.utf16()), int(text.size()), &status);
    ucnv_close(conv);
    EXPECT_TRUE(U_SUCCESS(status));
    return out.left(n);
}

struct Read {
    Dialect dialect;
    CsvFile file;
    std::optional<ReadProblem> problem;
};

Read readBytes(const QByteArray& bytes, int preview = 0) {
    Read r;
    // As the program reads a file: its dialect from the first megabyte.
    constexpr int kHead = 1 << 20;
    r.dialect = sniffDialect(bytes.left(kHead), bytes.size() <= kHead);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    r.problem = readCsv(buffer, r.dialect, &r.file, preview);
    return r;
}

QStringList rowsOf(const CsvFile& file) {
    QStringList out;
    for (int r = 0; r < file.rows.size(); ++r)
        out << QStringLiteral("%1:").arg(file.rows.line(r)) + file.rows.fields(r).join(u'|');
    return out;
}

} // namespace

TEST(CsvReader, FilesOfEveryDialectReadAlike) {
    const QString header = QStringLiteral("Klass;Tootja;Märkmed");
    const struct {
        const char* name;
        QByteArray bytes;
        Encoding encoding;
        QChar separator;
    } cases[] = {
        {"the program's export: UTF-8 with BOM, quoted, CR LF",
         QByteArray("\xEF\xBB\xBF") +
             QStringLiteral("\"Klass\";\"Tootja\";\"Märkmed\"\r\n\"Arvuti\";\"Õunapuu "
                            "OÜ\";\"24\"\" ekraan\"\r\n\"Šahh\";\"Žürii\";\"\"\r\n")
                 .toUtf8(),
         Encoding::Utf8, u';'},
        {"an older export: Windows-1257 without BOM",
         windows1257(QStringLiteral("\"Klass\";\"Tootja\";\"Märkmed\"\r\n\"Arvuti\";\"Õunapuu "
                                    "OÜ\";\"24\"\" ekraan\"\r\n\"Šahh\";\"Žürii\";\"\"\r\n")),
         Encoding::Windows1257, u';'},
        {"LibreOffice: comma, quoted only where needed, LF",
         QStringLiteral("Klass,Tootja,Märkmed\nArvuti,Õunapuu OÜ,\"24\"\" ekraan\"\nŠahh,Žürii,\n")
             .toUtf8(),
         Encoding::Utf8, u','},
        {"LibreOffice: tab",
         QStringLiteral(
             "Klass\tTootja\tMärkmed\nArvuti\tÕunapuu OÜ\t\"24\"\" ekraan\"\nŠahh\tŽürii\t\n")
             .toUtf8(),
         Encoding::Utf8, u'\t'},
        {"Excel: UTF-16 with BOM, tab, CR LF",
         utf16le(QStringLiteral("Klass\tTootja\tMärkmed\r\nArvuti\tÕunapuu OÜ\t\"24\"\" "
                                "ekraan\"\r\nŠahh\tŽürii\t\r\n")),
         Encoding::Utf16Le, u'\t'},
        {"semicolons, no quotes, no final line end",
         QStringLiteral("Klass;Tootja;Märkmed\nArvuti;Õunapuu OÜ;24\" ekraan\nŠahh;Žürii;")
             .toUtf8(),
         Encoding::Utf8, u';'},
    };
    for (const auto& c : cases) {
        const Read r = readBytes(c.bytes);
        ASSERT_FALSE(r.problem) << c.name << ": " << r.problem->message.toStdString();
        EXPECT_EQ(r.dialect.encoding, c.encoding) << c.name;
        EXPECT_EQ(r.dialect.separator, c.separator) << c.name;
        EXPECT_EQ(r.file.header.join(u';'), header) << c.name;
        EXPECT_EQ(rowsOf(r.file), QStringList({"2:Arvuti|Õunapuu OÜ|24\" ekraan", "3:Šahh|Žürii|"}))
            << c.name;
    }
}

TEST(CsvReader, QuotedLineBreaksStayInTheirFieldAndLinesCountOn) {
    const Read r =
        readBytes(QByteArray("\"Tootja\";\"Märkmed\"\r\n\"HP\";\"Rida 1\r\nRida 2\r\n\"\r\n"
                             "\n;\r\n\"Dell\";\"a\nb\"\r\n\"Lenovo\";\"x\"\r\n"));
    ASSERT_FALSE(r.problem) << r.problem->message.toStdString();
    // The empty line and the row of empty fields are left out, and counted.
    EXPECT_EQ(rowsOf(r.file), QStringList({"2:HP|Rida 1\nRida 2\n", "7:Dell|a\nb", "9:Lenovo|x"}));
    EXPECT_EQ(r.file.blankRows, 1);
}

TEST(CsvReader, AFormulaLikeCellIsTextAsTyped) {
    const Read r = readBytes(QByteArray("Tootja;Mudel;Märkmed;IP\n=SUM(A1);+372 5555;-5;@x\n"));
    ASSERT_FALSE(r.problem);
    EXPECT_EQ(r.file.rows.fields(0), QStringList({"=SUM(A1)", "+372 5555", "-5", "@x"}));
}

TEST(CsvReader, BadFilesNameTheLineThatStopsThem) {
    QByteArray million("Klass;Tootja\n");
    million.reserve(4'200'000);
    for (int i = 0; i < 1'000'000; ++i)
        million.append("a;b\n");
    const struct {
        const char* name;
        QByteArray bytes;
        int line;
        const char* contains;
    } cases[] = {
        {"empty", QByteArray(), 1, "Fail on tühi"},
        {"only a byte-order mark and blank lines", QByteArray("\xEF\xBB\xBF\r\n\r\n"), 1,
         "Fail on tühi"},
        {"header only", QByteArray("Klass;Tootja\r\n"), 1, "ainult päiserida"},
        {"a row with another column count", QByteArray("Klass;Tootja\na;b\na;b;c\n"), 3,
         "Real 3 on 3 välja, päisereal aga 2"},
        {"a NUL byte", QByteArray("Klass;Tootja\na;b\na;\0b\n", 22), 3, "NUL"},
        {"a control character", QByteArray("Klass;Tootja\na;\x01\n"), 2, "juhtmärk 0x01"},
        {"a quote left open", QByteArray("Klass;Tootja\na;\"b\nc;d\n"), 2,
         "algav jutumärkides väli ei lõpe"},
        {"1,000,000 rows", million, 250002, "üle 250 000 andmerea"},
    };
    for (const auto& c : cases) {
        const Read r = readBytes(c.bytes);
        ASSERT_TRUE(r.problem) << c.name;
        EXPECT_EQ(r.problem->line, c.line) << c.name;
        EXPECT_TRUE(r.problem->message.contains(QString::fromUtf8(c.contains)))
            << c.name << ": " << r.problem->message.toStdString();
    }
}

TEST(CsvReader, BytesInvalidInTheChosenEncodingNameTheirLine) {
    // Valid UTF-8 for its first megabyte is taken for UTF-8; the Windows-1257 "õ" far below is
    // not, and the user is told where, so that another encoding can be chosen.
    QByteArray bytes("Klass;Tootja\n");
    while (bytes.size() < (1 << 20) + 10)
        bytes.append("Arvuti;Dell\n");
    const int lines = int(bytes.count('\n'));
    bytes.append("Arvuti;\xF5un\n");
    Read r = readBytes(bytes);
    EXPECT_EQ(r.dialect.encoding, Encoding::Utf8);
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->line, lines + 1);
    EXPECT_TRUE(r.problem->message.contains("UTF-8")) << r.problem->message.toStdString();

    // The user's choice of Windows-1257 reads it; one of its undefined bytes is refused there.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvFile file;
    EXPECT_FALSE(readCsv(buffer, {Encoding::Windows1257, u';'}, &file));
    EXPECT_EQ(file.rows.fields(file.rows.size() - 1), QStringList({"Arvuti", "õun"}));
    QBuffer undefined;
    undefined.setData(QByteArray("Klass;Tootja\na;b\nc;\x98\n"));
    undefined.open(QIODevice::ReadOnly);
    const auto problem = readCsv(undefined, {Encoding::Windows1257, u';'}, &file);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, 3);
}

TEST(CsvReader, PreviewStopsAfterItsRows) {
    const Read r = readBytes(QByteArray("a;b\n1;2\n3;4\n5;6\n7\n"), 2);
    EXPECT_FALSE(r.problem); // the short row beyond the preview is not read yet
    EXPECT_EQ(r.file.rows.size(), 2);
}

TEST(CsvReader, SpreadsheetsAreToldHowToBecomeCsv) {
    const auto ods = spreadsheetProblem(QByteArray("PK\x03\x04rest"), "/tmp/Vara.ods");
    ASSERT_TRUE(ods);
    EXPECT_TRUE(ods->message.contains("„Vara.ods“ on arvutustabel"));
    EXPECT_TRUE(ods->message.contains("„Salvesta kui“"));
    EXPECT_TRUE(spreadsheetProblem(QByteArray("\xD0\xCF\x11\xE0"), "vana.dat"));
    EXPECT_TRUE(spreadsheetProblem(QByteArray("a;b"), "tabel.xlsx"));
    EXPECT_FALSE(spreadsheetProblem(QByteArray("a;b"), "vara.csv"));
}

TEST(TextDecoding, Windows1257IsTheBalticCodePage) {
    // Every byte against ICU's table of the code page. The bytes the code page leaves undefined
    // are refused: ICU has no character for them or a C1 control, which is no text either.
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1257", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        UChar out[4];
        status = U_ZERO_ERROR;
        const int n = ucnv_toUChars(conv, out, 4, &byte, 1, &status);
        QString mine;
        const bool ok = Decoder(Encoding::Windows1257).decode(QByteArray(1, byte), true, mine);
        if (U_FAILURE(status) || n != 1 || (out[0] >= 0x80 && out[0] <= 0x9F)) {
            EXPECT_FALSE(ok) << "byte " << b;
        } else {
            ASSERT_TRUE(ok) << "byte " << b;
            EXPECT_EQ(mine, QString(QChar(out[0]))) << "byte " << b;
        }
    }
    ucnv_close(conv);
}

TEST(TextDecoding, Utf8SplitBetweenPiecesAndRefusedForms) {
    const QByteArray word = QStringLiteral("Õun 😀").toUtf8();
    for (int cut = 0; cut <= word.size(); ++cut) {
        Decoder d(Encoding::Utf8);
        QString text;
        ASSERT_TRUE(d.decode(word.left(cut), false, text)) << cut;
        ASSERT_TRUE(d.decode(word.mid(cut), true, text)) << cut;
        EXPECT_EQ(text, QStringLiteral("Õun 😀")) << cut;
    }
    for (const QByteArray& bad :
         {QByteArray("\xC0\xAF"), QByteArray("\xED\xA0\x80"), QByteArray("\xF4\x90\x80\x80"),
          QByteArray("a\x80"), QByteArray("\xC3")}) {
        QString text;
        EXPECT_FALSE(Decoder(Encoding::Utf8).decode(bad, true, text)) << bad.toHex().data();
    }
    EXPECT_EQ(detectEncoding(QByteArray("\xC3"), false), Encoding::Utf8); // cut off, not wrong
    EXPECT_EQ(detectEncoding(QByteArray("\xC3"), true), Encoding::Windows1257);
}
