/*
 * Keeps the room in two layers. Each draw routine rebuilds one rectangle of `work` from the empty
 * room `back` and the picture sheets, darkens it while the room is dark, and hands it to Present.
 * Present copies that rectangle into `main` and adds it to `unrefreshed`, and RefreshMain repaints
 * the collected region once. Keyed pictures go onto a lightened place and are darkened after, so
 * the background ends at its dark value and the new pixels get darkened once. SpriteRect and
 * SpriteDrawn remember the figure so that EraseSprite can rebuild what it covered, including the
 * shelf and shelf items.
 */
#include "compositor.h"

#include "stage.h"
#include "bookshelf.h"
#include "darken.h"
#include "door_view.h"
#include "platform/picture.h"
#include "room_items.h"
#include "state/activities.h"
#include "state/items.h"
#include "state/room_plan.h"
#include "transparent_draw.h"

namespace {

constexpr QRect kRoom = roomplan::room;
constexpr QRect kShelf = roomplan::shelf;
constexpr QRect kCoatRack = roomplan::coatRack;
constexpr QRect kDoor = roomplan::door;
constexpr QRect kWindow = roomplan::windowHole;
constexpr QRect kShoes = roomplan::shoes;
constexpr QRect kClothes = roomplan::clothes;

void darken(Stage& a, const QRect& r) { DarkenRect(a, r.x(), r.y(), r.width(), r.height()); }
void lighten(Stage& a, const QRect& r) { LightenRect(a, r.x(), r.y(), r.width(), r.height()); }

void copyInto(QImage& target, const QPoint& at, const QImage& source, const QRect& from)
{
    picture::copyRect(target, at.x(), at.y(), source, from.x(), from.y(), from.width(), from.height());
}

} // namespace

void Present(Stage& a, const QRect& r)
{
    copyInto(a.room.main, r.topLeft(), a.room.work, r);
    // Only the part inside the room is queued for repainting.
    a.room.unrefreshed += r.intersected(kRoom);
}

void RefreshMain(Stage& a)
{
    // Presents made between refreshes merge into one repaint; with nothing queued, the screen is
    // not called.
    if (a.room.unrefreshed.isEmpty())
        return;
    a.core.screen().repaintRoom(a.room.unrefreshed);
    a.room.unrefreshed = QRegion();
}

void RestoreRect(Stage& a, const QRect& r) { copyInto(a.room.work, r.topLeft(), a.room.back, r); }

namespace {

// The room's layers from the empty room up, as `work` shows them without
// Porun: the books, the items, the seasonal item, the window, the door, the
// coat rack and, while he sleeps, his clothes on the floor. Each layer is
// presented; nothing is refreshed.
void composeRoom(Stage& a)
{
    const GameState& g = a.core.g;
    // Starts from the whole empty room, so every earlier drawing in work is discarded.
    copyInto(a.room.work, {0, 0}, a.room.back, kRoom);
    // Darkened as a whole first. Item, window, door and coat-rack layers then restore, lighten or
    // overwrite their own rectangle before darkening it.
    darken(a, kRoom);
    Draw_book(a, 0, false);
    if (g.Book_idx != 0)
        Draw_book(a, -g.Book_idx, false);
    for (int i = item::kFirst; i <= item::kLast; ++i) {
        // An item with a count of zero has its place erased from the empty room.
        if (g.Item_cnt[size_t(i)] == 0) {
            DrawRoomItem(a, -i, 0, 0);
            continue;
        }
        // The cushion is left out while a HoldsCushion activity is past step 0. The lantern's
        // frame is the Light value.
        const bool cushionHeld = i == item::CatCushion && ActIs(g.Act_no, HoldsCushion) && g.ActStep > 0;
        if (!cushionHeld)
            DrawRoomItem(a, i, i == item::Lantern ? g.Light : 0, 0);
    }
    if (g.Resent_SItem != 0)
        DrawSeasonItem(a, g.Resent_SItem, 0);
    DrawWindow(a, g.Wopen, false);
    DrawDoor(a, 0, false);
    DrawCoatRack(a, g.Inroom, false);
    if (g.Act_no == SleepInBed)
        DrawClothes(a, true, false);
}

} // namespace

void RedrawRoom(Stage& a)
{
    composeRoom(a);
    GameState& g = a.core.g;
    // This runs after composeRoom, so the cushion test above still saw the old ActStep. The step
    // is kept in SavedActStep and reset to 0 only when the cushion is owned, the activity restarts
    // on the lamp, and the lamp was touched.
    if (g.Item_cnt[item::CatCushion] != 0 && ActIs(g.Act_no, RestartsOnLamp) && a.core.life.LampTouched) {
        a.room.SavedActStep = g.ActStep;
        g.ActStep = 0;
    }
    Present(a, kRoom);
    RefreshMain(a);
}

QImage RoomWithoutPorun(Stage& a)
{
    // A stage of its own over a copy of the room's pictures: the room shown
    // stays as it is.
    Stage bare(a.core);
    bare.room = a.room;
    composeRoom(bare);
    // The clothes and shoes follow the flags last set by DrawClothes and DrawShoes. composeRoom
    // alone draws the clothes only in SleepInBed, and never the shoes.
    if (a.room.ClothesOff == 1)
        DrawClothes(bare, true, false);
    if (a.room.ShoesOff) {
        RestoreRect(bare, kShoes);
        // The shoes are restored and keyed on without lightening, then darkened with their place.
        TransparentDraw(bare.room.work, kShoes.x(), kShoes.y(), kShoes.width(), kShoes.height(), bare.room.shoes);
        darken(bare, kShoes);
    }
    return bare.room.work;
}

void EraseSprite(Stage& a)
{
    Room& room = a.room;
    // Nothing is done until a sprite has been drawn, and a second call in a row returns at once.
    if (!room.SpriteDrawn)
        return;
    RestoreRect(a, room.SpriteRect);
    darken(a, room.SpriteRect);
    // shelf_save is the undarkened shelf, so the whole shelf is copied back and then darkened,
    // covering any part of the figure over the books.
    copyInto(room.work, kShelf.topLeft(), room.shelf_save, room.shelf_save.rect());
    darken(a, kShelf);
    const GameState& g = a.core.g;
    // The hand goes back only when it is owned, not pending and not carried.
    if (g.Item_cnt[item::MagicHand] == 1 && a.core.life.PendingItems[item::MagicHand] == 0 && !a.core.life.HandCarried)
        DrawRoomItem(a, item::MagicHand, 0, 0);
    // The items on the shelf, which the figure can overlap, and the frame.
    for (int i : {item::PorunDoll, item::MimDoll, item::TreasureBox, item::ToyTank, item::ToyVacuum, item::PictureFrame})
        if (g.Item_cnt[size_t(i)] == 1 && a.core.life.PendingItems[size_t(i)] == 0)
            DrawRoomItem(a, i, 0, 0);
    Present(a, room.SpriteRect);
    room.SpriteDrawn = false;
}

void DrawSprite(Stage& a, int slot, int dx, int dy)
{
    GameState& g = a.core.g;
    // Erasing first rebuilds the old rectangle before the position moves.
    EraseSprite(a);
    // Returns the rack to the empty room's pixels while the activity counts as AtCoatRack.
    if (ActIs(g.Act_no, AtCoatRack)) {
        RestoreRect(a, kCoatRack);
        darken(a, kCoatRack);
    }
    g.RoomPosition += QPoint(dx, dy);
    const QImage& sprite = a.room.src[size_t(std::abs(slot))];
    const int w = sprite.width();
    const int h = sprite.height();
    // The sprite is anchored at its bottom centre. At RoomPosition (300, 500), a 60 x 120 sprite
    // covers x 270 to 329 and y 380 to 499.
    const QRect r(g.RoomPosition.x() - w / 2, g.RoomPosition.y() - h, w, h);
    // Lighten, keyed draw, darken: the room showing around the sprite returns to its dark tone,
    // and the sprite itself comes out darkened.
    lighten(a, r);
    TransparentDraw(a.room.work, r.x(), r.y(), slot < 0 ? -w : w, h, sprite);
    darken(a, r);
    // Near the bottom-left corner (x below 121, y above 529), the rack is drawn again over the
    // figure so that it stays in front of him.
    if (g.RoomPosition.x() < 121 && g.RoomPosition.y() > 529)
        DrawCoatRack(a, g.Inroom, false);
    Present(a, r);
    RefreshMain(a);
    // Recorded only after presenting; the next EraseSprite rebuilds exactly this rectangle.
    a.room.SpriteRect = r;
    a.room.SpriteDrawn = true;
}

void DrawCoatRack(Stage& a, int index, bool refresh)
{
    lighten(a, kCoatRack);
    // Any nonzero index shows the rack with the coat.
    TransparentDraw(a.room.work, kCoatRack.x(), kCoatRack.y(), kCoatRack.width(), kCoatRack.height(),
                    a.room.coat[size_t(index != 0)]);
    darken(a, kCoatRack);
    Present(a, kCoatRack);
    if (refresh)
        RefreshMain(a);
}

void DrawDoor(Stage& a, int frame, bool refresh)
{
    // Door frames are stacked vertically; any nonzero frame takes the lower, open one.
    QImage door = a.room.door.copy(0, kDoor.height() * (frame != 0), kDoor.width(), kDoor.height());
    if (frame != 0)
        door = DoorWithView(
            door, a.room.scene.copy(0, kWindow.height() * a.core.life.SceneIndex, kWindow.width(), kWindow.height()));
    // Written into back as well as work, so later RestoreRect calls over the doorway bring back
    // this door state.
    copyInto(a.room.back, kDoor.topLeft(), door, door.rect());
    copyInto(a.room.work, kDoor.topLeft(), door, door.rect());
    // The rack is laid again over the fresh door copy before the door's rectangle is darkened.
    DrawCoatRack(a, a.core.g.Inroom, false);
    darken(a, kDoor);
    Present(a, kDoor);
    if (refresh)
        RefreshMain(a);
}

void DrawWindow(Stage& a, int open, bool refresh)
{
    // Scenes are rows of 94 x 76 pixels; SceneIndex 3 copies rows 228 to 303 of the sheet.
    copyInto(a.room.work, kWindow.topLeft(), a.room.scene, QRect(0, 76 * a.core.life.SceneIndex, 94, 76));
    TransparentDraw(a.room.work, kWindow.x(), kWindow.y(), kWindow.width(), kWindow.height(),
                    a.room.window[size_t(open != 0)]);
    // The scene copy overwrote any item hanging in the window, so that item is keyed back over the
    // shutters.
    if (SeasonalInfo(a.core.g.Resent_SItem).hangsInWindow)
        DrawSeasonItem(a, a.core.g.Resent_SItem, 0);
    darken(a, kWindow);
    Present(a, kWindow);
    if (refresh)
        RefreshMain(a);
}

void DrawSeasonItem(Stage& a, int month, int refresh)
{
    // The absolute value picks the kind and the sign picks drawing or erasing.
    const SeasonalKind& kind = SeasonalInfo(std::abs(month));
    const QRect r = kind.place;
    // A month whose kind has no place draws and presents nothing.
    if (r.isEmpty())
        return;
    if (kind.hangsInWindow) {
        // For a hanging item, a negative month changes no pixel here; it only presents the place.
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
    // The flag is set before drawing; RoomWithoutPorun reads it.
    a.room.ShoesOff = shown;
    RestoreRect(a, kShoes);
    if (shown) {
        if (a.core.g.Act_no == SleepInBed) {
            // The sleeping picture overlaps the shoes; it goes back first.
            const bool secondFrame = a.core.g.ActStep == 2;
            const QImage& sleeping = a.room.src[secondFrame ? 2 : 0];
            const QSize size = secondFrame ? QSize(230, 220) : QSize(292, 344);
            copyInto(a.room.work, roomplan::sleepingPicture, sleeping, QRect(QPoint(0, 0), size));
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
    // Stored as 1 or 0; RoomWithoutPorun tests for 1.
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
    // The slot is overwritten even on failure and is then left as a null image.
    a.room.src[size_t(slot)] = picture::load(a.core.assetPath(name));
    return !a.room.src[size_t(slot)].isNull();
}

bool LoadCloseupSprite(Stage& a, int slot, const QString& name)
{
    a.room.src2[size_t(slot)] = picture::load(a.core.assetPath(name));
    return !a.room.src2[size_t(slot)].isNull();
}
