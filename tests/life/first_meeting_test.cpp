/*
 * Drives a new atelier through its first meeting on virtual time. meet starts the harness, then a
 * one-second timer plays the user: on the first tick it records what the screen showed while the
 * name prompt was up, on every tick it notes any new balloon line, and after waitSeconds ticks it
 * gives the answer. The tests check that prompt, the lines said while waiting, and the name and
 * First_flag being kept and saved. The LifeRecorder in seen counts homecomings, the activities
 * begun and the walks.
 */
#include "app/form1.h"
#include "app/surface_view.h"
#include "life/activity.h"
#include "life_fixture.h"
#include "talk/name_entry.h"

#include <gtest/gtest.h>

namespace {

// A new atelier: Porun comes in for the first time and asks for a name.
class FirstMeeting : public ::testing::Test {
protected:
    // What the screen showed when the name prompt was up.
    struct Prompt {
        // Each default is the opposite of what a shown prompt is expected to give, so a field that
        // is never filled in fails its check instead of passing by chance.
        bool seen = false;
        bool buttonsHidden = false, endEnabled = true, smallEnabled = true, okEnabled = true;
        bool closeupShown = false, nagging = false;
        QPoint position;
        QString question;
        DateTime at;
        std::vector<QString> lines; // said while waiting
    };

    // Starts the atelier; a user reads the prompt for `waitSeconds`, then
    // types `name` and presses Enter.
    void meet(const QString& name, int waitSeconds)
    {
        // Typing the text and emitting returnPressed stands for the user pressing Enter in the
        // box.
        meet(waitSeconds, [name](Form1& f) {
            f.txt_Name->setText(name);
            emit f.txt_Name->returnPressed();
        });
    }
    // The same with any answer; the first meeting holds Porun (and this
    // call) until a name is given.
    void meet(int waitSeconds, const std::function<void(Form1&)>& answer)
    {
        // ASSERT in a void helper only leaves the helper; the calling test goes on and then fails
        // on prompt.seen.
        ASSERT_TRUE(h.start());
        Atelier& a = h.a();
        a.core.watcher = &seen;
        int waited = 0;
        // Once the prompt is gone or the wait is used up, each tick returns at once. The answer is
        // therefore given only once, and lines said after it are not recorded.
        answering = h.clock().createTimer([&, answer, waitSeconds] {
            Form1& f = h.form();
            // Answered: the prompt stays while he takes the name in.
            if (!f.isNamePromptShown() || waited == waitSeconds)
                return;
            if (!prompt.seen) {
                prompt.seen = true;
                prompt.at = a.core.Now();
                prompt.buttonsHidden = f.cmd_End->isHidden() && f.cmd_call->isHidden() && f.cmd_supply1->isHidden();
                prompt.endEnabled = f.cmd_End->isEnabled();
                prompt.smallEnabled = f.cmd_Small->isEnabled();
                prompt.okEnabled = f.cmd_NameOK->isEnabled();
                prompt.closeupShown = !f.main_porun->isHidden();
                prompt.nagging = a.core.timers.talk_timer->isEnabled();
                prompt.position = a.core.g.RoomPosition;
                prompt.question = a.stage.balloon.LastLine;
                // The prompt must still be shown on the following ticks, which proves that Enter
                // on an empty box is ignored.
                emit f.txt_Name->returnPressed(); // Enter in the empty box does nothing
            }
            // A line is recorded only when it differs from the question and from the last recorded
            // line. A line that stays up over several ticks therefore counts once.
            if (a.stage.balloon.LastLine != prompt.question
                && (prompt.lines.empty() || prompt.lines.back() != a.stage.balloon.LastLine))
                prompt.lines.push_back(a.stage.balloon.LastLine);
            // waited grows after the tick is recorded, so with 200 the answer comes on the 200th
            // tick, 200 s after the first.
            if (++waited == waitSeconds)
                answer(f);
        });
        answering->setInterval(1000);
        answering->start();
        // The extra 60 s lets Porun take the name in and start his next walk.
        h.clock().runFor(waitSeconds * 1000 + 60'000);
    }

    AtelierHarness h;
    LifeRecorder seen;
    Prompt prompt;
    // The timer is kept as a member so it lives while the clock runs inside meet.
    std::unique_ptr<Timer> answering;
};

TEST_F(FirstMeeting, PorunArrivesGreetsAndWaitsForTheName)
{
    meet(QStringLiteral("ユウ"), 200);
    Atelier& a = h.a();
    ASSERT_TRUE(prompt.seen);
    EXPECT_EQ(seen.homecomings, 1);
    EXPECT_EQ(seen.started.front(), EnterRoom);
    EXPECT_EQ(prompt.position, QPoint(120, 490)) << "up from the coat rack";
    EXPECT_TRUE(prompt.buttonsHidden);
    EXPECT_FALSE(prompt.endEnabled);
    EXPECT_FALSE(prompt.smallEnabled);
    EXPECT_FALSE(prompt.okEnabled);
    EXPECT_TRUE(prompt.closeupShown);
    EXPECT_TRUE(prompt.nagging);
    EXPECT_EQ(prompt.question, QStringLiteral("あんたの名前教えてよ"));
    // 25 idle ticks of 8 s: he asks after the name now and then.
    ASSERT_FALSE(prompt.lines.empty());
    for (const QString& line : prompt.lines)
        EXPECT_TRUE(line == QStringLiteral("なー\\まだぁ？") || line.contains(QStringLiteral("名前"))) << line.toStdString();

    EXPECT_EQ(a.core.g.User_nm, QStringLiteral("ユウ"));
    EXPECT_EQ(a.core.g.First_flag, 1);
    EXPECT_EQ(a.core.settings.get(QStringLiteral("First_flag"), {}), QStringLiteral("1"));
    EXPECT_EQ(a.core.settings.get(QStringLiteral("User_nm"), {}), QStringLiteral("ユウ"));
    EXPECT_EQ(a.stage.balloon.LastLine, QStringLiteral("しっかり覚えたぜ！\\ヨロシクな ＠！"));
    Form1& f = h.form();
    EXPECT_FALSE(f.isNamePromptShown());
    EXPECT_TRUE(f.main_porun->isHidden());
    EXPECT_FALSE(f.cmd_End->isHidden());
    EXPECT_TRUE(f.cmd_End->isEnabled());
    EXPECT_TRUE(f.cmd_Small->isEnabled());
    EXPECT_FALSE(a.core.timers.talk_timer->isEnabled());
    // The second walk starting from the prompt position shows that he leaves from where he stood
    // to ask.
    ASSERT_GE(seen.walks.size(), 2u) << "after the meeting he goes on with his day";
    EXPECT_EQ(seen.walks[1].from, QPoint(120, 490));
}

TEST_F(FirstMeeting, ANameGivenWhileHeNagsIsTakenOnceTheLineIsOver)
{
    bool okWithoutText = true, nagging = false, takenWhileNagging = true;
    meet(5, [&](Form1& f) {
        Atelier& a = h.a();
        // The box is still empty at this point, so the OK button is expected to be disabled.
        okWithoutText = f.cmd_NameOK->isEnabled();
        // The talk timer is ticked, at most 500 times, until a nagging line is busy, so that the
        // name is given in the middle of a line.
        for (int i = 0; i < 500 && !a.stage.balloon.MessageBusy; ++i)
            a.core.timers.talk_timer->tickNow();
        nagging = a.stage.balloon.MessageBusy;
        f.txt_Name->setText(QStringLiteral("ユウ"));
        // Both clicks come while the line plays. Neither may store anything at once, yet the name
        // is kept after the clock runs on.
        f.cmd_NameOK->click();
        f.cmd_NameOK->click();
        takenWhileNagging = a.core.g.First_flag == 1 || !a.core.g.User_nm.isEmpty();
    });
    EXPECT_FALSE(okWithoutText);
    ASSERT_TRUE(nagging);
    EXPECT_FALSE(takenWhileNagging);
    EXPECT_EQ(h.a().core.g.First_flag, 1);
    EXPECT_EQ(h.a().core.g.User_nm, QStringLiteral("ユウ"));
}

} // namespace
