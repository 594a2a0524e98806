#include "compositor.h"

#include "stage.h"
#include "bookshelf.h"
#include "darken.h"
#include "platform/picture.h"
#include "room_items.h"
#include "transparent_draw.h"

namespace {

const QRect kRoom(0, 0, 780, 600);
const QRect kShelf(107, 38, 326, 224);
const QRect kCoatRack(0, 518, 63, 82);
const QRect kDoor(20, 186, 45, 370);
const QRect kWindow(530, 118, 94, 76);
const QRect kWindowItem(558, 118, 16, 32);
const QRect kShoes(460, 394, 46, 50);
const QRect kClothes(347, 552, 80, 49);

void darken(Stage& a, const QRect& r) { DarkenRect(a, r.x(), r.y(), r.width(), r.height()); }
void lighten(Stage& a, const QRect& r) { LightenRect(a, r.x(), r.y(), r.width(), r.height()); }

void copyInto(QImage& target, const QPoint& at, const QImage& source, const QRect& from)
{
    picture::copyRect(target, at.x(), at.y(), source, from.x(), from.y(), from.width(), from.height());
}

bool isWindowKind(int kind) { return kind == 6 || kind == 8; }

} // namespace

void Present(Stage& a, const QRect& r)
{
    copyInto(a.room.main, r.topLeft(), a.room.work, r);
    a.room.unrefreshed += r.intersected(kRoom);
}

void RefreshMain(Stage& a)
{
    if (a.room.unrefreshed.isEmpty())
        return;
    a.screen().repaintRoom(a.room.unrefreshed);
    a.room.unrefreshed = QRegion();
}

void RestoreRect(Stage& a, const QRect& r) { copyInto(a.room.work, r.topLeft(), a.room.back, r); }

void RedrawRoom(Stage& a)
{
    GameState& g = a.g;
    copyInto(a.room.work, {0, 0}, a.room.back, kRoom);
    darken(a, kRoom);
    Draw_book(a, 0, false);
    if (g.Book_idx != 0)
        Draw_book(a, -g.Book_idx, true);
    for (int i = 1; i <= 9; ++i) {
        if (g.Item_cnt[size_t(i)] == 0) {
            DrawRoomItem(a, -i, 0, 0);
            continue;
        }
        const bool cushionHeld = i == 9 && (g.Act_no == 3 || g.Act_no == 4 || g.Act_no == 5) && g.ActStep > 0;
        if (!cushionHeld)
            DrawRoomItem(a, i, i == 7 ? g.Light : 0, 0);
        const bool pastimeOnBed = g.Act_no == 1 || g.Act_no == 3 || g.Act_no == 4 || g.Act_no == 5 || g.Act_no == 8;
        if (i == 9 && pastimeOnBed && a.life.LampTouched) {
            a.room.SavedActStep = g.ActStep;
            g.ActStep = 0;
        }
    }
    if (g.Resent_SItem != 0)
        DrawSeasonItem(a, g.Resent_SItem, 0);
    DrawWindow(a, g.Wopen, false);
    DrawDoor(a, 0, false);
    DrawCoatRack(a, g.Inroom, false);
    if (g.Act_no == 8)
        DrawClothes(a, true, false);
    Present(a, kRoom);
    RefreshMain(a);
}

void EraseSprite(Stage& a)
{
    Room& room = a.room;
    if (!room.SpriteDrawn)
        return;
    RestoreRect(a, room.SpriteRect);
    darken(a, room.SpriteRect);
    copyInto(room.work, kShelf.topLeft(), room.shelf_save, room.shelf_save.rect());
    darken(a, kShelf);
    const GameState& g = a.g;
    if (g.Item_cnt[1] == 1 && a.life.PendingItems[1] == 0 && !a.life.HandCarried)
        DrawRoomItem(a, 1, 0, 0);
    for (int i : {2, 3, 4, 5, 6, 8})
        if (g.Item_cnt[size_t(i)] == 1 && a.life.PendingItems[size_t(i)] == 0)
            DrawRoomItem(a, i, 0, 0);
    Present(a, room.SpriteRect);
    room.SpriteDrawn = false;
}

void DrawSprite(Stage& a, int slot, int dx, int dy)
{
    GameState& g = a.g;
    EraseSprite(a);
    if (g.Act_no == 13 || g.Act_no == 14 || g.Act_no == 15) {
        RestoreRect(a, kCoatRack);
        darken(a, kCoatRack);
    }
    g.RoomPosition += QPoint(dx, dy);
    const QImage& sprite = a.room.src[size_t(std::abs(slot))];
    const int w = sprite.width();
    const int h = sprite.height();
    const QRect r(g.RoomPosition.x() - w / 2, g.RoomPosition.y() - h, w, h);
    lighten(a, r);
    TransparentDraw(a.room.work, r.x(), r.y(), slot < 0 ? -w : w, h, sprite);
    darken(a, r);
    if (g.RoomPosition.x() < 121 && g.RoomPosition.y() > 529)
        DrawCoatRack(a, g.Inroom, false);
    Present(a, r);
    RefreshMain(a);
    a.room.SpriteRect = r;
    a.room.SpriteDrawn = true;
}

void DrawCoatRack(Stage& a, int index, bool refresh)
{
    lighten(a, kCoatRack);
    TransparentDraw(a.room.work, kCoatRack.x(), kCoatRack.y(), kCoatRack.width(), kCoatRack.height(),
                    a.room.coat[size_t(index != 0)]);
    darken(a, kCoatRack);
    Present(a, kCoatRack);
    if (refresh)
        RefreshMain(a);
}

void DrawDoor(Stage& a, int frame, bool refresh)
{
    const QRect frameRect(0, 370 * (frame != 0), kDoor.width(), kDoor.height());
    copyInto(a.room.back, kDoor.topLeft(), a.room.door, frameRect);
    copyInto(a.room.work, kDoor.topLeft(), a.room.door, frameRect);
    DrawCoatRack(a, a.g.Inroom, false);
    darken(a, kDoor);
    Present(a, kDoor);
    if (refresh)
        RefreshMain(a);
}

void DrawWindow(Stage& a, int open, bool refresh)
{
    copyInto(a.room.work, kWindow.topLeft(), a.room.scene, QRect(0, 76 * a.life.SceneIndex, 94, 76));
    TransparentDraw(a.room.work, kWindow.x(), kWindow.y(), kWindow.width(), kWindow.height(),
                    a.room.window[size_t(open != 0)]);
    if (isWindowKind(a.g.Resent_SItem))
        DrawSeasonItem(a, a.g.Resent_SItem, 0);
    darken(a, kWindow);
    Present(a, kWindow);
    if (refresh)
        RefreshMain(a);
}

QRect SeasonItemRect(int kind)
{
    if (kind < 1 || kind > 12)
        return {};
    if (isWindowKind(kind))
        return kWindowItem;
    if (kind == 7)
        return {154, 516, 45, 74};
    return {187, 529, 51, 48};
}

void DrawSeasonItem(Stage& a, int month, int refresh)
{
    const int kind = std::abs(month);
    const QRect r = SeasonItemRect(kind);
    if (r.isEmpty())
        return;
    if (isWindowKind(kind)) {
        if (month > 0)
            TransparentDraw(a.room.work, r.x(), r.y(), r.width(), r.height(), a.room.sitem);
    } else {
        RestoreRect(a, r);
        if (month > 0)
            copyInto(a.room.work, r.topLeft(), a.room.sitem, QRect(QPoint(0, 0), r.size()));
        darken(a, r);
    }
    Present(a, r);
    if (refresh == 1)
        RefreshMain(a);
}

void DrawShoes(Stage& a, bool shown, bool refresh)
{
    RestoreRect(a, kShoes);
    if (shown) {
        if (a.g.Act_no == 8) {
            // The sleeping picture overlaps the shoes; it goes back first.
            const bool secondFrame = a.g.ActStep == 2;
            const QImage& sleeping = a.room.src[secondFrame ? 2 : 0];
            const QSize size = secondFrame ? QSize(230, 220) : QSize(292, 344);
            copyInto(a.room.work, {480, 228}, sleeping, QRect(QPoint(0, 0), size));
        }
        TransparentDraw(a.room.work, kShoes.x(), kShoes.y(), kShoes.width(), kShoes.height(), a.room.shoes);
    }
    darken(a, kShoes);
    Present(a, kShoes);
    if (refresh)
        RefreshMain(a);
}

void DrawClothes(Stage& a, bool shown, bool refresh)
{
    a.room.ClothesOff = shown ? 1 : 0;
    RestoreRect(a, kClothes);
    if (shown)
        copyInto(a.room.work, kClothes.topLeft(), a.room.shirt, QRect(QPoint(0, 0), kClothes.size()));
    darken(a, kClothes);
    Present(a, kClothes);
    if (refresh)
        RefreshMain(a);
}

bool LoadSprite(Stage& a, int slot, const QString& name)
{
    a.room.src[size_t(slot)] = picture::load(a.dataPath(name));
    return !a.room.src[size_t(slot)].isNull();
}

bool LoadCloseupSprite(Stage& a, int slot, const QString& name)
{
    a.room.src2[size_t(slot)] = picture::load(a.dataPath(name));
    return !a.room.src2[size_t(slot)].isNull();
}
