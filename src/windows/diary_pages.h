#pragma once

#include <QList>
#include <algorithm>
#include <QString>

// The diary split into its entries at the marker lines "PORUN_D#", the
// oldest first. A marker inside an entry's text starts a new page there.
class DiaryPages {
public:
    explicit DiaryPages(QString text);

    int pageCount() const { return int(starts_.size()); }
    // Entry k (1 = the oldest): from just after its marker line up to the
    // next marker, the newest up to the end of the text.
    QString page(int k) const;

private:
    QString text_;
    QList<qsizetype> markers_; // where each marker begins
    QList<qsizetype> starts_;  // where each entry's text begins
};

// Which entry the viewer shows and which of its page buttons work: "最初の
// ページ" and "→" (older) while an older entry exists, "最後のページ" and "←"
// (newer) while a newer one does. It opens on the newest entry (0 when the
// diary is empty).
struct DiaryPager {
    int page = 0;
    int pageCount = 0;

    static DiaryPager openedOn(int pageCount) { return {pageCount, pageCount}; }
    void toNewest() { page = pageCount; }
    void toOldest() { page = pageCount > 0 ? 1 : 0; }
    void toNewer() { page = std::min(page + 1, pageCount); }
    void toOlder() { page = std::max(page - 1, pageCount > 0 ? 1 : 0); }
    bool olderEnabled() const { return page > 1; }
    bool newerEnabled() const { return page < pageCount; }
};
