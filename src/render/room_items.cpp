/*
 * Draws or erases one item's rectangle in `work`, taking the place and the keyed flag from
 * ItemInfo. It then darkens the rectangle, presents it and optionally refreshes. The picture frame
 * also gets gaku_pic copied into its inset while pic.bmp exists in the app folder.
 */
#include "room_items.h"

#include "stage.h"
#include "compositor.h"
#include "darken.h"
#include "platform/picture.h"
#include "state/items.h"
#include "state/room_plan.h"
#include "transparent_draw.h"

#include <QFileInfo>

QRect ItemRect(int item) { return ItemInfo(item).place; }

void DrawRoomItem(Stage& a, int index, int frame, int refresh)
{
    const int kind = std::abs(index);
    const QRect r = ItemRect(kind);
    // An item without a place presents nothing.
    if (r.isEmpty())
        return;
    // A keyed item is laid over what is there, lightened back first; its
    // place is erased like any other.
    const bool keyed = index > 0 && ItemInfo(kind).keyed;
    if (keyed)
        LightenRect(a, r.x(), r.y(), r.width(), r.height());
    else
        RestoreRect(a, r);
    const QImage& sheet = a.room.item[size_t(kind - 1)];
    if (keyed) {
        // A keyed item is always drawn from the top of its sheet; frame is ignored.
        TransparentDraw(a.room.work, r.x(), r.y(), r.width(), r.height(), sheet);
    } else if (index > 0) {
        // Frames are stacked vertically; frame 2 of a 40-pixel-high item starts at row 80.
        picture::copyRect(a.room.work, r.x(), r.y(), sheet, 0, r.height() * frame, r.width(), r.height());
        const QRect& inset = roomplan::framedPicture;
        // The existence of the file is checked on every draw of the frame; without it, only the
        // sheet's own picture shows.
        if (index == item::PictureFrame && QFileInfo::exists(a.core.AppDir + QStringLiteral("/pic.bmp")))
            picture::copyRect(a.room.work, inset.x(), inset.y(), a.room.gaku_pic, 0, 0, inset.width(), inset.height());
    }
    DarkenRect(a, r.x(), r.y(), r.width(), r.height());
    Present(a, r);
    if (refresh == 1)
        RefreshMain(a);
}
