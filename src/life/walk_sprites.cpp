/*
 * Loads the walk frames for the clothes set of Act_no into sprite slots from 0 on: 11 outdoor, 12
 * night or 16 indoor.
 */
#include "walk.h"

#include "render/compositor.h"
#include "render/stage.h"
#include "state/activities.h"

void LoadWalkSprites(Stage& a)
{
    const WalkSet set = FactsOf(a.core.g.Act_no).walkSet;
    const int frames = set == WalkSet::Outdoor ? 11 : set == WalkSet::Night ? 12 : 16;
    for (int i = 0; i < frames; ++i)
        LoadSprite(a, i, QStringLiteral("sporun%1_%2").arg(int(set)).arg(i + 1));
}
