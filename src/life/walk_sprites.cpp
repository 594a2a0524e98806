#include "walk.h"

#include "life/atelier.h"
#include "render/compositor.h"

void LoadWalkSprites(Atelier& a)
{
    const int act = a.g.Act_no;
    int set = 2;
    int frames = 16;
    if (act == 13 || act == 15 || act == 28) {
        set = 1;
        frames = 11;
    } else if (act == 8 || (act >= 17 && act <= 20)) {
        set = 3;
        frames = 12;
    }
    for (int i = 0; i < frames; ++i)
        LoadSprite(a, i, QStringLiteral("sporun%1_%2").arg(set).arg(i + 1));
}
