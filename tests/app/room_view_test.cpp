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

// The room answers one click at a time: a second click on the window while
// the shutters still sound is not taken, and the next one after is.
TEST(RoomView, AClickWhoseAnswerGoesOnTakesNoSecondClick)
{
    AtelierHarness h;
    Atelier& a = h.create();
    a.core.g.Inroom = 1;
    a.core.g.First_flag = 1;
    a.core.g.Act_no = 6;
    a.core.g.Sound_use = 1;
    RoomView& room = *h.form().main;
    const QPoint window(570, 150);

    press(room, window);
    press(room, window);
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.Wopen, 1);
    EXPECT_EQ(a.core.g.Diary_val[14], 1);
    press(room, window);
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.Wopen, 0);
    EXPECT_EQ(a.core.g.Diary_val[14], 2);
}

} // namespace
