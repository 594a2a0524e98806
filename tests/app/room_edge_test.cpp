#include "app/form1.h"
#include "render/compositor.h"
#include "support/atelier_fixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The window as shown: the room, the strip right of it and the buttons.
QImage shownWindow(Form1& form)
{
    QCoreApplication::processEvents();
    QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// Rows where the strip differs from the room's last column.
int rowsOffTheEdge(const QImage& shown)
{
    int off = 0;
    for (int y = 0; y < shown.height(); ++y)
        off += shown.pixel(780, y) != shown.pixel(779, y) || shown.pixel(781, y) != shown.pixel(779, y);
    return off;
}

TEST(RoomEdge, StripRightOfTheRoomRepeatsItsLastColumnByDayAndByNight)
{
    struct Case {
        const char* when;
        DateTime at;
    };
    const Case cases[] = {
        {"day", AtelierHarness::at(2026, 6, 15, 10, 0)},
        {"night", AtelierHarness::at(2026, 1, 10, 23, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        AtelierHarness h(c.at);
        ASSERT_TRUE(h.start());
        Atelier& a = h.a();
        h.form().show();
        QImage shown = shownWindow(h.form());
        ASSERT_EQ(shown.size(), QSize(782, 600));
        EXPECT_EQ(shown.copy(779, 0, 1, 600), a.stage.room.main.copy(779, 0, 1, 600));
        EXPECT_EQ(rowsOffTheEdge(shown), 0);

        // A change presented at the room's right edge reaches the strip.
        const QRect changed(760, 400, 20, 30);
        a.stage.room.work.fill(qRgb(12, 200, 34));
        Present(a.stage, changed);
        RefreshMain(a.stage);
        shown = shownWindow(h.form());
        EXPECT_EQ(shown.pixel(781, 410), qRgb(12, 200, 34));
        EXPECT_EQ(rowsOffTheEdge(shown), 0);
    }
}

} // namespace
