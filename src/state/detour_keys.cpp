/*
 * Writes one detour's fields to the settings store under keys that carry the detour's number.
 */
#include "detour_keys.h"

#include "settings_fields.h"

using namespace settingsfield;

// No separator between the numbers: detour 2, item 3 gives "RDF_New_flag23".
QString newFlagKey(int n, int k) { return QStringLiteral("RDF_New_flag%1%2").arg(n).arg(k); }

void SaveDetourKeys(SettingsStore& s, int n, const DetourFeed& feed)
{
    s.save(indexed("RDF_url", n), feed.RDF_url);
    s.save(indexed("RDF_Title", n), feed.RDF_Title);
    writeDate(s, indexed("RDF_Last_read", n), feed.RDF_Last_read);
    writeInt(s, indexed("RDF_cnt", n), feed.RDF_cnt);
    // One flag is written for each item held, so it runs from 0 to RDF_cnt - 1.
    for (int k = 0; k < feed.RDF_cnt; ++k)
        writeInt(s, newFlagKey(n, k), feed.RDF_New_flag[size_t(k)]);
}
