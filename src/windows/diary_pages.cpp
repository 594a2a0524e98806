/*
 * Splits the diary text into pages at each marker. It keeps where each marker sits and where its
 * page text starts, just past the marker and its line end.
 */
#include "diary_pages.h"

namespace {

const QString kMarker = QStringLiteral("PORUN_D#");
constexpr qsizetype kLineEnd = 2; // CR LF after the marker

} // namespace

DiaryPages::DiaryPages(QString text) : text_(std::move(text))
{
    for (qsizetype at = text_.indexOf(kMarker); at >= 0;) {
        // The clamp keeps a marker at the very end inside the text. For "PORUN_D#\r\nabc", the
        // start is 10 and page 1 is "abc".
        const qsizetype start = std::min(at + kMarker.size() + kLineEnd, text_.size());
        markers_ << at;
        starts_ << start;
        at = text_.indexOf(kMarker, start);
    }
}

QString DiaryPages::page(int k) const
{
    // Pages count from 1; a number outside 1 to pageCount gives an empty string.
    if (k < 1 || k > pageCount())
        return {};
    const qsizetype start = starts_[k - 1];
    // A page ends at the next marker; the last page runs to the end of the text.
    const qsizetype end = k < pageCount() ? markers_[k] : text_.size();
    return text_.mid(start, end - start);
}
