#include "first_meeting.h"

#include "life/atelier.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "talk/name_entry.h"
#include "talk/talk_phase.h"

namespace {

// Porun greets the user, says who he is and that the room is his from
// today.
const char16_t* const kGreeting[] = {
    u"よっ！\\あんたがここの大家か？",
    u"オレはポルン・アルベルト\\見習いだけど、錬金術師だ",
    u"今日からこの部屋、\\借りることになったからさ\\まあ、よろしく頼むぜ",
};

} // namespace

Task<> FirstMeeting(Atelier& a)
{
    GameState& g = a.core.g;
    EnterPhase(a, TalkPhase::Meeting);
    a.core.runner.hold();
    a.core.screen().setCommandButtonsVisible(false);
    g.Outfit = 0;
    g.Hairstyle = 0;
    g.EyeFace = face::PlainEyes;
    g.MouthFace = face::Smile;
    OpenCloseup(a.stage);
    ShowBalloon(a.stage, true);
    for (const char16_t* line : kGreeting)
        co_await ShowMsg(a.stage, QString::fromUtf16(line), 0);
    co_await ShowMsg(a.stage, QStringLiteral("あんたの名前教えてよ"), 0);
    ShowNamePrompt(a.core);
}
