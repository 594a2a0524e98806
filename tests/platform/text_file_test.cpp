/*
 * Tests the text-file helpers. Lines are written in the code page with CR LF endings, then read
 * back, appended or encoded and decoded as single strings. Characters the code page lacks become
 * '?', JIS-style forms found in web text map onto the code page's own forms, and lead bytes are
 * recognised. A write into a folder that does not exist must report failure.
 */
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the file's raw bytes, so the tests see what was written rather than a decoded view.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(TextFile, WritesCp932WithCrLfAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book"));
    // The empty middle line must still get its own CR LF pair, which is what the doubled CR LF
    // check looks for.
    ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("10ガルドリア"), QString(), QStringLiteral("～①")}));
    // ガ = 83 4B, ル = 83 8B in the code page; ～ is its full-width tilde 81 60.
    EXPECT_TRUE(bytesOf(path).startsWith(QByteArray("10\x83\x4B\x83\x8B", 6)));
    EXPECT_TRUE(bytesOf(path).contains("\r\n\r\n"));
    EXPECT_EQ(textfile::readLines(path), (QStringList{QStringLiteral("10ガルドリア"), QString(), QStringLiteral("～①")}));
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The emoji is outside the code page, so it becomes a single '?' and the letters around it are
    // kept.
    EXPECT_EQ(textfile::encode(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(textfile::decode(textfile::encode(QStringLiteral("ポルン"))), QStringLiteral("ポルン"));
}

TEST(TextFile, JisFormsOfWebTextTakeTheirPlaceInTheCodePage)
{
    // Page titles often carry these forms; the code page holds each of them
    // under its own form, which is what reads back.
    struct Case {
        const char* text;
        QByteArray bytes;
        const char* readBack;
    };
    const Case cases[] = {
        {"〜", QByteArray("\x81\x60", 2), "～"}, // wave dash U+301C
        {"−", QByteArray("\x81\x7C", 2), "－"}, // minus sign U+2212
        {"‖", QByteArray("\x81\x61", 2), "∥"}, // double vertical line U+2016
        {"¢", QByteArray("\x81\x91", 2), "￠"},
        {"¬", QByteArray("\x81\xCA", 2), "￢"},
    };
    for (const Case& c : cases) {
        // The source text is UTF-8, so each case is converted before encoding, and the expected
        // bytes decode to the form the code page keeps.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(textfile::encode(text), c.bytes) << c.text;
        EXPECT_EQ(textfile::decode(c.bytes), QString::fromUtf8(c.readBack)) << c.text;
    }
}

TEST(TextFile, LeadBytesOfTwoByteCharacters)
{
    // The accepted bytes are the ends of two ranges, 0x81 to 0x9F and 0xE0 to 0xFC. The rejected
    // ones sit just outside those ranges, along with a plain ASCII letter.
    for (unsigned char c : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(textfile::isLeadByte(c)) << int(c);
    for (unsigned char c : {0x41, 0x80, 0xA0, 0xDF, 0xFD})
        EXPECT_FALSE(textfile::isLeadByte(c)) << int(c);
}

TEST(TextFile, AppendAddsToTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary"));
    // Each call supplies its own CR LF, so the two appends read back as two separate lines.
    ASSERT_TRUE(textfile::append(path, QStringLiteral("一\r\n")));
    ASSERT_TRUE(textfile::append(path, QStringLiteral("二\r\n")));
    EXPECT_EQ(textfile::readLines(path), (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
}

TEST(TextFile, ReportsAWriteThatFailed)
{
    QTemporaryDir dir;
    // The folder inside the temporary directory is never made, so each write must return false.
    EXPECT_FALSE(textfile::writeLines(dir.filePath(QStringLiteral("missing-folder/book")), {QStringLiteral("x")}));
    EXPECT_FALSE(textfile::append(dir.filePath(QStringLiteral("missing-folder/diary")), QStringLiteral("x")));
}

} // namespace
