/*
 * Runs the phrase teaching as a chain of phases: StartTeaching opens the box, OK moves to the
 * emotion buttons, and an emotion button stores the phrase. Each handler checks the phase first,
 * so a click from an earlier step does nothing. The idle timer stops at the start and restarts
 * only once the phrase is stored.
 */
#include "word_teaching.h"

#include "life/atelier.h"
#include "state/talk_panel.h"
#include "lines.h"
#include "state/mood.h"
#include "state/outside_text.h"
#include "talk_phase.h"

#include <algorithm>

namespace {

const Line kWhatWillYouTeach{Eye::Plain, Mouth::Smile, Open, Blush::Off, u"何を教えてくれるんだ？"};
const Line kHowIsItSaid{Eye::Plain, Mouth::Plain, Open, Blush::Off, u"それってどんな風に言う言葉？"};
const Line kLearnt{Eye::Plain, Mouth::Smile, Cheerful, Blush::Off, u"覚えたぜ！"};

// Faces without text, indexed by emotion for EmotionFace.
const Line kEmotionFaces[] = {
    {Eye::Plain, Mouth::Plain, Open, Blush::Off},  {Eye::Plain, Mouth::Smile, Open, Blush::Off},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off}, {Eye::Cross, Mouth::Plain, Open, Blush::Off},
    {Eye::Plain, Mouth::Plain, Open, Blush::Stays},
};

TalkPanel& controls(Atelier& a) { return a.core.screen().talkPanel(); }

} // namespace

Task<> StartTeaching(Atelier& a)
{
    a.core.timers.talk_timer->stop();
    // Teaching hides the box while he asks; TypingPhrase then shows it empty and focused.
    EnterPhase(a, TalkPhase::Teaching);
    co_await SayLine(a.stage, kWhatWillYouTeach, 0);
    TalkPanel& c = controls(a);
    c.txt_Talk->clear();
    EnterPhase(a, TalkPhase::TypingPhrase);
    c.txt_Talk->setFocus();
}

void txt_Talk_Change(Atelier& a) { ShowTalkPanel(a); }

Task<> cmd_TalkOK_Click(Atelier& a)
{
    // Ignored outside TypingPhrase or while the box is empty.
    if (a.talk.Phase != TalkPhase::TypingPhrase || controls(a).txt_Talk->toPlainText().isEmpty())
        co_return;
    EnterPhase(a, TalkPhase::Teaching);
    co_await SayLine(a.stage, kHowIsItSaid, 0);
    EnterPhase(a, TalkPhase::ChoosingEmotion);
}

Task<> cmd_Word_Click(Atelier& a, int index)
{
    if (a.talk.Phase != TalkPhase::ChoosingEmotion)
        co_return;
    EnterPhase(a, TalkPhase::Teaching);
    QString text = controls(a).txt_Talk->toPlainText();
    // CR LF goes first so it turns into one balloon break. Replacing lone LF first would leave the
    // CR behind, so "a\r\nb" would not become "a\b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\")).replace(u'\n', u'\\');
    text = CutToLength(text, kTaughtWordChars);
    GameState& g = a.core.g;
    g.WordList.push_back({index, text});
    co_await SayLine(a.stage, kLearnt, 0);
    RaiseMood(g);
    // Teaching raises his mood and adds 1 to his love once a phrase is stored.
    ++g.Porun_love;
    EnterPhase(a, TalkPhase::Menu);
    a.core.timers.talk_timer->start();
}

// Out-of-range emotions are clamped: -1 gives the plain face and 7 the blushing one.
Line EmotionFace(int emotion) { return kEmotionFaces[std::clamp(emotion, 0, 4)]; }
