#include "app/form1.h"
#include "life/atelier.h"
#include "support/atelier_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void press(QWidget& view, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// The room answers its clicks one after the other: a click that comes while
// the answer to the last one goes on (the shutters' sound, a toy's
// animation) is answered once that is over, never beside it and never lost.
TEST(RoomView, AClickDuringTheAnswerToTheLastIsAnsweredAfterIt)
{
    AtelierHarness h;
    Atelier& a = h.create();
    a.core.g.Inroom = 1;
    a.core.g.First_flag = 1;
    a.core.g.Act_no = 6;
    a.core.g.Sound_use = 1;
    a.core.g.Item_cnt[2] = 1;
    RoomView& room = *h.form().main;
    const QPoint window(570, 150), doll(160, 300);

    press(room, window);
    press(room, window);
    EXPECT_EQ(a.core.g.Wopen, 1) << "the second click waits for the shutters' sound";
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.Wopen, 0) << "then shuts them again";
    EXPECT_EQ(a.core.g.Diary_val[14], 2);

    press(room, doll);
    press(room, window);
    h.clock().runFor(100);
    EXPECT_EQ(a.core.g.Diary_val[9], 1);
    EXPECT_EQ(a.core.g.Wopen, 0) << "the window waits for the doll";
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.Wopen, 1);
    EXPECT_EQ(a.core.g.Diary_val[14], 3);
}

} // namespace
