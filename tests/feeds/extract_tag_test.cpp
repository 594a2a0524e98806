#include "feeds/extract_tag.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* open;
    const char* close;
    const char* result;
    const char* rest; // TagRest afterwards; "(kept)" when untouched
};

const Case kCases[] = {
    {"a<t>x</t>b", "<t>", "</t>", "x", "b"},
    {"<t></t>", "<t>", "</t>", "", ""},
    // The first opening tag counts, and the first closing tag after it.
    {"<t>1</t><t>2</t>", "<t>", "</t>", "1", "<t>2</t>"},
    {"</t><t>x</t>", "<t>", "</t>", "x", ""},
    // No closing tag: nothing, and the rest is left alone.
    {"<t>x", "<t>", "</t>", "", "(kept)"},
    // No opening tag: the result begins at the character whose position is
    // the opening tag's length (the 9th for "<item rdf").
    {"12345678ABC</item>rest", "<item rdf", "</item>", "ABC", "rest"},
    {"abc</t>d", "<t>", "</t>", "c", "d"},
    {"ab</t>c", "<t>", "</t>", "", "c"},
    // A text shorter than the opening tag that lacks it gives nothing.
    {"a", "<item rdf", "</item>", "", "(kept)"},
    {"", "<t>", "</t>", "", "(kept)"},
    // Comparisons are case-sensitive.
    {"<T>x</T><t>y</t>", "<t>", "</t>", "y", ""},
    // Character references and line breaks stay as they are.
    {"<t> a &amp;\r\nb </t>", "<t>", "</t>", " a &amp;\r\nb ", ""},
    // A whole tag is found with attributes too, and the text begins after them;
    // a longer name that begins with the tag's is another tag.
    {"<title xml:lang=\"ja\">x</title>r", "<title>", "</title>", "x", "r"},
    {"<link\n xml:base=\"b\"\n>x</link>", "<link>", "</link>", "x", ""},
    {"<titles>no</titles><title>x</title>", "<title>", "</title>", "x", ""},
    {"<item rdf:about=\"a\">x</item>", "<item rdf", "</item>", ":about=\"a\">x", ""},
};

TEST(ExtractTag, CutsBetweenTheTags)
{
    for (const Case& c : kCases) {
        TagCutter cut;
        cut.TagRest = QStringLiteral("(kept)");
        const QString result = cut.ExtractTag(true, QString::fromUtf8(c.text), QString::fromUtf8(c.open),
                                              QString::fromUtf8(c.close));
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(cut.TagRest, QString::fromUtf8(c.rest)) << c.text;
    }
}

TEST(ExtractTag, LeavesTheRestAloneWithoutKeepRest)
{
    TagCutter cut;
    cut.TagRest = QStringLiteral("before");
    EXPECT_EQ(cut.ExtractTag(false, QStringLiteral("<t>x</t>after"), QStringLiteral("<t>"), QStringLiteral("</t>")),
              QStringLiteral("x"));
    EXPECT_EQ(cut.TagRest, QStringLiteral("before"));
}

TEST(ExtractTag, CutsFromItsOwnRest)
{
    TagCutter cut;
    cut.TagRest = QStringLiteral("<i>1</i><i>2</i>");
    EXPECT_EQ(cut.ExtractTag(true, cut.TagRest, QStringLiteral("<i>"), QStringLiteral("</i>")), QStringLiteral("1"));
    EXPECT_EQ(cut.ExtractTag(true, cut.TagRest, QStringLiteral("<i>"), QStringLiteral("</i>")), QStringLiteral("2"));
    EXPECT_EQ(cut.TagRest, QString());
}

TEST(ExtractTag, FindsTagsFarBeyondSixteenBitPositions)
{
    const QString text = QString(100'000, u'x') + QStringLiteral("<t>deep</t>") + QString(50'000, u'y');
    TagCutter cut;
    EXPECT_EQ(cut.ExtractTag(true, text, QStringLiteral("<t>"), QStringLiteral("</t>")), QStringLiteral("deep"));
    EXPECT_EQ(cut.TagRest.size(), 50'000);
}

} // namespace
