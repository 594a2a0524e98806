#include "app/desktop_companion.h"

#include "app/form1.h"
#include "app/main_window.h"
#include "render/balloon.h"
#include "state/backlog.h"
#include "support/atelier_fixture.h"
#include "support/run_to_end.h"
#include "talk/talk_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(HomecomingNotice, OnlyWhenTheRoomIsOutOfSightAndTheNoticeIsOn)
{
    struct Case {
        const char* what;
        std::function<void(Atelier&, Form1&)> look;
        bool switchedOn;
        int notices;
    };
    const auto shown = [](Atelier&, Form1& f) { f.show(); };
    const Case cases[] = {
        {"in full view", shown, true, 0},
        {"hidden", [](Atelier&, Form1& f) { f.hide(); }, true, 1},
        {"minimised", [](Atelier&, Form1& f) { f.showMinimized(); }, true, 1},
        {"small mode", [&](Atelier& a, Form1& f) {
             shown(a, f);
             cmd_Small_Click(a.core);
         }, true, 1},
        {"hidden, notice switched off", [](Atelier&, Form1& f) { f.hide(); }, false, 0},
    };
    {
        // On until the user switches it off (this test program alone touches it).
        AtelierHarness h;
        Atelier& a = h.create();
        EXPECT_TRUE(DesktopCompanion(a.core, h.form()).homecomingNoticeOn());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AtelierHarness h;
        ASSERT_TRUE(h.startDuringALongOuting(AtelierHarness::at(2026, 6, 15, 10, 0)));
        c.look(h.a(), h.form());
        QStringList told;
        {
            DesktopCompanion companion(h.a().core, h.form());
            companion.setHomecomingNoticeOn(c.switchedOn);
            companion.notify = [&](const QString& text) { told << text; };
            h.clock().runUntil(AtelierHarness::at(2026, 6, 15, 14, 59));
            EXPECT_TRUE(told.isEmpty()); // not before he is back
            h.clock().runUntil(AtelierHarness::at(2026, 6, 15, 15, 30));
        }
        EXPECT_EQ(told.size(), c.notices);
        if (!told.isEmpty()) {
            EXPECT_EQ(told.first(), QStringLiteral("ポルンが帰ってきた"));
        }
        // The switch is the user's until changed.
        DesktopCompanion next(h.a().core, h.form());
        EXPECT_EQ(next.homecomingNoticeOn(), c.switchedOn);
    }
}

class BacklogOfTheGame : public TalkTest {};

TEST_F(BacklogOfTheGame, EveryLineIsLoggedWithTheTimeAndNameAndWrittenAtTheTalksEndAndAtASave)
{
    struct Case {
        const char* what;
        std::function<void()> then;
    };
    const Case cases[] = {
        {"the end of the talk", [this] { ask(EndTalk); }},
        {"a save", [this] { Autosave(a, Audience::Log); }},
    };
    const QString file = h.dataFile(QStringLiteral("backlog"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        DesktopCompanion companion(a.core, f);
        call();
        RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("＠、また来たのか\\しょうがないな"), 0));
        const QString expected = QStringLiteral("2026/06/15 10:00 ユウ、また来たのか\\しょうがないな");
        ASSERT_FALSE(companion.backlog().lines().isEmpty());
        EXPECT_EQ(companion.backlog().lines().last(), expected);
        EXPECT_FALSE(QFile::exists(file)); // not a write for every line
        c.then();
        Backlog written(file);
        written.load();
        EXPECT_EQ(written.lines(), companion.backlog().lines());
        if (a.talk.isOpen())
            ask(EndTalk);
    }
}

} // namespace
