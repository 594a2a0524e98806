#pragma once

#include <QString>

// Cuts texts out of a feed by plain, case-sensitive substring searches.
struct TagCutter {
    // The text after the closing tag of the last extraction that asked to
    // keep it.
    QString TagRest;

    // The text between the first openTag and the first closeTag after it,
    // or empty when closeTag does not follow. An openTag written as an
    // element's whole tag, "<title>", is also found with attributes,
    // `<title xml:lang="ja">`, and the text begins after its ">". With
    // keepRest, TagRest becomes what follows the closing tag. When openTag
    // does not occur the search runs as if it stood just before the text: the
    // result then begins at the character whose (1-based) position is
    // openTag's length.
    QString ExtractTag(bool keepRest, const QString& text, const QString& openTag, const QString& closeTag);
};
