#include "feeds/character_references.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodeCharacterReferences, DecodesXmlsNamedAndNumericReferencesOnly)
{
    const struct {
        const char16_t* text;
        const char16_t* decoded;
    } cases[] = {
        {u"R&amp;D &lt;b&gt; &quot;q&quot; &apos;a&apos;", u"R&D <b> \"q\" 'a'"},
        {u"&#12354;&#x3044;&#X3046; &#128512;", u"あいう \U0001F600"},
        {u"&amp;amp;", u"&amp;"}, // decoded once
        // Left as written: other names, no ";", references to no character
        // or to a control character, digits that are no number.
        {u"&copy; &nbsp; a & b &amp", u"&copy; &nbsp; a & b &amp"},
        {u"&#0; &#9; &#x7f; &#xD800; &#x110000; &#99999999999;", u"&#0; &#9; &#x7f; &#xD800; &#x110000; &#99999999999;"},
        {u"&#; &#x; &#-1; &#+65; &# 65; &#x0x41;", u"&#; &#x; &#-1; &#+65; &# 65; &#x0x41;"},
        {u"http://x/?a=1&amp;b=2&c=3", u"http://x/?a=1&b=2&c=3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCharacterReferences(QString::fromUtf16(c.text)), QString::fromUtf16(c.decoded))
            << QString::fromUtf16(c.text).toStdString();
}

} // namespace
