#pragma once

#include "life/atelier.h"
#include "platform/picture.h"

// Gives the atelier's room plain pictures of the right sizes, each pixel
// telling where it came from, so drawing can be checked pixel by pixel
// without the generated art.
inline QImage patterned(int w, int h, int seed)
{
    QImage image = picture::surface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 3 + seed * 5) & 0xFF, (x + y + seed * 11) & 0xFF));
    return image;
}

inline void installSyntheticRoom(Atelier& a)
{
    Room& r = a.stage.room;
    r.back = patterned(780, 600, 1);
    r.work = picture::surface(780, 600);
    r.main = picture::surface(780, 600);
    r.shelf_save = picture::surface(326, 224);
    r.door = patterned(45, 740, 2);
    r.scene = patterned(94, 912, 3);
    r.window = {patterned(94, 76, 4), patterned(94, 76, 5)};
    r.coat = {patterned(63, 82, 6), patterned(63, 82, 7)};
    r.shirt = patterned(80, 49, 8);
    r.shoes = patterned(46, 50, 9);
    const QSize items[9] = {{18, 72}, {36, 150}, {36, 198}, {57, 100}, {66, 66}, {36, 168}, {30, 90}, {80, 80}, {65, 84}};
    for (int i = 0; i < 9; ++i)
        r.item[size_t(i)] = patterned(items[i].width(), items[i].height(), 20 + i);
    const QSize spines[6] = {{4, 30}, {4, 44}, {8, 26}, {6, 34}, {8, 38}, {10, 40}};
    for (int i = 0; i < 6; ++i)
        r.book[size_t(i)] = patterned(spines[i].width(), spines[i].height(), 40 + i);
    r.gaku_pic = patterned(70, 70, 50);
}
