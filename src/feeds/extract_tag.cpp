#include "extract_tag.h"

#include <optional>

namespace {

// Where the text after the first openTag begins. A tag "<name>" stands also
// for "<name" followed by white space, its attributes and ">".
std::optional<qsizetype> afterOpenTag(const QString& text, const QString& openTag)
{
    if (!openTag.endsWith(u'>')) {
        const qsizetype at = text.indexOf(openTag);
        return at < 0 ? std::nullopt : std::optional(at + openTag.size());
    }
    const QStringView name = QStringView(openTag).chopped(1);
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype next = at + name.size();
        if (next < text.size() && text[next] == u'>')
            return next + 1;
        if (next < text.size() && text[next].isSpace()) {
            const qsizetype end = text.indexOf(u'>', next);
            return end < 0 ? std::nullopt : std::optional(end + 1);
        }
    }
    return std::nullopt;
}

} // namespace

QString TagCutter::ExtractTag(bool keepRest, const QString& text, const QString& openTag, const QString& closeTag)
{
    if (text.isEmpty())
        return {};
    // Without openTag, as if it stood at the 1-based position 0.
    const qsizetype start = afterOpenTag(text, openTag).value_or(openTag.size() - 1);
    if (start < 0 || start >= text.size())
        return {};
    const qsizetype close = text.indexOf(closeTag, start);
    if (close < 0)
        return {};
    // `text` may be TagRest itself: take the result before TagRest changes.
    QString result = text.mid(start, close - start);
    if (keepRest)
        TagRest = text.mid(close + closeTag.size());
    return result;
}
