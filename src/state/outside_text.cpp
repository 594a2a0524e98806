#include "outside_text.h"

#include <algorithm>

namespace {

constexpr char16_t kLineBreaks[] = {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'};

bool isLineBreak(QChar c)
{
    return std::find(std::begin(kLineBreaks), std::end(kLineBreaks), c.unicode()) != std::end(kLineBreaks);
}

} // namespace

QString CutToLength(const QString& text, qsizetype chars)
{
    if (text.size() <= chars)
        return text;
    qsizetype end = chars;
    if (end > 0 && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return text.left(end);
}

QString OnOneLine(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isLineBreak))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF is one break: its LF gives the space.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        line += isLineBreak(text[i]) ? QChar(u' ') : text[i];
    }
    return line;
}

QString TitleFromOutside(const QString& text) { return CutToLength(OnOneLine(text), kTitleChars); }

QString LinkFromOutside(const QString& text) { return CutToLength(OnOneLine(text), kAddressChars); }
