#include "room_clicks.h"

#include "activity.h"
#include "app/atelier.h"
#include "app/timing.h"
#include "lantern.h"
#include "platform/text_file.h"
#include "render/compositor.h"
#include "render/item_animation.h"
#include "render/room_items.h"
#include "talk/talk_gate.h"
#include "windows/diary_viewer.h"
#include "windows/treasure_box.h"

#include <QFileInfo>

namespace {

enum class Thing { None, PorunDoll, MimDoll, TreasureBox, Tank, Vacuum, Lantern, PictureFrame, Cushion, Window, Diary };

struct Region {
    int left, right, top, bottom; // inclusive
    Thing thing;
};

// The first region that holds the point wins.
constexpr Region kRegions[] = {
    {148, 184, 294, 344, Thing::PorunDoll},   {198, 234, 280, 346, Thing::MimDoll},
    {252, 309, 294, 344, Thing::TreasureBox}, {308, 374, 308, 341, Thing::Tank},
    {382, 418, 284, 340, Thing::Vacuum},      {340, 370, 506, 551, Thing::Lantern},
    {445, 525, 118, 198, Thing::PictureFrame}, {658, 723, 353, 437, Thing::Cushion},
    {530, 624, 118, 194, Thing::Window},      {717, 741, 572, 583, Thing::Diary},
};

Thing thingAt(int x, int y)
{
    for (const Region& r : kRegions)
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
            return r.thing;
    return Thing::None;
}

void lowerMood(GameState& g)
{
    if (g.Porun_temp > 0)
        --g.Porun_temp;
}

// A toy on the shelf plays its animation; each click counts for the diary.
void playToy(Atelier& a, int item, int diarySlot)
{
    if (a.g.Item_cnt[size_t(item)] == 0)
        return;
    ++a.g.Diary_val[size_t(diarySlot)];
    StartItemAnimation(a, item);
}

void openTreasureBox(Atelier& a)
{
    if (a.g.Item_cnt[4] == 0)
        return;
    PlaySoundAsync(a, QStringLiteral("open"));
    DrawRoomItem(a, 4, 1, 1);
    ShowTreasureBox(a);
    DrawRoomItem(a, 4, 0, 1);
}

void switchLantern(Atelier& a)
{
    GameState& g = a.g;
    if (g.Item_cnt[7] == 0)
        return;
    if (g.ActStep > 0)
        a.life.LampTouched = 1;
    if (g.Light == 1) {
        PutOutTheLantern(a);
        if (g.Daytime == 0) {
            if (g.Act_no == ReadBookA || g.Act_no == ReadBookB || g.Act_no == Alchemy || g.Act_no == Meal) {
                lowerMood(g);
                ++g.LightOff_cnt;
            } else if (g.Act_no == SleepInBed) {
                ++g.KindnessCount[0];
                if (g.Porun_temp < 20)
                    ++g.Porun_temp;
                ++g.Porun_love;
            }
        }
    } else {
        if (g.Sozai_cnt[1] < 1)
            return;
        LightTheLantern(a);
    }
    if (a.timers.act_timer->isEnabled())
        ActRedraw(a);
}

// The picture in the frame, the last one listed in `picture`, opens in the
// user's picture viewer.
void openFramedPicture(Atelier& a)
{
    const QStringList lines = textfile::readLines(a.dataPath(QStringLiteral("picture")));
    if (lines.isEmpty() || lines.last().isEmpty() || !QFileInfo(lines.last()).isFile())
        return;
    a.os.desktop.openDocument(lines.last());
}

void strokeCushion(Atelier& a)
{
    const GameState& g = a.g;
    const bool held = g.Inroom == 1 && (g.Act_no == ReadBookA || g.Act_no == ReadBookB || g.Act_no == LazeOnBed);
    if (g.Item_cnt[9] == 0 || held)
        return;
    ++a.g.Diary_val[13];
    PlaySoundWait(a, QStringLiteral("cat"));
}

void toggleWindow(Atelier& a)
{
    GameState& g = a.g;
    if (g.Act_no == AtWindow)
        return;
    g.Wopen = g.Wopen == 0 ? 1 : 0;
    PlaySoundWait(a, QStringLiteral("window"));
    DrawWindow(a, g.Wopen, true);
    ++g.Diary_val[14];
}

void openDiary(Atelier& a)
{
    if (a.g.Inroom == 1) {
        lowerMood(a.g);
        a.g.Diary_view = 1;
    }
    PlaySoundWait(a, QStringLiteral("page"));
    ShowDiaryViewer(a);
}

} // namespace

void main_MouseDown(Atelier& a, int x, int y)
{
    if (a.timers.item_timer->isEnabled() || !RoomClickAccepted(a))
        return;
    switch (thingAt(x, y)) {
    case Thing::PorunDoll: playToy(a, 2, 9); break;
    case Thing::MimDoll: playToy(a, 3, 10); break;
    case Thing::TreasureBox: openTreasureBox(a); break;
    case Thing::Tank: playToy(a, 5, 11); break;
    case Thing::Vacuum: playToy(a, 6, 12); break;
    case Thing::Lantern: switchLantern(a); break;
    case Thing::PictureFrame: openFramedPicture(a); break;
    case Thing::Cushion: strokeCushion(a); break;
    case Thing::Window: toggleWindow(a); break;
    case Thing::Diary: openDiary(a); break;
    case Thing::None: break;
    }
}
