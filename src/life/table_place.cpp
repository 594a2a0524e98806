/*
 * Draws Porun's place at the table into the room's work picture and shows it. BeginTableFrame
 * lightens the rows, the opaque, overlaid, strip and background helpers compose them, and
 * ShowTableFrame darkens and presents the same rows. LeaveTable clears the place and hands over to
 * a walk.
 */
#include "table_place.h"

#include "life/atelier.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/transparent_draw.h"
#include "state/activities.h"
#include "walk.h"

namespace {

const QImage& sprite(const Atelier& a, int slot) { return a.stage.room.src[size_t(slot)]; }

} // namespace

void BeginTableFrame(Stage& a, int rows)
{
    LightenRect(a, kTablePlace.x(), kTablePlace.y(), kTablePlace.width(), rows);
}

void TableOpaque(Atelier& a, int slot, int rows)
{
    picture::copyRect(
        a.stage.room.work, kTablePlace.x(), kTablePlace.y(), sprite(a, slot), 0, 0, kTablePlace.width(), rows);
}

void TableOver(Atelier& a, int slot)
{
    const QImage& picture = sprite(a, slot);
    // The picture is drawn at its own size and is not clipped to the place.
    TransparentDraw(a.stage.room.work, kTablePlace.x(), kTablePlace.y(), picture.width(), picture.height(), picture);
}

void TableStripFrame(Atelier& a, int slot, int frame, const QRect& target)
{
    // The frames lie one above another in the strip, so a target height of 20 with frame 3 copies
    // source rows 60 to 79.
    picture::copyRect(a.stage.room.work, target.x(), target.y(), sprite(a, slot), 0, target.height() * frame,
        target.width(), target.height());
}

void TableBackground(Atelier& a) { RestoreRect(a.stage, kTablePlace); }

void ShowTableFrame(Stage& a, int rows)
{
    const QRect shown(kTablePlace.topLeft(), QSize(kTablePlace.width(), rows));
    DarkenRect(a, shown.x(), shown.y(), shown.width(), shown.height());
    Present(a, shown);
    RefreshMain(a);
}

void LeaveTable(Atelier& a, int nextAct)
{
    GameState& g = a.core.g;
    BeginTableFrame(a.stage);
    TableBackground(a);
    ShowTableFrame(a.stage);
    // The time is stamped before Act_no changes, so the cool-down belongs to the activity being
    // left.
    g.Act_end[CoolDownSlot(g.Act_no)] = a.core.Now();
    a.core.runner.stop();
    LoadWalkSprites(a.stage);
    a.core.life.Destination = FactsOf(nextAct).place;
    g.Act_no = nextAct;
    g.ActStep = 0;
    StartWalk(a.core);
}
