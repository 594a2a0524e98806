#include "hang_picture.h"

#include "life/atelier.h"
#include "state/timing.h"
#include "choose_next_act.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "state/treasure_search.h"

namespace {

constexpr int kFoundPictureSlot = 8;
// Sprite frames of the indoor walking set: he climbs onto the bed, faces the
// wall and reaches up to the frame.
constexpr int kFront = 0, kStepping = 2, kFacingWall = 3, kClimbing = 4, kReachingUp = 12;
constexpr int kBedHeight = 30;

// Keeps the new picture in pic.bmp; the frame shows it only once it is
// safely on disk, so a failed write leaves the old picture in both.
void keepPicture(Stage& a, const QImage& found)
{
    if (found.isNull())
        return;
    const QImage framed = FramedPicture(found);
    const QString path = a.core.AppDir + QStringLiteral("/pic.bmp");
    if (!picture::saveBitmap(framed, path) || picture::load(path) != framed)
        return;
    a.room.gaku_pic = framed;
}

} // namespace

QImage FramedPicture(const QImage& found)
{
    return found.scaled(kFramedPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

Task<> activities::HangPicture(Atelier& a, int, bool)
{
    a.core.runner.stop();
    EraseSprite(a.stage);
    DrawSprite(a.stage, kClimbing, 0, -kBedHeight);
    co_await Pause(a.core, 1);
    DrawSprite(a.stage, kFacingWall, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kReachingUp, 0, 0);
    co_await Pause(a.core, 5);
    PlaySoundAsync(a.core, QStringLiteral("sozai1"));
    QImage& found = a.stage.room.src2[kFoundPictureSlot];
    keepPicture(a.stage, found);
    found = QImage();
    // A picture found with only the treasure box waits in pic.bmp until the
    // frame is made.
    if (a.core.g.Item_cnt[item::PictureFrame] != 0)
        DrawRoomItem(a.stage, item::PictureFrame, 0, 0);
    DrawSprite(a.stage, kReachingUp, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kFacingWall, 0, 0);
    co_await Pause(a.core, 5);
    DrawSprite(a.stage, kStepping, 0, kBedHeight);
    co_await Pause(a.core, 1);
    DrawSprite(a.stage, kFront, 0, 0);
    co_await Pause(a.core, 1);
    a.core.g.PicturePending = 0;
    ChooseNextAct(a);
}
