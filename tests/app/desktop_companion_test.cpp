/*
 * Tests the desktop companion: the homecoming notice, told only when the room is out of sight and
 * its switch is on, with the switch kept for a later companion; reading that switch from settings
 * files that are pipes or oversized without hanging or taking their values; and the backlog, which
 * keeps each talk line in memory with its time and name and writes the file only at the talk's end
 * or a save.
 */
#include "app/desktop_companion.h"

#include "app/form1.h"
#include "app/main_window.h"
#include "render/balloon.h"
#include "state/backlog.h"
#include "support/atelier_fixture.h"
#include "support/file_traps.h"
#include "support/run_to_end.h"
#include "talk/talk_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
    // Named so the small-mode case can show the window before shrinking it.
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
        // An atelier with no stored switch must report the notice as on.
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
        // Counted after the companion's scope has ended, so only what it told while alive counts.
        EXPECT_EQ(told.size(), c.notices);
        if (!told.isEmpty()) {
            EXPECT_EQ(told.first(), QStringLiteral("ポルンが帰ってきた"));
        }
        // The switch is the user's until changed.
        DesktopCompanion next(h.a().core, h.form());
        EXPECT_EQ(next.homecomingNoticeOn(), c.switchedOn);
    }
}

// Runs `work` in a process of its own: its answer, or none when it has not
// ended within ten seconds (it waits on something, and is ended).
std::optional<bool> answerInTime(const std::function<bool()>& work)
{
    // The child runs the work and exits with 0 for true; _exit skips the handlers and stream
    // flushes inherited from the parent.
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    // Polled every tenth of a second, 100 times, ten seconds in all.
    for (int tenth = 0; tenth < 100; ++tenth) {
        int status = 0;
        // A child ended by a signal, or with any code but 0, counts as false.
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(100'000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return std::nullopt;
}

// The switch is read as the game reads its settings: a pipe in place of
// either settings file is never waited on, and a file beyond the cap is not
// read (its "off" is not taken).
TEST(HomecomingNotice, ItsSwitchIsReadOnlyFromARegularFileWithinTheCap)
{
    // A FIFO without a writer blocks any open for reading, which answerInTime turns into a
    // failure.
    const auto pipe = [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0644); };
    const auto oversizedOff = [](const QString& path) {
        // The "off" is written first and the file then grown to 20 MiB (20,971,520 bytes), so a
        // reader that ignored the cap would answer false.
        putBytes(path, "[General]\nHomecoming_notice=false\n");
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.resize(20 * 1024 * 1024);
    };
    const struct {
        const char* what;
        const char* file;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a pipe in place of the game's settings", "porun_atelier.ini", pipe},
        {"a pipe in place of the desktop settings", "porun_atelier/desktop.ini", pipe},
        {"the game's settings beyond the cap", "porun_atelier.ini", oversizedOff},
        {"the desktop settings beyond the cap", "porun_atelier/desktop.ini", oversizedOff},
    };
    for (const auto& c : cases) {
        QTemporaryDir config;
        SettingsFolder folder(config.path());
        // The subfolder must exist before the desktop settings file can be made in it.
        QDir().mkpath(config.filePath(QStringLiteral("porun_atelier")));
        c.make(config.filePath(QString::fromLatin1(c.file)));
        AtelierHarness h;
        Atelier& a = h.create();
        const std::optional<bool> on = answerInTime([&] { return DesktopCompanion(a.core, h.form()).homecomingNoticeOn(); });
        ASSERT_TRUE(on.has_value()) << c.what << ": still reading";
        // The default, on, is expected whichever file was bad.
        EXPECT_TRUE(*on) << c.what;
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
        // Removed first so that the check below proves nothing was written line by line.
        QFile::remove(file);
        DesktopCompanion companion(a.core, f);
        call();
        RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("＠、また来たのか\\しょうがないな"), 0));
        // The "＠" of the shown line is logged as the player's name, after the time.
        const QString expected = QStringLiteral("2026/06/15 10:00 ユウ、また来たのか\\しょうがないな");
        ASSERT_FALSE(companion.backlog().lines().isEmpty());
        EXPECT_EQ(companion.backlog().lines().last(), expected);
        EXPECT_FALSE(QFile::exists(file)); // not a write for every line
        // Either ending the talk or saving must then write the whole log held in memory.
        c.then();
        Backlog written(file);
        written.load();
        // The file read back must match the log in memory line for line.
        EXPECT_EQ(written.lines(), companion.backlog().lines());
        // The save case leaves the talk open, so it is ended before the next case.
        if (a.talk.isOpen())
            ask(EndTalk);
    }
}

} // namespace
