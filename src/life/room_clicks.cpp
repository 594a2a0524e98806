/*
 * Answers a click on the room. main_MouseDown drops the click unless RoomClickAccepted allows it,
 * maps the point through thingAt to an item number or to Window or Diary, and dispatches. Items
 * answer only when owned (Item_cnt nonzero); toys, the cushion and the window each count a diary
 * slot, 9 to 14. Handlers that play sounds or animations are awaited, so the click's task lasts
 * until they end.
 */
#include "room_clicks.h"

#include "state/activities.h"
#include "life/atelier.h"
#include "state/timing.h"
#include "lantern.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "render/compositor.h"
#include "render/item_animation.h"
#include "render/room_items.h"
#include "state/day_counts.h"
#include "state/items.h"
#include "state/mood.h"
#include "state/treasure_search.h"
#include "talk/talk_gate.h"

namespace {

// What a click hits: an item (1 to 9), or one of these.
enum Thing { None = 0, Window = item::kLast + 1, Diary };

// Clicks that hit no item; the corners are inside.
constexpr QRect kWindowClick(QPoint(530, 118), QPoint(624, 194));
// Built from two corner points, so both corners are inside; the width is 741 - 717 + 1 = 25.
constexpr QRect kDiaryClick(QPoint(717, 572), QPoint(741, 583));

int thingAt(int x, int y)
{
    const QPoint at(x, y);
    // Items are tried first, in number order, so the first match wins wherever item rectangles
    // overlap each other or the window.
    for (int i = item::kFirst; i <= item::kLast; ++i)
        if (ItemInfo(i).click.contains(at))
            return i;
    if (kWindowClick.contains(at))
        return Window;
    if (kDiaryClick.contains(at))
        return Diary;
    return None;
}

// A toy on the shelf plays its animation; each click counts for the diary.
Task<> playToy(Stage& a, int item, int diarySlot)
{
    // An unowned toy ignores the click; an owned one counts before the animation starts.
    if (a.core.g.Item_cnt[size_t(item)] == 0)
        co_return;
    CountForDiary(a.core.g, diarySlot);
    co_await PlayItemAnimation(a, item);
}

void openTreasureBox(Atelier& a)
{
    if (a.core.g.Item_cnt[item::TreasureBox] == 0)
        return;
    PlaySoundAsync(a.core, QStringLiteral("open"));
    DrawRoomItem(a.stage, item::TreasureBox, 1, 1);
    // The callback redraws the box closed (frame 0) when the screen's box view is closed.
    a.core.screen().openTreasureBox([&a] { DrawRoomItem(a.stage, item::TreasureBox, 0, 1); });
}

void switchLantern(Stage& a)
{
    GameState& g = a.core.g;
    if (g.Item_cnt[item::Lantern] == 0)
        return;
    // A positive ActStep means a pastime is under way; LampTouched makes the reading redraw skip
    // the cushion's purr once.
    if (g.ActStep > 0)
        a.core.life.LampTouched = 1;
    if (g.Light == 1) {
        PutOutTheLantern(a);
        // Putting the light out at Daytime 0 lowers his mood during an act needing light, and
        // counts as kindness slot 0 while he sleeps in bed.
        if (g.Daytime == 0) {
            if (ActIs(g.Act_no, NeedsLight)) {
                LowerMood(g);
                ++g.LightOff_cnt;
            } else if (g.Act_no == SleepInBed) {
                ++g.KindnessCount[0];
                RaiseMood(g);
                ++g.Porun_love;
            }
        }
    } else {
        // Lighting needs at least one Nature material; none is used up here.
        if (g.Sozai_cnt[material::Nature] < 1)
            return;
        LightTheLantern(a);
    }
    a.core.runner.redrawNow();
}

// The picture in the frame, the last one listed in `picture`, opens in the
// user's picture viewer, as long as the file there still claims to be a
// picture (judged by its header; nothing of it is decoded or kept).
void openFramedPicture(AtelierCore& a)
{
    // Only the last line of the picture list counts; an empty list does nothing.
    const QStringList lines = textfile::readLines(a.dataPath(QStringLiteral("picture")));
    if (lines.isEmpty())
        return;
    const QString path = TreasureFilePath(a.os.desktop.homeFolder(), lines.last());
    if (path.isEmpty() || !picture::isForeignPicture(path))
        return;
    a.os.desktop.openDocument(path);
}

Task<> strokeCushion(AtelierCore& a)
{
    const GameState& g = a.g;
    // While he is in and his act holds the cushion, stroking it does nothing.
    const bool held = g.Inroom == 1 && ActIs(g.Act_no, HoldsCushion);
    if (g.Item_cnt[item::CatCushion] == 0 || held)
        co_return;
    CountForDiary(a.g, 13);
    co_await PlaySoundWait(a, QStringLiteral("cat"));
}

Task<> toggleWindow(Stage& a)
{
    GameState& g = a.core.g;
    // While he is at the window, the click is ignored.
    if (g.Act_no == AtWindow)
        co_return;
    g.Wopen = g.Wopen == 0 ? 1 : 0;
    co_await PlaySoundWait(a.core, QStringLiteral("window"));
    DrawWindow(a, g.Wopen, true);
    CountForDiary(g, 14);
}

Task<> openDiary(AtelierCore& a)
{
    // Reading the diary while he is in lowers his mood and sets Diary_view; while he is out, it
    // only opens the viewer.
    if (a.g.Inroom == 1) {
        LowerMood(a.g);
        a.g.Diary_view = 1;
    }
    co_await PlaySoundWait(a, QStringLiteral("page"));
    a.screen().openDiaryViewer();
}

} // namespace

Task<> main_MouseDown(Atelier& a, int x, int y)
{
    // A refused click returns at once, before any hit test.
    if (!RoomClickAccepted(a))
        co_return;
    switch (thingAt(x, y)) {
    case item::PorunDoll: co_await playToy(a.stage, item::PorunDoll, 9); break;
    case item::MimDoll: co_await playToy(a.stage, item::MimDoll, 10); break;
    case item::TreasureBox: openTreasureBox(a); break;
    case item::ToyTank: co_await playToy(a.stage, item::ToyTank, 11); break;
    case item::ToyVacuum: co_await playToy(a.stage, item::ToyVacuum, 12); break;
    case item::Lantern: switchLantern(a.stage); break;
    case item::PictureFrame: openFramedPicture(a.core); break;
    case item::CatCushion: co_await strokeCushion(a.core); break;
    case Window: co_await toggleWindow(a.stage); break;
    case Diary: co_await openDiary(a.core); break;
    default: break;
    }
}
