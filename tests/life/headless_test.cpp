#include "app/main_timers.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "life/atelier.h"
#include "state/headless_screen.h"
#include "support/atelier_fixture.h"
#include "talk/name_entry.h"

#include <gtest/gtest.h>

namespace {

// Porun's life needs no window: a new atelier on a headless screen meets him,
// lives an afternoon and ends, and the screen sees what a window would show.
TEST(Headless, AnAtelierLivesWithoutAWindow)
{
    AtelierHarness h; // the program folder and the virtual platform only
    Atelier a(h.vp().platform, AtelierFolders::inProgramFolder(h.appDir()));
    CreateTimers(a);
    HeadlessScreen screen;
    a.core.setScreen(&screen);
    bool ended = false;
    a.core.endProgram = [&ended] { ended = true; };

    ASSERT_TRUE(AtelierHarness::startUp(a));
    EXPECT_EQ(screen.position, QPoint((1280 - 782) / 2, (1024 - 600) / 2)) << "a new atelier is centred";
    EXPECT_FALSE(screen.repainted.isEmpty());
    // The user, a minute after the prompt shows, types the name and presses OK.
    struct Seen {
        bool prompt = false, closeup = false, balloon = false, commands = true, end = true;
    } seen;
    int waited = 0;
    const auto user = h.clock().createTimer([&] {
        if (!screen.namePromptShown || a.stage.balloon.MessageBusy)
            return;
        if (!seen.prompt)
            seen = {true, screen.closeupShown, screen.balloonShown, screen.commandsVisible,
                    screen.isCommandEnabled(Command::End)};
        if (++waited < 60)
            return;
        screen.nameText = QStringLiteral("ユウ");
        a.core.sequences.start(cmd_NameOK_Click(a));
    });
    user->setInterval(1000);
    user->start();
    h.clock().runFor(600'000);
    user->stop();
    ASSERT_TRUE(seen.prompt) << "Porun came in and asked for a name";
    EXPECT_TRUE(seen.closeup);
    EXPECT_TRUE(seen.balloon);
    EXPECT_FALSE(seen.commands);
    EXPECT_FALSE(seen.end);
    EXPECT_EQ(a.core.g.First_flag, 1);
    EXPECT_EQ(a.core.g.User_nm, QStringLiteral("ユウ"));
    EXPECT_FALSE(screen.namePromptShown);
    EXPECT_FALSE(screen.closeupShown);
    EXPECT_FALSE(screen.balloonShown);
    EXPECT_TRUE(screen.commandsVisible);
    EXPECT_TRUE(screen.isCommandEnabled(Command::Small));

    h.clock().runFor(4 * 3600'000);
    EXPECT_TRUE(screen.isCommandEnabled(Command::End));
    screen.position = QPoint(30, 40);
    cmd_End_Click(a);
    EXPECT_TRUE(ended);
    EXPECT_EQ(a.core.settings.get(QStringLiteral("WinL"), {}), QStringLiteral("450"));
    EXPECT_EQ(a.core.settings.get(QStringLiteral("WinT"), {}), QStringLiteral("600"));
}

} // namespace
