/*
 * Makes outside text fit to keep. Line breaks, and for Printable every other control character,
 * become single spaces through one shared pass. CutToLength then trims the result to a bound, and
 * each FromOutside helper cleans before it cuts.
 */
#include "outside_text.h"

#include <algorithm>

namespace {

constexpr char16_t kLineBreaks[] = {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'};

bool isLineBreak(QChar c)
{
    return std::find(std::begin(kLineBreaks), std::end(kLineBreaks), c.unicode()) != std::end(kLineBreaks);
}

bool isLineBreakOrControl(QChar c) { return isLineBreak(c) || c.category() == QChar::Other_Control; }

// The text with each character `spaced` names turned into one space, CR LF
// counting as one.
QString spacedOut(const QString& text, bool (*spaced)(QChar))
{
    // Text with nothing to replace is returned unchanged, without running the loop.
    if (std::none_of(text.begin(), text.end(), spaced))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF is one break: its LF gives the space.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        line += spaced(text[i]) ? QChar(u' ') : text[i];
    }
    return line;
}

} // namespace

QString CutToLength(const QString& text, qsizetype chars)
{
    if (text.size() <= chars)
        return text;
    qsizetype end = chars;
    // Here text.size() > chars, so text[end] is in range. Example: chars 5 with a surrogate pair
    // at indexes 4 and 5 gives end 4, so the result keeps 4 units rather than half a pair.
    if (end > 0 && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate())
        --end;
    return text.left(end);
}

QString OnOneLine(const QString& text) { return spacedOut(text, isLineBreak); }

QString Printable(const QString& text) { return spacedOut(text, isLineBreakOrControl); }

QString TitleFromOutside(const QString& text) { return CutToLength(Printable(text), kTitleChars); }

// Trimming after Printable also drops ends that were line breaks or controls; trimming before the
// cut makes the bound count only the kept title.
QString PageTitleFromOutside(const QString& text) { return CutToLength(Printable(text).trimmed(), kTitleChars); }

QString LinkFromOutside(const QString& text) { return CutToLength(Printable(text), kAddressChars); }
