#include "extract_tag.h"

QString TagCutter::ExtractTag(bool keepRest, const QString& text, const QString& openTag, const QString& closeTag)
{
    // 1-based positions, 0 for "not found", as the rule is stated.
    const qsizetype open = text.isEmpty() ? 0 : text.indexOf(openTag) + 1;
    const qsizetype start = open + openTag.size();
    if (start == 0 || start > text.size())
        return {};
    const qsizetype close = text.indexOf(closeTag, start - 1) + 1;
    if (close == 0)
        return {};
    // `text` may be TagRest itself: take the result before TagRest changes.
    QString result = text.mid(start - 1, close - start);
    if (keepRest)
        TagRest = text.mid(close - 1 + closeTag.size());
    return result;
}
