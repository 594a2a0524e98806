/*
 * The first meeting's name prompt. ShowNamePrompt shows it and starts talk_timer, and
 * cmd_NameOK_Click takes the typed name, has Porun acknowledge it, saves it and ends the meeting.
 */
#include "name_entry.h"

#include "life/atelier.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "lines.h"
#include "talk_phase.h"

void ShowNamePrompt(AtelierCore& a)
{
    a.screen().showNamePrompt();
    a.timers.talk_timer->start();
}

Task<> cmd_NameOK_Click(Atelier& a)
{
    // Once, while he waits for it.
    if (a.talk.Phase != TalkPhase::Meeting || a.core.screen().namePromptText().isEmpty())
        co_return;
    GameState& g = a.core.g;
    g.User_nm = a.core.screen().namePromptText();
    co_await SayLine(a.stage, lines::NameHeard, 0);
    co_await SayLine(a.stage, lines::NameRemembered, 0);
    // The name is saved only after both lines are said; then the prompt, timer and close-up go and
    // the phase becomes Closed.
    a.core.settings.save(QStringLiteral("User_nm"), g.User_nm);
    a.core.settings.flush();
    a.core.screen().hideNamePrompt();
    a.core.timers.talk_timer->stop();
    HideCloseup(a.stage);
    ShowBalloon(a.stage, false);
    a.core.screen().setCommandButtonsVisible(true);
    a.core.screen().setCommandEnabled(Command::Small, true);
    a.core.runner.release();
    g.First_flag = 1;
    EnterPhase(a, TalkPhase::Closed);
}

Task<> NagForName(Stage& a)
{
    // One time in ten each line, else he waits quietly.
    const int k = roundHalfEven(a.core.Rand() * 9);
    if (k < int(lines::NagForName.size()))
        co_await SayLine(a, lines::NagForName[size_t(k)], 0);
}
