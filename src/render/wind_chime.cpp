/*
 * Each tick plays the chime sound when Wopen is nonzero and a 1-in-30 draw hits.
 */
#include "wind_chime.h"

#include "stage.h"
#include "state/timing.h"
#include "platform/random_source.h"

void fu_timer_Tick(Stage& a)
{
    if (a.core.g.Wopen != 0 && floorInt(a.core.Rand() * 30) + 1 == 1)
        PlaySoundAsync(a.core, QStringLiteral("fuurin"));
}
