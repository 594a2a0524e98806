#include "reading.h"

#include "activity.h"
#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "reading_rules.h"
#include "render/compositor.h"
#include "render/darken.h"
#include "render/room_items.h"
#include "render/transparent_draw.h"
#include "state/items.h"
#include "state/day_counts.h"

#include <array>

namespace {

// One reading pose: its pictures (slots 0 to 3) and where they are drawn.
struct ReadingPose {
    int variant;                         // of the handler: 0 sitting up, 1 on his stomach
    std::array<const char*, 4> pictures; // pose, two detail sheets, the cushion he leans on
    QRect area;                          // the pose, slot 0
    PastimePicture book;                 // the held book, two frames per genre
    QRect cushion;                       // slot 3, transparent
};

const ReadingPose kSittingUp{0,
                             {"act3", "sact3a", "sact3b", "sact3c"},
                             {550, 256, 150, 240},
                             {1, {556, 278, 50, 70}},
                             {561, 318, 90, 44}};
const PastimePicture kLegs{2, {590, 362, 110, 134}}; // "sact3b": still, two kicks

const ReadingPose kOnStomach{1,
                             {"act4", "sact4a", "sact4b", "sact4c"},
                             {576, 274, 149, 142},
                             {2, {638, 314, 70, 60}},
                             {702, 342, 24, 49}};
const PastimePicture kEyes{1, {684, 294, 12, 10}}; // "sact4a": open, shut

constexpr int kCushionSlot = 3;

bool ownsCushion(const Atelier& a) { return a.core.g.Item_cnt[item::CatCushion] != 0; }

const BookRecord& bookInHand(const Atelier& a) { return a.core.g.Shelf[size_t(a.core.g.Book_idx)]; }

// Copies frame `frame` of the picture into the room, undarkened.
void copyFrame(Stage& a, const PastimePicture& p, int frame)
{
    const QRect& r = p.place;
    picture::copyRect(a.room.work, r.x(), r.y(), a.room.src[size_t(p.slot)], 0, r.height() * frame, r.width(),
                      r.height());
}

void drawCushion(Stage& a, const ReadingPose& pose)
{
    const QRect& c = pose.cushion;
    TransparentDraw(a.room.work, c.x(), c.y(), c.width(), c.height(), a.room.src[kCushionSlot]);
}

// The reading picture: the cushion taken off its place on the bed, the pose
// with the held book and the cushion at his back, the shoes off. The cushion
// purrs when the picture is first drawn, unless a lantern switch redraws it.
void showReading(Atelier& a, const ReadingPose& pose, bool purr)
{
    const bool cushion = ownsCushion(a);
    if (cushion)
        DrawRoomItem(a.stage, -item::CatCushion, 0, 1);
    const QRect& r = pose.area;
    picture::copyRect(a.stage.room.work, r.x(), r.y(), a.stage.room.src[0], 0, 0, r.width(), r.height());
    copyFrame(a.stage, pose.book, HeldBookFrame(pose.variant, bookInHand(a).genre));
    if (cushion) {
        drawCushion(a.stage, pose);
        if (purr) {
            if (a.core.life.LampTouched)
                a.core.life.LampTouched = 0;
            else
                PlaySoundAsync(a.core, QStringLiteral("cat"));
        }
    }
    DarkenRect(a.stage, r.x(), r.y(), r.width(), r.height());
    Present(a.stage, r);
    DrawShoes(a.stage, true, true);
}

// The first step's record of the book: the title last read, perhaps a new
// favourite, and a line of the day's reading for the diary.
void openBook(Atelier& a)
{
    GameState& g = a.core.g;
    const BookRecord& book = bookInHand(a);
    g.Last_book = book.title;
    if (roundHalfEven(a.core.Rand() * FavouriteDrawRange(book.genre)) == 0)
        g.Favorite_book = g.Last_book;
    ListForDiary(g, 0, g.Last_book + QStringLiteral("\r\n"));
}

void loadPictures(Atelier& a, const ReadingPose& pose)
{
    LoadPastimePictures(a.stage, {pose.pictures[0], pose.pictures[1], pose.pictures[2]});
    if (ownsCushion(a))
        LoadSprite(a.stage, kCushionSlot, QString::fromLatin1(pose.pictures[kCushionSlot]));
}

// Sitting up: the book frame with the cushion drawn over it again.
void showBookSittingUp(Atelier& a, int frame)
{
    copyFrame(a.stage, kSittingUp.book, frame);
    const QRect& b = kSittingUp.book.place;
    DarkenRect(a.stage, b.x(), b.y(), b.width(), b.height());
    if (ownsCushion(a)) {
        const QRect& c = kSittingUp.cushion;
        LightenRect(a.stage, c.x(), c.y(), c.width(), c.height());
        drawCushion(a.stage, kSittingUp);
        DarkenRect(a.stage, c.x(), c.y(), c.width(), c.height());
    }
    Present(a.stage, kSittingUp.area);
    RefreshMain(a.stage);
}

Task<> sittingUpStep(Atelier& a, int genre)
{
    const int k = HeldBookFrame(0, genre);
    switch (a.core.g.ActStep) {
    case 1:
        if (roundHalfEven(a.core.Rand() * 19) >= 15) {
            showBookSittingUp(a, k + 1);
            co_await PlaySoundWait(a.core, QStringLiteral("page"));
            NextPastimeStep(a.core, 2, 500);
        } else if (const int f = roundHalfEven(a.core.Rand() * LegDrawRange(genre)); f <= 1) {
            ShowPastimeFrame(a.stage, kLegs, f + 1, kSittingUp.area);
            NextPastimeStep(a.core, 3, 1000);
        }
        break;
    case 2:
        showBookSittingUp(a, k);
        NextPastimeStep(a.core, 1, 5000);
        break;
    case 3:
        ShowPastimeFrame(a.stage, kLegs, 0, kSittingUp.area);
        NextPastimeStep(a.core, 1, 5000);
        break;
    default:
        break;
    }
}

Task<> onStomachStep(Stage& a, int genre)
{
    const int k = HeldBookFrame(1, genre);
    switch (a.core.g.ActStep) {
    case 1: {
        const int c = roundHalfEven(a.core.Rand() * 19);
        if (c >= 15) {
            ShowPastimeFrame(a, kOnStomach.book, k + 1, kOnStomach.area);
            co_await PlaySoundWait(a.core, QStringLiteral("page"));
            NextPastimeStep(a.core, 2, 500);
        } else if (c <= 8) {
            ShowPastimeFrame(a, kEyes, 1, kOnStomach.area);
            NextPastimeStep(a.core, 3, 200);
        }
        break;
    }
    case 2:
        ShowPastimeFrame(a, kOnStomach.book, k, kOnStomach.area);
        NextPastimeStep(a.core, 1, 5000);
        break;
    case 3:
        ShowPastimeFrame(a, kEyes, 0, kOnStomach.area);
        NextPastimeStep(a.core, 1, 5000);
        break;
    default:
        break;
    }
}

Task<> readingStep(Atelier& a, int variant, int genre)
{
    if (variant == 0)
        co_await sittingUpStep(a, genre);
    else
        co_await onStomachStep(a.stage, genre);
}

} // namespace

Task<> activities::ReadBook(Atelier& a, int variant, bool redraw)
{
    GameState& g = a.core.g;
    if (g.Book_idx == 0) {
        // Nothing in hand (a damaged saved state): there is nothing to read
        // and nothing to put back.
        a.core.runner.stop();
        g.Act_no = NoActivity;
        ChooseNextAct(a);
        co_return;
    }
    const ReadingPose& pose = variant == 0 ? kSittingUp : kOnStomach;
    const int genre = bookInHand(a).genre;
    if (redraw)
        showReading(a, pose, false);
    if (g.ActStep == 0) {
        openBook(a);
        BeginPastime(a.stage);
        loadPictures(a, pose);
        showReading(a, pose, true);
        if (ResumePastime(a.stage))
            co_await readingStep(a, variant, genre);
        else
            NextPastimeStep(a.core, 1, 3000);
    } else {
        co_await readingStep(a, variant, genre);
    }
    if (PastimeOver(a.core, ReadingLimitMinutes(genre)))
        FinishReading(a, pose.area);
}

void FinishReading(Atelier& a, const QRect& area)
{
    GameState& g = a.core.g;
    const int slot = g.Book_idx;
    const int genre = g.Shelf[size_t(slot)].genre;
    ApplyBookGenre(g, genre, [&a] { return a.core.Rand(); });
    RecordActivityEnd(a);
    a.core.runner.stop();
    ++g.ShelfReadCount;
    ++g.Book_total;
    if (a.core.watcher)
        a.core.watcher->bookFinished(slot, genre);
    LeavePastime(a.stage, area, true, true);
    ChooseNextAct(a);
}
