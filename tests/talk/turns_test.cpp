#include "app/surface_view.h"
#include "state/activities.h"
#include "talk/talk_phase.h"
#include "talk/touch.h"
#include "talk_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The user's inputs and Porun's own lines are turns, one after the other.
class Turns : public TalkTest {
protected:
    Turns()
    {
        // His lines come when the test asks for them.
        a.core.timers.talk_timer->setInterval(24 * 3600 * 1000);
        seen.whenSaid = [this](const QString&) { phasesSpoken.push_back(a.talk.Phase); };
    }

    // Calls him and lets the talk timer tick until he types a line of his
    // own at the menu (not one that parts); true when he does.
    bool idleLineBegun()
    {
        for (int tries = 0; tries < 200; ++tries) {
            if (!a.talk.isOpen())
                call();
            phasesSpoken.clear();
            a.core.timers.talk_timer->tickNow();
            if (a.stage.balloon.MessageBusy && a.talk.Phase == TalkPhase::Menu)
                return true;
            settle();
        }
        return false;
    }
    // Whether a line was begun in a phase other than the menu's: an answer.
    bool answerSpoken() const
    {
        return std::any_of(phasesSpoken.begin(), phasesSpoken.end(),
                           [](TalkPhase p) { return p != TalkPhase::Menu; });
    }

    std::vector<TalkPhase> phasesSpoken;
};

// A point of each region of the close-up as he is dressed now.
std::map<TouchRegion, QPoint> regionPoints(const GameState& g)
{
    std::map<TouchRegion, QPoint> points;
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 360; x += 4)
            points.try_emplace(RegionAt(x, y, g.Outfit, g.Hairstyle, false), QPoint(x, y));
    return points;
}

TEST_F(Turns, EveryInputDuringAnIdleLineIsAnsweredAfterIt)
{
    struct Input {
        std::string what;
        std::function<void()> give;
        std::function<bool()> answered;
    };
    std::vector<Input> inputs;
    for (int q = 0; q < kQuestionCount; ++q) {
        std::function<bool()> answered = [this] { return answerSpoken(); };
        if (q == EndTalk)
            answered = [this] { return !a.talk.isOpen(); };
        inputs.push_back({"question " + std::to_string(q), [this, q] { c.cmd_Question[size_t(q)]->click(); },
                          answered});
    }
    for (const auto& [region, at] : regionPoints(a.core.g)) {
        inputs.push_back({"touch " + std::to_string(int(region)) + " at " + std::to_string(at.x()) + ","
                              + std::to_string(at.y()),
                          [this, at] { f.main_porun->onPress(at); },
                          [this] { return a.core.g.Diary_val[1] == 1; }});
    }
    ASSERT_GE(inputs.size(), size_t(kQuestionCount) + 10);

    // From the first character to the moment the line is held after it.
    const int moments[] = {0, 1, 40, 150, 400, 900};
    int whileTyped = 0;
    for (const Input& input : inputs) {
        for (int ms : moments) {
            const std::string what = input.what + " at " + std::to_string(ms) + " ms";
            ASSERT_TRUE(idleLineBegun()) << what;
            a.core.g.Diary_val[1] = 0;
            h.clock().runFor(ms);
            whileTyped += a.stage.balloon.MessageBusy;
            const bool wasOpen = a.talk.isOpen();
            input.give();
            settle();
            if (wasOpen) { // his line did not part from the user
                EXPECT_TRUE(input.answered()) << what;
            }
            if (a.talk.isOpen() && a.talk.Phase != TalkPhase::Menu)
                Talk_end(a); // teaching goes on in a phase of its own
        }
    }
    EXPECT_GT(whileTyped, int(inputs.size()) * 3) << "most inputs came while the line was typed";
}

} // namespace
