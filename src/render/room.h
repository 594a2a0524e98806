#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <array>

// The pictures of the room and the compositor's own state. `work` is the
// room as it should look (darkened where the room is dark); `main` is what
// the window shows; `back` is the empty room with the door drawn in.
struct Room {
    QImage back;
    QImage work;
    QImage main;
    QImage shelf_save;                // the shelf region with its books, never darkened
    std::array<QImage, 20> src;       // sprite slots of the room figure
    std::array<QImage, 10> src2;      // close-up slots
    std::array<QImage, 9> item;       // item sheets, item i in item[i - 1]
    std::array<QImage, 6> book;       // spines, genre g in book[g - 1]
    std::array<QImage, 2> coat;       // rack without and with the coat
    std::array<QImage, 2> window;     // shutters closed and open
    QImage scene;                     // twelve views out of the window
    QImage door;                      // closed above, open below
    QImage shirt;
    QImage shoes;
    QImage sitem;                     // the seasonal item on display
    QImage gaku_pic;                  // the picture in the frame

    QRect SpriteRect;                 // the character sprite last drawn
    bool SpriteDrawn = false;
    int ClothesOff = 0;
    bool ShoesOff = false;            // his shoes stand by the bed
    int SavedActStep = 0;

    QRegion unrefreshed;              // presented to `main`, not yet repainted
};
