#include "room_items.h"

#include "stage.h"
#include "compositor.h"
#include "darken.h"
#include "platform/picture.h"
#include "transparent_draw.h"

#include <QFileInfo>

namespace {

constexpr QRect kItemRects[10] = {
    {},
    {118, 272, 18, 72},  // magic hand
    {148, 294, 36, 50},  // doll of Porun
    {198, 280, 36, 66},  // doll of Mim
    {252, 294, 57, 50},  // treasure box
    {308, 308, 66, 33},  // toy tank
    {382, 284, 36, 56},  // toy vacuum
    {340, 506, 30, 45},  // lantern
    {445, 118, 80, 80},  // picture frame
    {658, 353, 65, 84},  // cat cushion
};

} // namespace

QRect ItemRect(int item) { return item >= 1 && item <= 9 ? kItemRects[item] : QRect(); }

void DrawRoomItem(Stage& a, int index, int frame, int refresh)
{
    const int item = std::abs(index);
    const QRect r = ItemRect(item);
    if (r.isEmpty())
        return;
    if (index == 9)
        LightenRect(a, r.x(), r.y(), r.width(), r.height());
    else
        RestoreRect(a, r);
    if (index == 9) {
        TransparentDraw(a.room.work, r.x(), r.y(), r.width(), r.height(), a.room.item[8]);
    } else if (index > 0) {
        picture::copyRect(a.room.work, r.x(), r.y(), a.room.item[size_t(item - 1)], 0, r.height() * frame, r.width(),
                          r.height());
        if (index == 8 && QFileInfo::exists(a.AppDir + QStringLiteral("/pic.bmp")))
            picture::copyRect(a.room.work, 450, 123, a.room.gaku_pic, 0, 0, 70, 70);
    }
    DarkenRect(a, r.x(), r.y(), r.width(), r.height());
    Present(a, r);
    if (refresh == 1)
        RefreshMain(a);
}
