/*
 * Takes what was typed for detours 1 to 3 into those slots and words the message of the editor's
 * address test. Slot 0 of the array is never touched.
 */
#include "detour_addresses.h"

#include "feed_parse.h"

void StoreDetourAddresses(std::array<DetourFeed, 4>& Feeds, const std::array<QString, 3>& typed)
{
    for (int n = 1; n <= 3; ++n) {
        DetourFeed& feed = Feeds[size_t(n)];
        const QString& text = typed[size_t(n - 1)];
        if (text.isEmpty()) {
            feed.RDF_url.clear();
        } else if (text.compare(feed.RDF_url, Qt::CaseInsensitive) != 0) {
            feed.RDF_url = text;
            std::fill_n(feed.RDF_New_flag.begin(), kDetourItems, 0);
            feed.RDF_Last_read = DateTime();
        }
    }
}

QString DetourTestMessage(bool failed, const QString& title)
{
    if (failed)
        return QStringLiteral("このURLは寄り道として使用できません");
    return QStringLiteral("タイトル: ") + title + QStringLiteral("\r\nこのURLは寄り道として使用可能です");
}
