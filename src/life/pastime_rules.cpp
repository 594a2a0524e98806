/*
 * Shared helpers for room pastimes. A pastime's first step calls BeginPastime, which stamps
 * Act_start, and loads its pictures; later ticks show frames with ShowPastimeFrame and schedule
 * the next step with NextPastimeStep. Each tick asks PastimeOver, and the end runs
 * RecordActivityEnd, then LeavePastime or HandBackFromPastime.
 */
#include "pastime_rules.h"

#include "life/atelier.h"
#include "choose_next_act.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/room_items.h"
#include "state/activities.h"
#include "state/items.h"
#include "walk.h"

void LoadPastimePictures(Stage& a, std::initializer_list<const char*> names)
{
    int slot = 0;
    for (const char* name : names)
        LoadSprite(a, slot++, QString::fromLatin1(name));
}

void ShowPastimeFrame(Stage& a, const PastimePicture& frames, int frame, const QRect& shown)
{
    const QRect& r = frames.place;
    // The source y is the frame number times the frame height; for example, height 70 and frame 3
    // give y 210.
    picture::copyRect(a.room.work, r.x(), r.y(), a.room.src[size_t(frames.slot)], 0, r.height() * frame, r.width(),
                      r.height());
    DarkenRect(a, r.x(), r.y(), r.width(), r.height());
    Present(a, shown);
    RefreshMain(a);
}

void PastimeCushion(Stage& a)
{
    if (a.core.g.Item_cnt[item::CatCushion] != 0)
        DrawRoomItem(a, item::CatCushion, 0, 1);
}

void ClearPastimeArea(Stage& a, const QRect& area, bool cushion)
{
    RestoreRect(a, area);
    DarkenRect(a, area.x(), area.y(), area.width(), area.height());
    if (cushion)
        PastimeCushion(a);
    Present(a, area);
    RefreshMain(a);
}

void BeginPastime(Stage& a)
{
    EraseSprite(a);
    a.core.g.Act_start = a.core.Now();
}

bool ResumePastime(Stage& a)
{
    // SavedActStep 0 means nothing was saved. Clearing it after use keeps a later first step from
    // resuming again.
    if (a.room.SavedActStep == 0)
        return false;
    a.core.g.ActStep = a.room.SavedActStep;
    a.room.SavedActStep = 0;
    return true;
}

void NextPastimeStep(AtelierCore& a, int step, int intervalMs)
{
    a.g.ActStep = step;
    a.runner.act(intervalMs);
}

bool PastimeOver(AtelierCore& a, int limitMinutes)
{
    // r is 0 to 49. Within the limit the pastime ends only at r 0; after it, at r ≤ 38. For
    // example, Rand 0.5 gives 24.5, which rounds to 24, so it ends only past the limit.
    const int r = roundHalfEven(a.Rand() * 49);
    const auto minutes = minutesCrossed(a.g.Act_start, a.Now());
    return minutes <= limitMinutes ? r == 0 : r <= 38;
}

void RecordActivityEnd(Atelier& a) { a.core.g.Act_end[CoolDownSlot(a.core.g.Act_no)] = a.core.Now(); }

void LeavePastime(Stage& a, const QRect& area, bool cushion, bool shoesOn)
{
    // Stops the runner first so no pastime tick redraws over the cleared area; sprite 6 is drawn
    // last so he stands on the restored room.
    a.core.runner.stop();
    LoadWalkSprites(a);
    ClearPastimeArea(a, area, cushion);
    if (shoesOn)
        DrawShoes(a, false, true);
    DrawSprite(a, 6, 0, 0);
}

void HandBackFromPastime(Atelier& a, const QRect& area, bool cushion, bool shoesOn)
{
    LeavePastime(a.stage, area, cushion, shoesOn);
    ChooseNextAct(a);
}
