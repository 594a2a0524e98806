/*
 * Palette lookups: of turns a tone into its three colours, + concatenates lists in order, and
 * isOneOf matches pixels on RGB alone, ignoring alpha.
 */
#include "part_colours.h"

namespace part_colours {

Colours of(const porun::assets::Tone& t)
{
    return {t.base, t.shade, t.light};
}

Colours operator+(Colours a, const Colours& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool isOneOf(QRgb pixel, const Colours& colours)
{
    for (const QColor& c : colours)
        if ((pixel & 0xFFFFFFu) == (c.rgb() & 0xFFFFFFu))
            return true;
    return false;
}

} // namespace part_colours
