/*
 * Checks the activity that hangs a found picture. hang sets PicturePending, selects HangPicture at
 * step 0 and runs one step from the position set in the constructor. The first test feeds found
 * pictures of several sizes through src2[8]. Each must end as a 70 by 70 framed copy saved in
 * pic.bmp and held in gaku_pic, and it is drawn in the frame only when the frame is owned. The
 * second test shows that an empty found picture leaves the saved one as it was.
 */
#include "life/activity.h"
#include "life/hang_picture.h"

#include "life_fixture.h"
#include "platform/picture.h"
#include "render/room_items.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class HangingAPicture : public LifeTest {
protected:
    HangingAPicture() { a.core.g.RoomPosition = {480, 370}; }

    QString picturePath() const { return h.appDir() + QStringLiteral("/pic.bmp"); }

    void hang()
    {
        a.core.g.PicturePending = 1;
        a.core.g.Act_no = HangPicture;
        a.core.g.ActStep = 0;
        actTick();
    }
};

TEST_F(HangingAPicture, TheFoundPictureIsKeptInPicBmpAndShownInTheFrame)
{
    struct Case {
        const char* what;
        int frameOwned;
        QSize found;
    };
    const Case cases[] = {
        {"a wide picture, squeezed", 1, {200, 120}},
        {"a small one, stretched", 1, {16, 24}},
        {"found with the treasure box alone: kept until the frame is made", 0, {90, 90}},
    };
    for (const Case& c : cases) {
        a.core.g.Item_cnt[8] = c.frameOwned;
        DrawRoomItem(a.stage, c.frameOwned ? 8 : -8, 0, 1);
        const QImage found = patterned(c.found.width(), c.found.height(), 70);
        a.stage.room.src2[8] = found;
        hang();
        const QImage kept = picture::load(picturePath());
        // Every size ends at 70 by 70: a 200 by 120 image is squeezed and a 16 by 24 one is
        // stretched.
        ASSERT_EQ(kept.size(), QSize(70, 70)) << c.what;
        EXPECT_EQ(kept, FramedPicture(found)) << c.what;
        EXPECT_EQ(a.stage.room.gaku_pic, kept) << c.what;
        EXPECT_TRUE(a.stage.room.src2[8].isNull()) << c.what;
        EXPECT_EQ(a.core.g.PicturePending, 0) << c.what;
        // This is the area inside the frame where the kept picture is drawn.
        const QRect inFrame(450, 123, 70, 70);
        if (c.frameOwned)
            EXPECT_EQ(a.stage.room.main.copy(inFrame), kept) << c.what;
        else
            EXPECT_EQ(a.stage.room.main.copy(ItemRect(8)), a.stage.room.back.copy(ItemRect(8))) << c.what;
        // After hanging, Porun stands at 480,370 again and is walking on.
        EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 370)) << "down from the bed again: " << c.what;
        EXPECT_EQ(a.core.runner.doing(), Doing::Walking) << c.what;
        a.core.runner.stop();
    }
}

TEST_F(HangingAPicture, WithoutAFoundPictureTheOldOneStays)
{
    const QImage old = FramedPicture(patterned(70, 70, 90));
    ASSERT_TRUE(picture::saveBitmap(old, picturePath()));
    a.stage.room.gaku_pic = old;
    a.core.g.Item_cnt[8] = 1;
    a.stage.room.src2[8] = QImage();
    hang();
    EXPECT_EQ(picture::load(picturePath()), old);
    EXPECT_EQ(a.stage.room.gaku_pic, old);
    EXPECT_EQ(a.core.g.PicturePending, 0);
}

} // namespace
