/*
 * Checks that DecodeBody picks a codec for fetched bytes and that DeclaredCharset finds a declared
 * name near the start. Table rows give a body, a header charset and a substring the decoded text
 * must contain. Together they show that a known header charset beats a declaration. Without one, a
 * declaration, meta tag, byte-order mark or UTF-8 decides, and bad bytes become U+FFFD.
 */
#include "feeds/text_decoding.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// "ニュース①～" in CP932, with the two characters only the Windows form has.
const QByteArray kCp932 = QByteArray::fromHex("836a8385815b83588740" "8160");
const QString kNews = QStringLiteral("ニュース①～");
const QByteArray kEucJp = QByteArray::fromHex("a5cba5e5a1bca5b9"); // "ニュース"

// Only the declaration names the codec, unless a header is also given.
QByteArray xml(const char* encoding, const QByteArray& text)
{
    return "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) + "\"?><t>" + text + "</t>";
}

struct Case {
    const char* what;
    QByteArray body;
    QByteArray header;
    QString contains;
};

TEST(DecodeBody, FollowsHeaderDeclarationMarkAndDefault)
{
    QStringEncoder toUtf16(QStringConverter::Utf16LE);
    // With no header or declaration, only the little-endian byte-order mark can select UTF-16
    // here.
    const QByteArray utf16 = QByteArray::fromHex("fffe") + QByteArray(toUtf16(QStringLiteral("<t>ニュース</t>")));
    // The header row set against a UTF-8 declaration, and the unknown header row set against
    // EUC-JP, fix which source wins.
    const Case cases[] = {
        {"header charset", "<t>" + kCp932 + "</t>", "Shift_JIS", kNews},
        {"header charset in other case", "<t>" + kCp932 + "</t>", "shift_jis", kNews},
        {"header before declaration", xml("UTF-8", kEucJp), "EUC-JP", QStringLiteral("ニュース")},
        {"xml declaration", xml("Shift_JIS", kCp932), {}, kNews},
        {"xml declaration EUC-JP", xml("EUC-JP", kEucJp), {}, QStringLiteral("ニュース")},
        {"meta charset", "<html><head><meta charset=\"euc-jp\"></head>" + kEucJp, {}, QStringLiteral("ニュース")},
        {"meta http-equiv",
         "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=x-sjis\">" + kCp932, {}, kNews},
        {"unknown header charset falls through", xml("EUC-JP", kEucJp), "no-such-code", QStringLiteral("ニュース")},
        {"byte-order mark", utf16, {}, QStringLiteral("<t>ニュース</t>")},
        {"default UTF-8", QStringLiteral("<t>ニュース</t>").toUtf8(), {}, QStringLiteral("<t>ニュース</t>")},
        {"single-byte code page", "<t>caf\xe9</t>", "windows-1252", QStringLiteral("café")},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(DecodeBody(c.body, c.header).contains(c.contains)) << c.what << ": " << DecodeBody(c.body, c.header).toStdString();
}

TEST(DecodeBody, TurnsUndecodableBytesIntoReplacementCharacters)
{
    // The EUC-JP row asks only for "a" then U+FFFD, so it holds whether or not the b after the cut
    // lead byte survives.
    const Case cases[] = {
        {"UTF-8", "a\xff\xfe" "b", {}, QStringLiteral("a\uFFFD\uFFFDb")},
        {"CP932", "a\xff" "b", "Shift_JIS", QStringLiteral("a\uFFFDb")},
        {"EUC-JP", "a\xa5" "b", "EUC-JP", QStringLiteral("a\uFFFD")},
    };
    for (const Case& c : cases) {
        const QString text = DecodeBody(c.body, c.header);
        EXPECT_TRUE(text.contains(c.contains)) << c.what << ": " << text.toStdString();
        // No bad byte may come out as U+001A.
        EXPECT_FALSE(text.contains(QChar(0x1A))) << c.what;
    }
    // A control character that stands in the body stays.
    EXPECT_EQ(DecodeBody("a\x1a" "b", "Shift_JIS"), QStringLiteral("a\x1a" "b"));
}

TEST(DeclaredCharset, FindsTheNameNearTheStart)
{
    EXPECT_EQ(DeclaredCharset(xml("EUC-JP", "x")), "EUC-JP");
    EXPECT_EQ(DeclaredCharset("<?xml version='1.0' encoding='utf-8'?>"), "utf-8");
    EXPECT_EQ(DeclaredCharset("<meta http-equiv=\"content-type\" content=\"text/html;charset=Shift_JIS\">"), "Shift_JIS");
    EXPECT_EQ(DeclaredCharset("<p>charset=EUC-JP</p>"), "");
    // 9000 leading spaces push the tag past the part of the start that is scanned.
    EXPECT_EQ(DeclaredCharset(QByteArray(9000, ' ') + "<meta charset=\"EUC-JP\">"), "");
}

} // namespace
