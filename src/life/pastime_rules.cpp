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

void LoadPastimePictures(Atelier& a, std::initializer_list<const char*> names)
{
    int slot = 0;
    for (const char* name : names)
        LoadSprite(a.stage, slot++, QString::fromLatin1(name));
}

void ShowPastimeFrame(Atelier& a, const PastimePicture& frames, int frame, const QRect& shown)
{
    const QRect& r = frames.place;
    picture::copyRect(a.stage.room.work, r.x(), r.y(), a.stage.room.src[size_t(frames.slot)], 0, r.height() * frame, r.width(),
                      r.height());
    DarkenRect(a.stage, r.x(), r.y(), r.width(), r.height());
    Present(a.stage, shown);
    RefreshMain(a.stage);
}

void PastimeCushion(Atelier& a)
{
    if (a.core.g.Item_cnt[item::CatCushion] != 0)
        DrawRoomItem(a.stage, item::CatCushion, 0, 1);
}

void ClearPastimeArea(Atelier& a, const QRect& area, bool cushion)
{
    RestoreRect(a.stage, area);
    DarkenRect(a.stage, area.x(), area.y(), area.width(), area.height());
    if (cushion)
        PastimeCushion(a);
    Present(a.stage, area);
    RefreshMain(a.stage);
}

void BeginPastime(Atelier& a)
{
    EraseSprite(a.stage);
    a.core.g.Act_start = a.core.Now();
}

bool ResumePastime(Atelier& a)
{
    if (a.stage.room.SavedActStep == 0)
        return false;
    a.core.g.ActStep = a.stage.room.SavedActStep;
    a.stage.room.SavedActStep = 0;
    return true;
}

void NextPastimeStep(Atelier& a, int step, int intervalMs)
{
    a.core.g.ActStep = step;
    a.core.runner.act(intervalMs);
}

bool PastimeOver(Atelier& a, int limitMinutes)
{
    const int r = roundHalfEven(a.core.Rand() * 49);
    const auto minutes = minutesCrossed(a.core.g.Act_start, a.core.Now());
    return minutes <= limitMinutes ? r == 0 : r <= 38;
}

void RecordActivityEnd(Atelier& a) { a.core.g.Act_end[CoolDownSlot(a.core.g.Act_no)] = a.core.Now(); }

void LeavePastime(Atelier& a, const QRect& area, bool cushion, bool shoesOn)
{
    a.core.runner.stop();
    LoadWalkSprites(a);
    ClearPastimeArea(a, area, cushion);
    if (shoesOn)
        DrawShoes(a.stage, false, true);
    DrawSprite(a.stage, 6, 0, 0);
}

void HandBackFromPastime(Atelier& a, const QRect& area, bool cushion, bool shoesOn)
{
    LeavePastime(a, area, cushion, shoesOn);
    ChooseNextAct(a);
}
