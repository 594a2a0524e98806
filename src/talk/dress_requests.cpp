/*
 * Runs one dress request. DressRequest counts it in the request's diary slot, draws 1 to 5 when
 * affection is at least kWilling, and asks DressAccepted. On a yes, accept() counts the grant,
 * says a yes, changes Outfit or Hairstyle, redraws the close-up, says an after line and withdraws
 * questions. On a no, refuse() picks its reply with RefusalKind.
 */
#include "dress_requests.h"

#include "life/atelier.h"
#include "conversation.h"
#include "dress_lines.h"
#include "render/closeup.h"
#include "state/day_counts.h"
#include "talk_phase.h"

#include <initializer_list>

namespace {

constexpr int kFond = 10;   // affection from which he mostly agrees
constexpr int kWilling = 5; // affection from which he may agree

struct Request {
    int question;
    int requestSlot; // Diary_val counting the requests
    int grantSlot;   // Diary_val counting the grants
    const DressLines& lines;
    int yesDraws;    // the grudging yes is drawn from 1 to this
    std::initializer_list<Question> withdrawnAfter;
};

// The slots match those the diary's dress() reads; the hairstyle request also withdraws the braid
// question.
const Request kRequests[] = {
    {AskCoat, 4, 7, kCoatLines, 4, {AskCoat}},
    {AskBraid, 5, 8, kBraidLines, 4, {AskBraid}},
    {AskHairstyle, 15, 16, kHairstyleLines, 3, {AskBraid, AskHairstyle}},
};

const Request& requestFor(int question)
{
    for (const Request& r : kRequests)
        if (r.question == question)
            return r;
    return kRequests[0];
}

void change(GameState& g, int question)
{
    if (question == AskCoat)
        g.Outfit = 1;
    else if (question == AskBraid)
        g.Hairstyle = 1;
    else
        g.Hairstyle = g.Porun_love >= kFond ? 5 : 1;
}

Task<> refuse(Stage& a, const Request& r)
{
    const int c = floorInt(a.core.Rand() * 2) + 1;
    switch (RefusalKind(r.question, a.core.g.Porun_love, c)) {
    case 1: co_await SayLine(a, kDressNo, 1); break;
    case 2: co_await SayLine(a, kDressSuspicious, 1); break;
    default: co_await SayLine(a, r.lines.bother, 1); break;
    }
}

Task<> accept(Atelier& a, const Request& r)
{
    GameState& g = a.core.g;
    CountForDiary(g, r.grantSlot);
    if (g.Porun_love >= kFond) {
        const int c = floorInt(a.core.Rand() * r.yesDraws) + 1;
        co_await SayLine(a.stage, kDressYes[size_t(std::min(c, 3) - 1)], 1);
    } else {
        co_await SayLine(a.stage, r.lines.shrug, 1);
    }
    change(g, r.question);
    // The body is redrawn with the new outfit, then EyeFace 1 is set and drawn so the eyes start
    // plain.
    DrawCloseupBody(a.stage);
    Draw_Porun(a.stage, 0);
    g.EyeFace = 1;
    Draw_Porun(a.stage, 0);
    const int after = floorInt(a.core.Rand() * 4) + 1;
    if (after == 4) {
        co_await SayLine(a.stage, kDressAskIfAllRight, 0);
    } else {
        co_await SayLine(a.stage, r.lines.after[size_t(after - 1)], 1);
        g.EyeFace = 1;
        Draw_Porun(a.stage, 0);
    }
    for (Question question : r.withdrawnAfter)
        WithdrawQuestion(a, question);
}

} // namespace

// At 10 or more, r from 1 to 4 agrees; from 5 to 9, only r = 1 agrees; below 5, he never agrees.
bool DressAccepted(int love, int r)
{
    if (love >= kFond)
        return r <= 4;
    if (love >= kWilling)
        return r == 1;
    return false;
}

int RefusalKind(int question, int love, int c)
{
    // Affection 3 with c = 1 gives 2, and with c = 2 gives 3. At 12 he refuses only on r = 5, then
    // gives 1, except for the coat.
    if (love < kWilling)
        return c == 1 ? 2 : 3;
    if (love >= kFond && question != AskCoat)
        return 1;
    return c == 1 ? 1 : 2;
}

Task<> DressRequest(Atelier& a, int question)
{
    const Request& r = requestFor(question);
    GameState& g = a.core.g;
    CountForDiary(g, r.requestSlot);
    // Below kWilling no draw is made; the 0 goes to DressAccepted, which refuses.
    const int draw = g.Porun_love >= kWilling ? floorInt(a.core.Rand() * 5) + 1 : 0;
    if (DressAccepted(g.Porun_love, draw))
        co_await accept(a, r);
    else
        co_await refuse(a.stage, r);
}
